#pragma once
// What an author marks for the screen only: every element whose class list holds
// "noprint" (the navigation links, "click to enlarge" hints) is left out of the printed
// page, its content with it. The rich-text engine knows no display: none, so the marked
// parts are cut from the page's text before the printed copy is read.
#include <string>
#include <string_view>

namespace remont {

inline constexpr std::string_view kScreenOnlyClass = "noprint";

// Whether the class's name is anywhere in the page, in any case: a quick first test.
bool MentionsScreenOnlyClass(std::string_view html);
bool HasScreenOnlyParts(std::string_view html);

// The page without its marked elements. An element is cut to its end tag, the same
// elements nested in it counted; one whose end tag never comes (and a void element such
// as hr or img) loses only its tag.
std::string WithoutScreenOnlyParts(std::string_view html);

}  // namespace remont
