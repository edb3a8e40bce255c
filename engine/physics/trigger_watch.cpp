/*
 * Compares the overlaps of this step with those of the last and announces the new ones. A pair
 * that parts and meets again is therefore announced again, while one that stays together is not.
 */
#include "engine/physics/trigger_watch.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/physics/listeners.h"
#include "engine/scene/roster.h"

namespace morvane {
namespace {

std::vector<Contact> FindOverlaps() {
  const std::vector<Collider*>& colliders = Roster<Collider>::All();
  std::vector<Contact> overlaps;
  for (auto first = colliders.begin(); first != colliders.end(); ++first) {
    // Starting after the first collider gives each pair once and pairs none with itself.
    for (auto second = first + 1; second != colliders.end(); ++second) {
      Collider& a = **first;
      Collider& b = **second;
      // The cheap test comes first, so shapes are worked out only for pairs with a trigger on two
      // different objects.
      const bool watched = (a.isTrigger || b.isTrigger) && &a.Self() != &b.Self();
      if (watched && a.WorldShape().Overlaps(b.WorldShape())) overlaps.push_back({&a, &b});
    }
  }
  return overlaps;
}

}  // namespace

TriggerWatch::TriggerWatch() {
  Frame::Physics.Add(this, &TriggerWatch::Step);
}

void TriggerWatch::Step() {
  const std::vector<Contact> before = std::exchange(overlapping, FindOverlaps());
  for (const Contact& contact : overlapping) {
    if (std::ranges::find(before, contact) == before.end())
      NotifyBoth(contact, &ITriggerListener::OnTriggerEnter);
  }
}

}  // namespace morvane
