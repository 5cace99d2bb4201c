// Keys offered for moving left and right, with their DirectInput keyboard codes.

#include "settings/keytable.h"

const std::array<KeyEntry, 123> KeyTable = {{
    {"ESC", 1},                    // DIK_ESCAPE
    {" 1", 2},                     // DIK_1
    {" 2", 3},                     // DIK_2
    {" 3", 4},                     // DIK_3
    {" 4", 5},                     // DIK_4
    {" 5", 6},                     // DIK_5
    {" 6", 7},                     // DIK_6
    {" 7", 8},                     // DIK_7
    {" 8", 9},                     // DIK_8
    {" 9", 10},                    // DIK_9
    {" 0", 11},                    // DIK_0
    {"Minus (-)", 12},             // DIK_MINUS
    {"Gleich (=)", 13},            // DIK_EQUALS
    {"Backspace", 14},             // DIK_BACK
    {"Tabulator", 15},             // DIK_TAB
    {" Q", 16},                    // DIK_Q
    {" W", 17},                    // DIK_W
    {" E", 18},                    // DIK_E
    {" R", 19},                    // DIK_R
    {" T", 20},                    // DIK_T
    {" Y", 21},                    // DIK_Y
    {" U", 22},                    // DIK_U
    {" I", 23},                    // DIK_I
    {" O", 24},                    // DIK_O
    {" P", 25},                    // DIK_P
    {"Linke Klammer", 26},         // DIK_LBRACKET
    {"Rechte Klammer", 27},        // DIK_RBRACKET
    {"Return", 28},                // DIK_RETURN
    {"Linke Strg", 29},            // DIK_LCONTROL
    {" A", 30},                    // DIK_A
    {" S", 31},                    // DIK_S
    {" D", 32},                    // DIK_D
    {" F", 33},                    // DIK_F
    {" G", 34},                    // DIK_G
    {" H", 35},                    // DIK_H
    {" J", 36},                    // DIK_J
    {" K", 37},                    // DIK_K
    {" L", 38},                    // DIK_L
    {"Semikolon (;)", 39},         // DIK_SEMICOLON
    {"Apostroph (')", 40},         // DIK_APOSTROPHE
    {"Linke Shift", 42},           // DIK_LSHIFT
    {"Backslash (\\)", 43},        // DIK_BACKSLASH
    {" Z", 44},                    // DIK_Z
    {" X", 45},                    // DIK_X
    {" C", 46},                    // DIK_C
    {" V", 47},                    // DIK_V
    {" B", 48},                    // DIK_B
    {" N", 49},                    // DIK_N
    {" M", 50},                    // DIK_M
    {"Komma (,)", 51},             // DIK_COMMA
    {"Punkt (.)", 52},             // DIK_PERIOD
    {"Slash (/)", 53},             // DIK_SLASH
    {"Rechte Shift", 54},          // DIK_RSHIFT
    {"Multiplizieren (*)", 55},    // DIK_MULTIPLY
    {"Linke Alt", 56},             // DIK_LMENU
    {"Leertaste", 57},             // DIK_SPACE
    {"Feststelltaste", 58},        // DIK_CAPITAL
    {"F1", 59},                    // DIK_F1
    {"F2", 60},                    // DIK_F2
    {"F3", 61},                    // DIK_F3
    {"F4", 62},                    // DIK_F4
    {"F5", 63},                    // DIK_F5
    {"F6", 64},                    // DIK_F6
    {"F7", 65},                    // DIK_F7
    {"F8", 66},                    // DIK_F8
    {"F9", 67},                    // DIK_F9
    {"F10", 68},                   // DIK_F10
    {"NumLock", 69},               // DIK_NUMLOCK
    {"Rollen", 70},                // DIK_SCROLL
    {" 7", 71},                    // DIK_NUMPAD7
    {" 8", 72},                    // DIK_NUMPAD8
    {" 9", 73},                    // DIK_NUMPAD9
    {"Minus (-)", 74},             // DIK_SUBTRACT
    {" 4", 75},                    // DIK_NUMPAD4
    {" 5", 76},                    // DIK_NUMPAD5
    {" 6", 77},                    // DIK_NUMPAD6
    {"Plus (+)", 78},              // DIK_ADD
    {" 1", 79},                    // DIK_NUMPAD1
    {" 2", 80},                    // DIK_NUMPAD2
    {" 3", 81},                    // DIK_NUMPAD3
    {" 0", 82},                    // DIK_NUMPAD0
    {"Komma (,)", 83},             // DIK_DECIMAL
    {"F11", 87},                   // DIK_F11
    {"F12", 88},                   // DIK_F12
    {"Next Track", 153},           // DIK_NEXTTRACK
    {"Return", 156},               // DIK_NUMPADENTER
    {"Rechte Strg", 157},          // DIK_RCONTROL
    {"Mute", 160},                 // DIK_MUTE
    {"Taschenrechner", 161},       // DIK_CALCULATOR
    {"Play/Pause", 162},           // DIK_PLAYPAUSE
    {"Stop", 164},                 // DIK_MEDIASTOP
    {"Volume -", 174},             // DIK_VOLUMEDOWN
    {"Volume +", 176},             // DIK_VOLUMEUP
    {"Web-Home", 178},             // DIK_WEBHOME
    {"Dividieren (/)", 181},       // DIK_DIVIDE
    {"SysReq", 183},               // DIK_SYSRQ
    {"Rechte Alt", 184},           // DIK_RMENU
    {"Pause", 197},                // DIK_PAUSE
    {"Pos1", 199},                 // DIK_HOME
    {"Rauf", 200},                 // DIK_UP
    {"Bild rauf", 201},            // DIK_PRIOR
    {"Links", 203},                // DIK_LEFT
    {"Rechts", 205},               // DIK_RIGHT
    {"Ende", 207},                 // DIK_END
    {"Runter", 208},               // DIK_DOWN
    {"Bild runter", 209},          // DIK_NEXT
    {"Einfügen", 210},             // DIK_INSERT
    {"Entfernen", 211},            // DIK_DELETE
    {"Linke Windowstaste", 219},   // DIK_LWIN
    {"Rechte Windowstaste", 220},  // DIK_RWIN
    {"Apps-Menütaste", 221},       // DIK_APPS
    {"Power", 222},                // DIK_POWER
    {"Sleep", 223},                // DIK_SLEEP
    {"Wake", 227},                 // DIK_WAKE
    {"Web-Suchen", 229},           // DIK_WEBSEARCH
    {"Web-Favouriten", 230},       // DIK_WEBFAVORITES
    {"Web-Aktualisieren", 231},    // DIK_WEBREFRESH
    {"Web-Stop", 232},             // DIK_WEBSTOP
    {"Web-Vorwärts", 233},         // DIK_WEBFORWARD
    {"Web-Zurück", 234},           // DIK_WEBBACK
    {"Computer", 235},             // DIK_MYCOMPUTER
    {"EMail", 236},                // DIK_MAIL
    {"Media-Auswahl", 237},        // DIK_MEDIASELECT
}};
