#pragma once
// The skinned frame of a window: a caption and border drawn by the program on a
// frameless window, with border icons, moving and sizing, window states, a show
// animation and a theme.
#include <QMargins>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <string>

#include "controls/ThemeLink.h"

class QAbstractAnimation;
class QMouseEvent;
class QPainter;

namespace remont {

class SkinnedWindow;
class WindowCaption;

// Bit order of the border-icon set.
enum BorderIcon : unsigned {
  CloseIcon,
  SystemMenuIcon,
  MinimizeIcon,
  MaximizeIcon,
  HelpIcon,
  RollupIcon,
  TrayIcon,
  TopIcon,
  CustomIcon
};
using BorderIconSet = unsigned;
constexpr BorderIconSet IconBit(BorderIcon icon) { return 1u << icon; }

enum class FrameWindowState { Normal, Maximized, Minimized };
enum class FrameBorderStyle { NoBorder, Standard };
enum class FrameDragMode { Border, Full };

// The window commands of the caption and the system menu.
enum SysCommand : unsigned {
  SystemMove = 0xF010,
  SystemMinimize = 0xF020,
  SystemMaximize = 0xF030,
  SystemClose = 0xF060,
  SystemRestore = 0xF120,
  SystemContextHelp = 0xF180,
  SystemDragMove = 0xF012
};

class WindowFrame : public QObject {
  Q_OBJECT
 public:
  explicit WindowFrame(SkinnedWindow* window);
  ~WindowFrame() override;

  struct {
    bool Sizeable = true;
    FrameDragMode DragMode = FrameDragMode::Full;
  } Dragging;
  struct {
    bool Enabled = false;
    int Time = 0;  // milliseconds
    std::string EffectKind;
  } Animation;
  QPointer<QMenu> SystemMenuLink;
  // Raised before the window is maximized or restored from maximized.
  std::function<void()> OnMaximize;
  // Raised before each layout of a new window size.
  std::function<void()> OnResizing;

  BorderIconSet BorderIcons() const { return Icons; }
  void SetBorderIcons(BorderIconSet icons);
  bool HasIcon(BorderIcon icon) const { return Icons & IconBit(icon); }
  void SetIcon(BorderIcon icon, bool on);

  FrameWindowState WindowState() const { return State; }
  void SetWindowState(FrameWindowState state);
  bool StayOnTop() const { return OnTop; }
  void SetStayOnTop(bool on);
  FrameBorderStyle BorderStyle() const { return Style; }
  void SetBorderStyle(FrameBorderStyle style);
  void SetMinWidth(int width);
  void SetMinHeight(int height);

  ThemeLink* Theme() const { return LinkedTheme; }
  // The window takes the link's style sheet; its caption and children follow it.
  void SetTheme(ThemeLink* link);
  std::string ThemeObject() const;
  void SetThemeObject(const std::string& name);

  bool Painting() const { return PaintingOn; }
  void SetPainting(bool on);
  void Loaded();

  // The frame around the client area: border, and the caption above.
  QMargins FrameMargins() const;
  QRect CaptionRect() const;
  WindowCaption* Caption() const { return CaptionBar; }
  void LayoutFrame();
  void PaintFrame(QPainter& painter);

  // Moving and sizing through the window system, or by following the mouse where it
  // refuses (no window manager).
  void BeginMove(const QPoint& globalPos);
  void BeginResize(Qt::Edges edges, const QPoint& globalPos);
  bool Tracking() const;
  // The border under a point of the window (no edges when sizing is off there).
  Qt::Edges EdgesAt(const QPoint& pos) const;
  // Border presses and hover cursors of the window's own area; true when handled.
  bool MousePress(QMouseEvent* event);
  void MouseMove(QMouseEvent* event);

  void PlayShowAnimation();
  QAbstractAnimation* RunningAnimation() const;

  // What the caption's buttons and the system menu do when the window leaves a
  // command to the frame.
  void DefaultSystemCommand(unsigned command);
  void ShowSystemMenu(const QPoint& globalPos);
  void NotifyResizing();
  void SyncStateFromWindow();

 private:
  void Relayout();

  SkinnedWindow* Window;
  WindowCaption* CaptionBar;
  BorderIconSet Icons = 0;
  FrameWindowState State = FrameWindowState::Normal;
  FrameBorderStyle Style = FrameBorderStyle::Standard;
  bool OnTop = false;
  bool PaintingOn = true;
  QRect NormalBounds;
  QPointer<ThemeLink> LinkedTheme;
  QPointer<QObject> Tracker;
  QPointer<QAbstractAnimation> ShowAnimation;
};

}  // namespace remont
