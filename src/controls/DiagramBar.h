#pragma once
// One stripe of a bar diagram: a background, a bar as long as its value is against the
// maximum, a thin separator along the bottom, the name at the left and the number at
// the right.
#include <QColor>
#include <QRect>
#include <QWidget>
#include <string>

#include "controls/FontSpec.h"
#include "diagram/DiagramData.h"

namespace remont {

class DiagramBar : public QWidget {
  Q_OBJECT
 public:
  explicit DiagramBar(QWidget* parent = nullptr);

  void SetValue(double value) { Value = DiagramValue(value); }
  double GetValue() const { return Value; }
  void Recalc(int width, int height);
  void Refresh();
  // The value in general number format with the user's decimal separator.
  static QString NumberText(double value);

  double UnitWidth = 0;
  QRect TextRect;
  QRect BarRect;
  QRect SeparatorRect;
  QString ValueText;
  std::string Caption = "TPoloska";
  // The diagram's fonts, shared by all its bars; none: the default face in white.
  const FontSpec* CaptionFont = nullptr;
  const FontSpec* NumberFont = nullptr;
  QColor BarColor = Qt::red;
  QColor SeparatorColor = QColor(192, 192, 192);
  int SeparatorHeight = 2;
  int Margin = 2;
  double MaxValue = 100.0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawText(QPainter& painter, const FontSpec* font, const QString& text, Qt::Alignment align);

  double Value = 0;
};

}  // namespace remont
