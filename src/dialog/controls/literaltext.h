#pragma once

// Texts from a language file are shown as written. Qt reads a text that
// starts like a tag ("<A>") as rich text, and a "[*]" in a window title as
// the place of its modified mark; either would hide part of the text.

#include <QObject>
#include <QString>

// The title to give setWindowTitle so that it shows `title` exactly.
QString literalTitle(const QString& title);

// Shows the tool tips of the widgets it watches as plain text.
class LiteralToolTips : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
