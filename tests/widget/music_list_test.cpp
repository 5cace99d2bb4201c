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

#include "windowfixture.h"

namespace {

// The colour the warning label must have once a load has recoloured it; cases whose load never
// recoloured the label expect the colour a fresh QLabel has instead.
const QColor kRed(255, 0, 0);

// Builds n distinct paths numbered from 1, e.g. paths(2) gives "/musik/titel 1.mp3" and
// "/musik/titel 2.mp3"; for n of zero or below the list is empty.
QStringList paths(int n, const QString& stem = QStringLiteral("/musik/titel")) {
  QStringList result;
  for (int k = 1; k <= n; ++k) result.append(QStringLiteral("%1 %2.mp3").arg(stem).arg(k));
  return result;
}

// Puts the count line in front of the entries, as the file format starts with it: three entries
// give "3" followed by the three paths, which fileBytes turns into the bytes of musik.txt.
QStringList withCount(const QStringList& entries) {
  return QStringList{QString::number(entries.size())} + entries;
}

// One action of a case; the test body replays the steps in order, and each kind reads only the
// field that belongs to it.
struct Step {
  // Reload calls laden directly, with no save before it, while SwitchLanguage flips between the
  // two entries of the language box.
  enum Kind { Add, Select, Remove, Save, Reload, SwitchLanguage, BreakFile } kind;
  std::optional<QString> picked;  // Add: the dialog's answer, nullopt cancels
  int index = -1;                 // Select
};

// Add keeps index at -1, since it selects nothing; a nullopt pick plays a cancelled dialog.
Step add(std::optional<QString> picked) { return {Step::Add, std::move(picked), -1}; }
// Select carries no pick, only the list index that it must be able to set.
Step select(int index) { return {Step::Select, std::nullopt, index}; }
// Steps without data; aggregate initialisation leaves index at its default of -1.
const Step kRemove{Step::Remove, std::nullopt};
const Step kSave{Step::Save, std::nullopt};
const Step kReload{Step::Reload, std::nullopt};
const Step kSwitch{Step::SwitchLanguage, std::nullopt};
// musik.txt becomes a file that opens but whose reading fails, even for root.
const Step kBreakFile{Step::BreakFile, std::nullopt};

// A message box: "L<n>" stands for language line n; {musik} in a fragment
// for the native path of musik.txt.
struct Message {
  // Either a literal title or "L<n>", which resolve turns into language line n.
  QString title;
  // A fragment starting with 'L' must equal the whole message text; any other fragment need only
  // be contained in it.
  QStringList fragments;
};

// Requires only that the native path of musik.txt appears somewhere in the text, so it matches any
// error message that names the file under the error title.
const Message kBroken{kErrorTitle, {QStringLiteral("{musik}")}};
// A list of which nothing could be taken: its file is kept.
const Message kNothingTaken{
    kErrorTitle,
    {QStringLiteral("{musik}"),
     QStringLiteral("\nEs wurde kein Eintrag übernommen. Beim Speichern bleibt die Datei "
                    "unverändert, solange die Musikliste leer ist.")}};
// The whole message of a load whose first line, the count, is longer than the line limit; the
// placeholder is replaced before the containment check.
const Message kLineTooLongAtStart{
    kErrorTitle,
    {QStringLiteral("Die Musikliste „{musik}“ konnte nicht gelesen werden.\nEine Zeile der "
                    "Datei ist länger als 1 MiB.\nEs wurde kein Eintrag übernommen.")}};
// Expected when the first line holds no count, e.g. a file whose line ends are carriage returns
// alone, read as one line.
const Message kNoCountNothingTaken{
    kErrorTitle,
    {QStringLiteral("Die Musikliste „{musik}“ ist beschädigt: Die erste Zeile enthält keine "
                    "Anzahl der Einträge.\nEs wurde kein Eintrag übernommen. Beim Speichern "
                    "bleibt die Datei unverändert, solange die Musikliste leer ist.")}};

// Longer than any line may be.
const QByteArray kTooLong(1024 * 1024 + 1, 'x');

// None writes no musik.txt before the start; Bytes writes the case's bytes verbatim, an empty
// array included.
enum class File { None, Bytes };

// Designated initialisers leave unset members at their defaults: no steps, an empty list, no
// messages, nothing selected, and musik.txt expected to be absent afterwards.
struct MusicCase {
  const char* name;
  File file;
  QByteArray bytes;  // musik.txt before the start
  std::vector<Step> steps;
  QStringList entries;  // the list after the steps
  // Whether the label is expected without its hidden flag after the steps.
  bool warningShown;
  // Whether the label's text colour must be kRed rather than the colour of a freshly made QLabel.
  bool warningRed;
  std::vector<Message> messages;
  // musik.txt after the steps (nullopt: absent); a failed save keeps settings.game too.
  std::optional<QByteArray> fileAfter;
  // When set, settings.game must still hold the bytes it had before the window opened.
  bool saveFails = false;
  // The expected list index after the steps; -1 means no entry is selected.
  int selected = -1;
};

// Lets gtest print a case by its name instead of dumping its members, including megabyte-long byte
// arrays.
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

using MusicListTest = WindowTestWith<MusicCase>;

QString resolve(const Form1& form, const ProgramFolder& folder, QString text) {
  static const QRegularExpression line(QStringLiteral("^L(\\d+)$"));
  const QRegularExpressionMatch m = line.match(text);
  if (m.hasMatch()) return form.texte.text(m.captured(1).toInt());
  return text.replace(QStringLiteral("{musik}"),
                      QDir::toNativeSeparators(folder.datenFile(kMusicFile)));
}

// Reads the list's entries in order through ListCount and List, so the whole content can be
// compared at once.
QStringList entriesOf(const ListBox& list) {
  QStringList result;
  for (int i = 0; i < list.ListCount(); ++i) result.append(list.List(i));
  return result;
}

// Writes the files, opens the window, replays the steps, then checks the list, the selection, the
// warning label, the messages shown and the files left behind.
TEST_P(MusicListTest, LoadsEditsAndSaves) {
  const MusicCase& c = GetParam();
  // settings.game names german.lng, so that a load shows no message of its own.
  writeSettings(validSettings());
  // Written before open, so the load that opening runs reads these bytes.
  if (c.file == File::Bytes) folder.writeBytes(kMusicFile, c.bytes);
  // Taken before any step can save, for the check that a failed save leaves settings.game alone.
  const QByteArray settingsBefore = folder.bytes(kSettingsFile);
  // The text colour of a label nothing has recoloured, expected when the load never set the
  // warning to red.
  const QColor designColour = QLabel().palette().color(QPalette::WindowText);

  // Opening runs the load, so the list and the warning already reflect musik.txt here.
  Form1& f = open();
  // A load alone must never rewrite musik.txt, not even a damaged one that a later save would
  // correct.
  if (c.file == File::Bytes) {
    EXPECT_EQ(folder.bytes(kMusicFile), c.bytes) << "the load wrote";
  }
  // Set once the file has been made unreadable; its bytes can then not be compared at the end.
  bool broken = false;

  for (const Step& step : c.steps) {
    switch (step.kind) {
      case Step::Add:
        // Queued before the click, so the file dialog that the click opens gives this answer.
        dialogs.openFiles.push_back(step.picked);
        f.cmdhinzufügen->click();
        break;
      case Step::Select:
        // Asserted, since an index the list refuses would leave every later expectation
        // meaningless.
        ASSERT_TRUE(f.lstmusik->setListIndex(step.index));
        break;
      case Step::Remove:
        f.cmdentfernen->click();
        break;
      case Step::Save:
        f.cmdübernehmen->click();
        break;
      case Step::Reload:
        // Reads musik.txt again without a save first, so a case can show what the file on disk
        // holds.
        f.laden();
        break;
      case Step::SwitchLanguage:
        // The flip only works between exactly two languages: index 0 becomes 1 and 1 becomes 0.
        ASSERT_EQ(f.cbosprache->ListCount(), 2);
        ASSERT_TRUE(f.cbosprache->setListIndex(f.cbosprache->ListIndex() == 0 ? 1 : 0));
        break;
      case Step::BreakFile:
        // Without the link in place the case would test an ordinary file, so a failure stops it
        // here.
        ASSERT_TRUE(folder.makeUnreadable(kMusicFile));
        broken = true;
        break;
    }
  }

  // The list as shown, in order, with duplicates and empty lines kept.
  EXPECT_EQ(entriesOf(*f.lstmusik), c.entries);
  EXPECT_EQ(f.lstmusik->ListIndex(), c.selected);
  // isHidden reports the label's own hidden flag, whatever the window's visibility.
  EXPECT_EQ(!f.lblwarnung->isHidden(), c.warningShown);
  EXPECT_EQ(f.lblwarnung->palette().color(QPalette::WindowText),
            c.warningRed ? kRed : designColour);
  // None of the steps, an error included, may end the program.
  EXPECT_FALSE(f.hasEnded());

  // The messages in the order they were shown; their count must match before they are compared
  // pairwise.
  const QList<ScriptedDialogs::Call> shown = dialogs.messages();
  ASSERT_EQ(shown.size(), qsizetype(c.messages.size()));
  for (size_t i = 0; i < c.messages.size(); ++i) {
    const Message& expected = c.messages[i];
    const ScriptedDialogs::Call& call = shown[qsizetype(i)];
    EXPECT_EQ(call.title, resolve(f, folder, expected.title));
    for (const QString& fragment : expected.fragments) {
      const QString wanted = resolve(f, folder, fragment);
      // A language line is compared whole; any other fragment, with its placeholder filled in,
      // must only occur somewhere in the text.
      if (fragment.startsWith(u'L'))
        EXPECT_EQ(call.text, wanted);
      else
        EXPECT_TRUE(call.text.contains(wanted)) << call.text.toStdString();
    }
  }

  // With the file made unreadable only the link check is possible, so the byte comparison below is
  // skipped.
  if (broken) {
    // Its target cannot be read back; that it is still the link shows that
    // no save replaced it.
    EXPECT_TRUE(QFileInfo(folder.datenFile(kMusicFile)).isSymLink()) << "musik.txt was replaced";
    return;
  }
  // A nullopt fileAfter means musik.txt must not exist, as after a start without the file and no
  // save.
  if (c.fileAfter)
    EXPECT_EQ(folder.bytes(kMusicFile), *c.fileAfter);
  else
    EXPECT_FALSE(folder.exists(kMusicFile));
  // A failed save must stop before settings.game, so its bytes are compared with those taken
  // before the start.
  if (c.saveFails) {
    EXPECT_EQ(folder.bytes(kSettingsFile), settingsBefore);
  }
}

// Five entries are the most for which the warning stays hidden; six show it.
const QStringList kFive = paths(5);
const QStringList kSix = paths(6);
const QString kNew = QStringLiteral("/home/spieler/Musik/neu.ogg");

// The name generator makes each case name a test name, so names must be unique and valid
// identifiers.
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
                  .bytes = fileBytes(withCount(kFive)),
                  .entries = kFive,
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = fileBytes(withCount(kFive))},
        MusicCase{.name = "SixthAdditionShowsTheWarning",
                  .file = File::Bytes,
                  .bytes = fileBytes(withCount(kFive)),
                  .steps = {add(kNew), kSave},
                  .entries = kFive + QStringList{kNew},
                  .warningShown = true,
                  .warningRed = true,
                  .fileAfter = fileBytes(withCount(kFive + QStringList{kNew}))},
        MusicCase{.name = "SixEntriesShowTheWarning",
                  .file = File::Bytes,
                  .bytes = fileBytes(withCount(kSix)),
                  .entries = kSix,
                  .warningShown = true,
                  .warningRed = true,
                  .fileAfter = fileBytes(withCount(kSix))},
        // A removal leaves the warning alone, and selects no neighbour.
        MusicCase{.name = "RemovalKeepsTheWarningShown",
                  .file = File::Bytes,
                  .bytes = fileBytes(withCount(kSix)),
                  .steps = {select(2), kRemove, kSave},
                  .entries = kSix.mid(0, 2) + kSix.mid(3),
                  .warningShown = true,
                  .warningRed = true,
                  .fileAfter = fileBytes(withCount(kSix.mid(0, 2) + kSix.mid(3)))},
        MusicCase{.name = "CountTwoWithThreePaths",
                  .file = File::Bytes,
                  .bytes = fileBytes({"2", "a.mp3", "b.mp3", "c.mp3"}),
                  .steps = {kSave},
                  .entries = {"a.mp3", "b.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = fileBytes({"2", "a.mp3", "b.mp3"})},
        MusicCase{.name = "NegativeCountReadsNone",
                  .file = File::Bytes,
                  .bytes = fileBytes({"-2", "a.mp3", "b.mp3"}),
                  .steps = {add(kNew), kReload},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = fileBytes({"-2", "a.mp3", "b.mp3"})},
        MusicCase{.name = "EmptyLineAmongPaths",
                  .file = File::Bytes,
                  .bytes = fileBytes({"3", "a.mp3", "", "c.mp3"}),
                  .steps = {kSave},
                  .entries = {"a.mp3", "", "c.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = fileBytes({"3", "a.mp3", "", "c.mp3"})},
        MusicCase{.name = "SameFileTwice",
                  .file = File::None,
                  .steps = {add(kNew), add(kNew), kSave},
                  .entries = {kNew, kNew},
                  .warningShown = false,
                  .warningRed = false,
                  .fileAfter = fileBytes({"2", kNew, kNew})},
        MusicCase{.name = "SaveThenLoadKeepsOrderAndSelectsNothing",
                  .file = File::Bytes,
                  .bytes = fileBytes(withCount(kSix)),
                  .steps = {add(kNew), select(6), kSave, kReload},
                  .entries = kSix + QStringList{kNew},
                  .warningShown = true,
                  .warningRed = true,
                  .fileAfter = fileBytes(withCount(kSix + QStringList{kNew}))},
        MusicCase{.name = "LanguageSwitchSavesAndReadsBack",
                  .file = File::None,
                  .steps = {add(kNew), select(0), kSwitch},
                  .entries = {kNew},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = fileBytes({"1", kNew})},
        // A cancelled or empty pick adds nothing, also after an earlier pick.
        MusicCase{.name = "CancelAfterAPickAddsNothing",
                  .file = File::Bytes,
                  .bytes = fileBytes({"1", "a.mp3"}),
                  .steps = {add(kNew), add(std::nullopt), add(QString())},
                  .entries = {"a.mp3", kNew},
                  .warningShown = false,
                  .warningRed = true,
                  .fileAfter = fileBytes({"1", "a.mp3"})},
        MusicCase{.name = "RemoveFromEmptyList",
                  .file = File::None,
                  .steps = {kRemove},
                  .warningShown = true,
                  .warningRed = false,
                  .messages = {{"L42", {"L43"}}}},
        MusicCase{.name = "RemoveWithNothingSelected",
                  .file = File::Bytes,
                  .bytes = fileBytes({"2", "a.mp3", "b.mp3"}),
                  .steps = {kRemove},
                  .entries = {"a.mp3", "b.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {{"L42", {"L44"}}},
                  .fileAfter = fileBytes({"2", "a.mp3", "b.mp3"})},
        // Damaged files: a message naming the file, every readable path kept,
        // and the next save writes a correct count.
        MusicCase{.name = "EmptyFile",
                  .file = File::Bytes,
                  .bytes = "",
                  .steps = {kSave},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {{kErrorTitle,
                                {"{musik}",
                                 "Die Datei ist leer.\nEs wurde kein Eintrag übernommen; beim "
                                 "Speichern wird sie berichtigt."}}},
                  .fileAfter = "0\r\n"},
        MusicCase{.name = "EmptyFirstLine",
                  .file = File::Bytes,
                  .bytes = fileBytes({"", "a.mp3"}),
                  .steps = {kSave},
                  .entries = {"a.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kBroken},
                  .fileAfter = fileBytes({"1", "a.mp3"})},
        MusicCase{.name = "FirstLineNoNumber",
                  .file = File::Bytes,
                  .bytes = fileBytes({"drei", "a.mp3", "b.mp3", "c.mp3"}),
                  .steps = {kSave},
                  .entries = {"a.mp3", "b.mp3", "c.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kBroken},
                  .fileAfter = fileBytes({"3", "a.mp3", "b.mp3", "c.mp3"})},
        MusicCase{.name = "FewerPathsThanCount",
                  .file = File::Bytes,
                  .bytes = fileBytes({"7", "a.mp3", "b.mp3"}),
                  .steps = {kSave},
                  .entries = {"a.mp3", "b.mp3"},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {{kErrorTitle,
                                {"{musik}",
                                 "Die Datei nennt 7 Einträge, enthält aber nur 2.\nAlle lesbaren "
                                 "Einträge (2) wurden übernommen; beim Speichern wird sie "
                                 "berichtigt."}}},
                  .fileAfter = fileBytes({"2", "a.mp3", "b.mp3"})},
        // A file whose reading fails: nothing taken, the list shows none, and
        // neither a save nor a language switch (a save, then a load) replaces it.
        MusicCase{.name = "UnreadableFileIsKept",
                  .file = File::Bytes,
                  .bytes = fileBytes({"1", "a.mp3"}),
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
                {{kErrorTitle,
                  {"Die Musikliste „{musik}“ konnte nur zum Teil gelesen werden.\nEine Zeile "
                   "der Datei ist länger als 1 MiB.\nÜbernommen wurden die Einträge davor (2); "
                   "beim Speichern wird die Musikliste nur mit ihnen gespeichert."}}},
            .fileAfter = fileBytes({"2", "a.mp3", "b.mp3"})},
        // Once the player adds an entry, the list is saved.
        MusicCase{.name = "NothingTakenThenAnEntryAdded",
                  .file = File::Bytes,
                  .bytes = kTooLong + "\r\n2\r\na.mp3\r\nb.mp3\r\n",
                  .steps = {add(kNew), kSave},
                  .entries = {kNew},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kLineTooLongAtStart},
                  .fileAfter = fileBytes({"1", kNew})},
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
                  .bytes = fileBytes({"1", "a.mp3"}),
                  .steps = {add(QStringLiteral("/musik/a\nb.mp3")), kSave},
                  .entries = {"a.mp3", QStringLiteral("/musik/a\nb.mp3")},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {kBroken},
                  .fileAfter = fileBytes({"1", "a.mp3"}),
                  .saveFails = true},
        // A path the code page cannot hold: reported, and neither file changed.
        MusicCase{.name = "PathOutsideTheCodePage",
                  .file = File::Bytes,
                  .bytes = fileBytes({"1", "a.mp3"}),
                  .steps = {add(QStringLiteral("/musik/東京.mp3")), kSave},
                  .entries = {"a.mp3", QStringLiteral("/musik/東京.mp3")},
                  .warningShown = false,
                  .warningRed = true,
                  .messages = {{kErrorTitle, {"{musik}", QStringLiteral("東")}}},
                  .fileAfter = fileBytes({"1", "a.mp3"}),
                  .saveFails = true}),
    [](const testing::TestParamInfo<MusicCase>& tested) { return std::string(tested.param.name); });

}  // namespace
