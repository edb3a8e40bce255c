#pragma once

#include "platform/admost/admost.h"
#include "platform/remote_values/remote_value.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for the Admost SDK. It writes to the journal, and once started it serves `remote_config.json`
// from the data folder. A value of the wrong type is logged and the fallback given. Its script's operation is
// "start".
class LocalAdmost final : public IAdmost {
 public:
  void Start(const AdmostStartConfig& config, InitializedCallback callback) override;
  void SetAdjustUserId(const std::string& userId) override;

  int64_t GetLong(const std::string& key, int64_t fallback) override;
  bool GetBoolean(const std::string& key, bool fallback) override;
  double GetDouble(const std::string& key, double fallback) override;
  std::string GetString(const std::string& key, const std::string& fallback) override;

  void TrackAdmobMediationRevenue(AdmostAdFormat format, double revenue, const std::string& placementId,
                                  const std::string& adUnitId) override;

  StandInScript script;

 private:
  template <class T, class Getter>
  T Get(const std::string& key, const T& fallback, Getter getter);

  bool started = false;
  std::optional<RemoteTexts> values;  // Read when the first is asked for.
};

}  // namespace morvane::platform
