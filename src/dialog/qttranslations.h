#pragma once

// Qt's own texts (the buttons of message boxes, the file and colour dialogs)
// in the system's language, as the home platform's dialogs speak it.

#include <QLocale>
#include <QTranslator>
#include <memory>

// Qt's translations for the locale, installed in the application until the
// translator returned is destroyed; null when Qt has none for the locale
// (it then speaks English).
std::unique_ptr<QTranslator> installQtTranslations(const QLocale& locale);
