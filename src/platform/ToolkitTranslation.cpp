/*
 * Picks the language of Qt's own dialogs by trying to load its catalogue, then loads that
 * catalogue again into a translator the application owns.
 */
#include "platform/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace remont {
namespace {

QLocale ProgramLanguage() { return {QLocale::Russian, QLocale::Russia}; }

// "qt" is the catalogue that pulls in qtbase and the modules' words beside it.
bool LoadQtWords(QTranslator& translator, const QLocale& language) {
  return translator.load(language, QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

QLocale ToolkitLanguage(const QLocale& user) {
  if (user.language() == QLocale::C || user.language() == QLocale::AnyLanguage) return ProgramLanguage();
  // Tested before the probe, because Qt's built-in texts are English and need no catalogue.
  if (user.language() == QLocale::English) return user;
  QTranslator probe;
  // The probe is thrown away: it only tells whether a catalogue loads.
  return LoadQtWords(probe, user) ? user : ProgramLanguage();
}

QTranslator* InstallToolkitTranslation(QCoreApplication& app, const QLocale& user) {
  const QLocale language = ToolkitLanguage(user);
  if (language.language() == QLocale::English) return nullptr;
  auto* translator = new QTranslator(&app);
  if (!LoadQtWords(*translator, language) || !QCoreApplication::installTranslator(translator)) {
    // Otherwise the unused translator would live on as a child of app.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace remont
