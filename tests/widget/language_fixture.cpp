/*
 * Helpers shared by the language tests, built on the window fixture. boundTexts pairs each text of
 * the window with the language-file line meant to supply it. expectBoundTo compares those pairs,
 * and the heading and window title, against any source of lines. choose stands in for a player's
 * pick, so the window's handlers run as they would in use. record and expectHeldPositionsOfRecord
 * go together: the first writes stored list positions, the second checks the opened window shows
 * them.
 */
#include "language_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "settings/settingsrecord.h"

using settings::Line;

void choose(ComboBox* list, int index) {
  // The index is set before the signal, so a handler reading the list's current index already sees
  // the new entry.
  list->setCurrentIndex(index);
  // Setting the index alone does not emit activated, which Qt sends only for a user's pick, so it
  // is emitted here to run the same handlers.
  Q_EMIT list->activated(index);
}

namespace {

QString captionOf(const QWidget* control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
  // An unknown control type is a non-fatal failure; the empty caption still goes into the
  // comparison, so the test goes on.
  ADD_FAILURE() << "no caption: " << control->objectName().toStdString();
  return {};
}

}  // namespace

// Every caption, tab caption, list entry and tool tip that a line of the
// language file gives.
std::vector<Bound> boundTexts(const Form1& f) {
  std::vector<Bound> bound;
  const auto caption = [&](int line, const QWidget* control) {
    bound.push_back({line, control->objectName() + " caption", captionOf(control)});
  };
  const auto tip = [&](int line, const QWidget* control) {
    bound.push_back({line, control->objectName() + " tool tip", control->toolTip()});
  };
  const auto entries = [&](int first, int count, const ComboBox* list) {
    for (int k = 0; k < count; ++k)
      bound.push_back(
          {first + k, list->objectName() + QStringLiteral(" entry %1").arg(k), list->List(k)});
  };
  caption(4, f.cmdupdate);
  caption(5, f.cmdstarten);
  caption(6, f.cmdübernehmen);
  caption(7, f.cmdexit);
  for (int page = 0; page < 4; ++page)
    bound.push_back(
        {8 + page, QStringLiteral("SSTab tab %1").arg(page), f.SSTab->tabCaption(page)});
  caption(12, f.lblbegeschw);
  caption(13, f.lblbeki);
  caption(14, f.lblbefehler);
  caption(15, f.chkextras);
  caption(16, f.Check3);
  entries(17, 5, f.cboki);
  // The order of the calls does not matter here; each Bound carries its own line number.
  caption(39, f.lblbeauflösung);
  entries(22, 3, f.cbobild);
  caption(25, f.lblbesprache);
  // Both players' mode lists take the same three lines, 26 to 28.
  entries(26, 3, f.cbosp2man);
  entries(26, 3, f.cbosp1man);
  caption(29, f.lblbesp1);
  caption(30, f.lblbesp2);
  caption(31, f.chknetgame);
  caption(32, f.Label10);
  caption(33, f.Check1);
  caption(34, f.lblbemusik01);
  caption(35, f.lblbemusik02);
  caption(36, f.lblwarnung);
  caption(37, f.cmdhinzufügen);
  caption(38, f.cmdentfernen);
  caption(105, f.frahintergrund);
  for (int i = 0; i < 3; ++i) caption(106 + i, f.opthintergrund[i]);
  tip(112, f.txtgeschw);
  tip(113, f.cboki);
  tip(114, f.txtmaxp);
  tip(115, f.chkextras);
  tip(116, f.Check3);
  tip(117, f.cbosprache);
  tip(118, f.cboauflösung);
  tip(119, f.cbobild);
  for (int i = 0; i < 3; ++i) tip(120 + i, f.opthintergrund[i]);
  tip(123, f.cmdfarbwähler);
  tip(124, f.cmdbildwählen);
  tip(125, f.cbosp1man);
  tip(126, f.cbosp2man);
  tip(127, f.cbotastelsp1);
  tip(127, f.cbotastelsp2);
  tip(128, f.cbotastersp1);
  tip(128, f.cbotastersp2);
  tip(129, f.chknetgame);
  tip(130, f.Check1);
  tip(131, f.Sllaut);
  tip(132, f.lstmusik);
  tip(133, f.cmdhinzufügen);
  tip(134, f.cmdentfernen);
  tip(135, f.cmdupdate);
  tip(136, f.cmdstarten);
  tip(137, f.cmdübernehmen);
  tip(138, f.cmdexit);
  return bound;
}

// Checks that every bound text of the window is line(k) of its file, and the
// title lines 2 and 3 joined by a blank.
void expectBoundTo(const Form1& f, const std::function<QString(int)>& line) {
  const QString title = line(2) + QLatin1Char(' ') + line(3);
  EXPECT_EQ(f.heading->text(), title);
  EXPECT_EQ(f.windowTitle(), title);
  for (const Bound& b : boundTexts(f))
    EXPECT_EQ(b.shown, line(b.line)) << b.what.toStdString() << " (line " << b.line << ")";
  // The counts are checked apart from the entries, since boundTexts reads only the first entries
  // of each list, and extra ones would pass unseen.
  EXPECT_EQ(f.cboki->ListCount(), 5);
  EXPECT_EQ(f.cbobild->ListCount(), 3);
  EXPECT_EQ(f.cbosp2man->ListCount(), 3);
  EXPECT_EQ(f.cbosp1man->ListCount(), 3);
}

// A file's lines in one text, for readable failures.
std::string joined(const QStringList& lines) {
  // For example, {"a", "b"} gives "[a|b]"; an empty list gives "[]".
  return (QLatin1Char('[') + lines.join(QStringLiteral("|")) + QLatin1Char(']')).toStdString();
}

QString nativePath(const ProgramFolder& folder, const QString& name) {
  return QDir::toNativeSeparators(folder.datenFile(name));
}

// A record that every list must take at its stored position: computer
// strength 3, player 1 by keyboard, player 2 by mouse, display mode 3 (the
// entry that only the language file gives).
QStringList record(const QString& language) {
  return validSettings({{Line::DisplayMode, QStringLiteral("3")}, {Line::LanguageFile, language}});
}

// The positions that record() stores, as the lists show them.
void expectHeldPositionsOfRecord(const Form1& f) {
  // ListIndex counts from 0, so computer strength 3 shows as index 2, and display mode 3 on
  // cbobild also as 2.
  EXPECT_EQ(f.cboki->ListIndex(), 2);
  EXPECT_EQ(f.cbobild->ListIndex(), 2);
  EXPECT_EQ(f.cbosp1man->ListIndex(), 1);
  EXPECT_EQ(f.cbosp2man->ListIndex(), 2);
  EXPECT_FALSE(f.cbotastelsp1->isHidden()) << "player 1 by keyboard shows the key lists";
  EXPECT_FALSE(f.cbotastersp1->isHidden());
  EXPECT_TRUE(f.cbotastelsp2->isHidden()) << "player 2 by mouse hides them";
  EXPECT_TRUE(f.cbotastersp2->isHidden());
}
