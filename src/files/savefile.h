#pragma once

// Saving text files of a folder so that a save that fails never leaves a
// file half written, and says what each file now holds.

#include <QList>
#include <QString>
#include <QStringList>

#include "files/result.h"

namespace files {

struct FileContent {
  QString name;  // matched whatever its case, as for reading
  QStringList lines;
};

// Saves the files as one. Every file is encoded and checked first; then each
// is written in full beside its old file, and only when all are complete are
// the old files replaced, in the order given. A failure before the replacing
// changes no file.
//
// Where the folder takes no new file but an existing file may be written,
// that file is written in place: the room for its new content is reserved
// first, and on any failure its old bytes are put back and read again.
//
// A failure names the file and what it now holds (FileError::oldKept), and
// which of the other files already hold their new content and which their
// old one.
Result<> writeFiles(const QString& folder, const QList<FileContent>& files);

// One file saved as writeFiles saves several.
Result<> writeLines(const QString& folder, const QString& name, const QStringList& lines);

// For the whole process, before anything is saved: a write past the file
// size limit (RLIMIT_FSIZE) fails with EFBIG instead of ending the process by
// SIGXFSZ, so that a save can report it and, in place, put the old bytes back.
void failWritesPastSizeLimit();

}  // namespace files
