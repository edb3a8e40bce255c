#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace morvane {
class UiText;
}

namespace morvane::game {

// Shows how much memory the run's textures take, for a debug build's screen.
class ProfilerForInGameStatics final : public Component {
 public:
  void Describe(Fields& fields) override;

  static std::string Readout(std::int64_t bytes);

 private:
  void OnEnable() override { isRecording = true; }
  void OnDisable() override { isRecording = false; }
  void Update() override;

  Ref<UiText> profilerText;
  bool isRecording = false;
};

// Switches objects on, each after its own delay in game time.
class SceneObjectActivator final : public Component {
 public:
  struct Entry {
    void Describe(Fields& fields);

    Ref<SceneObject> object;
    float delay = 0;
  };

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  Routine ActivateLater(Entry entry);

  std::vector<Entry> objectsToActivate;
};

// Destroys its object a while after it has started, in game time.
class DestroyObject final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  Routine DestroyLater();

  float destroyTime = 0;
};

// Marks a soul that has been collected. It has nothing to do.
class CollectedSoulController final : public Component {
 public:
  void Describe(Fields& /*fields*/) override {}
  void FadeIn(float /*duration*/) {}
};

}  // namespace morvane::game
