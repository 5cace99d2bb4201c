// How a saved file takes the old one's place: with the old one's owner,
// group, mode and access list, in place where a rename cannot do that or
// cannot replace the file at all, and with room for every file taken before
// any is overwritten. Real files, real mounts and real users: the children
// drop to a player's rights where those matter.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <optional>

#include "dialog/messages.h"
#include "files/savefile.h"
#include "inchild.h"
#include "programfacts.h"
#include "programfolder.h"
#include "rowname.h"

namespace {

struct Owner {
  uid_t uid;
  gid_t gid;
};

std::optional<Owner> account(const char* user, const char* groupName) {
  const passwd* u = getpwnam(user);
  const group* g = getgrnam(groupName);
  if (!u || !g) return std::nullopt;
  return Owner{u->pw_uid, g->gr_gid};
}

gid_t gamesGroup() {
  const group* g = getgrnam("games");
  return g ? g->gr_gid : gid_t(-1);
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

struct stat statOf(const QString& path) {
  struct stat st {};
  stat(native(path).constData(), &st);
  return st;
}

void own(const QString& path, uid_t uid, gid_t gid, mode_t mode) {
  ASSERT_EQ(chown(native(path).constData(), uid, gid), 0) << path.toStdString();
  ASSERT_EQ(chmod(native(path).constData(), mode), 0) << path.toStdString();
}

const QStringList kNewMusic = {"2", "/musik/eins.mp3", "/musik/zwei.mp3"};
const QStringList kNewSettings = {"17", "3", "9"};

// A daten folder of its own that other users may enter.
class Daten {
 public:
  Daten() {
    chmod(native(dir_.path()).constData(), 0755);
    EXPECT_TRUE(writeFileBytes(path(kMusicFile), "1\r\nalt.mp3\r\n"));
    EXPECT_TRUE(writeFileBytes(path(kSettingsFile), "5\r\n1\r\n10\r\n"));
  }
  QString folder() const { return dir_.path(); }
  QString path(const QString& name) const { return dir_.filePath(name); }
  files::Result<> saveBoth() const {
    return files::writeFiles(folder(), {{kMusicFile, kNewMusic}, {kSettingsFile, kNewSettings}});
  }
  void expectBothNew() const {
    EXPECT_EQ(bytesAt(path(kMusicFile)), fileBytes(kNewMusic));
    EXPECT_EQ(bytesAt(path(kSettingsFile)), fileBytes(kNewSettings));
  }
  // Nothing but the two files: no new file was left beside them.
  QStringList entries() const {
    return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                    QDir::Name);
  }

 private:
  QTemporaryDir dir_;
};

// What a child's save reports: "ok", or the message the player would read.
ChildReport saveReport(const Daten& daten) {
  const files::Result<> saved = daten.saveBoth();
  return {0, saved ? QByteArray("ok") : messages::saveFailed(saved.error()).toUtf8()};
}

// ------------------------------------------------ who may read the file

struct OwnerCase {
  const char* name;
  const char* user;
  const char* group;
  mode_t mode;
};

void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class KeepsWhoMayRead : public testing::TestWithParam<OwnerCase> {};

// A save by root (an administrator, or the game run as root once) leaves
// each file to its player and group, with its mode, so that the player's
// program and the game can still read it.
TEST_P(KeepsWhoMayRead, OwnerGroupAndModeStay) {
  const OwnerCase& c = GetParam();
  const std::optional<Owner> owner = account(c.user, c.group);
  if (!owner) GTEST_SKIP() << "no user " << c.user << " or group " << c.group;
  Daten daten;
  for (const QString& name : {kMusicFile, kSettingsFile})
    ASSERT_NO_FATAL_FAILURE(own(daten.path(name), owner->uid, owner->gid, c.mode));

  ASSERT_TRUE(daten.saveBoth().ok());
  daten.expectBothNew();
  for (const QString& name : {kMusicFile, kSettingsFile}) {
    const struct stat st = statOf(daten.path(name));
    EXPECT_EQ(st.st_uid, owner->uid) << name.toStdString();
    EXPECT_EQ(st.st_gid, owner->gid) << name.toStdString();
    EXPECT_EQ(st.st_mode & 07777, c.mode) << name.toStdString();
  }
  EXPECT_EQ(daten.entries(), (QStringList{kMusicFile, kSettingsFile}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeepsWhoMayRead,
    testing::Values(
        OwnerCase{.name = "player_alone", .user = "nobody", .group = "nogroup", .mode = 0600},
        OwnerCase{.name = "shared_by_group", .user = "root", .group = "games", .mode = 0660},
        OwnerCase{.name = "read_by_group", .user = "daemon", .group = "games", .mode = 0640}),
    rowName);

// An access list (here: daemon may read and write) goes to the new file.
TEST(KeepsWhoMayRead, TheAccessListStays) {
  Daten daten;
  const QByteArray acl = [] {
    // version 2; user::rw-, user:daemon:rw-, group::r--, mask::rw-, other::r--
    const auto entry = [](quint16 tag, quint16 perm, quint32 id) {
      QByteArray e(8, '\0');
      qToLittleEndian(tag, e.data());
      qToLittleEndian(perm, e.data() + 2);
      qToLittleEndian(id, e.data() + 4);
      return e;
    };
    QByteArray list(4, '\0');
    qToLittleEndian(quint32(2), list.data());
    return list + entry(0x01, 6, quint32(-1)) + entry(0x02, 6, 1) + entry(0x04, 4, quint32(-1)) +
           entry(0x10, 6, quint32(-1)) + entry(0x20, 4, quint32(-1));
  }();
  const QByteArray path = native(daten.path(kSettingsFile));
  if (setxattr(path.constData(), "system.posix_acl_access", acl.constData(), acl.size(), 0) != 0)
    GTEST_SKIP() << "no access lists on this file system";
  const mode_t mode = statOf(daten.path(kSettingsFile)).st_mode & 07777;

  ASSERT_TRUE(daten.saveBoth().ok());
  daten.expectBothNew();
  QByteArray now(256, '\0');
  const ssize_t size =
      getxattr(path.constData(), "system.posix_acl_access", now.data(), now.size());
  ASSERT_GT(size, 0) << "the access list was dropped";
  EXPECT_EQ(now.left(size), acl);
  EXPECT_EQ(statOf(daten.path(kSettingsFile)).st_mode & 07777, mode);
}

// ------------------------------------------ files a rename cannot replace

struct InPlaceCase {
  const char* name;
  // As root, before the child runs.
  std::function<void(const Daten&)> prepare;
  // In the child, before it saves: where it stands and who it is.
  std::function<bool(const Daten&)> enter;
  // The file that must be written in place, and who owns it afterwards.
  QString inPlace;
  const char* owner;
  const char* group;
};

void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

class WrittenInPlace : public testing::TestWithParam<InPlaceCase> {};

// Each file is saved the way it can be, decided before either is replaced:
// the one a rename cannot replace, or that a new file could not be given
// its owner and group, is written in place, and the save goes through.
TEST_P(WrittenInPlace, BothFilesAreSaved) {
  const InPlaceCase& c = GetParam();
  const std::optional<Owner> owner = account(c.owner, c.group);
  if (!owner || gamesGroup() == gid_t(-1)) GTEST_SKIP() << "the users and groups are not here";
  Daten daten;
  ASSERT_NO_FATAL_FAILURE(c.prepare(daten));
  const ino_t inode = statOf(daten.path(c.inPlace)).st_ino;

  const ChildRun run = runInChild([&]() -> ChildReport {
    if (!c.enter(daten)) return {77, {}};
    return saveReport(daten);
  });
  ASSERT_TRUE(run.exited) << "the save crashed";
  if (run.status == 77) GTEST_SKIP() << "cannot mount or change user here";
  ASSERT_EQ(run.text, "ok") << run.text.constData();
  daten.expectBothNew();
  const struct stat st = statOf(daten.path(c.inPlace));
  EXPECT_EQ(st.st_ino, inode) << "replaced, not written in place";
  EXPECT_EQ(st.st_uid, owner->uid);
  EXPECT_EQ(st.st_gid, owner->gid);
  EXPECT_EQ(daten.entries(), (QStringList{kMusicFile, kSettingsFile}));
}

// Both files belong to root and the group games, whose members share daten:
// a member may write them, but cannot give a new file root as its owner.
void sharedByGroup(const Daten& d) {
  ASSERT_NO_FATAL_FAILURE(own(d.folder(), 0, gamesGroup(), 0775));
  for (const QString& name : {kMusicFile, kSettingsFile})
    ASSERT_NO_FATAL_FAILURE(own(d.path(name), 0, gamesGroup(), 0660));
}

bool asMemberOfGames(const Daten&) {
  const std::optional<Owner> daemon = account("daemon", "daemon");
  return daemon && becomeUser(daemon->uid, daemon->gid, {gamesGroup()});
}

// Another player's writable settings.game in a shared folder with the
// sticky bit: it may be written, but not renamed onto.
void anotherPlayersFileInAStickyFolder(const Daten& d) {
  const std::optional<Owner> nobody = account("nobody", "nogroup");
  const std::optional<Owner> daemon = account("daemon", "daemon");
  ASSERT_TRUE(nobody && daemon);
  ASSERT_NO_FATAL_FAILURE(own(d.folder(), 0, 0, 01777));
  ASSERT_NO_FATAL_FAILURE(own(d.path(kSettingsFile), nobody->uid, nobody->gid, 0666));
  ASSERT_NO_FATAL_FAILURE(own(d.path(kMusicFile), daemon->uid, daemon->gid, 0644));
}

bool asDaemon(const Daten&) {
  const std::optional<Owner> daemon = account("daemon", "daemon");
  return daemon && becomeUser(daemon->uid, daemon->gid);
}

// settings.game as a file mounted on its own: renaming onto it fails with
// EBUSY, also for root. The mount is the child's alone.
QString mountSource(const Daten& d) { return d.folder() + QStringLiteral(".source"); }

void mountedSettings(const Daten& d) {
  ASSERT_TRUE(writeFileBytes(mountSource(d), bytesAt(d.path(kSettingsFile))));
}

bool withSettingsMounted(const Daten& d) {
  return ownMounts() &&
         mount(native(mountSource(d)).constData(), native(d.path(kSettingsFile)).constData(),
               nullptr, MS_BIND, nullptr) == 0;
}

INSTANTIATE_TEST_SUITE_P(Files, WrittenInPlace,
                         testing::Values(InPlaceCase{.name = "shared_by_group",
                                                     .prepare = sharedByGroup,
                                                     .enter = asMemberOfGames,
                                                     .inPlace = kSettingsFile,
                                                     .owner = "root",
                                                     .group = "games"},
                                         InPlaceCase{.name = "sticky_folder",
                                                     .prepare = anotherPlayersFileInAStickyFolder,
                                                     .enter = asDaemon,
                                                     .inPlace = kSettingsFile,
                                                     .owner = "nobody",
                                                     .group = "nogroup"}),
                         rowName);

// settings.game mounted on its own: written in place, through the mount,
// beside a replaced musik.txt.
TEST(WrittenInPlace, AMountedFileGetsItsNewContentThroughTheMount) {
  Daten daten;
  mountedSettings(daten);
  const ChildRun run = runInChild([&]() -> ChildReport {
    if (!withSettingsMounted(daten)) return {77, {}};
    return saveReport(daten);
  });
  ASSERT_TRUE(run.exited);
  if (run.status == 77) GTEST_SKIP() << "cannot mount here";
  ASSERT_EQ(run.text, "ok") << run.text.constData();
  EXPECT_EQ(bytesAt(mountSource(daten)), fileBytes(kNewSettings));
  EXPECT_EQ(bytesAt(daten.path(kMusicFile)), fileBytes(kNewMusic));
  QFile::remove(mountSource(daten));
}

// ------------------------------------------------------------ a full disk

// A small ext2 file system of its own: it reserves no room ahead
// (fallocate is not supported there), so room is only had by writing.
class Ext2Disk {
 public:
  Ext2Disk() {
    chmod(native(dir_.path()).constData(), 0755);
    image_ = dir_.filePath(QStringLiteral("disk.img"));
    mountPoint_ = dir_.filePath(QStringLiteral("daten"));
    QDir().mkpath(mountPoint_);
    QFile img(image_);
    if (!img.open(QIODevice::WriteOnly) || !img.resize(1 << 20)) return;
    img.close();
    mounted_ =
        QProcess::execute(QStringLiteral("mkfs.ext2"),
                          {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("1024"),
                           QStringLiteral("-m"), QStringLiteral("0"), image_}) == 0 &&
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-o"), QStringLiteral("loop"), image_, mountPoint_}) == 0;
  }
  ~Ext2Disk() {
    if (mounted_) QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint_});
  }
  bool mounted() const { return mounted_; }
  QString folder() const { return mountPoint_; }
  // Fills the disk to its last block.
  void fill() const {
    QFile filler(mountPoint_ + QStringLiteral("/.filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'f');
    while (filler.write(block) == block.size()) {
    }
  }

 private:
  QTemporaryDir dir_;
  QString image_;
  QString mountPoint_;
  bool mounted_ = false;
};

// daten read-only, its files writable: both are written in place. The new
// music list fits in its file's last block, the new settings.game needs
// one more, which the full disk does not have: neither file changes, and
// the message says so of both.
TEST(RoomFirst, AFullDiskThatReservesNothingChangesNeitherFile) {
  const std::optional<Owner> daemon = account("daemon", "daemon");
  if (!daemon) GTEST_SKIP() << "no user daemon";
  Ext2Disk disk;
  if (!disk.mounted()) GTEST_SKIP() << "cannot make and mount an ext2 image here";
  const QString music = disk.folder() + QStringLiteral("/") + kMusicFile;
  const QString settings = disk.folder() + QStringLiteral("/") + kSettingsFile;
  ASSERT_TRUE(writeFileBytes(music, "1\r\nalt.mp3\r\n"));
  ASSERT_TRUE(writeFileBytes(settings, "5\r\n1\r\n10\r\n"));
  ASSERT_NO_FATAL_FAILURE(disk.fill());
  for (const QString& path : {music, settings})
    ASSERT_NO_FATAL_FAILURE(own(path, daemon->uid, daemon->gid, 0644));
  ASSERT_NO_FATAL_FAILURE(own(disk.folder(), 0, 0, 0555));
  const QByteArray oldMusic = bytesAt(music);
  const QByteArray oldSettings = bytesAt(settings);
  const QStringList newMusic = {"3", "/musik/eins.mp3", "/musik/zwei.mp3", "/musik/drei.mp3"};
  const QStringList newSettings = {"17", QString(3000, QLatin1Char('p'))};

  const ChildRun run = runInChild([&]() -> ChildReport {
    if (!becomeUser(daemon->uid, daemon->gid)) return {77, {}};
    const files::Result<> saved =
        files::writeFiles(disk.folder(), {{kMusicFile, newMusic}, {kSettingsFile, newSettings}});
    if (saved) return {1, {}};
    return {saved.error().code == ENOSPC ? 0 : 2, messages::saveFailed(saved.error()).toUtf8()};
  });
  ASSERT_TRUE(run.exited);
  if (run.status == 77) GTEST_SKIP() << "cannot change user here";
  EXPECT_EQ(run.status, 0) << "1: reported success, 2: another cause\n" << run.text.constData();
  EXPECT_EQ(bytesAt(music), oldMusic) << "half a save: musik.txt was overwritten";
  EXPECT_EQ(bytesAt(settings), oldSettings);
  const QString message = QString::fromUtf8(run.text);
  EXPECT_TRUE(message.contains(QStringLiteral("Die bisherige Datei ist unverändert geblieben.")))
      << run.text.constData();
  EXPECT_TRUE(message.contains(QStringLiteral("Auch „%1“ ist unverändert geblieben.").arg(music)))
      << run.text.constData();
  EXPECT_TRUE(message.contains(QStringLiteral("kein Platz mehr frei"))) << run.text.constData();
}

}  // namespace
