#pragma once

// settings.game: 20 lines, one value a line, read by this program and the game.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace settings {

// The lines of settings.game, in the file's order.
enum class Line {
  Speed,             // 1: txtgeschw's text
  ComputerStrength,  // 2: cboki's ListIndex + 1, 0 for none
  Misses,            // 3: txtmaxp's text
  Player1Mode,       // 4: cbosp1man's ListIndex
  Player1Left,       // 5: key code
  Player1Right,      // 6
  Player2Mode,       // 7
  Player2Left,       // 8
  Player2Right,      // 9
  Stereo,            // 10: check box value 0, 1, 2
  Resolution,        // 11: position in the ResolutionList
  DisplayMode,       // 12: cbobild's ListIndex + 1
  AutoStart,         // 13
  Extras,            // 14
  Volume,            // 15
  Network,           // 16
  LanguageFile,      // 17
  BackgroundKind,    // 18
  BackgroundColour,  // 19: 0x00BBGGRR
  PicturePath,       // 20
};
inline constexpr int kLineCount = 20;

// The line's place in the list of the file's lines (0 for the first line).
constexpr qsizetype lineIndex(Line line) { return qsizetype(line); }

// The four key lines, in the order of the key lists they are matched against.
inline constexpr std::array<Line, 4> kKeyLines = {Line::Player1Left, Line::Player1Right,
                                                  Line::Player2Left, Line::Player2Right};

// Which option of opthintergrund is set; the value is the option's index.
enum class BackgroundKind { Gradient = 0, FixedColour = 1, FixedPicture = 2 };

// Entries of the lists whose positions the record stores and the language
// file fills.
inline constexpr int kComputerStrengthCount = 5;
inline constexpr int kDisplayModeCount = 3;
inline constexpr int kControlModeCount = 3;

// What a save writes: the values as the window holds them.
struct SettingsToSave {
  QString speed;
  int computerStrength = 0;
  QString misses;
  int player1Mode = -1;
  std::array<std::optional<int>, 4> keyCodes;  // by kKeyLines; none writes 0
  int player2Mode = -1;
  int stereo = 0;
  int resolution = -1;
  int displayMode = 0;
  int autoStart = 0;
  int extras = 0;
  int volume = 0;
  int network = 0;
  QString languageFile;
  BackgroundKind backgroundKind = BackgroundKind::Gradient;
  quint32 backgroundColour = 0;
  QString picturePath;

  QStringList toLines() const;
};

// What a load read: each line converted as the window applies it. A value the
// file does not give (missing, unreadable, or not a value its control takes)
// is nullopt: the control keeps what it has. The held positions and the
// background are always applied.
struct LoadedSettings {
  std::optional<QString> speed;
  int computerStrengthPosition = 0;  // held: line - 1; -1 selects nothing
  std::optional<QString> misses;
  int player1Mode = 0;  // held: -1 to 2
  int player2Mode = 0;
  // The code each key list is matched against (by kKeyLines): the last key
  // line read so far.
  std::array<std::optional<int>, 4> keyCodes;
  std::optional<int> stereo;
  std::optional<int> resolution;  // -1 to 5
  int displayModePosition = 0;    // held: line - 1
  std::optional<int> autoStart;
  std::optional<int> extras;
  std::optional<int> volume;
  std::optional<int> network;
  std::optional<QString> languageFile;
  BackgroundKind backgroundKind = BackgroundKind::Gradient;
  quint32 backgroundColour = 0;
  std::optional<QString> picturePath;

  // lines: the file's lines in order, as many as it gave (none when it is
  // missing), nullopt for one that could not be read: like a line the file
  // does not have, it is passed over, and a key line so passed over is not
  // the last key read. Lines past the 20th are never looked at.
  static LoadedSettings fromLines(const QList<std::optional<QString>>& lines);
};

// A whole decimal number, blanks around it allowed; nullopt for anything else.
std::optional<int> wholeNumber(const QString& text);

}  // namespace settings
