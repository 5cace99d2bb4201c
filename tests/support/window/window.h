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
