#pragma once
// The extended contents tree: items of a contents list of caption and page, check boxes
// on the items with a page when they were asked for before the list was loaded, one
// open top-level branch at a time, and no history.
#include <QColor>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "controls/PageTree.h"

namespace remont {

class ResourceLoader;

class CheckTree : public QTreeWidget, public PageTree {
  Q_OBJECT
 public:
  struct CheckItemData {
    std::string Page;  // as written after the first ";"
    QTreeWidgetItem* Item = nullptr;
  };

  CheckTree(ResourceLoader& loader, QWidget* parent = nullptr);

  void LoadContents(const std::string& name);
  void FillFromText(std::string_view contents);

  std::string SelectedPage() const override;
  // The view follows its page: the item is focused and shown, and no action runs.
  void SelectPage(const std::string& page) override;
  QTreeWidgetItem* FindByPage(const std::string& name) const;
  const CheckItemData* RecordOf(const QTreeWidgetItem* item) const;
  const std::vector<CheckItemData>& Records() const { return RecordList; }
  // Focuses item (expanding it by one level) and brings it into view.
  void GoTo(QTreeWidgetItem* item);

  void GoNext();
  void GoPrev();
  void ShowOrHide();
  static bool HasCheckBox(const QTreeWidgetItem* item);
  void SetFocusedChecked(bool on);
  void CheckAll();
  void UncheckAll();
  void ToggleFocusedCheck();

  // Given before the list is loaded; the items loaded later get check boxes.
  bool CheckBoxes = true;
  bool AutoExpand = true;
  std::string ActionTemplate;

  void SetBackColor(const QColor& color);
  void SetTextColor(const QColor& color);
  void SetSelectBackColor(const QColor& color);
  void SetSelectTextColor(const QColor& color);
  void SetScrollColor(const QColor& color);
  void SetBordered(bool on);
  // Off by default: the tree draws no expand marks before its branches.
  void SetExpandMarks(bool on);
  // The row under the mouse is drawn on this colour; invalid: as the other rows.
  QColor TrackColor;

 signals:
  // A click that did not change the selection: a change runs ItemSelected instead.
  void Clicked();
  // An item became the selected one, by the user or by a move of the tree's own.
  void ItemSelected();
  void KeyDown(int key, Qt::KeyboardModifiers shift);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

 private:
  void OneOpenBranch(QTreeWidgetItem* item);
  bool ExpandMarks = false;
  void Focused(QTreeWidgetItem* item);
  void SelectionChanged();
  void Move(QTreeWidgetItem* to);
  void SetAllChecked(bool on);
  void SetColor(QPalette::ColorRole role, const QColor& color, bool activeOnly = false);

  ResourceLoader& Loader;
  std::vector<CheckItemData> RecordList;
  bool Quiet = false;
  bool Collapsing = false;
  bool SelectedSincePress = false;
};

}  // namespace remont
