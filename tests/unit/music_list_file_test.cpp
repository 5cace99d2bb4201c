// musik.txt as the reader takes it from a file: the count, then that many
// paths; what a damaged file keeps, and when its file is to be kept as it is.

#include <gtest/gtest.h>

#include <QDir>
#include <cerrno>

#include "files/textfile.h"
#include "programfacts.h"
#include "programfolder.h"
#include "settings/datenfolder.h"
#include "settings/musiclist.h"

namespace {

using Kind = files::FileError::Kind;

const QByteArray kTooLong = QByteArray(1024 * 1024 + 1, 'x');

struct ReadCase {
  const char* name;
  QByteArray bytes;
  QStringList entries;
  bool damaged;                 // a problem of the format is reported
  std::optional<Kind> failure;  // the reading stopped on this
  bool keepFile = false;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadMusicListTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadMusicListTest, TakesTheCountedPathsAndKeepsWhatItCannotTake) {
  const ReadCase& c = GetParam();
  ProgramFolder folder(false);
  folder.writeBytes(kMusicFile, c.bytes);
  files::Result<files::LineReader> reader = files::LineReader::open(folder.daten(), kMusicFile);
  ASSERT_TRUE(reader.ok());
  const MusicListRead read = readMusicList(reader);
  EXPECT_EQ(read.entries, c.entries);
  EXPECT_EQ(read.problem.has_value(), c.damaged);
  ASSERT_EQ(read.failure.has_value(), c.failure.has_value());
  if (c.failure) {
    EXPECT_EQ(read.failure->kind, *c.failure);
    EXPECT_EQ(read.failure->path, folder.datenFile(kMusicFile));
  }
  EXPECT_EQ(read.keepFile, c.keepFile);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadMusicListTest,
    testing::Values(
        ReadCase{"ZeroAlone", fileBytes({"0"}), {}, false, {}},
        ReadCase{"ZeroWithLinesAfter", fileBytes({"0", "a"}), {}, false, {}},
        ReadCase{"ExactCount", fileBytes({"2", "a", "b"}), {"a", "b"}, false, {}},
        ReadCase{"LastLineWithoutEnd", "2\r\na\r\nb", {"a", "b"}, false, {}},
        ReadCase{"BareLineFeeds", "2\na\nb\n", {"a", "b"}, false, {}},
        ReadCase{"LinesPastTheCountIgnored", fileBytes({"1", "a", "b"}), {"a"}, false, {}},
        ReadCase{"NegativeCount", fileBytes({"-1", "a"}), {}, false, {}},
        ReadCase{"BlanksAroundTheCount", fileBytes({" 2 ", "a", "b"}), {"a", "b"}, false, {}},
        ReadCase{"PathsKeptExactly",
                 fileBytes({"3", " a ", "", "C:\\Musik\\ä.mp3"}),
                 {" a ", "", "C:\\Musik\\ä.mp3"},
                 false,
                 {}},
        ReadCase{"Empty", "", {}, true, {}}, ReadCase{"EmptyFirstLineAlone", "\r\n", {}, true, {}},
        ReadCase{"EmptyFirstLine", fileBytes({"", "a"}), {"a"}, true, {}},
        ReadCase{"CountWithText", fileBytes({"2 Titel", "a", "b"}), {"a", "b"}, true, {}},
        ReadCase{"CountTooLargeForANumber", fileBytes({"99999999999", "a"}), {"a"}, true, {}},
        ReadCase{"FewerPathsThanCount", fileBytes({"3", "a", "b"}), {"a", "b"}, true, {}},
        ReadCase{"CountOnlyButNotZero", fileBytes({"1"}), {}, true, {}},
        // A first line that is no number and nothing after it: the whole list
        // may be in it, as with line ends of carriage returns alone.
        ReadCase{"NoCountAndNoPath", fileBytes({"drei"}), {}, true, {}, true},
        ReadCase{"CarriageReturnsAlone", "2\ra.mp3\rb.mp3\r", {}, true, {}, true},
        // A line that cannot be read ends the reading; the paths before it stay.
        ReadCase{
            "CountLineTooLong", kTooLong + "\r\n1\r\na\r\n", {}, false, Kind::LineTooLong, true},
        ReadCase{"FirstPathTooLong",
                 "2\r\n" + kTooLong + "\r\nb\r\n",
                 {},
                 false,
                 Kind::LineTooLong,
                 true},
        ReadCase{"ThirdPathTooLong",
                 "4\r\na\r\nb\r\n" + kTooLong + "\r\nd\r\n",
                 {"a", "b"},
                 false,
                 Kind::LineTooLong},
        ReadCase{
            "NoCountThenLineTooLong", "Musik\r\na\r\n" + kTooLong, {"a"}, true, Kind::LineTooLong},
        // Past the count the long line is never reached.
        ReadCase{"LineTooLongPastTheCount", "1\r\na\r\n" + kTooLong, {"a"}, false, {}}),
    [](const testing::TestParamInfo<ReadCase>& tested) { return std::string(tested.param.name); });

// A file that opens but whose every read fails (a process's memory at
// address 0): nothing taken, the file kept.
TEST(ReadMusicListTest, AFailingReadTakesNothingAndKeepsTheFile) {
  ProgramFolder folder(false);
  ASSERT_TRUE(folder.makeUnreadable(kMusicFile));
  files::Result<files::LineReader> reader = files::LineReader::open(folder.daten(), kMusicFile);
  ASSERT_TRUE(reader.ok());
  const MusicListRead read = readMusicList(reader);
  EXPECT_TRUE(read.entries.isEmpty());
  ASSERT_TRUE(read.failure.has_value());
  EXPECT_EQ(read.failure->kind, Kind::CannotRead);
  EXPECT_EQ(read.failure->code, EIO);
  EXPECT_TRUE(read.keepFile);
}

// A file there that cannot be opened: nothing taken, the file kept. A
// folder in its place is no list at all.
TEST(ReadMusicListTest, AFileThatCannotBeOpenedIsKeptAndAFolderIsNoList) {
  ProgramFolder folder(false);
  files::Result<files::LineReader> notOpened =
      files::FileError::withCode(Kind::CannotOpen, folder.datenFile(kMusicFile), EACCES);
  const MusicListRead read = readMusicList(notOpened);
  EXPECT_TRUE(read.entries.isEmpty());
  ASSERT_TRUE(read.failure.has_value());
  EXPECT_EQ(read.failure->code, EACCES);
  EXPECT_TRUE(read.keepFile);

  ASSERT_TRUE(QDir(folder.daten()).mkdir(kMusicFile));
  const files::Result<MusicListRead> folderRead = DatenFolder(folder.path()).readMusicList();
  ASSERT_FALSE(folderRead.ok());
  EXPECT_EQ(folderRead.error().kind, Kind::FolderInPlace);
}

TEST(MusicListLinesTest, CountThenEntries) {
  EXPECT_EQ(musicListLines({}), QStringList({"0"}));
  EXPECT_EQ(musicListLines({"a", "", "a"}), QStringList({"3", "a", "", "a"}));
}

}  // namespace
