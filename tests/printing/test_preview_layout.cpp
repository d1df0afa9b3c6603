#include <gtest/gtest.h>

#include "printing/PatternFormat.h"
#include "printing/PreviewLayout.h"

namespace remont::test {
namespace {

// A4 at 600 pixels per inch on a 96-pixel-per-inch screen, in a 800 x 600 scroll area.
PreviewMetrics A4() { return {96, 4961, 7016, 600, 600, 800, 600}; }

TEST(PreviewLayout, TheZoomListEntriesGiveTheirZooms) {
  const PreviewMetrics m = A4();
  const double fitW = (800 - 20) / 96.0 / (4961 / 600.0);
  const double fitH = (600 - 20) / 96.0 / (7016 / 600.0);
  EXPECT_DOUBLE_EQ(FitWidthZoom(m), fitW);
  EXPECT_DOUBLE_EQ(FitPageZoom(m), fitH);  // the page is taller than wide: height decides
  EXPECT_DOUBLE_EQ(ZoomOfEntry(-1, 3.0, m), fitH);
  EXPECT_DOUBLE_EQ(ZoomOfEntry(ManualEntry, 3.0, m), 3.0);
  const double percents[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(ZoomOfEntry(3 + i, 7.0, m), percents[i]) << i;
  EXPECT_DOUBLE_EQ(ZoomOfEntry(12, 7.0, m), 1.0);
  // A wide area: the width no longer limits, the height does; a narrow one the other way.
  PreviewMetrics narrow = m;
  narrow.ClientWidth = 300;
  EXPECT_DOUBLE_EQ(FitPageZoom(narrow), FitWidthZoom(narrow));
}

TEST(PreviewLayout, PanelsAreSizedAndCentredAsTheOriginalReckons) {
  const PagePlacement p = PlacePages(A4(), 2.0, false);
  EXPECT_EQ(p.PanelWidth, 1587);   // Trunc(96 * 2 * 4961 / 600)
  EXPECT_EQ(p.PanelHeight, 2245);  // Trunc(96 * 2 * 7016 / 600)
  EXPECT_EQ(p.BackgroundWidth, 1607);
  EXPECT_EQ(p.BackgroundHeight, 2265);
  EXPECT_EQ(p.PanelLeft, 10);
  EXPECT_EQ(p.PanelTop, 10);

  // Small pages are centred in a background that fills the area less one pixel.
  const PagePlacement small = PlacePages(A4(), 0.25, false);
  EXPECT_EQ(small.PanelWidth, 198);
  EXPECT_EQ(small.PanelHeight, 280);
  EXPECT_EQ(small.BackgroundWidth, 799);
  EXPECT_EQ(small.BackgroundHeight, 599);
  EXPECT_EQ(small.PanelLeft, 799 / 2 - 198 / 2);
  EXPECT_EQ(small.PanelTop, 599 / 2 - 280 / 2);

  // Two pages: the second 20 pixels right of the first, the pair centred together.
  const PagePlacement two = PlacePages(A4(), 0.25, true);
  EXPECT_EQ(two.PanelLeft, 799 / 2 - (198 + 20 + 198 + 20 - 20) / 2);
  EXPECT_EQ(two.Panel2Left, two.PanelLeft + 198 + 20);
  const PagePlacement wide = PlacePages(A4(), 1.0, true);
  EXPECT_EQ(wide.BackgroundWidth, 2 * (793 + 20));
  EXPECT_EQ(wide.PanelLeft, 10);
}

TEST(PatternFormat, LabelPatternsTakeTheirArguments) {
  EXPECT_EQ(FormatPattern("Page %d of %d", {3, 5}), "Page 3 of 5");
  EXPECT_EQ(FormatPattern("%.0f", {156.25}), "156");
  EXPECT_EQ(FormatPattern("%f|%n|%g", {1.5, 2.0, 0.25}), "1.50|2.00|0.25");
  EXPECT_EQ(FormatPattern("100%% %d", {7}), "100% 7");
  // Missing or mismatched arguments leave the directive as written.
  EXPECT_EQ(FormatPattern("%d %d", {1}), "1 %d");
  EXPECT_EQ(FormatPattern("%d", {1.5}), "%d");
}

}  // namespace
}  // namespace remont::test
