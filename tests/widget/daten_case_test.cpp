// The folder daten is found whatever the case of its name, as the game's home
// platform finds it: the exact spelling first, and saves go where the
// settings were found.

#include <QDir>
#include <QFile>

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
  // Only the case's spellings, each with the shipped language files that the
  // fixture's daten holds.
  const qsizetype languages = QDir(folder.daten()).entryList({"*.lng"}, QDir::Files).size();
  ASSERT_TRUE(QDir(folder.daten()).removeRecursively());
  for (const QString& name : c.folders) {
    folder.makeDaten(name);
    // Each folder's speed is its own name's length, so the one loaded shows.
    folder.writeIn(name, kSettingsFile,
                   validSettings({{Line::Speed,
                                   QString::number(name.size() + 10 * c.folders.indexOf(name))}}));
  }
  const auto speedIn = [&](const QString& name) {
    return folder.linesIn(name, kSettingsFile).value(lineIndex(Line::Speed));
  };
  QStringList before;
  for (const QString& name : c.folders) before.append(speedIn(name));
  const QString found = QString::fromUtf8(c.found);

  Form1& f = open();
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().value(0).text.toStdString();
  EXPECT_EQ(f.txtgeschw->Text(), before[c.folders.indexOf(found)]);
  EXPECT_EQ(f.cbosprache->ListCount(), languages);

  f.txtgeschw->setText("3");
  ASSERT_TRUE(f.speichern());
  for (int i = 0; i < c.folders.size(); ++i) {
    const QString& name = c.folders[i];
    EXPECT_EQ(speedIn(name), name == found ? QStringLiteral("3") : before[i]) << name.toStdString();
  }
  EXPECT_TRUE(QFile::exists(folder.fileIn(found, kMusicFile)));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
            c.folders.size())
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
