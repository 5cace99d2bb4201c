#include "dialog/controls/literaltext.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

QString literalTitle(const QString& title) {
  // Qt shows "[*][*]" as "[*]".
  QString escaped = title;
  return escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

bool LiteralToolTips::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  const QString tip = widget ? widget->toolTip() : QString();
  // Plain-looking text Qt shows as it is; an empty tip goes on to the parent.
  if (!Qt::mightBeRichText(tip)) return false;
  const QString shown = QStringLiteral("<p style=\"white-space:pre\">") + tip.toHtmlEscaped() +
                        QStringLiteral("</p>");
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown, widget, {},
                     widget->toolTipDuration());
  return true;
}
