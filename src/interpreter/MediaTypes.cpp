// The players of moving content: Flash movies, media clips and animated GIFs, with the
// track bars that show their position.
#include <QPointer>

#include "controls/TSkFlash.h"
#include "controls/TSkGif.h"
#include "controls/TSkMedia.h"
#include "controls/TSkTrackBar.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/SetterKeys.h"
#include "support/Paths.h"
#include "views/ViewServices.h"

namespace remont {
namespace {

// A track bar that is not found leaves the player without one.
template <class T>
void TrackBarKey(PropertyTarget& t, T& player, const std::string& v) {
  if (TSkTrackBar* bar = t.Stract.Get<TSkTrackBar>(v)) player.LinkTrackBar(bar);
}

// The movie plays also when it could not be loaded: the one shown before goes on.
void LoadMovieKey(PropertyTarget&, TSkFlash& flash, const std::string& v) {
  flash.LoadMovie(FullPath(v));
  flash.Play();
}

// The movie's commands run on the screen that made the player, while that screen lives.
void BindMovie(TSkStract& s, QWidget* control) {
  QPointer<TSkStract> screen(&s);
  static_cast<TSkFlash*>(control)->OnAction = [screen](const RHelpAction& action) {
    if (screen) screen->Guarded([&] { screen->ExecuteAction(action); });
  };
}

QWidget* NewMedia(TSkStract& s, QWidget* parent) {
  MediaService* service = s.Context().Media;
  auto* media = new TSkMedia(service ? service->NewPlayer(s.Window()) : nullptr, s.Context().Prompts, s.Window());
  media->SetDisplay(parent);
  return media;
}

}  // namespace

ObjectType FlashType() {
  ObjectType row = ControlRow<TSkFlash>("flash", ObjectList::Flash);
  row.Create = [](TSkStract& s, QWidget* parent) -> QWidget* { return new TSkFlash(s.Context().Prompts, parent); };
  row.Bind = BindMovie;
  row.SetKey = KeyBranch<TSkFlash, kAnchor>({
      {"track_bar", TrackBarKey<TSkFlash>},
      {"loop", [](PropertyTarget& t, TSkFlash& f, const std::string& v) { f.SetLoop(t.Bool(v, false)); }},
      {"load", LoadMovieKey},
  });
  row.Container = true;
  return row;
}

// Not placed: the object's parent becomes the display of the clips' pictures.
ObjectType MediaType() {
  ObjectType row = ControlRow<TSkMedia>("media", ObjectList::Media);
  row.Create = NewMedia;
  row.OwnedByWindow = true;
  row.SetKey = KeyBranch<TSkMedia, kAnchor>({
      {"load", [](PropertyTarget&, TSkMedia& m, const std::string& v) { m.LoadMedia(AppDir() + v); }},
      {"track_bar", TrackBarKey<TSkMedia>},
  });
  return row;
}

ObjectType GifType() {
  ObjectType row = ControlRow<TSkGif>("gif", ObjectList::Gif);
  row.Create = [](TSkStract& s, QWidget* parent) -> QWidget* { return new TSkGif(s.Context().Loader, parent); };
  row.SetKey = KeyBranch<TSkGif, kAnchor>({
      {"load", [](PropertyTarget&, TSkGif& g, const std::string& v) { g.LoadGif(v); }},
  });
  row.AfterKeys = DragsWindow<TSkGif>;
  return row;
}

}  // namespace remont
