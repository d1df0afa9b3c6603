#pragma once
// The picture strip ("list_img"): a row of thumbnails in an inner page view; the
// selected entry is framed in red. Choosing an entry, by its thumbnail, the two marks,
// two buttons of the window or the arrow keys, raises the prefix, a star and its target.
#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "pages/PictureStripLayout.h"
#include "support/ActionParser.h"

class QAbstractButton;

namespace remont {

class ResourceLoader;
class ShellServices;
class PageView;

class PictureStrip : public QWidget {
  Q_OBJECT
 public:
  PictureStrip(ResourceLoader& loader, ShellServices& shell, QWidget* parent = nullptr);

  std::string ActionPrefix;
  std::function<void(const ParsedAction&)> OnAction;
  // Shown over a thumbnail's link; the view's own link cursor elsewhere.
  QCursor ZoomCursor{Qt::PointingHandCursor};
  // The page's margins, marks and selection; its items are the entries.
  PictureStripLayout Strip;
  StringList Hints;

  void LoadItems(const std::string& name);
  void BuildStrip();
  // Out of range: nothing.
  void SelectIndex(int index);
  // The last entry with that target (compared with case); none: nothing.
  void SelectName(const std::string& target);
  void UpdateStripButtons();
  void StripAction(const ParsedAction& action);
  // Entering a link (text not empty) or leaving it (empty).
  void StripHover(const std::string& link);

  void SetScroll(bool on);
  void SetColor(const QColor& color);
  // The strip takes the button's clicks; whoever else took them must let go first.
  void SetNextButton(QAbstractButton* button);
  void SetPrevButton(QAbstractButton* button);
  QAbstractButton* NextButton() const { return NextBtn; }
  QAbstractButton* PrevButton() const { return PrevBtn; }

  const std::string& CurrentName() const { return Strip.CurrentName; }
  int CurrentIndex() const { return Strip.CurrentIndex; }
  PageView& View() const { return *Html; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int LastIndex() const { return static_cast<int>(Strip.Items.size()) - 1; }
  int FindItem(const std::string& target) const;
  std::string HintOf(const std::string& target) const;
  // As the buttons do: step the selection, then raise the current entry's action.
  void Step(int delta);
  void FocusView();

  ResourceLoader& Loader;
  PageView* Html;
  QPointer<QAbstractButton> NextBtn;
  QPointer<QAbstractButton> PrevBtn;
};

}  // namespace remont
