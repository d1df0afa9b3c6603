#pragma once
// The rows of the screen's control types, one function per type, each in the file of
// its kind; DefaultObjectTypes puts them in the table in the order the types are tested.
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

// PageTypes.cpp: the manual's browsing controls. A click or a released key on a node of
// the contents tree runs the tree's template with the node's page; the page view's links
// come back as actions of the screen.
ObjectType TreeType();
ObjectType TreeExType();
ObjectType HtmlType();

// ImageTypes.cpp: a picture fitted to its parent; its fitting stops while the window is
// maximized or closed.
ObjectType ImageType();

// MediaTypes.cpp: the players of moving content. A movie's FSCommand calls run on the
// screen; a media player is the window's and shows its pictures in its parent.
ObjectType FlashType();
ObjectType MediaType();
ObjectType GifType();

// ContentTypes.cpp: the diagram (its data file is read from the disk), the grids and
// the picture strip, whose choices run on the screen.
ObjectType GridType();
ObjectType HtmlGridType();
ObjectType DiagramType();
ObjectType ListImgType();

// PopMenus.cpp: owned by the window, built from its section (BuildMenu) instead of the
// setter's keys; every item's click goes to ControlClicked.
ObjectType PopMenuType();

}  // namespace remont
