// The real program started under a file size limit, as a shell's `ulimit -f`
// starts it: a save that passes the limit is refused with a message, and
// the program goes on instead of being ended by SIGXFSZ.

#include <QDir>

#include "e2e_support.h"

using namespace e2e;

namespace {

constexpr rlim_t kLimit = 64 * 1024;

QStringList datenListing(const ProgramFolder& folder) {
  return QDir(folder.daten())
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class FailedSave : public E2eTest {};

TEST_F(FailedSave, PastTheFileSizeLimitIsReportedAndTheProgramGoesOn) {
  ProgramFolder folder;
  folder.write(kSettingsFile, validSettings());
  QStringList music{QStringLiteral("1500")};
  for (int i = 0; i < 1500; ++i)
    music << QStringLiteral("C:\\Musik\\Sammlung\\Stueck %1 - ein laengerer Titel.mp3").arg(i);
  folder.write(kMusicFile, music);
  const QByteArray musicBefore = folder.bytes(kMusicFile);
  const QByteArray settingsBefore = folder.bytes(kSettingsFile);
  const QStringList listingBefore = datenListing(folder);
  ASSERT_GT(static_cast<rlim_t>(musicBefore.size()), kLimit);

  RunningProgram& run = program(folder);
  run.setFileSizeLimit(kLimit);
  ASSERT_TRUE(run.start());
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(run.click(window, controlCentre(folder, "cmdübernehmen")));

  const QString message = run.waitForWindow(kErrorTitle);
  ASSERT_FALSE(message.isEmpty()) << "no message; the program "
                                  << (run.isRunning() ? "is running" : "has ended");
  EXPECT_EQ(folder.bytes(kMusicFile), musicBefore);
  EXPECT_EQ(folder.bytes(kSettingsFile), settingsBefore);
  ASSERT_TRUE(run.key(message, {"Return"}));
  EXPECT_TRUE(run.hasWindow(kGermanTitle)) << "the window went with the message";
  ASSERT_TRUE(run.key(window, {"Escape"}));
  ASSERT_TRUE(run.waitForEnd()) << "the program did not end";
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(datenListing(folder), listingBefore);
}
