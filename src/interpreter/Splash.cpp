// The splash window that a window section opens while its screen is built, with a bar
// that moves on with every object made.
#include <QApplication>
#include <QDir>

#include "controls/ControlPlacement.h"
#include "controls/SplashWindow.h"
#include "interpreter/BuildErrors.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/ScreenInterpreter.h"
#include "pictures/JpegCodec.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Paths.h"

namespace remont {
namespace {

// A name as written is taken from the current folder, as the platform opens files.
std::string AsWritten(const std::string& name) {
  // A colon in second place marks a drive path such as "C:\a.jpg", which is returned unchanged.
  if (name.size() >= 2 && name[1] == ':') return name;
  std::string here = LogicalPath(QDir::currentPath().toStdString()).value_or("");
  return JoinPath(name, AddSlash(here));
}

std::string ReadPictureFile(const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) throw FileOpenError(messages::CannotOpenFile(path));
  return bytes;
}

std::string Extension(const std::string& name) {
  // Looking for the last dot or backslash together keeps a folder's dot from counting: "a.b\pic"
  // gives an empty extension, "a.b\pic.JPG" gives ".JPG".
  size_t dot = name.find_last_of(".\\");
  return dot != std::string::npos && name[dot] == '.' ? name.substr(dot) : std::string();
}

// A throw from StrToInt comes before the assignment, so value keeps what it held; ShowSplash
// relies on this for its defaults.
bool TryInt(const std::string& text, int& value) {
  try {
    value = StrToInt(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void ScreenInterpreter::LoadSplashPicture(const std::string& picture) {
  if (!SplashPicture) SplashPicture = std::make_unique<QImage>();
  if (AnsiLowerCase(Extension(picture)) == ".jpg") {
    *SplashPicture = DecodeJpeg(ReadPictureFile(AsWritten(picture)));
    return;
  }
  std::string path = FullPath(picture);
  std::string bytes = ReadPictureFile(path);
  // Decoded into a local image first, so a failure leaves the earlier splash picture in place.
  QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
  if (image.isNull()) throw FileOpenError(messages::NotAPicture(path));
  *SplashPicture = image;
}

void ScreenInterpreter::ShowSplash(const std::string& text) {
  SplashStep = 1;
  std::string rest = text;
  std::string picture = CutToken(rest, "*");
  // Loaded before any window is made, so an unreadable picture throws without opening one.
  LoadSplashPicture(picture);
  auto* window = qobject_cast<SplashWindow*>(ShownSplash.data());
  if (!window) {
    window = new SplashWindow();
    ShownSplash = window;
  }
  if (!rest.empty()) {
    if (!SplashBar) {
      SplashBar = new QProgressBar(window);
      SplashBar->setTextVisible(false);
      SplashBar->setRange(0, 100);
      SplashBar->setValue(0);
    }
    // The present step and geometry are the defaults, and the first field that is no number ends
    // the reading. After the picture, "5*10*x*200" sets step 5 and left 10, while top, width and
    // height stay.
    int values[5] = {SplashStep, SplashBar->x(), SplashBar->y(), SplashBar->width(), SplashBar->height()};
    for (int& v : values)
      if (!TryInt(CutToken(rest, "*"), v)) break;
    SplashStep = values[0];
    SplashBar->setGeometry(ClampPosition(values[1]), ClampPosition(values[2]), ClampExtent(values[3]),
                           ClampExtent(values[4]));
  }
  window->SetPicture(*SplashPicture);
  window->show();
  window->repaint();
  // Building the screen keeps the event loop from running, so pending events are handled here to
  // get the window shown.
  QCoreApplication::processEvents();
}

void ScreenInterpreter::StepProgress() {
  if (!SplashBar) return;
  // Past 100 the bar starts again at one step: with step 30 it goes 30, 60, 90, then 30.
  int position = SplashBar->value() + SplashStep;
  SplashBar->setValue(position > 100 ? SplashStep : position);
}

void ScreenInterpreter::CloseSplash() {
  // The bar is the window's child and is deleted with it; with no window the delete does nothing.
  delete ShownSplash.data();
  SplashPicture.reset();
}

}  // namespace remont
