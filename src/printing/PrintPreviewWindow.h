#pragma once
// The print preview window: the pages of one page view's document as the printer will
// print them, with paging, zoom, one or two pages, orientation, print scale, page
// numbers and printing. Its toolbar comes from "struct_print.txt".
#include <QPointer>
#include <memory>
#include <string>

#include "controls/SkinnedWindow.h"
#include "printing/PreviewPage.h"
#include "printing/RecordedPages.h"
#include "support/ActionParser.h"
#include "support/Text.h"

class QMouseEvent;
class QPainter;

namespace remont {

class PageBrowser;
class ComboBox;
class Label;
class ToolButton;
class ScreenInterpreter;
class ScrollArea;
struct InterpreterContext;

// The commands the preview window's owner knows.
StringList PreviewCommandNames();

class PrintPreviewWindow : public SkinnedWindow {
  Q_OBJECT
 public:
  // The idle window of the program's start: no viewer, no printer, no screen.
  PrintPreviewWindow();
  // A preview of viewer's document, formatted once under the status window; cancelled
  // tells whether the user stopped that, and the window is then not to be shown.
  PrintPreviewWindow(QWidget* owner, PageBrowser& viewer, InterpreterContext& context,
                     RecordedPages::PrinterOpener openPrinter, bool& cancelled);
  ~PrintPreviewWindow() override;

  void PreviewCommand(const ParsedAction& action);
  void LayoutPages();
  void ShowPage(int index);
  void UpdatePageButtons();
  // True when the user cancelled.
  bool FormatPages();
  void ToggleOrientation();
  void TogglePageNumbers();
  void DrawPageNumber(QPainter& canvas, int page, int width, int height);
  void AskPageToGoTo();
  void PrintPages();

  int PageCount() const { return Pages ? Pages->PageCount() : 0; }
  RecordedPages* Printer() const { return Pages.get(); }
  PreviewPage* PageBox(int index) const { return index == 0 ? PageBox1 : PageBox2; }
  QWidget* PagePanel(int index) const { return index == 0 ? PagePanel1 : PagePanel2; }
  ScreenInterpreter* Interpreter() const { return Screen.get(); }

  bool PrintZoomMode = false;
  bool PageNumbersOn = false;
  int CurrentPage = 0;
  double Zoom = 1.0;

  // The rows of the command table.
  void CmdZoom(const ParsedAction&);
  void CmdPrint(const ParsedAction&) { PrintPages(); }
  void CmdOrientation(const ParsedAction&) { ToggleOrientation(); }
  void CmdFirst(const ParsedAction&);
  void CmdPrev(const ParsedAction&);
  void CmdNext(const ParsedAction&);
  void CmdLast(const ParsedAction&);
  void CmdGoTo(const ParsedAction&) { AskPageToGoTo(); }
  void CmdZoomMode(const ParsedAction&);
  void CmdHandMode(const ParsedAction&);
  void CmdOnePage(const ParsedAction&);
  void CmdTwoPage(const ParsedAction&);
  void CmdFitPage(const ParsedAction&);
  void CmdFitWidth(const ParsedAction&);
  void CmdPrintZoom(const ParsedAction&);
  void CmdPageNumbers(const ParsedAction&) { TogglePageNumbers(); }

  // The mouse on page box 1, as its handlers get it.
  void PagePress(QMouseEvent* event);
  void PageMove(QMouseEvent* event);
  void PageRelease(QMouseEvent* event);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakePages();
  void FindControls();
  void ShowPrintScale();
  void PaintPage(QPainter& painter, int box);
  void SetBoxCursor(int id);
  void SetZoomEntry(int entry);
  void PageMode(bool two);
  void ZoomPress(QMouseEvent* event);
  void PrintScalePress(QMouseEvent* event);
  void FormClose();

  PageBrowser* Viewer = nullptr;
  InterpreterContext* Context = nullptr;
  std::unique_ptr<RecordedPages> Pages;
  std::unique_ptr<ScreenInterpreter> Screen;
  int OrientTag = 0;  // 0 portrait, 1 landscape
  int PressX = 0;
  int PressY = 0;
  bool Dragging = false;
  std::string NumberPattern;
  std::string ZoomPattern;
  std::string ZoomPrintPattern;

  QPointer<ScrollArea> ScrollBox;
  QPointer<QWidget> PageBackground;
  QPointer<QWidget> PagePanel1;
  QPointer<QWidget> PagePanel2;
  QPointer<PreviewPage> PageBox1;
  QPointer<PreviewPage> PageBox2;
  QPointer<Label> LabelNumber, LabelZoom, LabelZoomPrint;
  QPointer<ToolButton> FirstPage, PrevPage, NextPage, LastPage, GoPage;
  QPointer<ToolButton> FitPage, FitWidthPage, OnePage, TwoPage, ZoomPage, MovePage;
  QPointer<ToolButton> NumPage, PrintZoom, OrientPage;
  QPointer<ComboBox> ZoomList;
};

}  // namespace remont
