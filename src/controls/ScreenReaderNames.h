#pragma once
// What a screen reader calls a control that shows no text of its own: the label tied to
// it, else its hint, else its name in the structure file.
class QLabel;
class QWidget;

namespace remont {

// Run once its keys are set; a control with a caption or a tied label keeps that.
void NameForScreenReader(QWidget& control);
// The label names the control from now on, following its text; its accelerator, if it
// has one, moves the focus there.
void TieLabel(QLabel& label, QWidget& control);

}  // namespace remont
