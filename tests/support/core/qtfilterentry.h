#pragma once

// How Qt's file dialog reads one entry of a filter list: a description, then
// the patterns in the last parentheses (QPlatformFileDialogHelper::filterRegExp).
// Captured: 1 the description, 2 the patterns.

#include <QRegularExpression>

inline const QRegularExpression& qtFilterEntry() {
  static const QRegularExpression pattern(
      QStringLiteral("^(.*)\\(([a-zA-Z0-9_.,*? +;#\\-\\[\\]@\\{\\}/!<>\\$%&=^~:\\|]*)\\)$"));
  return pattern;
}
