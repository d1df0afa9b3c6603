// Commands on the players of moving content: media clips and Flash movies.
#include "controls/MediaControl.h"
#include "controls/MovieControl.h"
#include "interpreter/CommandTable.h"
#include "interpreter/ScreenLookups.h"

namespace remont {
namespace {

// The method is a template argument, so each instance is a plain function the table can hold. A
// lookup that gives null ends the command without a call.
template <void (MediaControl::*Operation)()>
void OnMedia(CommandCall& c) {
  if (MediaControl* m = c.Screen.Lookups.Get<MediaControl>(c.A1)) (m->*Operation)();
}

void MediaLoad(CommandCall& c) {
  if (MediaControl* m = c.Screen.Lookups.Get<MediaControl>(c.A1)) m->LoadMedia(c.A2);
}

// Played also when the load failed: the movie shown before goes on.
void FlashLoad(CommandCall& c) {
  MovieControl* f = c.Screen.Lookups.Get<MovieControl>(c.A1);
  if (!f) return;
  f->LoadMovie(c.A2);
  f->Play();
}

void FlashPause(CommandCall& c) {
  MovieControl* f = c.Screen.Lookups.Get<MovieControl>(c.A1);
  if (!f) return;
  // A toggle: a playing movie stops, a stopped one plays. The frame number is not set here, unlike
  // in FlashStop.
  if (f->Playing())
    f->Stop();
  else
    f->Play();
}

void FlashPlay(CommandCall& c) {
  if (MovieControl* f = c.Screen.Lookups.Get<MovieControl>(c.A1)) f->Play();
}

void FlashStop(CommandCall& c) {
  MovieControl* f = c.Screen.Lookups.Get<MovieControl>(c.A1);
  if (!f) return;
  f->Stop();
  // Set after Stop, so that a movie still playing does not move on from frame 0.
  f->SetFrameNum(0);
}

}  // namespace

// media_pause goes straight to the control's Pause, while flash_pause chooses between Stop and
// Play in this file.
void AddMediaCommands(CommandTable& table) {
  table.Add({"media_load", MediaLoad});
  table.Add({"media_pause", OnMedia<&MediaControl::Pause>});
  table.Add({"media_stop", OnMedia<&MediaControl::Stop>});
  table.Add({"media_play", OnMedia<&MediaControl::Play>});
  table.Add({"flash_load", FlashLoad});
  table.Add({"flash_pause", FlashPause});
  table.Add({"flash_play", FlashPlay});
  table.Add({"flash_stop", FlashStop});
}

}  // namespace remont
