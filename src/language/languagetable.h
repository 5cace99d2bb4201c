#pragma once

// The lines of the chosen language file, numbered from 1. After a file of n
// lines, positions 0 to n+1 exist; a position the file did not fill reads as
// the empty text, so a short file never fails a binding.

#include <QStringList>

class LanguageTable {
 public:
  // Replaces the whole table: nothing of an earlier, longer file survives.
  void rebuild(const QStringList& lines);
  QString text(int line) const;
  // Number of positions (0 before the first load).
  int size() const { return int(positions_.size()); }

 private:
  QStringList positions_;
};

// Lines up to this one must be in a language file for every text to come from it.
inline constexpr int kLanguageLinesRequired = 137;
// The lines read from a language file: up to the last one the window shows
// (138) and the one after it.
inline constexpr int kLanguageLinesRead = 139;
