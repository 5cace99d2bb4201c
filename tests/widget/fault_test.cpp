// The window under failing disks and a killed process: daten missing or
// read-only, a file read-only or a folder in its place, a write stopped
// part-way by the file size limit or a full disk (a small tmpfs), in place
// too, files as large as a disk, and the process killed during a save.
// Each runs the window in a process of its own (fault_helper), so that it can
// run as an unprivileged user (root writes through every permission), under
// RLIMIT_FSIZE or RLIMIT_AS, or be killed.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
#include <map>

#include "files/textfile.h"
#include "filewatch.h"
#include "standingame.h"
#include "windowfixture.h"

using settings::Line;
using settings::lineIndex;

namespace {

// A complete record naming german.lng, so that loading raises no message.
const QStringList kOldSettings = validSettings();
const QStringList kOldMusic = validMusicList();

enum class Runner { Plain, Unprivileged, FileSizeLimit };

struct HelperResult {
  bool finished = false;
  int exitCode = -1;
  QJsonObject output;
  QString errors;
};

std::string str(const QString& s) { return s.toStdString(); }

// Whoever the unprivileged runs are: nobody/nogroup when we are root.
struct Account {
  uid_t uid;
  gid_t gid;
};

// Only where setpriv can really drop to it (a container may lack CAP_SETUID).
std::optional<Account> unprivilegedAccount() {
  static const std::optional<Account> account = []() -> std::optional<Account> {
    const passwd* user = getpwnam("nobody");
    const group* grp = getgrnam("nogroup");
    if (!grp) grp = getgrnam("nobody");
    if (!user || !grp) return std::nullopt;
    const Account a{user->pw_uid, grp->gr_gid};
    QProcess probe;
    probe.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(a.uid), QStringLiteral("--regid=%1").arg(a.gid),
                 QStringLiteral("--clear-groups"), QStringLiteral("true")});
    if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
      return std::nullopt;
    return a;
  }();
  return account;
}

void chownTree(const QString& root, const Account& a) {
  ASSERT_EQ(lchown(QFile::encodeName(root).constData(), a.uid, a.gid), 0);
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext())
    ASSERT_EQ(lchown(QFile::encodeName(it.next()).constData(), a.uid, a.gid), 0)
        << str(it.filePath());
}

void setMode(const QString& path, mode_t mode) {
  ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0) << str(path);
}

// Runs the helper; the unprivileged run drops to nobody with setpriv after
// the folder has been handed over to it (the caller does that).
// addressLimit: the child's address space, so that a read of a whole huge
// file fails at once instead of swapping (not with AddressSanitizer, whose
// shadow memory needs far more address space than any limit would allow).
// How the helper runs: as whom, under which limits, through which program.
struct HelperRun {
  Runner runner = Runner::Plain;
  rlim_t sizeLimit = 0;
  rlim_t addressLimit = 0;
  // The unprivileged run's user (nobody by default) and its groups (none).
  std::optional<Account> player;
  QString groups;
  // A program, with its arguments, that runs the helper (strace).
  QStringList through;
};

HelperResult runHelper(const QStringList& args, const HelperRun& how) {
  const Runner runner = how.runner;
  const rlim_t sizeLimit = how.sizeLimit;
  const rlim_t addressLimit = how.addressLimit;
  const QStringList& through = how.through;
  QProcess process;
  QString program = QStringLiteral(TAVORIN_FAULT_HELPER);
  QStringList arguments = args;
  if (!through.isEmpty()) {
    arguments = through.mid(1) + QStringList{program} + args;
    program = through.first();
  }
  // Copied where nobody may read it: the build folder need not be open to all.
  QTemporaryDir binFolder;
  if (runner == Runner::Unprivileged && geteuid() == 0) {
    const std::optional<Account> account = how.player ? how.player : unprivilegedAccount();
    if (!account) return {};
    const QString copy = binFolder.filePath(QStringLiteral("fault_helper"));
    if (!QFile::copy(program, copy)) return {};
    chmod(QFile::encodeName(binFolder.path()).constData(), 0755);
    arguments = QStringList{QStringLiteral("--reuid=%1").arg(account->uid),
                            QStringLiteral("--regid=%1").arg(account->gid),
                            how.groups.isEmpty() ? QStringLiteral("--clear-groups")
                                                 : QStringLiteral("--groups=%1").arg(how.groups),
                            copy} +
                args;
    program = QStringLiteral("setpriv");
  }
  const rlim_t fileSizeLimit = sizeLimit;
  process.setChildProcessModifier([fileSizeLimit, addressLimit] {
    if (fileSizeLimit != 0) {
      // The default action, as from a shell: the program must make the
      // write fail with EFBIG itself rather than be ended by SIGXFSZ.
      signal(SIGXFSZ, SIG_DFL);
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(90);
    }
    if (addressLimit != 0) {
      const rlimit limit{addressLimit, addressLimit};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(91);
    }
  });
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  if (!through.isEmpty()) {
    // LeakSanitizer cannot work in a traced process; the other checks do.
    QStringList asan = env.value(QStringLiteral("ASAN_OPTIONS")).split(u':', Qt::SkipEmptyParts);
    asan.append(QStringLiteral("detect_leaks=0"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), asan.join(u':'));
  }
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  HelperResult result;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.finished = process.exitStatus() == QProcess::NormalExit;
  result.exitCode = process.exitCode();
  result.errors = QString::fromLocal8Bit(process.readAllStandardError());
  result.output = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
  return result;
}

QStringList strings(const QJsonValue& array) {
  QStringList list;
  for (const QJsonValue& v : array.toArray()) list.append(v.toString());
  return list;
}

// Name and bytes of every entry of daten, "/" for a folder: a stray file or
// a changed one shows.
std::map<QString, QByteArray> snapshot(const ProgramFolder& folder) {
  std::map<QString, QByteArray> files;
  const QDir daten(folder.daten());
  for (const QFileInfo& info :
       daten.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    files[info.fileName()] = info.isDir() ? QByteArray("/") : folder.bytes(info.fileName());
  }
  return files;
}

QByteArray entry(const std::map<QString, QByteArray>& files, const QString& name) {
  const auto it = files.find(name);
  return it == files.end() ? QByteArray("<none>") : it->second;
}

QString nativeDatenFile(const ProgramFolder& folder, const QString& name) {
  return QDir::toNativeSeparators(folder.datenFile(name));
}

// ------------------------------------------------------ failing disks

struct FaultCase {
  const char* label;
  Runner runner;
  // Before the helper runs; for the unprivileged run, after the folder has
  // been given to that user, so that a mode set here binds it.
  std::function<void(const ProgramFolder&)> spoil;
  // Each message of the load, in order: the file it names, or kLanguageNotFound.
  QStringList loadMessages;
  QString failing;          // the file the save reports; empty: it succeeds
  rlim_t sizeLimit = 0;     // RLIMIT_FSIZE of the window's process
  const char* state = "B";  // the new values given before "Spiel starten"
  // daten on a tmpfs of its own, filled up to this many free pages; -1: not
  int freePages = -1;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.label; }

void makeFolder(const ProgramFolder& p, const QString& name) {
  p.remove(name);
  ASSERT_TRUE(QDir(p.daten()).mkdir(name));
}

// A small tmpfs mounted over daten for one test, so that it can be filled.
class SmallDisk {
 public:
  explicit SmallDisk(const QString& folder) : folder_(QFile::encodeName(folder)) {
    mounted_ = mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=256k,mode=0755") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(folder_.constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

  // Fills the disk with a file of its own until exactly pages pages are free.
  bool leaveFree(int pages) const {
    const QByteArray filler = folder_ + "/.filler";
    const int fd = open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const QByteArray page(4096, 'f');
    off_t size = 0;
    while (write(fd, page.constData(), page.size()) == page.size()) size += page.size();
    const bool full = errno == ENOSPC && size >= off_t(pages) * 4096;
    const bool freed = full && ftruncate(fd, size - off_t(pages) * 4096) == 0;
    close(fd);
    return freed;
  }

 private:
  QByteArray folder_;
  bool mounted_ = false;
};

class FailingDisk : public testing::TestWithParam<FaultCase> {};

// "Spiel starten" after a fault: where the save fails, a message names the
// file and says truly what each file holds, both files are what they were
// (the pair is saved as one, and a file written in place gets its old bytes
// back), nothing is left beside them, and the game neither starts nor does
// the window end; where it succeeds, both files are new and the game starts.
TEST_P(FailingDisk, SpielStartenReportsAndLosesNothing) {
  const FaultCase& c = GetParam();
  if (c.runner == Runner::Unprivileged && geteuid() == 0 && !unprivilegedAccount())
    GTEST_SKIP() << "cannot run as an unprivileged user here (nobody, setpriv)";
  ProgramFolder folder;
  std::optional<SmallDisk> disk;
  if (c.freePages >= 0) {
    disk.emplace(folder.daten());
    if (!disk->mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    folder.copyShippedLanguages();
  }
  folder.write(kSettingsFile, kOldSettings);
  folder.write(kMusicFile, kOldMusic);
  StandInGame game(folder);
  if (c.runner == Runner::Unprivileged && geteuid() == 0) {
    ASSERT_NO_FATAL_FAILURE(chownTree(folder.path(), *unprivilegedAccount()));
  }
  ASSERT_NO_FATAL_FAILURE(c.spoil(folder));
  if (disk) {
    ASSERT_TRUE(disk->leaveFree(c.freePages));
  }
  const bool datenThere = QFileInfo(folder.daten()).isDir();
  const auto before = snapshot(folder);

  const HelperResult run =
      runHelper({folder.path(), QString::fromUtf8(c.state), QStringLiteral("start")},
                {.runner = c.runner, .sizeLimit = c.sizeLimit});
  // Give the folder back, so that reading and removing it always work.
  chmod(QFile::encodeName(folder.daten()).constData(), 0755);
  ASSERT_TRUE(run.finished) << "the window crashed or hung\n" << str(run.errors);
  ASSERT_EQ(run.exitCode, 0) << str(run.errors);

  const QStringList loadMessages = strings(run.output[QStringLiteral("load")]);
  ASSERT_EQ(loadMessages.size(), c.loadMessages.size()) << str(loadMessages.join("\n---\n"));
  for (int i = 0; i < loadMessages.size(); ++i) {
    const QString expected = c.loadMessages[i] == kLanguageNotFound
                                 ? c.loadMessages[i]
                                 : nativeDatenFile(folder, c.loadMessages[i]);
    EXPECT_TRUE(loadMessages[i].contains(expected))
        << "load message " << i << " should name " << str(expected) << ":\n"
        << str(loadMessages[i]);
  }
  const QStringList pressMessages = strings(run.output[QStringLiteral("press")]);
  const bool ended = run.output[QStringLiteral("ended")].toBool();
  const auto after = snapshot(folder);

  if (c.failing.isEmpty()) {
    EXPECT_TRUE(pressMessages.isEmpty()) << str(pressMessages.join("\n---\n"));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(game.started(5000));
    EXPECT_EQ(folder.lines(kSettingsFile).value(lineIndex(Line::Speed)), "17")
        << "settings.game was not renewed";
    EXPECT_EQ(folder.lines(kMusicFile).value(0), "4") << "musik.txt was not renewed";
  } else {
    ASSERT_EQ(pressMessages.size(), 1) << str(pressMessages.join("\n---\n"));
    const QString message = pressMessages[0];
    const QString& failing = c.failing;
    const QString other = failing == kMusicFile ? kSettingsFile : kMusicFile;
    const QString named = nativeDatenFile(folder, failing);
    EXPECT_TRUE(message.contains(named)) << "should name " << str(named) << ":\n" << str(message);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(game.started(300));
    // The failing file holds what it held, and the message says so: a file
    // that was not there (a folder in its place, no daten) was not made.
    const auto wasFile = [&before](const QString& name) {
      return entry(before, name) != "<none>" && entry(before, name) != "/";
    };
    EXPECT_EQ(entry(after, failing), entry(before, failing)) << str(failing) << " was changed";
    EXPECT_TRUE(message.contains(
        wasFile(failing) ? QStringLiteral("Die bisherige Datei ist unverändert geblieben.")
                         : QStringLiteral("Die Datei konnte nicht angelegt werden.")))
        << str(message);
    EXPECT_EQ(entry(after, other), entry(before, other)) << "half a save: " << str(other);
    EXPECT_TRUE(
        message.contains((wasFile(other) ? QStringLiteral("Auch „%1“ ist unverändert geblieben.")
                                         : QStringLiteral("Auch „%1“ wurde nicht angelegt."))
                             .arg(nativeDatenFile(folder, other))))
        << str(message);
  }
  // Nothing was left beside the files, and a missing daten was not made.
  std::vector<QString> namesBefore, namesAfter;
  for (const auto& [name, bytes] : before) namesBefore.push_back(name);
  for (const auto& [name, bytes] : after) namesAfter.push_back(name);
  EXPECT_EQ(namesAfter, namesBefore);
  EXPECT_EQ(QFileInfo(folder.daten()).isDir(), datenThere);
}

// settings.game belongs to root in a folder with the sticky bit: nobody may
// write it and make a file beside it, but not rename onto it, nor give a
// new file root as its owner. So it is written in place.
void refuseRenamingOntoSettings(const ProgramFolder& p) {
  ASSERT_EQ(lchown(QFile::encodeName(p.datenFile(kSettingsFile)).constData(), 0, 0), 0);
  setMode(p.datenFile(kSettingsFile), 0666);
  ASSERT_EQ(lchown(QFile::encodeName(p.daten()).constData(), 0, 0), 0);
  setMode(p.daten(), 01777);
}

// A music list longer than the file size limit, written in place: the
// limit refuses the new content before any byte of the old is touched.
void longMusicListInReadOnlyDaten(const ProgramFolder& p) {
  QStringList music{QStringLiteral("100")};
  for (int i = 0; i < 100; ++i) music << QStringLiteral("C:\\Musik\\Titel %1.mp3").arg(i);
  p.write(kMusicFile, music);
  const std::optional<Account> player = unprivilegedAccount();
  ASSERT_TRUE(player);
  ASSERT_EQ(
      lchown(QFile::encodeName(p.datenFile(kMusicFile)).constData(), player->uid, player->gid), 0);
  setMode(p.daten(), 0555);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailingDisk,
    testing::Values(
        FaultCase{.label = "nothing_wrong",
                  .runner = Runner::Plain,
                  .spoil = [](const ProgramFolder&) {},
                  .failing = {}},
        FaultCase{.label = "daten_missing",
                  .runner = Runner::Plain,
                  .spoil = [](const ProgramFolder& p) { QDir(p.daten()).removeRecursively(); },
                  .loadMessages = {kLanguageNotFound, "german.lng"},
                  .failing = kMusicFile},
        FaultCase{.label = "daten_read_only",
                  .runner = Runner::Unprivileged,
                  .spoil =
                      [](const ProgramFolder& p) {
                        for (const QString& name : QDir(p.daten()).entryList(QDir::Files))
                          setMode(p.datenFile(name), 0444);
                        setMode(p.daten(), 0555);
                      },
                  .failing = kMusicFile},
        // The files themselves may be written: the save writes them in place.
        FaultCase{.label = "daten_read_only_files_writable",
                  .runner = Runner::Unprivileged,
                  .spoil = [](const ProgramFolder& p) { setMode(p.daten(), 0555); },
                  .failing = {}},
        FaultCase{
            .label = "settings_game_read_only",
            .runner = Runner::Unprivileged,
            .spoil = [](const ProgramFolder& p) { setMode(p.datenFile(kSettingsFile), 0444); },
            .failing = kSettingsFile},
        FaultCase{.label = "musik_txt_read_only",
                  .runner = Runner::Unprivileged,
                  .spoil = [](const ProgramFolder& p) { setMode(p.datenFile(kMusicFile), 0444); },
                  .failing = kMusicFile},
        // Unreadable is passed over at load like a missing file; it cannot be
        // replaced either, so nothing of it is lost.
        FaultCase{.label = "settings_game_unreadable",
                  .runner = Runner::Unprivileged,
                  .spoil = [](const ProgramFolder& p) { setMode(p.datenFile(kSettingsFile), 0); },
                  .loadMessages = {kLanguageNotFound},
                  .failing = kSettingsFile},
        FaultCase{.label = "musik_txt_unreadable",
                  .runner = Runner::Unprivileged,
                  .spoil = [](const ProgramFolder& p) { setMode(p.datenFile(kMusicFile), 0); },
                  .loadMessages = {kMusicFile},
                  .failing = kMusicFile},
        FaultCase{.label = "folder_in_place_of_settings_game",
                  .runner = Runner::Plain,
                  .spoil = [](const ProgramFolder& p) { makeFolder(p, kSettingsFile); },
                  .loadMessages = {kLanguageNotFound},
                  .failing = kSettingsFile},
        FaultCase{.label = "folder_in_place_of_musik_txt",
                  .runner = Runner::Plain,
                  .spoil = [](const ProgramFolder& p) { makeFolder(p, kMusicFile); },
                  .failing = kMusicFile},
        // The file size limit stops the write after its first 2 KiB.
        FaultCase{.label = "musik_txt_stopped_part_way",
                  .runner = Runner::FileSizeLimit,
                  .spoil = [](const ProgramFolder&) {},
                  .failing = kMusicFile,
                  .sizeLimit = 2048,
                  .state = "B+music"},
        FaultCase{.label = "settings_game_stopped_part_way",
                  .runner = Runner::FileSizeLimit,
                  .spoil = [](const ProgramFolder&) {},
                  .failing = kSettingsFile,
                  .sizeLimit = 2048,
                  .state = "B+picture"},
        // Written in place (daten read-only, the files not): the limit stops
        // the write of the file itself, which gets its old bytes back.
        FaultCase{.label = "in_place_stopped_part_way",
                  .runner = Runner::Unprivileged,
                  .spoil = [](const ProgramFolder& p) { setMode(p.daten(), 0555); },
                  .failing = kMusicFile,
                  .sizeLimit = 2048,
                  .state = "B+music"},
        // A full disk under a file written in place: no room can be reserved.
        FaultCase{.label = "in_place_disk_full",
                  .runner = Runner::Unprivileged,
                  .spoil = [](const ProgramFolder& p) { setMode(p.daten(), 0555); },
                  .failing = kMusicFile,
                  .sizeLimit = 0,
                  .state = "B+music",
                  .freePages = 1},
        // Room for the new musik.txt but not for settings.game (two pages):
        // neither is replaced.
        FaultCase{.label = "disk_full_before_settings_game",
                  .runner = Runner::Plain,
                  .spoil = [](const ProgramFolder&) {},
                  .failing = kSettingsFile,
                  .sizeLimit = 0,
                  .state = "B+picture",
                  .freePages = 1},
        FaultCase{.label = "settings_game_of_another_owner_in_a_sticky_folder",
                  .runner = Runner::Unprivileged,
                  .spoil = refuseRenamingOntoSettings,
                  .failing = {}},
        // In place, the old file already past the limit: what is refused
        // leaves the old bytes, and the message says so.
        FaultCase{.label = "in_place_old_file_past_the_limit",
                  .runner = Runner::Unprivileged,
                  .spoil = longMusicListInReadOnlyDaten,
                  .failing = kMusicFile,
                  .sizeLimit = 2048,
                  .state = "B+music"}),
    [](const testing::TestParamInfo<FaultCase>& tested) {
      return std::string(tested.param.label);
    });

// daten shared by the members of the group games (files root:games 0660):
// one member saves, then another loads what the first saved and saves in
// turn, and the files stay the group's.
TEST(SharedDaten, EachMemberReadsWhatTheOtherSaved) {
  const passwd* daemon = getpwnam("daemon");
  const group* games = getgrnam("games");
  if (geteuid() != 0 || !daemon || !games || !unprivilegedAccount())
    GTEST_SKIP() << "needs root, the users daemon and nobody, and the group games";
  ProgramFolder folder;
  folder.write(kSettingsFile, kOldSettings);
  folder.write(kMusicFile, kOldMusic);
  setMode(folder.path(), 0755);
  ASSERT_NO_FATAL_FAILURE(chownTree(folder.daten(), Account{0, games->gr_gid}));
  setMode(folder.daten(), 02775);
  for (const QString& name : QDir(folder.daten()).entryList(QDir::Files))
    setMode(folder.datenFile(name), 0660);

  const struct {
    Account player;
    const char* state;
    const char* speed;
  } turns[] = {{{daemon->pw_uid, daemon->pw_gid}, "B", "17"}, {*unprivilegedAccount(), "A", "5"}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.state);
    const HelperResult run =
        runHelper({folder.path(), QString::fromUtf8(turn.state), QStringLiteral("apply")},
                  {.runner = Runner::Unprivileged, .player = turn.player, .groups = "games"});
    ASSERT_TRUE(run.finished && run.exitCode == 0) << str(run.errors);
    EXPECT_TRUE(strings(run.output["load"]).isEmpty())
        << "the other member's files could not be read:\n"
        << str(strings(run.output["load"]).join("\n---\n"));
    EXPECT_TRUE(strings(run.output["press"]).isEmpty())
        << str(strings(run.output["press"]).join("\n---\n"));
    EXPECT_EQ(folder.lines(kSettingsFile).value(lineIndex(Line::Speed)), turn.speed);
    for (const QString& name : {kSettingsFile, kMusicFile}) {
      struct stat st {};
      ASSERT_EQ(stat(QFile::encodeName(folder.datenFile(name)).constData(), &st), 0);
      EXPECT_EQ(st.st_uid, 0u) << str(name);
      EXPECT_EQ(st.st_gid, games->gr_gid) << str(name);
      EXPECT_EQ(st.st_mode & 07777, 0660u) << str(name);
    }
  }
}

// ------------------------------------------------- files as large as a disk

#ifdef __SANITIZE_ADDRESS__
constexpr rlim_t kAddressLimit = 0;
#else
constexpr rlim_t kAddressLimit = rlim_t(2) << 30;
#endif

struct HugeFileCase {
  const char* label;
  QString file;              // made a 32 GB hole in daten
  QStringList loadMessages;  // as in FaultCase
  // Instead of the hole: this line, then 20 MiB of repeat.
  const char* firstLine = nullptr;
  const char* repeat = nullptr;
  // The music list the load shows: the entries up to its bound.
  int musicLoaded = 2;
};

void PrintTo(const HugeFileCase& c, std::ostream* os) { *os << c.label; }

class HugeFile : public testing::TestWithParam<HugeFileCase> {};

// A 32 GB sparse file anywhere in daten, or a music list of millions of
// short lines, costs what a small file costs: the window reads hardly more
// and takes as little memory as with small files, says what it could not
// read, and saves. Work, not time: a busy machine changes neither.
TEST_P(HugeFile, CostsNoMoreThanASmallOne) {
  const HugeFileCase& c = GetParam();
  const auto prepare = [](const ProgramFolder& folder) {
    folder.write(kSettingsFile, kOldSettings);
    folder.write(kMusicFile, kOldMusic);
  };
  ProgramFolder usual;
  prepare(usual);
  const HelperResult baseline =
      runHelper({usual.path(), "B", "apply"}, {.addressLimit = kAddressLimit});
  ASSERT_TRUE(baseline.finished && baseline.exitCode == 0) << str(baseline.errors);

  ProgramFolder folder;
  prepare(folder);
  {
    QFile huge(folder.datenFile(c.file));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (c.repeat) {
      // Written a block at a time: the helper's peak memory counts this
      // process's too, from before it was started.
      const QByteArray block = QByteArray(c.repeat).repeated(64 * 1024 / qstrlen(c.repeat));
      ASSERT_GT(huge.write(QByteArray(c.firstLine) + "\r\n"), 0);
      for (int i = 0; i < 20 * 16; ++i) ASSERT_EQ(huge.write(block), block.size());
    } else if (!huge.resize(32LL << 30)) {
      GTEST_SKIP() << "no sparse files on this file system";
    }
  }
  const HelperResult run =
      runHelper({folder.path(), "B", "apply"}, {.addressLimit = kAddressLimit});
  ASSERT_TRUE(run.finished) << "the window crashed or hung\n" << str(run.errors);
  ASSERT_EQ(run.exitCode, 0) << str(run.errors);

  const QStringList loadMessages = strings(run.output["load"]);
  ASSERT_EQ(loadMessages.size(), c.loadMessages.size()) << str(loadMessages.join("\n---\n"));
  for (int i = 0; i < loadMessages.size(); ++i) {
    const QString expected = c.loadMessages[i] == kLanguageNotFound
                                 ? c.loadMessages[i]
                                 : nativeDatenFile(folder, c.loadMessages[i]);
    EXPECT_TRUE(loadMessages[i].contains(expected)) << str(loadMessages[i]);
  }
  EXPECT_TRUE(strings(run.output["press"]).isEmpty())
      << str(strings(run.output["press"]).join("\n"));
  EXPECT_EQ(folder.lines(kSettingsFile).value(lineIndex(Line::Speed)), "17")
      << "settings.game was not saved";

  EXPECT_EQ(run.output["musicLoaded"].toInt(), c.musicLoaded);

  // Each entry the list shows costs a few hundred bytes beside its text.
  const qint64 usualKiB = baseline.output["maxRssKiB"].toInteger();
  const qint64 hugeKiB = run.output["maxRssKiB"].toInteger();
  ASSERT_GT(usualKiB, 0);
  EXPECT_LT(hugeKiB, usualKiB + 8 * 1024 + c.musicLoaded / 2)
      << "peak memory " << hugeKiB << " KiB against " << usualKiB << " KiB with small files";
  // A huge file may cost its first line too long, read up to the bound of
  // a line, twice (a language file is read for the window and again for the
  // list), and what the reader passes over of lines too long; a read is at
  // most 64 KiB past what it needs.
  constexpr qint64 kAllowance = files::kMostPassedOver + 2 * (files::kLongestLine + 64 * 1024);
  const qint64 usualBytes = baseline.output["bytesRead"].toInteger();
  const qint64 hugeBytes = run.output["bytesRead"].toInteger();
  ASSERT_GT(usualBytes, 0) << "no /proc/self/io here";
  EXPECT_LT(hugeBytes, usualBytes + kAllowance)
      << "read " << hugeBytes << " bytes against " << usualBytes << " with small files";
  RecordProperty("peak_kib_usual_huge", std::to_string(usualKiB) + "/" + std::to_string(hugeKiB));
  RecordProperty("bytes_read_usual_huge",
                 std::to_string(usualBytes) + "/" + std::to_string(hugeBytes));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HugeFile,
    testing::Values(
        // Every line fails and is passed over, as in a missing file: no
        // language is named.
        HugeFileCase{
            .label = "settings_game", .file = kSettingsFile, .loadMessages = {kLanguageNotFound}},
        // Nothing taken: the list stays empty.
        HugeFileCase{.label = "musik_txt",
                     .file = kMusicFile,
                     .loadMessages = {kMusicFile},
                     .firstLine = nullptr,
                     .repeat = nullptr,
                     .musicLoaded = 0},
        // Lines short enough to be read, but far more than any list holds:
        // the entries up to the bound are taken.
        HugeFileCase{.label = "musik_txt_empty_lines_without_count",
                     .file = kMusicFile,
                     .loadMessages = {kMusicFile},
                     .firstLine = "Musik",
                     .repeat = "\r\n",
                     .musicLoaded = 65536},
        HugeFileCase{.label = "musik_txt_short_lines_huge_count",
                     .file = kMusicFile,
                     .loadMessages = {kMusicFile},
                     .firstLine = "999999999",
                     .repeat = "a.mp3\r\n",
                     .musicLoaded = 65536},
        HugeFileCase{.label = "language_file_not_chosen", .file = "riesig.lng"},
        HugeFileCase{
            .label = "chosen_language_file", .file = "german.lng", .loadMessages = {"german.lng"}}),
    [](const testing::TestParamInfo<HugeFileCase>& tested) {
      return std::string(tested.param.label);
    });

// ------------------------------------------------ a read that fails part-way

// strace, where it may trace a child here: it makes one system call fail as
// no file system can.
bool canInjectFaults() {
  QProcess probe;
  probe.start(QStringLiteral("strace"),
              {"-f", "-qq", "-o", "/dev/null", "-e", "inject=read:error=EIO:when=1000", "true"});
  return probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit &&
         probe.exitCode() == 0;
}

struct ReadErrorCase {
  const char* label;
  QString file;  // its second read fails with an input/output error
  QStringList lines;
  QStringList loadMessages;  // fragments of the one load message, or none
  QStringList savedSettings;
  QStringList savedMusic;
};

void PrintTo(const ReadErrorCase& c, std::ostream* os) { *os << c.label; }

class ReadError : public testing::TestWithParam<ReadErrorCase> {};

QStringList languageWithLongLine2() {
  QStringList lines = shippedLanguage(QStringLiteral("german.lng"));
  lines[1] = QString(6000, QLatin1Char('T'));
  return lines;
}

// A read that fails in the middle of a file, as a bad sector would make it:
// the first read takes 4 KiB, and the line that the second one falls in
// fails under the file's own rule. settings.game passes over that line and
// goes on after it; musik.txt keeps the paths before it; a language file
// keeps the lines before it. "Übernehmen" without a change then writes
// back every value the load could take.
TEST_P(ReadError, FailsOnlyWhatItFallsIn) {
  const ReadErrorCase& c = GetParam();
  if (!canInjectFaults()) GTEST_SKIP() << "strace cannot trace a child here";
  ProgramFolder folder;
  folder.write(kSettingsFile, kOldSettings);
  folder.write(kMusicFile, kOldMusic);
  const QString& file = c.file;
  folder.write(file, c.lines);
  const HelperResult run =
      runHelper({folder.path(), "keep", "apply"},
                {.through = {"strace", "-f", "-qq", "-o", "/dev/null", "-P", folder.datenFile(file),
                             "-e", "trace=read", "-e", "inject=read:error=EIO:when=2"}});
  ASSERT_TRUE(run.finished) << "the window crashed or hung\n" << str(run.errors);
  ASSERT_EQ(run.exitCode, 0) << str(run.errors);

  const QStringList loadMessages = strings(run.output["load"]);
  ASSERT_EQ(loadMessages.size(), c.loadMessages.isEmpty() ? 0 : 1)
      << str(loadMessages.join("\n---\n"));
  for (const QString& fragment : c.loadMessages) {
    const QString wanted = QString(fragment).replace("{file}", nativeDatenFile(folder, file));
    EXPECT_TRUE(loadMessages[0].contains(wanted)) << str(loadMessages[0]);
  }
  EXPECT_TRUE(strings(run.output["press"]).isEmpty());
  EXPECT_EQ(folder.lines(kSettingsFile), c.savedSettings);
  EXPECT_EQ(folder.lines(kMusicFile), c.savedMusic);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadError,
    testing::Values(
        // Line 1 longer than the first read: only it is lost.
        ReadErrorCase{.label = "settings_game",
                      .file = kSettingsFile,
                      .lines = validSettings({{Line::Speed, QString(6000, QLatin1Char('7'))}}),
                      .savedSettings = validSettings({{Line::Speed, "5"}}),
                      .savedMusic = kOldMusic},
        ReadErrorCase{
            .label = "musik_txt",
            .file = kMusicFile,
            .lines = {"4", "C:\\a.mp3", "C:\\b.mp3", QString(6000, QLatin1Char('c')), "C:\\d.mp3"},
            .loadMessages = {"„{file}“ konnte nur zum Teil gelesen werden.", "Ein-/Ausgabefehler",
                             "Übernommen wurden die Einträge davor (2)"},
            .savedSettings = kOldSettings,
            .savedMusic = {"2", "C:\\a.mp3", "C:\\b.mp3"}},
        ReadErrorCase{.label = "language_file",
                      .file = "german.lng",
                      .lines = languageWithLongLine2(),
                      .loadMessages =
                          {"„{file}“ ist unvollständig: Gelesen werden konnten nur 1 ihrer Zeilen",
                           "Ein-/Ausgabefehler"},
                      .savedSettings = kOldSettings,
                      .savedMusic = kOldMusic}),
    [](const testing::TestParamInfo<ReadErrorCase>& tested) {
      return std::string(tested.param.label);
    });

// ------------------------------------- a program folder without an exact name

bool writeRaw(const QByteArray& path, const QByteArray& bytes, mode_t mode) {
  const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return false;
  const bool written = write(fd, bytes.constData(), bytes.size()) == bytes.size();
  return close(fd) == 0 && written;
}

// The program in a folder whose name is no valid UTF-8 ("Spiel f\xfcr Zwei",
// made on another system), started from another program folder with daten and
// a game of its own: it says it cannot name its folder and reads, writes and
// starts nothing, neither there nor in its own folder.
TEST(OwnFolder, WithoutAnExactNameTheProgramEndsWithoutTouchingAnyDaten) {
  ProgramFolder current;
  current.write(kSettingsFile, kOldSettings);
  current.write(kMusicFile, kOldMusic);
  StandInGame game(current);
  const QByteArray settingsBefore = current.bytes(kSettingsFile);

  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QByteArray odd = QFile::encodeName(root.path()) + "/Spiel f\xfcr Zwei";
  ASSERT_EQ(mkdir(odd.constData(), 0755), 0);
  ASSERT_EQ(mkdir((odd + "/daten").constData(), 0755), 0);
  ASSERT_TRUE(writeRaw(odd + "/daten/" + QFile::encodeName(kSettingsFile),
                       current.bytes(kSettingsFile), 0644));
  QFile program(QStringLiteral(TAVORIN_PROGRAM));
  ASSERT_TRUE(program.open(QIODevice::ReadOnly));
  ASSERT_TRUE(writeRaw(odd + "/tavorin_einstellungen", program.readAll(), 0755));
  // Started through a link of a plain name; the program finds its folder
  // through the link, as the system resolves it.
  const QString link = QDir(root.path()).filePath(QStringLiteral("start"));
  ASSERT_EQ(
      symlink((odd + "/tavorin_einstellungen").constData(), QFile::encodeName(link).constData()),
      0);

  FileWatch watch;
  ASSERT_TRUE(watch.add(current.daten()));
  ASSERT_TRUE(watch.add(odd + "/daten"));
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(current.path());
  process.start(link, {});
  ASSERT_TRUE(process.waitForStarted());
  // The message box waits for a player; its text also goes to stderr.
  QByteArray errors;
  const bool said = QTest::qWaitFor(
      [&] {
        errors += process.readAllStandardError();
        return QString::fromLocal8Bit(errors).contains(
                   QStringLiteral("Das Programm wird beendet")) ||
               process.state() == QProcess::NotRunning;
      },
      10000);
  const QString message = QString::fromLocal8Bit(errors);
  EXPECT_TRUE(said) << "no message within 10 s";
  EXPECT_TRUE(message.contains(QStringLiteral("Der Ordner des Programms „"))) << str(message);
  EXPECT_TRUE(message.contains(QStringLiteral("Spiel f"))) << str(message);
  EXPECT_TRUE(message.contains(QStringLiteral("ohne Einstellungen zu lesen oder zu speichern")))
      << str(message);
  QTest::qWait(300);
  process.kill();
  process.waitForFinished();

  EXPECT_EQ(watch.events(), 0) << "a daten folder was read or written";
  EXPECT_EQ(current.bytes(kSettingsFile), settingsBefore);
  EXPECT_FALSE(game.started(300)) << "the current folder's game was started";
}

// ------------------------------------------------- killed during a save

struct Version {
  QByteArray settings;
  QByteArray music;
};

// The process killed at moments spread over several saves: afterwards each
// file is whole, the old or the new one, and what a new start loads is that
// file, not some leftover of the killed save.
using KilledDuringSave = WindowTest;

TEST_F(KilledDuringSave, EachFileIsTheOldOrTheNewOneWhole) {
  writeSettings(kOldSettings);
  // The two versions the loop writes by turns, each saved once to know its bytes.
  Version versions[2];
  const char* states[] = {"A+music", "B+music"};
  for (int v : {1, 0}) {
    const HelperResult run = runHelper({folder.path(), QString::fromUtf8(states[v]), "apply"}, {});
    ASSERT_TRUE(run.finished && run.exitCode == 0) << str(run.errors);
    ASSERT_TRUE(strings(run.output["press"]).isEmpty());
    versions[v] = {folder.bytes(kSettingsFile), folder.bytes(kMusicFile)};
  }
  ASSERT_NE(versions[0].settings, versions[1].settings);
  ASSERT_NE(versions[0].music, versions[1].music);
  const auto which = [&](const QByteArray& bytes, QByteArray Version::*file) {
    for (int v = 0; v < 2; ++v)
      if (bytes == versions[v].*file) return v;
    return -1;
  };

  constexpr int kMoments = 30;
  int seen[2] = {0, 0};
  for (int moment = 0; moment < kMoments; ++moment) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TAVORIN_FAULT_HELPER), {folder.path(), QStringLiteral("loop")});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray line;
    while (!line.endsWith('\n') && process.waitForReadyRead(30000)) line += process.readLine();
    ASSERT_TRUE(line.startsWith("ready "))
        << line.constData() << process.readAllStandardError().constData();
    // Spread over four saves, the odd step keeping the moments from lining
    // up with the start of a save.
    const qint64 perSave = qMax<qint64>(line.mid(6).trimmed().toLongLong(), 100);
    QThread::usleep(
        static_cast<unsigned long>(perSave * 4 * (moment * 7 % kMoments) / kMoments + moment * 13));
    process.kill();  // SIGKILL
    ASSERT_TRUE(process.waitForFinished());
    ASSERT_EQ(process.exitStatus(), QProcess::CrashExit) << "the loop ended by itself";

    const int settings = which(folder.bytes(kSettingsFile), &Version::settings);
    const int music = which(folder.bytes(kMusicFile), &Version::music);
    ASSERT_NE(settings, -1) << "settings.game is neither version, at moment " << moment;
    ASSERT_NE(music, -1) << "musik.txt is neither version, at moment " << moment;
    ++seen[settings];

    // A new start loads exactly these files: a save right away writes them
    // back byte for byte.
    Form1& window = open();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << str(dialogs.messages().value(0).text);
    ASSERT_TRUE(window.speichern());
    EXPECT_EQ(folder.bytes(kSettingsFile), versions[settings].settings);
    EXPECT_EQ(folder.bytes(kMusicFile), versions[music].music);
    form.reset();
  }
  // Kills that all fell before the first save, or after saves stopped,
  // would have shown one version only.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  RecordProperty("settings_old_new", std::to_string(seen[0]) + "/" + std::to_string(seen[1]));
}

}  // namespace
