#pragma once
// The structure files' plain container ("parent_panel"): not skinned, sized in pixels or
// in percent of its parent's client area, optionally centred.
#include <QWidget>
#include <functional>
#include <string>

namespace remont {

class ProportionalPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ProportionalPanel(QWidget* parent);

  // Share of the parent's client size; 0 keeps the size fixed.
  int WidthPercent = 0;
  int HeightPercent = 0;

  bool CenterHorz() const;
  bool CenterVert() const;
  void SetCenterHorz(bool on);
  void SetCenterVert(bool on);
  void Center();

  // "50%" makes the width 50 percent of the parent's client width, now and at every
  // ApplyPercent; any other text is a width in pixels. A number part that is not a
  // whole number throws ConversionError and leaves the size as it was.
  void SetWidthText(const std::string& text);
  void SetHeightText(const std::string& text);
  // The parent's client size is divided by 100 before it is multiplied; a parent with
  // no client size yet leaves that side alone.
  void ApplyPercent();
  // Before the window is resized: the percentages are taken anew from the present
  // sizes, so that a share changed by a splitter is kept. A parent below 100 pixels
  // leaves the percentage as it was.
  void TakePercentFromSize();

  void SetColor(const QColor& color);

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SetSideText(const std::string& text, int& percent, const std::function<void(int)>& setPixels);
};

}  // namespace remont
