/*
 * Builds Qt's modal dialogs behind DialogService and runs them. Each public answer method gets its
 * dialog from a static factory that returns it configured but unshown, then runs it with exec and
 * converts the result. A colour comes back as 0x00BBGGRR, a file as the first selected name, and a
 * cancel as nullopt.
 */
#include "dialog/controls/dialogservice.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "dialog/controls/colour.h"
#include "dialog/controls/literaltext.h"

std::unique_ptr<QMessageBox> QtDialogService::criticalBox(QWidget* parent, const QString& title,
                                                          const QString& text) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, literalTitle(title), text,
                                           QMessageBox::Ok, parent);
  // Plain text shows the message as written, so a "<b>" in it appears literally instead of as
  // markup.
  box->setTextFormat(Qt::PlainText);
  return box;
}

void QtDialogService::critical(QWidget* parent, const QString& title, const QString& text) {
  // The returned box is a temporary, so it is deleted at the end of this statement, once exec
  // returns.
  criticalBox(parent, title, text)->exec();
}

std::unique_ptr<QColorDialog> QtDialogService::colorDialog(QWidget* parent, const QString& title,
                                                           quint32 initial) {
  // The stored colour has red in the low byte, so 0x000000FF opens the dialog on pure red.
  auto dialog = std::make_unique<QColorDialog>(colorFromBgr(initial), parent);
  dialog->setWindowTitle(literalTitle(title));
  return dialog;
}

std::optional<quint32> QtDialogService::chooseColor(QWidget* parent, const QString& title,
                                                    quint32 initial) {
  const auto dialog = colorDialog(parent, title, initial);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;  // cancelled
  return bgrFromColor(dialog->selectedColor());
}

std::unique_ptr<QFileDialog> QtDialogService::openFileDialog(QWidget* parent, const QString& title,
                                                             const QString& qtFilter) {
  auto dialog = std::make_unique<QFileDialog>(parent, literalTitle(title), QString(), qtFilter);
  // An open dialog that takes any typed name, of a file that does not exist
  // too. Desktops' own dialogs insist on an existing file; Qt's does not.
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::AnyFile);
  // The language file's descriptions name their patterns already.
  dialog->setOptions(QFileDialog::HideNameFilterDetails | QFileDialog::DontUseNativeDialog);
  return dialog;
}

std::optional<QString> QtDialogService::chooseOpenFile(QWidget* parent, const QString& title,
                                                       const QString& qtFilter) {
  const auto dialog = openFileDialog(parent, title, qtFilter);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;  // cancelled
  const QStringList chosen = dialog->selectedFiles();
  // An accepted dialog with no usable name answers like a cancel, so CommonDialog keeps its
  // FileName.
  if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
  return chosen.first();
}
