// preview: opens structure files of a manual as windows, the way the viewer builds its
// screens, so that a manual's author can look at a screen and its theme.
//
//   preview ARCHIVE STRUCT_FILE... [--object NAME]
//
// ARCHIVE is an interface.dat or a folder of loose files. --object gives every window
// that theme object instead of its own.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <vector>

#include "archive/ArchiveReader.h"
#include "archive/ResourceLoader.h"
#include "controls/SkinnedWindow.h"
#include "controls/WindowFrame.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/CursorTable.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtPrompts.h"
#include "platform/QtText.h"
#include "platform/SettingsStore.h"
#include "support/FileSystem.h"

int main(int argc, char** argv) {
  using namespace remont;
  QApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString object;
  if (int at = static_cast<int>(args.indexOf("--object")); at >= 0 && at + 1 < args.size()) {
    object = args[at + 1];
    args.remove(at, 2);
  }
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: preview ARCHIVE STRUCT_FILE... [--object NAME]\n");
    return 2;
  }
  QtPrompts prompts;
  ArchiveReader pack(prompts);
  QFileInfo source(args[0]);
  std::string archive = LogicalPath(source.absoluteFilePath().toStdString()).value_or("");
  if (source.isDir()) {
    // Loose files: the loader finds them beside the archive that is not there.
    pack.OpenArchive(archive + "\\interface.dat");
    pack.BaseDir = archive + "\\";
  } else if (!pack.OpenArchive(archive)) {
    std::fprintf(stderr, "preview: cannot open %s\n", qPrintable(args[0]));
    return 1;
  }
  ResourceLoader loader(pack, prompts);
  QtSettingsStore settings(QtSettingsStore::DefaultFolder(), &prompts);
  CursorTable cursors;
  InterpreterContext context{loader, prompts, settings, cursors, DefaultObjectTypes()};

  std::vector<std::unique_ptr<SkinnedWindow>> windows;
  std::vector<std::unique_ptr<ScreenInterpreter>> screens;
  for (const QString& name : args.mid(1)) {
    auto window = std::make_unique<SkinnedWindow>();
    auto screen = std::make_unique<ScreenInterpreter>(window.get(), ToAnsi(name), context);
    RunGuarded(prompts, [&] { screen->LoadStructure(); });
    screen->Activate();
    if (!object.isEmpty()) window->Skin()->SetThemeObject(ToAnsi(object));
    window->show();
    windows.push_back(std::move(window));
    screens.push_back(std::move(screen));
  }
  int result = app.exec();
  screens.clear();
  return result;
}
