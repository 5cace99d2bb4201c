/*
 * Implements the dialog service with recorded calls and queued answers. Each method first appends
 * a Call with its parent and whether that parent was visible; only then do the colour and file
 * dialogs take the front of their queue. messages() filters that record afterwards.
 */
#include "scripteddialogs.h"

#include <QWidget>
#include <stdexcept>

namespace {

// A null parent counts as not shown.
bool shown(const QWidget* parent) { return parent && parent->isVisible(); }

}  // namespace

void ScriptedDialogs::critical(QWidget* parent, const QString& title, const QString& text) {
  calls.append({QStringLiteral("critical"), title, text, 0, parent, shown(parent)});
}

std::optional<quint32> ScriptedDialogs::chooseColor(QWidget* parent, const QString& title,
                                                    quint32 initial) {
  calls.append({QStringLiteral("color"), title, {}, initial, parent, shown(parent)});
  // Quiet is consulted only when the queue is empty, so a queued nullopt is still an answer and
  // cancels the dialog even when quiet is false.
  if (colors.empty() && quiet) return std::nullopt;
  if (colors.empty()) throw std::logic_error("colour dialog shown without a scripted answer");
  const auto answer = colors.front();
  colors.pop_front();
  return answer;
}

std::optional<QString> ScriptedDialogs::chooseOpenFile(QWidget* parent, const QString& title,
                                                       const QString& qtFilter) {
  calls.append({QStringLiteral("open"), title, qtFilter, 0, parent, shown(parent)});
  if (openFiles.empty() && quiet) return std::nullopt;
  if (openFiles.empty()) throw std::logic_error("file dialog shown without a scripted answer");
  const auto answer = openFiles.front();
  openFiles.pop_front();
  return answer;
}

QList<ScriptedDialogs::Call> ScriptedDialogs::messages() const {
  QList<Call> result;
  for (const Call& call : calls)
    if (call.kind == QStringLiteral("critical")) result.append(call);
  return result;
}
