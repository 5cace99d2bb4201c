// Qt's own dialogs as the window shows them: the open dialog returns any
// typed name, and the dialogs speak the system's language.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "dialog/controls/dialogservice.h"
#include "dialog/qttranslations.h"
#include "qtprinters.h"
#include "rowname.h"

namespace {

// ------------------------------------------------------------ open dialog

struct TypedNameCase {
  const char* name;
  QString typed;     // into the file name field, in the dialog's folder
  bool existing;     // a file of that name is there
  QString returned;  // relative to the dialog's folder
};

// gtest finds this overload by argument-dependent lookup, since both it and the case type sit in
// the anonymous namespace, and prints only the case's name when a case fails, instead of every
// field.
void PrintTo(const TypedNameCase& c, std::ostream* os) { *os << c.name; }

class OpenDialogTypedName : public testing::TestWithParam<TypedNameCase> {};

// Each case types a name into Qt's own file name field in an empty temporary folder and presses
// Return. The dialog must accept and hand back that path as typed, whether the file exists,
// matches no filter entry, or lies below a folder that is missing.
TEST_P(OpenDialogTypedName, IsReturnedAsTyped) {
  const TypedNameCase& c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Opening for writing creates the file empty, and the QFile closes at the end of the block,
  // before the dialog reads the folder.
  if (c.existing) {
    QFile file(QDir(folder.path()).filePath(c.typed));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // The filter string holds two entries separated by ";;", so the typed "notiz.txt" case falls
  // outside the first one, which is the one that is selected.
  const auto dialog = QtDialogService::openFileDialog(
      nullptr, QStringLiteral("Musik hinzufügen"),
      QStringLiteral("Musikdateien (*.mid *.mp3);;Alle Dateien (*)"));
  dialog->setDirectory(folder.path());
  dialog->show();
  // "fileNameEdit" is the object name of the line edit inside Qt's widget-based file dialog, so
  // this lookup works only because the service does not use the platform dialog.
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_TRUE(name);
  name->setFocus();
  QTest::keyClicks(name, c.typed);
  // A refused name brings up Qt's warning box: close it rather than wait.
  QTimer closeWarning;
  // The timer is started before Return is sent. A modal warning box runs its own event loop, and
  // that loop would hold keyClick until the box is closed; after 1000 ms this single shot closes
  // whatever modal widget is then active.
  closeWarning.setSingleShot(true);
  QObject::connect(&closeWarning, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  closeWarning.start(1000);
  QTest::keyClick(name, Qt::Key_Return);

  // The streamed text is printed only when the expectation fails.
  EXPECT_EQ(dialog->result(), QDialog::Accepted) << "the dialog refused the name";
  EXPECT_FALSE(dialog->isVisible());
  // selectedFiles gives absolute paths, so the expected name is joined to the temporary folder.
  // For "fehlt/lied.mid" no folder "fehlt" was ever created.
  EXPECT_EQ(dialog->selectedFiles(), QStringList{QDir(folder.path()).filePath(c.returned)});
}

INSTANTIATE_TEST_SUITE_P(Names, OpenDialogTypedName,
                         testing::Values(TypedNameCase{.name = "ExistingFile",
                                                       .typed = "lied.mid",
                                                       .existing = true,
                                                       .returned = "lied.mid"},
                                         TypedNameCase{.name = "FileNotThereYet",
                                                       .typed = "neues lied.mid",
                                                       .existing = false,
                                                       .returned = "neues lied.mid"},
                                         TypedNameCase{.name = "NameOutsideTheFilter",
                                                       .typed = "notiz.txt",
                                                       .existing = false,
                                                       .returned = "notiz.txt"},
                                         TypedNameCase{.name = "InAFolderNotThere",
                                                       .typed = "fehlt/lied.mid",
                                                       .existing = false,
                                                       .returned = "fehlt/lied.mid"}),
                         rowName);

// The dialog is never shown here: only its setup is read, that is, open mode, the widget dialog in
// place of the native one, and the title and filter exactly as passed.
TEST(OpenDialog, IsQtsOwnOpenDialogWithTheTitleAndFilterGiven) {
  const auto dialog = QtDialogService::openFileDialog(nullptr, QStringLiteral("Bild wählen"),
                                                      QStringLiteral("Bilder (*.bmp)"));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(dialog->windowTitle(), "Bild wählen");
  // Without ";;" the filter string stays a single entry.
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Bilder (*.bmp)"});
}

// ------------------------------------------------------------ translations

struct LanguageCase {
  const char* name;
  // A name QLocale parses, such as "de_DE" or "C".
  const char* locale;
  bool translated;  // Qt has translations for it
  // Expected button texts after buttonText has removed the '&' mnemonic.
  const char* cancel;
  const char* open;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class QtDialogLanguage : public testing::TestWithParam<LanguageCase> {};

// Reads the first QDialogButtonBox among the dialog's children and returns its standard button's
// text with the shortcut '&' removed. Where there is no box or no such button, a marker text comes
// back, so the comparison fails and shows a readable value.
QString buttonText(const QWidget* dialog, QDialogButtonBox::StandardButton which) {
  const auto* box = dialog->findChild<const QDialogButtonBox*>();
  const QPushButton* button = box ? box->button(which) : nullptr;
  return button ? button->text().remove(u'&') : QStringLiteral("(no button)");
}

// For each locale the test checks whether installQtTranslations returned an object, which for "C"
// it must not. While that object lives, the file dialog and the colour dialog built after it must
// both show the expected Cancel text, and the file dialog the expected Open text.
TEST_P(QtDialogLanguage, FollowsTheLocale) {
  const LanguageCase& c = GetParam();
  const auto translations = installQtTranslations(QLocale(QString::fromUtf8(c.locale)));
  EXPECT_EQ(translations != nullptr, c.translated);

  const auto files = QtDialogService::openFileDialog(nullptr, "Titel", "Alle Dateien (*)");
  // The file dialog is shown before its buttons are read, while the colour dialog's Cancel is read
  // without showing it.
  files->show();
  EXPECT_EQ(buttonText(files.get(), QDialogButtonBox::Cancel), c.cancel);
  EXPECT_EQ(buttonText(files.get(), QDialogButtonBox::Open), c.open);
  const auto colour = QtDialogService::colorDialog(nullptr, "Farbe", 0x000000FF);
  EXPECT_EQ(buttonText(colour.get(), QDialogButtonBox::Cancel), c.cancel);
}

INSTANTIATE_TEST_SUITE_P(Locales, QtDialogLanguage,
                         testing::Values(LanguageCase{.name = "German",
                                                      .locale = "de_DE",
                                                      .translated = true,
                                                      .cancel = "Abbrechen",
                                                      .open = "Öffnen"},
                                         LanguageCase{.name = "C",
                                                      .locale = "C",
                                                      .translated = false,
                                                      .cancel = "Cancel",
                                                      .open = "Open"},
                                         LanguageCase{.name = "French",
                                                      .locale = "fr_FR",
                                                      .translated = true,
                                                      .cancel = "Annuler",
                                                      .open = "Ouvrir"}),
                         rowName);

// The translator is installed only within the inner block. Once the returned object is destroyed
// there, a dialog built afterwards shows the untranslated "Cancel" again.
TEST(QtDialogLanguage, EndsWithItsTranslator) {
  {
    const auto translations = installQtTranslations(QLocale(QStringLiteral("de_DE")));
    ASSERT_TRUE(translations);
  }
  const auto files = QtDialogService::openFileDialog(nullptr, "Titel", "Alle Dateien (*)");
  EXPECT_EQ(buttonText(files.get(), QDialogButtonBox::Cancel), "Cancel");
}

}  // namespace
