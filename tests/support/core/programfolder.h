#pragma once

// A program folder of its own for each test: a temporary folder with daten/
// inside, never the real one.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "qtprinters.h"

class ProgramFolder {
 public:
  // withLanguages: copy the shipped language files into daten/.
  explicit ProgramFolder(bool withLanguages = true, const QString& nameTemplate = {});

  QString path() const { return dir_.path(); }
  QString daten() const;
  QString datenFile(const QString& name) const;

  // Writes daten/name: lines in Windows-1252, each ended by CR LF, or raw bytes.
  void write(const QString& name, const QStringList& lines) const;
  void writeBytes(const QString& name, const QByteArray& bytes) const;
  // Adds bytes to the end of daten/name: a tail that no line encoding makes.
  void appendBytes(const QString& name, const QByteArray& bytes) const;
  QByteArray bytes(const QString& name) const;
  // The lines of daten/name as the program would read them.
  QStringList lines(const QString& name) const;
  bool exists(const QString& name) const;
  void remove(const QString& name) const;

  // Puts in place of daten/name a file that the listing finds and whose read
  // fails, also for root; false when it cannot.
  bool makeUnreadable(const QString& name) const;

  // A language file of n lines: line 1 the language's name, line k (2 to n)
  // numberedLine(tag, k), lines past n absent.
  void writeLanguage(const QString& name, const QString& language, const QString& tag, int n) const;

  // Another spelling of daten beside the program (Daten, DATEN, ...): made
  // with the shipped language files or empty, a file in it, written and read
  // as in daten.
  void makeDaten(const QString& spelling, bool withLanguages = true) const;
  void copyShippedLanguages(const QString& spelling = QStringLiteral("daten")) const;
  QString fileIn(const QString& spelling, const QString& name) const;
  void writeIn(const QString& spelling, const QString& name, const QStringList& lines) const;
  QStringList linesIn(const QString& spelling, const QString& name) const;

 private:
  QTemporaryDir dir_;
};

// The shipped language files' folder, and the lines of one of its files.
QString shippedDaten();
QStringList shippedLanguage(const QString& name);

// Windows-1252 bytes as lines: CR LF or a bare LF ends a line, and the last
// line may have no end.
QStringList linesOf(const QByteArray& bytes);
// Lines as the Windows-1252 bytes of a file, each ended by CR LF.
QByteArray fileBytes(const QStringList& lines);

// Line k of a numbered file, "<tag> k", and lines first to last of it.
QString numberedLine(const QString& tag, int k);
QStringList numberedLines(const QString& tag, int last, int first = 1);

// The bytes of any file; nullopt when it cannot be read.
std::optional<QByteArray> readFileBytes(const QString& path);
// The bytes of any file, or "<unreadable>" where it cannot be read, so that
// a comparison with the bytes expected shows it.
QByteArray bytesAt(const QString& path);
// Makes or truncates a file with these bytes; false when it cannot.
bool writeFileBytes(const QString& path, const QByteArray& bytes);

// Makes path a file whose read fails, also for root: a link to this
// process's memory, whose address 0 gives an input/output error. False when
// the link cannot be made.
bool makeUnreadableFile(const QString& path);

// Writes an executable shell script; false when it cannot be written.
bool writeScript(const QString& path, const QString& body);
