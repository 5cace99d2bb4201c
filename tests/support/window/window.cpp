/*
 * Helpers that open Form1 on a test folder with scripted dialogs, and that read or move the
 * window's activation. countingOptions builds on testOptions and adds load and save counters.
 */
#include "window.h"

#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "programfolder.h"

Form1Options testOptions() {
  Form1Options options;
  options.quitOnEnd = false;
  return options;
}

Form1Options countingOptions(CallCount& count) {
  Form1Options options = testOptions();
  // The lambdas hold count by reference, so the CallCount must outlive the window whose options
  // keep them.
  options.onLaden = [&count] { ++count.loads; };
  options.onSpeichern = [&count] { ++count.saves; };
  return options;
}

std::unique_ptr<Form1> openWindow(const ProgramFolder& folder, DialogService& dialogs,
                                  Form1Options options) {
  return std::make_unique<Form1>(folder.path(), &dialogs, std::move(options));
}

bool showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

int checkedOption(const Form1& form) {
  // Checks the three background options in order and returns the first one that is checked.
  for (int i = 0; i < 3; ++i)
    if (form.opthintergrund[i]->isChecked()) return i;
  return -1;
}

OtherWindow::OtherWindow() : window_(std::make_unique<QWidget>()) { window_->resize(100, 100); }

OtherWindow::~OtherWindow() = default;

bool OtherWindow::switchTo() { return showActive(*window_); }
