/*
 * Splits a list of control names at ";" and adds the pieces to those the box already has.
 */
#include "controls/CheckBox.h"

#include "support/CodePage.h"

namespace remont {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) { setFocusPolicy(Qt::StrongFocus); }

void CheckBox::AddEnableNames(const std::string& text) {
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = text.find(';', begin);
    // "A;;B" gives "a", "" and "b". For the last piece end is npos, and substr stops at the end of
    // the text.
    EnableNames.push_back(AnsiLowerCase(std::string_view(text).substr(begin, end - begin)));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
}

}  // namespace remont
