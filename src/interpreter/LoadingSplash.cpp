/*
 * Shows a picture window while a screen is built and moves an optional progress bar on it. Show
 * loads the picture before it touches the window, so a bad picture throws without opening one. The
 * bar is the window's child and both are held by QPointer, so deleting the window in Close clears
 * both pointers, and a later Step does nothing.
 */
#include "interpreter/LoadingSplash.h"

#include <QApplication>
#include <QDir>

#include "archive/ArchiveMessages.h"
#include "controls/ControlPlacement.h"
#include "controls/SplashWindow.h"
#include "interpreter/BuildErrors.h"
#include "interpreter/InterpreterMessages.h"
#include "pictures/JpegCodec.h"
#include "pictures/LoadPicture.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Paths.h"

namespace remont {
namespace {

// A name as written is taken from the current folder, as the platform opens files.
std::string AsWritten(const std::string& name) {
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
  // Searching for the backslash too keeps a dot in a folder name out: "a.b\pic" gives an empty
  // extension.
  size_t dot = name.find_last_of(".\\");
  return dot != std::string::npos && name[dot] == '.' ? name.substr(dot) : std::string();
}

bool TryInt(const std::string& text, int& value) {
  try {
    // Assigned only if StrToInt returns, so a failed parse leaves the caller's default in value.
    value = StrToInt(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void LoadingSplash::LoadPicture(const std::string& picture) {
  if (!Image) Image = std::make_unique<QImage>();
  if (AnsiLowerCase(Extension(picture)) == ".jpg") {
    const std::string path = AsWritten(picture);
    try {
      *Image = DecodeJpeg(ReadPictureFile(path));
    } catch (const PictureError& error) {
      throw FileOpenError(DamagedPictureText(path, error.what()));
    }
    return;
  }
  const std::string path = ManualPath(picture);
  if (path.empty()) throw FileOpenError(messages::CannotOpenFile(picture));
  std::string bytes = ReadPictureFile(path);
  // Whatever lacks the .jpg extension is read as BMP, into a local image so that a failure keeps
  // the earlier picture.
  QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
  if (image.isNull()) throw FileOpenError(messages::NotAPicture(path));
  *Image = image;
}

void LoadingSplash::Show(const std::string& text) {
  StepBy = 1;
  std::string rest = text;
  std::string picture = CutToken(rest, "*");
  LoadPicture(picture);
  auto* window = qobject_cast<SplashWindow*>(Shown.data());
  if (!window) {
    window = new SplashWindow();
    Shown = window;
  }
  if (!rest.empty()) {
    if (!Bar) {
      Bar = new QProgressBar(window);
      Bar->setTextVisible(false);
      Bar->setRange(0, 100);
      Bar->setValue(0);
    }
    // Defaults are the present geometry. Reading ends at the first field that is no number:
    // "5*10*abc*200" sets step 5 and left 10 and keeps the rest.
    int values[5] = {StepBy, Bar->x(), Bar->y(), Bar->width(), Bar->height()};
    for (int& v : values)
      if (!TryInt(CutToken(rest, "*"), v)) break;
    StepBy = values[0];
    Bar->setGeometry(ClampPosition(values[1]), ClampPosition(values[2]), ClampExtent(values[3]),
                     ClampExtent(values[4]));
  }
  window->SetPicture(*Image);
  window->show();
  window->repaint();
  // Lets pending window events run now, before control returns to the caller.
  QCoreApplication::processEvents();
}

void LoadingSplash::Step() {
  if (!Bar) return;
  int position = Bar->value() + StepBy;
  // Past 100 the bar starts again at one step: with step 30 it goes 30, 60, 90, 30.
  Bar->setValue(position > 100 ? StepBy : position);
}

void LoadingSplash::Close() {
  delete Shown.data();
  Image.reset();
}

}  // namespace remont
