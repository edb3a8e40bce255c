/*
 * Asks a time server for the time and, once a reply has been read, bases UtcNow on it in place of
 * the device's clock. Start launches Synchronize, which awaits SetNetworkTimeAsync, logs a failure
 * and raises SyncCompleted. The routines and the readers share networkClock, where a set ntpTime
 * is what makes the clock count as synced.
 */
#include "sdk/foundation/framework/utilities/date_time_utility.h"

#include "engine/core/time.h"
#include "engine/io/network.h"
#include "sdk/foundation/framework/qv_utility.h"
#include "sdk/foundation/framework/utilities/sntp.h"
#include "sdk/foundation/logging/log_manager.h"

namespace morvane::sdk {
namespace {

constexpr int kHighestPort = 65535;

struct NetworkClock {
  double timeStampAtStartup = 0;
  std::optional<DateTime> ntpTime;
};

PerRun<NetworkClock> networkClock;

}  // namespace

void ClockSyncConfig::Describe(Fields& fields) {
  fields.Required("host", host);
  fields.Optional("port", port).Check([this] {
    return port > 0 && port <= kHighestPort ? "" : "is not a port";
  });
}

void DateTimeUtility::Start() {
  networkClock->timeStampAtStartup = Time::Real();
  Routines::Start(Synchronize());
}

DateTime DateTimeUtility::UtcNow() {
  if (!Synced()) return Calendar::UtcNow();
  return *networkClock->ntpTime + FromSeconds(Time::Real() - networkClock->timeStampAtStartup);
}

bool DateTimeUtility::Synced() {
  return networkClock->ntpTime.has_value();
}

Routine DateTimeUtility::Synchronize() {
  try {
    co_await SetNetworkTimeAsync();
  } catch (...) {
    LogManager::GetLogger("DateTimeUtility").Error("Failed to get NTP time.", std::current_exception());
  }
  // Stays after the catch so that subscribers also hear of a failed attempt, with false.
  SyncCompleted.Raise(Synced());
}

Routine DateTimeUtility::SetNetworkTimeAsync() {
  const Ref<ClockSyncConfig> server = QVUtility::LoadConfig<ClockSyncConfig>();
  const std::vector<std::string> addresses = co_await Network::LookUp(server->host);
  const Datagram reply = co_await Network::Exchange({addresses.at(0), server->port, sntp::Request()});
  // Written last, so an empty address list, on which at(0) throws, or a reply that ReadReply
  // rejects leaves ntpTime unset.
  networkClock->ntpTime = sntp::ReadReply(reply);
}

}  // namespace morvane::sdk
