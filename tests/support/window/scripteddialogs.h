#pragma once

// Dialogs answered by the test instead of a player: every call is recorded,
// and the answers are queued beforehand. Quiet, a colour or file dialog with
// no answer queued is cancelled; otherwise it is a fault of the test.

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
    QWidget* parent = nullptr;
    bool parentShown = false;  // the parent was on screen when the dialog came
  };

  void critical(QWidget* parent, const QString& title, const QString& text) override;
  std::optional<quint32> chooseColor(QWidget* parent, const QString& title,
                                     quint32 initial) override;
  std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title,
                                        const QString& qtFilter) override;

  // Answers for the next colour / file dialogs; nullopt cancels.
  std::deque<std::optional<quint32>> colors;
  std::deque<std::optional<QString>> openFiles;

  bool quiet = false;

  QList<Call> calls;
  QList<Call> messages() const;  // the critical message boxes only
};
