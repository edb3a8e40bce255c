#include "engine/scene/component.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace morvane {

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Component::Destroy() {
  World::Current().Changed();
  if (!std::exchange(doomed, true)) World::Current().DestroyLater(*this);
}

bool Component::Doomed() const {
  return doomed || object->Doomed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->ActiveInHierarchy()) {
    Log::Warn("{} cannot start a routine while its object is switched off", Label());
    return {};
  }
  hasRoutines = true;
  return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) Routines::StopAll(*this);
}

std::string Component::Label() const {
  return object ? Object::Label() + " on " + object->Path() : Object::Label();
}

Fields Component::AllFields() {
  Fields fields = Described::AllFields();
  fields.Optional("enabled", enabled);
  fields.Method("SetEnabled", this, &Component::SetEnabled);
  return fields;
}

void Component::Refresh() {
  if (!woken && object->ActiveInHierarchy() && !Doomed()) {
    woken = true;
    World::Current().Track(*this);
    Call(&Component::Awake);
  }
  if (!object->ActiveInHierarchy()) StopAllRoutines();

  // One that is on its way out, such as the second copy of a sole instance, never comes to life.
  const bool wanted = woken && enabled && object->ActiveInHierarchy();
  if (wanted == live || (wanted && Doomed())) return;
  live = wanted;
  Call(live ? &Component::OnEnable : &Component::OnDisable);
}

// Components are freed only between calls, so this needs no `Ref` to name the culprit.
void Component::Call(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (...) {
    LogCurrentException(this);
  }
}

}  // namespace morvane
