/*
 * Plays a sound and hides or shows objects whenever the skeleton reports an event. The sound map
 * doubles as a cache: a name it lacks is looked up among the sound files once, and the outcome is
 * kept even if nothing was found.
 */
#include "game/level_play/kit/animation_cues.h"

#include "engine/content/content_library.h"
#include "game/level_play/sound/sound_manager.h"

namespace morvane::game {

void ShowAllAfresh(const std::vector<Ref<SceneObject>>& objects) {
  // An object that is already active has to go off first, or switching it on would change nothing.
  HideAll(objects);
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(true);
  }
}

void HideAll(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(false);
  }
}

void AnimationCues::Describe(Fields& fields) {
  SkeletonListener::Describe(fields);
  fields.Optional("sounds", sounds);
  fields.Optional("shows", shows).Check([this] { return CheckEvents(shows); });
  fields.Optional("hides", hides).Check([this] { return CheckEvents(hides); });
}

std::string AnimationCues::CheckEvents(const ObjectsByEvent& cues) const {
  for (const auto& [event, objects] : cues) {
    if (std::string complaint = CheckEvent(event); !complaint.empty()) return complaint;
  }
  return "";
}

void AnimationCues::OnEvent(const std::string& name) {
  const auto [sound, isNew] = sounds.try_emplace(name);
  const std::string namesake = "sounds/" + name;
  // An event "hit" without an entry looks for sounds/hit.wav, and loads it by the name without the
  // extension.
  if (isNew && ContentLibrary::Current().Find(namesake + ".wav")) sound->second = AudioClip::Load(namesake);
  SoundManager::Instance()->PlaySelectedSound(sound->second);

  // Hiding comes first, so an object listed under both ends up shown.
  HideAll(hides[name]);
  ShowAllAfresh(shows[name]);
}

}  // namespace morvane::game
