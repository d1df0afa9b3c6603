// Opening a page with LoadPage (archive, code page, head, pictures through the loader)
// against QTextBrowser::setHtml of the same text already in memory, for pages of 10 KB,
// 100 KB and 1 MB with 20 pictures. Both sides start from an empty document each time,
// decode their pictures and are laid out in full.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "archive/ArchiveReader.h"
#include "archive/DatWriter.h"
#include "archive/ResourceLoader.h"
#include "common/TestFolder.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/Paths.h"
#include "support/SilentPrompts.h"
#include "views/PageBrowser.h"

namespace remont {
namespace {

constexpr int kPictureCount = 20;

std::string PictureName(int i) { return "pics/p" + std::to_string(i) + (i % 2 ? ".jpg" : ".png"); }

std::string PictureBytes(int i) {
  QImage image(160, 120, QImage::Format_RGB32);
  image.fill(QColor::fromHsv(i * 17 % 360, 200, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, i % 2 ? "JPG" : "PNG");
  return bytes.toStdString();
}

// A manual page: a heading, paragraphs of Russian text, a table every fifth block, the
// pictures spread evenly; about `size` bytes.
std::string PageText(std::size_t size) {
  const std::string paragraph = Utf8ToAnsi(
                                    "<p>Снимите крышку головки блока цилиндров, отверните болты крепления и проверьте "
                                    "зазоры клапанов щупом; при необходимости отрегулируйте.</p>\n")
                                    .value();
  const std::string table =
      "<table border=\"1\"><tr><td>M8</td><td>25 N*m</td></tr><tr><td>M10</td><td>45 N*m</td></tr></table>\n";
  std::vector<const std::string*> blocks;
  for (std::size_t total = 0; total < size; total += blocks.back()->size())
    blocks.push_back(blocks.size() % 5 == 4 ? &table : &paragraph);
  const std::size_t every = std::max<std::size_t>(1, blocks.size() / kPictureCount);
  std::string html = "<html><head><title>Page</title></head><body><h1>Page</h1>\n";
  int pictures = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    html += *blocks[i];
    if (i % every == 0 && pictures < kPictureCount) html += "<img src=\"" + PictureName(pictures++) + "\">\n";
  }
  while (pictures < kPictureCount) html += "<img src=\"" + PictureName(pictures++) + "\">\n";
  return html + "</body></html>";
}

// Two pages of each size in an archive (LoadPage of the page shown would do nothing),
// the same pictures as loose files for the plain browser.
struct Manual {
  Manual() {
    std::vector<ArchiveItem> items;
    // The pages name their pictures relative to their own folder.
    for (int i = 0; i < kPictureCount; ++i) {
      items.push_back({StoredEntryName("pages/" + PictureName(i)), PictureBytes(i)});
      Folder.Write("pages/" + PictureName(i), items.back().Data);
    }
    for (std::size_t size : {std::size_t{10} << 10, std::size_t{100} << 10, std::size_t{1} << 20}) {
      Texts[size] = PageText(size);
      for (const char* which : {"a", "b"}) items.push_back({PageName(size, which), Texts[size]});
    }
    const std::string path = Folder.Write("interface.dat", BuildArchive(items));
    Pack.OpenArchive(path);
    Pack.BaseDir = AppDir();  // as when the archive lies beside the program
  }
  static std::string PageName(std::size_t size, const char* which) {
    return "pages\\" + std::to_string(size) + which + ".htm";
  }

  test::TestFolder Folder;
  SilentPrompts Prompts;
  ArchiveReader Pack{Prompts};
  ResourceLoader Loader{Pack, Prompts};
  std::map<std::size_t, std::string> Texts;
};

Manual& TheManual() {
  static Manual manual;
  return manual;
}

// Both sides must really have drawn the pictures, or the comparison means nothing.
bool ShowsAllPictures(QTextDocument& document) {
  for (int i = 0; i < kPictureCount; ++i) {
    const QUrl name(QString::fromStdString(PictureName(i)));
    if (document.resource(QTextDocument::ImageResource, name).value<QImage>().width() != 160) return false;
  }
  return true;
}

template <class View>
void Prepare(View& view) {
  view.resize(800, 600);
  view.show();
  QApplication::processEvents();
}

void BM_LoadPage(benchmark::State& state) {
  Manual& manual = TheManual();
  const auto size = static_cast<std::size_t>(state.range(0));
  PageBrowser view(manual.Loader);
  Prepare(view);
  const std::string names[] = {Manual::PageName(size, "a"), Manual::PageName(size, "b")};
  int turn = 0;
  for (auto _ : state) {
    view.LoadPage(names[turn ^= 1]);
    benchmark::DoNotOptimize(view.document()->size());
  }
  if (!ShowsAllPictures(*view.document())) state.SkipWithError("pictures missing");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * manual.Texts[size].size()));
}

void BM_SetHtml(benchmark::State& state) {
  Manual& manual = TheManual();
  const auto size = static_cast<std::size_t>(state.range(0));
  QTextBrowser view;
  // Without bars of its own, as the page view's own bars are.
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setSearchPaths({QString::fromStdString(manual.Folder.Native() + "/pages")});
  Prepare(view);
  const QString text = ToWide(manual.Texts[size]);
  for (auto _ : state) {
    view.document()->clear();  // as a newly opened page: the pictures are read again
    view.setHtml(text);
    benchmark::DoNotOptimize(view.document()->size());
  }
  if (!ShowsAllPictures(*view.document())) state.SkipWithError("pictures missing");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * manual.Texts[size].size()));
}

BENCHMARK(BM_LoadPage)->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetHtml)->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace remont

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
