/*
 * Imitates the Admost SDK on the local machine. Start takes one outcome from the script, and that
 * outcome decides both what the callback hears and whether the getters may read values. The four
 * getters share Get, which loads the configuration file on first use and answers with the fallback
 * when it has nothing better. The other calls are only written to the journal.
 */
#include "platform/admost/local_admost.h"

#include "engine/core/log.h"
#include "platform/journal/journal_entry.h"
#include "platform/remote_values/remote_config_file.h"

namespace morvane::platform {
namespace {

constexpr const char* kService = "admost";

}  // namespace

void LocalAdmost::Start(const AdmostStartConfig& config, InitializedCallback callback) {
  // Written before the outcome is drawn, so a start that fails is in the journal too.
  JournalEntry(kService, "start")
      .With("app_id", config.applicationIdAndroid)
      .With("user_is_child", config.isUserChild)
      .With("user_consent", config.userConsent)
      .With("subject_to_gdpr", config.subjectToGdpr)
      .With("subject_to_ccpa", config.subjectToCcpa)
      .Write();

  const Conduct conduct = script.Take("start");
  // Set at once, not when the callback runs, so the getters may serve values before the caller
  // hears of the start.
  started = !conduct.fails;
  script.Deliver(conduct, [callback = std::move(callback), fails = conduct.fails] {
    callback(!fails, fails ? "The local Admost was told to fail" : "");
  });
}

void LocalAdmost::SetAdjustUserId(const std::string& userId) {
  JournalEntry(kService, "set_adjust_user_id").With("user_id", userId).Write();
}

// Looks the key up and lets the getter convert its text. Before a successful start it returns the
// fallback without touching the file.
template <class T, class Getter>
T LocalAdmost::Get(const std::string& key, const T& fallback, Getter getter) {
  if (!started) return fallback;
  try {
    if (!values) {
      // If the read throws, this empty map stays, so later calls find no key and return their
      // fallbacks without reading again.
      values.emplace();  // A broken file is reported once.
      values = ReadRemoteConfigFile();
    }
    const auto found = values->find(key);
    return found == values->end() ? fallback : std::invoke(getter, RemoteValue(key, found->second));
  } catch (const RemoteValueError& error) {
    Log::Error("{}", error.what());
    return fallback;
  }
}

int64_t LocalAdmost::GetLong(const std::string& key, int64_t fallback) {
  return Get(key, fallback, &RemoteValue::LongValue);
}

bool LocalAdmost::GetBoolean(const std::string& key, bool fallback) {
  return Get(key, fallback, &RemoteValue::BooleanValue);
}

double LocalAdmost::GetDouble(const std::string& key, double fallback) {
  return Get(key, fallback, &RemoteValue::DoubleValue);
}

std::string LocalAdmost::GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback, &RemoteValue::StringValue);
}

void LocalAdmost::TrackAdmobMediationRevenue(AdmostAdFormat format, double revenue,
                                             const std::string& placementId, const std::string& adUnitId) {
  JournalEntry(kService, "admob_revenue")
      .With("format", EnumName(format))
      .With("revenue", revenue)
      .With("placement", placementId)
      .With("unit", adUnitId)
      .Write();
}

}  // namespace morvane::platform
