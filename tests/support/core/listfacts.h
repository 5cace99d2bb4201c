#pragma once

// The entries of the lists that no language file changes, written out here
// and not taken from the program's tables, so that a test compares the
// program with the facts.

#include <array>

// The 123 keys a player can choose, in list order: each label as the list
// shows it and the DirectInput code settings.game stores for it.
struct KeyFact {
  const char* label;
  int code;
};

// clang-format off
inline constexpr std::array<KeyFact, 123> kKeyFacts = {{
    {"ESC", 1}, {" 1", 2}, {" 2", 3}, {" 3", 4}, {" 4", 5}, {" 5", 6}, {" 6", 7}, {" 7", 8},
    {" 8", 9}, {" 9", 10}, {" 0", 11}, {"Minus (-)", 12}, {"Gleich (=)", 13}, {"Backspace", 14},
    {"Tabulator", 15}, {" Q", 16},
    {" W", 17}, {" E", 18}, {" R", 19}, {" T", 20}, {" Y", 21}, {" U", 22}, {" I", 23}, {" O", 24},
    {" P", 25}, {"Linke Klammer", 26}, {"Rechte Klammer", 27}, {"Return", 28}, {"Linke Strg", 29},
    {" A", 30}, {" S", 31}, {" D", 32},
    {" F", 33}, {" G", 34}, {" H", 35}, {" J", 36}, {" K", 37}, {" L", 38}, {"Semikolon (;)", 39},
    {"Apostroph (')", 40},
    {"Linke Shift", 42}, {"Backslash (\\)", 43}, {" Z", 44}, {" X", 45}, {" C", 46}, {" V", 47},
    {" B", 48}, {" N", 49},
    {" M", 50}, {"Komma (,)", 51}, {"Punkt (.)", 52}, {"Slash (/)", 53}, {"Rechte Shift", 54},
    {"Multiplizieren (*)", 55}, {"Linke Alt", 56}, {"Leertaste", 57},
    {"Feststelltaste", 58}, {"F1", 59}, {"F2", 60}, {"F3", 61}, {"F4", 62}, {"F5", 63}, {"F6", 64},
    {"F7", 65},
    {"F8", 66}, {"F9", 67}, {"F10", 68}, {"NumLock", 69}, {"Rollen", 70}, {" 7", 71}, {" 8", 72},
    {" 9", 73},
    {"Minus (-)", 74}, {" 4", 75}, {" 5", 76}, {" 6", 77}, {"Plus (+)", 78}, {" 1", 79}, {" 2", 80},
    {" 3", 81},
    {" 0", 82}, {"Komma (,)", 83}, {"F11", 87}, {"F12", 88}, {"Next Track", 153}, {"Return", 156},
    {"Rechte Strg", 157}, {"Mute", 160},
    {"Taschenrechner", 161}, {"Play/Pause", 162}, {"Stop", 164}, {"Volume -", 174},
    {"Volume +", 176}, {"Web-Home", 178}, {"Dividieren (/)", 181}, {"SysReq", 183},
    {"Rechte Alt", 184}, {"Pause", 197}, {"Pos1", 199}, {"Rauf", 200}, {"Bild rauf", 201},
    {"Links", 203}, {"Rechts", 205}, {"Ende", 207},
    {"Runter", 208}, {"Bild runter", 209}, {"Einfügen", 210}, {"Entfernen", 211},
    {"Linke Windowstaste", 219}, {"Rechte Windowstaste", 220}, {"Apps-Menütaste", 221},
    {"Power", 222},
    {"Sleep", 223}, {"Wake", 227}, {"Web-Suchen", 229}, {"Web-Favouriten", 230},
    {"Web-Aktualisieren", 231}, {"Web-Stop", 232}, {"Web-Vorwärts", 233}, {"Web-Zurück", 234},
    {"Computer", 235}, {"EMail", 236}, {"Media-Auswahl", 237},
}};
// clang-format on

// The six screen modes of cboauflösung in list order; settings.game stores
// the position.
inline constexpr std::array<const char*, 6> kResolutionFacts = {
    "800x600x16", "1024x768x16", "1280x1024x16", "800x600x32", "1024x768x32", "1280x1024x32"};
