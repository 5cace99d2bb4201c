#pragma once

// The window fixtures: a window on a program folder of its own, with
// scripted dialogs. WindowTestWith<Case> is the same for a table of cases
// (TEST_P, GetParam()).

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "currentfolder.h"
#include "dialog/form1.h"
#include "programfacts.h"
#include "programfolder.h"
#include "rowname.h"
#include "scripteddialogs.h"
#include "validsettings.h"
#include "window.h"

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() = default;
  // The program folder named after a QTemporaryDir template.
  explicit WindowTest(const QString& folderTemplate) : folder(true, folderTemplate) {}

  // Opens a new window on the folder (as a new start of the program would).
  Form1& open(Form1Options options = testOptions()) {
    form.reset();
    form = openWindow(folder, dialogs, std::move(options));
    return *form;
  }

  // A window that counts its loads and saves in `calls` from here on.
  Form1& openCounting() {
    Form1& f = open(countingOptions(calls));
    calls = {};
    return f;
  }

  // A window on these settings, shown and active.
  Form1& openShown(const QStringList& settings = validSettings()) {
    writeSettings(settings);
    Form1& f = open();
    EXPECT_TRUE(showActive(f));
    return f;
  }

  // settings.game from values; lines past the given ones are absent.
  void writeSettings(const QStringList& lines) { folder.write(kSettingsFile, lines); }
  QStringList savedSettings() const { return folder.lines(kSettingsFile); }

  // The messages shown so far are these texts, each under the error title.
  void expectMessages(const QStringList& texts) {
    const auto shown = dialogs.messages();
    ASSERT_EQ(shown.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(shown[i].title, kErrorTitle);
      EXPECT_EQ(shown[i].text, texts[i]);
    }
  }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<Form1> form;
  CallCount calls;

 private:
  CurrentFolderGuard currentFolder_;  // restored first, while the folder is still there
};

template <typename Case>
class WindowTestWith : public WindowTest, public ::testing::WithParamInterface<Case> {
 protected:
  using WindowTest::WindowTest;
};
