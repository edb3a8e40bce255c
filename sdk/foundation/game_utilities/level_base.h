#pragma once

#include "engine/content/fields.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace morvane::sdk {

class LevelBehaviourBase;

// A level that `LevelUtility` loads and unloads. This one loads nothing: it keeps the first callback and
// calls the second at once.
class LevelBase : public Object {
 public:
  virtual void Describe(Fields& /*fields*/) {}

  virtual void Load(Callback<> onLoaded, Callback<> onLoading);
  virtual void Unload(Callback<> unLoaded, Callback<> unLoading);

  Callback<> Loaded;
  Callback<> UnLoaded;
};

// A level made from a template whose root is a `LevelBehaviourBase`. It counts as loaded once that has woken,
// and as unloaded once it is destroyed.
class TemplateLevelBase : public LevelBase {
 public:
  void Describe(Fields& fields) override { fields.Required("_levelTemplate", _levelTemplate); }

  void Load(Callback<> onLoaded, Callback<> onLoading) override;
  void Unload(Callback<> unLoaded, Callback<> unLoading) override;

  const Ref<LevelBehaviourBase>& BehaviourBase() const { return _behaviour; }
  void SetBehaviourBase(const Ref<LevelBehaviourBase>& value);

  Template _levelTemplate;

 private:
  Ref<LevelBehaviourBase> _behaviour;
};

// A level that is a scene of its own, loaded beside the others.
class SceneLevelBase : public LevelBase {
 public:
  // From 0 to 1.
  static inline StaticEvent<float> LevelLoadingProgress;
  static inline StaticEvent<float> LevelUnloadingProgress;

  void Describe(Fields& fields) override {
    fields.Required("_sceneIndex", _sceneIndex);
    fields.Optional("_setAsActiveScene", _setAsActiveScene);
  }

  void Load(Callback<> onLoaded, Callback<> onLoading) override;
  void Unload(Callback<> unLoaded, Callback<> unLoading) override;

  int _sceneIndex = 0;
  bool _setAsActiveScene = false;
};

// A settings asset that holds one level.
template <class T>
class LevelBaseAsset : public Asset {
 public:
  void Describe(Fields& fields) override { fields.Optional("Level", Level); }

  T Level;
};

class TemplateLevelBaseAsset final : public LevelBaseAsset<TemplateLevelBase> {};
class SceneLevelBaseAsset final : public LevelBaseAsset<SceneLevelBase> {};

// The root of a level template, for a game to derive from.
class LevelBehaviourBase : public Component {
 public:
  virtual void Initialize() {}
  virtual void Dispose() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace morvane::sdk
