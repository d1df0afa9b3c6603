/*
 * Shows one picture resource, scaled to the area around it and centred there. LoadImage decodes
 * the resource, records its full size in Orig and leaves the fitted copy in Shown, which
 * paintEvent draws. A resize of the control or of the scroll box's viewport leads to FollowArea,
 * which centres the control and, when NeedsRefit says so, decodes the resource again and fits
 * that. Shown may be a reduced copy, so saving and the wallpaper also go back to the resource
 * through ReadPicture.
 */
#include "views/ImageView.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QPainter>
#include <QScrollArea>
#include <cmath>

#include "controls/ControlPlacement.h"
#include "controls/MouseDown.h"
#include "pages/PageNames.h"
#include "pictures/JpegCodec.h"
#include "pictures/LoadPicture.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/ShellServices.h"
#include "support/UserPrompts.h"
#include "views/PageBrowser.h"
#include "views/PictureTexts.h"
#include "views/StretchPicture.h"
#include "views/ViewServices.h"

namespace remont {
namespace {

constexpr int kJpegQuality = 90;

std::string BmpBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "BMP")) return {};
  return bytes.toStdString();
}

// The save dialog's default extension: a name typed without one gets it.
std::string WithDefaultExtension(const std::string& fileName) {
  return FileExtension(fileName).empty() ? fileName + pictures::SaveExtension() : fileName;
}

}  // namespace

// Rounding up keeps a thin picture visible: 1000 x 2 fitted to a width of 100 is 0.2 high and gets
// one row instead of none.
QSize PictureFit::Size() const {
  return QSize(static_cast<int>(std::ceil(Width)), static_cast<int>(std::ceil(Height)));
}

// The width decides first, within the zoom range, and the maximum wins if the two bounds cross. A
// result still too tall is then shrunk once more. For 800 x 600 in 400 x 150 with no bounds, s is
// 0.5 and gives 400 x 300, then f is 0.5 and gives 200 x 150; Factor is 0.5, not the total 0.25.
// The picture's sides must not be 0.
PictureFit FitInto(double width, double height, QSize parent, double minScale, double maxScale) {
  double s = parent.width() / width;
  if (minScale != 0 && s < minScale) s = minScale;
  if (maxScale != 0 && s > maxScale) s = maxScale;
  PictureFit fit{width * s, height * s, s};
  if (parent.height() < fit.Height) {
    const double f = parent.height() / fit.Height;
    fit.Width *= f;
    fit.Height *= f;
    fit.Factor = f;
  }
  return fit;
}

ImageView::ImageView(ResourceLoader& loader, UserPrompts& prompts, QWidget* parent)
    : QWidget(parent), Loader(loader), Prompts(prompts) {
  // ParentChange cannot reach this class's event() while the QWidget base is being built, so the
  // first parent is looked at here.
  WatchArea();
}

QWidget* ImageView::ScrollBoxView() const {
  QWidget* parent = parentWidget();
  QWidget* view = parent ? parent->parentWidget() : nullptr;
  auto* box = view ? qobject_cast<QScrollArea*>(view->parentWidget()) : nullptr;
  return box && box->widget() == parent ? box->viewport() : nullptr;
}

QSize ImageView::FitArea() const {
  if (const QWidget* view = ScrollBoxView()) return view->size();
  return parentWidget() ? parentWidget()->size() : QSize();
}

// Elsewhere the picture follows only its own size; the client of a scroll box grows with
// what it holds, so there the box's visible part is what the picture follows.
void ImageView::WatchArea() {
  QWidget* view = ScrollBoxView();
  if (view == WatchedArea) return;
  if (WatchedArea) WatchedArea->removeEventFilter(this);
  WatchedArea = view;
  if (view) view->installEventFilter(this);
}

bool ImageView::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange) WatchArea();
  return QWidget::event(event);
}

bool ImageView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == WatchedArea && event->type() == QEvent::Resize) FollowArea();
  return QWidget::eventFilter(watched, event);
}

QImage ImageView::ReadPicture() const {
  try {
    return LoadPicture(Loader, Name);
  } catch (const PictureError&) {
    // A missing resource has been told by the loader; a damaged one shows nothing.
    return {};
  }
}

void ImageView::LoadImage(const std::string& name) {
  if (name.empty() || name == Name) return;
  Name = name;
  QImage bitmap = ReadPicture();
  // Taken before FitPicture, which may replace the bitmap with a scaled one; NeedsRefit later
  // works from this size.
  Orig = bitmap.size();
  if (FitPicture(bitmap)) resize(bitmap.size());
  Shown = bitmap;
  update();
  RelayOutParent();
}

// A parent that fills its own parent is laid out anew, so that the new size shows.
void ImageView::RelayOutParent() {
  QWidget* parent = parentWidget();
  if (!parent || AlignOf(parent) != ControlAlign::Client) return;
  SetAlign(parent, ControlAlign::None);
  SetWidth(parent, parent->width() + 1);
  SetWidth(parent, parent->width() - 1);
  SetAlign(parent, ControlAlign::Client);
}

void ImageView::SetScale(bool on) {
  ScaleOn = on;
  if (!on) return;
  QImage copy = Shown;
  if (FitPicture(copy)) {
    Shown = copy;
    update();
  }
}

// One saved state is kept, so the calls must pair up without nesting. ResumeScale restores only
// the flag; any refit waits for a later resize, load or SetScale.
void ImageView::SuspendScale() {
  SavedScale = ScaleOn;
  ScaleOn = false;
  SuspendedOn = true;
}

void ImageView::ResumeScale() {
  if (!SuspendedOn) return;
  ScaleOn = SavedScale;
  SuspendedOn = false;
}

// The control may have been resized even when the answer is false: bitmap was then left as it was,
// for instance because it already had the fitted size.
bool ImageView::FitPicture(QImage& bitmap) {
  const QSize area = FitArea();
  if (!ScaleOn || area.width() <= 0 || area.height() <= 0 || bitmap.isNull()) return false;
  if (bitmap.width() == 0 && bitmap.height() == 0) return false;
  const PictureFit fit = FitInto(bitmap.width(), bitmap.height(), area, MinScale, MaxScale);
  if (fit.Factor == 0) return false;
  QImage fresh(fit.Size(), QImage::Format_RGB32);
  // A visible control gets its resize event inside this call; without the flag FollowArea would
  // compare against the old Shown and start a second fit within this one.
  Fitting = true;
  resize(fresh.size());
  Fitting = false;
  const bool exact = fit.Factor == 1;
  if (!exact) StretchBitmap(bitmap, fresh);
  if (fresh.size() == bitmap.size()) return false;
  if (!exact) bitmap = fresh;
  return true;
}

bool ImageView::NeedsRefit() const {
  // A missing or damaged picture has a 0 x 0 Orig, so it is not read again at each resize.
  if (isHidden() || !ScaleOn || Orig.width() == 0 || Orig.height() == 0 || !parentWidget()) return false;
  const PictureFit fit = FitInto(Orig.width(), Orig.height(), FitArea(), MinScale, MaxScale);
  return fit.Factor != 0 && fit.Size() != Shown.size();
}

// Each refit starts from the full-size picture, so shrinking and growing again loses
// nothing. The fitting's own resize comes back here only to centre.
void ImageView::resizeEvent(QResizeEvent*) { FollowArea(); }

void ImageView::FollowArea() {
  if (parentWidget()) {
    const QSize area = FitArea();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
  }
  if (Fitting || Name.empty() || !NeedsRefit()) return;
  QImage full = ReadPicture();
  if (FitPicture(full)) {
    Shown = full;
    update();
  }
}

void ImageView::SetCenter(bool on) {
  CenterOn = on;
  update();
}

void ImageView::paintEvent(QPaintEvent*) {
  if (Shown.isNull()) return;
  QPainter painter(this);
  QPoint at;
  if (CenterOn) at = QPoint((width() - Shown.width()) / 2, (height() - Shown.height()) / 2);
  painter.drawImage(at, Shown);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  Pressed = event->button() == Qt::LeftButton;
  ReportMouseDown(*this, *event);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs a left press and a left release that both fall on the control; letting go
  // outside cancels it.
  const bool click = Pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  Pressed = false;
  if (click) emit Clicked();
}

void ImageView::contextMenuEvent(QContextMenuEvent* event) {
  if (ContextMenu) ContextMenu->popup(event->globalPos());
  event->accept();
}

void ImageView::PrintImage() {
  if (!Printing) {
    Prompts.ShowMessage(pictures::PrintUnavailable());
    return;
  }
  QWidget* owner = parentWidget();
  // The page is a local that ends with this call, so PreviewHtml has to be done with it on return.
  PageBrowser page(Loader, owner);
  page.hide();
  std::string full;
  page.LoadPicturePage(AppDir(), Name, full);
  Printing->PreviewHtml(owner, page);
}

void ImageView::SetAsWallpaper() {
  const std::string file = WindowsDir() + pictures::WallpaperFileName();
  const std::string bytes = BmpBytes(ReadPicture());
  // BmpBytes gives nothing for a null picture, so an unreadable picture and a failed write end in
  // the same message.
  if (bytes.empty() || !WriteFileBytes(file, bytes)) {
    Prompts.ShowError("", pictures::SaveFailed(ShownName(file)));
    return;
  }
  if (Shell) Shell->SetWallpaper(file, false);
}

void ImageView::SaveImageAs() {
  const std::string chosen = Prompts.AskSaveFile(pictures::SaveFilter(), "");
  if (chosen.empty()) return;
  const std::string file = WithDefaultExtension(chosen);
  const QImage picture = ReadPicture();
  std::optional<std::string> jpeg;
  if (!picture.isNull()) jpeg = BitmapToJpeg(&picture, kJpegQuality);
  if (!jpeg || !WriteFileBytes(file, *jpeg)) Prompts.ShowError("", pictures::SaveFailed(ShownName(file)));
}

}  // namespace remont
