#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>

#include "dialog/messages.h"
#include "files/savefile.h"
#include "files/textfile.h"
#include "inchild.h"
#include "programfacts.h"
#include "programfolder.h"

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Everything in the folder, hidden entries included, so that a stray
// temporary file or a second spelling would show.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

std::string str(const QStringList& list) { return list.join(u("|")).toStdString(); }

using Kind = files::FileError::Kind;

// A read: the lines, or the kind of failure.
struct ReadOutcome {
  bool ok = false;
  QStringList lines;
  std::optional<Kind> failure;  // none when ok
};

ReadOutcome readOutcome(const QString& folder, const QString& name) {
  const files::Result<QStringList> read = files::readLines(folder, name);
  if (!read) return {false, {}, read.error().kind};
  return {true, read.value(), std::nullopt};
}

// A write's failure; nullopt when it was done.
std::optional<files::FileError> failureOf(const files::Result<>& written) {
  if (written) return std::nullopt;
  return written.error();
}

// The kind of a write's failure; nullopt when it was done.
std::optional<Kind> kindOf(const files::Result<>& written) {
  if (written) return std::nullopt;
  return written.error().kind;
}

// ---------------------------------------------------------------- decoding

struct LineEndCase {
  const char* label;
  QByteArray bytes;
  QStringList lines;
};

void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.label; }

class DecodeLinesTest : public testing::TestWithParam<LineEndCase> {};

TEST_P(DecodeLinesTest, SplitsAtLineEnds) {
  const LineEndCase& c = GetParam();
  EXPECT_EQ(files::decodeLines(c.bytes), c.lines)
      << "got " << str(files::decodeLines(c.bytes)) << ", want " << str(c.lines);
}

// The file read line by line splits exactly as the bytes decoded at once,
// whether taken whole or a line at a time.
TEST_P(DecodeLinesTest, ReaderSplitsTheFileTheSameWay) {
  const LineEndCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFileBytes(dir.filePath("f.txt"), c.bytes));
  const ReadOutcome whole = readOutcome(dir.path(), u("f.txt"));
  ASSERT_TRUE(whole.ok);
  EXPECT_EQ(whole.lines, c.lines) << "got " << str(whole.lines);
  for (qsizetype most = 0; most <= c.lines.size(); ++most) {
    const files::Result<QStringList> first = files::readLines(dir.path(), u("f.txt"), most);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value(), c.lines.mid(0, most)) << "first " << most;
  }
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, DecodeLinesTest,
    testing::Values(LineEndCase{"empty_file", QByteArray(), {}},
                    LineEndCase{"one_line_no_end", "abc", {"abc"}},
                    LineEndCase{"one_line_crlf", "abc\r\n", {"abc"}},
                    LineEndCase{"one_line_lf", "abc\n", {"abc"}},
                    LineEndCase{"crlf_then_last_without_end", "a\r\nb", {"a", "b"}},
                    LineEndCase{"mixed_lf_and_crlf", "a\nb\r\nc\n", {"a", "b", "c"}},
                    LineEndCase{"two_empty_lines", "\r\n\r\n", {"", ""}},
                    LineEndCase{"only_crlf", "\r\n", {""}}, LineEndCase{"only_lf", "\n", {""}},
                    LineEndCase{"empty_line_in_middle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                    LineEndCase{"lone_cr_stays_in_line", "a\rb\r\nc", {"a\rb", "c"}},
                    LineEndCase{"cr_cr_lf_keeps_one_cr", "a\r\r\n", {"a\r"}},
                    LineEndCase{"spaces_kept", "  a  \r\n", {"  a  "}}),
    [](const testing::TestParamInfo<LineEndCase>& tested) {
      return std::string(tested.param.label);
    });

TEST(DecodeLines, ReadsWindows1252Characters) {
  const QStringList lines = files::decodeLines(
      "Gr\xFC\xDF"
      "e \x80 \xE4\xF6\xFC\xC4\xD6\xDC\r\n");
  EXPECT_EQ(lines, QStringList{u("Grüße € äöüÄÖÜ")});
}

// The five bytes Windows-1252 leaves undefined must neither break a line nor
// vanish, and must come back as the same bytes.
TEST(DecodeLines, UndefinedBytesKeepLinesAndRoundTrip) {
  const QByteArray bytes("a\x81\x8D\x8F\x90\x9Dz\r\nnext\r\n");
  const QStringList lines = files::decodeLines(bytes);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines.at(0).size(), 7);
  EXPECT_EQ(lines.at(1), u("next"));
  const files::Result<QByteArray> again = files::encodeFile(u("f.txt"), lines);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.value(), bytes);
}

// ---------------------------------------------------------------- bounded reads

// A file as large as a disk holds, all of it a hole: reading it must cost
// what reading a small file costs.
class SparseFile {
 public:
  SparseFile(const QString& path, const QByteArray& start, qint64 size) {
    QFile f(path);
    ok_ = f.open(QIODevice::WriteOnly) && f.write(start) == start.size() && f.resize(size);
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

constexpr qint64 k32GB = 32LL * 1024 * 1024 * 1024;

TEST(BoundedRead, ALineLongerThanOneMiBFailsAndIsPassedOver) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray longLine(1024 * 1024 + 1, 'x');
  ASSERT_TRUE(
      writeFileBytes(dir.filePath("lang.txt"), "kurz\r\n" + longLine + "\r\nmehr\r\n" + longLine));
  const ReadOutcome read = readOutcome(dir.path(), u("lang.txt"));
  EXPECT_FALSE(read.ok);
  EXPECT_TRUE(read.lines.isEmpty());
  EXPECT_EQ(read.failure, Kind::LineTooLong);

  // Read up to the first failure, the lines before it are kept.
  files::Result<files::LineReader> leading = files::LineReader::open(dir.path(), u("lang.txt"));
  ASSERT_TRUE(leading.ok());
  const files::LeadingLines first = leading.value().lines(10);
  EXPECT_EQ(first.lines, QStringList{u("kurz")});
  ASSERT_TRUE(first.failure.has_value());
  EXPECT_EQ(first.failure->kind, files::FileError::Kind::LineTooLong);
  EXPECT_EQ(first.failure->path, dir.filePath("lang.txt"));

  // Read line by line, the long line is consumed and the next one follows,
  // also after a long last line without a line end.
  files::Result<files::LineReader> each = files::LineReader::open(dir.path(), u("lang.txt"));
  ASSERT_TRUE(each.ok());
  const QList<std::optional<QString>> lines = each.value().eachLine(10);
  EXPECT_EQ(lines,
            (QList<std::optional<QString>>{u("kurz"), std::nullopt, u("mehr"), std::nullopt}));

  // A line of exactly 1 MiB is a line.
  ASSERT_TRUE(
      writeFileBytes(dir.filePath("grenze.txt"), QByteArray(1024 * 1024, 'y') + "\r\nzwei"));
  const files::Result<QStringList> atLimit = files::readLines(dir.path(), u("grenze.txt"));
  ASSERT_TRUE(atLimit.ok());
  ASSERT_EQ(atLimit.value().size(), 2);
  EXPECT_EQ(atLimit.value()[0].size(), 1024 * 1024);
}

// A file that opens but whose every read fails (a process's memory at
// address 0 gives an input/output error, also for root): each line fails
// with the system's error number, and asking for more ends.
TEST(BoundedRead, AFailingReadFailsEachLineAskedFor) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(makeUnreadableFile(dir.filePath("kaputt.txt")));
  files::Result<files::LineReader> reader = files::LineReader::open(dir.path(), u("kaputt.txt"));
  ASSERT_TRUE(reader.ok());
  for (int k = 0; k < 3; ++k) {
    const files::Result<std::optional<QString>> line = reader.value().next();
    ASSERT_FALSE(line.ok());
    EXPECT_EQ(line.error().kind, files::FileError::Kind::CannotRead);
    EXPECT_EQ(line.error().code, EIO);
  }
  EXPECT_EQ(reader.value().eachLine(20), QList<std::optional<QString>>(20));
}

// The reader takes the file in reads of growing size: a line end, or the CR
// of one, may fall on any border between two reads, and a long line spans
// many of them.
TEST(BoundedRead, LinesAcrossReadBordersComeBackWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QByteArray bytes;
  QStringList want;
  const qsizetype lengths[] = {4094, 0, 4095, 1, 4096, 8190, 3, 700000, 0, 12345, 1024 * 1024, 5};
  int n = 0;
  for (const qsizetype length : lengths) {
    const char fill = char('a' + n++ % 26);
    bytes += QByteArray(length, fill);
    // Alternate CR LF and a bare LF, so that either sits on some border.
    bytes += n % 2 ? "\r\n" : "\n";
    want.append(QString(length, QLatin1Char(fill)));
  }
  bytes += "letzte";
  want.append(u("letzte"));
  ASSERT_TRUE(writeFileBytes(dir.filePath("f.txt"), bytes));
  const files::Result<QStringList> read = files::readLines(dir.path(), u("f.txt"));
  ASSERT_TRUE(read.ok()) << messages::describe(read.error()).toStdString();
  ASSERT_EQ(read.value().size(), want.size());
  for (qsizetype i = 0; i < want.size(); ++i)
    EXPECT_EQ(read.value()[i], want[i]) << "line " << i + 1 << " of length " << want[i].size();
}

// What a reading costs, in bytes read, in a process of its own: the work
// done, however busy the machine. -1 where the system does not tell.
qint64 bytesReadBy(const std::function<void()>& reading) {
  const ChildRun run = runInChild([&]() -> ChildReport {
    const qint64 before = bytesReadSoFar();
    reading();
    const qint64 after = bytesReadSoFar();
    if (before < 0 || after < 0) return {1, {}};
    return {0, QByteArray::number(after - before)};
  });
  return run.exited && run.status == 0 ? run.text.toLongLong() : -1;
}

TEST(BoundedRead, ThirtyTwoGigabyteSparseFileCostsNoMoreThanASmallOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const SparseFile named(dir.filePath("gross.lng"), "Riesig\r\nzwei\r\n", k32GB);
  const SparseFile hole(dir.filePath("loch.lng"), QByteArray(), k32GB);
  ASSERT_TRUE(named.ok() && hole.ok()) << "no sparse file here";

  const files::Result<QStringList> first = files::readLines(dir.path(), u("gross.lng"), 2);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.value(), (QStringList{u("Riesig"), u("zwei")}));
  // The hole is one line of zero bytes, far longer than any line may be.
  EXPECT_EQ(readOutcome(dir.path(), u("gross.lng")).failure, Kind::LineTooLong);
  EXPECT_FALSE(readOutcome(dir.path(), u("loch.lng")).ok);

  // Each of the three reads stops within its first line too long, having
  // read a little more than the longest line.
  const qint64 bytes = bytesReadBy([&] {
    (void)files::readLines(dir.path(), u("gross.lng"), 2);
    (void)files::readLines(dir.path(), u("gross.lng"));
    (void)files::readLines(dir.path(), u("loch.lng"));
  });
  ASSERT_GE(bytes, 0) << "no /proc/self/io here";
  EXPECT_LT(bytes, 3 * (files::kLongestLine + 64 * 1024)) << bytes << " bytes read";
  RecordProperty("bytes_read", std::to_string(bytes));
}

// Lines too long are passed over, and past kMostPassedOver the rest of the
// file fails: a file as large as a disk without a line end costs that bound
// and the longest line, however many lines are asked for.
TEST(BoundedRead, PassingOverStopsAtItsBound) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const SparseFile hole(dir.filePath("loch.txt"), "eins\r\n", k32GB);
  ASSERT_TRUE(hole.ok()) << "no sparse file here";
  // Twenty lines of 2 MiB, then one that could be read.
  ASSERT_TRUE(
      writeFileBytes(dir.filePath("lang.txt"),
                     (QByteArray(2 * 1024 * 1024, 'x') + "\r\n").repeated(20) + "ende\r\n"));

  for (const char* name : {"loch.txt", "lang.txt"}) {
    SCOPED_TRACE(name);
    QList<std::optional<QString>> lines;
    const qint64 bytes = bytesReadBy([&] {
      files::Result<files::LineReader> reader = files::LineReader::open(dir.path(), u(name));
      if (reader) lines = reader.value().eachLine(25);
      // Handed back through the bytes read: what the child saw.
      const bool asExpected = lines.size() == 25 && lines[0] == u("eins") &&
                              std::count(lines.begin() + 1, lines.end(), std::nullopt) == 24;
      const bool longLines =
          lines.size() == 25 && std::count(lines.begin(), lines.end(), std::nullopt) == 25;
      if (!(QString::fromUtf8(name) == u("loch.txt") ? asExpected : longLines)) _exit(2);
    });
    ASSERT_GE(bytes, 0) << "the lines were not as expected, or no /proc/self/io here";
    // At least the bound was passed over: the lines were consumed, not given up at once.
    EXPECT_GT(bytes, files::kMostPassedOver) << bytes << " bytes read";
    EXPECT_LT(bytes, files::kMostPassedOver + 2 * files::kLongestLine + 64 * 1024)
        << bytes << " bytes read";
    RecordProperty(std::string("bytes_read_") + name, std::to_string(bytes));
  }
}

// ---------------------------------------------------------------- encoding

struct EncodeCase {
  const char* label;
  QStringList lines;
  QByteArray bytes;  // expected, when encodable
  bool encodable;
  QString offending;  // first character that cannot be held (both halves of a pair)
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.label; }

class EncodeFileTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeFileTest, EncodesOrNamesTheCharacter) {
  const EncodeCase& c = GetParam();
  const files::Result<QByteArray> bytes = files::encodeFile(u("f.txt"), c.lines);
  if (c.encodable) {
    ASSERT_TRUE(bytes.ok()) << messages::describe(bytes.error()).toStdString();
    EXPECT_EQ(bytes.value(), c.bytes);
  } else {
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.error().kind, files::FileError::Kind::Unencodable);
    EXPECT_EQ(bytes.error().character, c.offending);
    EXPECT_EQ(bytes.error().path, u("f.txt"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, EncodeFileTest,
    testing::Values(
        EncodeCase{"no_lines", {}, QByteArray(), true, {}},
        EncodeCase{"one_empty_line", {""}, "\r\n", true, {}},
        EncodeCase{"umlauts_and_euro",
                   {u("Grüße"), u("5 €")},
                   "Gr\xFC\xDF"
                   "e\r\n5 \x80\r\n",
                   true,
                   {}},
        EncodeCase{"typographic_quotes",
                   {u("„a“ – …")},
                   "\x84"
                   "a\x93 \x96 \x85\r\n",
                   true,
                   {}},
        EncodeCase{"polish_l", {u("ok"), u("Łódź")}, {}, false, u("Ł")},
        EncodeCase{"later_line_counts", {u("ok"), u("ab"), u("xłx")}, {}, false, u("ł")},
        EncodeCase{"emoji_outside_bmp", {u("a😀")}, {}, false, u("😀")},
        EncodeCase{"lone_surrogate", {QString(QChar(0xD800))}, {}, false, QString(QChar(0xD800))},
        EncodeCase{"cyrillic", {u("Привет")}, {}, false, u("П")}),
    [](const testing::TestParamInfo<EncodeCase>& tested) {
      return std::string(tested.param.label);
    });

// ---------------------------------------------------------------- read/write

TEST(WriteLines, RoundTripsExactWindows1252Bytes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QStringList lines{u("Spieler Jörg"), u("Preis: 3 €"), u(""), u("Ende")};
  ASSERT_EQ(kindOf(files::writeLines(dir.path(), u("test.txt"), lines)), std::nullopt);
  EXPECT_EQ(bytesAt(dir.filePath("test.txt")),
            QByteArray("Spieler J\xF6rg\r\nPreis: 3 \x80\r\n\r\nEnde\r\n"));
  const ReadOutcome read = readOutcome(dir.path(), u("test.txt"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.failure, std::nullopt);
  EXPECT_EQ(read.lines, lines);
}

TEST(WriteLines, ReplacesLongerOldContentWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFileBytes(dir.filePath("a.txt"), QByteArray(5000, 'x')));
  ASSERT_EQ(kindOf(files::writeLines(dir.path(), u("a.txt"), {u("kurz")})), std::nullopt);
  EXPECT_EQ(bytesAt(dir.filePath("a.txt")), QByteArray("kurz\r\n"));
  EXPECT_EQ(entries(dir.path()), QStringList{u("a.txt")});
}

// A save needs nothing of /proc (a container or chroot may lack it): with
// an empty /proc mounted over it in a child, both files are replaced.
TEST(WriteLines, SavesWithoutProc) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFileBytes(dir.filePath(kMusicFile), "1\r\nalt.mp3\r\n"));
  ASSERT_TRUE(writeFileBytes(dir.filePath(kSettingsFile), "alt\r\n"));
  const ChildRun run = runInChild([&]() -> ChildReport {
    if (!hideProc()) return {kCannotHideProc, {}};
    if (QFile::exists(u("/proc/self/fd"))) return {2, "/proc is still there"};
    const files::Result<> written = files::writeFiles(
        dir.path(), {{kMusicFile, {u("1"), u("neu.mp3")}}, {kSettingsFile, {u("neu")}}});
    if (!written) return {1, messages::saveFailed(written.error()).toUtf8()};
    return {0, {}};
  });
  ASSERT_TRUE(run.exited);
  if (run.status == kCannotHideProc) GTEST_SKIP() << "cannot mount over /proc here";
  ASSERT_EQ(run.status, 0) << run.text.constData();
  EXPECT_EQ(bytesAt(dir.filePath(kMusicFile)), QByteArray("1\r\nneu.mp3\r\n"));
  EXPECT_EQ(bytesAt(dir.filePath(kSettingsFile)), QByteArray("neu\r\n"));
  EXPECT_EQ(entries(dir.path()), (QStringList{kMusicFile, kSettingsFile}));
}

TEST(WriteLines, UnencodableCharacterLeavesOldFileUntouched) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray old("alt\r\n\xE4\r\n");
  ASSERT_TRUE(writeFileBytes(dir.filePath("s.game"), old));
  const auto failure =
      failureOf(files::writeLines(dir.path(), u("s.game"), {u("neu"), u("Wrocław")}));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->kind, Kind::Unencodable);
  EXPECT_EQ(failure->character, u("ł"));
  EXPECT_EQ(bytesAt(dir.filePath("s.game")), old);
  EXPECT_EQ(entries(dir.path()), QStringList{u("s.game")});
}

TEST(WriteLines, UnencodableCharacterCreatesNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto failure = failureOf(files::writeLines(dir.path(), u("neu.game"), {u("日本")}));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->kind, Kind::Unencodable);
  EXPECT_EQ(failure->character, u("日"));
  EXPECT_TRUE(entries(dir.path()).isEmpty()) << str(entries(dir.path()));
}

TEST(WriteLines, MissingFolderIsReportedAndNotCreated) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString missing = dir.filePath("daten");
  EXPECT_EQ(kindOf(files::writeLines(missing, u("s.game"), {u("x")})), Kind::FolderMissing);
  EXPECT_FALSE(QFileInfo::exists(missing));
}

// A folder stands where the file belongs, in the same or another case.
class FolderInPlaceTest : public testing::TestWithParam<const char*> {};

TEST_P(FolderInPlaceTest, WriteFailsAndFolderStays) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folderName = u(GetParam());
  ASSERT_TRUE(QDir(dir.path()).mkdir(folderName));
  ASSERT_TRUE(writeFileBytes(dir.filePath(folderName + u("/inner.txt")), "keep"));
  EXPECT_EQ(kindOf(files::writeLines(dir.path(), kSettingsFile, {u("x")})), Kind::FolderInPlace);
  EXPECT_TRUE(QFileInfo(dir.filePath(folderName)).isDir());
  EXPECT_EQ(bytesAt(dir.filePath(folderName + u("/inner.txt"))), QByteArray("keep"));
  EXPECT_EQ(entries(dir.path()), QStringList{folderName});
}

TEST_P(FolderInPlaceTest, ReadNamesTheFolderNotAMissingFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(u(GetParam())));
  const ReadOutcome read = readOutcome(dir.path(), kSettingsFile);
  EXPECT_FALSE(read.ok);
  EXPECT_TRUE(read.lines.isEmpty());
  EXPECT_EQ(read.failure, Kind::FolderInPlace);
}

INSTANTIATE_TEST_SUITE_P(Files, FolderInPlaceTest,
                         testing::Values("settings.game", "Settings.GAME"));

// A FIFO is no regular file: reading it would block, writing beside it
// would make a second entry of the same name.
TEST(Files, FifoInPlaceIsNeitherReadNorReplaced) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(mkfifo(dir.filePath("Settings.game").toLocal8Bit().constData(), 0644), 0);
  EXPECT_EQ(kindOf(files::writeLines(dir.path(), kSettingsFile, {u("x")})), Kind::NotRegularFile);
  EXPECT_EQ(entries(dir.path()), QStringList{u("Settings.game")});
  EXPECT_FALSE(QFileInfo(dir.filePath("Settings.game")).isFile());

  const ReadOutcome read = readOutcome(dir.path(), kSettingsFile);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.failure, Kind::NotRegularFile);
  EXPECT_EQ(files::findFile(dir.path(), kSettingsFile), QString());
  EXPECT_TRUE(files::listFiles(dir.path(), u(".game")).isEmpty());
}

TEST(ReadLines, MissingFileAndMissingFolderAreNotFound) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folders[] = {dir.path(), dir.filePath("fehlt")};
  for (const QString& folder : folders) {
    const ReadOutcome read = readOutcome(folder, kSettingsFile);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.lines.isEmpty());
    EXPECT_EQ(read.failure, Kind::NotFound) << folder.toStdString();
  }
}

TEST(ReadLines, EmptyFileGivesNoLines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFileBytes(dir.filePath("leer.lng"), QByteArray()));
  const ReadOutcome read = readOutcome(dir.path(), u("leer.lng"));
  ASSERT_TRUE(read.ok);
  EXPECT_TRUE(read.lines.isEmpty());
}

// ---------------------------------------------------------------- case

TEST(CaseInsensitiveFile, FindReadAndWriteUseTheStoredName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFileBytes(dir.filePath("Settings.GAME"), "alt\r\n"));
  EXPECT_EQ(files::findFile(dir.path(), kSettingsFile), u("Settings.GAME"));

  const ReadOutcome read = readOutcome(dir.path(), u("SETTINGS.game"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.lines, QStringList{u("alt")});

  ASSERT_EQ(kindOf(files::writeLines(dir.path(), kSettingsFile, {u("neu")})), std::nullopt);
  EXPECT_EQ(entries(dir.path()), QStringList{u("Settings.GAME")});
  EXPECT_EQ(bytesAt(dir.filePath("Settings.GAME")), QByteArray("neu\r\n"));
}

TEST(CaseInsensitiveFile, NewFileGetsTheGivenName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFileBytes(dir.filePath("other.game"), "x"));
  ASSERT_EQ(kindOf(files::writeLines(dir.path(), u("Neu.Game"), {u("a")})), std::nullopt);
  EXPECT_EQ(entries(dir.path()), (QStringList{u("Neu.Game"), u("other.game")}));
}

struct FindCase {
  const char* label;
  const char* asked;
  const char* found;  // "" when nothing is to be found
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.label; }

class FindFileTest : public testing::TestWithParam<FindCase> {};

// The folder: a regular file in mixed case, a hidden file, a folder, a
// symlink to a folder and a symlink to a file.
TEST_P(FindFileTest, FindsOnlyRegularVisibleFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFileBytes(dir.filePath("English.LNG"), "x"));
  ASSERT_TRUE(writeFileBytes(dir.filePath(".secret.lng"), "x"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(u("Ordner.lng")));
  ASSERT_TRUE(QFile::link(dir.filePath("Ordner.lng"), dir.filePath("link.lng")));
  ASSERT_TRUE(QFile::link(dir.filePath("English.LNG"), dir.filePath("alias.lng")));
  const FindCase& c = GetParam();
  EXPECT_EQ(files::findFile(dir.path(), u(c.asked)), u(c.found));
}

INSTANTIATE_TEST_SUITE_P(Files, FindFileTest,
                         testing::Values(FindCase{"exact", "English.LNG", "English.LNG"},
                                         FindCase{"lower", "english.lng", "English.LNG"},
                                         FindCase{"upper", "ENGLISH.LNG", "English.LNG"},
                                         FindCase{"hidden_file", ".secret.lng", ""},
                                         FindCase{"hidden_other_case", ".SECRET.LNG", ""},
                                         FindCase{"folder", "ordner.lng", ""},
                                         FindCase{"symlink_to_folder", "LINK.lng", ""},
                                         FindCase{"symlink_to_file", "Alias.lng", "alias.lng"},
                                         FindCase{"absent", "german.lng", ""},
                                         FindCase{"prefix_only", "English", ""},
                                         FindCase{"empty_name", "", ""}),
                         [](const testing::TestParamInfo<FindCase>& tested) {
                           return std::string(tested.param.label);
                         });

TEST(FindFile, MissingFolderFindsNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_EQ(files::findFile(dir.filePath("fehlt"), u("a.lng")), QString());
}

// ---------------------------------------------------------------- listing

TEST(ListFiles, MatchesSuffixInAnyCaseSortedIgnoringCase) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"german.lng", "English.LNG", "zulu.Lng", "Bavarian.lng", ".hidden.lng",
                           "notes.txt", "x.lngx", "lng"})
    ASSERT_TRUE(writeFileBytes(dir.filePath(name), "x"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(u("x.lng")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(u(".git")));

  const QStringList listed = files::listFiles(dir.path(), u(".lng"));
  EXPECT_EQ(listed,
            (QStringList{u("Bavarian.lng"), u("English.LNG"), u("german.lng"), u("zulu.Lng")}))
      << str(listed);
  EXPECT_EQ(files::listFiles(dir.path(), u(".LNG")), listed);
}

// Names equal but for case must still come out the same way every time.
TEST(ListFiles, NamesDifferingOnlyInCaseHaveAStableOrder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"b.lng", "a.lng", "A.lng", "B.LNG"})
    ASSERT_TRUE(writeFileBytes(dir.filePath(name), "x"));
  const QStringList listed = files::listFiles(dir.path(), u(".lng"));
  // In name order ignoring case; names equal but for case capitals first.
  EXPECT_EQ(listed, (QStringList{u("A.lng"), u("a.lng"), u("B.LNG"), u("b.lng")})) << str(listed);
  EXPECT_EQ(files::listFiles(dir.path(), u(".lng")), listed);
}

TEST(ListFiles, NothingMatchingGivesEmptyList) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFileBytes(dir.filePath("readme.txt"), "x"));
  ASSERT_TRUE(writeFileBytes(dir.filePath(".only.lng"), "x"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(u("dir.lng")));
  EXPECT_TRUE(files::listFiles(dir.path(), u(".lng")).isEmpty());
  EXPECT_TRUE(files::listFiles(dir.filePath("fehlt"), u(".lng")).isEmpty());
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_TRUE(files::listFiles(empty.path(), u(".lng")).isEmpty());
}

// ---------------------------------------------------------------- in place

// A folder that takes no new file, also for root: the immutable attribute.
// Its files can still be written.
class ImmutableFolder {
 public:
  explicit ImmutableFolder(const QString& folder)
      : fd_(open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    set_ = fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0 &&
           ioctl(fd_, FS_IOC_SETFLAGS, &(flags_ |= FS_IMMUTABLE_FL)) == 0;
  }
  ~ImmutableFolder() {
    if (set_) {
      flags_ &= ~FS_IMMUTABLE_FL;
      ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
    }
    if (fd_ >= 0) close(fd_);
  }
  bool set() const { return set_; }

 private:
  int fd_;
  int flags_ = 0;
  bool set_ = false;
};

// Where the folder takes no new file, the file itself is written: shorter
// and longer contents replace the old bytes exactly, with nothing beside.
TEST(WriteInPlace, ReplacesTheFileItselfWhereTheFolderTakesNoNewFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(writeFileBytes(dir.filePath("Settings.game"), QByteArray(5000, 'x')));
  ImmutableFolder immutable(dir.path());
  if (!immutable.set()) GTEST_SKIP() << "no immutable attribute on this file system";
  ASSERT_EQ(kindOf(files::writeLines(dir.path(), kSettingsFile, {u("kurz")})), std::nullopt);
  EXPECT_EQ(bytesAt(dir.filePath("Settings.game")), QByteArray("kurz\r\n"));
  const QStringList longer(3000, u("länger"));
  ASSERT_EQ(kindOf(files::writeLines(dir.path(), kSettingsFile, longer)), std::nullopt);
  EXPECT_EQ(bytesAt(dir.filePath("Settings.game")), QByteArray("l\xE4nger\r\n").repeated(3000));
  EXPECT_EQ(entries(dir.path()), QStringList{u("Settings.game")});
  // A file that is not there cannot be made.
  EXPECT_EQ(kindOf(files::writeLines(dir.path(), u("neu.game"), {u("x")})),
            Kind::CannotOpenForWriting);
  EXPECT_EQ(entries(dir.path()), QStringList{u("Settings.game")});
}

// ---------------------------------------------------------------- partial write

struct PartWayCase {
  const char* label;
  rlim_t limit;          // bytes a file may grow to
  int newLines;          // lines of about 40 bytes written over the old file
  bool inPlace = false;  // the folder takes no new file: the file is written in place
};

void PrintTo(const PartWayCase& c, std::ostream* os) { *os << c.label; }

class PartWayWriteTest : public testing::TestWithParam<PartWayCase> {};

// A write that the file size limit stops part-way: the child reports the
// failure through its exit code and the reason through a pipe; the old file
// must be byte for byte what it was, with no temporary file left behind.
// The small case stays within Qt's write buffer, where a short write would
// otherwise surface nowhere.
TEST_P(PartWayWriteTest, OldFileStaysWhole) {
  const PartWayCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QByteArray old;
  for (int i = 0; i < 20; ++i) old += "alte Zeile " + QByteArray::number(i) + " \xE4\r\n";
  ASSERT_LT(static_cast<rlim_t>(old.size()), c.limit);
  ASSERT_TRUE(writeFileBytes(dir.filePath("Settings.game"), old));

  QStringList lines;
  for (int i = 0; i < c.newLines; ++i) lines << u("neue Zeile %1 mit etwas Text, ä ö €").arg(i);
  ASSERT_GT(static_cast<rlim_t>(fileBytes(lines).size()), c.limit);
  std::optional<ImmutableFolder> immutable;
  if (c.inPlace) {
    immutable.emplace(dir.path());
    if (!immutable->set()) GTEST_SKIP() << "no immutable attribute on this file system";
  }

  const ChildRun run = runInChild([&]() -> ChildReport {
    signal(SIGXFSZ, SIG_DFL);
    files::failWritesPastSizeLimit();
    const rlimit limit{c.limit, c.limit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return {3, {}};
    const files::Result<> written = files::writeLines(dir.path(), kSettingsFile, lines);
    if (written) return {1, {}};
    // The limit is the cause, and the file holds its old bytes.
    const bool told =
        written.error().code == EFBIG && written.error().left == files::FileError::Left::Unchanged;
    return {told ? 0 : 2, messages::saveFailed(written.error()).toUtf8()};
  });
  ASSERT_TRUE(run.exited) << "child ended by signal " << run.status;
  EXPECT_EQ(run.status, 0) << "1: reported success, 2: another cause or file state, 3: set-up\n"
                           << run.text.constData();
  EXPECT_EQ(bytesAt(dir.filePath("Settings.game")), old);
  EXPECT_EQ(entries(dir.path()), QStringList{u("Settings.game")});
}

INSTANTIATE_TEST_SUITE_P(WriteLines, PartWayWriteTest,
                         testing::Values(PartWayCase{"within_write_buffer", 1024, 60},
                                         PartWayCase{"beyond_write_buffer", 64 * 1024, 20000},
                                         PartWayCase{"in_place", 1024, 60, true},
                                         PartWayCase{"in_place_large", 64 * 1024, 20000, true}),
                         [](const testing::TestParamInfo<PartWayCase>& tested) {
                           return std::string(tested.param.label);
                         });

}  // namespace
