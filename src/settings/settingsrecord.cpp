#include "settings/settingsrecord.h"

namespace {

constexpr quint32 kLargestColour = 0xFFFFFF;

QString keyLine(const std::optional<int>& code) { return QString::number(code.value_or(0)); }

std::optional<int> within(const std::optional<int>& n, int low, int high) {
  if (n && *n >= low && *n <= high) return n;
  return std::nullopt;
}

// A held list position: the line's number minus 1. An unread line, no number
// or a position the list cannot take gives the first entry; a stored 0 still
// means no selection.
int heldPosition(const std::optional<QString>& line, int count) {
  if (!line) return 0;
  const auto n = within(wholeNumber(*line), 0, count);
  return n ? *n - 1 : 0;
}

int heldMode(const std::optional<QString>& line) {
  if (!line) return 0;
  return within(wholeNumber(*line), -1, 2).value_or(0);
}

std::optional<int> checkValue(const std::optional<QString>& line) {
  return line ? within(wholeNumber(*line), 0, 2) : std::nullopt;
}

}  // namespace

std::optional<int> wholeNumber(const QString& text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(n) : std::nullopt;
}

QStringList SettingsRecord::toLines() const {
  return {speed,
          QString::number(computerStrength),
          misses,
          QString::number(player1Mode),
          keyLine(player1Left),
          keyLine(player1Right),
          QString::number(player2Mode),
          keyLine(player2Left),
          keyLine(player2Right),
          QString::number(stereo),
          QString::number(resolution),
          QString::number(displayMode),
          QString::number(autoStart),
          QString::number(extras),
          QString::number(volume),
          QString::number(network),
          languageFile,
          QString::number(backgroundKind),
          QString::number(backgroundColour),
          picturePath};
}

StoredSettings StoredSettings::fromLines(const QStringList& lines) {
  std::array<std::optional<QString>, 20> line;
  for (int i = 0; i < 20 && i < lines.size(); ++i) line[i] = lines[i];

  StoredSettings s;
  s.speed = line[0];
  s.computerStrengthPosition = heldPosition(line[1], kComputerStrengths);
  s.misses = line[2];
  s.player1Mode = heldMode(line[3]);

  // Each key list is matched against the last key line read, so a file that
  // ends early repeats the last key it gave.
  std::optional<QString> current;
  const int keyLines[] = {4, 5, 7, 8};
  for (int k = 0; k < 4; ++k) {
    if (line[keyLines[k]]) current = line[keyLines[k]];
    if (current) s.keyCodes[k] = wholeNumber(*current);
  }

  s.player2Mode = heldMode(line[6]);
  s.stereo = checkValue(line[9]);
  s.resolution = line[10] ? within(wholeNumber(*line[10]), -1, 5) : std::nullopt;
  s.displayModePosition = heldPosition(line[11], kDisplayModes);
  s.autoStart = checkValue(line[12]);
  s.extras = checkValue(line[13]);
  s.volume = line[14] ? within(wholeNumber(*line[14]), 0, 100) : std::nullopt;
  s.network = checkValue(line[15]);
  s.languageFile = line[16];
  if (line[17]) s.backgroundKind = within(wholeNumber(*line[17]), 0, 2).value_or(0);
  if (line[18]) {
    bool ok = false;
    const qulonglong colour = line[18]->trimmed().toULongLong(&ok, 10);
    s.backgroundColour = ok && colour <= kLargestColour ? quint32(colour) : 0;
  }
  s.picturePath = line[19];
  return s;
}
