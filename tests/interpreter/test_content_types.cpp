// The diagram, the grids and the picture strip as structure files make them.
#include <QLocale>

#include "controls/SkDiagram.h"
#include "interpreter/ScreenFixture.h"

namespace remont {
namespace {

using Strings = std::vector<std::string>;

class ContentTypesTest : public test::ScreenFixture {
 protected:
  ContentTypesTest() { QLocale::setDefault(QLocale::c()); }
  ~ContentTypesTest() override { QLocale::setDefault(Before); }
  QLocale Before;
};

TEST_F(ContentTypesTest, DiagramKeysGoToTheBarsMadeAfterThem) {
  const std::string data = Folder.Write("service.txt", "Oil=15000\nBelt=60000\nPlugs=30000\n");
  auto s = Load("[f]\ntype=form\n[d]\ntype=diagram\nleft=0\ntop=0\nwidth=200\nhint=Intervals\n"
                "color_polosa=$00FF00\ncolor_separat=$FF0000\nmargin=3\nseparate=4\n"
                "font_caption=Arial*9*$0000FF\nheight_line=25\nload=" + data + "\nmax=90000\nmax=10\n");
  EXPECT_EQ(Errors(), Strings{});
  auto* d = s->Get<TskDiagram>("d");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->toolTip(), "Intervals");
  ASSERT_EQ(d->Bars().size(), 3u);
  EXPECT_EQ(d->height(), 75);
  const TPoloska& first = *d->Bars()[0];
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
  EXPECT_NE(s2->Get<TskDiagram>("d"), nullptr);
  EXPECT_EQ(s2->Get<TskDiagram>("d")->Bars().size(), 0u);
  EXPECT_EQ(Prompts.Log.size(), 1u);
}

}  // namespace
}  // namespace remont
