// What goes on paper: the page without the parts its author marked for the screen only,
// read back from the printed PDF file as text.
#include <QPrinter>
#include <QProcess>
#include <QTextDocument>

#include "interpreter/ScreenFixture.h"
#include "printing/HtmlPrinting.h"
#include "printing/PreviewFixture.h"
#include "views/PageBrowser.h"

namespace remont::test {
namespace {

// Prints through QPrinter into a real PDF and has pdftotext read it back, so the tests see what
// reached the paper and not what the print code meant to send. Needs pdftotext on the path.
class PrintedPage : public ScreenFixture {
 protected:
  // The text of the page printed on a PDF file, its line breaks as spaces.
  QString PrintedText() {
    const QString pdf = QString::fromStdString(Folder.Native() + "/printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Page 99 lies far beyond these short texts, so the range covers them whole. The PDF is read
    // while the printer object still exists, so it must be complete when this call returns.
    EXPECT_TRUE(PrintPageRange(View, printer, 1, 99));
    QProcess text;
    text.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) did not run";
    // Joining lines and runs of spaces lets a phrase match even where the paper broke it.
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
  }

  PageBrowser View{Loader};
};

struct MarkedCase {
  const char* Html;
  const char* Kept;
  const char* LeftOut;
};

TEST_F(PrintedPage, LeavesOutWhatIsMarkedForTheScreenOnly) {
  // The kept phrase of the first case spans the gap, so it matches only if the marked words are
  // gone. The fourth goes on after an inner paragraph closes: the word after it must stay out too.
  const MarkedCase cases[] = {
      {"<p>Kept text <span class=\"noprint\">(click the picture)</span> goes on</p>", "Kept text goes on",
       "click the picture"},
      {"<p class=\"nav noprint\"><a href=\"a.htm\">&lt;&lt; Back</a> | <a href=\"#top\">Top</a></p><p>Body</p>", "Body",
       "Top"},
      {"<div class=\"noprint\"><p>Outer <b>bold inside</b></p><table><tr><td>Cell</td></tr></table></div><p>After</p>",
       "After", "bold inside"},
      {"<P CLASS=noprint>Nested <p class='noprint'>inner</p> tail</P><hr class=noprint><p>Next</p>", "Next", "tail"},
  };
  for (const MarkedCase& c : cases) {
    SCOPED_TRACE(c.Html);
    View.LoadHtmlText(std::string("<html><body>") + c.Html + "</body></html>");
    const QString printed = PrintedText();
    EXPECT_TRUE(printed.contains(c.Kept)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(c.LeftOut)) << printed.toStdString();
    // The screen shows the whole page.
    EXPECT_TRUE(View.document()->toPlainText().contains(c.LeftOut));
  }
}

TEST_F(PrintedPage, SamplePagePrintsWithoutItsHintAndNavigation) {
  const char* page = "html\\engine\\timing_belt.htm";
  std::vector<ArchiveItem> items;
  for (const char* name : {page, "html\\style.css", "html\\pics\\timing_marks.png"}) {
    // Archive names use backslashes while the sample files on disk need slashes; the item keeps
    // the archive's form.
    const std::string path = std::string(REMONT_SAMPLE_MANUAL "/") + QString(name).replace('\\', '/').toStdString();
    items.push_back({name, ReadBytes(path.c_str()), 0});
  }
  ASSERT_TRUE(Pack.OpenArchive(Folder.Write("interface.dat", BuildArchive(items))));
  View.LoadPage(page);
  const QString printed = PrintedText();
  for (const char* kept : {"Замена ремня привода газораспределительного механизма", "Рис. 1. Установочные метки"})
    EXPECT_TRUE(printed.contains(QString::fromUtf8(kept))) << kept << "\n" << printed.toStdString();
  for (const char* screenOnly : {"щёлкните по рисунку", "В начало страницы", "<<", ">>"})
    EXPECT_FALSE(printed.contains(QString::fromUtf8(screenOnly))) << screenOnly;
  // The screen's document still holds the navigation, so printing has not altered the page in the
  // view.
  EXPECT_TRUE(View.document()->toPlainText().contains(QString::fromUtf8("В начало страницы")));
}

}  // namespace
}  // namespace remont::test
