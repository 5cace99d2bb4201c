#pragma once

// settings.game: 20 lines, one value a line, read by this program and the game.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Entries of the lists whose positions the record stores and the language
// file fills.
inline constexpr int kComputerStrengths = 5;
inline constexpr int kDisplayModes = 3;
inline constexpr int kControlModes = 3;

// The values as the window holds them when it saves.
struct SettingsRecord {
  QString speed;                    // 1
  int computerStrength = 0;         // 2: ListIndex + 1, 0 for none
  QString misses;                   // 3
  int player1Mode = -1;             // 4: ListIndex
  std::optional<int> player1Left;   // 5: key code; none writes 0
  std::optional<int> player1Right;  // 6
  int player2Mode = -1;             // 7
  std::optional<int> player2Left;   // 8
  std::optional<int> player2Right;  // 9
  int stereo = 0;                   // 10: check box value 0, 1, 2
  int resolution = -1;              // 11: ListIndex
  int displayMode = 0;              // 12: ListIndex + 1
  int autoStart = 0;                // 13
  int extras = 0;                   // 14
  int volume = 0;                   // 15
  int network = 0;                  // 16
  QString languageFile;             // 17
  int backgroundKind = 0;           // 18
  quint32 backgroundColour = 0;     // 19: 0x00BBGGRR
  QString picturePath;              // 20

  QStringList toLines() const;
};

// What the read step takes from the file, each line converted as the window
// applies it. A value the file does not give (missing, unreadable, or not a
// value its control takes) is nullopt: the control keeps what it has. The
// held positions and the background are always applied.
struct StoredSettings {
  std::optional<QString> speed;
  int computerStrengthPosition = 0;  // held: line - 1; -1 selects nothing
  std::optional<QString> misses;
  int player1Mode = 0;  // held: -1 to 2
  int player2Mode = 0;
  // The code each key list is matched against: the last key line read so far.
  std::array<std::optional<int>, 4> keyCodes;  // lines 5, 6, 8, 9
  std::optional<int> stereo;
  std::optional<int> resolution;  // -1 to 5
  int displayModePosition = 0;    // held: line - 1
  std::optional<int> autoStart;
  std::optional<int> extras;
  std::optional<int> volume;
  std::optional<int> network;
  std::optional<QString> languageFile;
  int backgroundKind = 0;
  quint32 backgroundColour = 0;
  std::optional<QString> picturePath;

  // lines: as many lines as the file gave (none when it is missing);
  // lines past the 20th are never looked at.
  static StoredSettings fromLines(const QStringList& lines);
};

// A whole decimal number, blanks around it allowed; nullopt for anything else.
std::optional<int> wholeNumber(const QString& text);
