// Commands on the screen's pictures: loading, saving as JPEG, the wallpaper, visibility
// and printing.
#include "interpreter/CommandTable.h"
#include "interpreter/TSkStract.h"
#include "views/TSkImage.h"

namespace remont {
namespace {

// The operation is a template argument, so OnImage<&TSkImage::PrintImage> is a plain function that
// the table can hold like the handlers below. When A1 finds no image, the operation is skipped.
template <void (TSkImage::*Operation)()>
void OnImage(CommandCall& c) {
  if (TSkImage* image = c.Stract.Get<TSkImage>(c.A1)) (image->*Operation)();
}

void ImageLoad(CommandCall& c) {
  if (TSkImage* image = c.Stract.Get<TSkImage>(c.A1)) image->LoadImage(c.A2);
}

void ImageVisible(CommandCall& c) {
  if (TSkImage* image = c.Stract.Get<TSkImage>(c.A1)) image->setVisible(ParseBool(c.A2, true));
}

}  // namespace

// Loading and visibility have handlers of their own because they also need A2.
void AddImageCommands(CommandTable& table) {
  table.Add({"img_load", ImageLoad});
  table.Add({"img_save_as", OnImage<&TSkImage::SaveImageAs>});
  table.Add({"img_wallpaper", OnImage<&TSkImage::SetAsWallpaper>});
  table.Add({"img_visible", ImageVisible});
  table.Add({"img_print", OnImage<&TSkImage::PrintImage>});
}

}  // namespace remont
