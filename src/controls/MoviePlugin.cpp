#include "controls/MoviePlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <cstdio>

// QtGui's own, for the modules that draw through shared contexts; not in its public headers.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);  // NOLINT(readability-identifier-naming)
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();                  // NOLINT(readability-identifier-naming)
QT_END_NAMESPACE

namespace remont {
namespace {

constexpr const char* kModuleName = "libremont_webplayer.so";
constexpr const char* kPlayerFolder = "ruffle";

QString& ChosenFolder() {
  static QString folder;
  return folder;
}

QOpenGLContext* SharedContext = nullptr;

void DropSharedContext() {
  if (qt_gl_global_share_context() == SharedContext) qt_gl_set_global_share_context(nullptr);
  delete SharedContext;
  SharedContext = nullptr;
}

QtMessageHandler HandlerBefore = nullptr;

// Qt says the attribute comes too late; it is meant to, as the context made beside it is
// what the engine looks for, and the line would only puzzle a user at a terminal.
void WithoutLateAttributeWarning(QtMsgType type, const QMessageLogContext& where, const QString& text) {
  if (type == QtWarningMsg && text.contains(QLatin1String("must be set before QCoreApplication is created"))) return;
  HandlerBefore(type, where, text);
}

// The web engine draws through a context shared with the program's windows. Made when the
// first movie loads the engine, not at start (Qt::AA_ShareOpenGLContexts before the
// application would make it there): making a context loads the GL driver, a third of the
// start-up of a program that shows no movie.
void ShareDrawingContexts() {
  if (qt_gl_global_share_context()) return;
  SharedContext = new QOpenGLContext;
  SharedContext->create();
  qAddPostRoutine(DropSharedContext);
  qt_gl_set_global_share_context(SharedContext);
  HandlerBefore = qInstallMessageHandler(WithoutLateAttributeWarning);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  qInstallMessageHandler(HandlerBefore);
}

// Loaded once; a module that failed is not tried again in this run.
NewMovieSurfaceFunction Entry() {
  static const NewMovieSurfaceFunction entry = [] {
    const QString path = QDir(MoviePlugin::Folder()).filePath(kModuleName);
    if (!QFileInfo::exists(path)) return NewMovieSurfaceFunction(nullptr);
    ShareDrawingContexts();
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
