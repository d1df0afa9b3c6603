#include "controls/BarDiagram.h"

#include <QLocale>
#include <QResizeEvent>

#include "diagram/DiagramData.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

std::string FileMissingText(const std::string& path) {
  return Utf8ToAnsi("Не найден файл ").value() + "\r\n" + ShownName(path);
}

}  // namespace

BarDiagram::BarDiagram(QWidget* parent) : QWidget(parent) {
  resize(300, 200);
  setAttribute(Qt::WA_AlwaysShowToolTips);
}

double BarDiagram::ReadValue(const std::string& text) {
  bool ok = false;
  const double value = QLocale().toDouble(ToWide(Trim(text)), &ok);
  return ok ? DiagramValue(value) : 0.0;
}

void BarDiagram::LoadFile(const std::string& name, UserPrompts& prompts) {
  const std::string path = ManualPath(name);
  std::string bytes;
  if (path.empty() || !ReadFileBytes(path, bytes)) {
    prompts.ShowMessage(FileMissingText(path.empty() ? name : path));
    return;
  }
  Fill(SplitLines(bytes));
}

void BarDiagram::Fill(const StringList& lines) {
  hide();
  Clear();
  std::vector<std::pair<std::string, double>> bars;
  double maximum = 0;
  for (DiagramLine& line : ReadDiagramLines(lines)) {
    bars.emplace_back(std::move(line.Name), ReadValue(line.Value));
    maximum = std::max(maximum, bars.back().second);
  }
  SetMax(maximum);
  for (const auto& [name, value] : bars) AddBar(name, value);
  resize(width(), static_cast<int>(BarList.size()) * RowHeight);
  if (parentWidget()) parentWidget()->update();
  show();
}

void BarDiagram::Clear() {
  for (DiagramBar* bar : BarList) delete bar;
  BarList.clear();
  MaxValue = 0;
}

void BarDiagram::SetMax(double value) {
  if (value < MaxValue) return;
  MaxValue = value;
  for (DiagramBar* bar : BarList) bar->MaxValue = value;
}

void BarDiagram::SetRowHeight(int height) {
  RowHeight = height;
  LayOutBars();
}

void BarDiagram::AddBar(const std::string& name, double value) {
  SetMax(value);
  auto* bar = new DiagramBar(this);
  QPalette colours = bar->palette();
  colours.setColor(QPalette::Window, BarBackColor);
  bar->setPalette(colours);
  bar->MaxValue = MaxValue;
  bar->SetValue(value);
  bar->Caption = name;
  bar->BarColor = BarColor;
  bar->SeparatorColor = SeparatorColor;
  bar->CaptionFont = &CaptionFont;
  bar->NumberFont = &NumberFont;
  bar->SeparatorHeight = SeparatorHeight;
  bar->Margin = Margin;
  BarList.push_back(bar);
  LayOutBars();
  bar->show();
  bar->Refresh();
}

// Top-aligned in the order made: the first line at the top.
void BarDiagram::LayOutBars() {
  int top = 0;
  for (DiagramBar* bar : BarList) {
    bar->setGeometry(0, top, width(), RowHeight);
    top += RowHeight;
  }
}

void BarDiagram::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutBars();
}

}  // namespace remont
