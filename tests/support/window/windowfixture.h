#pragma once

// A window on a program folder of its own, with scripted dialogs.

#include <gtest/gtest.h>

#include <memory>

#include "dialog/form1.h"
#include "programfolder.h"
#include "scripteddialogs.h"
#include "validsettings.h"
#include "window.h"

class WindowTest : public ::testing::Test {
 protected:
  // Opens a new window on the folder (as a new start of the program would).
  Form1& open(Form1Options options = testOptions()) {
    form.reset();
    form = openWindow(folder, dialogs, std::move(options));
    return *form;
  }

  // A window on a valid settings.game, shown and active.
  Form1& openShown() {
    writeSettings(validSettings());
    Form1& f = open();
    EXPECT_TRUE(showActive(f));
    return f;
  }

  // settings.game from values; lines past the given ones are absent.
  void writeSettings(const QStringList& lines) {
    folder.write(QStringLiteral("settings.game"), lines);
  }
  QStringList savedSettings() const { return folder.lines(QStringLiteral("settings.game")); }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<Form1> form;
};
