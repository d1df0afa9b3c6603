#pragma once
// One screen: reads one structure file and builds its controls on a page of a skinned
// window, owns them in its registry, and runs their actions. What the screen does once
// built is done by its parts beside it: look-ups, saved settings and favourites, menus,
// the window glue and the loading splash; commands reach those parts, never the screen.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "controls/SkinnedWindow.h"
#include "controls/ThemeEngine.h"
#include "interpreter/CommandContext.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/LoadingSplash.h"
#include "interpreter/ScreenLookups.h"
#include "interpreter/ScreenMenus.h"
#include "interpreter/ScreenObjects.h"
#include "interpreter/ScreenReports.h"
#include "interpreter/ScreenSettings.h"
#include "interpreter/StructureLoader.h"
#include "interpreter/WindowGlue.h"
#include "support/ActionParser.h"

namespace remont {

class LoadWatch;
class LoadedThemes;
class StackPage;
struct ObjectType;

class ScreenInterpreter : public QObject {
  Q_OBJECT
 public:
  // Nothing is read yet; the window's frame stops painting until the screen is built.
  ScreenInterpreter(SkinnedWindow* window, const std::string& structName, InterpreterContext& context);
  // Saves what is to be saved and destroys the screen's controls.
  ~ScreenInterpreter() override;

  // Builds the screen. ConversionError and the other build errors are not caught here:
  // the controls made so far stay and the caller shows the error.
  void LoadStructure();
  // Shows this screen's page and binds the window's callbacks to this interpreter.
  void Activate();

  void ExecuteAction(const ParsedAction& action);
  void ExecuteActionText(const std::string& text);
  // True while one of this screen's actions runs, a modal window it opened included.
  bool Running() const { return RunDepth > 0; }

  // The factory and the setter.
  QWidget* MakeObject(QWidget* parent, const std::string& name, const std::string& type);
  void SetProperty(QWidget* control, const std::string& name, const std::string& type);

  // Actions from controls; events from Qt come through Guarded.
  void ControlClicked(QObject* sender);
  void ControlKeyDown(QObject* sender, int key);
  // Work started by a Qt event: an exception is shown, never passed on to Qt.
  void Guarded(const std::function<void()>& work);

  // Builds the screen for checking (LoadWatch); none for a screen in use.
  void SetWatch(LoadWatch* watch) { Watch = watch; }
  // The owner's handler: a command the dispatcher does not know goes there with the
  // rest of its action.
  void SetOwnerHandler(std::function<void(const ParsedAction&)> handler) { OnAction = std::move(handler); }

  const ScreenObjects& Objects() const { return Made; }
  // The structure file being built; none before LoadStructure.
  const IniReader* Structure() const { return Reading ? &Reading->Structure() : nullptr; }
  StackPage* Page() const;
  // The screen's page on the window.
  int PageIndex() const { return OwnPage; }
  SkinnedWindow* Window() const { return WindowForm.data(); }
  InterpreterContext& Context() const { return Ctx; }
  // The theme files this screen loaded and the window's theme.
  LoadedThemes& Skins() const { return *SkinList; }
  ThemeEngine* Theme() const { return Themes.data(); }

  // The parts beside the screen.
  ScreenReports& Reports() { return Errors; }
  ScreenLookups& Lookups() { return Finder; }
  ScreenSettings& Settings() { return Saved; }
  ScreenMenus& Menus() { return MenuBuilder; }
  WindowGlue& Glue() { return Shape; }
  LoadingSplash& Splash() { return SplashScreen; }

 private:
  void BindWindow();
  // The reading place of the view html_resume named, for the next run.
  void SavePlace();
  void BindResizing();
  void GuardedAction(const ParsedAction& action);
  void WindowPass();
  void MenuPass();
  void ObjectPass();
  QWidget* MakeObjectNow(QWidget* parent, const std::string& name, const std::string& type);
  void RegisterHotKeys(const std::string& name);
  // Runs work, or, while watched, tells the watch and turns a fault into a report.
  void Watched(const std::string& section, const std::string& key, const std::function<void()>& work);
  void CheckComponentName(QWidget* owner, const std::string& name) const;
  void SetCommonProperties(QWidget* control, const std::string& name, const StringList& keys, const ObjectType& type);

  QPointer<SkinnedWindow> WindowForm;
  InterpreterContext& Ctx;
  ScreenObjects Made;
  ScreenReports Errors;
  ScreenLookups Finder;
  ScreenSettings Saved;
  ScreenMenus MenuBuilder;
  WindowGlue Shape;
  LoadingSplash SplashScreen;
  // What the commands of this screen's actions reach.
  CommandContext Commands;

  int RunDepth = 0;
  // Its owner let it go while one of its actions ran: it goes when that action is done.
  bool FreeWhenDone = false;

  friend void FreeScreen(std::unique_ptr<ScreenInterpreter>& screen);
  friend class RunningAction;

  int OwnPage = 0;
  std::unique_ptr<LoadedThemes> SkinList;
  QPointer<ThemeEngine> Themes;
  std::function<void(const ParsedAction&)> OnAction;
  // The file being built, and read while its screen lives.
  std::unique_ptr<StructureLoader> Reading;
  LoadWatch* Watch = nullptr;
};

// Frees screen at once, unless one of its actions is running (a window closed by the
// screen's own button): then it goes once that action is done and control is back in
// the event loop, so that neither the command nor the control that started it reads a
// screen that is gone.
void FreeScreen(std::unique_ptr<ScreenInterpreter>& screen);

}  // namespace remont
