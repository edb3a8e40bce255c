#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/io/device.h"

namespace morvane {

// The Linux machine that the game really runs on.
class SystemDevice final : public IDevice {
 public:
  std::string Model() override;
  std::string OperatingSystem() override;
  std::string LocaleName() override;
  // Starts the desktop's opener with the URL as its one argument, and does not wait for it.
  bool OpenUrl(const std::string& url) override;

 private:
  std::vector<pid_t> openers;
};

}  // namespace morvane
