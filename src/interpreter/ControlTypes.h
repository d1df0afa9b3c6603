#pragma once
// The registration points of the object types: each kind's file adds its rows to a
// table, as each concern's commands join the command table. DefaultObjectTypes gathers
// the groups and puts the rows in the order the types are tested.
#include "interpreter/ObjectFactory.h"

namespace remont {

// WindowKeys.cpp: the window's own section ("form"), its shortcuts ("hot_key") and
// "none", which make no control.
void AddWindowTypes(ObjectTypeTable& table);

// ContainerTypes.cpp: panels, proportional panels, scroll boxes.
void AddContainerTypes(ObjectTypeTable& table);

// ButtonTypes.cpp: buttons, speed buttons, check boxes, radio buttons.
void AddButtonTypes(ObjectTypeTable& table);

// SimpleControlTypes.cpp: splitters, labels, track bars, edit boxes, progress bars,
// pictures, spin edits.
void AddSimpleControlTypes(ObjectTypeTable& table);

// ListControlTypes.cpp: list boxes and combo boxes.
void AddListControlTypes(ObjectTypeTable& table);

// PageTypes.cpp: the manual's browsing controls. A click or a released key on a node of
// the contents tree runs the tree's template with the node's page; the page view's links
// come back as actions of the screen.
void AddPageTypes(ObjectTypeTable& table);

// ImageTypes.cpp: a picture fitted to its parent; its fitting stops while the window is
// maximized or closed.
void AddImageTypes(ObjectTypeTable& table);

// MediaTypes.cpp: the players of moving content. A movie's FSCommand calls run on the
// screen; a media player is the window's and shows its pictures in its parent.
void AddMediaTypes(ObjectTypeTable& table);

// ContentTypes.cpp: the diagram (its data file is read from the disk), the grids and
// the picture strip, whose choices run on the screen.
void AddContentTypes(ObjectTypeTable& table);

// PopMenus.cpp: owned by the window, built from its section (BuildMenu) instead of the
// setter's keys; every item's click goes to ControlClicked.
void AddPopMenuTypes(ObjectTypeTable& table);

}  // namespace remont
