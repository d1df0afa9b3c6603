#pragma once
// The words of Qt's own dialogs (file, print, message boxes) in the user's language, or
// in Russian, the language of the program and of its manuals, when the locale names
// none (LANG unset, C, POSIX) or one Qt has no translation for.
#include <QLocale>

class QCoreApplication;
class QTranslator;

namespace remont {

// The language the dialogs speak for a user's locale; English is Qt's own, untranslated.
QLocale ToolkitLanguage(const QLocale& user);

// Loads Qt's translation for ToolkitLanguage(user) into the application, which owns it;
// null when there is none to load (English, or the translations are not installed).
QTranslator* InstallToolkitTranslation(QCoreApplication& app, const QLocale& user = QLocale::system());

}  // namespace remont
