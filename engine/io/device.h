#pragma once

#include <string>

namespace morvane {

// The machine that the game runs on.
class IDevice {
 public:
  virtual ~IDevice() = default;
  virtual std::string Model() = 0;
  virtual std::string OperatingSystem() = 0;
  // As the system spells it, such as "pt_BR.UTF-8".
  virtual std::string LocaleName() = 0;
  // It is only given what `Device::OpenUrl` has checked.
  virtual bool OpenUrl(const std::string& url) = 0;
};

// The run's device.
class Device {
 public:
  static std::string Model();
  static std::string OperatingSystem();
  // The code of the user's language, such as "pt"; "en" when the system names none.
  static std::string SystemLanguage();

  // Shows an http, https, mailto or market address in the user's own program. Anything else is logged and
  // refused.
  static bool OpenUrl(const std::string& url);
};

}  // namespace morvane
