/*
 * Makes the curl client and the system's own network and device the back ends of the current run.
 */
#include "engine/io/system_io.h"

#include "engine/core/backend.h"
#include "engine/io/curl_http_client.h"
#include "engine/io/system_device.h"
#include "engine/io/system_network.h"

namespace morvane {

void InstallSystemIo() {
  Backend<IHttpClient>::Emplace<CurlHttpClient>();
  Backend<INetwork>::Emplace<SystemNetwork>();
  Backend<IDevice>::Emplace<SystemDevice>();
}

}  // namespace morvane
