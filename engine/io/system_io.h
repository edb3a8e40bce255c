#pragma once

namespace morvane {

// Connects the run to the real web, network and device. Until then it has scripted ones and reaches nothing.
void InstallSystemIo();

}  // namespace morvane
