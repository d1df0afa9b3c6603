// The players of moving content: Flash movies, media clips and animated GIFs, with the
// track bars that show their position.
#include <QPointer>

#include "controls/AnimatedPicture.h"
#include "controls/MediaControl.h"
#include "controls/MovieControl.h"
#include "controls/TrackBar.h"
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
  if (TrackBar* bar = t.Interpreter.Lookups().Get<TrackBar>(v)) player.LinkTrackBar(bar);
}

// The movie plays also when it could not be loaded: the one shown before goes on.
void LoadMovieKey(PropertyTarget&, MovieControl& flash, const std::string& v) {
  flash.LoadMovie(v);
  flash.Play();
}

// The movie's commands run on the screen that made the player, while that screen lives.
void BindMovie(ScreenInterpreter& s, QWidget* control) {
  QPointer<ScreenInterpreter> screen(&s);
  static_cast<MovieControl*>(control)->OnAction = [screen](const ParsedAction& action) {
    if (screen) screen->Guarded([&] { screen->ExecuteAction(action); });
  };
}

QWidget* NewMedia(ScreenInterpreter& s, QWidget* parent) {
  MediaService* service = s.Context().Media;
  auto* media = new MediaControl(service ? service->NewPlayer(s.Window()) : nullptr, s.Context().Prompts, s.Window());
  media->SetDisplay(parent);
  return media;
}

ObjectType FlashType() {
  ObjectType row = ControlRow<MovieControl>("flash", ObjectList::Flash);
  row.Create = [](ScreenInterpreter& s, QWidget* parent) -> QWidget* {
    return new MovieControl(s.Context().Prompts, parent);
  };
  row.Bind = BindMovie;
  row.SetKey = KeyBranch<MovieControl, WithAnchor>({
      {"track_bar", TrackBarKey<MovieControl>},
      {"loop", [](PropertyTarget& t, MovieControl& f, const std::string& v) { f.SetLoop(t.Bool(v, false)); }},
      {"load", LoadMovieKey},
  });
  row.Container = true;
  return row;
}

// Not placed: the object's parent becomes the display of the clips' pictures.
ObjectType MediaType() {
  ObjectType row = ControlRow<MediaControl>("media", ObjectList::Media);
  row.Create = NewMedia;
  row.OwnedByWindow = true;
  row.SetKey = KeyBranch<MediaControl, WithAnchor>({
      {"load", [](PropertyTarget&, MediaControl& m, const std::string& v) { m.LoadMedia(v); }},
      {"track_bar", TrackBarKey<MediaControl>},
  });
  return row;
}

ObjectType GifType() {
  ObjectType row = ControlRow<AnimatedPicture>("gif", ObjectList::Gif);
  row.Create = [](ScreenInterpreter& s, QWidget* parent) -> QWidget* {
    return new AnimatedPicture(s.Context().Loader, parent);
  };
  row.SetKey = KeyBranch<AnimatedPicture, WithAnchor>({
      {"load", [](PropertyTarget&, AnimatedPicture& g, const std::string& v) { g.LoadGif(v); }},
  });
  row.AfterKeys = DragsWindow<AnimatedPicture>;
  return row;
}

}  // namespace

void AddMediaTypes(ObjectTypeTable& table) {
  table.Add(FlashType());
  table.Add(MediaType());
  table.Add(GifType());
}

}  // namespace remont
