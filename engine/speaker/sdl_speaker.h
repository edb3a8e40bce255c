#pragma once

namespace morvane {

// Sends the run's sound to the machine's default device. Without one it logs that, and the run stays silent.
void InstallSpeaker();

}  // namespace morvane
