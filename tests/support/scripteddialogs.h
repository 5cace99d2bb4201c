#pragma once

// Dialogs answered by the test instead of a player: every call is recorded,
// and the answers are queued beforehand.

#include <QList>
#include <QString>
#include <deque>
#include <optional>

#include "dialog/controls/dialogservice.h"

class ScriptedDialogs : public DialogService {
 public:
  struct Call {
    QString kind;  // "critical", "color", "open"
    QString title;
    QString text;  // message text, or the Qt filter of a file dialog
    quint32 initialColor = 0;
  };

  void critical(QWidget*, const QString& title, const QString& text) override;
  std::optional<quint32> chooseColor(QWidget*, const QString& title, quint32 initial) override;
  std::optional<QString> chooseOpenFile(QWidget*, const QString& title,
                                        const QString& qtFilter) override;

  // Answers for the next colour / file dialogs; nullopt cancels.
  std::deque<std::optional<quint32>> colors;
  std::deque<std::optional<QString>> openFiles;

  QList<Call> calls;
  QList<Call> messages() const;  // the critical message boxes only
};
