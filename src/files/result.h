#pragma once

// One way to say "done, or what went wrong" below the window: the failure as
// data (its kind, the path, the system's cause). The window's messages turn
// it into words.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>
#include <variant>

namespace files {

struct FileError {
  enum class Kind {
    // Reading
    NotFound,        // no file of that name, in any case
    FolderInPlace,   // a folder carries the file's name
    NotRegularFile,  // something else that is no regular file carries it
    CannotOpen,
    CannotRead,
    LineTooLong,  // longer than any line the file can hold
    ListTooLong,  // musik.txt: more entries, or text, than any real list holds
    // Encoding
    LineBreakInLine,  // line: a line holds a line feed
    Unencodable,      // character: the first one Windows-1252 cannot hold
    EncoderFailed,
    // Writing
    InvalidName,
    FolderMissing,
    FolderIsFile,
    CannotOpenForWriting,
    WriteIncomplete,         // the new content (or, in place, the file) stopped part-way
    CannotCommit,            // the new file could not take the old one's place
    CannotReserve,           // written in place: no room for the new content
    TooLargeToWriteInPlace,  // written in place: the old bytes cannot be kept to put back
    // The program's own folder
    FolderNotNameable,   // its name is not valid in the system's encoding
    ProgramPathUnknown,  // the system did not say where the program is
  };

  FileError(Kind k, QString p, QString c = {}) : kind(k), path(std::move(p)), cause(std::move(c)) {}
  // A failure the system reported by its error number; its words go with it.
  static FileError withCode(Kind k, QString p, int code) {
    FileError error{k, std::move(p), qt_error_string(code)};
    error.code = code;
    return error;
  }

  Kind kind;
  QString path;        // the file (or program) concerned
  QString cause;       // the system's message, where it gave one
  int code = 0;        // the system's error number, 0 where it gave none
  qsizetype line = 0;  // LineBreakInLine: the line, from 1
  QString character;   // Unencodable: the character (two for a surrogate pair), or empty

  // A save: what the file now holds, and the paths of the other files of
  // the same save by what they hold.
  enum class Left {
    Unchanged,   // its old bytes
    NotCreated,  // it was not there and still is not
    NewContent,  // the new content after all, though a step failed
    Damaged,     // neither: the old bytes could not be put back
  };
  Left left = Left::Unchanged;
  QStringList replaced;    // hold their new content
  QStringList unchanged;   // hold their old content
  QStringList notCreated;  // were not there and still are not
};

// Done: the value a result holds when there is nothing else to hand back.
struct Done {};

// A value, or the failure that kept it from being made.
template <class T = Done, class Error = FileError>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const Error& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

}  // namespace files
