#pragma once
// The factory's rows for the screen's controls, one function per object type, each with
// its setter branch; DefaultObjectTypes puts them in the table in the order the types
// are tested.
#include "interpreter/ObjectFactory.h"

namespace remont {

// ContainerTypes.cpp
ObjectType PanelType();
ObjectType ParentPanelType();
ObjectType ScrollBoxType();

// ButtonTypes.cpp
ObjectType ButtonType();
ObjectType SpeedButtonType();
ObjectType CheckBoxType();
ObjectType RadioButtonType();

// SimpleControlTypes.cpp
ObjectType SplitterType();
ObjectType LabelType();
ObjectType TrackBarType();
ObjectType EditBoxType();
ObjectType ProgressBarType();
ObjectType PicType();
ObjectType SpinEditType();

// ListControlTypes.cpp
ObjectType ListBoxType();
ObjectType ComboBoxType();

}  // namespace remont
