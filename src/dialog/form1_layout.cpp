// The window's design: every control with its place, size, tab order and
// initial text, in twips as the window was drawn (15 twips make a pixel).

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "dialog/form1.h"
#include "settings/keytable.h"
#include "settings/resolutionlist.h"

namespace {

enum class Kind {
  Label,
  Tabs,
  Button,
  Text,
  Combo,
  Check,
  Frame,
  Option,
  Shape,
  Picture,
  Slider,
  List
};
enum class In { Window, Page0, Page1, Page2, Page3, Frame };

struct ControlRow {
  const char* name;
  Kind kind;
  In container;
  const char* text;
  int left, top, width, height;
  int tab;  // -1: takes no place in the tab order
  const char* toolTip;
};

constexpr int kTwipsPerPixel = 15;
constexpr int kTabRowTwips = 520;
constexpr int kClientWidthTwips = 11130;
constexpr int kClientHeightTwips = 7395;

int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// clang-format off
const ControlRow kControls[] = {
  {"heading", Kind::Label, In::Window, "Tavorin Einstellungen", 795, 120, 9585, 900, 27, ""},
  {"SSTab", Kind::Tabs, In::Window, "", 240, 1440, 10575, 4815, 2, ""},
  {"cmdupdate", Kind::Button, In::Window, "Auf Updates prüfen", 840, 6600, 1935, 375, 28, ""},
  {"cmdstarten", Kind::Button, In::Window, "Spiel starten", 3360, 6480, 2415, 735, 0, ""},
  {"cmdübernehmen", Kind::Button, In::Window, "Übernehmen", 6000, 6480, 2415, 735, 18, "Einstellungen speichern"},
  {"cmdexit", Kind::Button, In::Window, "Abbrechen", 8640, 6480, 2175, 735, 1, ""},
  {"lblbegeschw", Kind::Label, In::Page0, "Geschwindigkeit:", 1680, 1080, 1215, 195, 3, ""},
  {"txtgeschw", Kind::Text, In::Page0, "5", 3120, 1080, 615, 285, 4, "Spielgeschwindigkeit"},
  {"lblbeki", Kind::Label, In::Page0, "KI Stärke:", 2190, 1680, 705, 195, 5, ""},
  {"cboki", Kind::Combo, In::Page0, "", 3120, 1680, 1095, 315, 6, ""},
  {"lblbefehler", Kind::Label, In::Page0, "Fehler bis zum Spielende:", 1095, 2400, 1800, 195, 7, ""},
  {"txtmaxp", Kind::Text, In::Page0, "10", 3120, 2400, 615, 285, 8, ""},
  {"lblbesprache", Kind::Label, In::Page0, "Sprache:", 3840, 3480, 645, 195, 35, ""},
  {"cbosprache", Kind::Combo, In::Page0, "", 4680, 3480, 1575, 315, 36, ""},
  {"chkextras", Kind::Check, In::Page0, "Extras aktivieren", 6120, 1200, 3735, 495, 19, ""},
  {"Check3", Kind::Check, In::Page0, "Spiel automatisch aus dem Hauptmenü statrten", 6120, 2040, 3855, 495, 17, ""},
  {"lblbeauflösung", Kind::Label, In::Page1, "Auflösung:", 945, 1320, 750, 195, 14, ""},
  {"cboauflösung", Kind::Combo, In::Page1, "", 1920, 1320, 2295, 315, 15, ""},
  {"cbobild", Kind::Combo, In::Page1, "", 1920, 1920, 2295, 315, 16, ""},
  {"frahintergrund", Kind::Frame, In::Page1, "Hintergrund", 4920, 960, 4815, 2895, 37, ""},
  {"opthintergrund(0)", Kind::Option, In::Frame, "Farbverlauf", 360, 480, 3855, 375, 38, ""},
  {"opthintergrund(1)", Kind::Option, In::Frame, "feste Farbe", 360, 960, 3615, 255, 39, ""},
  {"cmdfarbwähler", Kind::Button, In::Frame, "...", 960, 1440, 495, 375, 41, ""},
  {"shpfarbe", Kind::Shape, In::Frame, "", 1680, 1320, 495, 495, -1, ""},
  {"opthintergrund(2)", Kind::Option, In::Frame, "festes Bild", 360, 2040, 3855, 255, 40, ""},
  {"cmdbildwählen", Kind::Button, In::Frame, "...", 960, 2400, 495, 375, 43, ""},
  {"txtbildpfad", Kind::Text, In::Frame, "", 1800, 2400, 2775, 375, 42, ""},
  {"cbosp2man", Kind::Combo, In::Page2, "", 1320, 720, 1815, 315, 12, "Steuerart des Spielers 2"},
  {"cbotastelsp2", Kind::Combo, In::Page2, "", 3840, 720, 1815, 315, 31, "Taste zum Bewegen des Spielers 2 nach links."},
  {"cbotastersp2", Kind::Combo, In::Page2, "", 5880, 720, 1815, 315, 34, "Taste zum Bewegen des Spielers 2 nach rechts."},
  {"Image1", Kind::Picture, In::Page2, "", 720, 1200, 2970, 2595, -1, ""},
  {"lblbesp2", Kind::Label, In::Page2, "Spieler 2", 1680, 1440, 930, 300, 11, ""},
  {"chknetgame", Kind::Check, In::Page2, "Netzwerkspiel", 4680, 1680, 4095, 255, 29, ""},
  {"Label10", Kind::Label, In::Page2, "Hinweis: Es wird die Steuerungsart von Spieler 1 genutzt. Es kann im Spiel jedoch auch Spieler 2 der lokale Spieler sein.", 4680, 2160, 5400, 1395, 30, ""},
  {"lblbesp1", Kind::Label, In::Page2, "Spieler 1", 1680, 3240, 930, 300, 9, ""},
  {"cbosp1man", Kind::Combo, In::Page2, "", 1320, 3960, 1815, 315, 10, "Steuerart des Spieler 1"},
  {"cbotastelsp1", Kind::Combo, In::Page2, "", 3840, 3960, 1815, 315, 32, "Taste zum Bewegen des Spielers 1 nach links"},
  {"cbotastersp1", Kind::Combo, In::Page2, "", 5880, 3960, 1815, 315, 33, "Taste zum Bewegen des Spielers 1 nach rechts."},
  {"Check1", Kind::Check, In::Page3, "Stereoeffekte", 3000, 1200, 2895, 375, 13, ""},
  {"lblbemusik02", Kind::Label, In::Page3, "Musiklautstärke:", 6600, 1560, 1155, 195, 26, ""},
  {"Sllaut", Kind::Slider, In::Page3, "", 7920, 1440, 1935, 375, 25, "Musiklautstärke"},
  {"lblbemusik01", Kind::Label, In::Page3, "aktuelle Musikliste:", 240, 1680, 1335, 195, 21, ""},
  {"lstmusik", Kind::List, In::Page3, "", 720, 2040, 9255, 1815, 20, ""},
  {"cmdhinzufügen", Kind::Button, In::Page3, "Hinzufügen ...", 720, 4080, 1575, 495, 22, "Fügt der Liste einen neuen Beitrag hinzu."},
  {"cmdentfernen", Kind::Button, In::Page3, "Entfernen", 2520, 4080, 1575, 495, 23, "Entfernt den markierten Eintrag aus der Liste."},
  {"lblwarnung", Kind::Label, In::Page3, "Ich empfehle nicht mehr als 5 Musikstücke zu laden. Sonst verzögert sich der Spielstart und es wird viel Arbeitsspeicher benötigt.", 4320, 4080, 5655, 555, 24, ""},
};
// clang-format on

// Entries of the translated lists as drawn; the language file replaces them.
const char* const kStrengths[] = {"sehr leicht", "leicht", "mittel", "schwer", "unbesiegbar"};
const char* const kDisplayModes[] = {"Vollbild", "Fenster"};
const char* const kControlModes[] = {"Computer", "Tastatursteuerung", "Maussteuerung"};

QWidget* makeWidget(const ControlRow& row) {
  const QString text = QString::fromUtf8(row.text);
  switch (row.kind) {
    case Kind::Label:
    case Kind::Picture: {
      auto* label = new QLabel(text);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case Kind::Tabs:
      return new TabControl(4, px(kTabRowTwips));
    case Kind::Button:
      return new QPushButton(text);
    case Kind::Text: {
      auto* box = new TextBox;
      box->setText(text);
      return box;
    }
    case Kind::Combo:
      return new ComboBox;
    case Kind::Check: {
      auto* box = new CheckBox;
      box->setText(text);
      return box;
    }
    case Kind::Frame:
      return new QGroupBox(text);
    case Kind::Option:
      return new QRadioButton(text);
    case Kind::Shape:
      return new Shape;
    case Kind::Slider:
      return new Slider;
    case Kind::List:
      return new ListBox;
  }
  return nullptr;
}

template <typename T>
void bind(QWidget* window, T*& member, const char* name) {
  member = window->findChild<T*>(QString::fromUtf8(name));
  Q_ASSERT(member);
}

void fill(ComboBox* box, const auto& entries) {
  int k = 0;
  for (const char* entry : entries) {
    box->AddItem(QString::fromUtf8(entry));
    box->setItemData(k, k);
    ++k;
  }
}

}  // namespace

void Form1::createControls() {
  setWindowTitle(QStringLiteral("Einstellungen"));
  // Resizable by its border, but there is no layout: nothing moves or grows.
  resize(px(kClientWidthTwips), px(kClientHeightTwips));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
  // The layout was drawn for an 8-point dialog font of Arial's metrics.
  QFont dialogFont(QStringLiteral("Arial"));
  dialogFont.setPointSize(8);
  setFont(dialogFont);

  std::vector<std::pair<int, QWidget*>> tabOrder;
  QWidget* frame = nullptr;
  TabControl* tabs = nullptr;
  for (const ControlRow& row : kControls) {
    QWidget* widget = makeWidget(row);
    widget->setObjectName(QString::fromUtf8(row.name));
    int top = row.top;
    switch (row.container) {
      case In::Window:
        widget->setParent(this);
        break;
      case In::Frame:
        widget->setParent(frame);
        break;
      default:
        // Places on a page count from the tabbed control's corner, the row of
        // tabs included.
        widget->setParent(tabs->page(int(row.container) - int(In::Page0)));
        top -= kTabRowTwips;
        break;
    }
    widget->setGeometry(px(row.left), px(top), px(row.width), px(row.height));
    if (*row.toolTip) widget->setToolTip(QString::fromUtf8(row.toolTip));
    if (row.kind == Kind::Tabs) tabs = static_cast<TabControl*>(widget);
    // The tabbed control takes the focus through its row of tabs.
    QWidget* focusTaker = row.kind == Kind::Tabs ? tabs->tabBar() : widget;
    if (row.tab >= 0 && focusTaker->focusPolicy() != Qt::NoFocus)
      tabOrder.emplace_back(row.tab, focusTaker);
    if (row.kind == Kind::Frame) frame = widget;
  }
  tabs->layoutPages();
  std::sort(tabOrder.begin(), tabOrder.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 1; i < tabOrder.size(); ++i)
    QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

  bind(this, heading, "heading");
  bind(this, SSTab, "SSTab");
  bind(this, cmdupdate, "cmdupdate");
  bind(this, cmdstarten, "cmdstarten");
  bind(this, cmdübernehmen, "cmdübernehmen");
  bind(this, cmdexit, "cmdexit");
  bind(this, lblbegeschw, "lblbegeschw");
  bind(this, txtgeschw, "txtgeschw");
  bind(this, lblbeki, "lblbeki");
  bind(this, cboki, "cboki");
  bind(this, lblbefehler, "lblbefehler");
  bind(this, txtmaxp, "txtmaxp");
  bind(this, lblbesprache, "lblbesprache");
  bind(this, cbosprache, "cbosprache");
  bind(this, chkextras, "chkextras");
  bind(this, Check3, "Check3");
  bind(this, lblbeauflösung, "lblbeauflösung");
  bind(this, cboauflösung, "cboauflösung");
  bind(this, cbobild, "cbobild");
  bind(this, frahintergrund, "frahintergrund");
  for (int i = 0; i < 3; ++i)
    bind(this, opthintergrund[i], QStringLiteral("opthintergrund(%1)").arg(i).toUtf8().constData());
  bind(this, cmdfarbwähler, "cmdfarbwähler");
  bind(this, shpfarbe, "shpfarbe");
  bind(this, cmdbildwählen, "cmdbildwählen");
  bind(this, txtbildpfad, "txtbildpfad");
  bind(this, cbosp2man, "cbosp2man");
  bind(this, cbotastelsp2, "cbotastelsp2");
  bind(this, cbotastersp2, "cbotastersp2");
  bind(this, Image1, "Image1");
  bind(this, lblbesp2, "lblbesp2");
  bind(this, chknetgame, "chknetgame");
  bind(this, Label10, "Label10");
  bind(this, lblbesp1, "lblbesp1");
  bind(this, cbosp1man, "cbosp1man");
  bind(this, cbotastelsp1, "cbotastelsp1");
  bind(this, cbotastersp1, "cbotastersp1");
  bind(this, Check1, "Check1");
  bind(this, lblbemusik02, "lblbemusik02");
  bind(this, Sllaut, "Sllaut");
  bind(this, lblbemusik01, "lblbemusik01");
  bind(this, lstmusik, "lstmusik");
  bind(this, cmdhinzufügen, "cmdhinzufügen");
  bind(this, cmdentfernen, "cmdentfernen");
  bind(this, lblwarnung, "lblwarnung");

  // Properties beyond place, size and text.
  QFont headingFont(QStringLiteral("Arial"));
  headingFont.setPointSize(39);
  heading->setFont(headingFont);
  heading->setAlignment(Qt::AlignCenter);
  for (QLabel* label : {lblbegeschw, lblbeki, lblbefehler, lblbesprache, lblbeauflösung,
                        lblbemusik02, lblbesp1, lblbesp2})
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* label : {lblbesp1, lblbesp2}) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(12);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
  }
  for (QLabel* label : {Label10, lblwarnung}) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  QPalette hint = Label10->palette();
  hint.setColor(QPalette::WindowText, colorFromBgr(0x00000FF0));
  Label10->setPalette(hint);
  for (QLabel* label : {heading, lblbegeschw, lblbeki, lblbefehler, lblbesprache, lblbeauflösung,
                        lblbemusik02, lblbemusik01, lblbesp1, lblbesp2})
    setCaption(label, label->text());

  Image1->setPixmap(QPixmap(QStringLiteral(":/assets/field.bmp")));
  Image1->setScaledContents(true);
  lblbesp1->raise();
  lblbesp2->raise();

  for (TextBox* field : {txtgeschw, txtmaxp}) {
    field->setAlignment(Qt::AlignCenter);
    field->setTypedLength(3);
  }
  opthintergrund[0]->setChecked(true);
  Check1->setValue(1);
  Sllaut->setValue(Sllaut->maximum());

  fill(cboki, kStrengths);
  fill(cbobild, kDisplayModes);
  fill(cbosp2man, kControlModes);
  fill(cbosp1man, kControlModes);
  for (const char* mode : ResolutionList) cboauflösung->AddItem(QString::fromUtf8(mode));
  for (ComboBox* keys : {cbotastelsp1, cbotastersp1, cbotastelsp2, cbotastersp2}) {
    for (int i = 0; i < int(KeyTable.size()); ++i) {
      keys->AddItem(QString::fromUtf8(KeyTable[i].label));
      keys->setItemData(i, KeyTable[i].code);
    }
    keys->hide();
  }
  Label10->hide();

  cmdstarten->setDefault(true);
  SSTab->setCurrentPage(0);
}

void Form1::setCaption(QLabel* label, const QString& text) {
  label->setText(text);
  if (label == Label10 || label == lblwarnung) return;  // fixed size, wrapping
  // The label sizes itself to its text, keeping the edge it is aligned to.
  const QRect old = label->geometry();
  const QSize hint = label->sizeHint();
  QRect now(old.topLeft(), QSize(hint.width(), qMax(hint.height(), old.height())));
  if (label->alignment() & Qt::AlignRight)
    now.moveRight(old.right());
  else if (label->alignment() & Qt::AlignHCenter)
    now.moveCenter(QPoint(old.center().x(), now.center().y()));
  label->setGeometry(now);
}
