// Choosing another language in the real window switches it at once and
// saves the choice.

#include "e2e_support.h"
#include "settings/settingsrecord.h"

using settings::Line;
using settings::lineIndex;

using namespace e2e;

class LanguageChoice : public E2eTest {};

TEST_F(LanguageChoice, EnglishChosenWithTheKeyboardRetitlesTheWindowAndIsSaved) {
  ProgramFolder folder;
  folder.write(kSettingsFile, validSettings());
  const QByteArray before = folder.bytes(kSettingsFile);

  RunningProgram& run = program(folder);
  ASSERT_TRUE(run.start());
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());

  // The click opens the list; the languages are in file name order, so
  // "English" (english.lng) comes first.
  ASSERT_TRUE(run.click(window, controlCentre(folder, "cbosprache")));
  ASSERT_TRUE(waitUntil([&] { return run.visibleWindows().size() > 1; }, kWindowTimeoutMs))
      << "the language list did not open";
  ASSERT_TRUE(run.key({"Home", "Return"}));

  const QString english = run.waitForWindow(kEnglishTitle);
  ASSERT_FALSE(english.isEmpty()) << "the window was not retitled";
  EXPECT_EQ(english, window) << "the same window, switched";
  ASSERT_TRUE(waitUntil([&] { return folder.bytes(kSettingsFile) != before; }, kFileTimeoutMs));
  const QStringList lines = folder.lines(kSettingsFile);
  ASSERT_EQ(lines.size(), 20);
  EXPECT_EQ(lines[lineIndex(Line::LanguageFile)], "english.lng");
  QStringList others = lines, othersBefore = validSettings();
  others.removeAt(16);
  othersBefore.removeAt(16);
  EXPECT_EQ(others, othersBefore) << "the switch changed another setting";
  EXPECT_TRUE(run.isRunning());
}
