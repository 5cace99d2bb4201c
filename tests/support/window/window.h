#pragma once

// The window as the program opens it, on a program folder of the test's own,
// its dialogs scripted.

#include <memory>

class QWidget;

#include "dialog/form1.h"

class ProgramFolder;

// Ending the window leaves the test running.
Form1Options testOptions();

// How often a window ran laden and speichern.
struct CallCount {
  int loads = 0;
  int saves = 0;
};
Form1Options countingOptions(CallCount& count);

// Shows a window and waits until it is the active one; false when it never
// became active.
bool showActive(QWidget& window);

std::unique_ptr<Form1> openWindow(const ProgramFolder& folder, DialogService& dialogs,
                                  Form1Options options = testOptions());

// The background option that is checked: 0 black, 1 the fixed colour, 2 the
// fixed picture; -1 when none is.
int checkedOption(const Form1& form);

// Another program's window. Switching to it takes the activation from the
// window under test, as a player's switch to another program does; switching
// back makes that window the active one again.
class OtherWindow {
 public:
  OtherWindow();
  ~OtherWindow();
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;

  // Each false when the window never became active.
  bool switchTo();
  static bool switchBackTo(QWidget& window) { return showActive(window); }

 private:
  std::unique_ptr<QWidget> window_;
};
