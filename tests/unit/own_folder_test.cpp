// The program's own folder, named by the bytes of its executable's path.

#include <gtest/gtest.h>

#include "dialog/messages.h"
#include "files/ownfolder.h"
#include "inchild.h"
#include "rowname.h"

namespace {

// One row: the raw bytes of an executable path and the folder expected from them.
struct FolderCase {
  const char* name;
  QByteArray executable;
  const char* folder;  // UTF-8; nullptr: cannot be named
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class FolderOfExecutable : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderOfExecutable, IsNamedExactlyOrNotAtAll) {
  const FolderCase& c = GetParam();
  // The folder is the part of the path before the last slash, decoded as UTF-8. Texts streamed
  // after an assert are built only when it fails, so value() is read only on an unexpected
  // success.
  const files::Result<QString> folder = files::folderOfExecutable(c.executable);
  if (c.folder) {
    ASSERT_TRUE(folder.ok()) << messages::describe(folder.error()).toStdString();
    EXPECT_EQ(folder.value(), QString::fromUtf8(c.folder));
  } else {
    ASSERT_FALSE(folder.ok()) << folder.value().toStdString();
    EXPECT_EQ(messages::describe(folder.error()),
              QString::fromUtf8(
                  "Der Name des Ordners ist in der Zeichenkodierung des Systems nicht gültig."));
  }
}

// The root case keeps its slash, and a path without any slash has no folder. Any byte not valid in
// UTF-8, whether higher up the path or cut off mid-character, refuses the name.
INSTANTIATE_TEST_SUITE_P(
    Files, FolderOfExecutable,
    testing::Values(
        FolderCase{"plain", "/opt/Tavorin/tavorin_einstellungen", "/opt/Tavorin"},
        FolderCase{"utf8", "/home/j\xc3\xb6rg/Spiel f\xc3\xbcr Zwei/tavorin_einstellungen",
                   "/home/jörg/Spiel für Zwei"},
        FolderCase{"root", "/tavorin_einstellungen", "/"},
        FolderCase{"latin1_byte", "/tmp/Spiel f\xfcr Zwei/tavorin_einstellungen", nullptr},
        FolderCase{"latin1_byte_higher_up", "/tmp/J\xf6rg/Tavorin/tavorin_einstellungen", nullptr},
        FolderCase{"half_a_character", "/tmp/a\xc3/tavorin_einstellungen", nullptr},
        FolderCase{"no_folder_at_all", "tavorin_einstellungen", nullptr}),
    rowName);

// Without /proc the system does not say where the program is: the message
// says that, not that some name is invalid.
TEST(OwnProgramFolder, WithoutProcTheMessageSaysTheSystemDidNotTell) {
  // The lambda's status and text come back in run: status 1 with the folder if one was named, 0
  // with the message otherwise.
  const ChildRun run = runInChild([]() -> ChildReport {
    if (!hideProc()) return {kCannotHideProc, {}};
    const files::Result<QString> folder = files::ownProgramFolder();
    if (folder) return {1, folder.value().toUtf8()};
    return {0, messages::programFolderUnnamed(folder.error()).toUtf8()};
  });
  // The run must end by exiting before its status counts.
  ASSERT_TRUE(run.exited);
  // Where /proc cannot be hidden, the test is skipped rather than failed.
  if (run.status == kCannotHideProc) GTEST_SKIP() << "cannot mount over /proc here";
  ASSERT_EQ(run.status, 0) << "named without /proc: " << run.text.constData();
  EXPECT_EQ(QString::fromUtf8(run.text),
            QString::fromUtf8("Der Ordner des Programms kann nicht bestimmt werden.\n"
                              "Das System hat nicht mitgeteilt, wo das Programm liegt.\n"
                              "Das Programm wird beendet, ohne Einstellungen zu lesen oder zu "
                              "speichern."));
}

}  // namespace
