#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include "printing/PreviewFixture.h"
#include "printing/PrintTexts.h"
#include "printing/SystemPrinter.h"

namespace remont::test {
namespace {

// Run by ctest's printing_without_printer with an empty printer list.
class NoDefaultPrinter : public PreviewFixture {
 protected:
  void SetUp() override {
    if (!DefaultPrinterName().empty())
      GTEST_SKIP() << "a default printer is set; ctest runs these as printing_without_printer";
    PreviewFixture::SetUp();
  }
};

TEST_F(NoDefaultPrinter, PreviewSaysSoAndThePrintDialogStillOpens) {
  HtmlPrintService printing(Context);
  View.LoadHtmlText(PagedHtml(2));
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
  QStringList found;
  for (const QString& folder : {QDir::homePath() + "/PDF", QString("/var/spool/cups-pdf/ANONYMOUS")})
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*" + name + "*.pdf"}, QDir::Files))
      found << file.absoluteFilePath();
  return found;
}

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

}  // namespace
}  // namespace remont::test
