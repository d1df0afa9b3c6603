#pragma once
// A preview of a generated document on a PDF-file printer: A4 at 600 pixels per inch,
// nothing sent to a real printer, the sample manual's toolbar.
#include <QApplication>
#include <QPrinter>
#include <fstream>
#include <sstream>

#include "controls/ComboBox.h"
#include "controls/Label.h"
#include "controls/ToolButton.h"
#include "interpreter/ScreenFixture.h"
#include "printing/HtmlPrintService.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintStatusDialog.h"
#include "views/PageBrowser.h"

namespace remont::test {

// A document of pages short paragraphs, each ending its page.
inline std::string PagedHtml(int pages) {
  // The last paragraph carries no page break, which would otherwise risk an empty page at the end;
  // three paragraphs thus give three pages.
  std::string html = "<html><body>";
  for (int i = 1; i <= pages; ++i)
    html +=
        std::string(i < pages ? "<p style=\"page-break-after:always\">" : "<p>") + "Page " + std::to_string(i) + "</p>";
  return html + "</body></html>";
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string ReadBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class PreviewFixture : public ScreenFixture {
 protected:
  void SetUp() override { ArchiveWith({}); }

  // The preview's structure file and more entries, stored as given.
  void ArchiveWith(std::vector<ArchiveItem> more) {
    // The window's theme is not in this archive.
    std::string text = ReadBytes(REMONT_PRINT_STRUCT);
    const std::string theme = "skin=remont.qss*default\r\n";
    if (size_t at = text.find(theme); at != std::string::npos) text.erase(at, theme.size());
    more.push_back({"struct_print.txt", text, 0});
    std::string path = Folder.Write("interface.dat", BuildArchive(more));
    ASSERT_TRUE(Pack.OpenArchive(path));
  }

  RecordedPages::PrinterOpener PdfPrinter() {
    return [this] {
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(QString::fromStdString(Folder.Native() + "/out.pdf"));
      printer->setResolution(600);
      printer->setPageSize(QPageSize(QPageSize::A4));
      return printer;
    };
  }

  std::unique_ptr<PrintPreviewWindow> MakePreview(int pages, bool* cancelledOut = nullptr) {
    View.LoadHtmlText(PagedHtml(pages));
    bool cancelled = false;
    auto form = std::make_unique<PrintPreviewWindow>(nullptr, View, Context, PdfPrinter(), cancelled);
    if (cancelledOut) *cancelledOut = cancelled;
    form->resize(1000, 700);
    return form;
  }

  static ToolButton* ButtonOf(PrintPreviewWindow& form, const char* command) {
    return form.Interpreter()->Lookups().FindToolButtonByAction(command, {});
  }
  static std::string LabelText(PrintPreviewWindow& form, const char* name) {
    Label* label = form.Interpreter()->Lookups().Get<Label>(name);
    return label ? AnsiToUtf8(label->Caption()) : std::string("(none)");
  }
  static void Run(PrintPreviewWindow& form, const char* command) { form.Interpreter()->ExecuteActionText(command); }

  PageBrowser View{Loader};
};

}  // namespace remont::test
