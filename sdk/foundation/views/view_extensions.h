#pragma once

#include "sdk/foundation/views/fjordell.h"

namespace morvane {
class UiImage;
}

namespace morvane::sdk {

// Short ways to do what views and controllers often need.
class ViewExtensions {
 public:
  // Only direct children count.
  static Ref<SceneObject> FindInChildren(const Component& view, std::string_view name);

  // Makes the image cover its parent, too faint to see but not to catch touches.
  static void SetOverlayFillPanel(UiImage& image);

  template <class T>
  static Ref<T> Mount(const Ref<SceneObject>& root) {
    return Fjordell::Instance()->Mount<T>(root);
  }

  static void Unmount(const Ref<Controller>& controller) { Fjordell::Instance()->Unmount(controller); }
};

}  // namespace morvane::sdk
