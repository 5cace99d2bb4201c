/*
 * Builds a temporary program folder per test, with daten/ and optionally the shipped *.lng files,
 * and writes and reads files in it as Windows-1252 lines ended by CR LF. decode and encode convert
 * bytes and text through kHighBytes for 0x80 to 0x9F and map every other byte to the same code
 * point. linesOf and fileBytes build on them, and the ProgramFolder methods join a spelling of
 * daten and a file name to a path and use the free read and write helpers below.
 */
#include "programfolder.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

// Windows-1252 where it is not Latin-1: the bytes 0x80 to 0x9F (0 where the
// code page leaves a byte unassigned). Written out here rather than taken
// from the program's own conversion, so that the fixtures and the files read
// back are the bytes the game sees.
constexpr char16_t kHighBytes[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// One UTF-16 unit per byte, so the text is exactly as long as the bytes.
QString decode(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // A byte 0x93 looks up kHighBytes[0x13]; a zero entry, or any byte outside 0x80 to 0x9F,
    // becomes the code point of the byte itself.
    const char16_t high = byte >= 0x80 && byte < 0xA0 ? kHighBytes[byte - 0x80] : 0;
    text.append(QChar(high ? high : char16_t(byte)));
  }
  return text;
}

// The reverse of decode; a character that no Windows-1252 byte stands for throws, so a fixture can
// never be written in another encoding by accident.
QByteArray encode(const QString& text) {
  QByteArray bytes;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    const char16_t* high = std::find(std::begin(kHighBytes), std::end(kHighBytes), u);
    // u != 0 keeps a NUL character from matching one of the zero entries of the table; the byte is
    // the index found plus 0x80.
    if (u != 0 && high != std::end(kHighBytes))
      bytes.append(char(0x80 + (high - std::begin(kHighBytes))));
    else if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
      bytes.append(char(u));
    else
      throw std::runtime_error("fixture text not in Windows-1252");
  }
  return bytes;
}

}  // namespace

QString shippedDaten() { return QStringLiteral(TAVORIN_SHIPPED_DATEN); }

QStringList shippedLanguage(const QString& name) {
  QFile file(QDir(shippedDaten()).filePath(name));
  // Throws rather than returning no lines, so a test never compares with an empty list by mistake.
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no such shipped language file");
  return linesOf(file.readAll());
}

QStringList linesOf(const QByteArray& bytes) {
  // Splitting on LF alone leaves the CR of each CR LF at the end of its line, and the loop below
  // removes it.
  QStringList lines = decode(bytes).split(u'\n');
  // For "a\r\nb\r\n" the split gives "a\r", "b\r" and "", and the empty last piece is dropped;
  // empty bytes give no lines at all.
  if (lines.last().isEmpty()) lines.removeLast();  // the last line's end
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
  return lines;
}

namespace {
// The exact spelling, as the game makes it.
QString exactDaten() { return QStringLiteral("daten"); }
}  // namespace

// QTemporaryDir replaces the trailing XXXXXX of the template with random characters and removes
// the folder with everything in it when the object is destroyed.
ProgramFolder::ProgramFolder(bool withLanguages, const QString& nameTemplate)
    : dir_(nameTemplate.isEmpty() ? QDir::tempPath() + QStringLiteral("/tavorin-XXXXXX")
                                  : QDir::tempPath() + QLatin1Char('/') + nameTemplate) {
  if (!dir_.isValid()) throw std::runtime_error("cannot make a temporary program folder");
  makeDaten(exactDaten(), withLanguages);
}

void ProgramFolder::makeDaten(const QString& spelling, bool withLanguages) const {
  // mkdir fails where the folder already exists, so each spelling can be made only once per
  // ProgramFolder.
  if (!QDir(dir_.path()).mkdir(spelling)) throw std::runtime_error("cannot make a daten folder");
  if (withLanguages) copyShippedLanguages(spelling);
}

void ProgramFolder::copyShippedLanguages(const QString& spelling) const {
  // Copies only regular files matching *.lng, not subfolders; any copy that fails throws,
  // including one onto a file that is already there.
  for (const QString& name : QDir(shippedDaten()).entryList({QStringLiteral("*.lng")}, QDir::Files))
    if (!QFile::copy(QDir(shippedDaten()).filePath(name), fileIn(spelling, name)))
      throw std::runtime_error("cannot copy a shipped language file");
}

QString ProgramFolder::daten() const { return QDir(dir_.path()).filePath(exactDaten()); }

QString ProgramFolder::datenFile(const QString& name) const { return fileIn(exactDaten(), name); }

QString ProgramFolder::fileIn(const QString& spelling, const QString& name) const {
  return QDir(QDir(dir_.path()).filePath(spelling)).filePath(name);
}

QByteArray fileBytes(const QStringList& lines) {
  QByteArray bytes;
  // Each line is encoded on its own and gets CR LF, including the last line.
  for (const QString& line : lines) bytes += encode(line) + "\r\n";
  return bytes;
}

// numberedLine("Zeile", 3) gives "Zeile 3".
QString numberedLine(const QString& tag, int k) { return QStringLiteral("%1 %2").arg(tag).arg(k); }

QStringList numberedLines(const QString& tag, int last, int first) {
  QStringList lines;
  // Where first is greater than last the list is empty.
  for (int k = first; k <= last; ++k) lines.append(numberedLine(tag, k));
  return lines;
}

void ProgramFolder::write(const QString& name, const QStringList& lines) const {
  writeIn(exactDaten(), name, lines);
}

void ProgramFolder::writeIn(const QString& spelling, const QString& name,
                            const QStringList& lines) const {
  if (!writeFileBytes(fileIn(spelling, name), fileBytes(lines)))
    throw std::runtime_error("cannot write fixture file");
}

void ProgramFolder::writeBytes(const QString& name, const QByteArray& bytes) const {
  if (!writeFileBytes(datenFile(name), bytes))
    throw std::runtime_error("cannot write fixture file");
}

void ProgramFolder::appendBytes(const QString& name, const QByteArray& bytes) const {
  QFile file(datenFile(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot append to fixture file");
}

QByteArray ProgramFolder::bytes(const QString& name) const {
  // A file that is missing or cannot be read gives empty bytes, just like an empty file.
  return readFileBytes(datenFile(name)).value_or(QByteArray());
}

QStringList ProgramFolder::lines(const QString& name) const { return linesOf(bytes(name)); }

QStringList ProgramFolder::linesIn(const QString& spelling, const QString& name) const {
  return linesOf(readFileBytes(fileIn(spelling, name)).value_or(QByteArray()));
}

bool ProgramFolder::exists(const QString& name) const { return QFile::exists(datenFile(name)); }

// A directory is removed with all its contents; a missing name is passed over without an error.
void ProgramFolder::remove(const QString& name) const {
  QFileInfo info(datenFile(name));
  if (info.isDir())
    QDir(info.filePath()).removeRecursively();
  else
    QFile::remove(info.filePath());
}

bool ProgramFolder::makeUnreadable(const QString& name) const {
  // The old entry goes first because the link cannot be made over a name that already exists.
  remove(name);
  return makeUnreadableFile(datenFile(name));
}

std::optional<QByteArray> readFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

QByteArray bytesAt(const QString& path) {
  return readFileBytes(path).value_or(QByteArrayLiteral("<unreadable>"));
}

bool writeFileBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // Truncate drops any old content, and a short write counts as a failure.
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool makeUnreadableFile(const QString& path) {
  return QFile::link(QStringLiteral("/proc/self/mem"), path);
}

bool writeScript(const QString& path, const QString& body) {
  QFile script(path);
  // Only a failed write is caught here, not a short one.
  if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate) || script.write(body.toUtf8()) < 0)
    return false;
  script.close();
  // 0755: the fault tests run the program as another user.
  return script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                               QFileDevice::ExeOther);
}

void ProgramFolder::writeLanguage(const QString& name, const QString& language, const QString& tag,
                                  int n) const {
  write(name, QStringList{language} + numberedLines(tag, n, 2));
}
