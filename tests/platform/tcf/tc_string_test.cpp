/*
 * Holds the TC string parser against a file of vectors, against the writer's output and against
 * strings cut at each length.
 */
#include "platform/tcf/tc_string.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "tests/support/temp_folder.h"

namespace morvane::platform {
namespace {

TcData ExpectedData(const nlohmann::json& expected) {
  return {.version = expected.at("version"),
          .cmpId = expected.at("cmp_id"),
          .specialFeatures = expected.at("special_features"),
          .purposesConsent = expected.at("purposes_consent"),
          .purposesLegitimateInterest = expected.at("purposes_li"),
          .vendorConsents = expected.at("vendor_consents"),
          .vendorLegitimateInterests = expected.at("vendor_li")};
}

TEST(TcString, AgreesWithTheVectors) {
  const auto file = nlohmann::json::parse(ReadFile(TestDataFolder() / "tcf_strings.json").value());
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(file.at("vectors").empty());
  for (const nlohmann::json& each : file.at("vectors")) {
    SCOPED_TRACE(each.at("name"));
    const TcData expected = ExpectedData(each.at("expected"));
    EXPECT_EQ(ParseTcString(each.at("tc_string").get<std::string>()), expected);
    // The writer's text need not equal the vector's; only the data read back from it must.
    EXPECT_EQ(ParseTcString(WriteTcString(expected, DateTime::FromDate(2025, 6, 2))), expected);
  }
  for (const nlohmann::json& each : file.at("rejects")) {
    EXPECT_THROW(ParseTcString(each.at("tc_string").get<std::string>()), TcStringError) << each.at("name");
  }
}

TEST(TcString, ACutStringIsRejectedOrLosesOnlyPadding) {
  const TcData data{
      .cmpId = 7, .purposesConsent = {1, 3}, .vendorConsents = {2, 755}, .vendorLegitimateInterests = {4}};
  const std::string whole = WriteTcString(data, DateTime::FromDate(2025, 6, 2));
  // Runs from the empty string up to one character short of the whole.
  for (size_t length = 0; length < whole.size(); ++length) {
    try {
      EXPECT_EQ(ParseTcString(whole.substr(0, length)), data) << length;
      // Reached only when the parser accepts the cut string, which may lack at most three
      // characters: from a whole of 40, a cut to 37 may pass, but one to 36 must throw.
      EXPECT_GT(length + 4, whole.size());
    } catch (const TcStringError& error) {
      EXPECT_STREQ(error.what(), "the TC string is cut short");
    }
  }
}

}  // namespace
}  // namespace morvane::platform
