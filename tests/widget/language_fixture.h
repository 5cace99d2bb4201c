#pragma once

// What the language tests share besides the window fixture: the record they
// load, the player's choice of a language, and every text of the window that
// a line of the language file gives.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "windowfixture.h"

// The player's choice of an entry: the list shows it, then it is activated,
// as the drop-down does.
void choose(ComboBox* list, int index);

// One text of the window and the language line it must show.
struct Bound {
  int line;
  QString what;
  QString shown;
};

// Every caption, tab caption, list entry and tool tip that a line of the
// language file gives.
std::vector<Bound> boundTexts(const Form1& f);

// Checks that every bound text of the window is line(k) of its file, and the
// title lines 2 and 3 joined by a blank.
void expectBoundTo(const Form1& f, const std::function<QString(int)>& line);

// A file's lines in one text, for readable failures.
std::string joined(const QStringList& lines);

QString nativePath(const ProgramFolder& folder, const QString& name);

// A record that every list must take at its stored position: computer
// strength 3, player 1 by keyboard, player 2 by mouse, display mode 3 (the
// entry that only the language file gives).
QStringList record(const QString& language);

// The positions that record() stores, as the lists show them.
void expectHeldPositionsOfRecord(const Form1& f);

// A case of a table whose cases differ in the language file that record() names.
struct NamedLanguageCase {
  const char* name;
  const char* named;  // line 17 of settings.game
};
inline void PrintTo(const NamedLanguageCase& c, std::ostream* os) { *os << c.name; }
