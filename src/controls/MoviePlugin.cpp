#include "controls/MoviePlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

namespace remont {
namespace {

constexpr const char* kModuleName = "libremont_webplayer.so";
constexpr const char* kPlayerFolder = "ruffle";

QString& ChosenFolder() {
  static QString folder;
  return folder;
}

// Loaded once; a module that failed is not tried again in this run.
NewMovieSurfaceFunction Entry() {
  static const NewMovieSurfaceFunction entry = [] {
    const QString path = QDir(MoviePlugin::Folder()).filePath(kModuleName);
    if (!QFileInfo::exists(path)) return NewMovieSurfaceFunction(nullptr);
    QLibrary module(path);
    auto found = reinterpret_cast<NewMovieSurfaceFunction>(module.resolve(kNewMovieSurfaceSymbol));
    if (!found) std::fprintf(stderr, "remont: movies are not drawn: %s\n", qPrintable(module.errorString()));
    return found;
  }();
  return entry;
}

}  // namespace

void MoviePlugin::SetFolder(const QString& folder) { ChosenFolder() = folder; }

QString MoviePlugin::Folder() {
  return ChosenFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ChosenFolder();
}

std::unique_ptr<MovieSurface> MoviePlugin::NewSurface(QWidget* parent, MovieSurface::Events events) {
  NewMovieSurfaceFunction entry = Entry();
  if (!entry) return nullptr;
  return std::unique_ptr<MovieSurface>(entry(parent, QDir(Folder()).filePath(kPlayerFolder), std::move(events)));
}

}  // namespace remont
