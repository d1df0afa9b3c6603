/*
 * Joins a frameless window to its skinned frame, its page container and its shortcut table. Mouse,
 * paint and state events are passed to the frame, while resizing also lays out the children and
 * then tells OnResized. Keys are caught on the window's QWindow before the focused control sees
 * them, go to FormKeyDown and may end in RunAction, the way out to the handler set from outside.
 * The skin is chosen anew whenever a day or night object is set or the night look changes.
 */
#include "controls/SkinnedWindow.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "controls/ControlLook.h"
#include "controls/ControlPlacement.h"
#include "controls/KeyGuard.h"
#include "controls/NightLook.h"
#include "controls/PageStack.h"
#include "controls/ThemeLink.h"
#include "controls/WindowCaption.h"
#include "controls/WindowFrame.h"
#include "platform/ProgramRestart.h"

namespace remont {
namespace {

constexpr int kVkEscape = 27;
constexpr int kVkReturn = 13;
constexpr int kVkSpace = 32;

// Enter and Space belong to a focused button, as a user expects of it: they press it,
// whatever hot key they also are.
bool ForTheFocusedButton(int key, Qt::KeyboardModifiers shift, const QWidget* window) {
  // With Ctrl or Alt held the key is no button press, so a hot key such as Ctrl+Enter still works
  // while a button has the focus.
  const QWidget* focused = window->focusWidget();
  return (key == kVkReturn || key == kVkSpace) && !(shift & (Qt::ControlModifier | Qt::AltModifier)) &&
         qobject_cast<const QAbstractButton*>(focused) && focused->isVisible();
}
constexpr int kVkQ = 81;

ParsedAction ActionAt(const std::string& action, const QPoint& pos) {
  ParsedAction a;
  a.Action = action;
  a.X = pos.x();
  a.Y = pos.y();
  return a;
}

}  // namespace

SkinnedWindow::SkinnedWindow(QWidget* owner) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint) {
  SetObjectType(this, kWindowObjectType);
  setAttribute(Qt::WA_StyledBackground);
  setMouseTracking(true);
  MessageLook.Font = QGuiApplication::font();
  OwnSystemMenu = new QMenu(this);
  SkinFrame = new WindowFrame(this);
  SkinFrame->SetBorderIcons(IconBit(CloseIcon) | IconBit(SystemMenuIcon) | IconBit(MinimizeIcon) |
                            IconBit(MaximizeIcon));
  SkinFrame->Dragging.DragMode = FrameDragMode::Border;
  SkinFrame->SystemMenuLink = OwnSystemMenu;
  // A theme's selection colours go over these.
  QPalette colours = palette();
  MakeSelectionReadable(colours);
  setPalette(colours);
  resize(640, 480);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r(QPoint(), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
  // OpenInWorkArea compares with this position later, so it is noted after the last move made
  // here.
  UnplacedAt = pos();
  SkinFrame->Loaded();
  WatchKeys();
  KeepKeysInTheirWindow();
}

SkinnedWindow::~SkinnedWindow() {
  // The filter and the handlers go first, so that nothing happening while the parts are deleted
  // calls out of a half-destroyed window. Deleting the menu by hand also takes it off Qt's child
  // list, so QWidget's destructor does not delete it again.
  if (KeySource) KeySource->removeEventFilter(this);
  OnAction = nullptr;
  OnResized = nullptr;
  delete PageBook;
  PageBook = nullptr;
  delete OwnSystemMenu;
  delete SkinFrame;
  SkinFrame = nullptr;
}

// Key preview: the window's own surface gets every key before the focused control.
// create(), not winId(): asking for the id marks a window native, and Qt then makes every
// child of its owner native too; native children inside the owner take the pointer from
// the controls beside them (speed buttons lost their clicks and their hover).
void SkinnedWindow::WatchKeys() {
  create();
  QWindow* handle = windowHandle();
  // The same surface needs no second filter. After Qt has replaced the surface, KeySource is null
  // or differs from the handle, and the filter moves to the new one.
  if (handle == KeySource) return;
  if (KeySource) KeySource->removeEventFilter(this);
  KeySource = handle;
  if (KeySource) KeySource->installEventFilter(this);
}

bool SkinnedWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == KeySource && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    FormKeyDown(this, VirtualKey(key->key()), key->modifiers());
  }
  // The key is not consumed here: the focused control still gets it after any hot key has run.
  return QWidget::eventFilter(watched, event);
}

void SkinnedWindow::SetDaySkin(const std::string& object) {
  DaySkin = object;
  WearSkin();
}

void SkinnedWindow::SetNightSkin(const std::string& object) {
  NightSkin = object;
  WearSkin();
}

void SkinnedWindow::WearSkin() {
  // The night object counts only when the night look is on and one is named; otherwise the day
  // object is worn. If the chosen name is empty, the frame keeps what it wears.
  const std::string& object = NightLookOn() && !NightSkin.empty() ? NightSkin : DaySkin;
  if (!object.empty()) SkinFrame->SetThemeObject(object);
}

bool SkinnedWindow::event(QEvent* event) {
  if (event->type() == NightLookChanged()) WearSkin();
  // The window has a new surface, so the key filter must be moved to it.
  if (event->type() == QEvent::WinIdChange) WatchKeys();
  return QWidget::event(event);
}

void SkinnedWindow::SetSizeable(bool on) {
  SkinFrame->Dragging.Sizeable = on;
  SkinFrame->SetIcon(MaximizeIcon, on);
}

// Overwrites what SetSizeable and SetEscClose have set, and they overwrite it in turn: the last
// call wins. A dialog that must not close on Esc needs SetEscClose(false) after this call.
void SkinnedWindow::SetDialogMode(bool on) {
  SkinFrame->Dragging.Sizeable = !on;
  SkinFrame->SetIcon(MaximizeIcon, !on);
  SkinFrame->SetIcon(MinimizeIcon, !on);
  EscClose = on;
}

void SkinnedWindow::SetHelpButton(bool on) {
  SkinFrame->SetIcon(HelpIcon, on);
  HelpButton = on;
}

void SkinnedWindow::RunAction(const ParsedAction& action) const {
  if (OnAction) OnAction(action);
}

void SkinnedWindow::AddStateButtons(const std::string& maximized, const std::string& normal) {
  // The separator is added even after an empty name: calls with ("a", "b") and ("c", "") leave
  // "a;c;" and "b;;".
  MaxButtons += maximized + ";";
  NormalButtons += normal + ";";
}

int SkinnedWindow::CurrentPageIndex() const { return PageBook ? PageBook->PageIndex() : -1; }

// The page index is taken at this moment, so the page must be the current one before its hot keys
// are added.
void SkinnedWindow::AddHotKey(const std::string& text) { Shortcuts.Add(text, CurrentPageIndex()); }

void SkinnedWindow::FormKeyDown(QObject*, int key, Qt::KeyboardModifiers shift) {
  // -1 stands for "no hot key", both when the focused button keeps the key and when the table has
  // no match for this page.
  int hit = ForTheFocusedButton(key, shift, this) ? -1 : Shortcuts.Find(ShortCutOf(key, shift), CurrentPageIndex());
  if (hit >= 0) RunAction(ParsedAction{Shortcuts.ActionOf(hit), 0, 0, 0});
  // Queued, so that the window closes after the key event has been dealt with and not in the
  // middle of it. A hot key on Esc has already run by then.
  if (key == kVkEscape && EscClose) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  // Other modifiers, such as the keypad's, are dropped before the exact comparison; Shift is kept,
  // so Ctrl+Alt+Shift+Q does not restart.
  Qt::KeyboardModifiers mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (key == kVkQ && mods == (Qt::ControlModifier | Qt::AltModifier) &&
      QGuiApplication::mouseButtons() == Qt::NoButton) {
    if (Restart)
      Restart();
    else
      RestartProgram({});
  }
}

void SkinnedWindow::PlayShowEffect(QObject*) {
  if (EffectName.empty()) return;
  SkinFrame->Animation.Enabled = true;
  SkinFrame->Animation.Time = 500;
  SkinFrame->Animation.EffectKind = EffectName;
  SkinFrame->PlayShowAnimation();
}

void SkinnedWindow::DragMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (SkinFrame->WindowState() == FrameWindowState::Maximized || !MovesByBody || button != Qt::LeftButton) return;
  auto* w = qobject_cast<QWidget*>(sender);
  // x and y are relative to the sender, which may be a child, while the move needs screen
  // coordinates. A sender that is no widget gives way to the cursor's position.
  SkinFrame->BeginMove(w ? w->mapToGlobal(QPoint(x, y)) : QCursor::pos());
}

bool SkinnedWindow::SystemCommand(unsigned command) {
  if (HelpButton && command == SystemContextHelp) {
    // The cursor's position is taken before pending events are processed, as the pointer may move
    // meanwhile.
    ParsedAction a = ActionAt(HelpActionText, QCursor::pos());
    QCoreApplication::processEvents();
    RunAction(a);
    return true;
  }
  // The frame's default has already run when false is returned; the caller need not run it again.
  SkinFrame->DefaultSystemCommand(command);
  return false;
}

void SkinnedWindow::LayoutChildren() {
  SkinFrame->LayoutFrame();
  if (PageBook) {
    QSize old = PageBook->size();
    PageBook->setGeometry(ClientRect());
    // The pages are laid out again only when their size has changed; a mere move leaves them as
    // they are.
    if (PageBook->size() != old) Realign(PageBook);
  }
}

void SkinnedWindow::SetBorderColor(const QColor& c) {
  FrameColor = c;
  update();
}

void SkinnedWindow::SetBorderWidth(int w) {
  FrameWidth = std::max(0, w);
  Realign(this);
  update();
}

// Opened the first time, a window nobody placed is centred for its own size, and any
// window is kept inside the work area of its screen.
void SkinnedWindow::OpenInWorkArea() {
  // The first showing uses up the chance, even when the window opens maximized; later showings
  // leave the position alone.
  if (std::exchange(Opened, true) || SkinFrame->WindowState() != FrameWindowState::Normal) return;
  QRect bounds = geometry();
  // An unchanged position means nobody placed the window. On a 1920 by 1080 work area at 0,0 the
  // initial 640 by 480 window sits at 640,300; grown to 800 by 600 before it is shown, it is
  // centred at 560,240.
  if (pos() == UnplacedAt)
    if (const QScreen* on = screen()) bounds.moveCenter(on->availableGeometry().center());
  bounds = FitInWorkArea(bounds);
  if (bounds != geometry()) SetBounds(this, bounds);
}

void SkinnedWindow::showEvent(QShowEvent* event) {
  // Spontaneous shows come from the window system, as on restoring a minimized window, and must
  // not move it.
  if (!event->spontaneous()) OpenInWorkArea();
  QWidget::showEvent(event);
  PlayShowEffect(this);
}

void SkinnedWindow::resizeEvent(QResizeEvent*) {
  SkinFrame->NotifyResizing();
  Realign(this);
  // Told last, so the handler finds the children already laid out.
  if (OnResized) OnResized(ClientRect().width(), ClientRect().height());
}

void SkinnedWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  SkinFrame->PaintFrame(p);
}

void SkinnedWindow::mousePressEvent(QMouseEvent* event) {
  // The frame has first claim on the press; only what it declines can start a drag by the body.
  if (SkinFrame->MousePress(event)) return;
  QPoint pos = event->position().toPoint();
  DragMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y());
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* event) { SkinFrame->MouseMove(event); }

void SkinnedWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) SkinFrame->SyncStateFromWindow();
  if (event->type() == QEvent::WindowTitleChange && SkinFrame->Caption()) SkinFrame->Caption()->update();
  QWidget::changeEvent(event);
}

}  // namespace remont
