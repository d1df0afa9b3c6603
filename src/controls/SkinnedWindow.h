#pragma once
// Every window of the system: a frameless top-level widget with a skinned frame, a page
// container filled by structure files, a shortcut table and the hooks through which the
// structure interpreter hears about actions and size changes.
#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>
#include <utility>

#include "controls/ControlPlacement.h"
#include "controls/FontSpec.h"
#include "controls/HotKey.h"
#include "support/ActionParser.h"
#include "support/Text.h"

namespace remont {

class WindowFrame;
class PageStack;

class SkinnedWindow : public QWidget, public CustomLayout {
  Q_OBJECT
  // The frame's border, for style sheets: qproperty-borderColor, qproperty-borderWidth.
  Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor)
  Q_PROPERTY(int borderWidth READ BorderWidth WRITE SetBorderWidth)

 public:
  explicit SkinnedWindow(QWidget* owner = nullptr);
  ~SkinnedWindow() override;

  // The skinned frame; lives as long as the window.
  WindowFrame* Skin() const { return SkinFrame; }
  // The page container, none until a structure file makes the first page; set once, and
  // the window owns it.
  PageStack* Pages() const { return PageBook; }
  void SetPages(PageStack* pages) { PageBook = pages; }
  QMenu* SystemMenu() const { return OwnSystemMenu; }
  const HotKey& HotKeys() const { return Shortcuts; }

  // Actions from shortcuts and the help button; the screen shown now takes them.
  void SetOnAction(std::function<void(const ParsedAction&)> handler) { OnAction = std::move(handler); }
  // Hands the action to the handler; nothing without one.
  void RunAction(const ParsedAction& action) const;
  void SetOnResized(std::function<void(int width, int height)> handler) { OnResized = std::move(handler); }
  // Ctrl+Alt+Q: by default the program's executable starts anew and this process ends;
  // the shell puts the giving up of its single-instance lock in front.
  void SetRestart(std::function<void()> restart) { Restart = std::move(restart); }

  const std::string& StructName() const { return StructFile; }
  void SetStructName(const std::string& name) { StructFile = name; }
  // The theme objects the window wears by day and, when it names one, by night.
  void SetDaySkin(const std::string& object);
  void SetNightSkin(const std::string& object);
  // The structure file's load action, run once its objects are made.
  const std::string& LoadAction() const { return LoadActionText; }
  void SetLoadAction(const std::string& action) { LoadActionText = action; }
  const std::string& ShowEffect() const { return EffectName; }
  void SetShowEffect(const std::string& name) { EffectName = name; }
  bool EscCloses() const { return EscClose; }
  void SetEscClose(bool on) { EscClose = on; }
  // The window follows the mouse dragged on its body, not only on its caption.
  bool Moving() const { return MovesByBody; }
  void SetMoving(bool on) { MovesByBody = on; }
  bool HasHelpButton() const { return HelpButton; }
  const std::string& HelpAction() const { return HelpActionText; }
  void SetHelpAction(const std::string& action) { HelpActionText = action; }
  const FontSpec& MessageFont() const { return MessageLook; }
  void SetMessageFont(const FontSpec& font) { MessageLook = font; }
  ColorCode PageColor() const { return PagesColor; }
  void SetPageColor(ColorCode color) { PagesColor = color; }
  // The buttons shown while the window is maximized and while it is not, each list
  // ";"-terminated names.
  const std::string& MaxStateButtons() const { return MaxButtons; }
  const std::string& NormalStateButtons() const { return NormalButtons; }
  void AddStateButtons(const std::string& maximized, const std::string& normal);

  void SetSizeable(bool on);
  void SetDialogMode(bool on);
  void SetHelpButton(bool on);
  // Shortcut text "*" action, for the page shown now (every page without pages).
  void AddHotKey(const std::string& text);
  // key is a virtual key code.
  void FormKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);
  void PlayShowEffect(QObject* sender);
  virtual void DragMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // The caption's commands; false when the window leaves it to the frame.
  bool SystemCommand(unsigned command);
  int CurrentPageIndex() const;

  QRect ClientRect() const { return contentsRect(); }
  void LayoutChildren() override;

  QColor BorderColor() const { return FrameColor; }
  void SetBorderColor(const QColor& c);
  int BorderWidth() const { return FrameWidth; }
  void SetBorderWidth(int w);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void WatchKeys();
  void OpenInWorkArea();

  std::string EffectName;
  bool EscClose = false;
  bool MovesByBody = false;
  std::string StructFile;
  std::string DaySkin;
  std::string NightSkin;
  void WearSkin();
  std::string LoadActionText;
  bool HelpButton = false;
  std::function<void(const ParsedAction&)> OnAction;
  std::function<void(int width, int height)> OnResized;
  std::function<void()> Restart;
  QMenu* OwnSystemMenu = nullptr;
  FontSpec MessageLook;
  std::string MaxButtons;
  std::string NormalButtons;
  PageStack* PageBook = nullptr;
  HotKey Shortcuts;
  WindowFrame* SkinFrame = nullptr;
  ColorCode PagesColor = 0;
  std::string HelpActionText;
  QColor FrameColor{64, 64, 64};
  int FrameWidth = 4;
  // Cleared when Qt makes the window anew (a web view inside needs another kind of
  // surface): a new window at the old address must still get the filter.
  QPointer<QWindow> KeySource;
  // Where the window was put before its size was known: centred for the size it had.
  QPoint UnplacedAt;
  bool Opened = false;
};

}  // namespace remont
