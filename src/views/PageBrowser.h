#pragma once
// The page view. Every page, picture, animation and style sheet it shows is read
// through the resource loader; it keeps its own history of the last 20 pages with their
// titles and scroll positions, reports clicked links with a handled flag before it
// follows them itself, finds text with wrap-around, and shows two skinned scroll bars
// that mirror its own hidden ones.
#include <QHash>
#include <QPointer>
#include <QSizeF>
#include <QTextBrowser>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictures/LoadPicture.h"
#include "support/Text.h"

class QMovie;
class QPainter;
class QScrollBar;

namespace remont {

class ResourceLoader;

// LoadPage was given a page that is in neither the archive nor the disk; the message
// is the text the user sees.
class PageNotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
std::string PageNotFoundText(const std::string& fileName);
// A link's target as the page wrote it, a drive letter upper-cased.
std::string ReferenceText(const QUrl& url);

struct PageHistoryEntry {
  std::string Name;  // full name, with "#" and the fragment when reached through one
  std::string Title;
  int Position = 0;  // vertical scroll position
};

class PageBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  static constexpr int kHistoryMaxCount = 20;
  // The skinned bars' page size is the hidden bar's page step plus this.
  static constexpr int kPageSizeExtra = 25;

  explicit PageBrowser(ResourceLoader& loader, QWidget* parent = nullptr);
  ~PageBrowser() override;

  // A resource name relative to the program folder, or absolute; "#" and an anchor may
  // follow. Throws PageNotFoundError; the page shown and the history then stay.
  void LoadPage(const std::string& name);
  // References resolve against the program folder; no history entry.
  void LoadHtmlText(const std::string& html);
  void LoadHtmlLines(const StringList& lines);
  // The text in a full-size table, aligned by the word (empty: "center").
  void LoadCentered(const std::string& html, const std::string& align);
  // One picture as the whole page, no history entry; fullPicture gets the picture's
  // name joined to the folder of baseFile.
  void LoadPicturePage(const std::string& baseFile, const std::string& picture, std::string& fullPicture);
  // Since the last load: a page of one picture made by LoadPicturePage, which printing
  // fits to the paper's width.
  bool ShowsPicturePage() const { return PicturePage; }

  // Full name of the page shown, without fragment; empty while text is shown.
  const std::string& CurrentFile() const { return Shown; }

  // Position 0 is the newest page. Setting a position inside the history other than the
  // current one shows that page at its remembered scroll position.
  int HistoryCount() const { return static_cast<int>(History.size()); }
  int HistoryPos() const { return HistoryIndex; }
  void SetHistoryPos(int index);
  // The history with the place read on the page shown.
  std::vector<PageHistoryEntry> HistoryEntries() const;
  // A history kept from another run, current its position: entries whose page is gone
  // are left out. The current page is shown at its place; false when it is gone, and
  // nothing is shown then.
  bool RestoreHistory(std::vector<PageHistoryEntry> entries, int current);
  // Empty outside the history.
  std::string HistoryName(int index) const;
  std::string HistoryTitle(int index) const;

  int HorzPosition() const;
  void SetHorzPosition(int position);
  int VertPosition() const;
  void GoToPosition(int position);
  bool ShowHorzBar() const { return ShowHorz; }
  void SetShowHorzBar(bool on);
  bool ShowVertBar() const { return ShowVert; }
  void SetShowVertBar(bool on);
  QScrollBar* HorzBar() const { return HBar; }
  QScrollBar* VertBar() const { return VBar; }
  void UpdateScrollBars();

  // Case-insensitive, forward from the caret, once more from the top; a hit becomes the
  // selection. Caret, selection and view stay when nothing is found.
  bool FindText(const std::string& text);

  // Pressing the mouse on the page selects no text.
  void SetNoSelect(bool on);
  bool NoSelect() const { return NoSelectOn; }
  void SetDefFontName(const std::string& name);
  void SetDefFontSize(int points);

  // Text and pictures at percent of the page's own size, within the zoom steps
  // (views/PageZoom.h); the page shown is laid out again at the same place.
  int Zoom() const { return ZoomPercent; }
  void SetZoom(int percent);

  // Printing. The document is printed at 1 / PrintScale of its size (0.8: larger).
  double PrintScale = 1.0;
  // The page as it goes on paper: without what its author marked class="noprint" (read
  // again without it, the pictures the ones shown), else a copy of the page shown.
  std::unique_ptr<QTextDocument> PrintDocument();
  // Called for every printed page, in printer pixels, over the page's printable width
  // and its top margin.
  std::function<void(QPainter& canvas, int page, int width, int height)> OnPrintHeader;
  // Paper takes the day colours whatever the screen shows.
  const QTextDocument& DocumentForPaper() const { return DayDocument ? *DayDocument : *document(); }
  // The print preview of this document opens with its page numbers on.
  bool NumberPages = false;
  // Called with 0 before pages are laid out, then with each page done; stop ends the work.
  std::function<void(int page, bool& stop)> OnPageEvent;

  // A clicked link, its target as written. handled comes in false; left false, the view
  // follows the link itself (FollowLink).
  virtual void LinkClick(const std::string& target, bool& handled);
  // "#anchor" scrolls with a history entry; a page loads; a picture shows as a page.
  void FollowLink(const std::string& target);

 signals:
  void HistoryChanged();
  void ZoomChanged(int percent);

 protected:
  QVariant loadResource(int type, const QUrl& url) override;
  bool event(QEvent* event) override;
  // The keyboard focus shows as a rim inside the page's edge.
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void showEvent(QShowEvent* event) override;

  ResourceLoader& Loader;

 private:
  bool PicturePage = false;
  void Display(const std::string& html, const std::string& baseFolder, const std::string& shown);
  void ApplyStyleSheets(const StringList& hrefs);
  void ResolvePictures();
  void Zoomed();
  void ShowEntryPage(const std::string& name);
  void ShowPictureWithHistory(const std::string& fullName);
  QVariant LoadImage(const std::string& name, const QUrl& url);
  QVariant LoadGif(const std::string& name, const QUrl& url);
  // The size the page gives the picture at url, a side of 0 where it gives none.
  QSizeF ShownSize(const QUrl& url);
  void StopAnimations();
  std::string Resolve(const std::string& reference) const;
  bool ScrollToAnchor(const std::string& anchor);
  void ShowLineAtTop(int position);
  void ShowFoundWithWhatFollows();
  void ScrollToOrigin();
  void LayOut();
  void RememberPosition();
  void AddHistoryEntry(const std::string& name);
  void PlaceBars();
  void TrimTableRounding();
  void OnAnchorClicked(const QUrl& url);

  std::string Shown;
  // The anchor a hidden view is to show at the top once it shows.
  std::optional<int> PendingAnchor;
  // What Display was last given, for laying the page out again at another zoom.
  std::string ShownHtml;
  std::string ShownFolder;
  int ZoomPercent = 100;
  std::string ShownSource;  // what the document was made from, when it names kScreenOnlyClass
  std::string BaseFolder;
  // The page as laid out by day, kept while the night look shows it.
  std::unique_ptr<QTextDocument> DayDocument;
  void ShowInLook();
  void PaintGround();
  // While a page's pictures are resolved, the animations not found, told at the end in
  // one message: one message each held the screen for as many boxes.
  std::optional<StringList> MissingPictures;
  StringList AppliedSheets;
  std::vector<PageHistoryEntry> History;
  int HistoryIndex = 0;
  std::vector<QPointer<QMovie>> Animations;
  // The page's pictures: one budget of decoded bytes, and the sizes the page gives them,
  // gathered at the first picture.
  PictureBudget Pictures;
  std::optional<QHash<QUrl, QSizeF>> ShownSizes;
  QScrollBar* HBar = nullptr;
  QScrollBar* VBar = nullptr;
  bool ShowHorz = true;
  bool ShowVert = true;
  bool NoSelectOn = false;
  bool FrozenBars = false;
};

}  // namespace remont
