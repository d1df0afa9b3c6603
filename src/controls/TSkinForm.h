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

#include "controls/TThemeLink.h"

class QAbstractAnimation;
class QMouseEvent;
class QPainter;

namespace remont {

class TSkForm;
class TSkinCaption;

// Bit order of the border-icon set.
enum TBorderIcon : unsigned {
  kbiClose,
  kbiSystemMenu,
  kbiMinimize,
  kbiMaximize,
  kbiHelp,
  kbiRollup,
  kbiTray,
  kbiTop,
  kbiCustom
};
using TBorderIcons = unsigned;
constexpr TBorderIcons IconBit(TBorderIcon icon) { return 1u << icon; }

enum class TWindowState { kwsNormal, kwsMaximized, kwsMinimized };
enum class TFormBorderStyle { kbsNone, kbsStandard };
enum class TDragMode { kfdmBorder, kfdmFull };

// The window commands of the caption and the system menu.
enum SysCommand : unsigned {
  SC_MOVE = 0xF010,
  SC_MINIMIZE = 0xF020,
  SC_MAXIMIZE = 0xF030,
  SC_CLOSE = 0xF060,
  SC_RESTORE = 0xF120,
  SC_CONTEXTHELP = 0xF180,
  SC_DRAGMOVE = 0xF012
};

class TSkinForm : public QObject {
  Q_OBJECT
 public:
  explicit TSkinForm(TSkForm* window);
  ~TSkinForm() override;

  struct {
    bool Sizeable = true;
    TDragMode DragMode = TDragMode::kfdmFull;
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

  TBorderIcons BorderIcons() const { return Icons; }
  void SetBorderIcons(TBorderIcons icons);
  bool HasIcon(TBorderIcon icon) const { return Icons & IconBit(icon); }
  void SetIcon(TBorderIcon icon, bool on);

  TWindowState WindowState() const { return State; }
  void SetWindowState(TWindowState state);
  bool StayOnTop() const { return OnTop; }
  void SetStayOnTop(bool on);
  TFormBorderStyle BorderStyle() const { return Style; }
  void SetBorderStyle(TFormBorderStyle style);
  void SetMinWidth(int width);
  void SetMinHeight(int height);

  TThemeLink* Theme() const { return ThemeLink; }
  // The window takes the link's style sheet; its caption and children follow it.
  void SetTheme(TThemeLink* link);
  std::string ThemeObject() const;
  void SetThemeObject(const std::string& name);

  bool Painting() const { return PaintingOn; }
  void SetPainting(bool on);
  void Loaded();

  // The frame around the client area: border, and the caption above.
  QMargins FrameMargins() const;
  QRect CaptionRect() const;
  TSkinCaption* Caption() const { return CaptionBar; }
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

  TSkForm* Window;
  TSkinCaption* CaptionBar;
  TBorderIcons Icons = 0;
  TWindowState State = TWindowState::kwsNormal;
  TFormBorderStyle Style = TFormBorderStyle::kbsStandard;
  bool OnTop = false;
  bool PaintingOn = true;
  QRect NormalBounds;
  QPointer<TThemeLink> ThemeLink;
  QPointer<QObject> Tracker;
  QPointer<QAbstractAnimation> ShowAnimation;
};

}  // namespace remont
