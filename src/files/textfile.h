#pragma once

// Text files of the daten folder: Windows-1252, lines ended by CR LF. Names
// are matched whatever their case, as on the game's home platform. Writing
// is savefile.h's.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <limits>
#include <memory>
#include <optional>

#include "files/result.h"

namespace files {

// Lines of a file's bytes: CR LF, a bare LF and a last line without a line
// end all end a line; a line end at the very end makes no extra empty line.
// A lone CR (not followed by LF) stays part of its line.
QStringList decodeLines(const QByteArray& bytes);

// No line of the files is anywhere near this long: a longer one is passed
// over rather than costing its size in memory.
inline constexpr qsizetype kLongestLine = 1 << 20;  // bytes, without the line end
inline constexpr qsizetype kAllLines = std::numeric_limits<qsizetype>::max();

// What a reader passes over of lines too long, at most, in one file: past it
// the rest of the file fails to read. Sixteen such lines of the shortest
// length, or one of any length: a damaged file, even one as large as a disk
// without a line end, costs at most this much reading.
inline constexpr qint64 kMostPassedOver = 16 * kLongestLine;

// The lines of a file up to the first that cannot be read.
struct LeadingLines {
  QStringList lines;
  std::optional<FileError> failure;  // what stopped the reading before its end
};

// Reads a file line by line, as decodeLines splits it, taking from the disk
// only what the lines asked for need.
class LineReader {
 public:
  // The name is matched whatever its case. A failure's path is folder/name
  // as asked for.
  static Result<LineReader> open(const QString& folder, const QString& name);
  LineReader(LineReader&&) noexcept;
  LineReader& operator=(LineReader&&) noexcept;
  ~LineReader();

  // The next line; nullopt at the end of the file. A line that fails (too
  // long, a read error) is consumed: the next call goes on after it, until
  // more than kMostPassedOver has been passed over.
  Result<std::optional<QString>> next();
  // Up to most further lines, stopping at the first that fails.
  LeadingLines lines(qsizetype most);
  // Up to most further lines, each on its own: nullopt for one that fails.
  // The list ends where the file does.
  QList<std::optional<QString>> eachLine(qsizetype most);

  // folder/name as asked for, for a failure of the caller's own.
  QString path() const;

 private:
  struct State;
  explicit LineReader(std::unique_ptr<State> state);
  std::unique_ptr<State> d_;
};

// The first most lines of folder/name (all of them by default); a failure
// when any of them cannot be read.
Result<QStringList> readLines(const QString& folder, const QString& name,
                              qsizetype most = kAllLines);

// The bytes of a file of lines, or why it cannot be written: a character
// Windows-1252 cannot hold, or a line feed inside a line. path names the
// file in the failure.
Result<QByteArray> encodeFile(const QString& path, const QStringList& lines);

// A name that can only name an entry of the folder itself: not empty, not
// "." or "..", no separator of either system, no NUL (the system would end
// the name there).
bool isPlainName(const QString& name);

// The path to write for folder/name: the existing file whatever the case of
// its name, or folder/name; a failure when no file of that name can be
// there (no folder, or something that is no regular file under the name).
Result<QString> fileToWrite(const QString& folder, const QString& name);

// The stored name of the regular, non-hidden file of folder whose name
// equals name whatever the case; "" when there is none.
QString findFile(const QString& folder, const QString& name);

// Names of the regular, non-hidden files of folder ending in suffix
// (case ignored), in name order ignoring case.
QStringList listFiles(const QString& folder, const QString& suffix);

}  // namespace files
