// Texts from a language file are shown as written: in tool tips, captions,
// message boxes and titles, a key name such as "<A>" stays on screen. Only a
// label's caption reads "&" as the mark of its access key.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

#include "dialog/controls/dialogservice.h"
#include "windowfixture.h"

namespace {

// What a label puts on screen, decided as QLabel decides it: a plain text
// with a buddy shows each "&" as the mark of the letter after it.
QString shownBy(const QLabel* label) {
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  if (!rich) {
    if (!label->buddy()) return label->text();
    QString shown;
    const QString text = label->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == u'&') ++i;
      if (i < text.size()) shown += text[i];
    }
    return shown;
  }
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

// The tool tip on screen, if one is shown: Qt's label of that name.
const QLabel* shownToolTip() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("qtooltip_label") && w->isVisible())
      return qobject_cast<const QLabel*>(w);
  return nullptr;
}

struct TextCase {
  const char* name;
  QString text;
  QString asLabel = text;  // a label's caption marks its access key by "&"
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

const TextCase kTexts[] = {
    {"KeyName", QStringLiteral("<A>")},
    {"KeyNameFirst", QStringLiteral("<A> drücken, um einen Titel hinzuzufügen")},
    {"Tags", QStringLiteral("<b>fett</b> und <i>schräg</i>")},
    {"Entity", QStringLiteral("&lt;A&gt; heißt <A>"), QStringLiteral("lt;Agt; heißt <A>")},
    {"Blanks", QStringLiteral("<Strg>   +   <A>")},
    {"Plain", QStringLiteral("Fügt der Liste einen neuen Beitrag hinzu.")},
};

// Tool tip line of cmdhinzufügen, caption lines of the window title.
constexpr int kAddToolTipLine = 133;
constexpr int kTitleFirstLine = 2;
constexpr int kTitleSecondLine = 3;

// german.lng with one line replaced.
void replaceLine(const ProgramFolder& folder, int line, const QString& text) {
  QStringList lines = folder.lines("german.lng");
  lines[line - 1] = text;
  folder.write("german.lng", lines);
}

using LiteralText = WindowTestWith<TextCase>;

TEST_P(LiteralText, ToolTipShowsTheLineAsWritten) {
  const QString& text = GetParam().text;
  replaceLine(folder, kAddToolTipLine, text);
  Form1& f = openShown();
  f.SSTab->setCurrentPage(3);
  QWidget* button = f.cmdhinzufügen;
  ASSERT_EQ(button->toolTip(), text);
  const QPoint at = button->rect().center();
  QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
  QApplication::sendEvent(button, &help);
  const QLabel* tip = shownToolTip();
  ASSERT_TRUE(tip) << "no tool tip shown";
  EXPECT_EQ(shownBy(tip), text);
  QToolTip::hideText();
}

TEST_P(LiteralText, WindowTitleAndHeadingShowTheLinesAsWritten) {
  const QString& text = GetParam().text;
  replaceLine(folder, kTitleFirstLine, text + QStringLiteral(" [*]"));
  Form1& f = openShown();
  const QString rest = QStringLiteral(" [*] ") + folder.lines("german.lng")[kTitleSecondLine - 1];
  EXPECT_EQ(shownBy(f.heading), GetParam().asLabel + rest);
  EXPECT_EQ(f.windowHandle()->title(), text + rest);
}

TEST_P(LiteralText, MessageBoxShowsTextAndTitleAsWritten) {
  const QString& text = GetParam().text;
  const QString title = text + QStringLiteral(" [*]");
  const auto box = QtDialogService::criticalBox(nullptr, title, text);
  box->show();
  const auto* label = box->findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_TRUE(label);
  EXPECT_EQ(shownBy(label), text);
  EXPECT_EQ(box->windowHandle()->title(), title);
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  ASSERT_EQ(box->buttons().size(), 1);
  EXPECT_EQ(box->standardButton(box->buttons().first()), QMessageBox::Ok);
}

INSTANTIATE_TEST_SUITE_P(Texts, LiteralText, testing::ValuesIn(kTexts), rowName);

}  // namespace
