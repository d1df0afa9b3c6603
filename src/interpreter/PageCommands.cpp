// Commands on the page views and contents trees: opening pages, moving through their
// histories, favourites of the selected node, and moving through and folding the tree.
#include <algorithm>
#include "archive/ResourceLoader.h"
#include "controls/CheckTree.h"

#include "controls/ContentsTree.h"
#include "interpreter/CommandMessages.h"
#include "interpreter/CommandTable.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ReadingPlace.h"
#include "interpreter/ScreenLookups.h"
#include "interpreter/ScreenSettings.h"
#include "pages/ChapterDocument.h"
#include "pages/PageNames.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/NoShell.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"
#include "views/ViewServices.h"

#include "views/PageView.h"
#include "views/TextGrid.h"

namespace remont {
namespace {

// The view or tree a1 names; a miss is reported by the lookup and the command ends.
template <void (*Run)(CommandCall&, PageView&)>
void OnHtml(CommandCall& c) {
  if (PageView* html = c.Screen.Lookups.Get<PageView>(c.A1)) Run(c, *html);
}

template <void (*Run)(CommandCall&, ContentsTree&)>
void OnTree(CommandCall& c) {
  if (ContentsTree* tree = c.Screen.Lookups.Get<ContentsTree>(c.A1)) Run(c, *tree);
}

template <void (*Run)(CommandCall&, CheckTree&)>
void OnTreeEx(CommandCall& c) {
  if (CheckTree* tree = c.Screen.Lookups.Get<CheckTree>(c.A1)) Run(c, *tree);
}

// Older pages lie at higher positions; the tree follows the page then shown.
template <int Step>
void MoveHtmlHistory(CommandCall&, PageView& html) {
  html.SetHistoryPos(html.HistoryPos() + Step);
  html.SyncTree(html.CurrentFile());
}

template <int Step>
void MoveTreeHistory(CommandCall&, ContentsTree& tree) {
  tree.GoHistory(tree.HistoryPos() + Step);
}

// The tree knows pages, not places in them: "p.htm#s2" selects the node of p.htm. A
// page that is missing leaves the tree as it is, like the view.
void HtmlLoad(CommandCall& c, PageView& html) {
  const std::string page = SplitFragment(c.A2).Name;
  if (c.Screen.Services.Loader.ResourceExists(page)) html.SyncTree(page);
  html.LoadPage(c.A2);
}

// The page the reader left in the last run, with all of the place kept (ReadingPlace);
// without one, the page a2 names, as html_load opens it. Only the first time in a run:
// later the view shows what the reader reads.
void HtmlResume(CommandCall& c, PageView& html) {
  ScreenSettings& settings = c.Screen.Settings;
  settings.KeepPlaceOf(ToAnsi(html.objectName()));
  if (!settings.TakePlaceToRestore()) return;
  if (!settings.SettingsPath().empty() && RestoreReadingPlace(settings, html)) return;
  if (!c.A2.empty()) HtmlLoad(c, html);
}

void HtmlCopy(CommandCall&, PageView& html) { html.copy(); }

void HtmlSelectAll(CommandCall&, PageView& html) {
  html.setFocus();
  html.selectAll();
}

void HtmlGoTop(CommandCall&, PageView& html) { html.GoToPosition(0); }

// Without the printing layer (tests, tools) nothing prints.
void HtmlPrint(CommandCall& c, PageView& html) {
  if (PrintService* printing = c.Screen.Services.Printing) printing->PrintHtml(html);
}

void HtmlPreview(CommandCall& c, PageView& html) {
  if (PrintService* printing = c.Screen.Services.Printing) printing->PreviewHtml(c.Screen.Window(), html);
}

// The selected node's page and those of every node under it, in the tree's order, each
// once (a node may open a place inside a page another node opened).
void CollectChapterPages(const ContentsTree& tree, const QModelIndex& node, StringList& pages) {
  if (const ContentsRecord* record = tree.RecordOf(node)) {
    const std::string page = SplitFragment(record->Page).Name;
    const bool seen = std::any_of(pages.begin(), pages.end(), [&](const std::string& p) { return SameText(p, page); });
    if (!page.empty() && !seen) pages.push_back(page);
  }
  for (int row = 0; row < tree.model()->rowCount(node); ++row)
    CollectChapterPages(tree, tree.model()->index(row, 0, node), pages);
}

// The chapter goes to the preview as one document on a view of its own, so the page
// shown and its history stay; a page missing from the manual is left out. A2 names the
// view whose fonts the paper takes.
void TreePrintChapter(CommandCall& c, ContentsTree& tree) {
  PrintService* printing = c.Screen.Services.Printing;
  if (!printing || !tree.SelectedNode().isValid()) return;
  StringList names, pages;
  CollectChapterPages(tree, tree.SelectedNode(), names);
  std::string first;
  for (const std::string& name : names) {
    std::string html;
    if (!c.Screen.Services.Loader.TryLoadResource(html, name)) continue;
    if (first.empty()) first = name;
    pages.push_back(std::move(html));
  }
  if (pages.empty()) return;
  PageView paper(c.Screen.Services.Loader, ShellOrNone(c.Screen.Services.Shell), c.Screen.Window());
  paper.hide();
  if (PageView* shown = c.A2.empty() ? nullptr : c.Screen.Lookups.Get<PageView>(c.A2)) paper.setFont(shown->font());
  paper.NumberPages = true;
  paper.LoadHtmlText(JoinChapterPages(pages, JoinPath(first, AppDir())));
  printing->PreviewHtml(c.Screen.Window(), paper);
}

void HtmlGoHistory(CommandCall& c, PageView& html) { html.SetHistoryPos(StrToInt(c.A2)); }

void TreeGoHistory(CommandCall& c, ContentsTree& tree) { tree.GoHistory(StrToInt(c.A2)); }

// A node without a page is no favourite.
// The favourites change out of sight, in a menu: a note says what became of the page.
void AddFavoriteNoted(CommandCall& c, const std::string& caption, const std::string& target) {
  if (c.Screen.Settings.AddFavorite(caption + "=" + target))
    c.Screen.Services.Prompts.ShowNote(messages::FavoriteAdded(caption));
}

void TreeAddFavorite(CommandCall& c, ContentsTree& tree) {
  if (!tree.SelectedPage().empty()) AddFavoriteNoted(c, tree.SelectedCaption(), tree.SelectedAction());
}

void TreeDeleteFavorite(CommandCall& c, ContentsTree& tree) {
  if (tree.SelectedPage().empty()) return;
  const bool deleted = c.Screen.Settings.DeleteFavorite(tree.SelectedAction());
  const std::string caption = tree.SelectedCaption();
  c.Screen.Services.Prompts.ShowNote(deleted ? messages::FavoriteDeleted(caption) : messages::NotAFavorite(caption));
}

void TreeGo(CommandCall& c, ContentsTree& tree) {
  tree.setFocus();
  tree.SelectPage(c.A2);
}

void TreeShowOrHide(CommandCall&, ContentsTree& tree) { tree.ShowOrHide(); }
void TreeNext(CommandCall&, ContentsTree& tree) { tree.GoNext(); }
void TreePrev(CommandCall&, ContentsTree& tree) { tree.GoPrev(); }
void TreeExpand(CommandCall&, ContentsTree& tree) { tree.ExpandAllNodes(); }
void TreeCollapse(CommandCall&, ContentsTree& tree) { tree.CollapseAllNodes(); }

// The extended tree keeps pages, not actions: the favourite opens the page itself.
void TreeExAddFavorite(CommandCall& c, CheckTree& tree) {
  const std::string page = tree.SelectedPage();
  if (!page.empty()) AddFavoriteNoted(c, ToAnsi(tree.currentItem()->text(0)), page);
}

void TreeExGo(CommandCall& c, CheckTree& tree) {
  tree.setFocus();
  tree.GoTo(tree.FindByPage(c.A2));
}

void TreeExCheckAll(CommandCall&, CheckTree& tree) { tree.CheckAll(); }
void TreeExUncheckAll(CommandCall&, CheckTree& tree) { tree.UncheckAll(); }
void TreeExShowOrHide(CommandCall&, CheckTree& tree) { tree.ShowOrHide(); }
void TreeExNext(CommandCall&, CheckTree& tree) { tree.GoNext(); }
void TreeExPrev(CommandCall&, CheckTree& tree) { tree.GoPrev(); }

void GridPrint(CommandCall& c) {
  InterpreterContext& context = c.Screen.Services;
  if (TextGrid* grid = c.Screen.Lookups.Get<TextGrid>(c.A1))
    grid->PrintGrid(context.Loader, context.Printing, context.Prompts);
}

}  // namespace

void AddPageCommands(CommandTable& table) {
  table.Add({"html_back", OnHtml<MoveHtmlHistory<+1>>});
  table.Add({"html_forward", OnHtml<MoveHtmlHistory<-1>>});
  table.Add({"html_copy", OnHtml<HtmlCopy>});
  table.Add({"html_sel_all", OnHtml<HtmlSelectAll>});
  table.Add({"html_load", OnHtml<HtmlLoad>});
  table.Add({"html_resume", OnHtml<HtmlResume>});
  table.Add({"html_go_top", OnHtml<HtmlGoTop>});
  table.Add({"html_print", OnHtml<HtmlPrint>});
  table.Add({"html_preview", OnHtml<HtmlPreview>});
  table.Add({"html_go_history", OnHtml<HtmlGoHistory>});
  table.Add({"grid_print", GridPrint});
  table.Add({"tree_go_history", OnTree<TreeGoHistory>});
  table.Add({"tree_back", OnTree<MoveTreeHistory<+1>>});
  table.Add({"tree_forward", OnTree<MoveTreeHistory<-1>>});
  table.Add({"tree_del_favorite", OnTree<TreeDeleteFavorite>});
  table.Add({"tree_add_favorite", OnTree<TreeAddFavorite>});
  table.Add({"treeex_add_favorite", OnTreeEx<TreeExAddFavorite>});
  table.Add({"treeex_go", OnTreeEx<TreeExGo>});
  table.Add({"tree_go", OnTree<TreeGo>});
  table.Add({"treeex_check_all", OnTreeEx<TreeExCheckAll>});
  table.Add({"treeex_un_check_all", OnTreeEx<TreeExUncheckAll>});
  table.Add({"treeex_show_or_hide", OnTreeEx<TreeExShowOrHide>});
  table.Add({"tree_show_or_hide", OnTree<TreeShowOrHide>});
  table.Add({"treeex_next", OnTreeEx<TreeExNext>});
  table.Add({"treeex_prev", OnTreeEx<TreeExPrev>});
  table.Add({"tree_next", OnTree<TreeNext>});
  table.Add({"tree_prev", OnTree<TreePrev>});
  table.Add({"tree_expand", OnTree<TreeExpand>});
  table.Add({"tree_print_chapter", OnTree<TreePrintChapter>});
  table.Add({"tree_collapse", OnTree<TreeCollapse>});
}

}  // namespace remont
