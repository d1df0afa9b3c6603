#pragma once
// The structure interpreter of one screen: reads one structure file and builds its
// controls on a page of a skinned window, owns them, and runs their actions.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/SkinnedWindow.h"
#include "controls/ThemeEngine.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ObjectLists.h"
#include "interpreter/ScreenObjects.h"
#include "support/ActionParser.h"
#include "support/Text.h"

namespace remont {

class IniReader;
class LoadWatch;
class ComboBox;
class PopupMenu;
class LoadedThemes;
class ToolButton;
class StackPage;
struct ObjectType;
struct PropertyTarget;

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
  // An error box headed by the structure file's name, unless ReportErrors is off.
  void ReportError(const std::string& message);

  void ExecuteAction(const ParsedAction& action);
  void ExecuteActionText(const std::string& text);
  // True while one of this screen's actions runs, a modal window it opened included.
  bool Running() const { return RunDepth > 0; }

  // The factory and the setter.
  QWidget* MakeObject(QWidget* parent, const std::string& name, const std::string& type);
  void RegisterHotKeys(const std::string& name);
  void SetProperty(QWidget* control, const std::string& name, const std::string& type);
  void ShowSplash(const std::string& text);
  void CloseSplash();
  void StepProgress();

  // Window glue.
  void WindowMaximizing();
  void WindowResizing();
  void WindowResized();
  void SwapStateButtons(bool maximized);
  void SuspendImageScaling();
  void ResumeImageScaling();
  // The application's hint handler while this screen holds it: a list-box line too long
  // for its box is shown in full over itself. False leaves the hint as it was.
  bool ShowListHint(QObject* underMouse, QPoint viewportPos);

  // Actions from controls; events from Qt come through Guarded.
  void ControlClicked(QObject* sender);
  void ControlKeyDown(QObject* sender, int key);
  // Work started by a Qt event: an exception is shown, never passed on to Qt.
  void Guarded(const std::function<void()>& work);

  // Lookups by name, ignoring case. A miss (or a control of another class) is reported
  // unless ReportErrors is off, and gives none.
  QWidget* GetControl(const std::string& name);
  QWidget* GetComponent(const std::string& name, ObjectList list);
  // A control of class T, found in the list of the type whose row makes T:
  // Get<ContentsTree>("contents").
  template <class T>
  T* Get(const std::string& name) {
    return static_cast<T*>(GetOfClass(name, T::staticMetaObject));
  }
  // By the command their action names; none, without a report, when nothing matches.
  ComboBox* FindComboByAction(const std::string& command);
  ToolButton* FindSpeedButtonByAction(const std::string& command, const std::string& args);

  // Saved settings.
  void ReadFavorite();
  void SaveFavorites(bool free);
  void SavePosition();
  void RestorePosition();
  // Values under RegPath in the settings store.
  void WriteReg(const std::string& name, const std::string& value);
  std::string ReadReg(const std::string& name);

  // Menus and favourites. A favourite entry is caption "=" target.
  void BuildMenu(PopupMenu* menu, const std::string& name);
  // False when the menu shows no history.
  bool FillHistoryMenu(PopupMenu* menu);
  void AddFavorite(const std::string& entry);
  void DeleteFavorite(const std::string& target);

  // Builds the screen for checking (LoadWatch); none for a screen in use.
  void SetWatch(LoadWatch* watch) { Watch = watch; }

  const ScreenObjects& Objects() const { return Made; }
  StackPage* Page() const;
  SkinnedWindow* Window() const { return WindowForm.data(); }
  InterpreterContext& Context() const { return Ctx; }

  // The owner's handler: a command the dispatcher does not know goes there with the
  // rest of its action.
  void SetOwnerHandler(std::function<void(const ParsedAction&)> handler) { OnAction = std::move(handler); }
  // Off while misses are expected (QuietReports).
  bool ReportsErrors() const { return ReportErrors; }
  void SetReportErrors(bool on) { ReportErrors = on; }

  // What the window's keys and commands set.
  void SetSavePosition(bool on) { SavePos = on; }
  bool SavesPosition() const { return SavePos; }
  void SetHelpId(std::string id) { HelpTopic = std::move(id); }
  const std::string& HelpId() const { return HelpTopic; }
  void SetSettingsPath(std::string path) { RegPath = std::move(path); }
  const std::string& SettingsPath() const { return RegPath; }
  void SetSplashAutoClose(bool on) { SplashAutoClose = on; }
  bool SplashClosesItself() const { return SplashAutoClose; }
  // A pop menu that lists the favourites.
  void AddFavoriteMenu(const std::string& menu);
  const std::string& FavoriteMenuNames() const { return FavoriteMenus; }
  const std::optional<StringList>& FavoriteEntries() const { return Favorites; }

  // The theme files this screen loaded and the window's theme.
  LoadedThemes& Skins() const { return *SkinList; }
  ThemeEngine* Theme() const { return Themes.data(); }
  // The splash window while it is shown, its bar and picture, and the bar's step.
  QWidget* Splash() const { return ShownSplash.data(); }
  QProgressBar* SplashProgress() const { return SplashBar.data(); }
  const QImage* SplashImage() const { return SplashPicture.get(); }
  int SplashStepSize() const { return SplashStep; }
  // The screen's page on the window.
  int PageIndex() const { return OwnPage; }

 private:
  struct WorkEntry {
    std::string Name;
    std::string Master;
    bool Taken = false;
  };

  void BindWindow();
  void BindResizing();
  void GuardedAction(const ParsedAction& action);
  int CountForms() const;
  void WindowPass();
  void MenuPass();
  void ObjectPass();
  void MakeChildren(QWidget* container, const std::string& name);
  std::string TypeOf(const std::string& name) const;
  QWidget* MakeObjectNow(QWidget* parent, const std::string& name, const std::string& type);
  // Runs work, or, while watched, tells the watch and turns a fault into a report.
  void Watched(const std::string& section, const std::string& key, const std::function<void()>& work);
  void CheckComponentName(QWidget* owner, const std::string& name) const;
  void SetCommonProperties(QWidget* control, const std::string& name, const StringList& keys, const ObjectType& type);
  void LoadSplashPicture(const std::string& picture);
  QWidget* FindIn(const NamedObjects& list, const std::string& name) const;
  ScreenObjects Made;
  QWidget* GetOfClass(const std::string& name, const QMetaObject& type);
  void HoldListHints();

  // Images whose fitting is suspended, with their type and the fitting they had.
  struct SuspendedImage {
    QPointer<QWidget> Image;
    const ObjectType* Type;
    bool Fit;
  };
  std::vector<SuspendedImage> SuspendedImages;

  QPointer<SkinnedWindow> WindowForm;
  InterpreterContext& Ctx;
  int RunDepth = 0;
  // Its owner let it go while one of its actions ran: it goes when that action is done.
  bool FreeWhenDone = false;

  friend void FreeScreen(std::unique_ptr<ScreenInterpreter>& screen);
  friend class RunningAction;
  std::vector<WorkEntry> WorkList;
  std::string FormName;

  int OwnPage = 0;
  bool SavePos = false;
  std::string HelpTopic;
  bool SplashAutoClose = true;
  QPointer<QWidget> ShownSplash;
  QPointer<QProgressBar> SplashBar;
  int SplashStep = 0;
  std::unique_ptr<QImage> SplashPicture;
  std::unique_ptr<LoadedThemes> SkinList;
  QPointer<ThemeEngine> Themes;
  std::function<void(const ParsedAction&)> OnAction;
  std::unique_ptr<remont::IniReader> IniReader;
  bool ReportErrors = true;
  std::optional<StringList> Favorites;
  std::string FavoriteMenus;
  std::string RegPath;
  LoadWatch* Watch = nullptr;
};

// Frees screen at once, unless one of its actions is running (a window closed by the
// screen's own button): then it goes once that action is done and control is back in
// the event loop, so that neither the command nor the control that started it reads a
// screen that is gone.
void FreeScreen(std::unique_ptr<ScreenInterpreter>& screen);

// Lookups whose misses are expected: no error box while it lives.
class QuietReports {
 public:
  explicit QuietReports(ScreenInterpreter& interpreter) : Interpreter(interpreter), Was(interpreter.ReportsErrors()) {
    interpreter.SetReportErrors(false);
  }
  ~QuietReports() { Interpreter.SetReportErrors(Was); }
  QuietReports(const QuietReports&) = delete;
  QuietReports& operator=(const QuietReports&) = delete;

 private:
  ScreenInterpreter& Interpreter;
  bool Was;
};

}  // namespace remont
