#pragma once
// The structure files' picture ("image"): one BMP or JPEG resource, fitted to its
// parent's size within a zoom range and kept fitted from the full-size picture as the
// control is resized; it prints, saves as JPEG and becomes the desktop wallpaper.
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <string>

namespace remont {

class PrintService;
class ResourceLoader;
class ShellServices;
class UserPrompts;

// Steps 2 to 4 of the fitting for a picture of width x height in a parent: the size it
// is shown at and the last factor applied. The height fit, when the picture is too tall,
// overrides the zoom range.
struct PictureFit {
  double Width = 0;
  double Height = 0;
  double Factor = 0;
  QSize Size() const;  // both sides rounded up
};
PictureFit FitInto(double width, double height, QSize parent, double minScale, double maxScale);

class ImageView : public QWidget {
  Q_OBJECT
 public:
  ImageView(ResourceLoader& loader, UserPrompts& prompts, QWidget* parent = nullptr);

  // Run by a click.
  std::string ClickAction;
  // Zoom range as factors (percent / 100); 0 sets no bound.
  double MinScale = 0;
  double MaxScale = 0;
  // Where printing and the wallpaper go; none: not there.
  PrintService* Printing = nullptr;
  ShellServices* Shell = nullptr;

  // Nothing for an empty name or the name shown already.
  void LoadImage(const std::string& name);
  bool Scale() const { return ScaleOn; }
  // Switched on, the picture shown is fitted again at once.
  void SetScale(bool on);
  // Scaling off until ResumeScale gives back what it was.
  void SuspendScale();
  void ResumeScale();
  bool Suspended() const { return SuspendedOn; }

  // Fits bitmap to the parent and the control to bitmap; true when bitmap's size changed.
  bool FitPicture(QImage& bitmap);
  // Whether fitting the full-size picture now would give another size than the one shown.
  bool NeedsRefit() const;

  // The picture's print preview over the parent.
  void PrintImage();
  // The picture as a BMP file in the data folder, made the desktop's wallpaper.
  void SetAsWallpaper();
  // The picture as JPEG at quality 90 under a name the user picks.
  void SaveImageAs();

  // The picture drawn in the middle of the control instead of at its corner.
  void SetCenter(bool on);
  bool Center() const { return CenterOn; }
  void SetPopupMenu(QMenu* menu) { ContextMenu = menu; }

  const std::string& PictureName() const { return Name; }
  const QImage& Picture() const { return Shown; }
  int OrigWidth() const { return Orig.width(); }
  int OrigHeight() const { return Orig.height(); }

 signals:
  void Clicked();
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the picture is fitted to and centred in: the parent, or, in a scroll box, the
  // part of it the box shows.
  QSize FitArea() const;
  // A scroll box's visible part, whose resizes the picture follows; none elsewhere.
  QWidget* ScrollBoxView() const;
  void WatchArea();
  // Centred in the area, and fitted again from the full-size picture when needed.
  void FollowArea();
  // The picture at full size; a null image when it is missing or cannot be decoded.
  QImage ReadPicture() const;
  void RelayOutParent();

  ResourceLoader& Loader;
  UserPrompts& Prompts;
  bool SuspendedOn = false;
  bool SavedScale = false;
  bool ScaleOn = false;
  bool CenterOn = false;
  bool Fitting = false;
  bool Pressed = false;
  std::string Name;
  QSize Orig;
  QImage Shown;
  QPointer<QMenu> ContextMenu;
  QPointer<QWidget> WatchedArea;
};

}  // namespace remont
