/*
 * Converts between the 20 lines of settings.game and the two records. toLines puts each field of
 * SettingsToSave into the slot its Line names. fromLines reads each slot from the loaded lines,
 * turns numbers through wholeNumber, and range-checks them with within. A value that fails either
 * becomes nullopt, or for held positions, modes and the background, a default.
 */
#include "settings/settingsrecord.h"

namespace settings {

namespace {

// The largest value a background colour line may hold; a larger value, or one that is not a
// number, loads as 0.
constexpr quint32 kLargestColour = 0xFFFFFF;

// Keeps n only when it is present and within low..high, both ends included; within(6, 0, 5) gives
// nullopt.
std::optional<int> within(const std::optional<int>& n, int low, int high) {
  if (n && *n >= low && *n <= high) return n;
  return std::nullopt;
}

// A held list position: the line's number minus 1. An unread line, no number
// or a position the list cannot take gives the first entry; a stored 0 still
// means no selection.
int heldPosition(const std::optional<QString>& line, int count) {
  // With count 5: "3" gives 2, "0" gives -1 (no selection), and "6" or "x" gives 0.
  if (!line) return 0;
  const auto n = within(wholeNumber(*line), 0, count);
  return n ? *n - 1 : 0;
}

int heldMode(const std::optional<QString>& line) {
  if (!line) return 0;
  // -1 to 2 are kept as they are; anything else gives 0.
  return within(wholeNumber(*line), -1, 2).value_or(0);
}

std::optional<int> numberWithin(const std::optional<QString>& line, int low, int high) {
  return line ? within(wholeNumber(*line), low, high) : std::nullopt;
}

// Check box values are 0, 1 or 2; anything else is nullopt, so the box keeps its state.
std::optional<int> checkValue(const std::optional<QString>& line) {
  return numberWithin(line, 0, 2);
}

}  // namespace

std::optional<int> wholeNumber(const QString& text) {
  bool ok = false;
  // Trimmed first, so " 12 " reads as 12; base 10 only, so "0x1F" fails.
  const int n = text.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(n) : std::nullopt;
}

QStringList SettingsToSave::toLines() const {
  // Sized to kLineCount up front so that put can assign by index; each value lands in the line its
  // Line names, whatever the order of the calls below.
  QStringList lines(kLineCount);
  const auto put = [&lines](Line line, const QString& value) { lines[lineIndex(line)] = value; };
  const auto number = [&put](Line line, qint64 value) { put(line, QString::number(value)); };
  put(Line::Speed, speed);
  number(Line::ComputerStrength, computerStrength);
  put(Line::Misses, misses);
  number(Line::Player1Mode, player1Mode);
  // A key list with nothing chosen writes 0.
  for (int k = 0; k < 4; ++k) number(kKeyLines[k], keyCodes[k].value_or(0));
  number(Line::Player2Mode, player2Mode);
  number(Line::Stereo, stereo);
  number(Line::Resolution, resolution);
  number(Line::DisplayMode, displayMode);
  number(Line::AutoStart, autoStart);
  number(Line::Extras, extras);
  number(Line::Volume, volume);
  number(Line::Network, network);
  put(Line::LanguageFile, languageFile);
  number(Line::BackgroundKind, int(backgroundKind));
  number(Line::BackgroundColour, backgroundColour);
  put(Line::PicturePath, picturePath);
  return lines;
}

LoadedSettings LoadedSettings::fromLines(const QList<std::optional<QString>>& lines) {
  // QList::value gives a default-constructed nullopt past the list's end, so a short file reads as
  // if its later lines were unreadable.
  const auto line = [&lines](Line l) { return lines.value(lineIndex(l)); };

  LoadedSettings s;
  s.speed = line(Line::Speed);
  s.computerStrengthPosition = heldPosition(line(Line::ComputerStrength), kComputerStrengthCount);
  s.misses = line(Line::Misses);
  s.player1Mode = heldMode(line(Line::Player1Mode));

  // Each key list is matched against the last key line read, so a file that
  // ends early repeats the last key it gave.
  std::optional<QString> current;
  for (int k = 0; k < 4; ++k) {
    // An unread line leaves current as it was, so the key list repeats the previous key read.
    if (const auto read = line(kKeyLines[k])) current = read;
    // A key line that is no number leaves that list unmatched.
    if (current) s.keyCodes[k] = wholeNumber(*current);
  }

  s.player2Mode = heldMode(line(Line::Player2Mode));
  s.stereo = checkValue(line(Line::Stereo));
  // -1 to 5: no selection, or one of the six entries of the ResolutionList.
  s.resolution = numberWithin(line(Line::Resolution), -1, 5);
  s.displayModePosition = heldPosition(line(Line::DisplayMode), kDisplayModeCount);
  s.autoStart = checkValue(line(Line::AutoStart));
  s.extras = checkValue(line(Line::Extras));
  s.volume = numberWithin(line(Line::Volume), 0, 100);
  s.network = checkValue(line(Line::Network));
  s.languageFile = line(Line::LanguageFile);
  // Set only when the line was read; a value outside 0 to 2 gives Gradient.
  if (const auto kind = line(Line::BackgroundKind))
    s.backgroundKind = BackgroundKind(within(wholeNumber(*kind), 0, 2).value_or(0));
  if (const auto colourLine = line(Line::BackgroundColour)) {
    bool ok = false;
    const qulonglong colour = colourLine->trimmed().toULongLong(&ok, 10);
    // A colour that fails to convert or is too large loads as 0.
    s.backgroundColour = ok && colour <= kLargestColour ? quint32(colour) : 0;
  }
  s.picturePath = line(Line::PicturePath);
  return s;
}

}  // namespace settings
