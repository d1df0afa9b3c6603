/*
 * Runs the preview from formatting to printing. The viewer's document is recorded as one picture a
 * page, and two page boxes paint those pictures scaled to their panels. Toolbar commands arrive
 * through one table and mostly end in LayoutPages, which turns the zoom list and button states
 * into panel sizes, or in ShowPage, which sets the CurrentPage that painting reads. Whatever
 * changes the recorded content (orientation, page numbers, print scale) must format again before
 * the boxes are repainted. The toolbar may lack controls, so their pointers are tested before use.
 */
#include "printing/PrintPreviewWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <cmath>

#include "controls/ComboBox.h"
#include "controls/Label.h"
#include "controls/ScrollArea.h"
#include "controls/ToolButton.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/OwnerCommands.h"
#include "interpreter/QuietReports.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/CursorTable.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "printing/HtmlPrinting.h"
#include "printing/PatternFormat.h"
#include "printing/PreviewLayout.h"
#include "printing/PrintStatusDialog.h"
#include "printing/PrintTexts.h"
#include "views/PageBrowser.h"

namespace remont {
namespace {

constexpr int kZoomCursor = 140;
constexpr int kHandCursor = 143;
// One click's factor, for the view zoom and the print scale alike.
constexpr double kZoomStep = 1.25;

// The static table is built on first use and serves both PreviewCommandNames and the dispatch, so
// a new row is at once a known name and a runnable command.
const OwnerCommands<PrintPreviewWindow>& PreviewCommands() {
  using F = PrintPreviewWindow;
  static const OwnerCommands<F> table{{"zoom", &F::CmdZoom},
                                      {"print", &F::CmdPrint},
                                      {"orient_page", &F::CmdOrientation},
                                      {"first_page", &F::CmdFirst},
                                      {"prev_page", &F::CmdPrev},
                                      {"next_page", &F::CmdNext},
                                      {"last_page", &F::CmdLast},
                                      {"goto_page", &F::CmdGoTo},
                                      {"zoom_page", &F::CmdZoomMode},
                                      {"move_page", &F::CmdHandMode},
                                      {"one_page", &F::CmdOnePage},
                                      {"two_page", &F::CmdTwoPage},
                                      {"fit_page", &F::CmdFitPage},
                                      {"fit_width_page", &F::CmdFitWidth},
                                      {"print_zoom", &F::CmdPrintZoom},
                                      {"num_page", &F::CmdPageNumbers}};
  return table;
}

// A button the toolbar lacks counts as up: without "two_page", for instance, the second panel
// stays hidden.
bool IsDown(const ToolButton* button) { return button && button->isChecked(); }

void SetDown(ToolButton* button, bool down) {
  if (button) button->SetDown(down);
}

// The tail is added after formatting, so its percent sign is not read as a directive.
void SetCaption(Label* label, const std::string& pattern, const std::vector<FormatArg>& args,
                const std::string& tail = {}) {
  if (label) label->SetCaption(FormatPattern(pattern, args) + tail);
}

// Auto-fill paints with the Window colour, so the wanted role's colour is copied into that slot of
// the panel's own palette.
QWidget* MakePanel(QWidget* parent, QPalette::ColorRole role, QRect place) {
  auto* panel = new QWidget(parent);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, panel->palette().color(role));
  panel->setPalette(palette);
  panel->setGeometry(place);
  return panel;
}

}  // namespace

StringList PreviewCommandNames() { return PreviewCommands().Names(); }

// Leaves Viewer, Context, Pages and Screen null; showEvent, LayoutPages and FormClose return early
// on null Pages.
PrintPreviewWindow::PrintPreviewWindow() {
  setObjectName("frmPreviewForm");
  setWindowTitle(ToWide(print::PreviewCaption()));
  resize(783, 540);
}

// The viewer and the context are borrowed and must outlive the window, since the destructor still
// writes to the viewer. The cancelled reference is used only during construction.
PrintPreviewWindow::PrintPreviewWindow(QWidget* owner, PageBrowser& viewer, InterpreterContext& context,
                                       RecordedPages::PrinterOpener openPrinter, bool& cancelled)
    : SkinnedWindow(owner),
      Viewer(&viewer),
      Context(&context),
      Pages(std::make_unique<RecordedPages>(std::move(openPrinter))) {
  setObjectName("frmPreviewForm");
  setWindowTitle(ToWide(print::PreviewCaption()));
  resize(783, 540);
  context.Cursors.RegisterProgramCursors();
  Screen = std::make_unique<ScreenInterpreter>(this, print::PrintStructName(), context);
  // Set before the structure is loaded, so the screen already has its owner when its controls come
  // into being.
  Screen->SetOwnerHandler([this](const ParsedAction& action) { PreviewCommand(action); });
  RunGuarded(context.Prompts, [&] { Screen->LoadStructure(); });
  Screen->Activate();
  MakePages();
  cancelled = FormatPages();
  // Must precede TogglePageNumbers, LayoutPages and ShowPage: they use the buttons, the zoom list
  // and the caption patterns found here.
  FindControls();
  // Formats the document a second time, now with the header handler in place, so the numbers get
  // into the recorded pictures.
  if (viewer.NumberPages && !cancelled) TogglePageNumbers();
  PrintZoomMode = false;
  SetMoving(true);
  LayoutPages();
  ShowPage(0);
  UpdatePageButtons();
  ShowPrintScale();
}

// The screen goes here, not on closing: the closing command may be one of its own, still
// running.
PrintPreviewWindow::~PrintPreviewWindow() {
  // Needs Pages and the viewer still alive: it takes back the header handler, which holds this
  // window's pointer.
  FormClose();
  if (ScrollBox) ScrollBox->viewport()->removeEventFilter(this);
  // Deleted before the screen whose scroll area holds it. The panels and page boxes are its
  // children and go with it, and with them the handlers that capture this.
  delete PageBackground;
  FreeScreen(Screen);
  Pages.reset();
}

// Builds the background, two panels and their boxes inside the screen's scroll area. The sizes
// here are placeholders until LayoutPages sets real ones. Without a scroll area all of these stay
// null, and LayoutPages does nothing.
void PrintPreviewWindow::MakePages() {
  ScrollBox = Screen->Lookups().Get<ScrollArea>("ScrollBox");
  if (!ScrollBox) return;
  ScrollBox->viewport()->installEventFilter(this);
  PageBackground = MakePanel(ScrollBox->Client(), QPalette::Dark, {0, 0, 553, 353});
  PagePanel1 = MakePanel(PageBackground, QPalette::Base, {44, 32, 209, 265});
  PagePanel2 = MakePanel(PageBackground, QPalette::Base, {260, 32, 209, 265});
  PagePanel2->hide();
  PageBox1 = new PreviewPage(PagePanel1);
  PageBox2 = new PreviewPage(PagePanel2);
  PageBox1->OnPaint = [this](QPainter& p) { PaintPage(p, 0); };
  PageBox2->OnPaint = [this](QPainter& p) { PaintPage(p, 1); };
  // Only the first box takes the mouse; the second just paints.
  PageBox1->OnPress = [this](QMouseEvent* e) { PagePress(e); };
  PageBox1->OnMove = [this](QMouseEvent* e) { PageMove(e); };
  PageBox1->OnRelease = [this](QMouseEvent* e) { PageRelease(e); };
  PageBackground->show();
  // The boxes are never shown by themselves: Qt shows a child along with its parent, so box 1 must
  // exist before this call, and box 2 appears when LayoutPages shows its panel.
  PagePanel1->show();
  ScrollBox->UpdateRange();
}

void PrintPreviewWindow::FindControls() {
  {
    QuietReports quiet(Screen->Reports());
    LabelNumber = Screen->Lookups().Get<Label>("label_number");
    LabelZoom = Screen->Lookups().Get<Label>("label_zoom");
    LabelZoomPrint = Screen->Lookups().Get<Label>("label_zoom_print");
  }
  auto find = [this](const char* command) { return Screen->Lookups().FindToolButtonByAction(command, {}); };
  FirstPage = find("first_page");
  PrevPage = find("prev_page");
  NextPage = find("next_page");
  LastPage = find("last_page");
  GoPage = find("goto_page");
  FitPage = find("fit_page");
  FitWidthPage = find("fit_width_page");
  OnePage = find("one_page");
  TwoPage = find("two_page");
  ZoomPage = find("zoom_page");
  MovePage = find("move_page");
  NumPage = find("num_page");
  PrintZoom = find("print_zoom");
  OrientPage = find("orient_page");
  ZoomList = Screen->Lookups().FindComboByAction("zoom");
  // The captions as loaded are the patterns. They must be read before LayoutPages, ShowPage or
  // ShowPrintScale writes to the labels, or a finished text would be taken for the pattern.
  if (LabelNumber) NumberPattern = LabelNumber->Caption();
  if (LabelZoom) ZoomPattern = LabelZoom->Caption();
  if (LabelZoomPrint) ZoomPrintPattern = LabelZoomPrint->Caption();
  if (OnePage && TwoPage) OnePage->SetDown(true);
  if (ZoomPage && MovePage) {
    ZoomPage->SetDown(true);
    SetBoxCursor(kZoomCursor);
  }
  if (ZoomList) {
    ZoomList->SetReadOnly(true);
    ZoomList->Clear();
    // The order of these entries must match the indexes ZoomOfEntry expects: fit page, fit width,
    // manual, then the percentages.
    for (const std::string& entry : print::ZoomEntries()) ZoomList->AddItem(entry, entry);
    ZoomList->setCurrentIndex(FitWidthEntry);
  }
}

void PrintPreviewWindow::PreviewCommand(const ParsedAction& action) {
  RunOwnerCommand(PreviewCommands(), *this, action, Context->Prompts);
}

// Brings buttons, zoom and geometry into line with the zoom list and the one/two page buttons. One
// pass may release the two-page button after the fit buttons were already passed over, so commands
// that change the list call it twice.
void PrintPreviewWindow::LayoutPages() {
  if (!Pages || !ScrollBox || !PagePanel1) return;
  if (OnePage && TwoPage && !IsDown(OnePage) && !IsDown(TwoPage)) OnePage->SetDown(true);
  // The fit buttons follow the list only in one-page mode; with two pages down they are left as
  // they are.
  if (ZoomList && FitPage && FitWidthPage && !IsDown(TwoPage)) {
    const int entry = ZoomList->currentIndex();
    FitPage->SetDown(entry == FitPageEntry);
    FitWidthPage->SetDown(entry == FitWidthEntry);
  }
  const QSize client = ScrollBox->viewport()->size();
  const PreviewMetrics m{double(logicalDpiX()), Pages->PaperWidth, Pages->PaperHeight, Pages->PixelsPerInchX,
                         Pages->PixelsPerInchY, client.width(),    client.height()};
  // These figures are divisors in the zoom and placement sums, so a printer that reports none
  // leaves the old layout standing.
  if (m.PpiX <= 0 || m.PpiY <= 0 || m.PaperWidth <= 0 || m.PaperHeight <= 0) return;
  if (ZoomList) {
    if (ZoomList->currentIndex() < 0) ZoomList->setCurrentIndex(FitPageEntry);
    const int entry = ZoomList->currentIndex();
    Zoom = ZoomOfEntry(entry, Zoom, m);
    // Both fit zooms are reckoned for a single page, so choosing one ends two-page mode. Manual
    // and percentage entries leave the mode alone.
    if (entry <= FitWidthEntry && OnePage && TwoPage) {
      OnePage->SetDown(true);
      TwoPage->SetDown(false);
    }
  } else {
    Zoom = FitPageZoom(m);
  }
  // Read only now, because the fit branch above may just have released the button.
  const bool two = IsDown(TwoPage);
  const PagePlacement p = PlacePages(m, Zoom, two);
  PageBackground->resize(p.BackgroundWidth, p.BackgroundHeight);
  PagePanel1->setGeometry(p.PanelLeft, p.PanelTop, p.PanelWidth, p.PanelHeight);
  PagePanel2->setGeometry(p.Panel2Left, p.PanelTop, p.PanelWidth, p.PanelHeight);
  PagePanel2->setVisible(two);
  PageBox1->setGeometry(0, 0, p.PanelWidth, p.PanelHeight);
  PageBox2->setGeometry(0, 0, p.PanelWidth, p.PanelHeight);
  ScrollBox->UpdateRange();
  SetCaption(LabelZoom, ZoomPattern, {Zoom * 100}, "%");
}

// Takes an index from 0 and brings it into range: with 5 pages, 7 becomes 4 and -1 becomes 0. With
// no pages CurrentPage ends at -1 and the label gets 0 and 0. The paging buttons are refreshed
// here only when the index was too high; otherwise the caller does it.
void PrintPreviewWindow::ShowPage(int index) {
  CurrentPage = index;
  if (PageCount() < index + 1) {
    ShowPage(PageCount() - 1);
    UpdatePageButtons();
    return;
  }
  // A page before the first (a paging command its disabled button would not give) is
  // the first page.
  if (index < 0 && PageCount() > 0) return ShowPage(0);
  SetCaption(LabelNumber, NumberPattern, {index + 1, PageCount()});
  if (PageBox1) PageBox1->update();
  if (PageBox2) PageBox2->update();
}

// With no pages CurrentPage is -1, and both tests come out false, so every paging button is
// disabled.
void PrintPreviewWindow::UpdatePageButtons() {
  const bool next = CurrentPage + 1 < PageCount();
  const bool prev = CurrentPage > 0;
  if (NextPage) NextPage->setEnabled(next);
  if (LastPage) LastPage->setEnabled(next);
  if (PrevPage) PrevPage->setEnabled(prev);
  if (FirstPage) FirstPage->setEnabled(prev);
  if (GoPage) GoPage->setEnabled(PageCount() > 1);
}

// Box 1 shows the page after the current one; when the current page is the last, that box stays
// blank.
void PrintPreviewWindow::PaintPage(QPainter& painter, int box) {
  if (!Pages) return;
  const int page = CurrentPage + box;
  if (box == 1 && !IsDown(TwoPage)) return;
  if (page < 0 || page >= PageCount() || Pages->PaperWidth <= 0 || Pages->PaperHeight <= 0) return;
  const QWidget* target = PageBox(box);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setViewport(0, 0, target->width(), target->height());
  // The window is the whole paper in printer pixels, shifted so that the picture's origin falls
  // OffsetX, OffsetY inside the paper's corner. With paper 4960 wide, an offset of 100 and a box
  // 793 wide, the picture starts about 16 screen pixels in.
  painter.setWindow(-Pages->OffsetX, -Pages->OffsetY, Pages->PaperWidth, Pages->PaperHeight);
  painter.drawPicture(0, 0, Pages->Page(page));
}

// Also true when there is nothing to format, so callers treat a missing viewer or printer like a
// cancelled run.
bool PrintPreviewWindow::FormatPages() {
  if (!Pages || !Viewer) return true;
  PrintStatusDialog status(this, Context->Prompts);
  status.StatusLine->setFont(MessageFont().Font);
  return status.RunPreview(*Viewer, *Pages);
}

void PrintPreviewWindow::ToggleOrientation() {
  if (!Pages) return;
  Pages->SetOrientation(OrientTag == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
  // Read back rather than assumed, so the tag and the button show the orientation Pages reports.
  OrientTag = Pages->Orientation() == QPageLayout::Landscape ? 1 : 0;
  SetDown(OrientPage, OrientTag == 1);
  if (FormatPages()) return;
  // The new paper shape needs new panels, and the page count may have shrunk, so the current page
  // is brought back into range before it is shown.
  LayoutPages();
  if (CurrentPage > PageCount() - 1) CurrentPage = PageCount() - 1;
  ShowPage(CurrentPage);
  UpdatePageButtons();
}

// The numbers are part of the recorded pictures, not drawn over them, so switching them either way
// means formatting again. The handler captures this and stays in the viewer until it is switched
// off or FormClose clears it.
void PrintPreviewWindow::TogglePageNumbers() {
  if (!Viewer) return;
  PageNumbersOn = !PageNumbersOn;
  SetDown(NumPage, PageNumbersOn);
  if (PageNumbersOn)
    Viewer->OnPrintHeader = [this](QPainter& c, int page, int w, int h) { DrawPageNumber(c, page, w, h); };
  else
    Viewer->OnPrintHeader = nullptr;
  FormatPages();
  if (PageBox1) PageBox1->update();
}

// Printer pixels: the font's points are reckoned at the printer's resolution.
void PrintPreviewWindow::DrawPageNumber(QPainter& canvas, int page, int width, int) {
  const double scale = Viewer ? Viewer->PrintScale : 1.0;
  const int ppi = Pages && Pages->PixelsPerInchY > 0 ? Pages->PixelsPerInchY : 96;
  QFont font("Arial");
  // Eight points at 600 ppi are 66.67, rounded to 67 pixels. A pixel size keeps the font
  // independent of the resolution of the device painted on.
  font.setPixelSize(std::max(1, int(std::lround(8.0 * ppi / 72))));
  canvas.setFont(font);
  canvas.setPen(Qt::black);
  canvas.setBackgroundMode(Qt::TransparentMode);
  const QString text = QString::number(page);
  const QFontMetrics metrics(font);
  const int x = width - 5 - int(std::nearbyint(metrics.horizontalAdvance(text) * scale));
  // The distance from the top follows the print scale except for a fixed 10 pixels: 40 at scale 1,
  // 34 at 0.8.
  const int y = int(std::nearbyint(30 * scale)) + 10;
  // x is the right edge of the text, y its top.
  canvas.drawText(QRect(x - metrics.horizontalAdvance(text), y, metrics.horizontalAdvance(text), metrics.height()),
                  Qt::AlignRight | Qt::AlignTop, text);
}

// The prompt counts pages from 1 and ShowPage from 0. No answer leaves the page as it is, and
// ShowPage limits a number out of range.
void PrintPreviewWindow::AskPageToGoTo() {
  if (!Context) return;
  const std::optional<int> page = Context->Prompts.AskPageNumber(CurrentPage + 1, PageCount());
  if (!page) return;
  ShowPage(*page - 1);
  UpdatePageButtons();
}

void PrintPreviewWindow::PrintPages() {
  if (!Pages || !Viewer) return;
  PrintRequest request;
  request.MaxPage = 9999;
  request.FromPage = 1;
  request.ToPage = PageCount();
  if (!Context->Prompts.AskPrint(request)) return;
  QPrinter& printer = Pages->Printer();
  if (!request.PrinterName.empty()) printer.setPrinterName(ToWide(request.PrinterName));
  // Any end past the last page means "to the last", so 9999 stands for the whole document.
  const int to = request.AllPages ? 9999 : request.ToPage;
  PrintStatusDialog status(this, Context->Prompts);
  status.StatusLine->setFont(MessageFont().Font);
  // Printing lays out the viewer's document on the printer itself instead of replaying the
  // recorded pictures. The note appears only when RunPrint returns false.
  if (!status.RunPrint(*Viewer, printer, request.FromPage, to))
    Context->Prompts.ShowNote(print::SentToPrinter(PrinterShownName(printer)));
}

// If a fit entry is picked while two pages are down, the first pass releases that button and the
// second, now in one-page mode, presses the matching fit button.
void PrintPreviewWindow::CmdZoom(const ParsedAction&) {
  LayoutPages();
  LayoutPages();
}

void PrintPreviewWindow::CmdFirst(const ParsedAction&) {
  ShowPage(0);
  UpdatePageButtons();
}

void PrintPreviewWindow::CmdPrev(const ParsedAction&) {
  ShowPage(CurrentPage - 1);
  UpdatePageButtons();
}

void PrintPreviewWindow::CmdNext(const ParsedAction&) {
  ShowPage(CurrentPage + 1);
  UpdatePageButtons();
}

void PrintPreviewWindow::CmdLast(const ParsedAction&) {
  ShowPage(PageCount() - 1);
  UpdatePageButtons();
}

void PrintPreviewWindow::CmdZoomMode(const ParsedAction&) {
  SetBoxCursor(kZoomCursor);
  SetDown(ZoomPage, true);
  SetDown(MovePage, false);
  SetDown(PrintZoom, false);
  PrintZoomMode = false;
}

void PrintPreviewWindow::CmdHandMode(const ParsedAction&) {
  SetBoxCursor(kHandCursor);
  SetDown(ZoomPage, false);
  SetDown(MovePage, true);
  SetDown(PrintZoom, false);
  PrintZoomMode = false;
}

// The manual entry comes first: it keeps the present zoom and stops LayoutPages from forcing one
// page, as it does for a fit entry. The last pass places the panels by the buttons just set.
void PrintPreviewWindow::PageMode(bool two) {
  SetZoomEntry(ManualEntry);
  LayoutPages();
  LayoutPages();
  SetDown(FitPage, false);
  SetDown(FitWidthPage, false);
  SetDown(TwoPage, two);
  SetDown(OnePage, !two);
  LayoutPages();
}

void PrintPreviewWindow::CmdOnePage(const ParsedAction&) { PageMode(false); }
void PrintPreviewWindow::CmdTwoPage(const ParsedAction&) { PageMode(true); }

// Two-page mode is released before the layout, so the fit buttons follow the list from the first
// pass.
void PrintPreviewWindow::CmdFitPage(const ParsedAction&) {
  SetDown(FitPage, true);
  SetDown(FitWidthPage, false);
  SetDown(TwoPage, false);
  SetZoomEntry(FitPageEntry);
  LayoutPages();
  LayoutPages();
}

void PrintPreviewWindow::CmdFitWidth(const ParsedAction&) {
  SetDown(FitPage, false);
  SetDown(FitWidthPage, true);
  SetDown(TwoPage, false);
  SetZoomEntry(FitWidthEntry);
  LayoutPages();
  LayoutPages();
}

// The zoom button stays down beneath this mode, so switching the mode off returns clicks to the
// view zoom.
void PrintPreviewWindow::CmdPrintZoom(const ParsedAction&) {
  PrintZoomMode = !PrintZoomMode;
  SetDown(PrintZoom, PrintZoomMode);
  SetDown(ZoomPage, true);
  SetBoxCursor(kZoomCursor);
}

void PrintPreviewWindow::SetZoomEntry(int entry) {
  if (ZoomList) ZoomList->setCurrentIndex(entry);
}

void PrintPreviewWindow::SetBoxCursor(int id) {
  if (!Context) return;
  const QCursor cursor = Context->Cursors.Cursor(id);
  if (PageBox1) PageBox1->setCursor(cursor);
  if (PageBox2) PageBox2->setCursor(cursor);
}

// PrintScale is the inverse of the shown percentage: a scale of 1.25 reads as 80%.
void PrintPreviewWindow::ShowPrintScale() {
  if (Viewer) SetCaption(LabelZoomPrint, ZoomPrintPattern, {100 / Viewer->PrintScale}, "%");
}

void PrintPreviewWindow::PagePress(QMouseEvent* event) {
  // Tested first, because in print scale mode the zoom button is down as well.
  if (IsDown(PrintZoom)) return PrintScalePress(event);
  if (IsDown(ZoomPage)) return ZoomPress(event);
  if (IsDown(MovePage)) {
    PressX = int(event->position().x());
    PressY = int(event->position().y());
    Dragging = true;
  }
}

// Changes the viewer's own scale, which formatting and printing both use. The limit is tested
// before the step, so the last step passes it: from 100% the left button gives 125 and 156.25, the
// right one 80, 64, 51.2 and 40.96.
void PrintPreviewWindow::PrintScalePress(QMouseEvent* event) {
  double& scale = Viewer->PrintScale;
  bool changed = false;
  if (event->button() == Qt::LeftButton && 100 / scale < 150) {
    scale /= kZoomStep;
    changed = true;
  } else if (event->button() == Qt::RightButton && 100 / scale > 50) {
    scale *= kZoomStep;
    changed = true;
  }
  if (changed) {
    FormatPages();
    PageBox1->update();
    UpdatePageButtons();
    // The new scale may leave fewer pages; ShowPage then falls back to the last one and refreshes
    // the buttons again.
    ShowPage(CurrentPage);
  }
  ShowPrintScale();
}

void PrintPreviewWindow::ZoomPress(QMouseEvent* event) {
  // The old panel size is taken before the layout changes it, to carry the clicked point over to
  // the new size.
  const int w = PagePanel1->width();
  const int h = PagePanel1->height();
  if ((event->buttons() & Qt::LeftButton) && Zoom < 20) Zoom *= kZoomStep;
  if ((event->buttons() & Qt::RightButton) && Zoom > 0.1) Zoom /= kZoomStep;
  // Under any other entry LayoutPages would replace the zoom just set.
  SetZoomEntry(ManualEntry);
  LayoutPages();
  if (w <= 0 || h <= 0) return;
  // A click at 100 on a panel that grows from 400 to 500 lands at 125; the scroll bars then bring
  // that point towards the middle, and Qt keeps their values in range.
  const int x = int(PagePanel1->width() * event->position().x() / w);
  const int y = int(PagePanel1->height() * event->position().y() / h);
  ScrollBox->horizontalScrollBar()->setValue(x - ScrollBox->width() / 2);
  ScrollBox->verticalScrollBar()->setValue(y - ScrollBox->height() / 2);
}

void PrintPreviewWindow::PageMove(QMouseEvent* event) {
  if (!Dragging || !ScrollBox) return;
  QScrollBar* h = ScrollBox->horizontalScrollBar();
  QScrollBar* v = ScrollBox->verticalScrollBar();
  // Positions are relative to the box, which moves as the area scrolls, so the press point stays
  // fixed. Pressed at 200 and moved to 180, the bar advances 20 and the cursor is over 200 again.
  h->setValue(h->value() + PressX - int(event->position().x()));
  v->setValue(v->value() + PressY - int(event->position().y()));
}

void PrintPreviewWindow::PageRelease(QMouseEvent*) { Dragging = false; }

// Lays out again with the viewport's size at showing, and returns to the first page each time the
// window is shown.
void PrintPreviewWindow::showEvent(QShowEvent* event) {
  SkinnedWindow::showEvent(event);
  if (!Pages) return;
  LayoutPages();
  ShowPage(0);
  UpdatePageButtons();
  ShowPrintScale();
  for (QObject* o : Screen->Objects().All().Controls())
    if (auto* w = qobject_cast<QWidget*>(o)) w->update();
}

bool PrintPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  // Fit zooms and centring depend on the viewport's size. The event is still passed on, so the
  // viewport gets it too.
  if (ScrollBox && watched == ScrollBox->viewport() && event->type() == QEvent::Resize) LayoutPages();
  return SkinnedWindow::eventFilter(watched, event);
}

void PrintPreviewWindow::closeEvent(QCloseEvent* event) {
  FormClose();
  SkinnedWindow::closeEvent(event);
  event->accept();
}

// Runs on closing and again from the destructor; the second run finds portrait already set and the
// handler already cleared.
void PrintPreviewWindow::FormClose() {
  if (!Pages) return;
  // The printer object goes with the window: nothing needs the pages formatted anew.
  if (Pages->Orientation() == QPageLayout::Landscape) Pages->SetOrientation(QPageLayout::Portrait);
  if (Viewer) Viewer->OnPrintHeader = nullptr;
}

}  // namespace remont
