/*
 * Keeps two parallel lists: the rows that QListWidget shows and, in Pairs, the caption and hidden
 * value of each row added through AddItem. FillFromLines and LoadList go through AddItem, and
 * ValueAt reads the value back by row number. Separately, a tooltip event on the viewport asks
 * FullLineHint whether the line under the mouse is cut.
 */
#include "controls/ListBox.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include "controls/ControlLook.h"
#include "controls/ListResource.h"
#include "platform/QtText.h"

namespace remont {
namespace {

constexpr std::string_view kPairSeparator = "#;#";

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Long lines are cut at the edge, not scrolled to or elided: their hint shows them whole.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideNone);
  connect(this, &QListWidget::itemDoubleClicked, this, &ListBox::DoubleClicked);
}

void ListBox::AddItem(const std::string& caption, const std::string& value) {
  addItem(ToWide(caption));
  // The row and its pair are added together, as ValueAt relies on equal indexes. ValueAt splits at
  // the first separator, so a caption must not contain one.
  Pairs.push_back(caption + std::string(kPairSeparator) + value);
}

void ListBox::FillFromLines(const StringList& lines) {
  WithoutPainting(this, [&] {
    Clear();
    // A copy, because CutToken takes the caption off its front: "Filter#;#42" leaves "42" as the
    // value.
    for (std::string line : lines) {
      std::string caption = CutToken(line, kPairSeparator);
      AddItem(caption, line);
    }
  });
}

void ListBox::Clear() {
  // The inherited clear() alone would leave old pairs behind and shift the values of new rows.
  clear();
  Pairs.clear();
}

std::string ListBox::ValueAt(int index) const {
  if (index < 0 || index >= int(Pairs.size())) return {};
  return TextAfter(Pairs[std::size_t(index)], kPairSeparator);
}

void ListBox::LoadList(ResourceLoader& loader, const std::string& name) {
  const StringList lines = ReadResourceLines(loader, name);
  if (!lines.empty()) FillFromLines(lines);
}

void ListBox::SetMultiSelect(bool on) {
  setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// In a box 200 pixels wide, a text of 175 gives no hint and one of 176 does.
std::optional<ListHint> ListBox::FullLineHint(QPoint viewportPos) const {
  const QListWidgetItem* line = itemAt(viewportPos);
  if (!line) return std::nullopt;
  // Measured with the font the line is drawn in.
  if (QFontMetrics(font()).horizontalAdvance(line->text()) <= width() - 25) return std::nullopt;
  const QRect area = visualItemRect(line);
  return ListHint{line->text(), area, viewport()->mapToGlobal(area.topLeft() - QPoint(2, 1))};
}

bool ListBox::ShowFullLineHint(QPoint viewportPos) {
  std::optional<ListHint> hint = FullLineHint(viewportPos);
  if (!hint) return false;
  QToolTip::showText(hint->ScreenPos, hint->Text, viewport(), hint->Area);
  return true;
}

bool ListBox::viewportEvent(QEvent* event) {
  // Without a hint the event goes on to the base class for its usual handling.
  if (event->type() == QEvent::ToolTip && ShowFullLineHint(static_cast<QHelpEvent*>(event)->pos())) return true;
  return QListWidget::viewportEvent(event);
}

}  // namespace remont
