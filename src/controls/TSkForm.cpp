/*
 * Joins a frameless window to its skinned frame and its pages. Key presses reach FormKeyDown
 * through an event filter on the native window, which looks them up in HotKeys for the page shown
 * and passes a hit to OnAction. Mouse, paint and state events go to SkinForm. A resize lays out
 * frame and pages before OnResized hears the client size.
 */
#include "controls/TSkForm.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "controls/KeyGuard.h"
#include "controls/TSkinCaption.h"
#include "controls/TSkinForm.h"
#include "controls/TTeNotebook.h"
#include "platform/ProgramRestart.h"

namespace remont {
namespace {

constexpr int VK_ESCAPE = 27;
constexpr int VK_Q = 81;

RHelpAction ActionAt(const std::string& action, const QPoint& pos) {
  RHelpAction a;
  a.Action = action;
  a.X = pos.x();
  a.Y = pos.y();
  return a;
}

}  // namespace

// The size is set before the centring, which reads it, and SkinForm is told Loaded once menu,
// icons and geometry are in place.
TSkForm::TSkForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_StyledBackground);
  setMouseTracking(true);
  MessageFont.Font = QGuiApplication::font();
  SystemMenu = new QMenu(this);
  SkinForm = new TSkinForm(this);
  SkinForm->SetBorderIcons(IconBit(kbiClose) | IconBit(kbiSystemMenu) | IconBit(kbiMinimize) | IconBit(kbiMaximize));
  SkinForm->Dragging.DragMode = TDragMode::kfdmBorder;
  SkinForm->SystemMenuLink = SystemMenu;
  resize(640, 480);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r(QPoint(), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
  SkinForm->Loaded();
  WatchKeys();
  KeepKeysInTheirWindow();
}

// The callbacks are emptied first, so nothing raised while the children go can reach a handler.
// Pages and SkinForm are deleted here because QWidget's own child cleanup runs only after this
// class's members are gone.
TSkForm::~TSkForm() {
  if (KeySource) KeySource->removeEventFilter(this);
  OnAction = nullptr;
  OnResized = nullptr;
  delete Pages;
  Pages = nullptr;
  delete SystemMenu;
  delete SkinForm;
  SkinForm = nullptr;
}

// Key preview: the window's own surface gets every key before the focused control.
void TSkForm::WatchKeys() {
  // Forces the native window into being; before that windowHandle() may be null. Creating it can
  // raise WinIdChange and so enter this method again, in which case the comparison below ends the
  // outer call.
  winId();
  QWindow* handle = windowHandle();
  if (handle == KeySource) return;
  if (KeySource) KeySource->removeEventFilter(this);
  KeySource = handle;
  if (KeySource) KeySource->installEventFilter(this);
}

bool TSkForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == KeySource && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    FormKeyDown(this, VirtualKey(key->key()), key->modifiers());
  }
  // The key is only watched, not consumed, so the focused control still receives it.
  return QWidget::eventFilter(watched, event);
}

bool TSkForm::event(QEvent* event) {
  if (event->type() == QEvent::WinIdChange) WatchKeys();
  return QWidget::event(event);
}

void TSkForm::SetSizeable(bool on) {
  SkinForm->Dragging.Sizeable = on;
  SkinForm->SetIcon(kbiMaximize, on);
}

// Shares the sizing flag and maximize icon with SetSizeable, so the later call wins.
void TSkForm::SetDialogMode(bool on) {
  SkinForm->Dragging.Sizeable = !on;
  SkinForm->SetIcon(kbiMaximize, !on);
  SkinForm->SetIcon(kbiMinimize, !on);
  EscClose = on;
}

void TSkForm::SetHelpButton(bool on) {
  SkinForm->SetIcon(kbiHelp, on);
  HelpButton = on;
}

int TSkForm::CurrentPageIndex() const { return Pages ? Pages->PageIndex() : -1; }

void TSkForm::AddHotKey(const std::string& text) { HotKeys.Add(text, CurrentPageIndex()); }

void TSkForm::FormKeyDown(QObject*, int key, Qt::KeyboardModifiers shift) {
  int hit = HotKeys.Find(ShortCutOf(key, shift), CurrentPageIndex());
  if (hit >= 0 && OnAction) OnAction(RHelpAction{HotKeys.ActionOf(hit), 0, 0, 0});
  // A shortcut on Esc has run by now and does not stop the close. Queuing lets the key's delivery
  // finish first.
  if (key == VK_ESCAPE && EscClose)
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  // Other modifier bits, such as the keypad's, are dropped. Shift is kept, so Ctrl+Alt+Shift+Q
  // does not match.
  Qt::KeyboardModifiers mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (key == VK_Q && mods == (Qt::ControlModifier | Qt::AltModifier) &&
      QGuiApplication::mouseButtons() == Qt::NoButton) {
    if (Restart)
      Restart();
    else
      RestartProgram({});
  }
}

void TSkForm::PlayShowEffect(QObject*) {
  if (EffectName.empty()) return;
  SkinForm->Animation.Enabled = true;
  SkinForm->Animation.Time = 500;
  SkinForm->Animation.EffectKind = EffectName;
  SkinForm->PlayShowAnimation();
}

void TSkForm::DragMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (SkinForm->WindowState() == TWindowState::kwsMaximized || !Moving || button != Qt::LeftButton) return;
  auto* w = qobject_cast<QWidget*>(sender);
  // x and y are relative to the sender, hence the mapping.
  SkinForm->BeginMove(w ? w->mapToGlobal(QPoint(x, y)) : QCursor::pos());
}

bool TSkForm::SystemCommand(unsigned command) {
  if (HelpButton && command == SC_CONTEXTHELP) {
    // The cursor is read before pending events run, as it may move meanwhile.
    RHelpAction a = ActionAt(HelpAction, QCursor::pos());
    QCoreApplication::processEvents();
    if (OnAction) OnAction(a);
    return true;
  }
  SkinForm->DefaultSystemCommand(command);
  // False does not mean undone: the frame has already carried out the command.
  return false;
}

void TSkForm::LayoutChildren() {
  SkinForm->LayoutFrame();
  if (Pages) {
    QSize old = Pages->size();
    Pages->setGeometry(ClientRect());
    // A mere move leaves the children's places within Pages valid.
    if (Pages->size() != old) Realign(Pages);
  }
}

void TSkForm::SetBorderColor(const QColor& c) {
  FrameColor = c;
  update();
}

void TSkForm::SetBorderWidth(int w) {
  // A negative width counts as 0.
  FrameWidth = std::max(0, w);
  Realign(this);
  update();
}

void TSkForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  PlayShowEffect(this);
}

void TSkForm::resizeEvent(QResizeEvent*) {
  SkinForm->NotifyResizing();
  Realign(this);
  if (OnResized) OnResized(ClientRect().width(), ClientRect().height());
}

void TSkForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  SkinForm->PaintFrame(p);
}

void TSkForm::mousePressEvent(QMouseEvent* event) {
  // The frame has first claim on a press; only what it declines can start a drag.
  if (SkinForm->MousePress(event)) return;
  QPoint pos = event->position().toPoint();
  DragMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y());
}

void TSkForm::mouseMoveEvent(QMouseEvent* event) { SkinForm->MouseMove(event); }

void TSkForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) SkinForm->SyncStateFromWindow();
  if (event->type() == QEvent::WindowTitleChange && SkinForm->Caption()) SkinForm->Caption()->update();
  QWidget::changeEvent(event);
}

}  // namespace remont
