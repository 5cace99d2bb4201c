#pragma once

// The keys a player can choose for moving left and right: a German label
// shown in the four key lists, and the DirectInput keyboard code that the
// settings file stores and the game reads.

#include <array>

struct KeyEntry {
  const char* label;  // UTF-8
  int code;
};

extern const std::array<KeyEntry, 123> KeyTable;
