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
// is written in full beside its old file, with the old file's owner, group,
// mode and access list, and only when all are complete are the old files
// replaced. A failure before the replacing changes no file.
//
// A file that cannot be replaced by a rename (the folder takes no new file,
// the file is a mount of its own, or the new file cannot be given who may
// read the old one) is written in place: that is settled for every file
// before any is replaced. The room for each such file's new content is
// taken before any is overwritten, and on a failure its old bytes are put
// back and read again.
//
// A failure names the file and what it now holds (FileError::left), and
// what each of the other files holds.
Result<> writeFiles(const QString& folder, const QList<FileContent>& files);

// One file saved as writeFiles saves several.
Result<> writeLines(const QString& folder, const QString& name, const QStringList& lines);

// For the whole process, before anything is saved: a write past the file
// size limit (RLIMIT_FSIZE) fails with EFBIG instead of ending the process by
// SIGXFSZ, so that a save can report it and, in place, put the old bytes back.
void failWritesPastSizeLimit();

}  // namespace files
