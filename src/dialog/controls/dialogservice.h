#pragma once

// The modal dialogs the window shows. The window is given one of these, so
// that tests can answer the dialogs instead of a player.

#include <QString>
#include <memory>
#include <optional>

class QColorDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

class DialogService {
 public:
  virtual ~DialogService() = default;
  // A message box with the critical icon and OK alone.
  virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
  // The colour dialog opened on initial (0x00BBGGRR); nullopt when cancelled.
  virtual std::optional<quint32> chooseColor(QWidget* parent, const QString& title,
                                             quint32 initial) = 0;
  // The file-open dialog with a filter in Qt's syntax: the name chosen or
  // typed, also of a file that does not exist; nullopt when cancelled.
  virtual std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title,
                                                const QString& qtFilter) = 0;
};

// The real dialogs. Every text is shown as written.
class QtDialogService : public DialogService {
 public:
  void critical(QWidget* parent, const QString& title, const QString& text) override;
  std::optional<quint32> chooseColor(QWidget* parent, const QString& title,
                                     quint32 initial) override;
  std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title,
                                        const QString& qtFilter) override;

  // The dialogs as they are shown, not yet shown.
  static std::unique_ptr<QMessageBox> criticalBox(QWidget* parent, const QString& title,
                                                  const QString& text);
  static std::unique_ptr<QColorDialog> colorDialog(QWidget* parent, const QString& title,
                                                   quint32 initial);
  static std::unique_ptr<QFileDialog> openFileDialog(QWidget* parent, const QString& title,
                                                     const QString& qtFilter);
};
