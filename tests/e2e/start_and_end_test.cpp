// The real program on a first start and a later one: the missing-language
// message before the window, ending without a save, Enter starting the game
// after saving, and what its start-up loads.

#include <QDir>
#include <QFile>

#include "e2e_support.h"
#include "rowname.h"
#include "settings/settingsrecord.h"

using namespace e2e;

using settings::Line;
using settings::lineIndex;

namespace {

QStringList datenListing(const ProgramFolder& folder) {
  return QDir(folder.daten())
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Starts the program on a first start: the missing-language message comes
// first, Return closes it, and the window follows. Returns the window.
QString startPastTheMessage(RunningProgram& run) {
  if (!run.start()) return {};
  const QString message = run.waitForWindow(kErrorTitle);
  if (message.isEmpty() || !run.key(message, {"Return"})) return {};
  return run.waitForWindow(kGermanTitle);
}

}  // namespace

struct EndCase {
  const char* name;
  bool firstStart;  // no settings.game, no musik.txt
  bool byEsc;       // else a click on Abbrechen
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndWithoutSaving : public E2eTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndWithoutSaving, LeavesDatenAsItWas) {
  const EndCase& c = GetParam();
  ProgramFolder folder;
  if (!c.firstStart) {
    // Lines ended by LF alone: a save, even of the same values, would show.
    folder.writeBytes(kSettingsFile, validSettings().join('\n').toLatin1() + '\n');
    folder.writeBytes(kMusicFile, "1\n/musik/lied eins.mid\n");
  }
  const QByteArray settingsBefore = folder.bytes(kSettingsFile);
  const QByteArray musicBefore = folder.bytes(kMusicFile);
  const QStringList listingBefore = datenListing(folder);

  RunningProgram& run = program(folder);
  ASSERT_TRUE(run.start());
  if (c.firstStart) {
    const QString message = run.waitForWindow(kErrorTitle);
    ASSERT_FALSE(message.isEmpty()) << "no missing-language message on a first start";
    EXPECT_EQ(run.visibleWindows(), QStringList{message}) << "the message comes before the window";
    ASSERT_TRUE(run.key(message, {"Return"}));
  }
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());
  EXPECT_EQ(run.visibleWindows(), QStringList{window}) << "a message besides the window";

  if (c.byEsc)
    ASSERT_TRUE(run.key(window, {"Escape"}));
  else
    ASSERT_TRUE(run.click(window, controlCentre(folder, "cmdexit")));
  ASSERT_TRUE(run.waitForEnd()) << "the program did not end";
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 0);

  EXPECT_EQ(datenListing(folder), listingBefore);
  EXPECT_EQ(folder.bytes(kSettingsFile), settingsBefore);
  EXPECT_EQ(folder.bytes(kMusicFile), musicBefore);
}

INSTANTIATE_TEST_SUITE_P(
    E2e, EndWithoutSaving,
    ::testing::Values(EndCase{.name = "FirstStartEsc", .firstStart = true, .byEsc = true},
                      EndCase{.name = "FirstStartAbbrechen", .firstStart = true, .byEsc = false},
                      EndCase{.name = "SavedBeforeEsc", .firstStart = false, .byEsc = true},
                      EndCase{.name = "SavedBeforeAbbrechen", .firstStart = false, .byEsc = false}),
    rowName);

class StartAndEnd : public E2eTest {};

TEST_F(StartAndEnd, EnterOnASecondRunSavesThenStartsTheGame) {
  ProgramFolder folder;
  StandInGame game(folder);

  // First run: the message, then Esc; nothing written, no game.
  {
    RunningProgram& run = program(folder);
    const QString window = startPastTheMessage(run);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(run.key(window, {"Escape"}));
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_FALSE(folder.exists(kSettingsFile));
    EXPECT_FALSE(folder.exists(kMusicFile));
    EXPECT_FALSE(game.started());
  }

  // Second run: still no settings, so the message again; Enter then presses
  // "Spiel starten".
  RunningProgram& run = program(folder);
  const QString window = startPastTheMessage(run);
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(run.key(window, {"Return"}));
  ASSERT_TRUE(run.waitForEnd()) << "the program did not end after starting the game";
  EXPECT_EQ(run.exitCode(), 0);

  const QByteArray settings = folder.bytes(kSettingsFile);
  EXPECT_EQ(settings.count("\r\n"), 20);
  EXPECT_EQ(settings.count('\n'), 20) << "a line not ended by CR LF";
  EXPECT_TRUE(settings.endsWith("\r\n"));
  const QStringList lines = folder.lines(kSettingsFile);
  ASSERT_EQ(lines.size(), 20);
  EXPECT_EQ(lines[lineIndex(Line::LanguageFile)], "german.lng");
  EXPECT_EQ(folder.bytes(kMusicFile), QByteArray("0\r\n"));

  const auto marker = game.start(kFileTimeoutMs);
  ASSERT_TRUE(marker) << "the game was not started";
  EXPECT_TRUE(marker->settings && marker->music) << "the game started before the save";
}

// The window's pictures are the program's own uncompressed bitmaps: no image
// plugin of Qt's (nor the libjpeg one of them needs) is loaded to show it.
TEST_F(StartAndEnd, ShowsItsWindowWithoutLoadingAnImagePlugin) {
  ProgramFolder folder;
  folder.write(kSettingsFile, validSettings());
  RunningProgram& run = program(folder);
  ASSERT_TRUE(run.start());
  ASSERT_FALSE(run.waitForWindow(kGermanTitle).isEmpty());

  QFile maps(QStringLiteral("/proc/%1/maps").arg(run.pid()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QString mapped = QString::fromUtf8(maps.readAll());
  ASSERT_TRUE(mapped.contains("/platforms/libqxcb.so")) << "the platform plugin is not listed";
  for (const QString& line : mapped.split(u'\n'))
    EXPECT_FALSE(line.contains("/imageformats/") || line.contains("libjpeg")) << line.toStdString();
}
