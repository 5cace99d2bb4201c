// A language file that is missing, unreadable, short, or named by a path:
// the window reports it, falls back to German and loses no stored value.

#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "language_fixture.h"
#include "settings/settingsrecord.h"

using settings::Line;
using settings::lineIndex;

namespace {

using MissingLanguage = LanguageTest;

// Reports whether anything opened or read a file since the watch began.
class OpenWatch {
 public:
  explicit OpenWatch(const QString& path)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
        watch_(fd_ < 0 ? -1
                       : inotify_add_watch(fd_, QFile::encodeName(path).constData(),
                                           IN_OPEN | IN_ACCESS)) {}
  ~OpenWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool valid() const { return watch_ >= 0; }
  bool touched() const {
    alignas(inotify_event) char buffer[4096];
    return ::read(fd_, buffer, sizeof buffer) > 0;
  }

 private:
  int fd_;
  int watch_;
};

TEST_F(MissingLanguage, FirstStartReportsTheMissingLanguageBeforeTheWindowThenShowsGerman) {
  // Records whether the window was on screen when a message came.
  class Watching : public ScriptedDialogs {
   public:
    void critical(QWidget* parent, const QString& title, const QString& text) override {
      windowShown.append(parent && parent->isVisible());
      ScriptedDialogs::critical(parent, title, text);
    }
    QList<bool> windowShown;
  } watching;
  ASSERT_FALSE(folder.exists("settings.game"));

  const auto window = openWindow(folder, watching);
  const Form1& f = *window;

  ASSERT_EQ(watching.messages().size(), 1);
  EXPECT_EQ(watching.messages()[0].title, kError);
  EXPECT_EQ(watching.messages()[0].text, kNotFound);
  EXPECT_EQ(watching.windowShown, QList<bool>({false}));
  EXPECT_EQ(f.sprachdatei, "german.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
  EXPECT_EQ(f.cmdexit->text(), "Abbrechen");
  EXPECT_EQ(f.cbosprache->ListIndex(), 1) << "the fall-back's entry is selected";
  EXPECT_EQ(f.cbosprache->List(1), "Deutsch");
  EXPECT_FALSE(folder.exists("settings.game")) << "the list's own selection saves nothing";
  EXPECT_FALSE(folder.exists("musik.txt"));
}

TEST_F(MissingLanguage, Line17NamingAFileNotInDatenFallsBackToGerman) {
  for (const QString& named : {QStringLiteral("fehlt.lng"), QString()}) {
    SCOPED_TRACE(named.toStdString());
    dialogs.calls.clear();
    writeSettings(record(named));
    Form1& f = open();
    expectMessages({kNotFound});
    EXPECT_EQ(f.sprachdatei, "german.lng");
    EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
    EXPECT_EQ(f.cbosprache->ListIndex(), 1);
    expectHeldPositionsOfRecord(f);
  }
}

TEST_F(MissingLanguage, Line17NamingAFileThatIsThereShowsNoMessage) {
  writeSettings(record("english.lng"));
  Form1& f = open();
  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_EQ(f.sprachdatei, "english.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Settings");
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);
}

TEST_F(MissingLanguage, PathInLine17FallsBackAndOpensNothingOutsideDaten) {
  // A whole language file beside daten, and a way into it for every spelling.
  QStringList outside;
  for (int k = 1; k <= 140; ++k) outside.append(tagged("DRAUSSEN", k));
  const QString outsidePath = QDir(folder.path()).filePath("draussen.lng");
  {
    QFile file(outsidePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fileBytes(outside));
  }
  ASSERT_TRUE(QDir(folder.daten()).mkdir("unter"));
  folder.write("unter/tief.lng", outside);

  for (const QString& named :
       {QStringLiteral("../draussen.lng"), QStringLiteral("..\\draussen.lng"), outsidePath,
        QDir::toNativeSeparators(outsidePath), QStringLiteral("unter/tief.lng"),
        QStringLiteral("../daten/english.lng"), QStringLiteral("./english.lng"),
        QStringLiteral(".."), QStringLiteral(".")}) {
    SCOPED_TRACE(named.toStdString());
    dialogs.calls.clear();
    writeSettings(record(named));
    OpenWatch watchOutside(outsidePath);
    OpenWatch watchBelow(folder.datenFile("unter/tief.lng"));
    ASSERT_TRUE(watchOutside.valid() && watchBelow.valid());

    Form1& f = open();

    EXPECT_FALSE(watchOutside.touched()) << "the file beside daten was opened";
    EXPECT_FALSE(watchBelow.touched()) << "the file below daten was opened";
    expectMessages({kNotFound});
    EXPECT_EQ(f.sprachdatei, "german.lng");
    EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
    EXPECT_EQ(f.cbosprache->ListIndex(), 1);
    EXPECT_EQ(f.cbosprache->ListCount(), 2) << "only the files of daten are listed";
  }
}

TEST_F(MissingLanguage, MissingFallBackIsReportedByNameAndTheWindowStaysUsable) {
  folder.remove("german.lng");
  const QStringList stored = record("fehlt.lng");
  writeSettings(stored);
  Form1& f = open();

  const auto shown = dialogs.messages();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0].text, kNotFound);
  EXPECT_EQ(shown[1].title, kError);
  EXPECT_TRUE(shown[1].text.contains(nativePath(folder, "german.lng")))
      << shown[1].text.toStdString();
  EXPECT_EQ(f.sprachdatei, "german.lng");
  EXPECT_FALSE(f.hasEnded());
  expectHeldPositionsOfRecord(f);
  ASSERT_EQ(f.cbosprache->ListCount(), 1);
  EXPECT_EQ(f.cbosprache->List(0), "English");
  EXPECT_EQ(f.cbosprache->ListIndex(), -1) << "no listed file is named german.lng";

  f.cmdübernehmen->click();

  EXPECT_EQ(dialogs.messages().size(), 2) << "the save succeeds";
  QStringList expected = stored;
  // nothing selected: the first listed file
  expected[lineIndex(Line::LanguageFile)] = "english.lng";
  EXPECT_EQ(joined(savedSettings()), joined(expected));
}

TEST_F(MissingLanguage, UnreadableFileAtStartLeavesTheWindowsTextsAsDrawn) {
  ASSERT_TRUE(makeUnreadable(folder, "german.lng"));
  writeSettings(record("german.lng"));
  Form1& f = open();

  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_EQ(f.windowTitle(), "Einstellungen");
  EXPECT_EQ(f.heading->text(), "Tavorin Einstellungen");
  EXPECT_EQ(f.cmdupdate->text(), "Auf Updates prüfen");
  EXPECT_EQ(f.cmdstarten->text(), "Spiel starten");
  EXPECT_EQ(f.cmdübernehmen->text(), "Übernehmen");
  EXPECT_EQ(f.cmdexit->text(), "Abbrechen");
  EXPECT_EQ(f.cmdübernehmen->toolTip(), "Einstellungen speichern");
  const QStringList tabs{"Allgemein", "Anzeige", "Steuerung", "Musik"};
  for (int page = 0; page < 4; ++page) EXPECT_EQ(f.SSTab->tabCaption(page), tabs[page]);
  EXPECT_EQ(f.lblbegeschw->text(), "Geschwindigkeit:");
  EXPECT_EQ(f.chknetgame->text(), "Netzwerkspiel");
  EXPECT_EQ(f.frahintergrund->title(), "Hintergrund");
  EXPECT_EQ(f.opthintergrund[2]->text(), "festes Bild");
  const QStringList strengths{"sehr leicht", "leicht", "mittel", "schwer", "unbesiegbar"};
  ASSERT_EQ(f.cboki->ListCount(), 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(f.cboki->List(k), strengths[k]);
  ASSERT_GE(f.cbosp1man->ListCount(), 3);
  EXPECT_EQ(f.cbosp1man->List(1), "Tastatursteuerung");
  ASSERT_GE(f.cbobild->ListCount(), 2);
  EXPECT_EQ(f.cbobild->List(0), "Vollbild");
  EXPECT_EQ(f.cbobild->List(1), "Fenster");
}

TEST_F(MissingLanguage, UnreadableLanguageFileIsReportedByNameAndNothingStoredIsLost) {
  ASSERT_TRUE(makeUnreadable(folder, "german.lng"));
  const QStringList stored = record("german.lng");
  writeSettings(stored);
  folder.write("musik.txt", {"2", "C:\\Musik\\a.mp3", "C:\\Musik\\b.mid"});
  Form1& f = open();

  const auto shown = dialogs.messages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, kError);
  EXPECT_TRUE(shown[0].text.contains(nativePath(folder, "german.lng")))
      << shown[0].text.toStdString();
  EXPECT_NE(shown[0].text, kNotFound);
  EXPECT_FALSE(f.hasEnded());
  expectHeldPositionsOfRecord(f);
  ASSERT_EQ(f.cbosprache->ListCount(), 2);
  EXPECT_EQ(f.cbosprache->List(1), QString()) << "an unreadable file gives an empty entry";
  EXPECT_EQ(f.cbosprache->ListIndex(), 1);
  EXPECT_EQ(f.lstmusik->ListCount(), 2) << "the later steps of the load still run";

  f.cmdübernehmen->click();

  EXPECT_EQ(dialogs.messages().size(), 1);
  EXPECT_EQ(joined(savedSettings()), joined(stored));
  EXPECT_EQ(folder.lines("musik.txt"), QStringList({"2", "C:\\Musik\\a.mp3", "C:\\Musik\\b.mid"}));
}

TEST_F(MissingLanguage, NoLanguageFileAtAllLeavesAnEmptyListAndSavesTheEmptyName) {
  for (const QString& name : {QStringLiteral("german.lng"), QStringLiteral("english.lng")})
    folder.remove(name);
  const QStringList stored = record("german.lng");
  writeSettings(stored);
  Form1& f = open();

  const auto shown = dialogs.messages();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0].text, kNotFound);
  EXPECT_TRUE(shown[1].text.contains(nativePath(folder, "german.lng")));
  EXPECT_EQ(f.cbosprache->ListCount(), 0);
  EXPECT_EQ(f.cbosprache->ListIndex(), -1);
  expectHeldPositionsOfRecord(f);

  f.cmdübernehmen->click();

  QStringList expected = stored;
  expected[lineIndex(Line::LanguageFile)] = QString();
  EXPECT_EQ(joined(savedSettings()), joined(expected));
}

// A language file that ends early, or whose reading a line too long ends:
// the lines read are bound as far as they go, the rest empty, with a
// message naming the lines read and the lines needed when they are fewer.
// A line too long past the lines the window shows costs nothing.
struct CutCase {
  const char* label;
  int lines;    // in the file
  int tooLong;  // the line that is too long; 0: none
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.label; }

class CutLanguageFile : public LanguageTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutLanguageFile, IsBoundAsFarAsItWasReadAndReportedIncomplete) {
  const CutCase& c = GetParam();
  QStringList lines{QStringLiteral("Kurz")};
  for (int k = 2; k <= c.lines; ++k) lines.append(tagged("K", k));
  if (c.tooLong) lines[c.tooLong - 1] = QString(1024 * 1024 + 1, QLatin1Char('x'));
  folder.write("kurz.lng", lines);
  const QStringList stored = record("kurz.lng");
  writeSettings(stored);
  Form1& f = open();

  const int read = c.tooLong ? c.tooLong - 1 : c.lines;
  const QString incomplete =
      c.tooLong ? QStringLiteral(
                      "Die Sprachdatei „%1“ ist unvollständig: Gelesen werden konnten "
                      "nur %2 ihrer Zeilen, nötig sind 137.\nEine Zeile der Datei ist "
                      "länger als 1 MiB.\nFehlende Texte bleiben leer.")
                : QStringLiteral(
                      "Die Sprachdatei „%1“ ist unvollständig: Sie hat %2 Zeilen, "
                      "nötig sind 137. Fehlende Texte bleiben leer.");
  const auto shown = dialogs.messages();
  if (read < 137) {
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, kError);
    EXPECT_EQ(shown[0].text, incomplete.arg(nativePath(folder, "kurz.lng")).arg(read));
  } else {
    EXPECT_TRUE(shown.isEmpty()) << shown[0].text.toStdString();
  }
  EXPECT_EQ(f.texte.size(), read + 2);
  expectBoundTo(f, [read](int k) {
    return k == 1 ? QStringLiteral("Kurz") : k <= read ? tagged("K", k) : QString();
  });
  expectHeldPositionsOfRecord(f);
  EXPECT_EQ(f.cbosprache->List(f.cbosprache->ListIndex()), "Kurz");

  f.cmdübernehmen->click();

  EXPECT_EQ(dialogs.messages().size(), shown.size());
  EXPECT_EQ(joined(savedSettings()), joined(stored));
}

INSTANTIATE_TEST_SUITE_P(Lengths, CutLanguageFile,
                         ::testing::Values(CutCase{"lines_1", 1, 0}, CutCase{"lines_2", 2, 0},
                                           CutCase{"lines_20", 20, 0}, CutCase{"lines_100", 100, 0},
                                           CutCase{"lines_136", 136, 0},
                                           CutCase{"line_2_too_long", 150, 2},
                                           CutCase{"line_50_too_long", 150, 50},
                                           CutCase{"line_138_too_long", 150, 138},
                                           CutCase{"line_139_too_long", 150, 139}),
                         [](const auto& tested) { return std::string(tested.param.label); });

}  // namespace
