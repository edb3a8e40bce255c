/*
 * Queues scene loads and unloads and carries them out in the order they were asked for, at most
 * one per call of `Advance`. A load first has its document read on a worker; `Complete` then
 * builds and wakes the scene, or takes one down, and reports through the state the operation
 * shares with its caller. `LoadFirst` bypasses the queue and leaves a `ContentError` to its
 * caller. Searches are answered from the objects of the current `World`.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <stdexcept>

#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"

namespace morvane {

// An unload leaves `document` empty, so `mode` has to be tested before it is touched.
struct Scenes::Pending {
  std::string name;
  std::optional<SceneMode> mode;  // None for an unload.
  Task<std::shared_ptr<const Node>> document;
  SceneOperation operation;
};

struct Scenes::State {
  std::vector<std::string> buildOrder;
  std::deque<Pending> queue;
};

PerRun<Scenes::State> Scenes::state;

namespace {

std::string DocumentOf(const std::string& scene) {
  if (std::ranges::find(Scenes::BuildOrder(), scene) == Scenes::BuildOrder().end()) {
    throw std::invalid_argument("There is no scene named " + scene);
  }
  return "scenes/" + scene;
}

// The new scene is built first, so that a broken one leaves the old ones standing. It wakes after they are
// gone, so that its sole instances can take their place.
void Enter(const std::string& name, const Node& document, SceneMode mode) {
  World& world = World::Current();
  std::unique_ptr<SceneObject> built =
      Builder::Build(document, name, Reader::Mode::Load, {&world.Survivors()});
  // This dooms every scene but the survivors' own, so the new one may only be added afterwards.
  if (mode == SceneMode::Single) world.UnloadAllButSurvivors();
  SceneObject& scene = world.AddScene(std::move(built));
  // Made active before it wakes, so that objects its components create without a parent land in
  // it.
  if (mode == SceneMode::Single) world.SetActiveScene(scene);
  world.Wake(scene);
}

void Leave(const std::string& name) {
  World& world = World::Current();
  if (SceneObject* scene = world.FindScene(name)) scene->Destroy();
  world.DestroyDoomed();
  // `SetActive` ignores names that are not loaded, so the first loaded scene in build order takes
  // over.
  for (const std::string& other : Scenes::BuildOrder()) {
    if (Scenes::ActiveName().empty()) Scenes::SetActive(other);
  }
}

bool HasPathEnding(const SceneObject& object, std::string_view ending) {
  // Testing the name first saves building paths in vain. The leading slashes demand whole names:
  // "EndPage/Next" does not match "BigEndPage/Next".
  return ending.ends_with(object.Name()) && ("/" + object.Path()).ends_with("/" + std::string(ending));
}

}  // namespace

SceneOperation Scenes::Load(const std::string& name, SceneMode mode) {
  // An unknown name throws here, before anything is queued. The worker gets its own copy of the
  // path and a share of the library.
  const auto read = [path = DocumentOf(name), library = ContentLibrary::Current().Shared()] {
    return library->Document(path);
  };
  return state->queue.emplace_back(Pending{name, mode, Workers::Run(read)}).operation;
}

SceneOperation Scenes::Unload(const std::string& name) {
  // Called only for its check of the name. A known scene that is not loaded is no error: the
  // operation simply completes.
  DocumentOf(name);
  return state->queue.emplace_back(Pending{name}).operation;
}

const std::string& Scenes::NameAt(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= std::ssize(BuildOrder())) {
    throw std::invalid_argument("There is no scene with the build index " + std::to_string(buildIndex));
  }
  return BuildOrder()[buildIndex];
}

const std::vector<std::string>& Scenes::BuildOrder() {
  return state->buildOrder;
}

bool Scenes::IsLoaded(std::string_view name) {
  return World::Current().FindScene(name) != nullptr;
}

std::string Scenes::ActiveName() {
  return World::Current().ActiveScene().Name();
}

void Scenes::SetActive(std::string_view name) {
  SceneObject* scene = World::Current().FindScene(name);
  const std::string previous = ActiveName();
  if (!scene || previous == name) return;
  World::Current().SetActiveScene(*scene);
  ActiveSceneChanged.Raise(previous, scene->Name());
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
  const std::vector<SceneObject*> objects = Objects(Search::ActiveOnly);
  const auto found = std::ranges::find(objects, tag, &SceneObject::Tag);
  return found == objects.end() ? nullptr : *found;
}

Ref<SceneObject> Scenes::FindObject(std::string_view path, Search search) {
  for (SceneObject* object : Objects(search)) {
    if (HasPathEnding(*object, path)) return object;
  }
  return nullptr;
}

std::vector<SceneObject*> Scenes::Objects(Search search) {
  return World::Current().Objects(search);
}

uint64_t Scenes::Revision() {
  return World::Current().Revision();
}

void Scenes::SetBuildOrder(std::vector<std::string> names) {
  state->buildOrder = std::move(names);
}

void Scenes::LoadFirst() {
  if (BuildOrder().empty()) return;
  const std::string& name = BuildOrder().front();
  Enter(name, *ContentLibrary::Current().Document(DocumentOf(name)), SceneMode::Single);
}

// A load shows as ready for a frame before it is activated, which gives its caller time to hold it back.
void Scenes::Advance() {
  if (state->queue.empty()) return;
  const Pending next = state->queue.front();
  if (next.mode) {
    if (!next.document.Done()) return;
    // Takes two passes: the first finds 0, stores 0.9 and returns; the next finds 0.9 and goes on
    // if activation is allowed.
    const float progress = std::exchange(next.operation.state->progress, SceneOperation::kReadyProgress);
    if (progress < SceneOperation::kReadyProgress || !next.operation.ActivationAllowed()) return;
  }
  // Removed before it is carried out, so an exception that escapes cannot make it run again.
  // `next` is a copy and outlives its place in the queue.
  state->queue.pop_front();
  Complete(next);
}

void Scenes::Complete(const Pending& pending) {
  const std::string previous = ActiveName();
  try {
    pending.mode ? Enter(pending.name, *pending.document.Result(), *pending.mode) : Leave(pending.name);
    // `Enter` switches scenes without raising the event, whereas `Leave` goes through `SetActive`,
    // which raises it itself.
    if (pending.mode == SceneMode::Single) ActiveSceneChanged.Raise(previous, pending.name);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    pending.operation.state->failed = true;
  }
  // Set after a failure too, or a routine awaiting the operation would never go on.
  pending.operation.state->progress = 1;
}

}  // namespace morvane
