#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <functional>

#include "common/TestFolder.h"
#include "printing/PreviewFixture.h"
#include "printing/PrintTexts.h"
#include "printing/SystemPrinter.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "views/ImageView.h"
#include "views/ViewFixture.h"

namespace remont::test {
namespace {

// Run by ctest's printing_without_printer with an empty printer list.
class NoDefaultPrinter : public PreviewFixture {
 protected:
  void SetUp() override {
    // The skip returns from SetUp at once, so the base class prepares nothing and the test body
    // does not run.
    if (!DefaultPrinterName().empty())
      GTEST_SKIP() << "a default printer is set; ctest runs these as printing_without_printer";
    PreviewFixture::SetUp();
  }
};

TEST_F(NoDefaultPrinter, PreviewSaysSoAndThePrintDialogStillOpens) {
  HtmlPrintService printing(Context);
  View.LoadHtmlText(PagedHtml(2));
  // Without a printer the preview ends with a message; the log has one entry, so nothing else was
  // asked.
  printing.PreviewHtml(nullptr, View);
  ASSERT_EQ(Prompts.Log.size(), 1u);
  EXPECT_EQ(Prompts.Log[0].Kind, "message");
  EXPECT_EQ(Prompts.Log[0].Text, print::PrinterNotFound());
  printing.PrintHtml(View);
  ASSERT_EQ(Prompts.Log.size(), 2u);
  EXPECT_EQ(Prompts.Log[1].Kind, "print");
  EXPECT_EQ(Prompts.Log[1].Text, "1..2");  // the pages reckoned on the default paper
}

// The PDF files cups-pdf has written for a job named name.
QStringList PrintedFiles(const QString& name) {
  // A folder that does not exist simply adds no files, so both places can be searched on any
  // machine.
  QStringList found;
  for (const QString& folder : {QDir::homePath() + "/PDF", QString("/var/spool/cups-pdf/ANONYMOUS")})
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*" + name + "*.pdf"}, QDir::Files))
      found << file.absoluteFilePath();
  return found;
}

// Gives -1 when pdfinfo is missing, takes over ten seconds or prints no page count, as with a file
// still being written.
int PdfPages(const QString& file) {
  QProcess info;
  info.start("pdfinfo", {file});
  if (!info.waitForFinished(10000)) return -1;
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

TEST_F(PreviewFixture, PrintingOnTheDefaultPrinterGivesEveryPage) {
  if (DefaultPrinterName().empty())
    GTEST_SKIP() << "no default printer: source scripts/services.sh to start CUPS with its PDF printer";
  const QString name = "remont-test-" + QUuid::createUuid().toString(QUuid::Id128);
  HtmlPrintService printing(Context);
  View.LoadHtmlText("<html><head><title>" + name.toStdString() + "</title></head>" + PagedHtml(4).substr(6));
  Prompts.PrintAnswers.push_back(PrintRequest{});
  printing.PrintHtml(View);
  ASSERT_EQ(Prompts.PrintAsked.size(), 1u);
  EXPECT_EQ(Prompts.PrintAsked[0].ToPage, 4);
  // Gone to the printer without a box to answer: a note says where.
  ASSERT_EQ(Prompts.Log.size(), 2u);
  EXPECT_EQ(Prompts.Log[1].Kind, "note");
  EXPECT_EQ(Prompts.Log[1].Text, print::SentToPrinter(DefaultPrinterName()));
  QTRY_VERIFY_WITH_TIMEOUT(!PrintedFiles(name).isEmpty(), 30000);
  const QString file = PrintedFiles(name).first();
  QTRY_COMPARE_WITH_TIMEOUT(PdfPages(file), 4, 10000);
  for (const QString& f : PrintedFiles(name)) QFile::remove(f);
}

// The first page of the preview a print request opens, as the preview would show it, in
// printer pixels / 10; a null image when no preview came.
QImage FirstPreviewPage(const std::function<void()>& request) {
  QImage shown;
  // Polled, not waited for: the status window of the formatting runs its own loop first.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget());
    if (!preview || !preview->isVisible()) return;
    poll.stop();
    if (preview->PageCount() > 0) {
      const QPicture& page = preview->Printer()->Page(0);
      const QRect printable = page.boundingRect();
      shown = QImage(printable.right() / 10 + 1, printable.bottom() / 10 + 1, QImage::Format_RGB32);
      shown.fill(Qt::white);
      QPainter painter(&shown);
      painter.scale(0.1, 0.1);
      painter.drawPicture(0, 0, page);
    }
    preview->close();
  });
  poll.start(20);
  request();
  return shown;
}

// The columns of the page that hold red, first and last; -1 for none.
std::pair<int, int> RedColumns(const QImage& page) {
  int first = -1, last = -1;
  for (int x = 0; x < page.width(); ++x)
    for (int y = 0; y < page.height(); ++y) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  return {first, last};
}

class PicturePrinting : public PreviewFixture {
 protected:
  void SetUp() override {
    ArchiveWith({{"pics\\wide.jpg", PictureBytes("JPG", Qt::red, 960, 120), 0},
                 {"pics\\small.jpg", PictureBytes("JPG", Qt::red, 100, 40), 0}});
    Pack.BaseDir = AppDir();
    Disk.Write("beside.jpg", PictureBytes("JPG", Qt::red, 960, 120));
  }
  TestFolder Disk;
  // A file on disk is found only inside the manual's folder: the program's.
  ProgramFolder Program{Disk};
};

// The companion's print request, by each name a picture may have: the picture is on the
// page, scaled down to the paper's width and never cut at its right edge.
TEST_F(PicturePrinting, APictureFileIsPrintedWholeAsAOnePicturePage) {
  HtmlPrintService printing(Context, PdfPrinter());
  const std::string logical = LogicalPath(Disk.Native() + "/beside.jpg").value();
  for (const std::string& name :
       {std::string("pics\\wide.jpg"), AppDir() + "pics\\wide.jpg", logical, Disk.Native() + "/beside.jpg"}) {
    SCOPED_TRACE(name);
    const QImage page = FirstPreviewPage([&] { printing.PrintHtmlFile(nullptr, name); });
    ASSERT_FALSE(page.isNull());
    const auto [first, last] = RedColumns(page);
    ASSERT_GE(first, 0) << "a blank page";
    // 0.4 inch margins at 600 pixels per inch, in tenths: 24 on either side.
    EXPECT_LT(last, page.width() - 20);
    EXPECT_GT(last - first, page.width() - 2 * 24 - 10);
  }
  EXPECT_TRUE(Prompts.Log.empty());
}

// The image control prints its picture the same way: whole, within the margins.
TEST_F(PicturePrinting, TheImageControlPrintsAWidePictureWhole) {
  HtmlPrintService printing(Context, PdfPrinter());
  QWidget parent;
  ImageView image(Loader, Prompts, &parent);
  image.Printing = &printing;
  image.LoadImage("pics\\wide.jpg");
  const QImage page = FirstPreviewPage([&] { image.PrintImage(); });
  ASSERT_FALSE(page.isNull());
  const auto [first, last] = RedColumns(page);
  ASSERT_GE(first, 0) << "a blank page";
  EXPECT_LT(last, page.width() - 20);
  EXPECT_GT(last - first, page.width() - 2 * 24 - 10);
}

// A picture narrower than the paper keeps its size; a page of text is laid out as ever.
TEST_F(PicturePrinting, ASmallPictureIsNeverEnlarged) {
  HtmlPrintService printing(Context, PdfPrinter());
  const QImage page = FirstPreviewPage([&] { printing.PrintHtmlFile(nullptr, "pics\\small.jpg"); });
  ASSERT_FALSE(page.isNull());
  const auto [first, last] = RedColumns(page);
  ASSERT_GE(first, 0);
  // 100 document pixels at 96 per inch on 600 per inch, in tenths.
  EXPECT_NEAR(last - first + 1, 100 * 600 / 96 / 10, 3);
}

}  // namespace
}  // namespace remont::test
