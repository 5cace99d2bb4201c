#pragma once

// The modal dialogs the window shows. The window is given one of these, so
// that tests can answer the dialogs instead of a player.

#include <QString>
#include <optional>

class QWidget;

class DialogService {
 public:
  virtual ~DialogService() = default;
  // A message box with the critical icon and OK alone.
  virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
  // The colour dialog opened on initial (0x00BBGGRR); nullopt when cancelled.
  virtual std::optional<quint32> chooseColor(QWidget* parent, const QString& title,
                                             quint32 initial) = 0;
  // The file-open dialog with a filter in Qt's syntax; nullopt when cancelled.
  virtual std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title,
                                                const QString& qtFilter) = 0;
};

// The real dialogs.
class QtDialogService : public DialogService {
 public:
  void critical(QWidget* parent, const QString& title, const QString& text) override;
  std::optional<quint32> chooseColor(QWidget* parent, const QString& title,
                                     quint32 initial) override;
  std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title,
                                        const QString& qtFilter) override;
};
