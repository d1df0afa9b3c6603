// A chapter of the sample manual printed through the preview to a PDF file: one
// document, every page of the chapter on sheets of its own, numbered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "common/DeferredDeletes.h"
#include "controls/ContentsTree.h"
#include "interpreter/ScreenFixture.h"
#include "printing/HtmlPrintService.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintTexts.h"
#include "printing/SystemPrinter.h"
#include "shell/MainWindow.h"
#include "support/Paths.h"
#include "views/PageView.h"

namespace remont::test {
namespace {

QString RunTool(const QString& tool, const QStringList& arguments) {
  QProcess run;
  run.start(tool, arguments);
  if (!run.waitForFinished(20000)) return {};
  return QString::fromUtf8(run.readAllStandardOutput());
}

int PdfPages(const QString& file) {
  for (const QString& line : RunTool("pdfinfo", {file}).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

// The text of one sheet, line by line.
QStringList SheetLines(const QString& file, int sheet) {
  const QString n = QString::number(sheet);
  return RunTool("pdftotext", {"-f", n, "-l", n, "-layout", file, "-"}).split('\n');
}

class ChapterPrint : public ScreenFixture {
 protected:
  void SetUp() override {
    if (DefaultPrinterName().empty()) GTEST_SKIP() << "no default printer: the preview would not open";
    ASSERT_TRUE(Pack.OpenArchive(AppDir() + "interface.dat"));
    Main = std::make_unique<MainWindow>(Context, Pack);
    Main->BuildScreens();
    Main->show();
    QTest::mouseClick(Main->findChild<QWidget*>("butContents"), Qt::LeftButton);
  }
  void TearDown() override {
    if (Main) Main->close();
    RunDeferredDeletes();
  }

  QString Pdf() const { return QString::fromStdString(Folder.Native() + "/chapter.pdf"); }
  RecordedPages::PrinterOpener PdfPrinter() {
    return [this] {
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(Pdf());
      printer->setResolution(300);
      printer->setPageSize(QPageSize(QPageSize::A4));
      return printer;
    };
  }

  HtmlPrintService Printing{Context, PdfPrinter()};
  std::unique_ptr<MainWindow> Main;
};

// Printed from the preview as the user would, with every page asked for; the page view
// keeps the page it showed.
TEST_F(ChapterPrint, TheEngineChapterBecomesOneNumberedDocument) {
  Context.Printing = &Printing;
  auto& tree = *Main->ShowScreen->Lookups().Get<ContentsTree>("tree");
  auto& view = *Main->ShowScreen->Lookups().Get<PageView>("html_see");
  const QModelIndex chapter = tree.FindByPage("html\\engine\\overview.htm");
  ASSERT_TRUE(chapter.isValid());
  const int chapterPages = 1 + tree.model()->rowCount(chapter);
  view.LoadPage("html\\intro\\safety.htm");
  const std::string shown = view.CurrentFile();
  const int history = view.HistoryCount();
  tree.SelectNode(chapter);

  int previewPages = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget());
    if (!preview || !preview->isVisible()) return;
    poll.stop();
    previewPages = preview->PageCount();
    Prompts.PrintAnswers.push_back(PrintRequest{});
    preview->PrintPages();
    preview->close();
  });
  poll.start(20);
  Main->ShowScreen->ExecuteActionText("tree_print_chapter*tree*html_see");
  RunDeferredDeletes();

  ASSERT_GE(chapterPages, 2);
  EXPECT_GE(previewPages, chapterPages);  // each page of the chapter starts a sheet
  ASSERT_EQ(PdfPages(Pdf()), previewPages);
  // Numbered: the last line with text on each sheet is its number.
  for (int sheet : {1, previewPages}) {
    QStringList lines = SheetLines(Pdf(), sheet);
    lines.removeAll(QString());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join('\n').contains(QRegularExpression("(^|\\s)" + QString::number(sheet) + "(\\s|$)"))) << sheet;
  }
  EXPECT_TRUE(SheetLines(Pdf(), 1).join(' ').contains(QString::fromUtf8("Двигатель")));
  EXPECT_EQ(view.CurrentFile(), shown);
  EXPECT_EQ(view.HistoryCount(), history);
  bool noted = false;
  for (const auto& entry : Prompts.Log)
    noted |= entry.Kind == "note" && entry.Text == print::SentToPrinter(Pdf().toStdString());
  EXPECT_TRUE(noted);
}

}  // namespace
}  // namespace remont::test
