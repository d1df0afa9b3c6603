#pragma once
// An item of a pop menu: a caption with its shortcut text, the action it runs and, for a
// favourite, the target it was made from.
#include <QAction>
#include <string>

#include "controls/ShortCut.h"

namespace remont {

class PopupMenuItem : public QAction {
  Q_OBJECT
 public:
  // caption "-" makes a separator line. A key text the shortcut parser does not know
  // gives no shortcut.
  PopupMenuItem(QObject* owner, const std::string& caption, const std::string& action, const std::string& key);

  // For a favourite: the text after "=" of its entry; empty otherwise.
  std::string Target;
  std::string Action;

  // The caption shown, without the shortcut text.
  std::string Caption() const;
  ShortCutCode ShortCut() const { return Key; }
  void SetChecked(bool on);

 private:
  ShortCutCode Key = 0;
};

}  // namespace remont
