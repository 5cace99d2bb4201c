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

// The bytes of lines for writing, each followed by CR LF; nullopt when a
// character cannot be held by Windows-1252 (nothing is ever substituted).
// offending receives the first such character.
std::optional<QByteArray> encodeLines(const QStringList& lines, QChar* offending = nullptr);

// No line of the files is anywhere near this long: a longer one makes the
// file unreadable rather than costing its size in memory.
inline constexpr qsizetype kLongestLine = 1 << 20;  // bytes, without the line end
inline constexpr qsizetype kAllLines = std::numeric_limits<qsizetype>::max();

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

  // The next line; nullopt at the end of the file.
  Result<std::optional<QString>> next();
  // Up to most further lines.
  Result<QStringList> lines(qsizetype most);

 private:
  struct State;
  explicit LineReader(std::unique_ptr<State> state);
  std::unique_ptr<State> d_;
};

// The first most lines of folder/name (all of them by default).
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
