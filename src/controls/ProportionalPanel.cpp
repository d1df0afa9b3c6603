#include "controls/ProportionalPanel.h"

#include <algorithm>

#include "controls/ControlPlacement.h"
#include "controls/MouseDown.h"
#include "controls/PanelPlace.h"
#include "support/Text.h"

namespace remont {
namespace {

struct SizeText {
  bool Percent;
  int Value;
};

// Both parts are read before anything changes, so a bad number leaves the size alone.
SizeText ParseSizeText(const std::string& text) {
  const std::size_t percent = text.find('%');
  if (percent == std::string::npos) return {false, StrToInt(text)};
  return {true, StrToInt(text.substr(0, percent))};
}

int PercentOfParent(int own, int parent, int percent) { return parent >= 100 ? own / (parent / 100) : percent; }

// Any percentage a structure file gives, without overflow; the size is clamped later.
int PercentSize(int client, int percent) {
  const long long size = static_cast<long long>(client / 100) * percent;
  return static_cast<int>(std::clamp<long long>(size, -1, kMaxExtent));
}

}  // namespace

ProportionalPanel::ProportionalPanel(QWidget* parent) : QWidget(parent) { resize(100, 50); }

bool ProportionalPanel::CenterHorz() const { return CentredHorz(this); }
bool ProportionalPanel::CenterVert() const { return CentredVert(this); }

void ProportionalPanel::SetCenterHorz(bool on) { SetCentring(*this, on, CenterVert()); }

void ProportionalPanel::SetCenterVert(bool on) { SetCentring(*this, CenterHorz(), on); }

void ProportionalPanel::Center() { CenterInParent(*this, CenterHorz(), CenterVert()); }

void ProportionalPanel::SetWidthText(const std::string& text) {
  SetSideText(text, WidthPercent, [this](int pixels) { SetWidth(this, pixels); });
}

void ProportionalPanel::SetHeightText(const std::string& text) {
  SetSideText(text, HeightPercent, [this](int pixels) { SetHeight(this, pixels); });
}

void ProportionalPanel::SetSideText(const std::string& text, int& percent, const std::function<void(int)>& setPixels) {
  const SizeText size = ParseSizeText(text);
  percent = size.Percent ? size.Value : 0;
  if (size.Percent)
    ApplyPercent();
  else
    setPixels(size.Value);
}

void ProportionalPanel::ApplyPercent() {
  const QSize client = ClientSize(parentWidget());
  if (WidthPercent != 0 && client.width() != 0) SetWidth(this, PercentSize(client.width(), WidthPercent));
  if (HeightPercent != 0 && client.height() != 0) SetHeight(this, PercentSize(client.height(), HeightPercent));
  // Centring goes before the new size when the window lays panels out; a centred panel
  // must end in the middle with the size it has now.
  Center();
}

void ProportionalPanel::TakePercentFromSize() {
  const QWidget* parent = parentWidget();
  if (!parent) return;
  if (WidthPercent != 0) WidthPercent = PercentOfParent(width(), parent->width(), WidthPercent);
  if (HeightPercent != 0) HeightPercent = PercentOfParent(height(), parent->height(), HeightPercent);
}

void ProportionalPanel::SetColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
  setAutoFillBackground(true);
}

void ProportionalPanel::mousePressEvent(QMouseEvent* event) { ReportMouseDown(*this, *event); }

}  // namespace remont
