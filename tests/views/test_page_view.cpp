/*
 * Drives a PageView the way a user would and checks what comes of it: pages, pictures and styles
 * read from an archive, anchors and scrolling, history, links, search and scroll bars. The fixture
 * fills an archive with small pages, opens a 400 by 300 view on it, and the tests then load pages
 * or click links and read back the document, the history, the messages in Prompts.Log and the
 * targets in Shell.Opened. Direct loads report a missing page by an exception, while clicks turn
 * it into a logged message. Positions and pictures depend on layout, so many tests force one
 * before they look.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <memory>

#include "archive/ArchiveMessages.h"
#include "common/CraftedPictures.h"
#include "common/HostilePages.h"
#include "controls/ContentsTree.h"
#include "pages/PagePreparation.h"
#include "pictures/LoadPicture.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "views/PageView.h"
#include "views/ViewFixture.h"

namespace remont::test {
namespace {

// Records every resource the document asks for, as the page wrote it.
class RecordingHtml : public PageView {
 public:
  using PageView::PageView;
  // Entries have the form "type:name" in the order of asking. Type 2 is Qt's
  // QTextDocument::ImageResource, so a picture p.png reads "2:p.png".
  std::vector<std::string> Asked;

 protected:
  QVariant loadResource(int type, const QUrl& name) override {
    // Encoding a QUrl turns a backslash into %5C, so the name is decoded again to match the page's
    // own spelling. The entry is added before the base class runs, so a request that ends in a
    // missing file is recorded too.
    Asked.push_back(std::to_string(type) + ":" + ToAnsi(QUrl::fromPercentEncoding(name.toEncoded())));
    return PageView::loadResource(type, name);
  }
};

// Title and body go in as they are, without escaping, so callers can pass markup but must escape
// any special characters themselves.
std::string Page(const std::string& title, const std::string& body) {
  return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

// Enough paragraphs to push what follows well below the first screen.
std::string Filler() {
  // The numbers make the lines differ, but none of them contains a word that the tests look up,
  // such as "target" or "Inside".
  std::string text;
  for (int i = 0; i < 150; ++i) text += "<p>line " + std::to_string(i) + "</p>";
  return text;
}

// The filler after the anchor matters as much as the one before it: without text below, the scroll
// range would end before "s2" could reach the top of the view.
std::string LongPage(const std::string& title) {
  return Page(title, "<img src=\"pics\\p.png\">" + Filler() + "<p><a name=\"s2\">Section two</a></p>" + Filler());
}

// Headings reached through anchors of every shape, with the manual's margins, and the
// links to them at the foot of the page and of another one.
std::string HeadingsPage() {
  // The two rules give ExpectHeadingAtTop both of its cases: the 14px margin can exceed the
  // document's own margin, while the zero margin of p.term makes the document margin decide.
  const std::string style = "<style>h2 { margin-top: 14px; margin-bottom: 4px; } p.term { margin-top: 0px; }</style>";
  const std::string foot =
      "<p><a href=\"#inside\">inside</a> <a href=\"#before\">before</a> <a href=\"#id\">id</a> "
      "<a href=\"#term\">term</a></p>";
  // The four targets are a name inside the heading, an empty anchor just before it, an id on the
  // heading itself, and a name around bold text in a plain paragraph. Filler follows the last
  // target, so it too can be scrolled to the top.
  return "<html><head>" + style + "</head><body><p><a name=\"top\">Top</a></p>" + Filler() +
         "<h2><a name=\"inside\">Inside</a></h2>" + Filler() + "<a name=\"before\"></a><h2>Before</h2>" + Filler() +
         "<h2 id=\"id\">Id</h2>" + Filler() + "<p class=\"term\"><a name=\"term\"><b>Term</b></a> meaning</p>" +
         Filler() + foot + "</body></html>";
}

// Tables 25 deep with an anchor and a link at the bottom, under the page's style sheet:
// the engine alone lays it out for minutes.
std::string DeepTablesPage() {
  // Both strings grow in the same loop, so the opening and closing tags balance at any depth. Each
  // level carries its own Piece(i), which lets the test check that text from all 25 levels
  // survives and stays in order.
  std::string opens, closes;
  for (std::size_t i = 0; i < 25; ++i) {
    opens += "<table border=\"1\"><tr><td>" + Piece(i) + " ";
    closes += "</td></tr></table>";
  }
  return "<html><head><link rel=\"stylesheet\" href=\"..\\css\\style.css\"></head><body>"
         "<p class=\"red\">" +
         A("Красный текст") + "</p>" + Filler() + opens + "<a name=\"deep\" href=\"a.htm\">bottom</a>" + closes +
         Filler() + "</body></html>";
}

// Recursive: the deepest child counts, plus one if this frame is itself a table. Frames that are
// not tables, such as the root, add nothing, so a root holding a table inside a table gives 0 + 1
// + 1 = 2.
int TableDepth(const QTextFrame& frame) {
  int deepest = 0;
  for (const QTextFrame* child : frame.childFrames()) deepest = std::max(deepest, TableDepth(*child));
  return deepest + (qobject_cast<const QTextTable*>(&frame) ? 1 : 0);
}

// Far more folders up than any test folder lies deep.
std::string Climb() {
  // Steps beyond the root of a drive have no further effect in a Windows path, so the surplus does
  // no harm and the result can be followed by a path counted from the root.
  std::string up;
  for (int i = 0; i < 32; ++i) up += "..\\";
  return up;
}

// Gives each test a fresh archive and a shown, empty view. Tests that need other pages call
// Archive again and then load from it.
class PageViewTest : public ResourceFixture {
 protected:
  PageViewTest() {
    // The names are chosen to collide or to be absent on purpose: c.htm lies both in the root and
    // in pages, d.htm only in the root, and gone.png and gone.gif are referred to but not stored.
    // The pictures differ in format and size, so a mix-up would show in a size check.
    std::vector<ArchiveItem> items = {
        {"css\\style.css", "p.red { color: #ff0000; }"},
        {"pages\\a.htm", "<html><head><title>" + A("Страница A") +
                             "</title><link rel=\"stylesheet\" href=\"..\\css\\style.css\"></head><body>"
                             "<p class=\"red\">" +
                             A("Красный текст") +
                             "</p>"
                             "<img src=\"pics\\p.png\"><img src=\"pics/b.bmp\"><img src=\"..\\pics\\j.jpg\">"
                             "<img src=\"pics\\gone.png\" width=\"30\" height=\"20\"></body></html>"},
        {"pages\\pics\\p.png", PictureBytes("PNG", Qt::red, 10, 10)},
        {"pages\\pics\\b.bmp", PictureBytes("BMP", Qt::green, 12, 12)},
        {"pics\\j.jpg", PictureBytes("JPG", Qt::blue, 16, 16)},
        {"pages\\b.htm", LongPage("B")},
        {"pages\\deep.htm", DeepTablesPage()},
        {"pages\\photo.jpeg", PictureBytes("JPG", Qt::white, 20, 20)},
        {"pages\\anim.htm", Page("Anim", "<img src=\"anim.gif\"><img src=\"gone.gif\">")},
        {"pages\\anim.gif", AnimatedGif({0, 1})},
        {"pages\\heads.htm", HeadingsPage()},
        {"pages\\foot.htm", Page("Foot", Filler() + "<p><a href=\"heads.htm#before\">there</a></p>")},
        {"c.htm", Page("Root C", "")},
        {"pages\\c.htm", Page("Pages C", "")},
        {"d.htm", Page("Root D", "")},
        {"find.htm", Page("Find", "<p>first word</p>" + Filler() + "<p>target</p><p>" + A("Рус текст") + "</p>")},
    };
    // Small files claiming huge pictures, one of them shown small.
    std::string huge;
    // At four bytes a pixel, one 4000 by 4000 picture would take 64,000,000 bytes when decoded in
    // full, and the page shows three of them.
    for (int i = 0; i < 3; ++i) {
      items.push_back({"pages\\huge" + std::to_string(i) + ".jpg", ClaimingJpeg(4000, 4000)});
      huge += "<img src=\"huge" + std::to_string(i) + ".jpg\">";
    }
    // The large claimed size against a 200 by 100 place on the page separates the size a picture
    // is decoded at from the size it reports.
    items.push_back({"pages\\small.jpg", ClaimingJpeg(8000, 8000)});
    items.push_back({"pages\\huge.htm", Page("Huge", huge + "<img src=\"small.jpg\" width=\"200\" height=\"100\">")});
    // One page more than the history keeps, so loading all 21 pushes the first one out.
    for (int i = 1; i <= 21; ++i)
      items.push_back({"h\\p" + std::to_string(i) + ".htm", Page("T" + std::to_string(i), Filler())});
    Archive(items);
    View = std::make_unique<RecordingHtml>(Loader, Shell);
    // The size is fixed because line breaks, anchor positions and scroll ranges follow from it.
    View->resize(400, 300);
    View->show();
    // Waits until the window is really on screen, since geometry read earlier could still change.
    // This is an EXPECT because GoogleTest's fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(View.get()));
  }

  // The picture the document holds for a reference as the page wrote it.
  QImage Picture(const std::string& reference) const {
    return View->document()->resource(QTextDocument::ImageResource, QUrl(ToWide(reference))).value<QImage>();
  }
  // Returns the first block that contains the text, or an invalid block when there is none.
  // Callers assert isValid() before they touch its fragments or format.
  QTextBlock BlockWith(const QString& text) const {
    for (QTextBlock block = View->document()->begin(); block.isValid(); block = block.next())
      if (block.text().contains(text)) return block;
    return {};
  }
  // The two parts are joined without a separator, so AppDir() has to end in one.
  std::string Full(const std::string& name) const { return AppDir() + name; }
  // Emits the browser's signal directly, so the view reacts as to a click, though the link need
  // not exist in the page. ClickLink is the one that goes through the mouse.
  void Click(const std::string& target) { emit View->anchorClicked(QUrl(ToWide(target))); }
  // A press and release on the link's text, brought into the view first.
  void ClickLink(const QString& href) {
    // Searches fragment by fragment, because the link's address is part of the character format
    // and one block can hold several links, as the foot of HeadingsPage does.
    for (QTextBlock block = View->document()->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorHref() == href) {
          QTextCursor place(View->document());
          // One character into the link, so that the point clicked falls inside its text and not
          // on the border with what precedes it.
          place.setPosition(it.fragment().position() + 1);
          QRect at = View->cursorRect(place);
          if (at.top() < 0 || at.bottom() >= View->viewport()->height()) {
            // cursorRect is relative to the viewport, so adding the scroll position gives the
            // place in the page, and taking off half the height centres it. With the view at 1000,
            // a link at 500 and a height of 300, the new position is 1000 + 500 - 150 = 1350.
            View->GoToPosition(View->VertPosition() + at.top() - View->viewport()->height() / 2);
            // The scroll has moved the link, so the old rectangle no longer says where to click.
            at = View->cursorRect(place);
          }
          QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, at.center() + QPoint(1, 0));
          // Must leave the loops here: the click may have loaded another page, and then the block
          // and the iterator refer to content that is gone.
          return;
        }
    // Not fatal, so the calling test goes on and reports its own checks as well.
    ADD_FAILURE() << "no link to " << href.toStdString();
  }
  // Loads p1 first, so afterwards index 0 of the history is p<count> and higher indexes are older
  // pages.
  void LoadHistoryPages(int count) {
    for (int i = 1; i <= count; ++i) View->LoadPage("h\\p" + std::to_string(i) + ".htm");
  }

  // Declared before View, so it is destroyed after the view that was given it.
  RecordingShell Shell;
  std::unique_ptr<RecordingHtml> View;
};

TEST_F(PageViewTest, APageTakesItsPicturesAndStyleSheetFromTheArchive) {
  View->LoadPage("pages\\a.htm");
  // Asking for the size makes Qt lay the document out, so the picture sizes and the messages
  // checked next are final.
  View->document()->size();
  EXPECT_EQ(View->CurrentFile(), Full("pages\\a.htm"));
  EXPECT_EQ(ToAnsi(View->documentTitle()), A("Страница A"));
  EXPECT_EQ(Picture("pics\\p.png").size(), QSize(10, 10));
  EXPECT_EQ(Picture("pics/b.bmp").size(), QSize(12, 12));
  EXPECT_EQ(Picture("..\\pics\\j.jpg").size(), QSize(16, 16));
  // A missing picture other than a GIF is drawn empty, without a message.
  EXPECT_EQ(Picture("pics\\gone.png").size(), QSize(1, 1));
  EXPECT_TRUE(Prompts.Log.empty());
  const QTextBlock red = BlockWith(ToWide(A("Красный текст")));
  ASSERT_TRUE(red.isValid());
  // Shows that the linked sheet was applied: the red comes from the p.red rule in css\style.css,
  // found by a path relative to the page's folder.
  EXPECT_EQ(red.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
  // Nothing was asked for twice; the style sheet came through its link, not the document.
  EXPECT_EQ(View->Asked,
            (std::vector<std::string>{"2:pics\\p.png", "2:pics/b.bmp", "2:..\\pics\\j.jpg", "2:pics\\gone.png"}));
}

// Pictures are decoded at the size they are shown and within the page's budget, while
// the page is laid out with their own sizes.
TEST_F(PageViewTest, PicturesTakeTheSizeTheyAreShownWithinThePagesBudget) {
  View->LoadPage("pages\\huge.htm");
  // The view is 400 wide, so pictures 4000 wide cannot share a line and stack up to at least
  // 12000, however small they were decoded.
  EXPECT_GE(View->document()->size().height(), 3 * 4000);
  std::int64_t decoded = 0;
  for (int i = 0; i < 3; ++i) {
    const QImage picture = Picture("huge" + std::to_string(i) + ".jpg");
    // The device-independent size is the pixel size divided by the picture's pixel ratio, so a
    // smaller decoded picture can still report its full size: 1000 pixels at a ratio of 0.25 count
    // as 4000.
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(4000, 4000));
    decoded += picture.sizeInBytes();
  }
  const QImage small = Picture("small.jpg");
  // The decoded width may lie between the 200 it is shown at and twice that, far below the 8000
  // the file claims.
  EXPECT_LE(small.width(), 2 * 200);
  EXPECT_GE(small.width(), 200);
  EXPECT_EQ(small.deviceIndependentSize().toSize(), QSize(8000, 8000));
  decoded += small.sizeInBytes();
  // The budget covers the page as a whole, so the sum of the four pictures is compared and not
  // each one alone.
  EXPECT_LE(decoded, PictureBudget::kPageBytes);
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(PageViewTest, APageNestedPastTheEnginesMeansKeepsItsTextAnchorsLinksAndStyles) {
  View->LoadPage("pages\\deep.htm#deep");
  EXPECT_GT(View->VertPosition(), 0);
  // At least one table must remain, so flattening the whole page to plain text would fail as well
  // as keeping all 25 levels.
  const int depth = TableDepth(*View->document()->rootFrame());
  EXPECT_GE(depth, 1);
  EXPECT_LE(depth, PageLimits().MaxTableDepth);
  const QString text = View->document()->toPlainText();
  qsizetype at = 0;
  // Each search starts where the last one matched, so the pieces must appear in order of depth. A
  // lost piece gives -1, which ends the loop and fails the check below.
  for (std::size_t i = 0; i < 25 && at >= 0; ++i) at = text.indexOf(QString::fromStdString(Piece(i)), at);
  EXPECT_GE(at, 0) << "a piece of text is lost";
  const QTextBlock bottom = BlockWith(QStringLiteral("bottom"));
  ASSERT_TRUE(bottom.isValid());
  // The engine gives the anchor's name to its first character only.
  QString linked;
  // The anchor's name on the first character splits "bottom" into several fragments. The link text
  // is therefore put together from the pieces, and the name may be found on any of them.
  bool named = false;
  for (auto piece = bottom.begin(); !piece.atEnd(); ++piece) {
    const QTextCharFormat format = piece.fragment().charFormat();
    if (format.anchorHref() == QStringLiteral("a.htm")) linked += piece.fragment().text();
    named |= format.anchorNames().contains(QStringLiteral("deep"));
  }
  EXPECT_EQ(linked, QStringLiteral("bottom"));
  EXPECT_TRUE(named);
  const QTextBlock red = BlockWith(ToWide(A("Красный текст")));
  ASSERT_TRUE(red.isValid());
  EXPECT_EQ(red.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
}

TEST_F(PageViewTest, AnAnimatedGifAnimatesAndAMissingGifIsReported) {
  View->LoadPage("pages\\anim.htm");
  View->document()->size();
  EXPECT_EQ(Picture("anim.gif").pixelColor(0, 0), QColor(Qt::red));
  // Waiting runs the event loop, without which the picture could not move on to its green frame.
  // The limit of 3000 milliseconds is an upper bound, as the wait ends once the colour changes.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Picture("anim.gif").pixelColor(0, 0) == QColor(Qt::green); }, 3000));
  // One message for two pictures: the stored anim.gif causes none.
  ASSERT_EQ(Prompts.Log.size(), 1u);
  EXPECT_NE(Prompts.Log[0].Text.find("gone.gif"), std::string::npos);
}

// A hidden view lays nothing out, and Qt asks for pictures only at layout: a screen
// built hidden would report a page's missing picture only when first shown.
TEST_F(PageViewTest, AHiddenViewResolvesThePicturesOfAPageWhileItLoads) {
  // A second view, not shown until the page has loaded. The fixture's own view is already visible
  // and could not show this case.
  RecordingHtml hidden(Loader, Shell);
  hidden.LoadPage("pages\\anim.htm");
  ASSERT_EQ(Prompts.Log.size(), 1u);
  EXPECT_NE(Prompts.Log[0].Text.find("gone.gif"), std::string::npos);
  EXPECT_EQ(hidden.Asked, (std::vector<std::string>{"2:anim.gif", "2:gone.gif"}));
  hidden.resize(400, 300);
  hidden.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&hidden));
  // The layout after showing must reuse what was resolved during the load: the message count and
  // the two requests stay as they were.
  hidden.document()->size();
  EXPECT_EQ(Prompts.Log.size(), 1u);
  EXPECT_EQ(hidden.Asked.size(), 2u);
  // The next page reports only its own pictures.
  hidden.LoadPage("c.htm");
  // c.htm has no pictures, so a list of missing names carried over from anim.htm would show up
  // here as a second message.
  EXPECT_EQ(Prompts.Log.size(), 1u);
}

// One box a missing picture made a page of a hundred thousand of them a hundred thousand
// boxes: the page's missing pictures are one message.
TEST_F(PageViewTest, ThePicturesAPageMissesAreOneMessage) {
  std::string pictures;
  // Fifty GIFs are reported, while the missing PNG added to the page is drawn empty. The expected
  // count is therefore 50 and not 51.
  for (int i = 0; i < 50; ++i) pictures += "<img src=\"gone/m" + std::to_string(i) + ".gif\">";
  Archive({{"many.htm", "<html><body>" + pictures + "<img src=\"gone/plain.png\"></body></html>"}});
  View->LoadPage("many.htm");
  View->document()->size();
  ASSERT_EQ(Prompts.Log.size(), 1u);
  const std::string& text = Prompts.Log[0].Text;
  EXPECT_NE(text.find(A("Не найдены файлы: 50")), std::string::npos);
  EXPECT_NE(text.find("m0.gif"), std::string::npos);
  // m0 to m9 are the first ten names. Finding m9 but not m10 pins the list to ten entries, while
  // the count still covers all 50.
  EXPECT_NE(text.find("m9.gif"), std::string::npos);
  EXPECT_EQ(text.find("m10.gif"), std::string::npos) << "the first names only";
}

TEST_F(PageViewTest, AFloodOfMissingStyleSheetsCanBeEndedAtTheSecondBox) {
  std::string links;
  for (int i = 0; i < 1000; ++i) links += "<link rel=\"stylesheet\" href=\"gone" + std::to_string(i) + ".css\">";
  Archive({{"sheets.htm", "<html><head>" + links + "</head><body>text</body></html>"}});
  // One prepared answer is enough: the second box offers to skip the rest, and after a yes the
  // other 998 missing sheets raise no box.
  Prompts.SkipAnswers = {true};
  // Loads under the program's error boundary with the recording prompts, and the page's text must
  // still be there afterwards.
  RunGuarded(Prompts, [&] { View->LoadPage("sheets.htm"); });
  ASSERT_EQ(Prompts.Log.size(), 2u);
  EXPECT_TRUE(Prompts.Log[1].OfferedSkip);
  EXPECT_EQ(ToAnsi(View->toPlainText()), "text");
}

TEST_F(PageViewTest, AFragmentScrollsToItsAnchorAndAJumpInThePageReloadsNothing) {
  View->LoadPage("pages\\b.htm#s2");
  const int anchored = View->VertPosition();
  EXPECT_GT(anchored, 0);
  EXPECT_EQ(View->HistoryName(0), Full("pages\\b.htm") + "#s2");

  // Moves away from the anchor first, so that returning to the same position proves a scroll took
  // place.
  View->GoToPosition(10);
  View->Asked.clear();
  // A QTextDocument's revision rises when its content is edited, so an equal number afterwards,
  // together with an empty Asked, shows that the page was not built again.
  const int revision = View->document()->revision();
  View->LoadPage("pages\\b.htm#s2");
  EXPECT_EQ(View->VertPosition(), anchored);
  View->LoadPage("pages\\b.htm");
  EXPECT_EQ(View->VertPosition(), anchored);  // the same page without anchor stays put
  View->LoadPage("pages\\b.htm#nowhere");
  EXPECT_EQ(View->VertPosition(), anchored);
  EXPECT_TRUE(View->Asked.empty());
  EXPECT_EQ(View->document()->revision(), revision);
  // Loading the page that is already shown adds no entry, whatever the fragment. The clicked "#s2"
  // in the test of unhandled links does add one.
  EXPECT_EQ(View->HistoryCount(), 1);

  View->LoadPage("pages\\a.htm#nowhere");  // another page, unknown anchor: the top
  EXPECT_EQ(View->VertPosition(), 0);
  EXPECT_EQ(View->HistoryCount(), 2);
}

// The heading's first line whole at the top of the view, the room its block asks for
// above it (never less than the page's margin, where the focus rim is drawn) shown too.
void ExpectHeadingAtTop(const PageView& view, const QString& heading) {
  // Compares the whole text of a block, so the caller must pass the complete line, and text that
  // merely contains the heading does not match.
  QTextBlock block = view.document()->begin();
  while (block.isValid() && block.text() != heading) block = block.next();
  ASSERT_TRUE(block.isValid()) << heading.toStdString();
  const QRectF box = view.document()->documentLayout()->blockBoundingRect(block);
  // The larger of the two margins counts. A heading that asks for 14 against a document margin of
  // 4 should start 14 below the top of the view, and one that asks for 0 should start 4 below.
  const double room = std::max(view.document()->documentMargin(), block.blockFormat().topMargin());
  const double above = box.top() - view.VertPosition();
  // Scroll positions are whole pixels while block positions are fractional, above all when zoomed,
  // so one pixel either way is allowed.
  EXPECT_GE(above, room - 1) << heading.toStdString();
  EXPECT_LE(above, room + 1) << heading.toStdString();
  // The bottom of the first line must also lie within the viewport, or the heading would be cut
  // off below.
  EXPECT_LE(box.top() + block.layout()->lineAt(0).height() - view.VertPosition(), view.viewport()->height());
}

TEST_F(PageViewTest, ALinkAtThePagesFootShowsItsHeadingWholeWithItsTopMargin) {
  // The term's expected text is "Term meaning" because the helper compares whole blocks. The zoom
  // levels above and below 100 check that margin and position scale together.
  const struct {
    const char* Href;
    QString Heading;
    int Zoom;
  } cases[] = {
      {"#inside", "Inside", 100},     {"#before", "Before", 100}, {"#id", "Id", 100},
      {"#term", "Term meaning", 100}, {"#inside", "Inside", 150}, {"#before", "Before", 67},
  };
  for (const auto& c : cases) {
    View->SetZoom(c.Zoom);
    View->LoadPage("pages\\heads.htm");
    // Starts from the very bottom, where the links are, so the view has to scroll up to reach the
    // heading.
    View->GoToPosition(View->VertBar()->maximum());
    ClickLink(QString::fromLatin1(c.Href));
    ExpectHeadingAtTop(*View, c.Heading);
  }
  View->SetZoom(100);
  View->LoadPage("pages\\foot.htm");  // the heading on another page
  View->GoToPosition(View->VertBar()->maximum());
  ClickLink("heads.htm#before");
  EXPECT_EQ(View->CurrentFile(), Full("pages\\heads.htm"));
  ExpectHeadingAtTop(*View, "Before");
  View->hide();  // a view that loads before it shows puts the heading there once shown
  View->LoadPage("pages\\heads.htm#id");
  View->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
  ExpectHeadingAtTop(*View, "Id");
}

TEST_F(PageViewTest, ARelativeNameIsTriedInThePreviousPagesFolderFirst) {
  View->LoadPage("pages\\a.htm");
  View->LoadPage("c.htm");
  // Both c.htm and pages\c.htm exist. The page before was in pages, so its neighbour wins over the
  // one in the root.
  EXPECT_EQ(View->CurrentFile(), Full("pages\\c.htm"));
  View->LoadPage("d.htm");
  // pages has no d.htm, so the name falls back to the root of the manual.
  EXPECT_EQ(View->CurrentFile(), Full("d.htm"));
}

TEST_F(PageViewTest, AMissingPageIsAnErrorAndChangesNothing) {
  View->LoadPage("pages\\a.htm");
  try {
    View->LoadPage("pages\\nope.htm#x");
    FAIL() << "no error";
  } catch (const PageNotFoundError& e) {
    // The message names the page as it was asked for, without the fragment.
    EXPECT_EQ(std::string(e.what()), A("Не найден файл: pages\\nope.htm"));
  }
  // The failed load must leave the view on the old page and the history at one entry, and as the
  // error was thrown, no box has been shown.
  EXPECT_EQ(View->CurrentFile(), Full("pages\\a.htm"));
  EXPECT_EQ(View->HistoryCount(), 1);
  EXPECT_TRUE(Prompts.Log.empty());
}

// Links, pictures and names loaded as the contents tree and the search index load them:
// whatever leaves the manual is not found, though it is there beside it.
TEST_F(PageViewTest, ALinkAPictureOrAPageNameThatLeavesTheManualIsNotFound) {
  TestFolder outside;
  const std::string secret = outside.Write("secret.png", PictureBytes("PNG", Qt::red, 10, 10));
  // substr(3) drops the drive part such as "C:\", which leaves the path from the root. After the
  // climb it names the same file in relative form.
  const std::string climbing = Climb() + secret.substr(3);  // from the root down to it
  Archive({{"out.htm", Page("Out", "<img src=\"" + secret + "\"><img src=\"" + climbing + "\">")}});
  View->LoadPage("out.htm");
  View->document()->size();                        // the pictures are asked for as the page is laid out
  EXPECT_EQ(Picture(secret).size(), QSize(1, 1));  // drawn empty, as any missing picture
  EXPECT_EQ(Picture(climbing).size(), QSize(1, 1));
  const std::string page = outside.Write("secret.htm", Page("Secret", ""));
  std::string slashed = Climb() + page.substr(3);
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  // The same page as an absolute path, as a relative climb with backslashes, and as one with
  // forward slashes, so that no spelling gets round the rule.
  for (const std::string& name : {page, Climb() + page.substr(3), slashed}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(View->LoadPage(name), PageNotFoundError);
    // Cleared for each name, so that the single message expected next must come from the click.
    Prompts.Log.clear();
    Click(name);
    ASSERT_EQ(Prompts.Log.size(), 1u);
    EXPECT_EQ(Prompts.Log[0].Kind, "error");
    EXPECT_EQ(View->CurrentFile(), Full("out.htm"));
  }
}

TEST_F(PageViewTest, TheHistoryKeepsTwentyPagesWithTitlesAndPositions) {
  LoadHistoryPages(21);
  ASSERT_EQ(View->HistoryCount(), 20);
  EXPECT_EQ(View->HistoryName(0), Full("h\\p21.htm"));
  // 21 pages were loaded, so index 19, the oldest one kept, is p2, and p1 has dropped out.
  EXPECT_EQ(View->HistoryName(19), Full("h\\p2.htm"));
  EXPECT_EQ(View->HistoryTitle(0), "T21");
  // An index just past the end gives an empty name and not an error.
  EXPECT_EQ(View->HistoryName(20), "");

  // Leaving a page stores its scroll position in its history entry. The 120 set here on p21 must
  // come back when the view returns to index 0, and the 60 set on p20 likewise at index 1.
  View->GoToPosition(120);
  // Created after the pages are loaded, so it counts the three moves below and not the loads.
  QSignalSpy changed(View.get(), &PageBrowser::HistoryChanged);
  View->SetHistoryPos(1);  // "html_back"
  EXPECT_EQ(View->CurrentFile(), Full("h\\p20.htm"));
  EXPECT_EQ(View->VertPosition(), 0);
  View->GoToPosition(60);
  View->SetHistoryPos(0);  // "html_forward"
  EXPECT_EQ(View->VertPosition(), 120);
  View->SetHistoryPos(1);
  EXPECT_EQ(View->VertPosition(), 60);
  EXPECT_EQ(changed.count(), 3);

  // The current position, a negative one and one equal to the count are ignored: neither the
  // position nor the signal count changes.
  for (int ignored : {1, -1, 20}) View->SetHistoryPos(ignored);
  EXPECT_EQ(View->HistoryPos(), 1);
  EXPECT_EQ(changed.count(), 3);
}

TEST_F(PageViewTest, GoingBackTwiceThenLoadingDropsTheNewerPages) {
  LoadHistoryPages(4);
  // The list is p4, p3, p2, p1 and index 2 is p2. The next load drops p4 and p3 and puts the new
  // page in front, leaving d, p2, p1.
  View->SetHistoryPos(2);
  View->LoadPage("d.htm");
  ASSERT_EQ(View->HistoryCount(), 3);
  EXPECT_EQ(View->HistoryPos(), 0);
  EXPECT_EQ(View->HistoryName(0), Full("d.htm"));
  EXPECT_EQ(View->HistoryName(1), Full("h\\p2.htm"));
  EXPECT_EQ(View->HistoryName(2), Full("h\\p1.htm"));
}

TEST_F(PageViewTest, TheTitleLabelShowsThePageAtTheHistoryPosition) {
  Label title(nullptr);
  View->TitleLabel = &title;
  LoadHistoryPages(2);
  EXPECT_EQ(title.text(), "T2");
  // Going back changes the label as a load does, because it follows the history position and not
  // the newest page.
  View->SetHistoryPos(1);
  EXPECT_EQ(title.text(), "T1");
}

TEST_F(PageViewTest, LinksGoToTheShellTheOwnerOrThePictureWindow) {
  // Each row gives a link, the view's settings and the expected outcome. A prefix is joined to the
  // action with "*", so "img" and "$next" give "img*next", while an empty prefix leaves "next"
  // alone. With handled still false the view follows the link itself, which is why photo.jpeg can
  // go to the shell and yet be unhandled.
  struct Case {
    const char* target;
    const char* prefix;
    bool picturesInWindow;
    bool pictureWindow;
    std::vector<std::string> actions;  // OnAction, then the picture window as "show:"
    std::vector<std::string> shell;
    bool handled;
  } cases[] = {
      {"HTTP://Example.COM/Guide", "", true, true, {}, {"HTTP://Example.COM/Guide||open"}, true},
      {"https://example.com/a.htm", "", true, true, {}, {"https://example.com/a.htm||open"}, true},
      {"ftp://example.com/f.zip", "", true, true, {}, {"ftp://example.com/f.zip||open"}, true},
      {"$next", "", true, true, {"next"}, {}, true},
      {"$next", "img", true, true, {"img*next"}, {}, true},
      {"$pages\\p2.htm", "html_load*html_see", true, true, {"html_load*html_see*pages\\p2.htm"}, {}, true},
      {"clip.swf", "img", true, true, {"swf*" + AppDir() + "pages\\clip.swf"}, {}, false},
      {"pic.JPG#x", "img", true, true, {"show:" + AppDir() + "pages\\a.htm|pic.JPG#x"}, {}, true},
      {"pic.png", "img", true, false, {"img*pic.png"}, {}, true},
      {"pic.bmp", "", false, true, {"pic.bmp"}, {}, true},
      {"b.htm#s2", "img", true, true, {}, {}, false},
      {"#s2", "img", true, true, {}, {}, false},
      {"doc.pdf", "img", true, true, {}, {"doc.pdf||open"}, false},
      {"photo.jpeg", "img", true, true, {}, {"photo.jpeg||open"}, false},
  };
  // Sets the page that relative targets belong to: the expected swf path in pages and the page
  // name given to the picture window both depend on it.
  View->LoadPage("pages\\a.htm");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::vector<std::string> raised;
    View->ActionPrefix = c.prefix;
    View->PicturesInWindow = c.picturesInWindow;
    View->OnAction = [&](const ParsedAction& a) {
      EXPECT_EQ(a.Height + a.X + a.Y, 0);
      raised.push_back(a.Action);
    };
    // Reset for every row, so a handler from the previous row cannot answer for a case without a
    // picture window.
    View->OnShowPicture = nullptr;
    if (c.pictureWindow)
      View->OnShowPicture = [&](const std::string& page, const std::string& picture) {
        raised.push_back("show:" + page + "|" + picture);
      };
    Shell.Opened.clear();
    bool handled = false;
    // Called directly and not through the signal, so an unhandled link is not followed and a.htm
    // stays the current page for the next row.
    View->LinkClick(c.target, handled);
    EXPECT_EQ(raised, c.actions);
    EXPECT_EQ(Shell.Opened, c.shell);
    EXPECT_EQ(handled, c.handled);
  }
}

TEST_F(PageViewTest, AFragmentLinkSelectsTheTreeNodeBeforeTheViewScrolls) {
  ContentsTree tree(Loader);
  tree.ActionTemplate = "html_load*html_see*insert";
  tree.FillFromLines({"A;pages\\a.htm", "B;pages\\b.htm"});
  View->LinkedTree = &tree;
  // Loaded before the connection is made, so that the recorded selection is the one the link
  // causes.
  View->LoadPage("pages\\a.htm");
  std::string fileWhenSelected;
  QObject::connect(tree.selectionModel(), &QItemSelectionModel::selectionChanged,
                   [&] { fileWhenSelected = View->CurrentFile(); });

  Click("b.htm#s2");
  // The tree's node is found without the fragment, while the history entry of the view keeps it.
  EXPECT_EQ(tree.SelectedPage(), "pages\\b.htm");
  EXPECT_EQ(fileWhenSelected, Full("pages\\a.htm"));
  EXPECT_EQ(View->CurrentFile(), Full("pages\\b.htm"));
  EXPECT_GT(View->VertPosition(), 0);
  EXPECT_EQ(View->HistoryName(0), Full("pages\\b.htm") + "#s2");
  // The word "insert" in the template is replaced by the page's name.
  EXPECT_EQ(tree.HistoryAction(0), "html_load*html_see*pages\\b.htm");
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(PageViewTest, UnhandledLinksAreFollowedByTheView) {
  View->LoadPage("pages\\b.htm");
  Click("#s2");
  EXPECT_GT(View->VertPosition(), 0);
  // The jump within the page has an entry of its own, so going back returns to the top and going
  // forward to the anchor, though the file is the same.
  ASSERT_EQ(View->HistoryCount(), 2);
  EXPECT_EQ(View->HistoryName(0), Full("pages\\b.htm") + "#s2");
  View->SetHistoryPos(1);
  EXPECT_EQ(View->VertPosition(), 0);
  View->SetHistoryPos(0);
  EXPECT_GT(View->VertPosition(), 0);

  Click("photo.jpeg");  // to the shell and, unhandled, shown as a picture page
  EXPECT_EQ(Shell.Opened, std::vector<std::string>{"photo.jpeg||open"});
  EXPECT_EQ(View->CurrentFile(), Full("pages\\photo.jpeg"));
  EXPECT_EQ(View->HistoryCount(), 3);
  View->document()->size();
  // A picture page refers to its picture by the full name, so that name is the key here.
  EXPECT_EQ(Picture(Full("pages\\photo.jpeg")).size(), QSize(20, 20));

  std::vector<std::string> raised;
  View->OnAction = [&](const ParsedAction& a) { raised.push_back(a.Action); };
  Click("$pages\\c.htm");  // the owner's action only: "$pages\c.htm" is no file
  // Without a prefix the owner receives the text after "$" unchanged. The view must not try to
  // load it as well, so the current page stays the photo.
  EXPECT_EQ(raised, std::vector<std::string>{"pages\\c.htm"});
  EXPECT_EQ(View->CurrentFile(), Full("pages\\photo.jpeg"));
  EXPECT_TRUE(Prompts.Log.empty());

  Click("missing.htm");  // a broken link is shown as an error; nothing else changes
  ASSERT_EQ(Prompts.Log.size(), 1u);
  EXPECT_EQ(Prompts.Log[0].Kind, "error");
  // Here the message carries the full path, unlike the exception of a direct load, which repeats
  // the name as given.
  EXPECT_EQ(Prompts.Log[0].Text, PageNotFoundText(Full("pages\\missing.htm")));
  EXPECT_EQ(View->HistoryCount(), 3);
}

TEST_F(PageViewTest, SyncTreeSelectsThePageInTheExtendedTreeWhenThereIsOne) {
  // A minimal tree that records what it is asked to select. Selected is set by the test alone, so
  // asking for a page does not change what the tree reports.
  struct FakeTree : QWidget, PageTree {
    std::string Selected;
    std::vector<std::string> Asked;
    std::string SelectedPage() const override { return Selected; }
    void SelectPage(const std::string& page) override { Asked.push_back(page); }
  } extended;
  ContentsTree tree(Loader);
  tree.FillFromLines({"A;pages\\a.htm"});
  View->LinkedTree = &tree;
  View->LinkedTreeEx = &extended;
  View->SyncTree("pages\\a.htm");
  EXPECT_EQ(extended.Asked, std::vector<std::string>{"pages\\a.htm"});
  // With an extended tree present the ordinary one is left alone, although it has a node for this
  // page.
  EXPECT_FALSE(tree.SelectedNode().isValid());
  // The same page in other letter case counts as already selected, so the second call asks for
  // nothing.
  extended.Selected = "PAGES\\A.HTM";
  View->SyncTree("pages\\a.htm");
  EXPECT_EQ(extended.Asked.size(), 1u);
}

TEST_F(PageViewTest, AnExtendedTreeThatWentFirstIsNoLongerFollowed) {
  struct FakeTree : QWidget, PageTree {
    std::string SelectedPage() const override { return {}; }
    void SelectPage(const std::string&) override {}
  };
  // Created on the heap so that it can be destroyed while the view still refers to it, as happens
  // when windows close in another order.
  auto* extended = new FakeTree;
  View->LinkedTreeEx = extended;
  delete extended;
  View->SyncTree("pages\a.htm");
  // The view's reference empties itself when the widget is destroyed.
  EXPECT_TRUE(View->LinkedTreeEx.isNull());
}

TEST_F(PageViewTest, FindWrapsAroundAndLeavesCaretAndSelectionWhenNothingIsFound) {
  View->LoadPage("find.htm");
  ASSERT_TRUE(View->FindText("target"));
  EXPECT_EQ(View->textCursor().selectedText(), "target");
  EXPECT_GT(View->VertPosition(), 0);
  ASSERT_TRUE(View->FindText("FIRST"));  // only above the caret: found after the wrap
  EXPECT_EQ(View->textCursor().selectedText(), "first");
  // The search ignores case for Cyrillic letters too: the lower-case word finds the capitalised
  // one.
  ASSERT_TRUE(View->FindText(A("рус")));
  EXPECT_EQ(View->textCursor().selectedText(), ToWide(A("Рус")));

  // A QTextCursor is a copy of its own, so it keeps the old caret when the view's cursor moves.
  // Comparing position and anchor covers the selection as well as the caret.
  const QTextCursor before = View->textCursor();
  const int position = View->VertPosition();
  EXPECT_FALSE(View->FindText("absent"));
  EXPECT_EQ(View->textCursor().position(), before.position());
  EXPECT_EQ(View->textCursor().anchor(), before.anchor());
  EXPECT_EQ(View->VertPosition(), position);
}

TEST_F(PageViewTest, TheHorizontalBarShowsOnePixelPastTheViewWidth) {
  View->LoadHtmlText("<p>x</p>");
  // The widest content that still fits: the viewport's width less the document's margin on both
  // sides.
  const int room = View->viewport()->width() - 2 * static_cast<int>(View->document()->documentMargin());
  auto load = [&](int width) {
    View->LoadHtmlText("<img src=\"pages\\pics\\p.png\" width=\"" + std::to_string(width) + "\" height=\"5\">");
    View->document()->size();
  };
  load(room);
  // isHidden() tells whether the bar itself was hidden, independent of the windows around it.
  EXPECT_TRUE(View->HorzBar()->isHidden());
  load(room + 1);
  EXPECT_FALSE(View->HorzBar()->isHidden());
  EXPECT_TRUE(View->VertBar()->isHidden());
  View->SetShowHorzBar(false);
  // Turning the bar off wins even though the content is still one pixel too wide.
  EXPECT_TRUE(View->HorzBar()->isHidden());
}

// Tables as the manual's pages have them: a share of the page, collapsed borders.
std::string TablePage(const std::string& table, int columns, const std::string& cell = "x") {
  // The row is built without its closing tag because the return below uses it twice. With four
  // columns the cells are x, 1, 2, 3, and a wide picture can be passed in place of the x.
  std::string row = "<tr>";
  for (int i = 0; i < columns; ++i) row += "<td>" + (i == 0 ? cell : std::to_string(i)) + "</td>";
  return "<html><head><style>table { border-collapse: collapse; } td { border: 1px solid #7b8fa3; padding: 3px; }"
         "</style></head><body>" +
         table + row + "</tr>" + row + "</tr></table></body></html>";
}

TEST_F(PageViewTest, ATableGivenThePagesWidthScrollsOnlyWhenSomethingIsWider) {
  const std::string wide = "<img src=\"pages\\pics\\p.png\" width=\"700\" height=\"5\">";
  // Full: the bar reaches the page's very edge, as the engine measures it.
  enum class Bar { None, Some, Full };
  // None means that no bar may appear, and Some that one must appear, whatever its range.
  const struct {
    std::string Html;
    Bar Shown;
  } cases[] = {
      {TablePage("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">", 4), Bar::None},
      {TablePage("<table width=\"100%\" border=\"1\" cellspacing=\"0\">", 7), Bar::None},
      {TablePage("<table width=\"100%\">", 8), Bar::None},
      {TablePage("<table width=\"130%\">", 4), Bar::Some},
      {TablePage("<table width=\"100%\">", 4, wide), Bar::Full},
      {TablePage("<table width=\"100%\">", 4) + wide, Bar::Full},
  };
  for (const auto& c : cases) {
    // Loaded once for each case; the resizes below only lay it out again, as when a user drags the
    // window's edge.
    View->LoadHtmlText(c.Html);
    // The engine's rounding showed at every other width or so.
    for (int width = 500; width <= 520; ++width) {
      View->resize(width, 300);
      View->document()->size();
      SCOPED_TRACE(c.Html + " at " + std::to_string(width));
      EXPECT_EQ(View->HorzBar()->isHidden(), c.Shown == Bar::None);
      if (c.Shown == Bar::Full) {
        // The range is the page's width rounded up, less the viewport. A page 708.4 wide in a
        // viewport of 500 gives 709 - 500 = 209.
        EXPECT_EQ(View->HorzBar()->maximum(),
                  static_cast<int>(std::ceil(View->document()->size().width())) - View->viewport()->width());
      }
    }
  }
}

TEST_F(PageViewTest, TheVerticalBarMirrorsTheViewersOwn) {
  View->LoadPage("pages\\b.htm");
  View->document()->size();
  ASSERT_FALSE(View->VertBar()->isHidden());
  const QScrollBar* own = View->verticalScrollBar();
  EXPECT_EQ(View->VertBar()->maximum(), own->maximum());
  EXPECT_EQ(View->VertBar()->pageStep(), own->pageStep() + 25);
  // The bars follow each other in both directions: first the skinned bar moves the page, then the
  // page moves the skinned bar.
  View->VertBar()->setValue(200);  // the user moves the skinned bar
  EXPECT_EQ(View->VertPosition(), 200);
  QTest::keyClick(View.get(), Qt::Key_PageDown);  // the viewer scrolls by itself
  EXPECT_GT(own->value(), 200);
  EXPECT_EQ(View->VertBar()->value(), own->value());
  // QRect::right() is the last column inside the rectangle, so the bar touches the view's edge
  // when it equals the width less one.
  EXPECT_EQ(View->VertBar()->geometry().right(), View->width() - 1);
}

TEST_F(PageViewTest, CentredTextAndPicturePages) {
  View->LoadCentered("<b>middle</b>", "");
  const QTextBlock middle = BlockWith("middle");
  ASSERT_TRUE(middle.isValid());
  // The mask removes vertical flags, so that just the horizontal alignment is compared.
  EXPECT_EQ(middle.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

  std::string full;
  View->LoadPicturePage(Full("pages\\a.htm"), "pics\\p.png", full);
  // The picture's name is resolved against the folder of the page passed in, and the full path
  // comes back through the last argument.
  EXPECT_EQ(full, Full("pages\\pics\\p.png"));
  // A picture page built this way counts as no file, unlike a picture followed through a link,
  // which becomes the current one.
  EXPECT_EQ(View->CurrentFile(), "");
  View->document()->size();
  EXPECT_EQ(Picture(full).size(), QSize(10, 10));
}

TEST_F(PageViewTest, DraggingThePageScrollsItByATenthOfTheDistance) {
  // Larger than the view both ways, so that neither direction is held back by the end of its
  // scroll range.
  View->LoadHtmlText("<img src=\"pages\\pics\\p.png\" width=\"2000\" height=\"2000\">");
  View->document()->size();
  View->SetDragScroll(true);
  EXPECT_TRUE(View->NoSelect());
  View->SetHorzPosition(100);
  View->GoToPosition(100);
  QTest::mousePress(View->viewport(), Qt::LeftButton, {}, QPoint(150, 150));
  QTest::mouseMove(View->viewport(), QPoint(95, 81));
  // (150 - 95) / 10 is 5 and (150 - 81) / 10 is 6, which are added to the starting 100.
  EXPECT_EQ(View->HorzPosition(), 105);
  EXPECT_EQ(View->VertPosition(), 106);
  // The distance is measured from the point of the press but added to the current position. The
  // horizontal step of -5 therefore takes 105 back to 100 and not to 95.
  QTest::mouseMove(View->viewport(), QPoint(200, 155));
  EXPECT_EQ(View->HorzPosition(), 100);  // (150 - 200) / 10
  EXPECT_EQ(View->VertPosition(), 106);  // (150 - 155) / 10 truncates to 0
  QTest::mouseRelease(View->viewport(), Qt::LeftButton, {}, QPoint(200, 155));
  // A move after the release must not scroll. If the drag were still active, this one would add
  // (150 - 0) / 10 = 15.
  QTest::mouseMove(View->viewport(), QPoint(0, 0));
  EXPECT_EQ(View->HorzPosition(), 100);
}

}  // namespace
}  // namespace remont::test
