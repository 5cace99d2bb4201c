#pragma once

// The settings window: its controls, their handlers and the two procedures
// that carry the settings between daten and the controls.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "dialog/controls/checkbox.h"
#include "dialog/controls/combobox.h"
#include "dialog/controls/commondialog.h"
#include "dialog/controls/dialogservice.h"
#include "dialog/controls/label.h"
#include "dialog/controls/listbox.h"
#include "dialog/controls/optionbutton.h"
#include "dialog/controls/shape.h"
#include "dialog/controls/slider.h"
#include "dialog/controls/tabcontrol.h"
#include "dialog/controls/textbox.h"
#include "language/languagetable.h"
#include "settings/datenfolder.h"

class QLabel;
class QPushButton;
class QGroupBox;

struct Form1Options {
  // Ending the program leaves the event loop; tests keep running instead.
  bool quitOnEnd = true;
  // Told of every run of laden (the constructor's own included) and of
  // speichern, as each begins; tests count them.
  std::function<void()> onLaden;
  std::function<void()> onSpeichern;
};

class Form1 : public QDialog {
  // First, so that cd below can be given the dialogs.
  QString programFolder_;
  DatenFolder daten_;
  std::unique_ptr<DialogService> ownDialogs_;
  DialogService* dialogs_;
  bool ended_ = false;
  // musik.txt held what the load could not take, and nothing was taken.
  bool keepMusicFile_ = false;

 public:
  using Options = Form1Options;

 private:
  Options options_;

 public:
  // programFolder: the folder that holds the program and daten. dialogs:
  // the modal dialogs (the real ones when null). Runs laden, as the window's
  // Load, before it returns.
  explicit Form1(const QString& programFolder, DialogService* dialogs = nullptr,
                 Options options = {});
  ~Form1() override;

  void laden();
  bool speichern();  // false when a file could not be written (reported)
  bool starten();    // false when the game could not be started (reported)
  bool oeffnen(const QString& address);

  bool hasEnded() const { return ended_; }
  QString programFolder() const { return programFolder_; }
  QString datenFolder() const;

  // The window's own variables.
  QString sprachdatei;
  LanguageTable texte;
  bool wirdgeladen = false;

  // Controls, by the names the settings and language files speak of.
  Label* heading = nullptr;
  TabControl* SSTab = nullptr;
  QPushButton* cmdupdate = nullptr;
  QPushButton* cmdstarten = nullptr;
  QPushButton* cmdübernehmen = nullptr;
  QPushButton* cmdexit = nullptr;
  Label* lblbegeschw = nullptr;
  TextBox* txtgeschw = nullptr;
  Label* lblbeki = nullptr;
  ComboBox* cboki = nullptr;
  Label* lblbefehler = nullptr;
  TextBox* txtmaxp = nullptr;
  Label* lblbesprache = nullptr;
  ComboBox* cbosprache = nullptr;
  CheckBox* chkextras = nullptr;
  CheckBox* Check3 = nullptr;
  Label* lblbeauflösung = nullptr;
  ComboBox* cboauflösung = nullptr;
  ComboBox* cbobild = nullptr;
  QGroupBox* frahintergrund = nullptr;
  std::array<OptionButton*, 3> opthintergrund{};
  QPushButton* cmdfarbwähler = nullptr;
  Shape* shpfarbe = nullptr;
  QPushButton* cmdbildwählen = nullptr;
  TextBox* txtbildpfad = nullptr;
  ComboBox* cbosp2man = nullptr;
  ComboBox* cbotastelsp2 = nullptr;
  ComboBox* cbotastersp2 = nullptr;
  QLabel* Image1 = nullptr;
  Label* lblbesp2 = nullptr;
  CheckBox* chknetgame = nullptr;
  Label* Label10 = nullptr;
  Label* lblbesp1 = nullptr;
  ComboBox* cbosp1man = nullptr;
  ComboBox* cbotastelsp1 = nullptr;
  ComboBox* cbotastersp1 = nullptr;
  CheckBox* Check1 = nullptr;
  Label* lblbemusik02 = nullptr;
  Slider* Sllaut = nullptr;
  Label* lblbemusik01 = nullptr;
  ListBox* lstmusik = nullptr;
  QPushButton* cmdhinzufügen = nullptr;
  QPushButton* cmdentfernen = nullptr;
  Label* lblwarnung = nullptr;
  CommonDialog cd;

  // Handlers.
  void cmdübernehmen_Click();
  void cmdstarten_Click();
  void cmdexit_Click();
  void cmdupdate_Click();
  void cbosprache_Click();
  void cmdhinzufügen_Click();
  void cmdentfernen_Click();
  void txtgeschw_GotFocus();
  void txtgeschw_LostFocus();
  void txtmaxp_GotFocus();
  void txtmaxp_LostFocus();
  void chknetgame_Click();
  void cbosp1man_Click();
  void cbosp2man_Click();
  void cmdfarbwähler_Click();
  void cmdbildwählen_Click();

 protected:
  void reject() override;  // Esc and the close box

 private:
  void createControls();  // the window's design, from one table
  void connectHandlers();
  void applySettings(const settings::LoadedSettings& s);
  bool readLanguageFile();
  // The language file's texts, through the lines each control's row names.
  void bindTexts();
  void bindToolTips();
  void selectWholeText(TextBox* field);
  void showKeyLists(ComboBox* mode, ComboBox* left, ComboBox* right);
  void applyHeldPositions(const settings::LoadedSettings& s);
  void fillLanguageList();
  void readMusicList();
  void selectLanguageInUse(const QStringList& listed);  // listed: the files, in listing order
  void showWarning();
  std::array<ComboBox*, 4> keyLists() const;
  void endProgram();
  void report(const QString& text);
  void correctFocusedNumberField();
  void fillResolutionList();
  void checkLanguageFile();
  QStringList musicEntries() const;
  settings::SettingsToSave settingsToSave() const;
  bool saved(const files::Result<>& result);  // reports a failure
};
