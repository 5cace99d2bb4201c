#pragma once

// The folder that holds the running program, by the bytes of its path.

#include <QByteArray>
#include <QString>

#include "files/result.h"

namespace files {

// The folder of the executable at executablePath (the system's bytes): a
// failure when Qt cannot name that folder exactly, that is when its name
// does not come back as the same bytes (not valid in the system's encoding).
// The failure's path shows the name as well as it can be shown.
Result<QString> folderOfExecutable(const QByteArray& executablePath);

// The folder of this process's own executable, as the system names it; a
// failure (no path) when the system does not say where that is.
Result<QString> ownProgramFolder();

}  // namespace files
