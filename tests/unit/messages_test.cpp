// The sentences the player reads about a failure: the system's cause picked
// by its error number, what a failed save left in each file, and why the
// game did not start.

#include "dialog/messages.h"

#include <gtest/gtest.h>

#include <QString>
#include <cerrno>

#include "files/result.h"
#include "launch/launch.h"
#include "programfacts.h"
#include "rowname.h"

namespace {

using files::FileError;

// A write that failed with the system's error number code.
FileError writeFailure(int code) {
  // Builds a WriteIncomplete error for /d/musik.txt carrying the errno code. describe() therefore
  // starts with the sentence for an incomplete write, and the rows vary only the cause.
  return FileError::withCode(FileError::Kind::WriteIncomplete, QStringLiteral("/d/musik.txt"),
                             code);
}

// A row of the cause table: its gtest name, the errno value and the expected sentence.
struct CauseCase {
  const char* name;
  int code;
  const char* sentence;  // nullptr: the system's own words
};

void PrintTo(const CauseCase& c, std::ostream* os) { *os << c.name; }

class CauseByNumber : public testing::TestWithParam<CauseCase> {};

// describe() joins the kind's sentence, a blank and the cause. For a row without a sentence, the
// expected cause is qt_error_string(code). That text is asserted non-empty so the row cannot pass
// on the prefix alone.
TEST_P(CauseByNumber, NamesTheCause) {
  const CauseCase& c = GetParam();
  const QString reason = messages::describe(writeFailure(c.code));
  const QString expected = c.sentence ? QString::fromUtf8(c.sentence) : qt_error_string(c.code);
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(reason,
            QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden. ") + expected);
}

// EISDIR gives the same words as the FolderInPlace kind, and ENOENT the same as FolderMissing. A
// cause reported by the system and a kind found by the program thus read alike.
INSTANTIATE_TEST_SUITE_P(
    Messages, CauseByNumber,
    testing::Values(
        CauseCase{"ENOSPC", ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
        CauseCase{"EFBIG", EFBIG, "Die Datei überschreitet die erlaubte Dateigröße."},
        CauseCase{"EDQUOT", EDQUOT, "Das Speicherkontingent ist erschöpft."},
        CauseCase{"EROFS", EROFS, "Der Datenträger ist schreibgeschützt."},
        CauseCase{"EACCES", EACCES, "Der Zugriff wurde verweigert."},
        CauseCase{"EPERM", EPERM, "Der Vorgang ist nicht erlaubt."},
        CauseCase{"EIO", EIO, "Beim Zugriff auf den Datenträger trat ein Ein-/Ausgabefehler auf."},
        CauseCase{"EISDIR", EISDIR, "An der Stelle der Datei liegt ein Ordner."},
        CauseCase{"ENOENT", ENOENT, "Der Ordner wurde nicht gefunden."},
        CauseCase{"ENOTDIR", ENOTDIR, "Ein Teil des Pfades ist kein Ordner."},
        CauseCase{"EBUSY", EBUSY, "Die Datei wird gerade vom System verwendet."},
        CauseCase{"ENAMETOOLONG", ENAMETOOLONG, "Der Pfad ist zu lang."},
        CauseCase{"ELOOP", ELOOP, "Der Pfad enthält zu viele symbolische Verknüpfungen."},
        CauseCase{"EMFILE", EMFILE, "Das Programm hat zu viele Dateien geöffnet."},
        CauseCase{"ENFILE", ENFILE, "Im System sind zu viele Dateien geöffnet."},
        CauseCase{"EXDEV", EXDEV, "Die Datei liegt auf einem anderen Datenträger als ihr Ordner."},
        // Numbers without a sentence of their own keep the system's words.
        CauseCase{"ETXTBSY", ETXTBSY, nullptr}, CauseCase{"EOVERFLOW", EOVERFLOW, nullptr},
        CauseCase{"ESTALE", ESTALE, nullptr}),
    rowName);

// Words without a number (a program that did not say why) are shown as given.
TEST(CauseByNumber, WordsWithoutANumberAreShownAsGiven) {
  // This error carries words instead of a code, and describe() appends them unchanged after the
  // CannotOpen sentence.
  const FileError error{FileError::Kind::CannotOpen, QStringLiteral("/d/x"),
                        QStringLiteral("Gerät nicht bereit")};
  EXPECT_EQ(messages::describe(error),
            QStringLiteral("Die Datei konnte nicht geöffnet werden. Gerät nicht bereit"));
}

// One kind of error, with the sentence describe() must give for it alone.
struct KindCase {
  const char* label;
  FileError error;
  const char* sentence;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.label; }

class DescribeKind : public testing::TestWithParam<KindCase> {};

// The reason a failure of each kind gives, where no system cause goes with it.
TEST_P(DescribeKind, GivesItsSentence) {
  // These errors set no code and no words, so the sentence stands without a cause after it.
  EXPECT_EQ(messages::describe(GetParam().error), QString::fromUtf8(GetParam().sentence));
}

// An Unencodable error carries the offending character, which the message quotes between „ and “.
FileError unencodable(const char* character) {
  FileError error{FileError::Kind::Unencodable, QStringLiteral("/d/s.game")};
  error.character = QString::fromUtf8(character);
  return error;
}

const QString kFile = QStringLiteral("/d/settings.game");

// The emoji lies outside the Basic Multilingual Plane, so a QString holds it as two UTF-16 units.
// The expected message still shows it as one whole character.
INSTANTIATE_TEST_SUITE_P(
    Messages, DescribeKind,
    testing::Values(
        KindCase{"NotFound", {FileError::Kind::NotFound, kFile}, "Die Datei wurde nicht gefunden."},
        KindCase{"FolderInPlace",
                 {FileError::Kind::FolderInPlace, kFile},
                 "An der Stelle der Datei liegt ein Ordner."},
        KindCase{"NotRegularFile",
                 {FileError::Kind::NotRegularFile, kFile},
                 "An der Stelle der Datei liegt keine gewöhnliche Datei."},
        KindCase{"LineTooLong",
                 {FileError::Kind::LineTooLong, kFile},
                 "Eine Zeile der Datei ist länger als 1 MiB."},
        KindCase{"FolderMissing",
                 {FileError::Kind::FolderMissing, kFile},
                 "Der Ordner wurde nicht gefunden."},
        KindCase{"Unencodable", unencodable("ł"),
                 "Das Zeichen „ł“ kann in der Codepage Windows-1252 nicht gespeichert werden."},
        KindCase{"UnencodableOutsideTheBasicPlane", unencodable("😀"),
                 "Das Zeichen „😀“ kann in der Codepage Windows-1252 nicht gespeichert werden."}),
    [](const testing::TestParamInfo<KindCase>& tested) { return std::string(tested.param.label); });

// A value of Left, telling what the failing file holds now, with the sentence expected for it.
struct LeftCase {
  const char* name;
  FileError::Left left;
  const char* sentence;
};

void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.name; }

class SaveFailed : public testing::TestWithParam<LeftCase> {};

// What the failing file holds is said once, and of each other file what it
// holds: a file that was not there is never called unchanged.
TEST_P(SaveFailed, SaysWhatEachFileHolds) {
  const LeftCase& c = GetParam();
  FileError error = writeFailure(ENOSPC);
  // Only left changes between rows. One file in each of the three lists checks that every list
  // adds its own line.
  error.left = c.left;
  error.unchanged = QStringList{QStringLiteral("/d/settings.game")};
  error.notCreated = QStringList{QStringLiteral("/d/neu.txt")};
  error.replaced = QStringList{QStringLiteral("/d/andere.txt")};
  // The message runs in this order: the failing file, describe() with the ENOSPC cause, the row's
  // sentence, then one line per unchanged file, per file not created, and per replaced file.
  EXPECT_EQ(messages::saveFailed(error),
            QStringLiteral("Die Datei „/d/musik.txt“ konnte nicht gespeichert werden.\n"
                           "Die Datei konnte nicht vollständig geschrieben werden. Auf dem "
                           "Datenträger ist kein Platz mehr frei.\n") +
                QString::fromUtf8(c.sentence) +
                QStringLiteral("\nAuch „/d/settings.game“ ist unverändert geblieben."
                               "\nAuch „/d/neu.txt“ wurde nicht angelegt."
                               "\n„/d/andere.txt“ ist dagegen schon mit dem neuen Inhalt "
                               "gespeichert."));
}

// Each Left value has its own sentence. Damaged also says the old content could not be restored.
INSTANTIATE_TEST_SUITE_P(
    Messages, SaveFailed,
    testing::Values(LeftCase{"Unchanged", FileError::Left::Unchanged,
                             "Die bisherige Datei ist unverändert geblieben."},
                    LeftCase{"NotCreated", FileError::Left::NotCreated,
                             "Die Datei konnte nicht angelegt werden."},
                    LeftCase{"NewContent", FileError::Left::NewContent,
                             "Sie enthält trotzdem schon den neuen Inhalt."},
                    LeftCase{"Damaged", FileError::Left::Damaged,
                             "Ihr bisheriger Inhalt konnte nicht wiederhergestellt werden; die "
                             "Datei ist jetzt unvollständig."}),
    rowName);

// A failed start of the game, with the reason line expected for it.
struct StartCase {
  const char* name;
  launch::StartError error;
  const char* reason;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

// The game program in a program folder /p.
const QString kGame = QStringLiteral("/p/") + kGameProgram;

class GameNotStarted : public testing::TestWithParam<StartCase> {};

// The reason sits between a line naming the game's full path and a fixed line saying the settings
// are saved.
TEST_P(GameNotStarted, NamesTheProgramAndWhy) {
  const StartCase& c = GetParam();
  EXPECT_EQ(messages::gameNotStarted(c.error),
            QStringLiteral("Das Spiel „%1“ konnte nicht gestartet werden.\n").arg(kGame) +
                QString::fromUtf8(c.reason) +
                QStringLiteral("\nDie Einstellungen sind gespeichert."));
}

using StartKind = launch::StartError::Kind;

// The CannotEnterFolder reason matches the sentence the EACCES row gives, not the cause text it
// carries. CannotStart, with code 0, appends its cause as given. The other two kinds carry no
// cause at all.
INSTANTIATE_TEST_SUITE_P(
    Messages, GameNotStarted,
    testing::Values(
        StartCase{.name = "CannotEnterFolder",
                  .error = {.kind = StartKind::CannotEnterFolder,
                            .program = kGame,
                            .cause = qt_error_string(EACCES),
                            .code = EACCES},
                  .reason = "Der Ordner kann nicht zum aktuellen Ordner gemacht werden. Der "
                            "Zugriff wurde verweigert."},
        StartCase{
            .name = "ProgramMissing",
            .error = {.kind = StartKind::ProgramMissing, .program = kGame, .cause = {}, .code = 0},
            .reason = "Das Programm wurde nicht gefunden."},
        StartCase{
            .name = "NotExecutable",
            .error = {.kind = StartKind::NotExecutable, .program = kGame, .cause = {}, .code = 0},
            .reason = "Die Datei ist kein ausführbares Programm."},
        StartCase{.name = "CannotStart",
                  .error = {.kind = StartKind::CannotStart,
                            .program = kGame,
                            .cause = QStringLiteral("execve: Exec format error"),
                            .code = 0},
                  .reason = "Das Programm konnte nicht gestartet werden. execve: Exec format "
                            "error"}),
    rowName);

}  // namespace
