#pragma once

// An invariant that does not hold is a finding: abort, so that libFuzzer
// keeps the input and the script fails.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                          \
    }                                                                                        \
  } while (0)

// The input as the program gets a file: a copy, as QFile::readAll gives it.
inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Language line k (from 1) as the table and the bindings must give it: empty
// where the file has no such line.
inline QString languageLine(const QStringList& lines, int k) {
  return k >= 1 && k <= lines.size() ? lines[k - 1] : QString();
}
