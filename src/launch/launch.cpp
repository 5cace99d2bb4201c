#include "launch/launch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace launch {

QString downloadAddress(const QString& host, int major, int minor, int revision) {
  return QStringLiteral("http://") + host + QStringLiteral("/tavorin_download.html?version=") +
         QString::number(major) + QString::number(minor) + QString::number(revision);
}

QString downloadAddress() {
  return downloadAddress(QStringLiteral(TAVORIN_DOWNLOAD_HOST), TAVORIN_VERSION_MAJOR,
                         TAVORIN_VERSION_MINOR, TAVORIN_VERSION_PATCH);
}

std::optional<QString> startGame(const QString& folder) {
  // Resolved before the change of folder, which would move a relative one.
  const QString programFolder = QDir(folder).absolutePath();
  if (!QDir::setCurrent(programFolder))
    return QStringLiteral("Der Ordner kann nicht zum aktuellen Ordner gemacht werden.");
  const QString program = QDir(programFolder).absoluteFilePath(kGameProgram);
  const QFileInfo info(program);
  if (!info.exists()) return QStringLiteral("Das Programm wurde nicht gefunden.");
  if (!info.isFile() || !info.isExecutable())
    return QStringLiteral("Die Datei ist kein ausführbares Programm.");
  QProcess process;
  process.setProgram(program);
  process.setArguments({});
  process.setWorkingDirectory(programFolder);
  if (!process.startDetached())
    return QStringLiteral("Das Programm konnte nicht gestartet werden: %1")
        .arg(process.errorString());
  return std::nullopt;
}

bool openAddress(const QString& address) {
  return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

}  // namespace launch
