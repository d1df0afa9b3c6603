#include "views/PageBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QMovie>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextLayout>
#include <cmath>
#include <utility>

#include "archive/ResourceBytes.h"
#include "archive/ResourceLoader.h"
#include "controls/ControlLook.h"
#include "controls/NightLook.h"
#include "pages/PageHead.h"
#include "pages/PageNames.h"
#include "pages/PagePreparation.h"
#include "pages/ScreenOnlyParts.h"
#include "pictures/LoadPicture.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"
#include "views/NightPage.h"
#include "views/PageAccessible.h"
#include "views/PageWidth.h"
#include "views/PageZoom.h"
#include "views/PictureTexts.h"

namespace remont {
namespace {

// Holds the bars as they are for a while; the previous state comes back afterwards.
class BarsFrozen {
 public:
  explicit BarsFrozen(bool& flag) : Flag(flag), Was(flag) { Flag = true; }
  ~BarsFrozen() { Flag = Was; }
  BarsFrozen(const BarsFrozen&) = delete;
  BarsFrozen& operator=(const BarsFrozen&) = delete;

 private:
  bool& Flag;
  bool Was;
};

class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// What the view draws for a picture it cannot show. It must not be a null image: the
// document would then read the name from the disk itself and draw a placeholder icon.
QImage EmptyPicture() {
  static const QImage empty = [] {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
  }();
  return empty;
}

// Width and height each picture is given, by name; a picture shown at several sizes gets
// the largest, and a side given nowhere counts as 0 (the picture's own).
QHash<QUrl, QSizeF> PictureSizes(const QTextDocument& document) {
  QHash<QUrl, QSizeF> sizes;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QTextImageFormat image = format.toImageFormat();
      const QSizeF given(image.hasProperty(QTextFormat::ImageWidth) ? image.width() : 0,
                         image.hasProperty(QTextFormat::ImageHeight) ? image.height() : 0);
      const QUrl name(image.name());
      const auto known = sizes.constFind(name);
      const QSizeF before = known == sizes.cend() ? given : *known;
      sizes.insert(name,
                   QSizeF(before.width() > 0 && given.width() > 0 ? std::max(before.width(), given.width()) : 0,
                          before.height() > 0 && given.height() > 0 ? std::max(before.height(), given.height()) : 0));
    }
  return sizes;
}

bool IsPictureExtension(const std::string& lowerExt) {
  for (const char* ext : {".bmp", ".gif", ".jpg", ".jpeg", ".png"})
    if (lowerExt == ext) return true;
  return false;
}

// Where the anchor begins: a named piece of text, or a block named as a whole (an empty
// <a name> just before a heading names the heading).
std::optional<int> AnchorPlace(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.charFormat().anchorNames().contains(name)) return block.position();
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(name)) return it.fragment().position();
  }
  return std::nullopt;
}

bool IsPageExtension(const std::string& lowerExt) { return lowerExt == ".htm" || lowerExt == ".html"; }

std::string PictureHtml(const std::string& fullName) { return "<img src=\"" + fullName + "\">"; }

// The reference as the page wrote it: the document hands it over as a URL, which
// percent-encodes backslashes and takes a drive letter for a scheme.

// http:, ftp:, data: and the like; a one-letter scheme is a drive.
bool HasUrlScheme(const QUrl& url) { return url.scheme().size() > 1; }

void Mirror(QScrollBar& skinned, const QScrollBar& own) {
  const QSignalBlocker blocker(skinned);
  skinned.setRange(own.minimum(), own.maximum());
  skinned.setSingleStep(own.singleStep());
  skinned.setPageStep(own.pageStep() + PageBrowser::kPageSizeExtra);
  skinned.setValue(own.value());
}

}  // namespace

std::string ReferenceText(const QUrl& url) {
  QString text = QUrl::fromPercentEncoding(url.toEncoded());
  if (url.scheme().size() == 1 && text.size() >= 2 && text[1] == u':') text[0] = text[0].toUpper();
  return ToAnsi(text);
}

std::string PageNotFoundText(const std::string& fileName) {
  static const std::string prefix = Utf8ToAnsi("Не найден файл: ").value_or("");
  return prefix + ShownName(fileName);
}

PageBrowser::PageBrowser(ResourceLoader& loader, QWidget* parent) : QTextBrowser(parent), Loader(loader) {
  PageAccessible::Install();
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setOpenLinks(false);
  setOpenExternalLinks(false);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::white);
  setPalette(colours);
  HBar = new QScrollBar(Qt::Horizontal, this);
  HBar->setObjectName(QStringLiteral("HorzBar"));
  HBar->hide();
  VBar = new QScrollBar(Qt::Vertical, this);
  VBar->setObjectName(QStringLiteral("VertBar"));
  VBar->hide();
  connect(HBar, &QScrollBar::valueChanged, horizontalScrollBar(), &QScrollBar::setValue);
  connect(VBar, &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  // Whatever moves the hidden bars (wheel, keys, layout, finding) shows on the skinned ones.
  for (QScrollBar* own : {horizontalScrollBar(), verticalScrollBar()}) {
    connect(own, &QScrollBar::rangeChanged, this, &PageBrowser::UpdateScrollBars);
    connect(own, &QScrollBar::valueChanged, this, &PageBrowser::UpdateScrollBars);
  }
  connect(this, &QTextBrowser::anchorClicked, this, &PageBrowser::OnAnchorClicked);
}

PageBrowser::~PageBrowser() { StopAnimations(); }

void PageBrowser::LoadPage(const std::string& name) {
  const WaitCursor wait;
  const NameAndFragment target = SplitFragment(name);
  if (!Loader.ResourceExists(target.Name)) throw PageNotFoundError(PageNotFoundText(target.Name));
  std::string full = JoinPath(target.Name, FileFolder(Shown));
  if (!Loader.ResourceExists(full)) full = JoinPath(target.Name, AppDir());
  // A jump inside the page shown keeps the document, its pictures and their state.
  const bool samePage = !Shown.empty() && SameText(full, Shown);
  if (!samePage) {
    RememberPosition();
    std::string html;
    Loader.LoadResource(html, target.Name);
    Display(html, FileFolder(full), full);
  }
  const bool anchored = target.HasFragment && ScrollToAnchor(target.Fragment);
  if (!samePage) {
    if (!anchored) ScrollToOrigin();
    AddHistoryEntry(WithFragment({full, target.Fragment, target.HasFragment}));
  }
  UpdateScrollBars();
}

void PageBrowser::LoadHtmlText(const std::string& html) {
  Display(html, AppDir(), {});
  ScrollToOrigin();
  UpdateScrollBars();
}

void PageBrowser::LoadHtmlLines(const StringList& lines) { LoadHtmlText(JoinLines(lines)); }

void PageBrowser::LoadCentered(const std::string& html, const std::string& align) {
  const std::string word = align.empty() ? std::string("center") : align;
  LoadHtmlLines({"<table width=\"100%\" height=\"100%\" border=\"0\"><tr><td><div align=\"" + word + "\">", html,
                 "</div></td></tr></table>"});
}

void PageBrowser::LoadPicturePage(const std::string& baseFile, const std::string& picture, std::string& fullPicture) {
  fullPicture = JoinPath(picture, FileFolder(baseFile));
  LoadHtmlText(PictureHtml(fullPicture));
  PicturePage = true;
}

void PageBrowser::Display(const std::string& html, const std::string& baseFolder, const std::string& shown) {
  StopAnimations();
  PicturePage = false;
  PendingAnchor.reset();
  // The bars stay as they are until the new page is in: hiding them for the empty
  // document between two long pages would lay the new one out twice.
  const BarsFrozen frozen(FrozenBars);
  // Pictures are remembered by the name the page wrote; the next page may mean another
  // file by the same relative name.
  document()->clear();
  Pictures.Reset();
  ShownSizes.reset();
  const PageHead head = ScanPageHead(html);
  BaseFolder = head.BaseHref.empty() ? baseFolder : FileFolder(JoinPath(head.BaseHref, baseFolder));
  ApplyStyleSheets(head.StyleSheets);
  Shown = shown;
  ShownHtml = html;
  ShownFolder = baseFolder;
  // The document may ask for pictures while it reads the page already.
  MissingPictures.emplace();
  {
    // A folder the page's pictures share is looked for once, not once a picture.
    const DiskLookUpBatch lookUps;
    std::string prepared = PreparePage(html);
    setHtml(ToWide(prepared));
    // Kept only for printing, and only when it may have parts for the screen alone.
    ShownSource = MentionsScreenOnlyClass(prepared) ? std::move(prepared) : std::string();
    if (ZoomPercent != kZoomNormal) Zoomed();
    DayDocument.reset();
    PaintGround();
    if (NightLookOn()) {
      DayDocument.reset(document()->clone(this));
      PaintPageForNight(*document());
    }
    ResolvePictures();
  }
  const StringList missing = std::move(*MissingPictures);
  MissingPictures.reset();
  if (!missing.empty()) Loader.Prompts().ShowMessage(pictures::PicturesNotFound(missing));
}

// A view on the screen laid the page out, its pictures with it, as the page came in: they
// are decoded again for the sizes the zoom shows.
void PageBrowser::Zoomed() {
  ScaleDocument(*document(), ZoomPercent / double(kZoomNormal));
  StopAnimations();
  Pictures.Reset();
  ShownSizes.reset();
  for (const QTextFormat& format : document()->allFormats())
    if (format.isImageFormat()) {
      const QUrl name(format.toImageFormat().name());
      document()->addResource(QTextDocument::ImageResource, name, loadResource(QTextDocument::ImageResource, name));
    }
}

// The place read stays: the scroll position keeps its share of the page's height.
void PageBrowser::SetZoom(int percent) {
  percent = ClampZoom(percent);
  if (percent == ZoomPercent) return;
  ZoomPercent = percent;
  if (!ShownHtml.empty()) {
    const double before = std::max(1.0, document()->size().height());
    const int horz = HorzPosition();
    const int vert = VertPosition();
    const std::string html = ShownHtml;
    const std::string folder = ShownFolder;
    const std::string shown = Shown;
    Display(html, folder, shown);
    const double ratio = document()->size().height() / before;
    LayOut();
    horizontalScrollBar()->setValue(qRound(horz * ratio));
    verticalScrollBar()->setValue(qRound(vert * ratio));
    UpdateScrollBars();
  }
  emit ZoomChanged(ZoomPercent);
}

// Below a short page too.
void PageBrowser::PaintGround() {
  QPalette colours = viewport()->palette();
  colours.setColor(QPalette::Base, NightLookOn() ? NightPageGround() : palette().color(QPalette::Base));
  viewport()->setPalette(colours);
}

// The page is laid out again from its text, at the place it was read.
void PageBrowser::ShowInLook() {
  PaintGround();
  if (ShownHtml.empty()) return;
  const int position = verticalScrollBar()->value();
  Display(std::string(ShownHtml), std::string(ShownFolder), std::string(Shown));
  verticalScrollBar()->setValue(position);
  UpdateScrollBars();
}

// Qt asks for a picture only when it lays the page out, which a hidden view never does:
// a screen built hidden would report a missing picture when first shown. Each name is
// asked for now, once; the document keeps the answer for the layout.
// A picture linked many times has a format for each link, and one name.
void PageBrowser::ResolvePictures() {
  QSet<QString> asked;
  const auto ask = [&](const QString& name) {
    if (!asked.contains(name)) {
      asked.insert(name);
      document()->resource(QTextDocument::ImageResource, QUrl(name));
    }
  };
  for (const QTextFormat& format : document()->allFormats()) {
    if (format.isImageFormat()) ask(format.toImageFormat().name());
    if (format.hasProperty(QTextFormat::BackgroundImageUrl))
      ask(format.stringProperty(QTextFormat::BackgroundImageUrl));
  }
}

std::unique_ptr<QTextDocument> PageBrowser::PrintDocument() {
  // The day's colours on paper, whatever the screen shows.
  const QTextDocument& shownDoc = DocumentForPaper();
  // Parented to the view, a copy asks the view for its pictures and style sheets.
  if (!HasScreenOnlyParts(ShownSource)) return std::unique_ptr<QTextDocument>(shownDoc.clone(this));
  auto printed = std::make_unique<QTextDocument>(this);
  printed->setDefaultFont(shownDoc.defaultFont());
  printed->setDefaultTextOption(shownDoc.defaultTextOption());
  printed->setDocumentMargin(shownDoc.documentMargin());
  printed->setIndentWidth(shownDoc.indentWidth());
  printed->setDefaultStyleSheet(shownDoc.defaultStyleSheet());
  printed->setHtml(ToWide(WithoutScreenOnlyParts(ShownSource)));
  // Decoded once for the screen, animations at the frame they show.
  for (const QTextFormat& format : printed->allFormats())
    if (format.isImageFormat()) {
      const QUrl url(format.toImageFormat().name());
      printed->addResource(QTextDocument::ImageResource, url, shownDoc.resource(QTextDocument::ImageResource, url));
    }
  // Zoomed as the shown page is: printing takes the zoom off both alike.
  if (ZoomPercent != kZoomNormal) ScaleDocument(*printed, ZoomPercent / double(kZoomNormal));
  return printed;
}

void PageBrowser::ApplyStyleSheets(const StringList& hrefs) {
  AppliedSheets.clear();
  QString sheets;
  for (const std::string& href : hrefs) {
    const std::string name = Resolve(href);
    std::string css;
    Loader.LoadResource(css, name);
    sheets += ToWide(css);
    sheets += u'\n';
    AppliedSheets.push_back(name);
  }
  document()->setDefaultStyleSheet(sheets);
}

std::string PageBrowser::Resolve(const std::string& reference) const {
  if (reference.size() >= 2 && reference[1] == ':') return reference;
  return JoinPath(reference, BaseFolder);
}

QVariant PageBrowser::loadResource(int type, const QUrl& url) {
  // The document decodes data: addresses itself.
  if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) return {};
  if (type == QTextDocument::ImageResource)
    return HasUrlScheme(url) ? EmptyPicture() : LoadImage(Resolve(ReferenceText(url)), url);
  if (type == QTextDocument::StyleSheetResource && !HasUrlScheme(url)) {
    const std::string name = Resolve(ReferenceText(url));
    // Sheets linked as style sheets are applied already.
    for (const std::string& applied : AppliedSheets)
      if (SameText(applied, name)) return QString();
    std::string css;
    Loader.TryLoadResource(css, name);
    return ToWide(css);
  }
  // Never a null answer: the document would go to the disk on its own.
  return QString();
}

QVariant PageBrowser::LoadImage(const std::string& name, const QUrl& url) {
  if (LatinLowerCase(FileExtension(name)) == ".gif") return LoadGif(name, url);
  ResourceBytes bytes;
  if (!Loader.TryLoadResource(bytes, name)) return EmptyPicture();
  // By content, so a picture whose name does not tell its format still shows.
  const QImage image = Pictures.Decode(bytes.View(), ShownSize(url));
  return image.isNull() ? EmptyPicture() : image;
}

QSizeF PageBrowser::ShownSize(const QUrl& url) {
  if (!ShownSizes) ShownSizes = PictureSizes(*document());
  return ShownSizes->value(url);
}

QVariant PageBrowser::LoadGif(const std::string& name, const QUrl& url) {
  // Read without asking first: a missing animation is reported by the loader, or with the
  // page's others.
  std::string bytes;
  if (!MissingPictures)
    Loader.LoadResource(bytes, name);
  else if (!name.empty() && !Loader.TryLoadResource(bytes, name))
    MissingPictures->push_back(name);
  if (bytes.empty()) return EmptyPicture();
  const QImage first = Pictures.Decode(bytes, ShownSize(url));
  if (first.isNull()) return EmptyPicture();
  const QByteArray gif(bytes.data(), static_cast<qsizetype>(bytes.size()));
  auto* buffer = new QBuffer;
  buffer->setData(gif);
  auto* movie = new QMovie(buffer, "gif", this);
  buffer->setParent(movie);
  if (movie->frameCount() < 2) {
    delete movie;
    return first;
  }
  // Every frame at the first one's size and ratio.
  const qreal ratio = first.devicePixelRatio();
  if (ratio != 1) movie->setScaledSize(first.size());
  connect(movie, &QMovie::frameChanged, this, [this, movie, url, ratio](int) {
    QImage frame = movie->currentImage();
    frame.setDevicePixelRatio(ratio);
    document()->addResource(QTextDocument::ImageResource, url, frame);
    viewport()->update();
  });
  Animations.emplace_back(movie);
  // Started once the document has taken the first frame.
  QMetaObject::invokeMethod(movie, &QMovie::start, Qt::QueuedConnection);
  return first;
}

void PageBrowser::StopAnimations() {
  for (const QPointer<QMovie>& movie : Animations) delete movie.data();
  Animations.clear();
}

bool PageBrowser::ScrollToAnchor(const std::string& anchor) {
  const QString name = ToWide(anchor);
  if (name.isEmpty()) return false;
  const std::optional<int> place = AnchorPlace(*document(), name);
  if (!place) return false;
  // A hidden view has not laid the page out at the width it will show it.
  if (isVisible())
    ShowLineAtTop(*place);
  else
    PendingAnchor = place;
  return true;
}

// The line at the top of the view with the room above it that its block asks for, when it
// is the block's first line, and never less than the page's own margin: a heading keeps
// its top margin, and no letter touches the edge or the focus rim.
void PageBrowser::ShowLineAtTop(int position) {
  const QTextBlock block = document()->findBlock(position);
  const QRectF box = document()->documentLayout()->blockBoundingRect(block);
  const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  const bool first = !line.isValid() || line.lineNumber() == 0;
  const double top = box.top() + (line.isValid() ? line.y() : 0);
  const double room = std::max(document()->documentMargin(), first ? block.blockFormat().topMargin() : 0.0);
  GoToPosition(std::max(0, static_cast<int>(std::floor(top - room))));
}

void PageBrowser::showEvent(QShowEvent* event) {
  QTextBrowser::showEvent(event);
  if (const std::optional<int> place = std::exchange(PendingAnchor, std::nullopt)) ShowLineAtTop(*place);
}

void PageBrowser::ScrollToOrigin() {
  PendingAnchor.reset();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

void PageBrowser::LayOut() { document()->size(); }

void PageBrowser::RememberPosition() {
  if (Shown.empty() || HistoryIndex >= HistoryCount()) return;
  PageHistoryEntry& entry = History[static_cast<std::size_t>(HistoryIndex)];
  entry.Title = ToAnsi(documentTitle());
  entry.Position = VertPosition();
}

void PageBrowser::AddHistoryEntry(const std::string& name) {
  History.erase(History.begin(), History.begin() + HistoryIndex);
  History.insert(History.begin(), {name, ToAnsi(documentTitle()), VertPosition()});
  HistoryIndex = 0;
  if (History.size() > kHistoryMaxCount) History.resize(kHistoryMaxCount);
  emit HistoryChanged();
}

void PageBrowser::SetHistoryPos(int index) {
  if (index < 0 || index >= HistoryCount() || index == HistoryIndex) return;
  RememberPosition();
  const PageHistoryEntry entry = History[static_cast<std::size_t>(index)];
  const std::string file = SplitFragment(entry.Name).Name;
  if (Shown.empty() || !SameText(file, Shown)) ShowEntryPage(file);
  LayOut();
  verticalScrollBar()->setValue(entry.Position);
  HistoryIndex = index;
  emit HistoryChanged();
  UpdateScrollBars();
}

std::vector<PageHistoryEntry> PageBrowser::HistoryEntries() const {
  std::vector<PageHistoryEntry> entries = History;
  if (!Shown.empty() && HistoryIndex < HistoryCount()) {
    PageHistoryEntry& entry = entries[static_cast<std::size_t>(HistoryIndex)];
    entry.Title = ToAnsi(documentTitle());
    entry.Position = VertPosition();
  }
  return entries;
}

bool PageBrowser::RestoreHistory(std::vector<PageHistoryEntry> entries, int current) {
  std::vector<PageHistoryEntry> kept;
  int keptCurrent = -1;
  int newer = 0;  // kept entries newer than the current one
  for (int i = 0; i < static_cast<int>(entries.size()) && kept.size() < kHistoryMaxCount; ++i) {
    PageHistoryEntry& entry = entries[static_cast<std::size_t>(i)];
    if (!Loader.ResourceExists(SplitFragment(entry.Name).Name)) continue;
    if (i == current) keptCurrent = static_cast<int>(kept.size());
    if (i < current) ++newer;
    kept.push_back(std::move(entry));
  }
  History = std::move(kept);
  // A page gone leaves the older ones behind the next page opened.
  HistoryIndex = keptCurrent >= 0 ? keptCurrent : newer;
  if (keptCurrent >= 0) {
    const PageHistoryEntry& entry = History[static_cast<std::size_t>(keptCurrent)];
    ShowEntryPage(SplitFragment(entry.Name).Name);
    LayOut();
    verticalScrollBar()->setValue(entry.Position);
  }
  emit HistoryChanged();
  UpdateScrollBars();
  return keptCurrent >= 0;
}

void PageBrowser::ShowEntryPage(const std::string& name) {
  if (IsPictureExtension(LatinLowerCase(FileExtension(name)))) {
    Display(PictureHtml(name), AppDir(), name);
    return;
  }
  std::string html;
  Loader.LoadResource(html, name);
  Display(html, FileFolder(name), name);
}

std::string PageBrowser::HistoryName(int index) const {
  return index >= 0 && index < HistoryCount() ? History[static_cast<std::size_t>(index)].Name : std::string();
}

std::string PageBrowser::HistoryTitle(int index) const {
  return index >= 0 && index < HistoryCount() ? History[static_cast<std::size_t>(index)].Title : std::string();
}

void PageBrowser::OnAnchorClicked(const QUrl& url) {
  RunGuarded(Loader.Prompts(), [this, &url] {
    const std::string target = ReferenceText(url);
    bool handled = false;
    LinkClick(target, handled);
    if (!handled) FollowLink(target);
  });
}

void PageBrowser::LinkClick(const std::string& /*target*/, bool& /*handled*/) {}

void PageBrowser::FollowLink(const std::string& target) {
  const NameAndFragment link = SplitFragment(target);
  const bool inPage = link.Name.empty() && link.HasFragment;
  const std::string full = JoinPath(link.Name, FileFolder(Shown));
  const std::string ext = LatinLowerCase(FileExtension(link.Name));
  if (!inPage && !IsPageExtension(ext)) {
    if (IsPictureExtension(ext)) ShowPictureWithHistory(full);
    return;
  }
  const bool pageShown = !Shown.empty() && SameText(full, Shown);
  if (!inPage && !pageShown) {
    LoadPage(WithFragment({full, link.Fragment, link.HasFragment}));
    return;
  }
  // The page shown: only the scroll position changes, with a history entry.
  if (!Shown.empty()) RememberPosition();
  if (link.HasFragment) ScrollToAnchor(link.Fragment);
  if (!Shown.empty()) AddHistoryEntry(WithFragment({Shown, link.Fragment, link.HasFragment}));
  UpdateScrollBars();
}

void PageBrowser::ShowPictureWithHistory(const std::string& fullName) {
  RememberPosition();
  Display(PictureHtml(fullName), AppDir(), fullName);
  ScrollToOrigin();
  AddHistoryEntry(fullName);
  UpdateScrollBars();
}

int PageBrowser::HorzPosition() const { return horizontalScrollBar()->value(); }

void PageBrowser::SetHorzPosition(int position) {
  horizontalScrollBar()->setValue(position);
  UpdateScrollBars();
}

int PageBrowser::VertPosition() const { return verticalScrollBar()->value(); }

void PageBrowser::GoToPosition(int position) {
  if (position > verticalScrollBar()->maximum()) LayOut();
  verticalScrollBar()->setValue(position);
  UpdateScrollBars();
}

void PageBrowser::SetShowHorzBar(bool on) {
  ShowHorz = on;
  UpdateScrollBars();
}

void PageBrowser::SetShowVertBar(bool on) {
  ShowVert = on;
  UpdateScrollBars();
}

void PageBrowser::UpdateScrollBars() {
  if (FrozenBars) return;
  TrimTableRounding();
  {
    const BarsFrozen frozen(FrozenBars);
    // A bar shown narrows the page, which may call for the other bar: settle in rounds.
    for (int round = 0; round < 3; ++round) {
      const bool horz = ShowHorz && horizontalScrollBar()->maximum() > 0;
      const bool vert = ShowVert && verticalScrollBar()->maximum() > 0;
      if (horz == !HBar->isHidden() && vert == !VBar->isHidden()) break;
      HBar->setVisible(horz);
      VBar->setVisible(vert);
      PlaceBars();
    }
  }
  if (!VBar->isHidden()) Mirror(*VBar, *verticalScrollBar());
  if (!HBar->isHidden()) Mirror(*HBar, *horizontalScrollBar());
}

// The engine's own range counts a table's rounding to whole pixels as page to scroll to.
void PageBrowser::TrimTableRounding() {
  QScrollBar* own = horizontalScrollBar();
  if (own->maximum() <= 0 || document()->textWidth() < 0) return;
  const int past = PageWidthNeeded(*document()) - viewport()->width();
  if (past < own->maximum()) own->setMaximum(std::max(0, past));
}

void PageBrowser::PlaceBars() {
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const bool horz = !HBar->isHidden();
  const bool vert = !VBar->isHidden();
  setViewportMargins(0, 0, vert ? extent : 0, horz ? extent : 0);
  // The horizontal bar takes the whole bottom edge, the vertical one the rest of the right.
  if (horz) HBar->setGeometry(0, height() - extent, width(), extent);
  if (vert) VBar->setGeometry(width() - extent, 0, extent, height() - (horz ? extent : 0));
}

bool PageBrowser::event(QEvent* e) {
  if (e->type() == NightLookChanged()) ShowInLook();
  const bool result = QTextBrowser::event(e);
  if (e->type() == QEvent::Resize || e->type() == QEvent::StyleChange) {
    {
      const BarsFrozen frozen(FrozenBars);
      PlaceBars();
    }
    UpdateScrollBars();
  }
  return result;
}

bool PageBrowser::FindText(const std::string& text) {
  const QTextCursor caret = textCursor();
  const int horz = HorzPosition();
  const int vert = VertPosition();
  const QString wide = ToWide(text);
  bool found = find(wide);
  if (!found) {
    setTextCursor(QTextCursor(document()));
    found = find(wide);
  }
  if (!found) {
    setTextCursor(caret);
    horizontalScrollBar()->setValue(horz);
    verticalScrollBar()->setValue(vert);
  }
  UpdateScrollBars();
  if (found) ShowFoundWithWhatFollows();
  return found;
}

// A found word brought to the last visible line would hide what is said of it below:
// it is shown a quarter down the view instead, unless it already stands above there.
void PageBrowser::ShowFoundWithWhatFollows() {
  const int height = viewport()->height();
  const QRect found = cursorRect();
  if (found.top() >= 0 && found.bottom() < height / 2) return;
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + found.top() - height / 4);
}

void PageBrowser::SetNoSelect(bool on) {
  NoSelectOn = on;
  setTextInteractionFlags(on ? Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard : Qt::TextBrowserInteraction);
}

void PageBrowser::SetDefFontName(const std::string& name) {
  QFont face = font();
  face.setFamily(ToWide(name));
  setFont(face);
}

void PageBrowser::SetDefFontSize(int points) {
  if (points <= 0) return;
  QFont face = font();
  face.setPointSize(points);
  setFont(face);
}

void PageBrowser::paintEvent(QPaintEvent* event) {
  QTextBrowser::paintEvent(event);
  if (hasFocus()) PaintFocusRim(viewport(), palette());
}

void PageBrowser::focusInEvent(QFocusEvent* event) {
  QTextBrowser::focusInEvent(event);
  viewport()->update();
}

void PageBrowser::focusOutEvent(QFocusEvent* event) {
  QTextBrowser::focusOutEvent(event);
  viewport()->update();
}

// Scrolling moves the pixels on the screen, the rim with them: it is drawn again.
void PageBrowser::scrollContentsBy(int dx, int dy) {
  QTextBrowser::scrollContentsBy(dx, dy);
  if (hasFocus()) viewport()->update();
}

}  // namespace remont
