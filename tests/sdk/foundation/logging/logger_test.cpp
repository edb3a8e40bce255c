/*
 * Checks logging by the entries it leaves, which `TakeEntries` turns into one string each and
 * clears. The fixture launches with a config that sets `Quiet` to `Error`, then empties the log,
 * so a test sees its own entries alone. Some entries come from loggers fetched by name, others
 * from `LogExtensions`, which finds the tag in the source it is given.
 */
#include "sdk/foundation/logging/log_extensions.h"
#include "tests/sdk/support/sdk_test.h"

namespace morvane::sdk {
namespace {

using testing::ElementsAre;

struct Widget {};

class LoggerTest : public SdkTest {
 protected:
  LoggerTest() {
    WriteConfig("LoggerConfig", "Loggers: {Quiet: Error}");
    app.Launch();
    app.Logged().Clear();
  }

  // As "kind|tag|text".
  std::vector<std::string> TakeEntries() {
    std::vector<std::string> lines;
    for (const LogEntry& entry : app.Logged().Entries()) {
      lines.push_back(fmt::format("{}|{}|{}", EnumName(entry.kind), entry.tag, entry.text));
    }
    app.Logged().Clear();
    return lines;
  }

  const std::exception_ptr error = std::make_exception_ptr(std::range_error("why"));
};

TEST_F(LoggerTest, AnEntryHasItsKindItsTagAndTheApplicationsIdentifier) {
  // Plain calls keep braces as text, while the format calls fill them, `{1}{0}` with 1 and a
  // giving `a1`. A call with an exception leaves two entries.
  ILog& log = LogManager::GetLogger("Ads");
  log.Debug("{braces}");
  log.WarnFormat("{1}{0}", 1, "a");
  log.Fatal("gone", error);
  EXPECT_THAT(
      TakeEntries(),
      ElementsAre("Plain|Ads|{braces}\n[com.example.test]", "Warning|Ads|a1\n[com.example.test] ",
                  "Error|Ads|[!] gone\n[com.example.test]", testing::MatchesRegex("Exception.Ads.*why")));
}

TEST_F(LoggerTest, BothTheGlobalLevelAndTheLoggersOwnMustAllowAnEntry) {
  ILog& follower = LogManager::GetLogger("Follower");
  // The level from the config holds: neither the `Debug` given here nor the one in `CreateLogger`
  // loosens it.
  ILog& quiet = LogManager::GetLogger("Quiet", [] { return LogLevel::Debug; });
  LogManager::CreateLogger("Quiet", LogLevel::Debug);
  LogManager::CreateLogger("Fixed", LogLevel::Warn);
  // The logger exists with `Warn` by now, so this level goes unused.
  ILog& fixed = LogManager::GetLogger("Fixed", [] { return LogLevel::Debug; });
  LogManager::SetGlobalLevel(LogLevel::Info);
  follower.Debug("dropped");
  fixed.Info("dropped");
  quiet.WarnFormat("{0}", "dropped");
  EXPECT_THAT(TakeEntries(), testing::IsEmpty());
  EXPECT_TRUE(LogManager::Info(follower));
  EXPECT_TRUE(LogManager::Error(quiet));
  EXPECT_TRUE(LogManager::Warn(fixed));

  LogManager::SetGlobalLevel(LogLevel::Off);
  EXPECT_FALSE(LogManager::Fatal(quiet));
}

TEST_F(LoggerTest, ASourceWithoutALoggerLendsItsName) {
  const Widget widget;
  const Ref<SceneObject> popup = SceneObject::Create("Popup");
  LogExtensions::Warn(&widget, "a");
  LogExtensions::InfoFormat(popup, "{0}", "b");
  // The first source gives the tag and the other is named in the text.
  LogExtensions::Debug({&widget, *popup}, "c");
  LogExtensions::Error(Ref<SceneObject>(), "dropped");
  LogExtensions::Log(nullptr, "dropped");
  // With no source, the type of the exception becomes the tag.
  LogExtensions::Log(error, "d");
  LogExtensions::Log(error, "e", *popup);
  EXPECT_THAT(TakeEntries(),
              ElementsAre("Warning|Widget|a\n[com.example.test]", "Plain|Popup|b\n[com.example.test] ",
                          "Plain|Widget|c\n[com.example.test]\nat Popup",
                          "Error|range_error|[!] d\n[com.example.test]",
                          testing::StartsWith("Exception|range_error|"),
                          "Error|Popup|[!] e\n[com.example.test]", testing::StartsWith("Exception|Popup|")));
}

}  // namespace
}  // namespace morvane::sdk
