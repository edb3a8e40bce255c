#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace morvane::platform {

enum class AdmostAdFormat { INTER = 0, REWARDED = 1, APPOPEN = 3, BANNER = 4, LEADER = 6 };

// What Admost starts with. It takes the flags that are texts as "1" and "0".
struct AdmostStartConfig {
  std::string applicationIdAndroid;
  std::string isUserChild;
  bool isHuaweiApp = false;
  bool isApiHttps = true;
  std::optional<std::string> userConsent;
  std::string subjectToGdpr;
  std::string subjectToCcpa;
};

// The Admost SDK: its start, its remote configuration and its revenue tracking.
class IAdmost {
 public:
  // May be called on any thread.
  using InitializedCallback = std::function<void(bool initialized, std::string errorMessage)>;

  virtual ~IAdmost() = default;

  virtual void Start(const AdmostStartConfig& config, InitializedCallback callback) = 0;
  virtual void SetAdjustUserId(const std::string& userId) = 0;

  virtual int64_t GetLong(const std::string& key, int64_t fallback) = 0;
  virtual bool GetBoolean(const std::string& key, bool fallback) = 0;
  virtual double GetDouble(const std::string& key, double fallback) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;

  virtual void TrackAdmobMediationRevenue(AdmostAdFormat format, double revenue,
                                          const std::string& placementId, const std::string& adUnitId) = 0;
};

}  // namespace morvane::platform
