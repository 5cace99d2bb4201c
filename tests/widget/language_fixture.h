#pragma once

// What the language tests share: a window on a program folder of its own,
// the record they load, and every text of the window that a line of the
// language file gives.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "windowfixture.h"

inline const QString kNotFound = QStringLiteral("Die Sprachdatei wurde nicht gefunden.");
inline const QString kError = QStringLiteral("Fehler");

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

QString tagged(const QString& tag, int line);

QString nativePath(const ProgramFolder& folder, const QString& name);

// A record that every list must take at its stored position: computer
// strength 3, player 1 by keyboard, player 2 by mouse, display mode 3 (the
// entry that only the language file gives).
QStringList record(const QString& language);

// The positions that record() stores, as the lists show them.
void expectHeldPositionsOfRecord(const Form1& f);

// A file that the listing finds and whose read fails, also for root: reading
// a process's memory at address 0 gives an input/output error.
bool makeUnreadable(const ProgramFolder& folder, const QString& name);

class LanguageTest : public WindowTest {
 protected:
  // A window that counts its loads and saves from here on.
  Form1& openCounting() {
    Form1& f = open(countingOptions(calls));
    calls = {};
    return f;
  }

  // A language file whose line 1 is name and line k (2 to n) "<tag> k".
  void writeLanguage(const QString& file, const QString& name, const QString& tag, int n) {
    QStringList lines{name};
    for (int k = 2; k <= n; ++k) lines.append(tagged(tag, k));
    folder.write(file, lines);
  }

  void expectMessages(const QStringList& texts) {
    const auto shown = dialogs.messages();
    ASSERT_EQ(shown.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(shown[i].title, kError);
      EXPECT_EQ(shown[i].text, texts[i]);
    }
  }

  CallCount calls;
};
