/*
 * Plays sounds and hides or shows objects at set times of a timeline. Moments reports the times of
 * all three maps, and Play looks up the end of the step in them, so a cue needs a step that ends
 * exactly on its time.
 */
#include "game/level_play/kit/cue_track.h"

#include "game/level_play/kit/animation_cues.h"
#include "game/level_play/sound/sound_manager.h"

namespace morvane::game {

void CueTrack::Describe(Fields& fields) {
  fields.Optional("sounds", sounds);
  fields.Optional("shows", shows);
  fields.Optional("hides", hides);
}

std::vector<float> CueTrack::Moments() const {
  std::vector<float> moments = TimesOf(sounds);
  for (const ObjectsByTime* cues : {&shows, &hides}) {
    for (const float time : TimesOf(*cues)) moments.push_back(time);
  }
  // The list is unsorted, and a time used in two maps appears twice.
  return moments;
}

void CueTrack::Play(const TimelineStep& step, PlayableDirector&) {
  if (!step.Reaches(step.to)) return;
  if (sounds.contains(step.to)) SoundManager::Instance()->PlaySelectedSound(sounds.at(step.to));
  if (hides.contains(step.to)) HideAll(hides.at(step.to));
  if (shows.contains(step.to)) ShowAllAfresh(shows.at(step.to));
}

}  // namespace morvane::game
