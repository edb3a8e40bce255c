#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tcf/tc_string.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/privacy_analytics_config/consent/consent_service.h"

namespace morvane::sdk {

class Cofferly;

// What the platform reported at its last consent update, in this run or an earlier one. It is kept in the
// encrypted store, so that a refusal still holds when the platform cannot be asked.
class ConsentCopy {
 public:
  // Copies, saves and parses what the service has now.
  void Update(const IDataUsageConsentService& service);

  bool Exists();
  bool ConsentRequired();
  std::optional<Area> CopiedArea();
  std::string TcString();
  std::string AcString();
  ConsentGrants ConsentMap();

  // Parses the strings of an earlier run, unless any have been parsed.
  void ParseSaved();

  // Once the platform has spoken, what was parsed from an earlier run must not stand in for its answers.
  void ForgetParsedFromSaved();

  // Nothing until a string has been parsed, and again after one was rejected.
  const std::optional<platform::TcData>& TcfMap() const { return tcfMap; }
  const std::optional<std::vector<uint64_t>>& AtpMap() const { return atpMap; }

 private:
  enum class Source { None, EarlierRun, ThisRun };

  Cofferly& Store();
  void ParseTcString();
  void ParseAcString();

  std::shared_ptr<Cofferly> store;
  Source parsedFrom = Source::None;
  std::optional<platform::TcData> tcfMap;
  std::optional<std::vector<uint64_t>> atpMap;
};

}  // namespace morvane::sdk
