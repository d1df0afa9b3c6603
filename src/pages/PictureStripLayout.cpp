/*
 * Turns picture strip entries into the HTML of a one-row table. NormalizeStripItems has to run
 * first, and once: it swaps each line from thumbnail-first to target-first, the order StripTarget
 * and EntryLine take apart, so a second run would swap the two again. BuildStripLines then picks
 * the stretch around CurrentIndex, renders each entry in it and puts the marks on either side.
 */
#include "pages/PictureStripLayout.h"

#include <algorithm>

#include "support/CodePage.h"
#include "support/HtmlPage.h"
#include "support/Paths.h"

namespace remont {
namespace {

constexpr const char* kRedFrame =
    "<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" "
    "bordercolor=\"#FF0000\"><tr><td>";
constexpr const char* kWhiteFrame =
    "<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\"  "
    "bordercolor=\"#FFFFFF\"><tr><td>";

std::string Thumbnail(const std::string& item) { return TextAfter(item, "="); }

// An entry without a target is a bare picture, neither framed nor linked. CurrentName is compared
// exactly, so it must have the absolute, lower-cased form of the targets in Items or no entry gets
// the red frame.
std::string EntryLine(const PictureStripLayout& strip, const std::string& item) {
  const std::string target = StripTarget(item);
  std::string picture = "<img src=\"" + Thumbnail(item) + "\">";
  if (target.empty()) return picture;
  if (target == strip.CurrentName) return kRedFrame + picture + "</td></tr></table>";
  return kWhiteFrame + ("<a href=\"" + target + "\">") + picture + "</a></td></tr></table>";
}

}  // namespace

// A line without "=" comes back whole, because substr takes npos as "to the end".
std::string StripTarget(const std::string& item) { return item.substr(0, item.find('=')); }

void NormalizeStripItems(StringList& items, StringList& hints, const std::string& appDir) {
  if (items.empty()) return;
  hints.clear();
  for (std::string& line : items) {
    std::string rest = line;
    const std::string thumbnail = CutToken(rest, "=");
    const std::string target = CutToken(rest, ";");
    // An empty target stays empty instead of being joined to appDir; EntryLine relies on that to
    // leave the entry unlinked.
    const std::string fullTarget = target.empty() ? std::string() : AnsiLowerCase(JoinPath(target, appDir));
    line = fullTarget + "=" + AnsiLowerCase(JoinPath(thumbnail, appDir));
    hints.push_back(fullTarget + "=" + rest);
  }
}

int StretchStart(const PictureStripLayout& strip) {
  const int last = static_cast<int>(strip.Items.size()) - 1;
  // The inner max keeps the clamp's bounds in order when there are no items. With 450 entries,
  // index 399 gives 399 / 200 * 200 = 200, and an index of 900 is clamped to 449 and gives 400.
  return std::clamp(strip.CurrentIndex, 0, std::max(last, 0)) / kStripStretch * kStripStretch;
}

StringList BuildStripLines(const PictureStripLayout& strip) {
  StringList lines;
  if (strip.Items.empty()) return lines;
  if (strip.Centered) lines.push_back("<center>");
  lines.push_back("<table border=\"0\"><tr>");
  if (!strip.PrevImage.empty()) {
    if (strip.CurrentIndex != 0 || strip.PrevFirstImage.empty())
      lines.push_back("<td><a href=\"$prev\"><img src=\"" + strip.PrevImage + "\" Active></a></td>");
    else
      lines.push_back("<td><img src=\"" + strip.PrevFirstImage + "\"></td>");
  }
  const auto first = static_cast<std::size_t>(StretchStart(strip));
  // The last stretch may be short: 450 entries starting at 400 end at 450.
  const std::size_t end = std::min(strip.Items.size(), first + kStripStretch);
  for (std::size_t i = first; i < end; ++i) {
    lines.push_back("<td>");
    lines.push_back(EntryLine(strip, strip.Items[i]));
    lines.push_back("</td>");
  }
  if (!strip.NextImage.empty()) {
    const int last = static_cast<int>(strip.Items.size()) - 1;
    if (strip.CurrentIndex == last && !strip.NextLastImage.empty())
      lines.push_back("<td><img src=\"" + strip.NextLastImage + "\"></td>");
    else
      lines.push_back("<td><a href=\"$next\"><img src=\"" + strip.NextImage + "\" Active></a></td>");
  }
  lines.push_back("</tr></table>");
  if (strip.Centered) lines.push_back("</center>");
  HtmlPageBegin(lines, "Link=FFFFFF leftMargin=" + std::to_string(strip.LeftMargin) + " topMargin=" +
                           std::to_string(strip.TopMargin) + " rigthMargin=" + std::to_string(strip.RightMargin));
  HtmlPageEnd(lines);
  return lines;
}

}  // namespace remont
