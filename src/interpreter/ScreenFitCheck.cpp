// A control is painted, off screen, onto a device that draws nothing and only watches the
// text go by: each piece of text with the font the style really drew it in (a theme's
// bold for a button that is down included) and the clipping in force. What of its ink
// falls outside the clip or the control is what the user cannot read.
#include "interpreter/ScreenFitCheck.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "controls/Label.h"
#include "controls/ToolButton.h"
#include "platform/QtText.h"

namespace remont {
namespace {

// The worst cut piece of text seen: its text, font, the width of its ink and how much of
// that was lost.
struct CutText {
  QString Text;
  QFont Font;
  double Ink = 0;
  double Lost = 0;
  QString State;  // when it is cut only in a state other than the one built
};

class TextWatch : public QPaintEngine {
 public:
  TextWatch() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::optional<CutText> Worst;
  QRectF Bounds;  // of the control, in device pixels

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return QPaintEngine::User; }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF& origin, const QTextItem& item) override {
    const QRectF inkAt = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(origin);
    const QRectF ink = painter()->transform().mapRect(inkAt);
    QRectF shown = Bounds;
    if (painter()->hasClipping()) shown &= painter()->transform().mapRect(painter()->clipBoundingRect());
    const double kept = std::max(0.0, std::min(ink.right(), shown.right()) - std::max(ink.left(), shown.left()));
    const double lost = ink.width() - kept;
    const double worstSide = std::max(shown.left() - ink.left(), ink.right() - shown.right());
    // Less than a pixel off at a side, the edge of a letter is only a shade lighter.
    if (worstSide >= 1 && (!Worst || lost > Worst->Lost))
      Worst = CutText{item.text(), item.font(), ink.width(), lost, {}};
  }
};

// The part of the control its parents leave on their window, in its own pixels.
QRect VisibleRect(const QWidget& control) {
  QRect visible = control.rect();
  for (const QWidget* parent = control.parentWidget(); parent && !control.isWindow(); parent = parent->parentWidget()) {
    visible &= QRect(control.mapFrom(parent, QPoint(0, 0)), parent->size());
    if (parent->isWindow()) break;
  }
  return visible;
}

// A paint device the size of the control, at its resolution.
class TextWatchDevice : public QPaintDevice {
 public:
  explicit TextWatchDevice(const QWidget& control) : Control(control) { Engine.Bounds = QRectF(VisibleRect(control)); }
  QPaintEngine* paintEngine() const override { return &Engine; }
  std::optional<CutText> Worst() const { return Engine.Worst; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return Control.width();
      case PdmHeight:
        return Control.height();
      case PdmDpiX:
      case PdmPhysicalDpiX:
        return Control.logicalDpiX();
      case PdmDpiY:
      case PdmPhysicalDpiY:
        return Control.logicalDpiY();
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(metric);
    }
  }

 private:
  const QWidget& Control;
  mutable TextWatch Engine;
};

std::optional<CutText> CutOnce(QWidget& control) {
  TextWatchDevice device(control);
  control.render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return device.Worst();
}

std::optional<CutText> Worse(std::optional<CutText> a, std::optional<CutText> b) {
  if (!a) return b;
  return b && b->Lost > a->Lost ? b : a;
}

std::optional<CutText> InState(std::optional<CutText> cut, const char* state) {
  if (cut) cut->State = QString::fromLatin1(state);
  return cut;
}

// A speed button goes down by a click only in a group; one of group 0 stays as it is made.
bool CanToggle(const QAbstractButton& button) {
  if (const auto* speed = qobject_cast<const ToolButton*>(&button)) return speed->GroupIndex() > 0;
  return button.isCheckable();
}

// Every state the user sees text in: a button up and down, each entry of a combo box.
std::optional<CutText> CutInEveryState(QWidget& control) {
  const QSignalBlocker quiet(control);
  std::optional<CutText> worst = CutOnce(control);
  if (auto* button = qobject_cast<QAbstractButton*>(&control); button && CanToggle(*button)) {
    button->setChecked(!button->isChecked());
    worst = Worse(worst, InState(CutOnce(control), button->isChecked() ? "down" : "up"));
    button->setChecked(!button->isChecked());
  }
  if (auto* box = qobject_cast<QComboBox*>(&control)) {
    const int shown = box->currentIndex();
    for (int i = 0; i < box->count(); ++i) {
      box->setCurrentIndex(i);
      worst = Worse(worst, InState(CutOnce(control), "chosen"));
    }
    box->setCurrentIndex(shown);
  }
  return worst;
}

// The controls whose caption is their own text; pages, lists and trees show the manual's.
bool HasCaption(const QWidget& control) {
  return qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QLabel*>(&control) ||
         qobject_cast<const QComboBox*>(&control);
}

// A label too narrow for its line draws it cut with "…", which fits: the author is told
// all the same.
std::optional<std::string> ElidedLabel(const QWidget& control) {
  const auto* label = qobject_cast<const Label*>(&control);
  if (!label || label->ShownText() == label->text()) return std::nullopt;
  return ToAnsi(QStringLiteral("\"%1\" does not fit; the label shows \"%2\"").arg(label->text(), label->ShownText()));
}

std::string CutMessage(const CutText& cut) {
  QString message = QStringLiteral("\"%1\" is %2 px wide in %3 %4 pt%5")
                        .arg(cut.Text)
                        .arg(qRound(cut.Ink))
                        .arg(cut.Font.family())
                        .arg(cut.Font.pointSizeF())
                        .arg(cut.Font.bold() ? QStringLiteral(" bold") : QString());
  if (!cut.State.isEmpty()) message += QStringLiteral(" when ") + cut.State;
  message += QStringLiteral("; %1 px of it are cut off").arg(qRound(std::max(1.0, cut.Lost)));
  return ToAnsi(message);
}

}  // namespace

std::string SmallScreenPlatform(const std::string& configFile) {
  QFile config(QString::fromStdString(configFile));
  const QByteArray screen =
      QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2}]})")
          .arg(kSmallScreen.width())
          .arg(kSmallScreen.height())
          .toUtf8();
  if (!config.open(QIODevice::WriteOnly) || config.write(screen) != screen.size()) return "offscreen";
  return "offscreen:configfile=" + configFile;
}

void LayOutAsShown(QWidget& window, const QSize& fileSize) {
  if (fileSize.isValid()) window.resize(fileSize);
  window.ensurePolished();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  std::vector<QWidget*> queue{&window};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    QWidget* widget = queue[i];
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
      widget->setAttribute(Qt::WA_PendingResizeEvent, false);
      QResizeEvent resized(widget->size(), QSize());
      QCoreApplication::sendEvent(widget, &resized);
    }
    for (QObject* child : widget->children())
      if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow()) queue.push_back(control);
  }
}

void CheckCaptionsFit(const std::string& file, const std::vector<QObject*>& controls,
                      std::vector<CheckFinding>& findings) {
  for (QObject* object : controls) {
    auto* control = qobject_cast<QWidget*>(object);
    // A control hidden or off its window shows no caption to cut.
    if (!control || !HasCaption(*control) || !control->isVisibleTo(control->window()) ||
        VisibleRect(*control).isEmpty())
      continue;
    if (const std::optional<std::string> elided = ElidedLabel(*control))
      findings.push_back({file, ToAnsi(control->objectName()), "caption", false, *elided});
    else if (const std::optional<CutText> cut = CutInEveryState(*control))
      findings.push_back({file, ToAnsi(control->objectName()), "caption", false, CutMessage(*cut)});
  }
}

void CheckWindowFits(const std::string& file, const std::string& formSection, const QSize& size,
                     std::vector<CheckFinding>& findings) {
  if (size.width() <= kSmallScreen.width() && size.height() <= kSmallScreen.height()) return;
  findings.push_back({file, formSection, "", false,
                      "the window is " + std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                          ", larger than a " + std::to_string(kSmallScreen.width()) + "x" +
                          std::to_string(kSmallScreen.height()) + " screen"});
}

}  // namespace remont
