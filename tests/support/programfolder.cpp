/*
 * Gives each test a temporary program folder with daten/, optionally with the shipped *.lng files,
 * and writes and reads files in daten/ through the program's own files::encodeLines and
 * files::decodeLines, so the fixtures use the same encoding as the program. writeScript writes an
 * executable shell script anywhere.
 */
#include "programfolder.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "files/textfile.h"

QString shippedDaten() { return QStringLiteral(TAVORIN_SHIPPED_DATEN); }

ProgramFolder::ProgramFolder(bool withLanguages, const QString& nameTemplate)
    : dir_(nameTemplate.isEmpty() ? QDir::tempPath() + QStringLiteral("/tavorin-XXXXXX")
                                  : QDir::tempPath() + QLatin1Char('/') + nameTemplate) {
  // daten/ has to be made here, since every other method writes into it.
  if (!dir_.isValid() || !QDir(dir_.path()).mkdir(QStringLiteral("daten")))
    throw std::runtime_error("cannot make a temporary program folder");
  if (!withLanguages) return;
  for (const QString& name : QDir(shippedDaten()).entryList({QStringLiteral("*.lng")}, QDir::Files))
    QFile::copy(QDir(shippedDaten()).filePath(name), datenFile(name));
}

QString ProgramFolder::daten() const { return QDir(dir_.path()).filePath(QStringLiteral("daten")); }

QString ProgramFolder::datenFile(const QString& name) const { return QDir(daten()).filePath(name); }

void ProgramFolder::write(const QString& name, const QStringList& lines) const {
  const auto encoded = files::encodeLines(lines);
  // encodeLines gives no value where some text has no Windows-1252 form.
  if (!encoded) throw std::runtime_error("fixture text not in Windows-1252");
  writeBytes(name, *encoded);
}

void ProgramFolder::writeBytes(const QString& name, const QByteArray& bytes) const {
  QFile file(datenFile(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write fixture file");
}

QByteArray ProgramFolder::bytes(const QString& name) const {
  QFile file(datenFile(name));
  // A file that is missing or cannot be read gives empty bytes, which decodeLines then reads as
  // its lines.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QStringList ProgramFolder::lines(const QString& name) const {
  return files::decodeLines(bytes(name));
}

bool ProgramFolder::exists(const QString& name) const { return QFile::exists(datenFile(name)); }

void ProgramFolder::remove(const QString& name) const {
  QFileInfo info(datenFile(name));
  // A directory is removed with all its contents, a file on its own.
  if (info.isDir())
    QDir(info.filePath()).removeRecursively();
  else
    QFile::remove(info.filePath());
}

bool writeScript(const QString& path, const QString& body) {
  QFile script(path);
  if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate) || script.write(body.toUtf8()) < 0)
    return false;
  script.close();
  // 0755: the fault tests run the program as another user.
  return script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                               QFileDevice::ExeOther);
}

void ProgramFolder::writeLanguage(const QString& name, const QString& tag, int n) const {
  QStringList lines;
  for (int k = 1; k <= n; ++k) lines.append(QStringLiteral("%1 %2").arg(tag).arg(k));
  write(name, lines);
}
