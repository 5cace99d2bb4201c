// The window's texts from the language file, the language list and the
// change of language.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <functional>
#include <vector>

#include "dialog/form1.h"
#include "files/textfile.h"
#include "programfolder.h"
#include "scripteddialogs.h"
#include "settings/keytable.h"
#include "settings/resolutionlist.h"
#include "settings/settingsrecord.h"
#include "windowfixture.h"

using settings::Line;
using settings::lineIndex;

namespace {

// The exact text of the not-found message; tests compare it whole.
const QString kNotFound = QStringLiteral("Die Sprachdatei wurde nicht gefunden.");
// Title that every error message in these tests carries.
const QString kError = QStringLiteral("Fehler");

// Counts the window's loads and saves; the constructor's own load is not
// counted, so both start at 0 once the window stands.
class CountingForm1 : public Form1 {
 public:
  using Form1::Form1;
  // Calls from inside Form1's own constructor reach Form1::laden and not this override, because
  // the derived part is not yet built; that is why the constructor's load stays uncounted.
  void laden() override {
    ++loads;
    Form1::laden();
  }
  // The count rises before delegating, so a save that fails is counted too, as FailingSwitch
  // expects one save.
  bool speichern() override {
    ++saves;
    return Form1::speichern();
  }
  int loads = 0;
  int saves = 0;
};

// The player's choice of an entry: the list shows it, then it is activated,
// as the drop-down does.
void choose(ComboBox* list, int index) {
  // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so the
  // signal is emitted by hand after the index is shown.
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

// Returns the visible text: a button's text for push, check and radio buttons, a label's text, or
// a group box's title.
QString captionOf(const QWidget* control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
  // ADD_FAILURE does not end the test, so the empty result lets the remaining texts still be
  // compared.
  ADD_FAILURE() << "no caption: " << control->objectName().toStdString();
  return {};
}

// One text of the window and the language line it must show.
struct Bound {
  // Line of the language file, counted from 1.
  int line;
  // Description printed when the comparison fails.
  QString what;
  // Text the control shows now.
  QString shown;
};

// Every caption, tab caption, list entry and tool tip that a line of the
// language file gives.
std::vector<Bound> boundTexts(const Form1& f) {
  std::vector<Bound> bound;
  const auto caption = [&](int line, const QWidget* control) {
    bound.push_back({line, control->objectName() + " caption", captionOf(control)});
  };
  const auto tip = [&](int line, const QWidget* control) {
    bound.push_back({line, control->objectName() + " tool tip", control->toolTip()});
  };
  const auto entries = [&](int first, int count, const ComboBox* list) {
    for (int k = 0; k < count; ++k)
      bound.push_back(
          {first + k, list->objectName() + QStringLiteral(" entry %1").arg(k), list->List(k)});
  };
  caption(4, f.cmdupdate);
  caption(5, f.cmdstarten);
  caption(6, f.cmdübernehmen);
  caption(7, f.cmdexit);
  for (int page = 0; page < 4; ++page)
    bound.push_back(
        {8 + page, QStringLiteral("SSTab tab %1").arg(page), f.SSTab->tabCaption(page)});
  caption(12, f.lblbegeschw);
  caption(13, f.lblbeki);
  caption(14, f.lblbefehler);
  caption(15, f.chkextras);
  caption(16, f.Check3);
  entries(17, 5, f.cboki);
  caption(39, f.lblbeauflösung);
  entries(22, 3, f.cbobild);
  caption(25, f.lblbesprache);
  entries(26, 3, f.cbosp2man);
  entries(26, 3, f.cbosp1man);
  caption(29, f.lblbesp1);
  caption(30, f.lblbesp2);
  caption(31, f.chknetgame);
  caption(32, f.Label10);
  caption(33, f.Check1);
  caption(34, f.lblbemusik01);
  caption(35, f.lblbemusik02);
  caption(36, f.lblwarnung);
  caption(37, f.cmdhinzufügen);
  caption(38, f.cmdentfernen);
  caption(105, f.frahintergrund);
  for (int i = 0; i < 3; ++i) caption(106 + i, f.opthintergrund[i]);
  tip(112, f.txtgeschw);
  tip(113, f.cboki);
  tip(114, f.txtmaxp);
  tip(115, f.chkextras);
  tip(116, f.Check3);
  tip(117, f.cbosprache);
  tip(118, f.cboauflösung);
  tip(119, f.cbobild);
  for (int i = 0; i < 3; ++i) tip(120 + i, f.opthintergrund[i]);
  tip(123, f.cmdfarbwähler);
  tip(124, f.cmdbildwählen);
  tip(125, f.cbosp1man);
  tip(126, f.cbosp2man);
  tip(127, f.cbotastelsp1);
  tip(127, f.cbotastelsp2);
  tip(128, f.cbotastersp1);
  tip(128, f.cbotastersp2);
  tip(129, f.chknetgame);
  tip(130, f.Check1);
  tip(131, f.Sllaut);
  tip(132, f.lstmusik);
  tip(133, f.cmdhinzufügen);
  tip(134, f.cmdentfernen);
  tip(135, f.cmdupdate);
  tip(136, f.cmdstarten);
  tip(137, f.cmdübernehmen);
  tip(138, f.cmdexit);
  return bound;
}

// Checks that every bound text of the window is line(k) of its file, and the
// title lines 2 and 3 joined by a blank.
void expectBoundTo(const Form1& f, const std::function<QString(int)>& line) {
  const QString title = line(2) + QLatin1Char(' ') + line(3);
  EXPECT_EQ(f.heading->text(), title);
  EXPECT_EQ(f.windowTitle(), title);
  for (const Bound& b : boundTexts(f))
    EXPECT_EQ(b.shown, line(b.line)) << b.what.toStdString() << " (line " << b.line << ")";
  // The lists keep their entry counts whatever the file gives, so a cut file leaves empty entries,
  // not fewer entries.
  EXPECT_EQ(f.cboki->ListCount(), 5);
  EXPECT_EQ(f.cbobild->ListCount(), 3);
  EXPECT_EQ(f.cbosp2man->ListCount(), 3);
  EXPECT_EQ(f.cbosp1man->ListCount(), 3);
}

// A file's lines in one text, for readable failures.
std::string joined(const QStringList& lines) {
  // Joining by '|' inside brackets lets a whole record compare as one string, and an empty line
  // shows as two adjacent bars.
  return (QLatin1Char('[') + lines.join(QStringLiteral("|")) + QLatin1Char(']')).toStdString();
}

QString tagged(const QString& tag, int line) { return QStringLiteral("%1 %2").arg(tag).arg(line); }

// The path of a file in daten spelled with native separators, as the messages spell it.
QString nativePath(const ProgramFolder& folder, const QString& name) {
  return QDir::toNativeSeparators(folder.datenFile(name));
}

// A record that every list must take at its stored position: computer
// strength 3, player 1 by keyboard, player 2 by mouse, display mode 3 (the
// entry that only the language file gives).
QStringList record(const QString& language) {
  // Starts from validSettings and changes only these two lines, so any other difference after a
  // save comes from the window.
  QStringList r = validSettings();
  r[lineIndex(Line::DisplayMode)] = QStringLiteral("3");
  r[lineIndex(Line::LanguageFile)] = language;
  return r;
}

// The positions that record() stores, as the lists show them.
void expectHeldPositionsOfRecord(const Form1& f) {
  // Stored strength 3 shows as index 2, and display mode 3 as cbobild index 2.
  EXPECT_EQ(f.cboki->ListIndex(), 2);
  EXPECT_EQ(f.cbobild->ListIndex(), 2);
  EXPECT_EQ(f.cbosp1man->ListIndex(), 1);
  EXPECT_EQ(f.cbosp2man->ListIndex(), 2);
  EXPECT_FALSE(f.cbotastelsp1->isHidden()) << "player 1 by keyboard shows the key lists";
  EXPECT_FALSE(f.cbotastersp1->isHidden());
  EXPECT_TRUE(f.cbotastelsp2->isHidden()) << "player 2 by mouse hides them";
  EXPECT_TRUE(f.cbotastersp2->isHidden());
}

// A file that the listing finds and whose read fails, also for root: reading
// a process's memory at address 0 gives an input/output error.
bool makeUnreadable(const ProgramFolder& folder, const QString& name) {
  // The name is removed first because QFile::link fails when the link name already exists; a false
  // result lets callers stop with ASSERT.
  folder.remove(name);
  return QFile::link(QStringLiteral("/proc/self/mem"), folder.datenFile(name));
}

// Reports whether anything opened or read a file since the watch began.
class OpenWatch {
 public:
  // IN_NONBLOCK keeps touched() from waiting; if inotify_init1 fails, watch_ becomes -1 and
  // valid() reports false.
  explicit OpenWatch(const QString& path)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
        watch_(fd_ < 0 ? -1
                       : inotify_add_watch(fd_, QFile::encodeName(path).constData(),
                                           IN_OPEN | IN_ACCESS)) {}
  ~OpenWatch() {
    // Closing the inotify descriptor also drops its watch.
    if (fd_ >= 0) ::close(fd_);
  }
  bool valid() const { return watch_ >= 0; }
  // A non-blocking read returns -1 when no event is queued, so a positive count means something
  // opened or read the file; the read consumes the queued events.
  bool touched() const {
    // The buffer is aligned for inotify_event records.
    alignas(inotify_event) char buffer[4096];
    return ::read(fd_, buffer, sizeof buffer) > 0;
  }

 private:
  int fd_;
  int watch_;
};

class LanguageTest : public WindowTest {
 protected:
  // The earlier window is destroyed before the new one is built, so its teardown cannot come after
  // the new window's load.
  CountingForm1& openCounting() {
    form.reset();
    auto* counting = new CountingForm1(folder.path(), &dialogs, Form1Options{.quitOnEnd = false});
    form.reset(counting);
    return *counting;
  }

  // A language file whose line 1 is name and line k (2 to n) "<tag> k".
  void writeLanguage(const QString& file, const QString& name, const QString& tag, int n) {
    // n = 140 gives 140 lines, the name and "<tag> 2" to "<tag> 140"; n = 1 gives the name alone.
    QStringList lines{name};
    for (int k = 2; k <= n; ++k) lines.append(tagged(tag, k));
    folder.write(file, lines);
  }

  void expectMessages(const QStringList& texts) {
    const auto shown = dialogs.messages();
    // A fatal assertion here returns only from this helper; the calling test runs on.
    ASSERT_EQ(shown.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(shown[i].title, kError);
      EXPECT_EQ(shown[i].text, texts[i]);
    }
  }
};

// ------------------------------------------------------------ the texts

TEST_F(LanguageTest, EveryShippedFileFillsEveryBoundText) {
  // The shipped files, in name order, each checked in its own round.
  const QStringList shipped =
      QDir(shippedDaten()).entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
  ASSERT_TRUE(shipped.contains("german.lng"));
  ASSERT_TRUE(shipped.contains("english.lng"));
  for (const QString& name : shipped) {
    SCOPED_TRACE(name.toStdString());
    // Reads the file directly, so the expected lines do not depend on how the window read it.
    const files::Result<QStringList> read = files::readLines(shippedDaten(), name);
    ASSERT_TRUE(read.ok());
    const QStringList& file = read.value();
    // Fewer than 137 lines would make the window report the file incomplete.
    ASSERT_GE(file.size(), 137);
    const auto line = [&](int k) { return file.value(k - 1); };
    // Clearing the recorded calls keeps one file's messages from counting for the next.
    dialogs.calls.clear();
    writeSettings(record(name));

    Form1& f = open();

    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(f.sprachdatei, name);
    for (const Bound& b : boundTexts(f)) {
      EXPECT_FALSE(b.shown.isEmpty()) << b.what.toStdString() << " (line " << b.line << ")";
      EXPECT_EQ(b.shown, line(b.line)) << b.what.toStdString() << " (line " << b.line << ")";
    }
    EXPECT_FALSE(line(2).isEmpty());
    EXPECT_EQ(f.windowTitle(), line(2) + QLatin1Char(' ') + line(3));
    EXPECT_EQ(f.heading->text(), f.windowTitle());
    // The lines the handlers read are there too.
    for (int k : {40, 41, 42, 43, 44, 109, 110, 111}) {
      EXPECT_FALSE(f.texte.text(k).isEmpty()) << "line " << k;
      EXPECT_EQ(f.texte.text(k), line(k));
    }
    // Its name is the list entry of its own file, selected.
    ASSERT_GE(f.cbosprache->ListIndex(), 0);
    EXPECT_EQ(f.cbosprache->List(f.cbosprache->ListIndex()), line(1));
    expectHeldPositionsOfRecord(f);
  }
}

TEST_F(LanguageTest, EachTextComesFromItsOwnLine) {
  // Every line holds a distinct text, so a control bound to the wrong line fails.
  writeLanguage("probe.lng", "Probe", "L", 140);
  writeSettings(record("probe.lng"));
  Form1& f = open();

  EXPECT_TRUE(dialogs.messages().isEmpty());
  expectBoundTo(f, [](int k) { return tagged("L", k); });
  // Each entry's ItemData equals its position.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(f.cboki->ItemData(k), k);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(f.cbosp1man->ItemData(k), k);
    EXPECT_EQ(f.cbosp2man->ItemData(k), k);
  }
  expectHeldPositionsOfRecord(f);
}

TEST_F(LanguageTest, TextsThatNoLineGivesStayAsTheyAre) {
  writeLanguage("probe.lng", "Probe", "L", 140);
  writeSettings(record("probe.lng"));
  Form1& f = open();

  // These two buttons keep "..." because no file line gives their caption.
  EXPECT_EQ(f.cmdfarbwähler->text(), "...");
  EXPECT_EQ(f.cmdbildwählen->text(), "...");
  ASSERT_EQ(f.cboauflösung->ListCount(), int(ResolutionList.size()));
  for (int i = 0; i < int(ResolutionList.size()); ++i)
    EXPECT_EQ(f.cboauflösung->List(i), QString::fromUtf8(ResolutionList[i]));
  for (ComboBox* keys : {f.cbotastelsp1, f.cbotastersp1, f.cbotastelsp2, f.cbotastersp2}) {
    ASSERT_EQ(keys->ListCount(), int(KeyTable.size()));
    for (int i = 0; i < int(KeyTable.size()); ++i)
      ASSERT_EQ(keys->List(i), QString::fromUtf8(KeyTable[i].label));
  }
  // No language line gives these controls a tool tip, so each must stay empty.
  const QWidget* untipped[] = {
      f.heading,        f.lblbegeschw, f.lblbeki, f.lblbefehler,  f.lblbesprache, f.lblbeauflösung,
      f.lblbesp1,       f.lblbesp2,    f.Label10, f.lblbemusik01, f.lblbemusik02, f.lblwarnung,
      f.frahintergrund, f.txtbildpfad, f.Image1,  f.shpfarbe,     f.SSTab};
  for (const QWidget* control : untipped)
    EXPECT_EQ(control->toolTip(), QString()) << control->objectName().toStdString();
}

TEST_F(LanguageTest, FileOf137LinesLoadsWholeAndLine138ReadsEmpty) {
  writeLanguage("kurz.lng", "Kurz", "K", 137);
  writeSettings(record("kurz.lng"));
  Form1& f = open();

  EXPECT_TRUE(dialogs.messages().isEmpty()) << "137 lines are a whole language file";
  // 137 lines give 139 entries in texte, two more than the file has lines.
  EXPECT_EQ(f.texte.size(), 139);
  expectBoundTo(f, [](int k) { return k <= 137 ? tagged("K", k) : QString(); });
  EXPECT_EQ(f.cmdübernehmen->toolTip(), "K 137");
  EXPECT_EQ(f.cmdexit->toolTip(), QString());
}

TEST_F(LanguageTest, FileOf200LinesIsReadWholeAndShowsNothingPastLine138) {
  writeLanguage("lang.lng", "Lang", "G", 200);
  writeSettings(record("lang.lng"));
  Form1& f = open();

  EXPECT_TRUE(dialogs.messages().isEmpty());
  // 200 lines give 202 entries: all are read, none past 138 is shown.
  EXPECT_EQ(f.texte.size(), 202);
  EXPECT_EQ(f.texte.text(200), "G 200");
  // The first index past the file reads empty.
  EXPECT_EQ(f.texte.text(201), QString());
  EXPECT_EQ(f.texte.text(70), "G 70") << "lines 45 to 104 are read and shown nowhere";
  expectBoundTo(f, [](int k) { return tagged("G", k); });
}

TEST_F(LanguageTest, EmptyLine3GivesLine2AndABlankAsTitle) {
  QStringList lines = folder.lines("german.lng");
  lines[2] = QString();
  folder.write("german.lng", lines);
  writeSettings(record("german.lng"));
  Form1& f = open();

  EXPECT_EQ(f.windowTitle(), "Tavorin ");
  EXPECT_EQ(f.heading->text(), "Tavorin ");
}

TEST_F(LanguageTest, EmptyLineInTheMiddleGivesAnEmptyTextAndTheRestKeepTheirLines) {
  QStringList lines;
  for (int k = 1; k <= 140; ++k) lines.append(k == 19 || k == 113 ? QString() : tagged("M", k));
  folder.write("mitte.lng", lines);
  writeSettings(record("mitte.lng"));
  Form1& f = open();

  EXPECT_TRUE(dialogs.messages().isEmpty());
  expectBoundTo(f, [](int k) { return k == 19 || k == 113 ? QString() : tagged("M", k); });
  EXPECT_EQ(f.cboki->List(2), QString());
  EXPECT_EQ(f.cboki->ListIndex(), 2) << "an empty entry is still an entry";
}

TEST_F(LanguageTest, HeldControlModesShowAndHideEachPlayersKeyLists) {
  struct Case {
    const char* player1;
    const char* player2;
    bool keys1;
    bool keys2;
  };
  // Mode 1 shows a player's key lists, while modes 0 and 2 hide them; the last case shows both
  // players' lists.
  for (const Case& c : {Case{"1", "0", true, false}, Case{"2", "1", false, true},
                        Case{"0", "2", false, false}, Case{"1", "1", true, true}}) {
    SCOPED_TRACE(std::string(c.player1) + "/" + c.player2);
    QStringList r = record("german.lng");
    r[lineIndex(Line::Player1Mode)] = c.player1;
    r[lineIndex(Line::Player2Mode)] = c.player2;
    writeSettings(r);
    Form1& f = open();
    // The stored mode equals the list index.
    EXPECT_EQ(f.cbosp1man->ListIndex(), QString(c.player1).toInt());
    EXPECT_EQ(f.cbosp2man->ListIndex(), QString(c.player2).toInt());
    EXPECT_EQ(!f.cbotastelsp1->isHidden(), c.keys1);
    EXPECT_EQ(!f.cbotastersp1->isHidden(), c.keys1);
    EXPECT_EQ(!f.cbotastelsp2->isHidden(), c.keys2);
    EXPECT_EQ(!f.cbotastersp2->isHidden(), c.keys2);
  }
}

// ---------------------------------------------- a missing language file

TEST_F(LanguageTest, FirstStartReportsTheMissingLanguageBeforeTheWindowThenShowsGerman) {
  // Records whether the window was on screen when a message came.
  class Watching : public ScriptedDialogs {
   public:
    // Records whether the parent window was visible before the message is passed on.
    void critical(QWidget* parent, const QString& title, const QString& text) override {
      windowShown.append(parent && parent->isVisible());
      ScriptedDialogs::critical(parent, title, text);
    }
    QList<bool> windowShown;
  } watching;
  ASSERT_FALSE(folder.exists("settings.game"));

  // Built directly instead of by open, so that Watching receives the messages raised inside the
  // constructor.
  Form1 f(folder.path(), &watching, Form1Options{.quitOnEnd = false});

  ASSERT_EQ(watching.messages().size(), 1);
  EXPECT_EQ(watching.messages()[0].title, kError);
  EXPECT_EQ(watching.messages()[0].text, kNotFound);
  // One message, raised while the window was hidden.
  EXPECT_EQ(watching.windowShown, QList<bool>({false}));
  EXPECT_EQ(f.sprachdatei, "german.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
  EXPECT_EQ(f.cmdexit->text(), "Abbrechen");
  EXPECT_EQ(f.cbosprache->ListIndex(), 1) << "the fall-back's entry is selected";
  EXPECT_EQ(f.cbosprache->List(1), "Deutsch");
  // A first start writes neither the settings file nor the music file.
  EXPECT_FALSE(folder.exists("settings.game")) << "the list's own selection saves nothing";
  EXPECT_FALSE(folder.exists("musik.txt"));
}

TEST_F(LanguageTest, Line17NamingAFileNotInDatenFallsBackToGerman) {
  // The missing name and the empty name; the recorded calls are cleared each round.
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

TEST_F(LanguageTest, Line17NamingAFileThatIsThereShowsNoMessage) {
  writeSettings(record("english.lng"));
  Form1& f = open();
  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_EQ(f.sprachdatei, "english.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Settings");
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);
}

TEST_F(LanguageTest, PathInLine17FallsBackAndOpensNothingOutsideDaten) {
  // A whole language file beside daten, and a way into it for every spelling.
  QStringList outside;
  // 140 lines "DRAUSSEN 1" to "DRAUSSEN 140", a complete language file.
  for (int k = 1; k <= 140; ++k) outside.append(tagged("DRAUSSEN", k));
  const QString outsidePath = QDir(folder.path()).filePath("draussen.lng");
  {
    QFile file(outsidePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*files::encodeLines(outside));
  }
  ASSERT_TRUE(QDir(folder.daten()).mkdir("unter"));
  // The same lines below daten, in the subfolder unter.
  folder.write("unter/tief.lng", outside);

  // Paths up and out of daten with either separator, the whole outside path, a subfolder, ways
  // back to english.lng, and bare directory names.
  for (const QString& named :
       {QStringLiteral("../draussen.lng"), QStringLiteral("..\\draussen.lng"), outsidePath,
        QDir::toNativeSeparators(outsidePath), QStringLiteral("unter/tief.lng"),
        QStringLiteral("../daten/english.lng"), QStringLiteral("./english.lng"),
        QStringLiteral(".."), QStringLiteral(".")}) {
    SCOPED_TRACE(named.toStdString());
    dialogs.calls.clear();
    writeSettings(record(named));
    // The watches begin after this round's record is written, so only the window's start can
    // trigger them.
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
    // Only english.lng and german.lng are listed.
    EXPECT_EQ(f.cbosprache->ListCount(), 2) << "only the files of daten are listed";
  }
}

TEST_F(LanguageTest, MissingFallBackIsReportedByNameAndTheWindowStaysUsable) {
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
  expected[lineIndex(Line::LanguageFile)] =
      "english.lng";  // nothing selected: the first listed file
  EXPECT_EQ(joined(savedSettings()), joined(expected));
}

TEST_F(LanguageTest, UnreadableLanguageFileIsReportedByNameAndNothingStoredIsLost) {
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

TEST_F(LanguageTest, NoLanguageFileAtAllLeavesAnEmptyListAndSavesTheEmptyName) {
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

// The parameter is the line count of the cut file.
class ShortLanguageFile : public LanguageTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShortLanguageFile, IsBoundAsFarAsItGoesAndReportedIncomplete) {
  const int n = GetParam();
  // Every n tested lies below 137, so each file is incomplete.
  writeLanguage("kurz.lng", "Kurz", "K", n);
  const QStringList stored = record("kurz.lng");
  writeSettings(stored);
  Form1& f = open();

  const auto shown = dialogs.messages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, kError);
  EXPECT_TRUE(shown[0].text.contains(QStringLiteral("unvollständig")))
      << shown[0].text.toStdString();
  EXPECT_TRUE(shown[0].text.contains(nativePath(folder, "kurz.lng")));
  // texte holds two entries more than the file's lines.
  EXPECT_EQ(f.texte.size(), n + 2);
  expectBoundTo(f, [n](int k) {
    return k == 1 ? QStringLiteral("Kurz") : k <= n ? tagged("K", k) : QString();
  });
  expectHeldPositionsOfRecord(f);
  EXPECT_EQ(f.cbosprache->List(f.cbosprache->ListIndex()), "Kurz");

  f.cmdübernehmen->click();

  EXPECT_EQ(dialogs.messages().size(), 1);
  EXPECT_EQ(joined(savedSettings()), joined(stored));
}

// All counts lie below 137 lines.
INSTANTIATE_TEST_SUITE_P(Lengths, ShortLanguageFile, ::testing::Values(1, 2, 20, 100, 136));

// --------------------------------------------------------- language list

TEST_F(LanguageTest, ListShowsEachFilesFirstLineWithTheLanguageInUseSelected) {
  writeSettings(record("german.lng"));
  Form1& f = open();
  ASSERT_EQ(f.cbosprache->ListCount(), 2);
  EXPECT_EQ(f.cbosprache->List(0), "English");
  EXPECT_EQ(f.cbosprache->List(1), "Deutsch");
  // ItemData equals each entry's position.
  EXPECT_EQ(f.cbosprache->ItemData(0), 0);
  EXPECT_EQ(f.cbosprache->ItemData(1), 1);
  EXPECT_EQ(f.cbosprache->ListIndex(), 1);
}

TEST_F(LanguageTest, EmptyAndUnreadableListedFilesGiveEmptyEntriesAtTheirPositions) {
  // b.lng has no bytes, c.lng an empty first line, and d.lng cannot be read.
  folder.writeBytes("b.lng", QByteArray());
  folder.write("c.lng", {"", "zwei"});
  ASSERT_TRUE(makeUnreadable(folder, "d.lng"));
  writeSettings(record("german.lng"));
  Form1& f = open();

  // Listing such files raises no message.
  EXPECT_TRUE(dialogs.messages().isEmpty());
  ASSERT_EQ(f.cbosprache->ListCount(), 5);
  const QStringList entries{f.cbosprache->List(0), f.cbosprache->List(1), f.cbosprache->List(2),
                            f.cbosprache->List(3), f.cbosprache->List(4)};
  // Name order puts b, c and d ahead of english and german, each with an empty entry.
  EXPECT_EQ(entries, QStringList({"", "", "", "English", "Deutsch"}));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(f.cbosprache->ItemData(k), k);
  EXPECT_EQ(f.cbosprache->ListIndex(), 4);

  // Each position still leads to its own file.
  choose(f.cbosprache, 3);
  EXPECT_EQ(savedSettings().value(16), "english.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Settings");
}

TEST_F(LanguageTest, TwoFilesWithTheSameFirstLineEachLeadToTheirOwnFile) {
  writeLanguage("a.lng", "Gleich", "A", 140);
  writeLanguage("b.lng", "Gleich", "B", 140);
  writeSettings(record("a.lng"));
  Form1& f = open();
  // a.lng, b.lng, english.lng and german.lng.
  ASSERT_EQ(f.cbosprache->ListCount(), 4);
  EXPECT_EQ(f.cbosprache->List(0), "Gleich");
  EXPECT_EQ(f.cbosprache->List(1), "Gleich");
  // Selection goes by file name, so identical first lines still select a.lng's position.
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);

  choose(f.cbosprache, 1);
  EXPECT_EQ(savedSettings().value(16), "b.lng");
  EXPECT_EQ(f.windowTitle(), "B 2 B 3");
  EXPECT_EQ(f.cbosprache->ListIndex(), 1);

  choose(f.cbosprache, 0);
  EXPECT_EQ(savedSettings().value(16), "a.lng");
  EXPECT_EQ(f.windowTitle(), "A 2 A 3");
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);
}

TEST_F(LanguageTest, LanguageInUseThatNoListedNameEqualsSelectsNothing) {
  folder.write("german.txt", folder.lines("german.lng"));
  // GERMAN.LNG differs from german.lng only in capitals; german.txt is a copy of German under
  // another name.
  for (const QString& named : {QStringLiteral("GERMAN.LNG"), QStringLiteral("german.txt")}) {
    SCOPED_TRACE(named.toStdString());
    dialogs.calls.clear();
    writeSettings(record(named));
    Form1& f = open();

    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the file is there";
    EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
    // No listed name equals the stored one exactly, so nothing is selected, although the texts are
    // German.
    EXPECT_EQ(f.cbosprache->ListIndex(), -1);

    f.cmdübernehmen->click();
    // With nothing selected the save takes the first listed name.
    EXPECT_EQ(savedSettings().value(16), "english.lng") << "the first listed name";
  }
}

TEST_F(LanguageTest, FallBackSpelledWithOtherCapitalsInDatenIsReadButNotSelected) {
  const QByteArray german = folder.bytes("german.lng");
  folder.remove("german.lng");
  folder.writeBytes("German.lng", german);
  Form1& f = open();  // first start: no settings

  expectMessages({kNotFound});
  EXPECT_EQ(f.sprachdatei, "german.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
  // German.lng is read as the fall-back yet its listed name differs from german.lng, so nothing is
  // selected.
  EXPECT_EQ(f.cbosprache->ListIndex(), -1);
}

TEST_F(LanguageTest, SaveTakesTheNameAtTheSelectedPositionOfANewListing) {
  const QStringList stored = record("german.lng");
  writeSettings(stored);
  Form1& f = open();
  ASSERT_EQ(f.cbosprache->ListIndex(), 1);

  // aaa.lng sorts first, so the new listing is aaa, english, german, and the kept index 1 now
  // names english.lng.
  folder.write("aaa.lng", {"Erste"});
  f.cmdübernehmen->click();
  EXPECT_EQ(savedSettings().value(16), "english.lng") << "position 1 of the new listing";

  folder.remove("aaa.lng");
  folder.remove("english.lng");
  f.cmdübernehmen->click();
  // Only german.lng is left, at position 0, so index 1 lies past the end and the empty name is
  // saved.
  EXPECT_EQ(savedSettings().value(16), QString()) << "position 1 with one file left";

  folder.remove("german.lng");
  f.cmdübernehmen->click();
  // Saving against an empty listing raises no message.
  EXPECT_TRUE(dialogs.messages().isEmpty());
  QStringList expected = stored;
  expected[lineIndex(Line::LanguageFile)] = QString();
  EXPECT_EQ(joined(savedSettings()), joined(expected))
      << "a position beyond the files saves the empty name";

  // The empty name counts as a missing language file at the next start.
  open();
  // At the next start the empty name is reported as missing.
  EXPECT_EQ(dialogs.messages().value(0).text, kNotFound);
}

// -------------------------------------------------------- language switch

TEST_F(LanguageTest, ChoosingAnotherLanguageSavesOnceThenLoadsOnce) {
  writeSettings(record("german.lng"));
  CountingForm1& f = openCounting();
  f.txtgeschw->setText("15");
  f.chkextras->setValue(0);
  QSignalSpy clicks(f.cbosprache, &ComboBox::Click);

  choose(f.cbosprache, 0);

  EXPECT_EQ(f.saves, 1);
  EXPECT_EQ(f.loads, 1);
  EXPECT_EQ(clicks.count(), 2) << "the choice, and the list's own selection inside the load";
  EXPECT_TRUE(dialogs.messages().isEmpty());
  QStringList expected = record("english.lng");
  expected[lineIndex(Line::Speed)] = "15";
  expected[lineIndex(Line::Extras)] = "0";
  EXPECT_EQ(joined(savedSettings()), joined(expected));
  EXPECT_EQ(f.sprachdatei, "english.lng");
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);
  EXPECT_EQ(f.txtgeschw->Text(), "15") << "the saved values, shown in the new language";
  EXPECT_EQ(f.chkextras->Value(), 0);
  const files::Result<QStringList> english = files::readLines(shippedDaten(), "english.lng");
  ASSERT_TRUE(english.ok());
  expectBoundTo(f, [&](int k) { return english.value().value(k - 1); });
  expectHeldPositionsOfRecord(f);
}

TEST_F(LanguageTest, ChoosingTheLanguageAlreadyInUseSavesAndLoadsToo) {
  writeSettings(record("german.lng"));
  CountingForm1& f = openCounting();
  f.txtmaxp->setText("3");

  choose(f.cbosprache, 1);

  EXPECT_EQ(f.saves, 1);
  EXPECT_EQ(f.loads, 1);
  EXPECT_EQ(savedSettings().value(2), "3");
  EXPECT_EQ(savedSettings().value(16), "german.lng");
  EXPECT_EQ(f.cbosprache->ListIndex(), 1);
}

TEST_F(LanguageTest, TheListsOwnSelectionInALoadStartsNoSave) {
  writeSettings(record("german.lng"));
  CountingForm1& f = openCounting();
  QSignalSpy clicks(f.cbosprache, &ComboBox::Click);

  f.laden();

  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(f.saves, 0);
  EXPECT_EQ(f.loads, 1);
  EXPECT_FALSE(f.wirdgeladen);
}

TEST_F(LanguageTest, ChoosingAPositionPastTheFilesNowPresentSavesTheEmptyName) {
  writeSettings(record("german.lng"));
  CountingForm1& f = openCounting();
  folder.remove("english.lng");  // Deutsch, entry 1, is now the only file

  choose(f.cbosprache, 1);

  EXPECT_EQ(f.saves, 1);
  EXPECT_EQ(f.loads, 1);
  EXPECT_EQ(savedSettings().value(16), QString());
  expectMessages({kNotFound});
  EXPECT_EQ(f.sprachdatei, "german.lng");
  ASSERT_EQ(f.cbosprache->ListCount(), 1);
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);
}

TEST_F(LanguageTest, AfterAChangeTheHandlersUseTheNewFilesLines) {
  writeLanguage("a.lng", "Alpha", "A", 140);
  writeLanguage("b.lng", "Beta", "B", 140);
  writeSettings(record("a.lng"));
  Form1& f = open();
  choose(f.cbosprache, 1);
  ASSERT_EQ(f.sprachdatei, "b.lng");

  f.cmdentfernen->click();  // the music list is empty
  f.lstmusik->AddItem("C:\\Musik\\a.mp3");
  f.cmdentfernen->click();  // nothing selected
  dialogs.colors.push_back(std::nullopt);
  f.cmdfarbwähler->click();
  dialogs.openFiles.push_back(std::nullopt);
  f.cmdbildwählen->click();
  EXPECT_EQ(f.cd.Filter, "B 111");
  dialogs.openFiles.push_back(std::nullopt);
  f.cmdhinzufügen->click();
  EXPECT_EQ(f.cd.Filter, "B 41");

  // Five dialog calls, all taking their texts from b.lng.
  ASSERT_EQ(dialogs.calls.size(), 5);
  EXPECT_EQ(dialogs.calls[0].title, "B 42");
  EXPECT_EQ(dialogs.calls[0].text, "B 43");
  EXPECT_EQ(dialogs.calls[1].title, "B 42");
  EXPECT_EQ(dialogs.calls[1].text, "B 44");
  EXPECT_EQ(dialogs.calls[2].title, "B 109");
  EXPECT_EQ(dialogs.calls[3].title, "B 110");
  EXPECT_EQ(dialogs.calls[4].title, "B 40");
}

TEST_F(LanguageTest, ChangeToAShorterFileLeavesNothingOfTheLongerOne) {
  struct Case {
    int longer;
    int shorter;
  };
  // Changes from 150 lines to 137 and to 140 lines.
  for (const Case& c : {Case{150, 137}, Case{150, 140}}) {
    SCOPED_TRACE(std::to_string(c.longer) + " -> " + std::to_string(c.shorter));
    writeLanguage("a.lng", "Lang", "A", c.longer);
    writeLanguage("b.lng", "Kurz", "B", c.shorter);
    writeSettings(record("a.lng"));
    Form1& f = open();
    ASSERT_EQ(f.cmdexit->toolTip(), "A 138");

    choose(f.cbosprache, 1);

    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(f.texte.size(), c.shorter + 2);
    // No text of a.lng remains past the shorter file's end.
    for (int k = c.shorter + 1; k <= c.longer; ++k) EXPECT_EQ(f.texte.text(k), QString()) << k;
    expectBoundTo(f, [&](int k) {
      return k == 1 ? QStringLiteral("Kurz") : k <= c.shorter ? tagged("B", k) : QString();
    });
  }
}

TEST_F(LanguageTest, ChangeToAnUnreadableFileKeepsTheTextsAndLosesNoValue) {
  ASSERT_TRUE(makeUnreadable(folder, "kaputt.lng"));
  writeSettings(record("german.lng"));
  CountingForm1& f = openCounting();
  // english.lng, german.lng and kaputt.lng.
  ASSERT_EQ(f.cbosprache->ListCount(), 3);

  choose(f.cbosprache, 2);

  EXPECT_EQ(f.saves, 1);
  EXPECT_EQ(f.loads, 1);
  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_TRUE(dialogs.messages()[0].text.contains(nativePath(folder, "kaputt.lng")));
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen") << "the texts in use stay";
  EXPECT_EQ(f.texte.text(2), "Tavorin");
  EXPECT_EQ(f.cbosprache->ListIndex(), 2);
  expectHeldPositionsOfRecord(f);

  f.cmdübernehmen->click();
  EXPECT_EQ(joined(savedSettings()), joined(record("kaputt.lng")));
}

class FailingSwitch : public LanguageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailingSwitch, ReportsKeepsTheLanguageAndStartsNothingMore) {
  // The name of the file in daten that the save cannot write.
  const QString blocked = QString::fromUtf8(GetParam());
  writeSettings(record("german.lng"));
  folder.write("musik.txt", {"1", "C:\\Musik\\a.mp3"});
  CountingForm1& f = openCounting();
  const QStringList settingsBefore = savedSettings();
  const QStringList musicBefore = folder.lines("musik.txt");
  // A folder where the file belongs: no one, root included, can write it.
  folder.remove(blocked);
  // A directory with the file's name makes writing that file fail.
  ASSERT_TRUE(QDir(folder.daten()).mkdir(blocked));
  QSignalSpy clicks(f.cbosprache, &ComboBox::Click);

  choose(f.cbosprache, 0);

  EXPECT_EQ(f.saves, 1) << "no second save";
  // A failed save starts no load.
  EXPECT_EQ(f.loads, 0) << "nothing is reloaded";
  const auto shown = dialogs.messages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, kError);
  EXPECT_TRUE(shown[0].text.contains(nativePath(folder, blocked))) << shown[0].text.toStdString();
  EXPECT_EQ(f.sprachdatei, "german.lng");
  // The list is reset to german.lng.
  EXPECT_EQ(f.cbosprache->ListIndex(), 1) << "the language in use is shown again";
  EXPECT_EQ(clicks.count(), 2) << "the choice and the reselection";
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
  // A blocked music file leaves the settings file as it was, still naming german.lng.
  if (blocked == "musik.txt") EXPECT_EQ(joined(savedSettings()), joined(settingsBefore));
  // A blocked settings file leaves the music file as it was.
  if (blocked == "settings.game") EXPECT_EQ(folder.lines("musik.txt"), musicBefore);

  // Once the file can be written again, a save keeps the language in use.
  folder.remove(blocked);
  // With the directory gone the save succeeds and keeps german.lng.
  f.cmdübernehmen->click();
  EXPECT_EQ(dialogs.messages().size(), 1);
  EXPECT_EQ(joined(savedSettings()), joined(record("german.lng")));
  EXPECT_EQ(folder.lines("musik.txt"), musicBefore);
}

// Names each row after the file it blocks.
INSTANTIATE_TEST_SUITE_P(BlockedFile, FailingSwitch,
                         ::testing::Values("settings.game", "musik.txt"), [](const auto& info) {
                           return std::string(info.param) == "musik.txt" ? "MusicList"
                                                                         : "SettingsFile";
                         });

}  // namespace
