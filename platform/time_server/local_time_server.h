#pragma once

#include "engine/io/network.h"

namespace morvane::platform {

// Stands in for a time server as the `udpServer` of a scripted network. It tells the device's own time.
Datagram AnswerAsTimeServer(const UdpRequest& request);

// Gives a run that has no network one that reaches nothing but that server.
void InstallLocalTimeServer();

}  // namespace morvane::platform
