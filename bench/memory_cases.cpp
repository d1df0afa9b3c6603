// Peak memory on crafted input, one case per run, measured from outside (bench/memory_cases.sh
// runs each under /usr/bin/time):
//   memory_cases make-pictures FOLDER COUNT SIDE flat|patched   an archive with page.htm
//       showing COUNT JPEGs of SIDE x SIDE pixels: flat ones encoded for real, patched ones
//       an 8 x 8 picture whose frame header claims the size
//   memory_cases show-page FOLDER      the page view opens page.htm of FOLDER/interface.dat
//       and paints it
//   memory_cases open-archive FILE     opens an archive as the viewer does
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "archive/ArchiveReader.h"
#include "archive/DatWriter.h"
#include "archive/ResourceLoader.h"
#include "common/CraftedPictures.h"
#include "pictures/JpegCodec.h"
#include "support/FileSystem.h"
#include "support/SilentPrompts.h"
#include "views/PageBrowser.h"

namespace remont {
namespace {

std::string Picture(int side, bool flat, int i) {
  const QColor colour = QColor::fromHsv(i * 37 % 360, 200, 200);
  if (!flat) return test::ClaimingJpeg(side, side, colour);
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(colour);
  return EncodeJpeg(image, 75);
}

int MakePictures(const std::string& folder, int count, int side, bool flat) {
  std::vector<ArchiveItem> items;
  std::string html = "<html><body><p>Pictures</p>\n";
  std::size_t bytes = 0;
  for (int i = 0; i < count; ++i) {
    const std::string name = "p" + std::to_string(i) + ".jpg";
    items.push_back({name, Picture(side, flat, i)});
    bytes += items.back().Data.size();
    html += "<img src=\"" + name + "\">\n";
  }
  items.push_back({"page.htm", html + "</body></html>"});
  WriteFileBytes(LogicalPath(folder + "/interface.dat").value(), BuildArchive(items));
  std::printf("%d pictures, %zu bytes of JPEG\n", count, bytes);
  return 0;
}

int ShowPage(const std::string& folder) {
  SilentPrompts prompts;
  ArchiveReader pack(prompts);
  if (!pack.OpenArchive(LogicalPath(folder + "/interface.dat").value())) return 1;
  ResourceLoader loader(pack, prompts);
  PageBrowser view(loader);
  view.resize(800, 600);
  view.show();
  view.LoadPage(pack.BaseDir + "page.htm");
  QImage canvas(view.size(), QImage::Format_RGB32);
  view.render(&canvas);
  std::printf("page %.0f x %.0f\n", view.document()->size().width(), view.document()->size().height());
  return 0;
}

int OpenArchive(const std::string& file) {
  SilentPrompts prompts;
  ArchiveReader pack(prompts);
  if (!pack.OpenArchive(LogicalPath(file).value())) return 1;
  std::printf("%d entries\n", pack.EntryCount);
  return 0;
}

}  // namespace
}  // namespace remont

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "make-pictures" && argc == 6)
    return remont::MakePictures(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::strcmp(argv[5], "flat") == 0);
  if (mode == "show-page" && argc == 3) return remont::ShowPage(argv[2]);
  if (mode == "open-archive" && argc == 3) return remont::OpenArchive(argv[2]);
  std::fprintf(stderr, "usage: see the head of bench/memory_cases.cpp\n");
  return 2;
}
