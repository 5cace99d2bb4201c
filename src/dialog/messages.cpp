/*
 * Builds the German texts the window shows when a file cannot be read or saved, the language file
 * or music list is short or damaged, the program folder cannot be named, or the game cannot be
 * started. describe turns a FileError's kind into one reason. Kinds where an open, read, write,
 * reservation or replacement failed get the system's cause added through withCause. The other
 * public functions wrap that reason with the path in native separators and say what became of the
 * data. The only shared state is the static table of causes.
 */
#include "dialog/messages.h"

#include <QDir>
#include <QHash>
#include <cerrno>

#include "files/textfile.h"
#include "settings/musiclist.h"

namespace messages {

namespace {

using Kind = files::FileError::Kind;

// The LineTooLong sentence prints kLongestLine >> 20 as whole MiB; this assert keeps that shift
// exact, so a limit of 4194304 bytes prints as 4, while a limit that is not a multiple of 1048576
// would be rounded down and misstated.
static_assert(files::kLongestLine % (1 << 20) == 0, "the sentence names whole MiB");

// Paths are shown with the platform's own separators, backslashes on Windows.
QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The system's cause in German where it has a sentence here, else in the
// system's own words.
QString describeCause(int code, const QString& words) {
  // Built once, on the first call; an errno value not listed here falls through to the words the
  // caller passed in.
  static const QHash<int, const char*> known = {
      {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
      {EFBIG, "Die Datei überschreitet die erlaubte Dateigröße."},
      {EDQUOT, "Das Speicherkontingent ist erschöpft."},
      {EROFS, "Der Datenträger ist schreibgeschützt."},
      {EACCES, "Der Zugriff wurde verweigert."},
      {EPERM, "Der Vorgang ist nicht erlaubt."},
      {EIO, "Beim Zugriff auf den Datenträger trat ein Ein-/Ausgabefehler auf."},
      {EISDIR, "An der Stelle der Datei liegt ein Ordner."},
      {ENOENT, "Der Ordner wurde nicht gefunden."},
      {ENOTDIR, "Ein Teil des Pfades ist kein Ordner."},
      {EBUSY, "Die Datei wird gerade vom System verwendet."},
      {ENAMETOOLONG, "Der Pfad ist zu lang."},
      {ELOOP, "Der Pfad enthält zu viele symbolische Verknüpfungen."},
      {EMFILE, "Das Programm hat zu viele Dateien geöffnet."},
      {ENFILE, "Im System sind zu viele Dateien geöffnet."},
      {EXDEV, "Die Datei liegt auf einem anderen Datenträger als ihr Ordner."},
  };
  // A code of 0 is never looked up, so a failure with no system code yields only the given words,
  // which may be empty.
  if (const auto it = known.find(code); code != 0 && it != known.end())
    return QString::fromUtf8(*it);
  return words;
}

QString withCause(const QString& reason, int code, const QString& words) {
  const QString cause = describeCause(code, words);
  // An empty cause leaves the reason alone rather than ending it with a stray blank.
  return cause.isEmpty() ? reason : reason + QLatin1Char(' ') + cause;
}

// The character as the player sees it; a code for what cannot be shown.
QString describeCharacter(const QString& character) {
  // Empty input gives an empty string, so the sentence then names no character.
  if (character.isEmpty()) return QString();
  const QChar c = character.at(0);
  // A two-unit string is read as a surrogate pair forming one code point outside the basic plane;
  // any other length takes the first unit alone as the code.
  const char32_t code =
      character.size() == 2 ? QChar::surrogateToUcs4(c, character.at(1)) : char32_t(c.unicode());
  // At least four hex digits, upper-cased: code 0x9 gives "U+0009" and 0x1F600 gives "U+1F600".
  const QString hex =
      QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
  // A lone surrogate is no character and cannot be drawn, so only its code is given.
  if (c.isSurrogate() && character.size() == 1) return hex;
  // Control and other unprintable characters are named by code, so the message never carries
  // invisible or layout-breaking text.
  if (!QChar::isPrint(code)) return hex;
  // Printable characters are shown in German quotation marks.
  return QStringLiteral("„%1“").arg(character);
}

// Turns the reason a music list is damaged into a sentence; FewerThanCount gives both numbers, so
// count 5 and found 3 read "nennt 5 Einträge, enthält aber nur 3".
QString describeProblem(const MusicListProblem& problem) {
  switch (problem.kind) {
    case MusicListProblem::Kind::Empty:
      return QStringLiteral("Die Datei ist leer.");
    case MusicListProblem::Kind::NoCount:
      return QStringLiteral("Die erste Zeile enthält keine Anzahl der Einträge.");
    case MusicListProblem::Kind::FewerThanCount:
      return QStringLiteral("Die Datei nennt %1 Einträge, enthält aber nur %2.")
          .arg(problem.count)
          .arg(problem.found);
  }
  // Reached only for a value outside the enumerators; the empty result then adds nothing to the
  // message.
  return QString();
}

}  // namespace

QString errorTitle() { return QStringLiteral("Fehler"); }

// Kinds that say what is wrong with the file or name stand alone; only kinds where an operation
// failed pass through caused and carry error.code and error.cause.
QString describe(const files::FileError& error) {
  const auto caused = [&error](const QString& reason) {
    return withCause(reason, error.code, error.cause);
  };
  switch (error.kind) {
    case Kind::NotFound:
      return QStringLiteral("Die Datei wurde nicht gefunden.");
    case Kind::FolderInPlace:
      return QStringLiteral("An der Stelle der Datei liegt ein Ordner.");
    case Kind::NotRegularFile:
      return QStringLiteral("An der Stelle der Datei liegt keine gewöhnliche Datei.");
    case Kind::CannotOpen:
      return caused(QStringLiteral("Die Datei konnte nicht geöffnet werden."));
    case Kind::CannotRead:
      return caused(QStringLiteral("Die Datei konnte nicht gelesen werden."));
    case Kind::LineTooLong:
      // The limit is shown in MiB, which the static_assert above keeps whole.
      return QStringLiteral("Eine Zeile der Datei ist länger als %1 MiB.")
          .arg(files::kLongestLine >> 20);
    case Kind::ListTooLong:
      // Names both limits of the music list, entries and characters.
      return QStringLiteral(
                 "Die Datei hat mehr als %1 Einträge oder mehr als %2 Zeichen; weitere "
                 "Einträge werden nicht gelesen.")
          .arg(kMostMusicEntries)
          .arg(kMostMusicCharacters);
    // error.line is the number of the line whose text holds the break.
    case Kind::LineBreakInLine:
      return QStringLiteral(
                 "Zeile %1 enthält einen Zeilenumbruch und ließe sich so nicht "
                 "unverändert wieder lesen.")
          .arg(error.line);
    case Kind::Unencodable:
      return QStringLiteral(
                 "Das Zeichen %1 kann in der Codepage Windows-1252 nicht gespeichert "
                 "werden.")
          .arg(describeCharacter(error.character));
    case Kind::EncoderFailed:
      return QStringLiteral("Der Text kann in der Codepage Windows-1252 nicht gespeichert werden.");
    case Kind::InvalidName:
      return QStringLiteral("Der Dateiname ist ungültig.");
    case Kind::FolderMissing:
      return QStringLiteral("Der Ordner wurde nicht gefunden.");
    case Kind::FolderIsFile:
      return QStringLiteral("Der Ordner ist kein Ordner, sondern eine Datei.");
    case Kind::CannotOpenForWriting:
      return caused(QStringLiteral("Die Datei konnte nicht zum Schreiben geöffnet werden."));
    case Kind::WriteIncomplete:
      return caused(QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden."));
    case Kind::CannotCommit:
      return caused(QStringLiteral("Die neue Datei konnte die bisherige nicht ersetzen."));
    case Kind::CannotReserve:
      return caused(
          QStringLiteral("Der Platz für den neuen Inhalt konnte nicht reserviert werden."));
    case Kind::TooLargeToWriteInPlace:
      return QStringLiteral(
          "Die Datei ist zu groß, um sie an ihrer Stelle zu überschreiben und ihren bisherigen "
          "Inhalt für einen Fehlschlag aufzuheben.");
    case Kind::FolderNotNameable:
      return caused(
          QStringLiteral("Der Name des Ordners ist in der Zeichenkodierung des "
                         "Systems nicht gültig."));
    case Kind::ProgramPathUnknown:
      // The system's own cause ("no such file") would only mislead here.
      return QStringLiteral("Das System hat nicht mitgeteilt, wo das Programm liegt.");
  }
  // Reached only for a kind outside the enumerators.
  return QString();
}

QString languageFileMissing() { return QStringLiteral("Die Sprachdatei wurde nicht gefunden."); }

// The path comes first, then describe's reason on its own line.
QString languageFileUnreadable(const files::FileError& error) {
  return QStringLiteral("Die Sprachdatei „%1“ konnte nicht gelesen werden.\n%2")
      .arg(native(error.path), describe(error));
}

// With a failure, reading stopped early and the error says why; without one, the file simply had
// fewer lines than required, as when lines is 120 and required 138.
QString languageFileIncomplete(const QString& path, qsizetype lines, int required,
                               const std::optional<files::FileError>& failure) {
  if (failure)
    return QStringLiteral(
               "Die Sprachdatei „%1“ ist unvollständig: Gelesen werden konnten nur %2 ihrer "
               "Zeilen, nötig sind %3.\n%4\nFehlende Texte bleiben leer.")
        .arg(native(path))
        .arg(lines)
        .arg(required)
        .arg(describe(*failure));
  return QStringLiteral(
             "Die Sprachdatei „%1“ ist unvollständig: Sie hat %2 Zeilen, "
             "nötig sind %3. Fehlende Texte bleiben leer.")
      .arg(native(path))
      .arg(lines)
      .arg(required);
}

// The first part says what went wrong: a read failure, with any format problem added on the next
// line, or a damaged list alone. The second part says what was taken and what saving will do,
// checked in this order: keepFile, then failure, then nothing taken, then some taken. A failure
// after 3 entries without keepFile gives "nur zum Teil gelesen" and "die Einträge davor (3)".
QString musicListIncomplete(const QString& path, const MusicListRead& read) {
  const qsizetype taken = read.entries.size();
  QString text;
  if (read.failure) {
    text =
        (taken == 0 ? QStringLiteral("Die Musikliste „%1“ konnte nicht gelesen werden.\n%2")
                    : QStringLiteral("Die Musikliste „%1“ konnte nur zum Teil gelesen werden.\n%2"))
            .arg(native(path), describe(*read.failure));
    if (read.problem) text += QLatin1Char('\n') + describeProblem(*read.problem);
  } else if (read.problem) {
    text = QStringLiteral("Die Musikliste „%1“ ist beschädigt: %2")
               .arg(native(path), describeProblem(*read.problem));
  }
  text += QLatin1Char('\n');
  if (read.keepFile)
    text += QStringLiteral(
        "Es wurde kein Eintrag übernommen. Beim Speichern bleibt die Datei unverändert, "
        "solange die Musikliste leer ist.");
  else if (read.failure)
    text += QStringLiteral(
                "Übernommen wurden die Einträge davor (%1); beim Speichern wird die Musikliste "
                "nur mit ihnen gespeichert.")
                .arg(taken);
  else if (taken == 0)
    text += QStringLiteral("Es wurde kein Eintrag übernommen; beim Speichern wird sie berichtigt.");
  else
    text += QStringLiteral(
                "Alle lesbaren Einträge (%1) wurden übernommen; beim Speichern wird sie "
                "berichtigt.")
                .arg(taken);
  return text;
}

// error.left tells the state the target file was left in; the three lists then name other files of
// the same save that stayed unchanged, were not created, or already hold the new content.
QString saveFailed(const files::FileError& error) {
  using Left = files::FileError::Left;
  QString text = QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.\n%2\n")
                     .arg(native(error.path), describe(error));
  switch (error.left) {
    case Left::Unchanged:
      text += QStringLiteral("Die bisherige Datei ist unverändert geblieben.");
      break;
    case Left::NotCreated:
      text += QStringLiteral("Die Datei konnte nicht angelegt werden.");
      break;
    case Left::NewContent:
      text += QStringLiteral("Sie enthält trotzdem schon den neuen Inhalt.");
      break;
    case Left::Damaged:
      text += QStringLiteral(
          "Ihr bisheriger Inhalt konnte nicht wiederhergestellt werden; die Datei ist jetzt "
          "unvollständig.");
      break;
  }
  for (const QString& other : error.unchanged)
    text += QStringLiteral("\nAuch „%1“ ist unverändert geblieben.").arg(native(other));
  for (const QString& other : error.notCreated)
    text += QStringLiteral("\nAuch „%1“ wurde nicht angelegt.").arg(native(other));
  for (const QString& other : error.replaced)
    text += QStringLiteral("\n„%1“ ist dagegen schon mit dem neuen Inhalt gespeichert.")
                .arg(native(other));
  return text;
}

// ProgramPathUnknown has no path to name, so it gets a sentence without one; every other kind
// quotes the path carried in the error.
QString programFolderUnnamed(const files::FileError& error) {
  const QString folder =
      error.kind == Kind::ProgramPathUnknown
          ? QStringLiteral("Der Ordner des Programms kann nicht bestimmt werden.")
          : QStringLiteral("Der Ordner des Programms „%1“ kann nicht genau benannt werden.")
                .arg(native(error.path));
  return QStringLiteral(
             "%1\n%2\nDas Programm wird beendet, ohne Einstellungen zu lesen oder zu "
             "speichern.")
      .arg(folder, describe(error));
}

// Each start kind maps to one reason, and withCause adds the system's cause when its code or words
// give one.
QString gameNotStarted(const launch::StartError& error) {
  using StartKind = launch::StartError::Kind;
  QString reason;
  switch (error.kind) {
    case StartKind::CannotEnterFolder:
      reason = QStringLiteral("Der Ordner kann nicht zum aktuellen Ordner gemacht werden.");
      break;
    case StartKind::ProgramMissing:
      reason = QStringLiteral("Das Programm wurde nicht gefunden.");
      break;
    case StartKind::NotExecutable:
      reason = QStringLiteral("Die Datei ist kein ausführbares Programm.");
      break;
    case StartKind::CannotStart:
      reason = QStringLiteral("Das Programm konnte nicht gestartet werden.");
      break;
  }
  return QStringLiteral(
             "Das Spiel „%1“ konnte nicht gestartet werden.\n%2\n"
             "Die Einstellungen sind gespeichert.")
      .arg(native(error.program), withCause(reason, error.code, error.cause));
}

}  // namespace messages
