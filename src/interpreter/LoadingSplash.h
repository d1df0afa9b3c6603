#pragma once
// The splash window that a window section opens while its screen is built, with a bar
// that moves on with every object made.
#include <QImage>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>
#include <memory>
#include <string>

namespace remont {

class LoadingSplash {
 public:
  LoadingSplash() = default;
  ~LoadingSplash() { Close(); }
  LoadingSplash(const LoadingSplash&) = delete;
  LoadingSplash& operator=(const LoadingSplash&) = delete;

  // picture "*" step "*" the bar's left, top, width and height.
  void Show(const std::string& text);
  void Close();
  void Step();

  // Off: the splash stays once the screen is built, its bar full.
  void SetAutoClose(bool on) { AutoClose = on; }
  bool ClosesItself() const { return AutoClose; }
  // The splash window while it is shown, its bar and picture, and the bar's step.
  QWidget* Window() const { return Shown.data(); }
  QProgressBar* Progress() const { return Bar.data(); }
  const QImage* Picture() const { return Image.get(); }
  int StepSize() const { return StepBy; }

 private:
  void LoadPicture(const std::string& picture);

  bool AutoClose = true;
  QPointer<QWidget> Shown;
  QPointer<QProgressBar> Bar;
  int StepBy = 0;
  std::unique_ptr<QImage> Image;
};

}  // namespace remont
