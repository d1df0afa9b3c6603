/*
 * Shows one picture of a page in a window of its own and lets it be printed. ShowPicture builds
 * the window, copies the look of the active one and waits in a local event loop until Closed is
 * emitted. ShowImage loads the picture into the hidden Page, which yields the full name and later
 * serves as the print source, and then into the canvas the user sees. Full screen has no flag:
 * FullScreen reads it from the border style that sbFullScrinClick sets. Each button's theme object
 * name decides which glyph it gets when the icons are redrawn.
 */
#include "views/PictureWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>

#include "archive/ResourceLoader.h"
#include "controls/ControlPlacement.h"
#include "controls/NightLook.h"
#include "controls/Panel.h"
#include "controls/ThemeLink.h"
#include "controls/WindowFrame.h"
#include "pages/PageNames.h"
#include "platform/QtText.h"
#include "support/Paths.h"
#include "support/Text.h"
#include "support/UserPrompts.h"
#include "views/PageView.h"
#include "views/PictureCanvas.h"
#include "views/PictureTexts.h"

namespace remont {
namespace {

constexpr int kCaptionHeight = 25;
constexpr int kButtonSide = 23;
constexpr int kMinWidth = 250;
constexpr int kMinHeight = 200;

// The theme objects of the buttons; the glyphs drawn here serve any theme that draws none.
constexpr const char* kButtonPrint = "ButtonPrint";
constexpr const char* kButtonMax = "ButtonMax";
constexpr const char* kButtonRes = "ButtonRes";
constexpr const char* kButtonClose = "ButtonClose";

// The object name picks the drawing; a name other than the print, maximize and restore ones falls
// through to the cross of the close button.
QIcon Glyph(const std::string& object, const QColor& ink) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QPen(ink, 1.5));
  if (object == kButtonPrint) {
    p.drawRect(QRectF(4.5, 1.5, 7, 4));
    p.drawRect(QRectF(1.5, 5.5, 13, 6));
    p.fillRect(QRectF(4.5, 10.5, 7, 4), ink);
  } else if (object == kButtonMax) {
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    p.fillRect(QRectF(2.5, 2.5, 11, 3), ink);
  } else if (object == kButtonRes) {
    p.drawRect(QRectF(5.5, 2.5, 8, 8));
    p.drawRect(QRectF(2.5, 5.5, 8, 8));
    p.fillRect(QRectF(2.5, 5.5, 8, 2.5), ink);
  } else {
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
  }
  return QIcon(pixmap);
}

// The glyphs' ink follows the look: the night's caption panel is dark.
QColor GlyphInk(const QWidget& button) {
  return NightLookOn() ? QColor(0xe6, 0xeb, 0xf2) : button.palette().color(QPalette::ButtonText);
}

// Name and icon are set together, because DrawGlyphs later reads the name back to choose the
// drawing.
void SetButtonObject(QToolButton* button, const char* object) {
  SetThemeObject(button, object);
  button->setIcon(Glyph(object, GlyphInk(*button)));
}

QToolButton* NewButton(QWidget* parent, const char* name, const std::string& hint, const char* object) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(ToWide(hint));
  // No button takes the keyboard focus, so a click on one leaves it with the canvas.
  button->setFocusPolicy(Qt::NoFocus);
  button->resize(kButtonSide, kButtonSide);
  SetButtonObject(button, object);
  return button;
}

// The caption resource: the picture's name with ".cap" for its extension.
std::string CaptionResource(const std::string& fullPicture) {
  // The extension is cut off by its length: "plan.jpg" becomes "plan.cap", and a name without an
  // extension just gets ".cap" added.
  const std::string ext = FileExtension(fullPicture);
  return fullPicture.substr(0, fullPicture.size() - ext.size()) + pictures::CaptionExtension();
}

}  // namespace

PictureWindow::PictureWindow(const PictureWindowServices& services, QWidget* owner)
    : SkinnedWindow(owner), Services(services) {
  setObjectName("frmViewPic");
  setWindowTitle(ToWide(pictures::ViewPicCaption()));
  resize(kMinWidth, kMinHeight);
  MakeToolBar();
  MakeCaptionPanel();
  MakeMenu();
  FormCreate();
}

void PictureWindow::MakeToolBar() {
  ToolBar = new QWidget(this);
  ToolBar->setObjectName("ToolBar");
  ToolBar->hide();
  SetAlign(ToolBar, ControlAlign::Top);
  sbPrint = NewButton(ToolBar, "sbPrint", pictures::PrintHint(), kButtonPrint);
  sbFullScrin = NewButton(ToolBar, "sbFullScrin", pictures::FullScreenHint(), kButtonMax);
  sbFullScrin->move(kButtonSide, 0);
  connect(sbPrint, &QToolButton::clicked, this, &PictureWindow::sbPrintClick);
  connect(sbFullScrin, &QToolButton::clicked, this, &PictureWindow::sbFullScrinClick);
}

void PictureWindow::MakeCaptionPanel() {
  panelCaption = new Panel(this);
  panelCaption->setObjectName("panelCaption");
  panelCaption->resize(width(), kCaptionHeight);
  // The buttons aligned right keep their height of 23 within the 25 of the panel.
  panelCaption->setContentsMargins(0, 1, 1, 1);
  SetAlign(panelCaption, ControlAlign::Top);
  connect(panelCaption, &Panel::MouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) { panelCaptionMouseDown(button, x, y); });
  butClose = NewButton(panelCaption, "butClose", pictures::CloseHint(), kButtonClose);
  SetAlign(butClose, ControlAlign::Right);
  butFullScrin = NewButton(panelCaption, "butFullScrin", pictures::FullScreenHint(), kButtonMax);
  SetAlign(butFullScrin, ControlAlign::Right);
  butPrint = NewButton(panelCaption, "butPrint", pictures::PrintHint(), kButtonPrint);
  // Placed by hand as the third button from the right, at 250 - 3 * 23 = 181 for a panel 250 wide;
  // the anchors then keep that distance from the right edge as the window grows.
  butPrint->move(panelCaption->width() - 3 * kButtonSide, 1);
  SetAnchors(butPrint, AnchorTop | AnchorRight);
  connect(butPrint, &QToolButton::clicked, this, &PictureWindow::sbPrintClick);
  connect(butFullScrin, &QToolButton::clicked, this, &PictureWindow::sbFullScrinClick);
  connect(butClose, &QToolButton::clicked, this, &PictureWindow::butCloseClick);
}

// Never shown: it carries the window's Ctrl+P.
void PictureWindow::MakeMenu() {
  MainMenu = new QMenu(this);
  MainMenu->setObjectName("MainMenu");
  QMenu* key1 = MainMenu->addMenu("KEY1");
  key1->menuAction()->setVisible(false);
  mnuPRINT = key1->addAction("PRINT");
  mnuPRINT->setObjectName("mnuPRINT");
  mnuPRINT->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // The menu never appears, so the action is added to the window as well; a shortcut works only
  // through a widget that carries its action.
  addAction(mnuPRINT);
  connect(mnuPRINT, &QAction::triggered, this, &PictureWindow::mnuPRINTClick);
}

// Runs last in the constructor, once the tool bar and the caption panel exist, and gives the
// canvas the client area they leave.
void PictureWindow::FormCreate() {
  Skin()->SetBorderIcons(IconBit(CloseIcon) | IconBit(MaximizeIcon));
  Page = new PageView(Services.Loader, Services.Shell, this);
  Page->setObjectName("PageView");
  Page->hide();
  Picture = new PictureCanvas(this);
  SetAlign(Picture, ControlAlign::Client);
  Skin()->SetMinHeight(kMinHeight);
  Skin()->SetMinWidth(kMinWidth);
  SetEscClose(true);
}

bool PictureWindow::FullScreen() const { return Skin()->BorderStyle() == FrameBorderStyle::NoBorder; }

// The page must be loaded first: it fills in the full name that the caption and the canvas are
// then read by. An empty name from there would leave both without a resource to look for.
void PictureWindow::ShowImage(const std::string& baseFile, const std::string& picture) {
  std::string full;
  Page->LoadPicturePage(baseFile.empty() ? AppDir() : baseFile, picture, full);
  ReadCaption(full);
  ShowPictureBytes(full);
  ShowLarge();
}

// A picture that is missing or no picture was reported by the page already.
void PictureWindow::ShowPictureBytes(const std::string& fullPicture) {
  std::string bytes;
  if (Services.Loader.TryLoadResource(bytes, fullPicture)) Picture->ShowBytes(bytes);
}

// Only the first line of the resource becomes the title. Without the resource, or with no lines in
// it, the title set before stays; the check beforehand keeps a missing caption from being loaded
// at all.
void PictureWindow::ReadCaption(const std::string& fullPicture) {
  const std::string resource = CaptionResource(fullPicture);
  if (!Services.Loader.ResourceExists(resource)) return;
  std::string text;
  Services.Loader.LoadResource(text, resource);
  const StringList lines = SplitLines(text);
  if (!lines.empty()) setWindowTitle(ToWide(lines.front()));
}

// As large as the work area lets a window be, the picture fitted; full screen is the
// button's.
void PictureWindow::ShowLarge() {
  // Falls back to the primary screen; with no screen at all the window keeps its size and the
  // picture is not fitted.
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  Skin()->SetWindowState(FrameWindowState::Normal);
  SetBounds(this, screen->availableGeometry());
  // The controls are laid out for the new bounds before the fit, which depends on the size the
  // canvas has by then.
  Realign(this);
  Picture->Fit();
}

// Both buttons change their hint, but only the one on the caption panel changes its theme object
// and glyph.
void PictureWindow::ShowFullScreenLook(bool fullScreen) {
  const QString hint = ToWide(fullScreen ? pictures::WindowedHint() : pictures::FullScreenHint());
  sbFullScrin->setToolTip(hint);
  butFullScrin->setToolTip(hint);
  SetButtonObject(butFullScrin, fullScreen ? kButtonRes : kButtonMax);
}

// Toggles by the border style. Going in, the window is made normal first and maximized last, after
// the border is gone. Coming back, it always ends in the normal state, even if it was maximized
// before full screen.
void PictureWindow::sbFullScrinClick() {
  if (!FullScreen()) {
    Skin()->SetWindowState(FrameWindowState::Normal);
    Skin()->SetStayOnTop(true);
    Skin()->SetBorderStyle(FrameBorderStyle::NoBorder);
    ShowFullScreenLook(true);
    Skin()->SetWindowState(FrameWindowState::Maximized);
    return;
  }
  Skin()->SetBorderStyle(FrameBorderStyle::Standard);
  Skin()->SetStayOnTop(false);
  ShowFullScreenLook(false);
  Skin()->SetWindowState(FrameWindowState::Normal);
}

// The preview would open behind a window that stays on top.
void PictureWindow::sbPrintClick() {
  // The window stays below others from here on, even in full screen, until full screen is entered
  // anew; the border is untouched, so FullScreen keeps its answer.
  Skin()->SetStayOnTop(false);
  Preview();
}

void PictureWindow::mnuPRINTClick() { Preview(); }

// Prints the hidden page, not the canvas, so zooming and panning have no effect on the paper. The
// print service may be null; the user then gets a message.
void PictureWindow::Preview() {
  if (Services.Printing)
    Services.Printing->PreviewHtml(this, *Page);
  else
    Services.Prompts.ShowMessage(pictures::PrintUnavailable());
}

void PictureWindow::butCloseClick() { close(); }

void PictureWindow::panelCaptionMouseDown(Qt::MouseButton button, int x, int y) {
  // A maximized window, which includes one in full screen, is not dragged. The coordinates are the
  // panel's own and are turned into screen ones for the move.
  if (button != Qt::LeftButton || Skin()->WindowState() == FrameWindowState::Maximized) return;
  Skin()->BeginMove(panelCaption->mapToGlobal(QPoint(x, y)));
}

// Redraws from the names the buttons hold now, so a full-screen button showing the restore glyph
// keeps it while its ink changes.
void PictureWindow::DrawGlyphs() {
  for (QToolButton* button : {sbPrint, sbFullScrin, butPrint, butFullScrin, butClose}) {
    const std::string object = ThemeObjectOf(button);
    button->setIcon(Glyph(object, GlyphInk(*button)));
  }
}

bool PictureWindow::event(QEvent* event) {
  // The base class still gets the event after the icons are redrawn.
  if (event->type() == NightLookChanged()) DrawGlyphs();
  return SkinnedWindow::event(event);
}

void PictureWindow::showEvent(QShowEvent* event) {
  SkinnedWindow::showEvent(event);
  // The constructor drew the glyphs before ShowPicture copied the style sheet, so the ink is taken
  // again from the palette in force when the window shows.
  DrawGlyphs();
  Picture->setFocus();
}

void PictureWindow::closeEvent(QCloseEvent* event) {
  SkinnedWindow::closeEvent(event);
  // The base class decides first; a refused close emits nothing, and the loop in ShowPicture keeps
  // waiting.
  if (event->isAccepted()) emit Closed();
}

// The window lives on the stack without an owner, so the services must outlast this call. The look
// is copied before the picture is loaded and laid out.
void ShowPicture(const PictureWindowServices& services, const std::string& baseFile, const std::string& picture) {
  PictureWindow window(services);
  if (QWidget* active = QApplication::activeWindow()) {
    window.setStyleSheet(active->styleSheet());
    window.Skin()->SetThemeObject(ThemeObjectOf(active));
  }
  window.ShowImage(baseFile, picture);
  window.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  QObject::connect(&window, &PictureWindow::Closed, &loop, &QEventLoop::quit);
  window.show();
  // The connection is made before the window shows. If it is already gone again by now, Closed has
  // been emitted and would not end a loop started afterwards.
  if (window.isVisible()) loop.exec();
}

void PictureWindows::ShowPicture(const std::string& baseFile, const std::string& picture) {
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  remont::ShowPicture(Services, baseFile, picture);
}

}  // namespace remont
