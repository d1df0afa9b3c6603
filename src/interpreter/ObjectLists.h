/*
 * Numbers the lists from zero without gaps, so that a value can index an array of kObjectListCount
 * entries; Count must stay last and names no list.
 */
#pragma once
// The interpreter's per-type lists, in their order.
#include <cstddef>

namespace remont {

enum class ObjectList : std::size_t {
  ListBox,
  ComboBox,
  Media,
  Flash,
  Tree,
  TreeEx,
  TrackBar,
  PopMenu,
  Button,
  SpButton,
  Panel,
  Html,
  Split,
  Label,
  EditBox,
  ScrollBox,
  Image,
  Gif,
  Pic,
  RadioButton,
  ProgressBar,
  ParentPanel,
  ListImg,
  CheckBox,
  Grid,
  HtmlGrid,
  SpinEdit,
  Diagram,
  Count
};

constexpr std::size_t kObjectListCount = static_cast<std::size_t>(ObjectList::Count);

}  // namespace remont
