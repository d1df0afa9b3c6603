#include "controls/PopupMenuItem.h"

#include "platform/QtText.h"

namespace remont {

PopupMenuItem::PopupMenuItem(QObject* owner, const std::string& caption, const std::string& action,
                             const std::string& key)
    : QAction(owner), Action(action), Key(key.empty() ? 0 : TextToShortCut(key)) {
  if (caption == "-") {
    setSeparator(true);
    return;
  }
  // The shortcut is only shown: the window's hot keys run it, so the menu must not.
  QString text = ToWide(caption);
  if (Key != 0) text += u'\t' + ToWide(ShortCutToText(Key));
  setText(text);
}

std::string PopupMenuItem::Caption() const { return ToAnsi(text().section(u'\t', 0, 0)); }

void PopupMenuItem::SetChecked(bool on) {
  setCheckable(on || isCheckable());
  setChecked(on);
}

}  // namespace remont
