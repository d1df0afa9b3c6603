#pragma once
// The print preview window: the pages of one page view's document as the printer will
// print them, with paging, zoom, one or two pages, orientation, print scale, page
// numbers and printing. Its toolbar comes from "struct_print.txt".
#include <QPointer>
#include <memory>
#include <string>

#include "controls/TSkForm.h"
#include "printing/TMetaFilePrinter.h"
#include "printing/TPageBox.h"
#include "support/SkCommand.h"
#include "support/Text.h"

class QMouseEvent;
class QPainter;

namespace remont {

class THtmlEx;
class TSkComboBox;
class TSkLabel;
class TSkSpeedButton;
class TSkStract;
class TTeScrollBox;
struct InterpreterContext;

// The commands the preview window's owner knows.
StringList PreviewCommandNames();

class TfrmPreviewForm : public TSkForm {
  Q_OBJECT
 public:
  // The idle window of the program's start: no viewer, no printer, no screen.
  TfrmPreviewForm();
  // A preview of viewer's document, formatted once under the status window; cancelled
  // tells whether the user stopped that, and the window is then not to be shown.
  TfrmPreviewForm(QWidget* owner, THtmlEx& viewer, InterpreterContext& context,
                  TMetaFilePrinter::PrinterOpener openPrinter, bool& cancelled);
  ~TfrmPreviewForm() override;

  void PreviewCommand(const RHelpAction& action);
  void LayoutPages();
  void ShowPage(int index);
  void UpdatePageButtons();
  // True when the user cancelled.
  bool FormatPages();
  void ToggleOrientation();
  void TogglePageNumbers();
  void DrawPageNumber(QPainter& canvas, int page, int width, int height);
  void GoToPageDialog();
  void PrintPages();

  int PageCount() const { return MetaFile ? MetaFile->PageCount() : 0; }
  TMetaFilePrinter* Printer() const { return MetaFile.get(); }
  TPageBox* PageBox(int index) const { return index == 0 ? PageBox1 : PageBox2; }
  QWidget* PagePanel(int index) const { return index == 0 ? PagePanel1 : PagePanel2; }
  TSkStract* Stract() const { return Screen.get(); }

  bool PrintZoomMode = false;
  bool PageNumbersOn = false;
  int CurrentPage = 0;
  double Zoom = 1.0;

  // The rows of the command table.
  void CmdZoom(const RHelpAction&);
  void CmdPrint(const RHelpAction&) { PrintPages(); }
  void CmdOrientation(const RHelpAction&) { ToggleOrientation(); }
  void CmdFirst(const RHelpAction&);
  void CmdPrev(const RHelpAction&);
  void CmdNext(const RHelpAction&);
  void CmdLast(const RHelpAction&);
  void CmdGoTo(const RHelpAction&) { GoToPageDialog(); }
  void CmdZoomMode(const RHelpAction&);
  void CmdHandMode(const RHelpAction&);
  void CmdOnePage(const RHelpAction&);
  void CmdTwoPage(const RHelpAction&);
  void CmdFitPage(const RHelpAction&);
  void CmdFitWidth(const RHelpAction&);
  void CmdPrintZoom(const RHelpAction&);
  void CmdPageNumbers(const RHelpAction&) { TogglePageNumbers(); }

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

  THtmlEx* Viewer = nullptr;
  InterpreterContext* Context = nullptr;
  std::unique_ptr<TMetaFilePrinter> MetaFile;
  std::unique_ptr<TSkStract> Screen;
  int OrientTag = 0;  // 0 portrait, 1 landscape
  int PressX = 0;
  int PressY = 0;
  bool Dragging = false;
  std::string NumberPattern;
  std::string ZoomPattern;
  std::string ZoomPrintPattern;

  QPointer<TTeScrollBox> ScrollBox;
  QPointer<QWidget> PageBackground;
  QPointer<QWidget> PagePanel1;
  QPointer<QWidget> PagePanel2;
  QPointer<TPageBox> PageBox1;
  QPointer<TPageBox> PageBox2;
  QPointer<TSkLabel> LabelNumber, LabelZoom, LabelZoomPrint;
  QPointer<TSkSpeedButton> FirstPage, PrevPage, NextPage, LastPage, GoPage;
  QPointer<TSkSpeedButton> FitPage, FitWidthPage, OnePage, TwoPage, ZoomPage, MovePage;
  QPointer<TSkSpeedButton> NumPage, PrintZoom, OrientPage;
  QPointer<TSkComboBox> ZoomList;
};

}  // namespace remont
