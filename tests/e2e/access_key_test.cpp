// A label's access key on the real window: Alt with the letter after its
// "&" enters the field that follows the label, with the field's text
// selected as Tab would leave it, so that typing replaces it.

#include "e2e_support.h"
#include "settings/settingsrecord.h"

using settings::Line;
using settings::lineIndex;

using namespace e2e;

struct AccessKeyCase {
  const char* name;
  int line;  // of german.lng: the label's caption
  const char* caption;
  const char* keys;  // as xdotool names them
  Line saved;        // the field's line of settings.game
  const char* before;
};

void PrintTo(const AccessKeyCase& c, std::ostream* os) { *os << c.name; }

class AccessKey : public E2eTest, public ::testing::WithParamInterface<AccessKeyCase> {};

TEST_P(AccessKey, EntersTheFieldAfterTheLabel) {
  const AccessKeyCase& c = GetParam();
  ProgramFolder folder;
  QStringList german = shippedLanguage("german.lng");
  german[c.line - 1] = QString::fromUtf8(c.caption);
  folder.write("german.lng", german);
  folder.write(kSettingsFile, validSettings({{c.saved, c.before}}));
  const QByteArray before = folder.bytes(kSettingsFile);

  RunningProgram& run = program(folder);
  ASSERT_TRUE(run.start());
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());

  // The focus starts on "Spiel starten"; typing there would change nothing.
  ASSERT_TRUE(run.key(window, {c.keys}));
  ASSERT_TRUE(run.type(window, "9"));
  ASSERT_TRUE(run.click(window, controlCentre(folder, "cmdübernehmen")));

  ASSERT_TRUE(waitUntil([&] { return folder.bytes(kSettingsFile) != before; }, kFileTimeoutMs))
      << "nothing was saved";
  const QStringList lines = folder.lines(kSettingsFile);
  ASSERT_EQ(lines.size(), 20);
  EXPECT_EQ(lines[lineIndex(c.saved)], "9");
  EXPECT_TRUE(run.hasWindow(kGermanTitle)) << "the access key pressed a button";
}

INSTANTIATE_TEST_SUITE_P(
    E2e, AccessKey,
    ::testing::Values(AccessKeyCase{"Speed", 12, "&Geschwindigkeit:", "alt+g", Line::Speed, "7"},
                      AccessKeyCase{"MissesAfterDoubledAmpersand", 14,
                                    "Fehler && &Treffer:", "alt+t", Line::Misses, "12"}),
    [](const auto& tested) { return std::string(tested.param.name); });
