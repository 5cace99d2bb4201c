// Übernehmen, Spiel starten, Abbrechen, Esc and the close box: what they
// write, and what a save that cannot be written leaves.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "standingame.h"
#include "windowfixture.h"

namespace {

// Changes something on every page, so that a save would show.
void changeEverything(Form1& f) {
  f.txtgeschw->setText("3");
  f.cboki->setListIndex(0);
  f.Check1->setValue(0);
  f.Sllaut->setValue(9);
  f.txtbildpfad->setText("anders.bmp");
  // Adds one title, so the music list differs from the file as well.
  f.lstmusik->AddItem("C:\\Musik\\drei.mp3");
}

}  // namespace

struct EndCase {
  const char* name;
  // Closes the window without Übernehmen: the Abbrechen button, Esc sent to the form, or close()
  // as the close box would do it.
  std::function<void(Form1&)> end;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

using EndingWithoutSaving = WindowTestWith<EndCase>;

// Both files are read before the window opens and compared afterwards byte for byte, so a write
// during loading, changing or ending would show.
TEST_P(EndingWithoutSaving, LeavesBothFilesByteForByte) {
  writeSettings(validSettings());
  folder.write(kMusicFile, validMusicList());
  const QByteArray settingsBefore = folder.bytes(kSettingsFile);
  const QByteArray musicBefore = folder.bytes(kMusicFile);
  Form1& f = open();
  f.show();
  changeEverything(f);
  GetParam().end(f);
  EXPECT_TRUE(f.hasEnded());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(folder.bytes(kSettingsFile), settingsBefore);
  EXPECT_EQ(folder.bytes(kMusicFile), musicBefore);
}

INSTANTIATE_TEST_SUITE_P(
    SaveAndEnd, EndingWithoutSaving,
    ::testing::Values(
        EndCase{.name = "Abbrechen",
                .end = [](Form1& f) { QTest::mouseClick(f.cmdexit, Qt::LeftButton); }},
        EndCase{.name = "Escape", .end = [](Form1& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        EndCase{.name = "CloseBox", .end = [](Form1& f) { f.close(); }}),
    rowName);

using SaveAndEnd = WindowTest;

// The umlauts check the encoding: in Windows-1252 "ü" is the single byte 0xFC and "Ü" is 0xDC,
// which the expected bytes spell out. The window stays open and keeps what it shows.
TEST_F(SaveAndEnd, UebernehmenWritesBothFilesInWindows1252AndKeepsTheWindow) {
  writeSettings(validSettings());
  Form1& f = open();
  f.txtbildpfad->setText("C:\\Bilder\\Grün.bmp");
  f.lstmusik->AddItem("C:\\Musik\\Über.mp3");
  f.show();
  QTest::mouseClick(f.cmdübernehmen, Qt::LeftButton);

  EXPECT_FALSE(f.hasEnded());
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_EQ(f.txtbildpfad->Text(), "C:\\Bilder\\Grün.bmp");
  EXPECT_EQ(f.lstmusik->ListCount(), 1);

  const QByteArray settings = folder.bytes(kSettingsFile);
  // The picture path is the last line, and it too ends in CRLF.
  EXPECT_TRUE(settings.endsWith("\r\nC:\\Bilder\\Gr\xFCn.bmp\r\n"));
  // Twenty CRLF pairs and twenty LF bytes in all mean that no LF stands alone and that the file
  // has exactly twenty CRLF-ended lines.
  EXPECT_EQ(settings.count("\r\n"), 20);
  EXPECT_EQ(settings.count('\n'), 20);
  // The first line, here 1, matches the one title in the list, and the title follows on its own
  // CRLF-ended line.
  EXPECT_EQ(folder.bytes(kMusicFile), QByteArray("1\r\nC:\\Musik\\\xDC"
                                                 "ber.mp3\r\n"));
}

// The music list and settings.game are saved as one: where a folder in
// place of either stops its write (also for root), neither file is replaced
// nor a music list made that was not there, and the message names the
// blocked file and says what the other one holds.
struct BlockedFile {
  const char* name;
  // The file that is deleted and replaced by a folder of the same name, so that writing it fails.
  QString blocked;
  bool musicListBefore;  // musik.txt was there before the save
};

void PrintTo(const BlockedFile& c, std::ostream* os) { *os << c.name; }

using OneFileBlocked = WindowTestWith<BlockedFile>;

// A title is added first so that the save has a new music list to write. Only after the window has
// loaded is the blocked file turned into a folder.
TEST_P(OneFileBlocked, ReplacesNeitherFile) {
  const BlockedFile& c = GetParam();
  writeSettings(validSettings());
  if (c.musicListBefore) folder.write(kMusicFile, validMusicList());
  const QByteArray settingsBefore = folder.bytes(kSettingsFile);
  const QByteArray musicBefore = folder.bytes(kMusicFile);
  Form1& f = open();
  dialogs.openFiles.push_back(QStringLiteral("/home/spieler/Musik/neu.ogg"));
  f.cmdhinzufügen->click();
  // The valid music list brings two titles, so adding one gives 3. Without that list the added
  // title stands alone.
  ASSERT_EQ(f.lstmusik->ListCount(), c.musicListBefore ? 3 : 1) << "the music list was changed";
  // The file is removed first because mkdir fails where an entry of that name already exists.
  folder.remove(c.blocked);
  ASSERT_TRUE(QDir(folder.daten()).mkdir(c.blocked));

  EXPECT_FALSE(f.speichern());

  ASSERT_EQ(dialogs.messages().size(), 1);
  const QString message = dialogs.messages()[0].text;
  // Builds the full path with the platform's separators, which is the form the message is expected
  // to use.
  const auto native = [&](const QString& name) {
    return QDir::toNativeSeparators(folder.datenFile(name));
  };
  EXPECT_TRUE(message.contains(native(c.blocked))) << message.toStdString();
  // settings.game was always written before the window opened, but the music list only when
  // musicListBefore is set.
  const QString other = c.blocked == kMusicFile ? kSettingsFile : kMusicFile;
  const bool otherWasThere = other == kSettingsFile || c.musicListBefore;
  EXPECT_TRUE(
      message.contains((otherWasThere ? QStringLiteral("Auch „%1“ ist unverändert geblieben.")
                                      : QStringLiteral("Auch „%1“ wurde nicht angelegt."))
                           .arg(native(other))))
      << message.toStdString();
  // Whichever file was not blocked must be byte for byte as before, or, for a music list that was
  // not there, still absent.
  if (other == kSettingsFile)
    EXPECT_EQ(folder.bytes(kSettingsFile), settingsBefore) << "written after a failed music list";
  else if (c.musicListBefore)
    EXPECT_EQ(folder.bytes(kMusicFile), musicBefore) << "replaced before a failed settings.game";
  else
    EXPECT_FALSE(folder.exists(kMusicFile)) << "musik.txt written before a failed settings.game";
}

INSTANTIATE_TEST_SUITE_P(SaveAndEnd, OneFileBlocked,
                         ::testing::Values(BlockedFile{.name = "SettingsFileWithMusicList",
                                                       .blocked = kSettingsFile,
                                                       .musicListBefore = true},
                                           BlockedFile{.name = "SettingsFileWithoutMusicList",
                                                       .blocked = kSettingsFile,
                                                       .musicListBefore = false},
                                           BlockedFile{.name = "MusicListThatWasThere",
                                                       .blocked = kMusicFile,
                                                       .musicListBefore = true},
                                           BlockedFile{.name = "MusicListThatWasNot",
                                                       .blocked = kMusicFile,
                                                       .musicListBefore = false}),
                         rowName);

struct FailingSave {
  const char* name;
  // Spoils the save after the window has loaded.
  std::function<void(const ProgramFolder&, Form1&)> spoil;
  QString namedFile;     // the file the message must name
  bool oldSettingsKept;  // settings.game is still there to compare
};

void PrintTo(const FailingSave& c, std::ostream* os) { *os << c.name; }

using SaveThatCannotBeWritten = WindowTestWith<FailingSave>;

// Speed is set to "3" so that the save has a change to write. Then both Übernehmen and Spiel
// starten must fail, show one error message each, start no game and leave the window open.
TEST_P(SaveThatCannotBeWritten, ReportsKeepsTheOldFileAndEndsNothing) {
  writeSettings(validSettings());
  const QByteArray before = folder.bytes(kSettingsFile);
  StandInGame game(folder);
  Form1& f = open();
  f.txtgeschw->setText("3");
  GetParam().spoil(folder, f);

  QTest::mouseClick(f.cmdübernehmen, Qt::LeftButton);
  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_TRUE(dialogs.messages()[0].text.contains(GetParam().namedFile))
      << dialogs.messages()[0].text.toStdString();
  // kErrorTitle is compared exactly, not with contains.
  EXPECT_EQ(dialogs.messages()[0].title, kErrorTitle);

  // "Spiel starten" saves again, fails again, and neither starts nor ends.
  QTest::mouseClick(f.cmdstarten, Qt::LeftButton);
  // The second message comes from the second failed save, the one made by Spiel starten.
  EXPECT_EQ(dialogs.messages().size(), 2);
  EXPECT_FALSE(f.hasEnded());
  EXPECT_FALSE(game.started(300));
  // Bytes can be compared only where settings.game is still a file. With a folder in its place, or
  // with daten removed, it is gone.
  if (GetParam().oldSettingsKept) {
    EXPECT_EQ(folder.bytes(kSettingsFile), before);
  }
}

// Four ways to make the save fail. Removing daten blocks both files, and the message must then
// name the music list; a Ł in the picture path cannot be written in Windows-1252 and names
// settings.game.
INSTANTIATE_TEST_SUITE_P(
    SaveAndEnd, SaveThatCannotBeWritten,
    ::testing::Values(FailingSave{.name = "FolderInPlaceOfSettings",
                                  .spoil =
                                      [](const ProgramFolder& p, Form1&) {
                                        // The file goes first because mkdir fails on an existing
                                        // entry.
                                        p.remove(kSettingsFile);
                                        QDir(p.daten()).mkdir(kSettingsFile);
                                      },
                                  .namedFile = kSettingsFile,
                                  .oldSettingsKept = false},
                      FailingSave{.name = "FolderInPlaceOfMusic",
                                  .spoil = [](const ProgramFolder& p,
                                              Form1&) { QDir(p.daten()).mkdir(kMusicFile); },
                                  .namedFile = kMusicFile,
                                  .oldSettingsKept = true},
                      FailingSave{.name = "DatenMissing",
                                  .spoil = [](const ProgramFolder& p,
                                              Form1&) { QDir(p.daten()).removeRecursively(); },
                                  .namedFile = kMusicFile,
                                  .oldSettingsKept = false},
                      FailingSave{.name = "TextOutsideTheCodePage",
                                  .spoil = [](const ProgramFolder&,
                                              Form1& f) { f.txtbildpfad->setText("C:\\Łódź.bmp"); },
                                  .namedFile = kSettingsFile,
                                  .oldSettingsKept = true}),
    rowName);

// Texts Windows-1252 cannot hold: the save is refused before anything is
// written, so a title removed from the music list is not lost with it, and
// the message says that both files are as they were.
struct RefusedText {
  const char* name;
  // Makes a change that Windows-1252 cannot hold and triggers the save.
  std::function<void(const ProgramFolder&, Form1&)> enter;
  QString namedFile;  // the file whose text is refused
  // The file left alone, which the message must say is unchanged.
  QString otherFile;
};

void PrintTo(const RefusedText& c, std::ostream* os) { *os << c.name; }

using TextOutsideTheCodePage = WindowTestWith<RefusedText>;

// Before the change, one of the two titles is removed, so a music list written before the refusal
// would lose it. The refusal must show exactly one message and leave both files and the chosen
// language file as they were.
TEST_P(TextOutsideTheCodePage, ChangesNeitherFile) {
  const RefusedText& c = GetParam();
  writeSettings(validSettings());
  folder.write(kMusicFile, validMusicList());
  // A language file whose file name holds "č", a letter Windows-1252 lacks. The window offers its
  // language as "C 1".
  folder.writeLanguage(QString::fromUtf8("čeština.lng"), "C 1", "C", 140);
  const QByteArray settingsBefore = folder.bytes(kSettingsFile);
  const QByteArray musicBefore = folder.bytes(kMusicFile);
  Form1& f = open();
  // Loading with this extra language file brings no message, so the only message counted later
  // comes from the refused save.
  ASSERT_TRUE(dialogs.messages().isEmpty());
  f.lstmusik->setListIndex(0);
  f.cmdentfernen->click();
  ASSERT_EQ(f.lstmusik->ListCount(), 1);

  c.enter(folder, f);

  ASSERT_EQ(dialogs.messages().size(), 1);
  const QString message = dialogs.messages()[0].text;
  const auto native = [&](const QString& name) {
    return QDir::toNativeSeparators(folder.datenFile(name));
  };
  EXPECT_TRUE(message.contains(QStringLiteral("„%1“ konnte nicht").arg(native(c.namedFile))))
      << message.toStdString();
  EXPECT_TRUE(message.contains(
      QStringLiteral("Auch „%1“ ist unverändert geblieben.").arg(native(c.otherFile))))
      << message.toStdString();
  EXPECT_EQ(folder.bytes(kMusicFile), musicBefore) << "a removed title is gone";
  EXPECT_EQ(folder.bytes(kSettingsFile), settingsBefore);
  // The chosen language file is not taken over when the save is refused.
  EXPECT_EQ(f.sprachdatei, "german.lng");
}

INSTANTIATE_TEST_SUITE_P(
    SaveAndEnd, TextOutsideTheCodePage,
    ::testing::Values(RefusedText{.name = "PicturePath",
                                  .enter =
                                      [](const ProgramFolder&, Form1& f) {
                                        f.txtbildpfad->setText("C:\\Łódź.bmp");
                                        QTest::mouseClick(f.cmdübernehmen, Qt::LeftButton);
                                      },
                                  .namedFile = kSettingsFile,
                                  .otherFile = kMusicFile},
                      // The language of čeština.lng, named "C 1" by its first line.
                      RefusedText{.name = "LanguageFileName",
                                  .enter =
                                      [](const ProgramFolder&, Form1& f) {
                                        // The entry is found by its shown name, since its position
                                        // in the list is not fixed here.
                                        const int czech = f.cbosprache->findText("C 1");
                                        ASSERT_GE(czech, 0);
                                        f.cbosprache->setCurrentIndex(czech);
                                        // setCurrentIndex alone emits no activated signal, because
                                        // Qt sends that only on user interaction. It is emitted by
                                        // hand so that the window reacts as it would to a player's
                                        // choice.
                                        Q_EMIT f.cbosprache->activated(czech);
                                      },
                                  .namedFile = kSettingsFile,
                                  .otherFile = kMusicFile},
                      RefusedText{.name = "MusicTitle",
                                  .enter =
                                      [](const ProgramFolder&, Form1& f) {
                                        f.lstmusik->AddItem("C:\\Musik\\Łódź.mp3");
                                        QTest::mouseClick(f.cmdübernehmen, Qt::LeftButton);
                                      },
                                  .namedFile = kMusicFile,
                                  .otherFile = kSettingsFile}),
    rowName);

// The speed typed is saved on the first line, and a music file is written even though none was
// there before. No message may appear, the form must end, and game.started(5000) must report that
// the game was started.
TEST_F(SaveAndEnd, SpielStartenSavesStartsTheGameAndEnds) {
  writeSettings(validSettings());
  StandInGame game(folder);
  Form1& f = open();
  f.txtgeschw->setText("4");
  QTest::mouseClick(f.cmdstarten, Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_TRUE(f.hasEnded());
  EXPECT_EQ(savedSettings()[0], "4");
  EXPECT_TRUE(folder.exists(kMusicFile));
  EXPECT_TRUE(game.started(5000));
}
