/*
 * Builds the download page address, starts the game program detached from its own folder, and
 * hands an address to the desktop's default handler. startGame checks the folder, then whether the
 * program exists, then whether it is an executable file, and returns at the first check that
 * fails.
 */
#include "launch/launch.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <cerrno>

namespace launch {

QString downloadAddress(const QString& host, int major, int minor, int revision) {
  // The numbers are joined with no separator: major 1, minor 2, revision 3 give "version=123".
  return QStringLiteral("http://") + host + QStringLiteral("/tavorin_download.html?version=") +
         QString::number(major) + QString::number(minor) + QString::number(revision);
}

QString downloadAddress() {
  return downloadAddress(QStringLiteral(TAVORIN_DOWNLOAD_HOST), TAVORIN_VERSION_MAJOR,
                         TAVORIN_VERSION_MINOR, TAVORIN_VERSION_PATCH);
}

files::Result<files::Done, StartError> startGame(const QString& folder) {
  using Kind = StartError::Kind;
  // Each failure names folder joined with kGameProgram, as the caller gave the folder, not the
  // absolute path.
  const auto failure = [&folder](Kind kind, const QString& cause = {}, int code = 0) {
    return StartError{kind, QDir(folder).filePath(kGameProgram), cause, code};
  };
  // Resolved before the change of folder, which would move a relative one.
  const QString programFolder = QDir(folder).absolutePath();
  // chdir changes the current folder of this whole process, and it stays changed after startGame
  // returns, whether or not the start succeeds.
  if (chdir(QFile::encodeName(programFolder).constData()) != 0)
    return failure(Kind::CannotEnterFolder, qt_error_string(errno), errno);
  const QString program = QDir(programFolder).absoluteFilePath(kGameProgram);
  const QFileInfo info(program);
  if (!info.exists()) return failure(Kind::ProgramMissing);
  if (!info.isFile() || !info.isExecutable()) return failure(Kind::NotExecutable);
  QProcess process;
  process.setProgram(program);
  process.setArguments({});
  process.setWorkingDirectory(programFolder);
  if (!process.startDetached()) return failure(Kind::CannotStart, process.errorString());
  return files::Done{};
}

bool openAddress(const QString& address) {
  // StrictMode leaves a malformed address invalid rather than correcting it.
  return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

}  // namespace launch
