/*
 * Small components that act on their own once the engine enables, starts or updates them. The two
 * that wait do so in routines, so nothing else is held up meanwhile.
 */
#include "game/shell/debug/small_helpers.h"

#include "engine/content/fields.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"

namespace morvane::game {
namespace {

constexpr std::int64_t kBytesPerMegabyte = 1024 * 1024;

}  // namespace

void ProfilerForInGameStatics::Describe(Fields& fields) {
  fields.Required("profilerText", profilerText);
}

std::string ProfilerForInGameStatics::Readout(std::int64_t bytes) {
  // Whole megabytes, rounded down: 1,572,864 bytes read as 1 MB, and anything under 1,048,576 as
  // 0.
  return fmt::format("Texture Memory \t\t{} MB \n", bytes / kBytesPerMegabyte);
}

void ProfilerForInGameStatics::Update() {
  if (isRecording) profilerText->SetText(Readout(Texture::MemoryInUse()));
}

void SceneObjectActivator::Entry::Describe(Fields& fields) {
  fields.Optional("object", object);
  fields.Optional("delay", delay);
}

void SceneObjectActivator::Describe(Fields& fields) {
  fields.Optional("objectsToActivate", objectsToActivate);
}

void SceneObjectActivator::OnEnable() {
  // All delays count from this moment, not one after the other: delays of 1 and 3 seconds end at 1
  // and 3. Each routine takes its own copy of the entry, which it still needs after this loop has
  // ended.
  for (const Entry& entry : objectsToActivate) StartRoutine(ActivateLater(entry));
}

// An object that has gone in the meantime is skipped.
Routine SceneObjectActivator::ActivateLater(Entry entry) {
  if (!entry.object) co_return;
  co_await Seconds(entry.delay);
  if (entry.object) entry.object->SetActive(true);
}

void DestroyObject::Describe(Fields& fields) {
  fields.Optional("destroyTime", destroyTime);
}

void DestroyObject::Start() {
  StartRoutine(DestroyLater());
}

Routine DestroyObject::DestroyLater() {
  co_await Seconds(destroyTime);
  Self().Destroy();
}

}  // namespace morvane::game
