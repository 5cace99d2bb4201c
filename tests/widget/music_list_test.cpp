// The music page: musik.txt read at load, entries added and removed, the
// warning above five entries, and the list written before settings.game.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <optional>
#include <vector>

#include "dialog/form1.h"
#include "programfolder.h"
#include "scripteddialogs.h"
#include "validsettings.h"
#include "window.h"

namespace {

const QString kMusic = QStringLiteral("musik.txt");
const QString kSettings = QStringLiteral("settings.game");
const QColor kRed(255, 0, 0);

// A settings file naming german.lng, so that a load shows no message of its own.
QStringList settingsLines() { return validSettings(); }

QByteArray crlf(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
  return bytes;
}

QStringList paths(int n, const QString& stem = QStringLiteral("/musik/titel")) {
  QStringList result;
  for (int k = 1; k <= n; ++k) result.append(QStringLiteral("%1 %2.mp3").arg(stem).arg(k));
  return result;
}

QStringList withCount(const QStringList& entries) {
  return QStringList{QString::number(entries.size())} + entries;
}

struct Step {
  enum Kind { Add, Select, Remove, Save, Reload, SwitchLanguage, BreakFile } kind;
  std::optional<QString> picked;  // Add: the dialog's answer, nullopt cancels
  int index = -1;                 // Select
};

Step add(std::optional<QString> picked) { return {Step::Add, std::move(picked), -1}; }
Step select(int index) { return {Step::Select, std::nullopt, index}; }
const Step kRemove{Step::Remove, std::nullopt};
const Step kSave{Step::Save, std::nullopt};
const Step kReload{Step::Reload, std::nullopt};
const Step kSwitch{Step::SwitchLanguage, std::nullopt};
// musik.txt becomes a file that opens but whose reading fails, even for root.
const Step kBreakFile{Step::BreakFile, std::nullopt};

// A message box: "L<n>" stands for language line n; {musik} in a fragment
// for the native path of musik.txt.
struct Message {
  QString title;
  QStringList fragments;
};

const Message kBroken{QStringLiteral("Fehler"), {QStringLiteral("{musik}")}};
// A list of which nothing could be taken: its file is kept.
const Message kNothingTaken{
    QStringLiteral("Fehler"),
    {QStringLiteral("{musik}"),
     QStringLiteral("\nEs wurde kein Eintrag übernommen. Beim Speichern bleibt die Datei "
                    "unverändert, solange die Musikliste leer ist.")}};
const Message kLineTooLongAtStart{
    QStringLiteral("Fehler"),
    {QStringLiteral("Die Musikliste „{musik}“ konnte nicht gelesen werden.\nEine Zeile der "
                    "Datei ist länger als 1 MiB.\nEs wurde kein Eintrag übernommen.")}};
const Message kNoCountNothingTaken{
    QStringLiteral("Fehler"),
    {QStringLiteral("Die Musikliste „{musik}“ ist beschädigt: Die erste Zeile enthält keine "
                    "Anzahl der Einträge.\nEs wurde kein Eintrag übernommen. Beim Speichern "
                    "bleibt die Datei unverändert, solange die Musikliste leer ist.")}};

// Longer than any line may be.
const QByteArray kTooLong(1024 * 1024 + 1, 'x');

enum class File { None, Bytes };

struct MusicCase {
  const char* name;
  File file;
  QByteArray bytes;  // musik.txt before the start
  std::vector<Step> steps;
  QStringList entries;  // the list after the steps
  bool warningShown;
  bool warningRed;
  std::vector<Message> messages;
  // musik.txt after the steps (nullopt: absent); a failed save keeps settings.game too.
  std::optional<QByteArray> fileAfter;
  bool saveFails = false;
  int selected = -1;
};

void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

class MusicListTest : public testing::TestWithParam<MusicCase> {};

QString resolve(const Form1& form, const ProgramFolder& folder, QString text) {
  static const QRegularExpression line(QStringLiteral("^L(\\d+)$"));
  const QRegularExpressionMatch m = line.match(text);
  if (m.hasMatch()) return form.texte.text(m.captured(1).toInt());
  return text.replace(QStringLiteral("{musik}"),
                      QDir::toNativeSeparators(folder.datenFile(kMusic)));
}

QStringList entriesOf(const ListBox& list) {
  QStringList result;
  for (int i = 0; i < list.ListCount(); ++i) result.append(list.List(i));
  return result;
}

TEST_P(MusicListTest, LoadsEditsAndSaves) {
  const MusicCase& c = GetParam();
  ProgramFolder folder;
  folder.write(kSettings, settingsLines());
  if (c.file == File::Bytes) folder.writeBytes(kMusic, c.bytes);
  const QByteArray settingsBefore = folder.bytes(kSettings);
  const QColor designColour = QLabel().palette().color(QPalette::WindowText);

  ScriptedDialogs dialogs;
  const auto formOwner = openWindow(folder, dialogs);
  Form1& form = *formOwner;
  if (c.file == File::Bytes) {
    EXPECT_EQ(folder.bytes(kMusic), c.bytes) << "the load wrote";
  }
  bool broken = false;

  for (const Step& step : c.steps) {
    switch (step.kind) {
      case Step::Add:
        dialogs.openFiles.push_back(step.picked);
        form.cmdhinzufügen->click();
        break;
      case Step::Select:
        ASSERT_TRUE(form.lstmusik->setListIndex(step.index));
        break;
      case Step::Remove:
        form.cmdentfernen->click();
        break;
      case Step::Save:
        form.cmdübernehmen->click();
        break;
      case Step::Reload:
        form.laden();
        break;
      case Step::SwitchLanguage:
        ASSERT_EQ(form.cbosprache->ListCount(), 2);
        ASSERT_TRUE(form.cbosprache->setListIndex(form.cbosprache->ListIndex() == 0 ? 1 : 0));
        break;
      case Step::BreakFile:
        ASSERT_TRUE(folder.makeUnreadable(kMusic));
        broken = true;
        break;
    }
  }

  EXPECT_EQ(entriesOf(*form.lstmusik), c.entries);
  EXPECT_EQ(form.lstmusik->ListIndex(), c.selected);
  EXPECT_EQ(!form.lblwarnung->isHidden(), c.warningShown);
  EXPECT_EQ(form.lblwarnung->palette().color(QPalette::WindowText),
            c.warningRed ? kRed : designColour);
  EXPECT_FALSE(form.hasEnded());

  const QList<ScriptedDialogs::Call> shown = dialogs.messages();
  ASSERT_EQ(shown.size(), qsizetype(c.messages.size()));
  for (size_t i = 0; i < c.messages.size(); ++i) {
    const Message& expected = c.messages[i];
    const ScriptedDialogs::Call& call = shown[qsizetype(i)];
    EXPECT_EQ(call.title, resolve(form, folder, expected.title));
    for (const QString& fragment : expected.fragments) {
      const QString wanted = resolve(form, folder, fragment);
      if (fragment.startsWith(u'L'))
        EXPECT_EQ(call.text, wanted);
      else
        EXPECT_TRUE(call.text.contains(wanted)) << call.text.toStdString();
    }
  }

  if (broken) {
    // Its target cannot be read back; that it is still the link shows that
    // no save replaced it.
    EXPECT_TRUE(QFileInfo(folder.datenFile(kMusic)).isSymLink()) << "musik.txt was replaced";
    return;
  }
  if (c.fileAfter)
    EXPECT_EQ(folder.bytes(kMusic), *c.fileAfter);
  else
    EXPECT_FALSE(folder.exists(kMusic));
  if (c.saveFails) {
    EXPECT_EQ(folder.bytes(kSettings), settingsBefore);
  }
}

const QStringList kFive = paths(5);
const QStringList kSix = paths(6);
const QString kNew = QStringLiteral("/home/spieler/Musik/neu.ogg");

INSTANTIATE_TEST_SUITE_P(
    Cases, MusicListTest,
    testing::Values(
        // No musik.txt: the list and the warning keep their design state.
        MusicCase{.name = "NoFile", .file = File::None, .warningShown = true, .warningRed = false},
        MusicCase{.name = "NoFileFirstAdditionHidesWarning",
                  .file = File::None,
                  .steps = {add(kNew)},
                  .entries = {kNew},
                  .warningShown = false,
                  .warningRed = false},
        MusicCase{.name = "NoFileSaveWritesZero",
                  .file = File::None,
                  .steps = {kSave},
                  .warningShown = true,
                  .warningRed = false,
                  .fileAfter = "0\r\n"},
        // "0" alone empties a list that held entries.
        MusicCase{.name = "ZeroAloneEmptiesTheList",
                  .file = File::Bytes,
                  .bytes = "0\r\n",
                  .steps = {add(kNew), kReload},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = "0\r\n"},
        MusicCase{.name = "FiveEntriesHideTheWarning",
                  .file = File::Bytes,
                  .bytes = crlf(withCount(kFive)),
                  .entries = kFive,
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = crlf(withCount(kFive))},
        MusicCase{.name = "SixthAdditionShowsTheWarning",
                  .file = File::Bytes,
                  .bytes = crlf(withCount(kFive)),
                  .steps = {add(kNew), kSave},
                  .entries = kFive + QStringList{kNew},
                  .warningShown = true,
                  .warningRed = true,
                  .fileAfter = crlf(withCount(kFive + QStringList{kNew}))},
        MusicCase{.name = "SixEntriesShowTheWarning",
                  .file = File::Bytes,
                  .bytes = crlf(withCount(kSix)),
                  .entries = kSix,
                  .warningShown = true,
                  .warningRed = true,
                  .fileAfter = crlf(withCount(kSix))},
        // A removal leaves the warning alone, and selects no neighbour.
        MusicCase{.name = "RemovalKeepsTheWarningShown",
                  .file = File::Bytes,
                  .bytes = crlf(withCount(kSix)),
                  .steps = {select(2), kRemove, kSave},
                  .entries = kSix.mid(0, 2) + kSix.mid(3),
                  .warningShown = true,
                  .warningRed = true,
                  .fileAfter = crlf(withCount(kSix.mid(0, 2) + kSix.mid(3)))},
        MusicCase{.name = "CountTwoWithThreePaths",
                  .file = File::Bytes,
                  .bytes = crlf({"2", "a.mp3", "b.mp3", "c.mp3"}),
                  .steps = {kSave},
                  .entries = {"a.mp3", "b.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = crlf({"2", "a.mp3", "b.mp3"})},
        MusicCase{.name = "NegativeCountReadsNone",
                  .file = File::Bytes,
                  .bytes = crlf({"-2", "a.mp3", "b.mp3"}),
                  .steps = {add(kNew), kReload},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = crlf({"-2", "a.mp3", "b.mp3"})},
        MusicCase{.name = "EmptyLineAmongPaths",
                  .file = File::Bytes,
                  .bytes = crlf({"3", "a.mp3", "", "c.mp3"}),
                  .steps = {kSave},
                  .entries = {"a.mp3", "", "c.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = crlf({"3", "a.mp3", "", "c.mp3"})},
        MusicCase{.name = "SameFileTwice",
                  .file = File::None,
                  .steps = {add(kNew), add(kNew), kSave},
                  .entries = {kNew, kNew},
                  .warningShown = false,
                  .warningRed = false,
                  .fileAfter = crlf({"2", kNew, kNew})},
        MusicCase{.name = "SaveThenLoadKeepsOrderAndSelectsNothing",
                  .file = File::Bytes,
                  .bytes = crlf(withCount(kSix)),
                  .steps = {add(kNew), select(6), kSave, kReload},
                  .entries = kSix + QStringList{kNew},
                  .warningShown = true,
                  .warningRed = true,
                  .fileAfter = crlf(withCount(kSix + QStringList{kNew}))},
        MusicCase{.name = "LanguageSwitchSavesAndReadsBack",
                  .file = File::None,
                  .steps = {add(kNew), select(0), kSwitch},
                  .entries = {kNew},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = crlf({"1", kNew})},
        // A cancelled or empty pick adds nothing, also after an earlier pick.
        MusicCase{.name = "CancelAfterAPickAddsNothing",
                  .file = File::Bytes,
                  .bytes = crlf({"1", "a.mp3"}),
                  .steps = {add(kNew), add(std::nullopt), add(QString())},
                  .entries = {"a.mp3", kNew},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = crlf({"1", "a.mp3"})},
        MusicCase{.name = "RemoveFromEmptyList",
                  .file = File::None,
                  .steps = {kRemove},
                  .warningShown = true,
                  .warningRed = false,
                  .messages = {{"L42", {"L43"}}}},
        MusicCase{.name = "RemoveWithNothingSelected",
                  .file = File::Bytes,
                  .bytes = crlf({"2", "a.mp3", "b.mp3"}),
                  .steps = {kRemove},
                  .entries = {"a.mp3", "b.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {{"L42", {"L44"}}},
                  .fileAfter = crlf({"2", "a.mp3", "b.mp3"})},
        // Damaged files: a message naming the file, every readable path kept,
        // and the next save writes a correct count.
        MusicCase{.name = "EmptyFile",
                  .file = File::Bytes,
                  .bytes = "",
                  .steps = {kSave},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {{"Fehler",
                                {"{musik}",
                                 "Die Datei ist leer.\nEs wurde kein Eintrag übernommen; beim "
                                 "Speichern wird sie berichtigt."}}},
                  .fileAfter = "0\r\n"},
        MusicCase{.name = "EmptyFirstLine",
                  .file = File::Bytes,
                  .bytes = crlf({"", "a.mp3"}),
                  .steps = {kSave},
                  .entries = {"a.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kBroken},
                  .fileAfter = crlf({"1", "a.mp3"})},
        MusicCase{.name = "FirstLineNoNumber",
                  .file = File::Bytes,
                  .bytes = crlf({"drei", "a.mp3", "b.mp3", "c.mp3"}),
                  .steps = {kSave},
                  .entries = {"a.mp3", "b.mp3", "c.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kBroken},
                  .fileAfter = crlf({"3", "a.mp3", "b.mp3", "c.mp3"})},
        MusicCase{.name = "FewerPathsThanCount",
                  .file = File::Bytes,
                  .bytes = crlf({"7", "a.mp3", "b.mp3"}),
                  .steps = {kSave},
                  .entries = {"a.mp3", "b.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {{"Fehler",
                                {"{musik}",
                                 "Die Datei nennt 7 Einträge, enthält aber nur 2.\nAlle lesbaren "
                                 "Einträge (2) wurden übernommen; beim Speichern wird sie "
                                 "berichtigt."}}},
                  .fileAfter = crlf({"2", "a.mp3", "b.mp3"})},
        // A file whose reading fails: nothing taken, the list shows none, and
        // neither a save nor a language switch (a save, then a load) replaces it.
        MusicCase{.name = "UnreadableFileIsKept",
                  .file = File::Bytes,
                  .bytes = crlf({"1", "a.mp3"}),
                  .steps = {add(kNew), kBreakFile, kReload, kSave, kSwitch},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kNothingTaken, kNothingTaken}},
        // A line too long: the paths before it are taken, the message says
        // how many, and only the count line too long leaves nothing to take.
        MusicCase{.name = "CountLineTooLongKeepsTheFile",
                  .file = File::Bytes,
                  .bytes = kTooLong + "\r\n2\r\na.mp3\r\nb.mp3\r\n",
                  .steps = {kSave, kSwitch, kSave},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kLineTooLongAtStart, kNothingTaken},
                  .fileAfter = kTooLong + "\r\n2\r\na.mp3\r\nb.mp3\r\n"},
        MusicCase{.name = "FirstPathTooLongKeepsTheFile",
                  .file = File::Bytes,
                  .bytes = "2\r\n" + kTooLong + "\r\nb.mp3\r\n",
                  .steps = {kSave},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kNothingTaken},
                  .fileAfter = "2\r\n" + kTooLong + "\r\nb.mp3\r\n"},
        MusicCase{
            .name = "PathTooLongKeepsThePathsBefore",
            .file = File::Bytes,
            .bytes = "4\r\na.mp3\r\nb.mp3\r\n" + kTooLong + "\r\nd.mp3\r\n",
            .steps = {kSave},
            .entries = {"a.mp3", "b.mp3"},
            .warningShown = false,
            .warningRed = true,
            .messages =
                {{"Fehler",
                  {"Die Musikliste „{musik}“ konnte nur zum Teil gelesen werden.\nEine Zeile "
                   "der Datei ist länger als 1 MiB.\nÜbernommen wurden die Einträge davor (2); "
                   "beim Speichern wird die Musikliste nur mit ihnen gespeichert."}}},
            .fileAfter = crlf({"2", "a.mp3", "b.mp3"})},
        // Once the player adds an entry, the list is saved.
        MusicCase{.name = "NothingTakenThenAnEntryAdded",
                  .file = File::Bytes,
                  .bytes = kTooLong + "\r\n2\r\na.mp3\r\nb.mp3\r\n",
                  .steps = {add(kNew), kSave},
                  .entries = {kNew},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kLineTooLongAtStart},
                  .fileAfter = crlf({"1", kNew})},
        // Line ends of carriage returns alone make one line, no count: nothing
        // is taken and the file stays, through a save and a language switch.
        MusicCase{.name = "CarriageReturnsAloneKeepTheFile",
                  .file = File::Bytes,
                  .bytes = "2\rC:\\Musik\\a.mp3\rC:\\Musik\\b.mp3\r",
                  .steps = {kSave, kSwitch},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kNoCountNothingTaken, kNoCountNothingTaken},
                  .fileAfter = "2\rC:\\Musik\\a.mp3\rC:\\Musik\\b.mp3\r"},
        // A path the line format cannot hold: reported, and neither file changed.
        MusicCase{.name = "PathWithALineBreak",
                  .file = File::Bytes,
                  .bytes = crlf({"1", "a.mp3"}),
                  .steps = {add(QStringLiteral("/musik/a\nb.mp3")), kSave},
                  .entries = {"a.mp3", QStringLiteral("/musik/a\nb.mp3")},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kBroken},
                  .fileAfter = crlf({"1", "a.mp3"}),
                  .saveFails = true},
        // A path the code page cannot hold: reported, and neither file changed.
        MusicCase{.name = "PathOutsideTheCodePage",
                  .file = File::Bytes,
                  .bytes = crlf({"1", "a.mp3"}),
                  .steps = {add(QStringLiteral("/musik/東京.mp3")), kSave},
                  .entries = {"a.mp3", QStringLiteral("/musik/東京.mp3")},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {{"Fehler", {"{musik}", QStringLiteral("東")}}},
                  .fileAfter = crlf({"1", "a.mp3"}),
                  .saveFails = true}),
    [](const testing::TestParamInfo<MusicCase>& tested) { return std::string(tested.param.name); });

// The music list and settings.game are saved as one: a failure of either
// replaces neither, and the message says so of both.
TEST(MusicListSaveTest, AFailureOfEitherFileReplacesNeither) {
  for (const QString& blocked : {kMusic, kSettings}) {
    SCOPED_TRACE(blocked.toStdString());
    ProgramFolder folder;
    folder.write(kSettings, settingsLines());
    const QByteArray settingsBefore = folder.bytes(kSettings);
    ScriptedDialogs dialogs;
    const auto formOwner = openWindow(folder, dialogs);
    Form1& form = *formOwner;
    dialogs.openFiles.push_back(kNew);
    form.cmdhinzufügen->click();
    // A folder where the file belongs stops its write, also for root.
    folder.remove(blocked);
    ASSERT_TRUE(QDir(folder.daten()).mkdir(blocked));

    EXPECT_FALSE(form.speichern());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(
        dialogs.messages()[0].text.contains(QDir::toNativeSeparators(folder.datenFile(blocked))));
    // settings.game was there; musik.txt was not, and is still not.
    const QString other = blocked == kMusic ? kSettings : kMusic;
    const QString otherHolds = other == kSettings
                                   ? QStringLiteral("Auch „%1“ ist unverändert geblieben.")
                                   : QStringLiteral("Auch „%1“ wurde nicht angelegt.");
    EXPECT_TRUE(dialogs.messages()[0].text.contains(
        otherHolds.arg(QDir::toNativeSeparators(folder.datenFile(other)))))
        << dialogs.messages()[0].text.toStdString();
    if (blocked == kSettings)
      EXPECT_FALSE(folder.exists(kMusic)) << "musik.txt written before a failed settings.game";
    else
      EXPECT_EQ(folder.bytes(kSettings), settingsBefore) << "written after a failed music list";
  }
}

}  // namespace
