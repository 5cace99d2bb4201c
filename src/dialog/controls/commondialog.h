#pragma once

// The window's one common dialog: title, filter, colour and file name stay
// in it between uses, as the music, colour and picture pickers rely on.

#include <QString>

class DialogService;
class QWidget;

// "Bilder (*.bmp;*.jpg)|*.bmp;*.jpg|Alle Dateien|*.*" in Qt's syntax:
// "Bilder (*.bmp;*.jpg) (*.bmp *.jpg);;Alle Dateien (*)".
QString convertFilter(const QString& filter);

class CommonDialog {
 public:
  CommonDialog(DialogService& dialogs, QWidget* owner) : dialogs_(dialogs), owner_(owner) {}

  QString DialogTitle;
  QString Filter;           // in the language file's |-syntax
  quint32 Color = 0;        // 0x00BBGGRR
  QString FileName;         // the last file chosen, empty until one is

  // Modal. True when a choice was made; a cancelled dialog keeps Color and
  // FileName as they were.
  bool ShowColor();
  bool ShowOpen();

 private:
  DialogService& dialogs_;
  QWidget* owner_;
};
