// The diagram, the grids and the picture strip as structure files make them.
#include <QLocale>

#include <QImage>

#include "controls/BarDiagram.h"
#include "interpreter/ScreenFixture.h"
#include "views/HtmlGrid.h"
#include "views/PageBrowser.h"
#include "views/TextGrid.h"
#include "views/ViewServices.h"

namespace remont {
namespace {

using Strings = std::vector<std::string>;

class ContentTypesTest : public test::ScreenFixture {
 protected:
  test::ProgramFolder Here{Folder};
  ContentTypesTest() { QLocale::setDefault(QLocale::c()); }
  ~ContentTypesTest() override { QLocale::setDefault(Before); }
  // The screen with a grid data resource beside it.
  std::unique_ptr<ScreenInterpreter> LoadWith(const std::string& text, const std::string& data) {
    Archive({{"screen.txt", text}, {"torques.txt", data}});
    auto s = Screen("screen.txt");
    s->LoadStructure();
    return s;
  }
  void Run(ScreenInterpreter& s, const std::string& action) { s.ExecuteActionText(action); }
  QLocale Before;
};

TEST_F(ContentTypesTest, DiagramKeysGoToTheBarsMadeAfterThem) {
  const std::string data = Folder.Write("service.txt", "Oil=15000\nBelt=60000\nPlugs=30000\n");
  auto s = Load(
      "[f]\ntype=form\n[d]\ntype=diagram\nleft=0\ntop=0\nwidth=200\nhint=Intervals\n"
      "color_polosa=$00FF00\ncolor_separat=$FF0000\nmargin=3\nseparate=4\n"
      "font_caption=Arial*9*$0000FF\nheight_line=25\nload=" +
      data + "\nmax=90000\nmax=10\n");
  EXPECT_EQ(Errors(), Strings{});
  auto* d = s->Lookups().Get<BarDiagram>("d");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->toolTip(), "Intervals");
  ASSERT_EQ(d->Bars().size(), 3u);
  EXPECT_EQ(d->height(), 75);
  const DiagramBar& first = *d->Bars()[0];
  EXPECT_EQ(first.Caption, "Oil");
  EXPECT_EQ(first.BarColor, QColor(0, 255, 0));
  EXPECT_EQ(first.SeparatorColor, QColor(0, 0, 255));
  EXPECT_EQ(first.Margin, 3);
  EXPECT_EQ(first.SeparatorHeight, 4);
  EXPECT_EQ(first.CaptionFont, &d->CaptionFont);
  EXPECT_EQ(d->CaptionFont.Color, QColor(255, 0, 0));
  // "max" after the data raises the maximum only when it is larger.
  EXPECT_EQ(d->MaxValue, 90000);
  EXPECT_EQ(first.MaxValue, 90000);
  // A missing file is shown, the screen still built.
  auto s2 = Load("[f]\ntype=form\n[d]\ntype=diagram\nload=" + Folder.Logical() + "none.txt\n[l]\ntype=label\n");
  EXPECT_NE(s2->Lookups().Get<BarDiagram>("d"), nullptr);
  EXPECT_EQ(s2->Lookups().Get<BarDiagram>("d")->Bars().size(), 0u);
  EXPECT_EQ(Prompts.Log.size(), 1u);
}

// The print preview as the grid opens it: the owner and the page text.
class RecordingPrinting : public PrintService {
 public:
  void PreviewHtml(QWidget* owner, PageBrowser& viewer) override {
    Owners.push_back(owner);
    // The cells' texts in print order.
    Pages.push_back(viewer.toPlainText().simplified().remove(' ').toStdString());
  }
  void PrintHtml(PageBrowser&) override {}
  void PrintHtmlFile(QWidget*, const std::string&) override {}
  std::vector<QWidget*> Owners;
  std::vector<std::string> Pages;
};

constexpr const char* kTorques = "2#3\nBolt\nNm\nmm\nHead\n65\n0.10\n";

TEST_F(ContentTypesTest, HtmlGridIsBuiltOnceAfterItsKeys) {
  auto s = Load(
      "[f]\ntype=form\n[g]\ntype=html_grid\nline=2\nrow=3\nwidth_table=-1\ncolor_even=#00FF00\n"
      "size_bordur=3\nwidth_row=40\ncenter=1\n");
  auto s2 = LoadWith(
      "[f]\ntype=form\n[h]\ntype=html_grid\nline=1\nrow=1\nload=torques.txt\ncolor_line=0\n"
      "width_one_row=90\ncolor_noteven=#123456\n",
      kTorques);
  EXPECT_EQ(Errors(), Strings{});
  auto* g = s->Lookups().Get<HtmlGrid>("g");
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->BuildEnabled());
  EXPECT_EQ(g->Model.Lines.front(),
            "<table width=\"120\" height=\"100%\" border=\"0\" cellpadding=\"5\" cellspacing=\"3\">");
  EXPECT_EQ(g->Model.Lines.size(), 1u + 2 * 5 + 1);
  EXPECT_EQ(g->Model.Lines[2], "<td Width=\"40\" bgcolor=\"#CCCCCC\"> </td>");
  EXPECT_EQ(g->Model.Lines[7], "<td bgcolor=\"#00FF00\"> </td>");
  // The data's counts win over the keys given before "load"; the keys after it shape it.
  auto* h = s2->Lookups().Get<HtmlGrid>("h");
  EXPECT_EQ(h->Model.LineCount, 2);
  EXPECT_EQ(h->Model.CellCount, 3);
  EXPECT_EQ(h->Model.Lines[2], "<td Width=\"90\" bgcolor=\"#123456\">Bolt</td>");
  EXPECT_EQ(h->Model.Lines[3], "<td bgcolor=\"#FFFFFF\">Nm</td>");
  EXPECT_NE(h->toPlainText().toStdString().find("0.10"), std::string::npos);
}

TEST_F(ContentTypesTest, GridKeysDrawingAndPrint) {
  auto s = LoadWith(
      "[f]\ntype=form\n[g]\ntype=grid\nleft=0\ntop=0\nwidth=300\nheight=100\nload=torques.txt\n"
      "width_cell=70\nwidth_fix=90\ncolor_fix=$0000FF\ncolor_even=$00FF00\nprint_column=1\n"
      "draw_line=1\naction=nil\nfont_cell=*11\n",
      kTorques);
  EXPECT_EQ(Errors(), Strings{});
  auto* g = s->Lookups().Get<TextGrid>("g");
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->OwnDraw());
  EXPECT_EQ(g->columnWidth(0), 90);
  EXPECT_EQ(g->columnWidth(1), 70);
  EXPECT_EQ(g->Action, "nil");
  EXPECT_EQ(g->CellFont.Font.pointSize(), 11);
  EXPECT_EQ(g->CellText(1, 2), "0.10");
  // Fixed cells on the fixed colour, even rows on the even one.
  g->show();
  QImage shot(g->viewport()->size(), QImage::Format_RGB32);
  g->viewport()->render(&shot);
  EXPECT_EQ(QColor(shot.pixel(g->visualRect(g->model()->index(0, 1)).bottomRight() - QPoint(2, 2))), QColor(255, 0, 0));
  // Without a print service the user is told; with one, a table per printed column.
  Run(*s, "grid_print*g");
  ASSERT_EQ(Prompts.Log.size(), 1u);
  EXPECT_EQ(Prompts.Log[0].Text, test::Ansi("Печать недоступна"));
  RecordingPrinting printing;
  Context.Printing = &printing;
  Run(*s, "grid_print*g");
  ASSERT_EQ(printing.Pages.size(), 1u);
  EXPECT_EQ(printing.Owners[0], g->parentWidget());
  EXPECT_EQ(printing.Pages[0], "BoltNmHead65BoltmmHead0.10");
}

// Grid data of many rows: the grid holds the cells as they came and shows those in view,
// the HTML grid lays out its first cells and says what it left out.
TEST_F(ContentTypesTest, LargeGridDataStaysBoundedInBothGrids) {
  constexpr int kRows = 30000;
  std::string data = std::to_string(kRows) + "#3\r\n";
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < 3; ++c) data += "r" + std::to_string(r) + "c" + std::to_string(c) + "\r\n";
  auto s = LoadWith(
      "[f]\ntype=form\n[g]\ntype=grid\nleft=0\ntop=0\nwidth=300\nheight=100\nload=torques.txt\n"
      "[h]\ntype=html_grid\nleft=0\ntop=100\nwidth=300\nheight=100\nload=torques.txt\n",
      data);
  auto* g = s->Lookups().Get<TextGrid>("g");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->RowCount(), kRows);
  EXPECT_EQ(g->ColumnCount(), 3);
  EXPECT_EQ(g->CellText(kRows - 1, 2), "r" + std::to_string(kRows - 1) + "c2");
  EXPECT_EQ(g->model()->index(kRows - 1, 1).data().toString(), QString("r%1c1").arg(kRows - 1));
  g->show();
  g->scrollToBottom();
  EXPECT_TRUE(g->viewport()->rect().intersects(g->visualRect(g->model()->index(kRows - 1, 0))));
  auto* h = s->Lookups().Get<HtmlGrid>("h");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Model.LineCount, kRows);
  EXPECT_EQ(h->Model.ShownLines(), GridTable::kMaxShownCells / 3);
  EXPECT_EQ(h->toPlainText().count("c2"), GridTable::kMaxShownCells / 3);
  ASSERT_EQ(Prompts.Log.size(), 1u);
  EXPECT_NE(Prompts.Log[0].Text.find(std::to_string(kRows)), std::string::npos);
}

}  // namespace
}  // namespace remont
