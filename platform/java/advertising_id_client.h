#pragma once

#include "platform/java/java_bridge.h"

namespace morvane::platform {

// The advertising-id client of Google Play services. Its calls may block, so they are for a worker thread.
// Each throws JavaError when it fails.
class AdvertisingIdClient {
 public:
  static constexpr std::string_view kClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

  // What the client knows of the device.
  struct Info {
    std::string GetId() const { return object.Call<std::string>("getId"); }

    JavaObject object;
  };

  explicit AdvertisingIdClient(IJavaBridge& bridge) : javaClass(bridge.FindClass(kClass)) {}

  Info GetAdvertisingIdInfo(const JavaObject& activity) const {
    return {javaClass.Call<JavaObject>("getAdvertisingIdInfo", activity)};
  }

 private:
  JavaObject javaClass;
};

}  // namespace morvane::platform
