#include "dialog/controls/dialogservice.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "dialog/controls/colour.h"

void QtDialogService::critical(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
  box.exec();
}

std::optional<quint32> QtDialogService::chooseColor(QWidget* parent, const QString& title,
                                                    quint32 initial) {
  const QColor chosen = QColorDialog::getColor(colorFromBgr(initial), parent, title);
  if (!chosen.isValid()) return std::nullopt;  // cancelled
  return bgrFromColor(chosen);
}

std::optional<QString> QtDialogService::chooseOpenFile(QWidget* parent, const QString& title,
                                                       const QString& qtFilter) {
  // The language file's descriptions name their patterns already.
  const QString name = QFileDialog::getOpenFileName(parent, title, QString(), qtFilter, nullptr,
                                                    QFileDialog::HideNameFilterDetails);
  if (name.isEmpty()) return std::nullopt;  // cancelled
  return name;
}
