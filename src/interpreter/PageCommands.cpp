// Commands on the page views and contents trees: opening pages, moving through their
// histories, favourites of the selected node, and moving through and folding the tree.
#include "archive/Resources.h"
#include "controls/TSkTree.h"
#include "controls/TSkTreeEx.h"
#include "interpreter/CommandTable.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/TSkStract.h"
#include "platform/QtText.h"
#include "views/PageNames.h"
#include "views/ViewServices.h"

#include "views/TSkGrid.h"
#include "views/TSkHtml.h"

namespace remont {
namespace {

// The view or tree a1 names; a miss is reported by the lookup and the command ends.
template <void (*Run)(CommandCall&, TSkHtml&)>
void OnHtml(CommandCall& c) {
  if (TSkHtml* html = c.Stract.Get<TSkHtml>(c.A1)) Run(c, *html);
}

template <void (*Run)(CommandCall&, TSkTree&)>
void OnTree(CommandCall& c) {
  if (TSkTree* tree = c.Stract.Get<TSkTree>(c.A1)) Run(c, *tree);
}

template <void (*Run)(CommandCall&, TSkTreeEx&)>
void OnTreeEx(CommandCall& c) {
  if (TSkTreeEx* tree = c.Stract.Get<TSkTreeEx>(c.A1)) Run(c, *tree);
}

// Older pages lie at higher positions; the tree follows the page then shown.
template <int Step>
void MoveHtmlHistory(CommandCall&, TSkHtml& html) {
  html.SetHistoryPos(html.HistoryPos() + Step);
  html.SyncTree(html.CurrentFile());
}

template <int Step>
void MoveTreeHistory(CommandCall&, TSkTree& tree) {
  tree.GoHistory(tree.HistoryPos() + Step);
}

// The tree knows pages, not places in them: "p.htm#s2" selects the node of p.htm. A
// page that is missing leaves the tree as it is, like the view.
void HtmlLoad(CommandCall& c, TSkHtml& html) {
  const std::string page = SplitFragment(c.A2).Name;
  if (c.Stract.Context().Loader.ResourceExists(page)) html.SyncTree(page);
  html.LoadPage(c.A2);
}

void HtmlCopy(CommandCall&, TSkHtml& html) { html.copy(); }

void HtmlSelectAll(CommandCall&, TSkHtml& html) {
  html.setFocus();
  html.selectAll();
}

void HtmlGoTop(CommandCall&, TSkHtml& html) { html.GoToPosition(0); }

// Without the printing layer (tests, tools) nothing prints.
void HtmlPrint(CommandCall& c, TSkHtml& html) {
  if (PrintService* printing = c.Stract.Context().Printing) printing->PrintHtml(html);
}

void HtmlPreview(CommandCall& c, TSkHtml& html) {
  if (PrintService* printing = c.Stract.Context().Printing) printing->PreviewHtml(c.Stract.Window(), html);
}

void HtmlGoHistory(CommandCall& c, TSkHtml& html) { html.SetHistoryPos(StrToInt(c.A2)); }

void TreeGoHistory(CommandCall& c, TSkTree& tree) { tree.GoHistory(StrToInt(c.A2)); }

// A node without a page is no favourite.
void TreeAddFavorite(CommandCall& c, TSkTree& tree) {
  if (!tree.SelectedPage().empty()) c.Stract.AddFavorite(tree.SelectedCaption() + "=" + tree.SelectedAction());
}

void TreeDeleteFavorite(CommandCall& c, TSkTree& tree) {
  if (!tree.SelectedPage().empty()) c.Stract.DeleteFavorite(tree.SelectedAction());
}

void TreeGo(CommandCall& c, TSkTree& tree) {
  tree.setFocus();
  tree.SelectPage(c.A2);
}

void TreeShowOrHide(CommandCall&, TSkTree& tree) { tree.ShowOrHide(); }
void TreeNext(CommandCall&, TSkTree& tree) { tree.GoNext(); }
void TreePrev(CommandCall&, TSkTree& tree) { tree.GoPrev(); }
void TreeExpand(CommandCall&, TSkTree& tree) { tree.ExpandAllNodes(); }
void TreeCollapse(CommandCall&, TSkTree& tree) { tree.CollapseAllNodes(); }

// The extended tree keeps pages, not actions: the favourite opens the page itself.
void TreeExAddFavorite(CommandCall& c, TSkTreeEx& tree) {
  const std::string page = tree.SelectedPage();
  if (!page.empty()) c.Stract.AddFavorite(ToAnsi(tree.currentItem()->text(0)) + "=" + page);
}

void TreeExGo(CommandCall& c, TSkTreeEx& tree) {
  tree.setFocus();
  tree.GoTo(tree.FindByPage(c.A2));
}

void TreeExCheckAll(CommandCall&, TSkTreeEx& tree) { tree.CheckAll(); }
void TreeExUncheckAll(CommandCall&, TSkTreeEx& tree) { tree.UncheckAll(); }
void TreeExShowOrHide(CommandCall&, TSkTreeEx& tree) { tree.ShowOrHide(); }
void TreeExNext(CommandCall&, TSkTreeEx& tree) { tree.GoNext(); }
void TreeExPrev(CommandCall&, TSkTreeEx& tree) { tree.GoPrev(); }

void GridPrint(CommandCall& c) {
  InterpreterContext& context = c.Stract.Context();
  if (TSkGrid* grid = c.Stract.Get<TSkGrid>(c.A1)) grid->PrintGrid(context.Loader, context.Printing, context.Prompts);
}

}  // namespace

void AddPageCommands(CommandTable& table) {
  table.Add({"html_back", OnHtml<MoveHtmlHistory<+1>>});
  table.Add({"html_forward", OnHtml<MoveHtmlHistory<-1>>});
  table.Add({"html_copy", OnHtml<HtmlCopy>});
  table.Add({"html_sel_all", OnHtml<HtmlSelectAll>});
  table.Add({"html_load", OnHtml<HtmlLoad>});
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
  table.Add({"tree_collapse", OnTree<TreeCollapse>});
}

}  // namespace remont
