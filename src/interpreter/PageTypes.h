#pragma once
// The factory's rows of the manual's browsing controls: the contents tree ("tree") and
// the page view ("html"), each with its setter branch.
#include "interpreter/ObjectFactory.h"

namespace remont {

// A click or a released key on a node runs the tree's template with the node's page.
ObjectType TreeType();
// The view's links come back as actions of the screen.
ObjectType HtmlType();

}  // namespace remont
