/*
 * Builds a stack of bar widgets from lines of names and values. LoadFile reads and shortens the
 * text, Fill replaces the old bars and sizes the diagram, and AddBar makes one bar and puts it
 * below the last. The bars share one maximum, which is copied into each of them and has to be
 * passed on whenever it rises.
 */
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

std::string TooManyBarsText(const std::string& path, std::size_t lines) {
  return Utf8ToAnsi("Диаграмма показывает первые ").value() + std::to_string(kMaxDiagramBars) +
         Utf8ToAnsi(" строк из ").value() + std::to_string(lines) + "\r\n" + ShownName(path);
}

}  // namespace

BarDiagram::BarDiagram(QWidget* parent) : QWidget(parent) {
  resize(300, 200);
  setAttribute(Qt::WA_AlwaysShowToolTips);
}

double BarDiagram::ReadValue(const std::string& text) {
  bool ok = false;
  // The default locale decides the decimal sign: with a decimal comma "12,5" is read as 12.5
  // before DiagramValue gets it.
  const double value = QLocale().toDouble(ToWide(Trim(text)), &ok);
  return ok ? DiagramValue(value) : 0.0;
}

void BarDiagram::LoadFile(const std::string& name, UserPrompts& prompts) {
  const std::string path = ManualPath(name);
  std::string bytes;
  if (path.empty() || !ReadFileBytes(path, bytes)) {
    // A name that gives no path is shown as it was written.
    prompts.ShowMessage(FileMissingText(path.empty() ? name : path));
    return;
  }
  StringList lines = SplitLines(bytes);
  // Every bar is a widget of its own: a file of a million lines would build for minutes
  // and a diagram taller than any widget may be.
  if (lines.size() > kMaxDiagramBars) {
    // Reported before the cut, while the list still has its full count.
    prompts.ShowMessage(TooManyBarsText(path, lines.size()));
    lines.resize(kMaxDiagramBars);
  }
  Fill(lines);
}

void BarDiagram::Fill(const StringList& lines) {
  hide();
  Clear();
  std::vector<std::pair<std::string, double>> bars;
  // Starting from 0 keeps the maximum at 0 when there are no lines or only negative values.
  double maximum = 0;
  for (DiagramLine& line : ReadDiagramLines(lines)) {
    bars.emplace_back(std::move(line.Name), ReadValue(line.Value));
    maximum = std::max(maximum, bars.back().second);
  }
  // Set before the first bar is made, so each bar is refreshed against the final maximum. With 5,
  // 9 and 7 the first bar is measured against 9 at once, not against 5.
  SetMax(maximum);
  for (const auto& [name, value] : bars) AddBar(name, value);
  // Three bars of 20 make a height of 60; no bars make it 0.
  resize(width(), static_cast<int>(BarList.size()) * RowHeight);
  if (parentWidget()) parentWidget()->update();
  show();
}

void BarDiagram::Clear() {
  // Deleting a child widget also takes it off its parent's list, so Qt does not delete it again.
  for (DiagramBar* bar : BarList) delete bar;
  BarList.clear();
  // SetMax never lowers the maximum, so a new set of smaller values needs this reset.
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
  // The fonts are handed over by address, the colours and sizes by value: changing those on the
  // diagram later does not reach this bar.
  bar->CaptionFont = &CaptionFont;
  bar->NumberFont = &NumberFont;
  bar->SeparatorHeight = SeparatorHeight;
  bar->Margin = Margin;
  BarList.push_back(bar);
  bar->setGeometry(0, static_cast<int>(BarList.size() - 1) * RowHeight, width(), RowHeight);
  // A child made while its parent is already visible stays hidden until it is shown itself.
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
