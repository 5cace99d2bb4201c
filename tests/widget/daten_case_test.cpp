// The folder daten is found whatever the case of its name, as the game's home
// platform finds it: the exact spelling first, and saves go where the
// settings were found.

#include <QDir>
#include <QFile>

#include "files/savefile.h"
#include "files/textfile.h"
#include "windowfixture.h"

using settings::Line;
using settings::lineIndex;

namespace {

struct CaseOfDaten {
  const char* name;
  QStringList folders;  // beside the program, each with a settings.game of its own
  const char* found;    // the one whose settings are loaded and saved
};

void PrintTo(const CaseOfDaten& c, std::ostream* os) { *os << c.name; }

using DatenCase = WindowTestWith<CaseOfDaten>;

TEST_P(DatenCase, IsFoundAndSavedInto) {
  const CaseOfDaten& c = GetParam();
  QDir program(folder.path());
  // The fixture's daten holds the shipped language files: each spelling gets them.
  const QStringList languages = QDir(folder.daten()).entryList({"*.lng"}, QDir::Files);
  ASSERT_TRUE(program.rename("daten", "daten-vorlage"));
  for (const QString& name : c.folders) {
    ASSERT_TRUE(program.mkdir(name));
    for (const QString& language : languages)
      ASSERT_TRUE(QFile::copy(program.filePath("daten-vorlage/" + language),
                              program.filePath(name + "/" + language)));
    // Each folder's speed is its own name's length, so the one loaded shows.
    const QStringList lines =
        validSettings({{Line::Speed, QString::number(name.size() + 10 * c.folders.indexOf(name))}});
    ASSERT_TRUE(files::writeLines(program.filePath(name), "settings.game", lines).ok());
  }
  ASSERT_TRUE(QDir(program.filePath("daten-vorlage")).removeRecursively());
  const auto speedIn = [&](const QString& name) {
    const files::Result<QStringList> read =
        files::readLines(program.filePath(name), "settings.game");
    return read ? read.value().value(lineIndex(Line::Speed)) : QStringLiteral("<unreadable>");
  };
  QStringList before;
  for (const QString& name : c.folders) before.append(speedIn(name));
  const QString found = QString::fromUtf8(c.found);

  Form1& f = open();
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().value(0).text.toStdString();
  EXPECT_EQ(f.txtgeschw->Text(), before[c.folders.indexOf(found)]);
  EXPECT_EQ(f.cbosprache->ListCount(), languages.size());

  f.txtgeschw->setText("3");
  ASSERT_TRUE(f.speichern());
  for (int i = 0; i < c.folders.size(); ++i) {
    const QString& name = c.folders[i];
    EXPECT_EQ(speedIn(name), name == found ? QStringLiteral("3") : before[i]) << name.toStdString();
  }
  EXPECT_TRUE(program.exists(found + "/musik.txt"));
  EXPECT_EQ(program.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), c.folders.size())
      << "a folder daten was made beside the one found";
}

INSTANTIATE_TEST_SUITE_P(
    DatenFolder, DatenCase,
    testing::Values(CaseOfDaten{"Capital", {"Daten"}, "Daten"},
                    CaseOfDaten{"AllCapitals", {"DATEN"}, "DATEN"},
                    CaseOfDaten{"ExactSpellingFirst", {"DATEN", "Daten", "daten"}, "daten"},
                    CaseOfDaten{"OtherwiseTheFirstInNameOrder", {"dATEN", "Daten"}, "Daten"}),
    rowName);

}  // namespace
