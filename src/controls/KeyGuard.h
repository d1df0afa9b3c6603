#pragma once
// A key belongs to the window its press went to. A modal box closes on the press of
// Enter or Esc, and the release then arrives at the control below, which the box never
// let see the press: a control that acts on release (the contents tree opens the node
// reached) would open the box again, without end.
namespace remont {

// Once per application: the release and the repeats of a key whose press went to
// another window reach no control. Popups still get theirs, as they hand keys on.
void KeepKeysInTheirWindow();

}  // namespace remont
