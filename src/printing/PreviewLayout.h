#pragma once
// Where the preview puts its pages: the zoom each entry of the zoom list gives and the
// sizes and places of the page panels in the scroll area. Plain arithmetic on the
// screen's and the printer's figures.
namespace remont {

struct PreviewMetrics {
  double ScreenPpi = 96;
  int PaperWidth = 0;  // printer pixels
  int PaperHeight = 0;
  int PpiX = 0;  // printer pixels per inch
  int PpiY = 0;
  int ClientWidth = 0;  // the scroll area's client
  int ClientHeight = 0;
};

// The zoom list's entries by index: fit page, fit width, manual, then 25% to 400%.
enum ZoomEntry { FitPageEntry = 0, FitWidthEntry = 1, ManualEntry = 2 };

double FitPageZoom(const PreviewMetrics& m);
double FitWidthZoom(const PreviewMetrics& m);
// The zoom of entry (none selected: fit page); manual keeps current.
double ZoomOfEntry(int entry, double current, const PreviewMetrics& m);

struct PagePlacement {
  int PanelWidth = 0;
  int PanelHeight = 0;
  int PanelLeft = 0;
  int PanelTop = 0;
  int Panel2Left = 0;
  int BackgroundWidth = 0;
  int BackgroundHeight = 0;
};

PagePlacement PlacePages(const PreviewMetrics& m, double zoom, bool twoPages);

}  // namespace remont
