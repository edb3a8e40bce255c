#pragma once

#include "engine/scene/scene_object.h"
#include "sdk/foundation/views/view.h"

namespace morvane::sdk {

// A view on a canvas: content that is shown and hidden, with a blocker behind it and one in front. Any of the
// three may be missing. A blocker that has a view of its own is opened and closed instead of switched.
class BaseView : public View {
 public:
  void Describe(Fields& fields) override;
  void Validate() override { EnsureSetUp(); }

  void Open() override;
  void Close() override;
  void ResetView() override;

  const Ref<SceneObject>& ContentRoot() const { return contentRoot; }
  void SetContentEnabled(bool enabled);
  void SetInputLock(bool locked) { foregroundBlocker.Set(locked); }
  void SetBgLock(bool locked) { backgroundBlocker.Set(locked); }

  // Each takes the child "Root", "BgOverlay" or "LockOverlay", or makes it, unless the view has that part.
  void ValidateContentRoot();
  void CreateBgLock();
  void CreateInputLock();

  // Each makes its blocker an unseen cover over the view, behind or in front of the content, and switches it
  // off.
  void ValidateBackgroundLock();
  void ValidateForegroundLock();

 protected:
  BaseView() { resetBeforeOpenCall = true; }

  // Supplies what content has left out. It runs once: when content is checked, or before the view is first
  // used.
  virtual void SetUp() { ValidateContentRoot(); }

  void Awake() override;

  Ref<SceneObject> contentRoot;

 private:
  // An overlay that takes the input while a transition runs.
  struct Overlay {
    void Set(bool on) const;
    void AdoptView();

    std::string_view fieldName;
    std::string childName;
    bool inFront;
    Ref<SceneObject> object;
    Ref<View> view;
  };

  void EnsureSetUp();
  Ref<SceneObject> FindOrCreateChild(const std::string& name);
  bool CanHave(const Overlay& overlay) const;
  void Create(Overlay& overlay);
  void Arrange(const Overlay& overlay);

  Overlay backgroundBlocker{"backgroundBlocker", "BgOverlay", false};
  Overlay foregroundBlocker{"foregroundBlocker", "LockOverlay", true};
  bool isSetUp = false;
};

}  // namespace morvane::sdk
