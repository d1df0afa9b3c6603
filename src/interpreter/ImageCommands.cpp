// Commands on the screen's pictures: loading, saving as JPEG, the wallpaper, visibility
// and printing.
#include "interpreter/CommandTable.h"
#include "interpreter/ScreenLookups.h"
#include "views/ImageView.h"

namespace remont {
namespace {

// The operation is a template argument, so each instantiation has the same signature as ImageLoad
// and can be listed in the table without a handler of its own.
template <void (ImageView::*Operation)()>
void OnImage(CommandCall& c) {
  if (ImageView* image = c.Screen.Lookups.Get<ImageView>(c.A1)) (image->*Operation)();
}

// Unlike the picture's "load" key, this has no Guarded call of its own, so an exception from
// LoadImage passes on to whatever runs the command.
void ImageLoad(CommandCall& c) {
  if (ImageView* image = c.Screen.Lookups.Get<ImageView>(c.A1)) image->LoadImage(c.A2);
}

void ImageVisible(CommandCall& c) {
  if (ImageView* image = c.Screen.Lookups.Get<ImageView>(c.A1)) image->setVisible(ParseBool(c.A2, true));
}

}  // namespace

void AddImageCommands(CommandTable& table) {
  table.Add({"img_load", ImageLoad});
  table.Add({"img_save_as", OnImage<&ImageView::SaveImageAs>});
  table.Add({"img_wallpaper", OnImage<&ImageView::SetAsWallpaper>});
  table.Add({"img_visible", ImageVisible});
  table.Add({"img_print", OnImage<&ImageView::PrintImage>});
}

}  // namespace remont
