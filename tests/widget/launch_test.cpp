// "Spiel starten" with a stand-in game program, and "Auf Updates prüfen" with
// the desktop's URL handler intercepted.

#include "launch/launch.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "dialog/messages.h"
#include "settings/settingsrecord.h"
#include "standingame.h"
#include "windowfixture.h"

using settings::Line;
using settings::lineIndex;

namespace {

QString inFolder(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

QString gamePath(const ProgramFolder& folder) { return inFolder(folder.path(), kGameProgram); }

// Shows the window with its volume moved away from anything saved before;
// the load's own messages (no settings file yet) are forgotten.
void showWithVolumeMoved(Form1& f, ScriptedDialogs& dialogs) {
  f.show();
  EXPECT_TRUE(f.Sllaut->setValue(37));
  dialogs.calls.clear();
}

// Blanks, a "$" and quotes in the program folder's name: a shell splitting or
// expanding the path would miss it.
const QString kFolderTemplate = QStringLiteral("Tavorin Spiel $HOME 'x' XXXXXX");

class StartGameTest : public WindowTest {
 protected:
  StartGameTest() : WindowTest(kFolderTemplate) {}
};

// ------------------------------------------------------------- Spiel starten

TEST_F(StartGameTest, SavesThenStartsTheGameInItsFolderWithoutArgumentsAndEndsWithoutWaiting) {
  ASSERT_TRUE(folder.path().contains(QLatin1Char(' ')));
  // Held until the test releases it: a click that waited for the game would
  // come back only once the game gave up, however fast or slow the machine.
  StandInGame game(folder, StandInGame::Run::Held);
  ASSERT_FALSE(folder.exists(kSettingsFile));
  ASSERT_FALSE(folder.exists(kMusicFile));
  Form1& f = open();
  showWithVolumeMoved(f, dialogs);

  QTemporaryDir elsewhere;
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));

  QTest::mouseClick(f.cmdstarten, Qt::LeftButton);
  const bool gameDoneAtReturn = game.finished();

  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_TRUE(f.hasEnded());
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(gameDoneAtReturn) << "the click waited for the game";

  const std::optional<GameStart> start = game.start(10000);
  ASSERT_TRUE(start) << "the game did not start";
  EXPECT_EQ(start->currentFolder, QFileInfo(folder.path()).canonicalFilePath())
      << "the game's current folder";
  EXPECT_EQ(start->arguments, QStringList()) << "the game's arguments";

  // What the game found at its start is what the click saved.
  const QByteArray settings = folder.bytes(kSettingsFile);
  ASSERT_FALSE(settings.isEmpty());
  EXPECT_EQ(start->settings, settings);
  EXPECT_EQ(savedSettings().value(lineIndex(Line::Volume)), "37");
  ASSERT_TRUE(folder.exists(kMusicFile));
  EXPECT_EQ(start->music, folder.bytes(kMusicFile));

  // Let it finish before its folder goes.
  game.release();
  EXPECT_TRUE(game.finished(10000));
}

// A game program that is not there or cannot run: the settings are saved, a
// message names the program and why, and the window stays open and usable.
struct Unstartable {
  const char* name;
  void (*prepare)(const ProgramFolder&);
  const char* reason;  // a part of the message's reason line; empty: any reason
};
void PrintTo(const Unstartable& c, std::ostream* os) { *os << c.name; }

class UnstartableGameTest : public WindowTestWith<Unstartable> {
 protected:
  UnstartableGameTest() : WindowTestWith(kFolderTemplate) {}
};

TEST_P(UnstartableGameTest, ReportsItAndKeepsTheWindowOpenWithBothFilesSaved) {
  GetParam().prepare(folder);
  Form1& f = open();
  showWithVolumeMoved(f, dialogs);

  QTest::mouseClick(f.cmdstarten, Qt::LeftButton);

  ASSERT_EQ(dialogs.messages().size(), 1);
  const ScriptedDialogs::Call message = dialogs.messages().first();
  EXPECT_EQ(message.title, kErrorTitle);
  const QStringList lines = message.text.split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 2) << message.text.toStdString();
  EXPECT_TRUE(lines[0].contains(QDir::toNativeSeparators(gamePath(folder))))
      << message.text.toStdString();
  EXPECT_FALSE(lines[1].trimmed().isEmpty()) << "no reason: " << message.text.toStdString();
  EXPECT_TRUE(lines[1].contains(QString::fromUtf8(GetParam().reason)))
      << message.text.toStdString();
  EXPECT_FALSE(f.hasEnded());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(savedSettings().value(lineIndex(Line::Volume)), "37");
  EXPECT_TRUE(folder.exists(kMusicFile));
  QTest::qWait(200);
  EXPECT_FALSE(StandInGame::startedIn(folder)) << "something ran";

  // Once the game is there, the same window starts it.
  QFileInfo old(gamePath(folder));
  if (old.isDir()) {
    ASSERT_TRUE(QDir(old.filePath()).removeRecursively());
  }
  StandInGame game(folder);
  dialogs.calls.clear();
  QTest::mouseClick(f.cmdstarten, Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_TRUE(f.hasEnded());
  EXPECT_TRUE(game.finished(10000));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnstartableGameTest,
    testing::Values(
        Unstartable{
            .name = "Missing", .prepare = [](const ProgramFolder&) {}, .reason = "nicht gefunden"},
        Unstartable{
            .name = "AFolderOfThatName",
            .prepare =
                [](const ProgramFolder& f) { ASSERT_TRUE(QDir(f.path()).mkdir(kGameProgram)); },
            .reason = "kein ausführbares Programm"},
        Unstartable{.name = "NotExecutable",
                    .prepare =
                        [](const ProgramFolder& f) {
                          StandInGame(f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
                        },
                    .reason = "kein ausführbares Programm"},
        Unstartable{.name = "NoProgramInside",
                    .prepare =
                        [](const ProgramFolder& f) {
                          QFile game(gamePath(f));
                          ASSERT_TRUE(game.open(QIODevice::WriteOnly));
                          game.write("no program, no interpreter line\n");
                          game.close();
                          ASSERT_TRUE(game.setPermissions(game.permissions() | QFile::ExeOwner));
                        },
                    .reason = ""}),
    rowName);

TEST_F(StartGameTest, ARelativeProgramFolderIsTakenFromWhereTheCallStarts) {
  StandInGame game(folder);
  const QFileInfo info(folder.path());
  ASSERT_TRUE(QDir::setCurrent(info.absolutePath()));

  EXPECT_TRUE(launch::startGame(info.fileName()).ok());

  const std::optional<GameStart> start = game.start(10000);
  ASSERT_TRUE(start) << "the game did not start";
  EXPECT_EQ(start->currentFolder, info.canonicalFilePath());
  EXPECT_TRUE(game.finished(10000));
}

TEST_F(StartGameTest, AFolderThatCannotBeMadeCurrentIsReportedAndLeavesTheCurrentFolder) {
  const QString before = QDir::currentPath();
  QTemporaryDir gone;
  const QString notThere = inFolder(gone.path(), "not there");
  const auto started = launch::startGame(notThere);
  ASSERT_FALSE(started.ok());
  EXPECT_EQ(started.error().kind, launch::StartError::Kind::CannotEnterFolder);
  EXPECT_EQ(started.error().code, ENOENT);
  EXPECT_TRUE(messages::gameNotStarted(started.error())
                  .contains("Der Ordner kann nicht zum aktuellen Ordner gemacht werden. Der "
                            "Ordner wurde nicht gefunden."))
      << messages::gameNotStarted(started.error()).toStdString();
  EXPECT_EQ(QDir::currentPath(), before);
}

// ------------------------------------------------------- Auf Updates prüfen

class AddressReceiver : public QObject {
  Q_OBJECT
 public:
  QStringList addresses;
 public Q_SLOTS:
  void open(const QUrl& url) { addresses.append(url.toString()); }
};

class UrlHandlerGuard {
 public:
  UrlHandlerGuard(QObject* receiver, const char* slot) {
    QDesktopServices::setUrlHandler(QStringLiteral("http"), receiver, slot);
  }
  ~UrlHandlerGuard() { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
};

// Every file below the folder with its bytes and time of change.
QStringList folderState(const QString& root) {
  QStringList state;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    state.append(QStringLiteral("%1 %2 %3")
                     .arg(info.filePath(), QString::number(info.lastModified().toMSecsSinceEpoch()),
                          QString::fromLatin1(
                              readFileBytes(info.filePath()).value_or(QByteArray()).toHex())));
  }
  state.sort();
  return state;
}

// What every named control of the window shows and holds.
QStringList controlState(const Form1& form) {
  QStringList state{form.windowTitle()};
  for (const QWidget* w : form.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_"))) continue;
    QString s = w->objectName() + (w->isVisibleTo(&form) ? " shown" : " hidden") +
                (w->isEnabled() ? "" : " disabled") + " tip:" + w->toolTip();
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
      s += QStringLiteral(" at %1:").arg(c->currentIndex());
      for (int i = 0; i < c->count(); ++i) s += c->itemText(i) + "=" + c->itemData(i).toString();
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
      s += " text:" + e->text();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
      s += " caption:" + b->text() + (b->isChecked() ? " checked" : "");
      if (auto* box = qobject_cast<const QCheckBox*>(w))
        s += QStringLiteral(" state %1").arg(box->checkState());
    } else if (auto* l = qobject_cast<const QListWidget*>(w)) {
      for (int i = 0; i < l->count(); ++i)
        s += " " + l->item(i)->text() + (l->item(i)->isSelected() ? "*" : "");
    } else if (auto* slider = qobject_cast<const QAbstractSlider*>(w)) {
      s += QStringLiteral(" value %1").arg(slider->value());
    } else if (auto* label = qobject_cast<const QLabel*>(w)) {
      s += " text:" + label->text();
    } else if (auto* shape = qobject_cast<const Shape*>(w)) {
      s += QStringLiteral(" colour %1").arg(shape->BackColor());
    } else if (auto* tabs = qobject_cast<const TabControl*>(w)) {
      s += QStringLiteral(" page %1").arg(tabs->currentPage());
    }
    state.append(s);
  }
  return state;
}

struct Handover {
  const char* name;
  const char* slot;  // the receiver's slot; one it lacks makes the hand-over fail
  bool handedOver;
};
void PrintTo(const Handover& c, std::ostream* os) { *os << c.name; }

using DownloadPageTest = WindowTestWith<Handover>;

// Each click hands the address over; nothing is written, nothing changes and
// nothing is said, also when the page cannot be opened.
TEST_P(DownloadPageTest, EachClickHandsOverTheAddressAndChangesNothing) {
  Form1& f = open();
  showWithVolumeMoved(f, dialogs);
  ASSERT_TRUE(f.speichern());  // both files there to stay unchanged
  f.lstmusik->AddItem(QStringLiteral("C:\\Musik\\Titel.mid"));
  const QStringList filesBefore = folderState(folder.path());
  const QStringList controlsBefore = controlState(f);
  AddressReceiver receiver;
  UrlHandlerGuard handler(&receiver, GetParam().slot);

  QTest::mouseClick(f.cmdupdate, Qt::LeftButton);
  QTest::mouseClick(f.cmdupdate, Qt::LeftButton);

  const QString expected =
      QStringLiteral("http://" TAVORIN_DOWNLOAD_HOST "/tavorin_download.html?version=211");
  if (GetParam().handedOver)
    EXPECT_EQ(receiver.addresses, QStringList({expected, expected}));
  else
    EXPECT_TRUE(receiver.addresses.isEmpty());
  EXPECT_TRUE(dialogs.calls.isEmpty());
  EXPECT_FALSE(f.hasEnded());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(controlState(f), controlsBefore);
  EXPECT_EQ(folderState(folder.path()), filesBefore);
  EXPECT_EQ(f.oeffnen(expected), GetParam().handedOver);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadPageTest,
    testing::Values(Handover{.name = "Opened", .slot = "open", .handedOver = true},
                    Handover{.name = "CannotBeOpened", .slot = "noSuchSlot", .handedOver = false}),
    rowName);

}  // namespace

#include "launch_test.moc"
