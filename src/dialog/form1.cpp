#include "dialog/form1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <cmath>

#include "dialog/controls/colour.h"
#include "dialog/messages.h"
#include "language/languagelines.h"
#include "launch/launch.h"
#include "settings/resolutionlist.h"
#include "settings/settingsrecord.h"

namespace {

constexpr quint32 kWarningRed = 255;
constexpr int kMusicWarningAbove = 5;

// A typed number under the player's regional settings: digits, a sign and
// the decimal separator, no thousands grouping.
std::optional<double> typedNumber(const QString& text) {
  QLocale locale;
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = locale.toDouble(text, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

Form1::Form1(const QString& programFolder, DialogService* dialogs, Options options)
    : programFolder_(programFolder),
      daten_(programFolder),
      ownDialogs_(dialogs ? nullptr : new QtDialogService),
      dialogs_(dialogs ? dialogs : ownDialogs_.get()),
      options_(options),
      cd(*dialogs_, this) {
  createControls();
  connectHandlers();
  laden();
}

Form1::~Form1() = default;

QString Form1::datenFolder() const { return daten_.path(); }

void Form1::connectHandlers() {
  connect(cmdübernehmen, &QPushButton::clicked, this, [this] { cmdübernehmen_Click(); });
  connect(cmdstarten, &QPushButton::clicked, this, [this] { cmdstarten_Click(); });
  connect(cmdexit, &QPushButton::clicked, this, [this] { cmdexit_Click(); });
  connect(cmdupdate, &QPushButton::clicked, this, [this] { cmdupdate_Click(); });
  connect(cmdhinzufügen, &QPushButton::clicked, this, [this] { cmdhinzufügen_Click(); });
  connect(cmdentfernen, &QPushButton::clicked, this, [this] { cmdentfernen_Click(); });
  connect(cmdfarbwähler, &QPushButton::clicked, this, [this] { cmdfarbwähler_Click(); });
  connect(cmdbildwählen, &QPushButton::clicked, this, [this] { cmdbildwählen_Click(); });
  connect(cbosprache, &ComboBox::Click, this, [this] { cbosprache_Click(); });
  connect(cbosp1man, &ComboBox::Click, this, [this] { cbosp1man_Click(); });
  connect(cbosp2man, &ComboBox::Click, this, [this] { cbosp2man_Click(); });
  connect(chknetgame, &CheckBox::Click, this, [this] { chknetgame_Click(); });
  connect(txtgeschw, &TextBox::GotFocus, this, [this] { txtgeschw_GotFocus(); });
  connect(txtgeschw, &TextBox::LostFocus, this, [this] { txtgeschw_LostFocus(); });
  connect(txtmaxp, &TextBox::GotFocus, this, [this] { txtmaxp_GotFocus(); });
  connect(txtmaxp, &TextBox::LostFocus, this, [this] { txtmaxp_LostFocus(); });
}

// ---------------------------------------------------------------- loading

void Form1::laden() {
  if (options_.onLaden) options_.onLaden();
  fillResolutionList();
  const settings::LoadedSettings stored = daten_.readSettings();  // passed over when missing
  applySettings(stored);
  checkLanguageFile();
  const bool languageRead = readLanguageFile();
  if (languageRead) bindTexts();
  applyHeldPositions(stored);
  if (languageRead) bindToolTips();
  fillLanguageList();
  readMusicList();
}

void Form1::fillResolutionList() {
  cboauflösung->Clear();
  for (const char* mode : ResolutionList) cboauflösung->AddItem(QString::fromUtf8(mode));
}

// An empty name, a name that is no bare file name of daten, or a file that
// is not there all count as missing.
void Form1::checkLanguageFile() {
  if (daten_.hasLanguageFile(sprachdatei)) return;
  report(messages::languageFileMissing());
  sprachdatei = DatenFolder::kFallbackLanguage;
}

void Form1::applySettings(const settings::LoadedSettings& s) {
  if (s.speed) txtgeschw->setText(*s.speed);
  if (s.misses) txtmaxp->setText(*s.misses);
  const auto lists = keyLists();
  for (int k = 0; k < 4; ++k) {
    if (!s.keyCodes[k]) continue;
    for (int i = 0; i < lists[k]->ListCount(); ++i)
      if (lists[k]->ItemData(i) == *s.keyCodes[k]) lists[k]->setListIndex(i);
  }
  if (s.stereo) Check1->setValue(*s.stereo);
  if (s.resolution) cboauflösung->setListIndex(*s.resolution);
  if (s.autoStart) Check3->setValue(*s.autoStart);
  if (s.extras) chkextras->setValue(*s.extras);
  if (s.volume) Sllaut->setValue(*s.volume);
  if (s.network) chknetgame->setValue(*s.network);
  chknetgame_Click();
  if (s.languageFile) sprachdatei = *s.languageFile;
  if (s.picturePath) txtbildpfad->setText(*s.picturePath);

  opthintergrund[int(s.backgroundKind)]->setChecked(true);
  shpfarbe->setBackColor(s.backgroundColour);
  cd.Color = s.backgroundColour;
}

bool Form1::readLanguageFile() {
  const files::Result<files::LeadingLines> read = daten_.readLanguageFile(sprachdatei);
  // Not a line to bind: the window keeps the texts it has and stays usable.
  if (!read) {
    report(messages::languageFileUnreadable(read.error()));
    return false;
  }
  const files::LeadingLines& leading = read.value();
  if (leading.lines.isEmpty() && leading.failure) {
    report(messages::languageFileUnreadable(*leading.failure));
    return false;
  }
  // The lines before a failure are bound as those of a short file.
  texte.rebuild(leading.lines);
  if (leading.lines.size() < kLanguageLinesRequired)
    report(messages::languageFileIncomplete(daten_.languageFilePath(sprachdatei),
                                            leading.lines.size(), kLanguageLinesRequired,
                                            leading.failure));
  return true;
}

void Form1::applyHeldPositions(const settings::LoadedSettings& s) {
  // When no language file could be read the lists keep the entries they had,
  // and the design-time display-mode list names only two. An empty entry
  // stands in for each one missing, so that every stored position is shown
  // and a save writes it back unchanged.
  const auto select = [](ComboBox* list, int entries, int position) {
    for (int k = list->ListCount(); k < entries; ++k) {
      list->AddItem(QString());
      list->setItemData(k, k);
    }
    if (!list->setListIndex(position)) list->setListIndex(0);
  };
  select(cboki, settings::kComputerStrengthCount, s.computerStrengthPosition);
  select(cbobild, settings::kDisplayModeCount, s.displayModePosition);
  select(cbosp2man, settings::kControlModeCount, s.player2Mode);
  select(cbosp1man, settings::kControlModeCount, s.player1Mode);
}

void Form1::fillLanguageList() {
  cbosprache->Clear();
  const QList<LanguageEntry> languages = daten_.listLanguages();
  QStringList names;
  for (int k = 0; k < languages.size(); ++k) {
    cbosprache->AddItem(languages[k].name);
    cbosprache->setItemData(k, k);
    names.append(languages[k].fileName);
  }
  selectLanguageInUse(names);
}

// The entry of the file the load read: sprachdatei's exact name, otherwise
// the name that differs only in case, as the file was found. Nothing
// selected would make the next save store another language.
void Form1::selectLanguageInUse(const QStringList& listed) {
  const QString found = daten_.languageFileFound(sprachdatei);
  qsizetype position = found.isEmpty() ? -1 : listed.indexOf(found);
  if (position >= cbosprache->ListCount()) position = -1;
  if (position < 0 && cbosprache->ListIndex() < 0) return;  // nothing to change
  wirdgeladen = true;
  cbosprache->setListIndex(int(position));
  wirdgeladen = false;
}

void Form1::readMusicList() {
  keepMusicFile_ = false;
  const files::Result<MusicListRead> read = daten_.readMusicList();
  if (!read) return;  // no list: the list stays as it is
  const MusicListRead& list = read.value();
  lstmusik->Clear();
  for (const QString& entry : list.entries) lstmusik->AddItem(entry);
  keepMusicFile_ = list.keepFile;
  QPalette palette = lblwarnung->palette();
  palette.setColor(QPalette::WindowText, colorFromBgr(kWarningRed));
  lblwarnung->setPalette(palette);
  showWarning();
  if (list.problem || list.failure)
    report(messages::musicListIncomplete(daten_.musicListPath(), list));
}

// In the order of settings::kKeyLines.
std::array<ComboBox*, 4> Form1::keyLists() const {
  return {cbotastelsp1, cbotastersp1, cbotastelsp2, cbotastersp2};
}

void Form1::showWarning() { lblwarnung->setVisible(lstmusik->ListCount() > kMusicWarningAbove); }

// ----------------------------------------------------------------- saving

bool Form1::speichern() {
  if (options_.onSpeichern) options_.onSpeichern();
  sprachdatei = daten_.languageFileAt(cbosprache->ListIndex());
  // A musik.txt of which the load could take nothing is kept while the list
  // stays empty: only entries the player adds replace it.
  const bool keep = keepMusicFile_ && lstmusik->ListCount() == 0;
  return saved(daten_.save(keep ? std::nullopt : std::optional(musicEntries()), settingsToSave()));
}

QStringList Form1::musicEntries() const {
  QStringList entries;
  for (int i = 0; i < lstmusik->ListCount(); ++i) entries.append(lstmusik->List(i));
  return entries;
}

settings::SettingsToSave Form1::settingsToSave() const {
  settings::SettingsToSave r;
  r.speed = txtgeschw->Text();
  r.computerStrength = cboki->ListIndex() + 1;
  r.misses = txtmaxp->Text();
  r.player1Mode = cbosp1man->ListIndex();
  r.player2Mode = cbosp2man->ListIndex();
  const auto lists = keyLists();
  for (int k = 0; k < 4; ++k) r.keyCodes[k] = lists[k]->ItemData(lists[k]->ListIndex());
  r.stereo = Check1->Value();
  r.resolution = cboauflösung->ListIndex();
  r.displayMode = cbobild->ListIndex() + 1;
  r.autoStart = Check3->Value();
  r.extras = chkextras->Value();
  r.volume = Sllaut->Value();
  r.network = chknetgame->Value();
  r.languageFile = sprachdatei;
  for (int i = 0; i < 3; ++i)
    if (opthintergrund[i]->isChecked()) r.backgroundKind = settings::BackgroundKind(i);
  r.backgroundColour = shpfarbe->BackColor();
  r.picturePath = txtbildpfad->Text();
  return r;
}

bool Form1::saved(const files::Result<>& result) {
  if (!result) report(messages::saveFailed(result.error()));
  return result.ok();
}

void Form1::report(const QString& text) { dialogs_->critical(this, messages::errorTitle(), text); }

// --------------------------------------------------------------- handlers

void Form1::cmdübernehmen_Click() { speichern(); }

void Form1::cmdstarten_Click() {
  // Enter in a number field presses this button without moving the focus:
  // correct the field first, so the game never gets a speed of "50".
  correctFocusedNumberField();
  if (!speichern()) return;
  if (!starten()) return;
  endProgram();
}

void Form1::cmdexit_Click() { endProgram(); }

void Form1::reject() { cmdexit_Click(); }

void Form1::endProgram() {
  ended_ = true;
  hide();
  if (options_.quitOnEnd) QCoreApplication::exit(0);
}

bool Form1::starten() {
  const auto started = launch::startGame(programFolder_);
  if (!started) report(messages::gameNotStarted(started.error()));
  return started.ok();
}

bool Form1::oeffnen(const QString& address) { return launch::openAddress(address); }

void Form1::cmdupdate_Click() { oeffnen(launch::downloadAddress()); }

void Form1::cbosprache_Click() {
  if (wirdgeladen) return;
  const QString inUse = sprachdatei;
  if (!speichern()) {
    // Nothing was reloaded: keep the language in use, and show it selected.
    sprachdatei = inUse;
    selectLanguageInUse(daten_.languageFileNames());
    return;
  }
  laden();
}

void Form1::cmdhinzufügen_Click() {
  cd.DialogTitle = texte.text(line::kMusicDialogTitle);
  cd.Filter = texte.text(line::kMusicFilter);
  if (!cd.ShowOpen() || cd.FileName.isEmpty()) return;
  lstmusik->AddItem(cd.FileName);
  showWarning();
}

void Form1::cmdentfernen_Click() {
  if (lstmusik->ListCount() == 0) {
    dialogs_->critical(this, texte.text(line::kRemoveMusicTitle),
                       texte.text(line::kMusicListEmpty));
    return;
  }
  if (lstmusik->ListIndex() == -1) {
    dialogs_->critical(this, texte.text(line::kRemoveMusicTitle),
                       texte.text(line::kNoMusicSelected));
    return;
  }
  lstmusik->RemoveItem(lstmusik->ListIndex());
}

void Form1::cmdfarbwähler_Click() {
  cd.DialogTitle = texte.text(line::kColourDialogTitle);
  if (cd.ShowColor()) shpfarbe->setBackColor(cd.Color);
}

void Form1::cmdbildwählen_Click() {
  cd.DialogTitle = texte.text(line::kPictureDialogTitle);
  cd.Filter = texte.text(line::kPictureFilter);
  if (cd.ShowOpen()) txtbildpfad->setText(cd.FileName);
}

// The whole text is selected on entry, so the first key typed replaces it.
void Form1::selectWholeText(TextBox* field) {
  field->setSelStart(0);
  field->setSelLength(int(field->Text().size()));
}

void Form1::txtgeschw_GotFocus() { selectWholeText(txtgeschw); }

void Form1::txtmaxp_GotFocus() { selectWholeText(txtmaxp); }

void Form1::txtgeschw_LostFocus() {
  if (!typedNumber(txtgeschw->Text())) txtgeschw->setText(QStringLiteral("10"));
  if (*typedNumber(txtgeschw->Text()) > 20) txtgeschw->setText(QStringLiteral("20"));
  if (*typedNumber(txtgeschw->Text()) < 1) txtgeschw->setText(QStringLiteral("1"));
}

void Form1::txtmaxp_LostFocus() {
  if (!typedNumber(txtmaxp->Text())) txtmaxp->setText(QStringLiteral("10"));
  if (*typedNumber(txtmaxp->Text()) < 0) txtmaxp->setText(QStringLiteral("10"));
}

void Form1::correctFocusedNumberField() {
  if (focusWidget() == txtgeschw) txtgeschw_LostFocus();
  if (focusWidget() == txtmaxp) txtmaxp_LostFocus();
}

void Form1::chknetgame_Click() {
  Label10->setVisible(chknetgame->Value() != 0);
  cbosp2man->setEnabled((chknetgame->Value() + 1) % 2 != 0);
}

// A player's key lists show exactly while keyboard control is chosen.
void Form1::showKeyLists(ComboBox* mode, ComboBox* left, ComboBox* right) {
  const bool keyboard = mode->ListIndex() == 1;
  left->setVisible(keyboard);
  right->setVisible(keyboard);
}

void Form1::cbosp1man_Click() { showKeyLists(cbosp1man, cbotastelsp1, cbotastersp1); }

void Form1::cbosp2man_Click() { showKeyLists(cbosp2man, cbotastelsp2, cbotastersp2); }
