#pragma once
// The structure files' list box ("list_box"): every line carries a hidden value, kept
// with its caption as a pair "caption#;#value". A line too long for the box shows in
// full as a hint over itself.
#include <QListWidget>
#include <optional>
#include <string>

#include "support/Text.h"

namespace remont {

class ResourceLoader;

// The hint of a cut-off line: its whole text, the area in which it stays up (viewport
// coordinates) and where it is shown (screen coordinates).
struct ListHint {
  QString Text;
  QRect Area;
  QPoint ScreenPos;
};

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent);

  // Filled with the value of the line double-clicked; appended when it has no "insert".
  std::string ActionTemplate;
  // One "caption#;#value" per line.
  StringList Pairs;

  void AddItem(const std::string& caption, const std::string& value);
  // Clears, then adds "caption#;#value" per line (no "#;#": all caption, empty value).
  void FillFromLines(const StringList& lines);
  void Clear();
  // The text after the first "#;#" of pair index; empty outside the list.
  std::string ValueAt(int index) const;
  // Fills from the resource's lines when it has any; otherwise the list stays as it was.
  void LoadList(ResourceLoader& loader, const std::string& name);
  void SetMultiSelect(bool on);
  bool MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }

  // The line under a point of the viewport, when its text is wider than the box less 25
  // pixels; none over a line that fits or below the last line.
  std::optional<ListHint> FullLineHint(QPoint viewportPos) const;
  // Shows that hint; false when the line fits or there is no line.
  bool ShowFullLineHint(QPoint viewportPos);

 signals:
  // A double click on a line.
  void DoubleClicked();

 protected:
  bool viewportEvent(QEvent* event) override;
};

}  // namespace remont
