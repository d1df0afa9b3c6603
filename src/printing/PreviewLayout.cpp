/*
 * Turns paper and screen figures into a zoom, and the zoom into panel rectangles. A fit zoom
 * scales the paper's inches to the client's, less 20 pixels of margin; PlacePages centres what is
 * smaller than the client. Resolutions and paper sizes are divisors, so the caller must rule out
 * zeros first.
 */
#include "printing/PreviewLayout.h"

namespace remont {
namespace {

// The figures keep the reckoning of the original layout: integer truncation after
// floating-point products, integer halves for centring.
int Trunc(double x) { return static_cast<int>(x); }

constexpr double kZooms[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
constexpr int kFirstPercentEntry = 3;

}  // namespace

double FitPageZoom(const PreviewMetrics& m) {
  const double fitH = (m.ClientHeight - 20) / m.ScreenPpi / (double(m.PaperHeight) / m.PpiY);
  const double fitW = FitWidthZoom(m);
  return fitW < fitH ? fitW : fitH;
}

double FitWidthZoom(const PreviewMetrics& m) {
  return (m.ClientWidth - 20) / m.ScreenPpi / (double(m.PaperWidth) / m.PpiX);
}

// Entry 3 is the first percentage, so entry 6 gives 1.0; an index past the table gives 1.0 too.
double ZoomOfEntry(int entry, double current, const PreviewMetrics& m) {
  if (entry < 0 || entry == FitPageEntry) return FitPageZoom(m);
  if (entry == FitWidthEntry) return FitWidthZoom(m);
  if (entry == ManualEntry) return current;
  const int percent = entry - kFirstPercentEntry;
  if (percent < int(sizeof(kZooms) / sizeof(kZooms[0]))) return kZooms[percent];
  return 1.0;
}

// At 96 ppi and zoom 1, paper 4960 wide at 600 ppi makes a panel of 793 (793.6 truncated); in a
// client 1000 wide the background is 999 and the left edge 499 - 396 = 103.
PagePlacement PlacePages(const PreviewMetrics& m, double zoom, bool twoPages) {
  PagePlacement p;
  p.PanelHeight = Trunc(m.ScreenPpi * zoom * m.PaperHeight / m.PpiY);
  p.PanelWidth = Trunc(m.ScreenPpi * zoom * m.PaperWidth / m.PpiX);
  int total = p.PanelWidth + 20;
  if (twoPages) total += p.PanelWidth + 20;
  p.BackgroundHeight = p.PanelHeight + 20;
  if (m.ClientHeight - 1 > p.BackgroundHeight) p.BackgroundHeight = m.ClientHeight - 1;
  p.BackgroundWidth = total < m.ClientWidth ? m.ClientWidth - 1 : total;
  p.PanelTop = p.PanelHeight + 20 < p.BackgroundHeight ? p.BackgroundHeight / 2 - p.PanelHeight / 2 : 10;
  p.PanelLeft = total < p.BackgroundWidth ? p.BackgroundWidth / 2 - (total - 20) / 2 : 10;
  p.Panel2Left = p.PanelLeft + p.PanelWidth + 20;
  return p;
}

}  // namespace remont
