// settings.game as the program reads it: bytes -> lines -> the values laden
// applies, some lines standing for lines that could not be read.

#include "files/textfile.h"
#include "fuzzcheck.h"
#include "settings/settingsrecord.h"

using settings::Line;
using settings::LoadedSettings;

namespace {

using ReadLines = QList<std::optional<QString>>;

// A line of a lone NUL stands for one that could not be read (too long, a
// read error): no settings line is one, and the fuzzer finds it soon.
ReadLines asRead(const QStringList& lines) {
  ReadLines read;
  for (const QString& text : lines)
    read.append(text == QString(QChar(0)) ? std::nullopt : std::optional<QString>(text));
  return read;
}

std::optional<QString> line(const ReadLines& lines, Line l) {
  return lines.value(settings::lineIndex(l));
}

// A value a control takes only within low..high; anything else leaves it alone.
std::optional<int> numberWithin(const ReadLines& lines, Line l, int low, int high) {
  const std::optional<QString> text = line(lines, l);
  const std::optional<int> n = text ? settings::wholeNumber(*text) : std::nullopt;
  return n && *n >= low && *n <= high ? n : std::nullopt;
}

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

bool same(const LoadedSettings& a, const LoadedSettings& b) {
  return a.speed == b.speed && a.computerStrengthPosition == b.computerStrengthPosition &&
         a.misses == b.misses && a.player1Mode == b.player1Mode && a.player2Mode == b.player2Mode &&
         a.keyCodes == b.keyCodes && a.stereo == b.stereo && a.resolution == b.resolution &&
         a.displayModePosition == b.displayModePosition && a.autoStart == b.autoStart &&
         a.extras == b.extras && a.volume == b.volume && a.network == b.network &&
         a.languageFile == b.languageFile && a.backgroundKind == b.backgroundKind &&
         a.backgroundColour == b.backgroundColour && a.picturePath == b.picturePath;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ReadLines lines = asRead(files::decodeLines(fuzzBytes(data, size)));
  const LoadedSettings s = LoadedSettings::fromLines(lines);

  // Held positions always give a position their list can take (or none).
  FUZZ_CHECK(inRange(s.computerStrengthPosition, -1, 4));
  FUZZ_CHECK(inRange(s.player1Mode, -1, 2));
  FUZZ_CHECK(inRange(s.player2Mode, -1, 2));
  FUZZ_CHECK(inRange(s.displayModePosition, -1, 2));
  FUZZ_CHECK(inRange(int(s.backgroundKind), 0, 2));
  FUZZ_CHECK(s.backgroundColour <= 0xFFFFFFu);

  // Texts are taken unchanged; a line the file does not have, or that could
  // not be read, changes nothing.
  FUZZ_CHECK(s.speed == line(lines, Line::Speed));
  FUZZ_CHECK(s.misses == line(lines, Line::Misses));
  FUZZ_CHECK(s.languageFile == line(lines, Line::LanguageFile));
  FUZZ_CHECK(s.picturePath == line(lines, Line::PicturePath));

  // Values are taken exactly when their control can hold them.
  FUZZ_CHECK(s.stereo == numberWithin(lines, Line::Stereo, 0, 2));
  FUZZ_CHECK(s.resolution == numberWithin(lines, Line::Resolution, -1, 5));
  FUZZ_CHECK(s.autoStart == numberWithin(lines, Line::AutoStart, 0, 2));
  FUZZ_CHECK(s.extras == numberWithin(lines, Line::Extras, 0, 2));
  FUZZ_CHECK(s.volume == numberWithin(lines, Line::Volume, 0, 100));
  FUZZ_CHECK(s.network == numberWithin(lines, Line::Network, 0, 2));

  // Each key list is matched against the last key line read so far; one
  // that could not be read is no key read.
  std::optional<int> current;
  bool anyRead = false;
  for (int k = 0; k < 4; ++k) {
    if (const auto read = line(lines, settings::kKeyLines[k])) {
      anyRead = true;
      current = settings::wholeNumber(*read);
    }
    FUZZ_CHECK(s.keyCodes[k] == (anyRead ? current : std::nullopt));
  }

  // Lines past the 20th are never looked at.
  if (lines.size() > settings::kLineCount)
    FUZZ_CHECK(same(s, LoadedSettings::fromLines(lines.mid(0, settings::kLineCount))));
  return 0;
}
