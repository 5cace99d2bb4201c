// The window's design: one row per control with all there is to know about
// it. Creating the window and binding its texts to the language file are
// loops over these rows.

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "dialog/controls/colour.h"
#include "dialog/controls/literaltext.h"
#include "dialog/controls/ownpicture.h"
#include "dialog/form1.h"
#include "settings/keytable.h"
#include "settings/resolutionlist.h"
#include "settings/settingsrecord.h"

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kTabRowTwips = 520;
constexpr int kPages = 4;
constexpr int kClientWidthTwips = 11130;
constexpr int kClientHeightTwips = 7395;

int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Where the window keeps a control; the member's type is the control's kind.
struct Member {
  QWidget* (*create)();
  void (*keep)(Form1&, QWidget*);
  QWidget* (*get)(const Form1&);
};

template <typename T>
QWidget* create() {
  return new T;
}

template <>
QWidget* create<TabControl>() {
  return new TabControl(kPages, px(kTabRowTwips));
}

template <auto field>
constexpr Member member() {
  using T = std::remove_pointer_t<std::remove_cvref_t<decltype(std::declval<Form1&>().*field)>>;
  return {&create<T>,
          [](Form1& window, QWidget* control) { window.*field = static_cast<T*>(control); },
          [](const Form1& window) -> QWidget* { return window.*field; }};
}

// A member of a control array, such as opthintergrund(1).
template <auto array, int index>
constexpr Member element() {
  using T = std::remove_pointer_t<
      typename std::remove_cvref_t<decltype(std::declval<Form1&>().*array)>::value_type>;
  return {
      &create<T>,
      [](Form1& window, QWidget* control) { (window.*array)[index] = static_cast<T*>(control); },
      [](const Form1& window) -> QWidget* { return (window.*array)[index]; }};
}

// The member, and the name the settings and language files speak of.
#define CONTROL(name) member<&Form1::name>(), #name
#define ELEMENT(name, index) element<&Form1::name, index>(), #name "(" #index ")"

// Places on a page count from the tabbed control's corner, the row of tabs
// included; in the frame from the frame's corner.
enum class In { Window, Page0, Page1, Page2, Page3, Frame };

// The lines of the language file that replace a control's texts; 0 for none.
struct Lines {
  constexpr Lines(int captionLine, int toolTipLine, int lineCount = 1)
      : caption(captionLine), toolTip(toolTipLine), count(lineCount) {}
  int caption;  // a list's first entry, the first tab's caption
  int toolTip;
  int count;  // lines joined by a blank into one caption, or one a tab or entry
};

struct Look {
  const char* font = nullptr;  // with pointSize; the window's dialog font when null
  int pointSize = 0;
  Qt::Alignment alignment = {};                  // Qt's default when empty
  std::optional<quint32> colour = std::nullopt;  // of the text, 0x00BBGGRR
  bool autoSize = false;                         // a label that sizes itself to its text
  bool wrap = false;                             // a label that wraps its text within its box
  bool stretch = false;  // the text names a picture, stretched to fill the box
};

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Look kPlain{};
constexpr Look kHeading{
    .font = "Arial", .pointSize = 39, .alignment = Qt::AlignCenter, .autoSize = true};
constexpr Look kLabel{.autoSize = true};
constexpr Look kFieldLabel{.alignment = kRight, .autoSize = true};
constexpr Look kPlayerLabel{.font = "MS Sans Serif",
                            .pointSize = 12,
                            .alignment = kRight,
                            .colour = 0x00FFFFFF,
                            .autoSize = true};
constexpr Look kHint{.alignment = kTopLeft, .colour = 0x00000FF0, .wrap = true};
constexpr Look kWarning{.alignment = kTopLeft, .wrap = true};
constexpr Look kNumberField{.alignment = Qt::AlignCenter};
constexpr Look kPicture{.stretch = true};

// What a control starts with besides its text.
constexpr unsigned kNothing = 0;
constexpr unsigned kHidden = 1;
constexpr unsigned kChosen = 2;   // a check box set, an option selected, a slider at its end
constexpr unsigned kDefault = 4;  // the button Enter presses
constexpr unsigned kThreeCharacters = 8;  // typed, at most
constexpr unsigned kNumbered = 16;        // a translated entry carries its position as ItemData

// Entries of the lists as drawn; the language file replaces the translated ones.
void fill(ComboBox* box, const auto& entries) {
  int k = 0;
  for (const char* entry : entries) {
    box->AddItem(QString::fromUtf8(entry));
    box->setItemData(k, k);
    ++k;
  }
}
void strengths(ComboBox* box) {
  fill(box, std::array{"sehr leicht", "leicht", "mittel", "schwer", "unbesiegbar"});
}
void displayModes(ComboBox* box) { fill(box, std::array{"Vollbild", "Fenster"}); }
void controlModes(ComboBox* box) {
  fill(box, std::array{"Computer", "Tastatursteuerung", "Maussteuerung"});
}
void resolutions(ComboBox* box) {
  for (const char* mode : ResolutionList) box->AddItem(QString::fromUtf8(mode));
}
void keys(ComboBox* box) {
  for (int i = 0; i < int(KeyTable.size()); ++i) {
    box->AddItem(QString::fromUtf8(KeyTable[i].label));
    box->setItemData(i, KeyTable[i].code);
  }
}

struct ControlRow {
  Member member;
  const char* name;
  In container;
  int left, top, width, height;  // twips as the window was drawn (15 make a pixel)
  int tab;                       // -1: takes no place in the tab order
  const char* text;              // at creation
  const char* toolTip;           // at creation
  Lines lines;
  Look look;
  unsigned start;
  void (*entries)(ComboBox*);  // a list's entries at creation
};

constexpr int kStrengthCount = settings::kComputerStrengthCount;
constexpr int kModeCount = settings::kControlModeCount;
constexpr int kDisplayCount = settings::kDisplayModeCount;

// In reading order, container by container; a later row lies over an
// earlier one (the player labels over the field picture).
// clang-format off
const ControlRow kControls[] = {
  {CONTROL(heading), In::Window, 795, 120, 9585, 900, 27, "Tavorin Einstellungen", "", {2, 0, 2}, kHeading, kNothing, nullptr},
  {CONTROL(SSTab), In::Window, 240, 1440, 10575, 4815, 2, "Allgemein|Anzeige|Steuerung|Musik", "", {8, 0, kPages}, kPlain, kNothing, nullptr},
  {CONTROL(cmdupdate), In::Window, 840, 6600, 1935, 375, 28, "Auf Updates prüfen", "", {4, 135}, kPlain, kNothing, nullptr},
  {CONTROL(cmdstarten), In::Window, 3360, 6480, 2415, 735, 0, "Spiel starten", "", {5, 136}, kPlain, kDefault, nullptr},
  {CONTROL(cmdübernehmen), In::Window, 6000, 6480, 2415, 735, 18, "Übernehmen", "Einstellungen speichern", {6, 137}, kPlain, kNothing, nullptr},
  {CONTROL(cmdexit), In::Window, 8640, 6480, 2175, 735, 1, "Abbrechen", "", {7, 138}, kPlain, kNothing, nullptr},
  {CONTROL(lblbegeschw), In::Page0, 1680, 1080, 1215, 195, 3, "Geschwindigkeit:", "", {12, 0}, kFieldLabel, kNothing, nullptr},
  {CONTROL(txtgeschw), In::Page0, 3120, 1080, 615, 285, 4, "5", "Spielgeschwindigkeit", {0, 112}, kNumberField, kThreeCharacters, nullptr},
  {CONTROL(lblbeki), In::Page0, 2190, 1680, 705, 195, 5, "KI Stärke:", "", {13, 0}, kFieldLabel, kNothing, nullptr},
  {CONTROL(cboki), In::Page0, 3120, 1680, 1095, 315, 6, "", "", {17, 113, kStrengthCount}, kPlain, kNumbered, strengths},
  {CONTROL(lblbefehler), In::Page0, 1095, 2400, 1800, 195, 7, "Fehler bis zum Spielende:", "", {14, 0}, kFieldLabel, kNothing, nullptr},
  {CONTROL(txtmaxp), In::Page0, 3120, 2400, 615, 285, 8, "10", "", {0, 114}, kNumberField, kThreeCharacters, nullptr},
  {CONTROL(lblbesprache), In::Page0, 3840, 3480, 645, 195, 35, "Sprache:", "", {25, 0}, kFieldLabel, kNothing, nullptr},
  {CONTROL(cbosprache), In::Page0, 4680, 3480, 1575, 315, 36, "", "", {0, 117}, kPlain, kNothing, nullptr},
  {CONTROL(chkextras), In::Page0, 6120, 1200, 3735, 495, 19, "Extras aktivieren", "", {15, 115}, kPlain, kNothing, nullptr},
  {CONTROL(Check3), In::Page0, 6120, 2040, 3855, 495, 17, "Spiel automatisch aus dem Hauptmenü statrten", "", {16, 116}, kPlain, kNothing, nullptr},
  {CONTROL(lblbeauflösung), In::Page1, 945, 1320, 750, 195, 14, "Auflösung:", "", {39, 0}, kFieldLabel, kNothing, nullptr},
  {CONTROL(cboauflösung), In::Page1, 1920, 1320, 2295, 315, 15, "", "", {0, 118}, kPlain, kNothing, resolutions},
  {CONTROL(cbobild), In::Page1, 1920, 1920, 2295, 315, 16, "", "", {22, 119, kDisplayCount}, kPlain, kNothing, displayModes},
  {CONTROL(frahintergrund), In::Page1, 4920, 960, 4815, 2895, 37, "Hintergrund", "", {105, 0}, kPlain, kNothing, nullptr},
  {ELEMENT(opthintergrund, 0), In::Frame, 360, 480, 3855, 375, 38, "Farbverlauf", "", {106, 120}, kPlain, kChosen, nullptr},
  {ELEMENT(opthintergrund, 1), In::Frame, 360, 960, 3615, 255, 39, "feste Farbe", "", {107, 121}, kPlain, kNothing, nullptr},
  {CONTROL(cmdfarbwähler), In::Frame, 960, 1440, 495, 375, 41, "...", "", {0, 123}, kPlain, kNothing, nullptr},
  {CONTROL(shpfarbe), In::Frame, 1680, 1320, 495, 495, -1, "", "", {0, 0}, kPlain, kNothing, nullptr},
  {ELEMENT(opthintergrund, 2), In::Frame, 360, 2040, 3855, 255, 40, "festes Bild", "", {108, 122}, kPlain, kNothing, nullptr},
  {CONTROL(cmdbildwählen), In::Frame, 960, 2400, 495, 375, 43, "...", "", {0, 124}, kPlain, kNothing, nullptr},
  {CONTROL(txtbildpfad), In::Frame, 1800, 2400, 2775, 375, 42, "", "", {0, 0}, kPlain, kNothing, nullptr},
  {CONTROL(cbosp2man), In::Page2, 1320, 720, 1815, 315, 12, "", "Steuerart des Spielers 2", {26, 126, kModeCount}, kPlain, kNumbered, controlModes},
  {CONTROL(cbotastelsp2), In::Page2, 3840, 720, 1815, 315, 31, "", "Taste zum Bewegen des Spielers 2 nach links.", {0, 127}, kPlain, kHidden, keys},
  {CONTROL(cbotastersp2), In::Page2, 5880, 720, 1815, 315, 34, "", "Taste zum Bewegen des Spielers 2 nach rechts.", {0, 128}, kPlain, kHidden, keys},
  {CONTROL(Image1), In::Page2, 720, 1200, 2970, 2595, -1, ":/assets/field.bmp", "", {0, 0}, kPicture, kNothing, nullptr},
  {CONTROL(lblbesp2), In::Page2, 1680, 1440, 930, 300, 11, "Spieler 2", "", {30, 0}, kPlayerLabel, kNothing, nullptr},
  {CONTROL(chknetgame), In::Page2, 4680, 1680, 4095, 255, 29, "Netzwerkspiel", "", {31, 129}, kPlain, kNothing, nullptr},
  {CONTROL(Label10), In::Page2, 4680, 2160, 5400, 1395, 30, "Hinweis: Es wird die Steuerungsart von Spieler 1 genutzt. Es kann im Spiel jedoch auch Spieler 2 der lokale Spieler sein.", "", {32, 0}, kHint, kHidden, nullptr},
  {CONTROL(lblbesp1), In::Page2, 1680, 3240, 930, 300, 9, "Spieler 1", "", {29, 0}, kPlayerLabel, kNothing, nullptr},
  {CONTROL(cbosp1man), In::Page2, 1320, 3960, 1815, 315, 10, "", "Steuerart des Spieler 1", {26, 125, kModeCount}, kPlain, kNumbered, controlModes},
  {CONTROL(cbotastelsp1), In::Page2, 3840, 3960, 1815, 315, 32, "", "Taste zum Bewegen des Spielers 1 nach links", {0, 127}, kPlain, kHidden, keys},
  {CONTROL(cbotastersp1), In::Page2, 5880, 3960, 1815, 315, 33, "", "Taste zum Bewegen des Spielers 1 nach rechts.", {0, 128}, kPlain, kHidden, keys},
  {CONTROL(Check1), In::Page3, 3000, 1200, 2895, 375, 13, "Stereoeffekte", "", {33, 130}, kPlain, kChosen, nullptr},
  {CONTROL(lblbemusik02), In::Page3, 6600, 1560, 1155, 195, 26, "Musiklautstärke:", "", {35, 0}, kFieldLabel, kNothing, nullptr},
  {CONTROL(Sllaut), In::Page3, 7920, 1440, 1935, 375, 25, "", "Musiklautstärke", {0, 131}, kPlain, kChosen, nullptr},
  {CONTROL(lblbemusik01), In::Page3, 240, 1680, 1335, 195, 21, "aktuelle Musikliste:", "", {34, 0}, kLabel, kNothing, nullptr},
  {CONTROL(lstmusik), In::Page3, 720, 2040, 9255, 1815, 20, "", "", {0, 132}, kPlain, kNothing, nullptr},
  {CONTROL(cmdhinzufügen), In::Page3, 720, 4080, 1575, 495, 22, "Hinzufügen ...", "Fügt der Liste einen neuen Beitrag hinzu.", {37, 133}, kPlain, kNothing, nullptr},
  {CONTROL(cmdentfernen), In::Page3, 2520, 4080, 1575, 495, 23, "Entfernen", "Entfernt den markierten Eintrag aus der Liste.", {38, 134}, kPlain, kNothing, nullptr},
  {CONTROL(lblwarnung), In::Page3, 4320, 4080, 5655, 555, 24, "Ich empfehle nicht mehr als 5 Musikstücke zu laden. Sonst verzögert sich der Spielstart und es wird viel Arbeitsspeicher benötigt.", "", {36, 0}, kWarning, kNothing, nullptr},
};
// clang-format on

#undef CONTROL
#undef ELEMENT

void applyLook(QWidget* control, const Look& look) {
  if (look.font) {
    QFont font(QString::fromUtf8(look.font));
    font.setPointSize(look.pointSize);
    control->setFont(font);
  }
  if (look.colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colorFromBgr(*look.colour));
    control->setPalette(palette);
  }
  if (look.alignment) {
    if (auto* label = qobject_cast<QLabel*>(control)) label->setAlignment(look.alignment);
    if (auto* box = qobject_cast<TextBox*>(control)) box->setAlignment(look.alignment);
  }
  if (look.wrap) static_cast<QLabel*>(control)->setWordWrap(true);
  if (look.stretch) static_cast<QLabel*>(control)->setScaledContents(true);
  if (look.autoSize) static_cast<Label*>(control)->setAutoSize(true);
}

// The caption of a label, button, check box, option or frame, a text box's
// text, or the tab captions, separated by "|".
void setCaption(const ControlRow& row, QWidget* control, const QString& text) {
  if (auto* tabs = qobject_cast<TabControl*>(control)) {
    const QStringList pages = text.split(QLatin1Char('|'));
    for (int page = 0; page < pages.size(); ++page) tabs->setTabCaption(page, pages[page]);
  } else if (auto* label = qobject_cast<Label*>(control)) {
    label->setCaption(text);
  } else if (auto* picture = qobject_cast<QLabel*>(control); picture && row.look.stretch) {
    picture->setPixmap(ownPicture(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    frame->setTitle(text);
  } else if (auto* box = qobject_cast<TextBox*>(control)) {
    box->setText(text);
  }
}

void applyStart(QWidget* control, unsigned start) {
  if (start & kHidden) control->hide();
  if (start & kChosen) {
    if (auto* box = qobject_cast<CheckBox*>(control)) box->setValue(1);
    if (auto* option = qobject_cast<OptionButton*>(control)) option->setChecked(true);
    if (auto* slider = qobject_cast<Slider*>(control)) slider->setValue(slider->maximum());
  }
  if (start & kDefault) static_cast<QPushButton*>(control)->setDefault(true);
  if (start & kThreeCharacters) static_cast<TextBox*>(control)->setTypedLength(3);
}

// The rows with a text from the language file, in the order of the lines.
std::vector<const ControlRow*> rowsByLine(int Lines::*line) {
  std::vector<const ControlRow*> rows;
  for (const ControlRow& row : kControls)
    if (row.lines.*line) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [line](const ControlRow* a, const ControlRow* b) {
    return a->lines.*line < b->lines.*line;
  });
  return rows;
}

}  // namespace

void Form1::createControls() {
  setWindowTitle(QStringLiteral("Einstellungen"));
  // Resizable by its border, but there is no layout: nothing moves or grows.
  resize(px(kClientWidthTwips), px(kClientHeightTwips));
  // The program's only window: a normal one for the window manager, not a
  // dialog (which it would give no taskbar entry, or no minimise button).
  // QDialog still gives Enter and Esc to the default and cancel buttons.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(ownPicture(QStringLiteral(":/assets/icon.bmp"))));
  // The layout was drawn for an 8-point dialog font of Arial's metrics.
  QFont dialogFont(QStringLiteral("Arial"));
  dialogFont.setPointSize(8);
  setFont(dialogFont);

  auto* toolTips = new LiteralToolTips(this);
  std::vector<std::pair<int, QWidget*>> tabOrder;
  std::vector<std::pair<int, Label*>> labels;  // hold a place in the tab order, take no focus
  for (const ControlRow& row : kControls) {
    QWidget* control = row.member.create();
    control->setObjectName(QString::fromUtf8(row.name));
    int top = row.top;
    switch (row.container) {
      case In::Window:
        control->setParent(this);
        break;
      case In::Frame:
        control->setParent(frahintergrund);
        break;
      default:
        control->setParent(SSTab->page(int(row.container) - int(In::Page0)));
        top -= kTabRowTwips;
        break;
    }
    control->setGeometry(px(row.left), px(top), px(row.width), px(row.height));
    applyLook(control, row.look);
    if (*row.text) setCaption(row, control, QString::fromUtf8(row.text));
    if (*row.toolTip) control->setToolTip(QString::fromUtf8(row.toolTip));
    control->installEventFilter(toolTips);
    applyStart(control, row.start);
    if (row.entries) row.entries(static_cast<ComboBox*>(control));
    row.member.keep(*this, control);

    // The tabbed control takes the focus through its row of tabs.
    auto* tabs = qobject_cast<TabControl*>(control);
    QWidget* focusTaker = tabs ? tabs->tabBar() : control;
    if (row.tab >= 0 && focusTaker->focusPolicy() != Qt::NoFocus)
      tabOrder.emplace_back(row.tab, focusTaker);
    else if (auto* label = qobject_cast<Label*>(control); label && row.tab >= 0)
      labels.emplace_back(row.tab, label);
  }
  SSTab->layoutPages();
  std::sort(tabOrder.begin(), tabOrder.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 1; i < tabOrder.size(); ++i)
    QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  // A label's access key leads to the control after it, the tab order going
  // round from its end to its start.
  for (const auto& [tab, label] : labels) {
    auto next = std::upper_bound(tabOrder.begin(), tabOrder.end(), tab,
                                 [](int t, const auto& taker) { return t < taker.first; });
    label->setNextControl(next != tabOrder.end() ? next->second : tabOrder.front().second);
  }
  SSTab->setCurrentPage(0);
}

void Form1::bindTexts() {
  static const std::vector<const ControlRow*> rows = rowsByLine(&Lines::caption);
  for (const ControlRow* row : rows) {
    QWidget* control = row->member.get(*this);
    const int first = row->lines.caption;
    if (auto* tabs = qobject_cast<TabControl*>(control)) {
      for (int page = 0; page < row->lines.count; ++page)
        tabs->setTabCaption(page, texte.text(first + page));
    } else if (auto* list = qobject_cast<ComboBox*>(control)) {
      list->Clear();
      for (int k = 0; k < row->lines.count; ++k) {
        list->AddItem(texte.text(first + k));
        if (row->start & kNumbered) list->setItemData(k, k);
      }
    } else {
      QStringList caption;
      for (int k = 0; k < row->lines.count; ++k) caption.append(texte.text(first + k));
      setCaption(*row, control, caption.join(QLatin1Char(' ')));
    }
  }
  setWindowTitle(literalTitle(heading->caption()));
}

void Form1::bindToolTips() {
  static const std::vector<const ControlRow*> rows = rowsByLine(&Lines::toolTip);
  for (const ControlRow* row : rows)
    row->member.get(*this)->setToolTip(texte.text(row->lines.toolTip));
}
