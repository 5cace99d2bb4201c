/*
 * Implements DialogService without showing anything: each call is appended to calls, and the
 * colour and file dialogs take their answers in order from the queues the test filled beforehand.
 */
#include "scripteddialogs.h"

#include <stdexcept>

void ScriptedDialogs::critical(QWidget*, const QString& title, const QString& text) {
  calls.append({QStringLiteral("critical"), title, text});
}

std::optional<quint32> ScriptedDialogs::chooseColor(QWidget*, const QString& title,
                                                    quint32 initial) {
  // The call is recorded before the queue is checked, so calls shows it even when the throw
  // follows.
  calls.append({QStringLiteral("color"), title, {}, initial});
  if (colors.empty()) throw std::logic_error("colour dialog shown without a scripted answer");
  const auto answer = colors.front();
  // Each answer is used once; a nullopt answer stands for a cancelled dialog.
  colors.pop_front();
  return answer;
}

std::optional<QString> ScriptedDialogs::chooseOpenFile(QWidget*, const QString& title,
                                                       const QString& qtFilter) {
  calls.append({QStringLiteral("open"), title, qtFilter});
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
