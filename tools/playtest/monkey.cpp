#include "tools/playtest/monkey.h"

#include <atomic>
#include <deque>
#include <random>
#include <set>

#include "engine/core/backend.h"
#include "engine/core/temp_folder.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/io/network.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/map/level_point.h"
#include "platform/max/local_max.h"
#include "tools/player/player.h"
#include "tools/player/progress_model.h"
#include "tools/playtest/tally.h"

namespace morvane::playtest {
namespace {

using game::PlayerPrefsManager;

constexpr FingerId kSecondFinger = 2;
constexpr int kLevelsInBlock = 10;

// The offer of a special level logs this as it closes, whichever answer it had.
constexpr std::string_view kOfferClosed = "??????SpecialLevelPopUpClosed";

// The one clock sync of a launch fails when the network is off, and the game must log that error with its
// exception. That exception is the game doing as it should, not a fault.
constexpr std::string_view kClockSync = "DateTimeUtility";
constexpr std::string_view kClockSyncFailed = "Failed to get NTP time.";
constexpr std::string_view kNetworkOff = "The network is switched off";
constexpr std::array kSizes = {glm::ivec2{540, 960}, glm::ivec2{720, 1280}, glm::ivec2{480, 1040},
                               glm::ivec2{600, 800}};

constexpr std::string_view kOfferPlay = "SpecialPopUp/Panel/Body/Play";
constexpr std::string_view kOfferNoThanks = "SpecialPopUp/Panel/Body/NoThanks";
// Until a rewarded video has run out, it can be closed by this, which forfeits the reward.
constexpr std::string_view kSkipVideo = "SkipAd";
constexpr std::string_view kHintButton = "Hud/Safe/TopBar/HintPlace/Hint";
constexpr std::string_view kMapScene = "MapScene";
// The map's buttons that scroll back to the level that "CurrentLevel" stands at.
constexpr std::array kBackToCurrentLevel = {std::string_view("ToCurrentAbove"),
                                            std::string_view("ToCurrentBelow")};
// The pranks before a stuck player that its message names.
constexpr size_t kPranksRemembered = 8;

// The mischief, and how often each comes, out of the sum of all.
enum class Prank {
  Tap,
  Drag,
  SecondFinger,
  Back,
  Focus,
  Pause,
  Network,
  ClockJump,
  Resize,
  Ads,
  Relaunch,
  Play,
  HintVideo,  // The hint's rewarded video, closed early.
};
constexpr std::array kWeights = {30, 10, 6, 6, 4, 4, 3, 3, 2, 3, 1, 12, 2};
constexpr std::array<std::string_view, kWeights.size()> kPrankNames = {
    "tap",        "drag",   "second finger", "back",     "focus", "pause",     "network",
    "clock jump", "resize", "ads",           "relaunch", "play",  "hint video"};

// How the monkey answers the offer of a special level.
enum class OfferPrank {
  Accept,
  Decline,
  CloseVideoThenDecline,  // Play, the video closed early if one comes, then No thanks.
  BothButtons,            // Play and No thanks, one shortly after the other, in either order.
};
constexpr std::array<std::string_view, 4> kOfferPrankNames = {"accepted", "declined", "its video closed",
                                                              "both buttons"};

// What the checks after every prank need of the log, kept as it is written, so that a long run does not read
// the whole log after each prank: the offers answered and the first exception.
class WatchedLog final : public ILogSink {
 public:
  void Write(const LogEntry& entry) override {
    if (entry.text.find(kOfferClosed) != std::string::npos) offers.fetch_add(1, std::memory_order_relaxed);
    const bool afterSyncError =
        std::exchange(afterClockSyncError, entry.kind == LogKind::Error && entry.tag == kClockSync &&
                                               entry.text.starts_with(kClockSyncFailed));
    if (entry.kind != LogKind::Exception || threw.load(std::memory_order_acquire)) return;
    if (afterSyncError && entry.tag == kClockSync && entry.text == kNetworkOff) return;
    firstException = ToString(entry);
    threw.store(true, std::memory_order_release);
  }

  int Offers() const { return offers.load(std::memory_order_relaxed); }
  std::optional<std::string> FirstException() const {
    return threw.load(std::memory_order_acquire) ? std::optional(firstException) : std::nullopt;
  }

 private:
  std::atomic<int> offers = 0;
  std::atomic<bool> threw = false;
  std::string firstException;
  bool afterClockSyncError = false;  // The entry before was the clock sync's error, whose exception follows.
};

class Mischief {
 public:
  Mischief(HeadlessApplication& app, uint64_t seed, const WatchedLog& log)
      : app(app), player(app), chance(seed), log(log) {
    player.answers.playsSpecialLevels = true;
  }

  // Tells what went wrong, or nothing.
  std::optional<std::string> Play(double minutes) {
    Launch();
    const double end = player.Now() + minutes * 60;
    while (player.Now() < end) {
      const auto prank =
          static_cast<Prank>(std::discrete_distribution<int>(kWeights.begin(), kWeights.end())(chance));
      try {
        Do(prank);
      } catch (const PlayFailure& failure) {
        // The player takes every way on that the game offers, also after mischief: stuck is the game's fault.
        stuck.emplace_back(failure.what());
        return fmt::format("Stuck after the pranks {}: {}", RecentPranks(), failure.what());
      }
      if (auto fault = CheckProgress()) return fault;
    }
    return Finish();
  }

  // Why the player was stuck.
  const std::vector<std::string>& Stuck() const { return stuck; }
  const std::vector<std::string>& Excused() const { return excused; }

  std::string Summary() const {
    return fmt::format(
        "{} pranks, {} levels won ({} normal and {} special in all, {} tenth), {} times stuck, {} "
        "relaunches, "
        "LatestLevel {}, CurrentLevel {}, FinishedSpecialLevelCount {}, {} offers",
        pranks, levelsWon, normalWins, specialWins, tenthWins, stuck.size(), relaunches, latestLevel,
        PlayerPrefsManager::CurrentLevel(), PlayerPrefsManager::FinishedSpecialLevelCount(), log.Offers());
  }

 private:
  void Do(Prank prank) {
    ++pranks;
    recent.push_back(std::string(kPrankNames.at(static_cast<size_t>(prank))));
    if (recent.size() > kPranksRemembered) recent.pop_front();
    switch (prank) {
      case Prank::Tap: player.hand.Tap(AnyPixel()); break;
      case Prank::Drag: player.hand.Drag(AnyPixel(), [to = AnyPixel()] { return to; }); break;
      case Prank::SecondFinger: SecondFinger(); break;
      case Prank::Back: PressBack(); break;
      case Prank::Focus: Absent([this](bool back) { app.SetFocus(back); }); break;
      case Prank::Pause: Absent([this](bool back) { app.SetPaused(!back); }); break;
      case Prank::Network: SwitchNetwork(); break;
      case Prank::ClockJump: JumpClock(); break;
      case Prank::Resize: Screen::Resize(kSizes.at(Below(kSizes.size()))); break;
      case Prank::Ads: FailAds(); break;
      case Prank::Relaunch: Relaunch(); break;
      case Prank::Play: WinOne(); break;
      case Prank::HintVideo: CloseHintVideo(); break;
    }
    app.RunFor(Between(0, 1.5));
  }

  Vec2 AnyPixel() {
    const Vec2 size = Screen::Size();
    return {Between(0, size.x), Between(0, size.y)};
  }

  double Between(double low, double high) { return std::uniform_real_distribution(low, high)(chance); }
  size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(chance); }

  void SecondFinger() {
    player.hand.Down(AnyPixel());
    Input::Post(FingerPressed{kSecondFinger, AnyPixel()});
    player.hand.Glide([to = AnyPixel()] { return to; }, Between(0.05, 0.5));
    Input::Post(FingerMoved{kSecondFinger, AnyPixel()});
    if (Below(2) == 0) Input::Post(FingerLifted{kSecondFinger});
    player.hand.Lift();
    Input::Post(FingerLifted{kSecondFinger});
    app.Step();
  }

  void PressBack() {
    Input::Post(KeyChanged{Key::Escape, true});
    app.Step();
    Input::Post(KeyChanged{Key::Escape, false});
    app.Step();
  }

  // Away for a moment or for long: `comeBack(false)` leaves, `comeBack(true)` returns.
  void Absent(const std::function<void(bool)>& comeBack) {
    comeBack(false);
    app.RunFor(Below(4) == 0 ? Between(30, 600) : Between(0.05, 3));
    comeBack(true);
  }

  void SwitchNetwork() {
    Network::SetMode(Network::Mode() == NetworkMode::Offline ? NetworkMode::Online : NetworkMode::Offline);
  }

  // Forwards by hours or days, or back a little, as a user who sets the date does.
  void JumpClock() {
    const double hours = Below(3) == 0 ? -Between(0.1, 30) : Between(1, 72);
    VirtualClock& clock = app.Clock();
    clock.SetUtcNow(clock.UtcNow() + FromSeconds(hours * 3600));
  }

  void FailAds() {
    auto* ads = dynamic_cast<platform::LocalMax*>(Backend<platform::IMaxSdk>::Find());
    adsFail = Below(2) == 0;
    if (ads) ads->script.Otherwise({.fails = adsFail, .delay = Between(0, 3)});
  }

  void Relaunch() {
    ++relaunches;
    Launch();
    Screen::Resize(kSizes.front());
  }

  // Every win is counted, also those that mischief brings about, so that no counter may run ahead of them.
  void Launch() {
    app.Launch();
    game::EventManager::OnLevelCompleted.Add([this] {
      const Ref<game::LevelController> level = game::LevelManager::CurrentLevel();
      if (level && level->IsSpecial()) {
        ++specialWins;
      } else {
        ++normalWins;
        tenthWins += PlayerPrefsManager::CurrentLevel() % kLevelsInBlock == kLevelsInBlock - 1 ? 1 : 0;
      }
    });
  }

  // Mischief may have won the level on show and left its end page up, or left the level for the map.
  void WinOne() {
    LeaveTheMap();
    if (AnyWayOn()) player.GoOn();
    const Ref<game::LevelController> level = player.ReachLevel();
    const bool bringsOffer = ProgressModel::BringsOffer(*level);
    const int winsBefore = normalWins + specialWins;
    try {
      player.WinLevel();
    } catch (const PlayFailure& failure) {
      // Mischief may have struck the final blow itself, before the player's first touch.
      if (!player.WaitUntil([&] { return normalWins + specialWins > winsBefore; }, 30)) throw;
      excused.push_back(
          fmt::format("mischief won the level itself, and its end page led on: {}", failure.what()));
    }
    ++levelsWon;
    if (bringsOffer) AnswerOffer();
    // The offer may have led on already.
    if (game::LevelManager::CurrentLevel() == level) GoOnPastOffer();
    player.answers.playsSpecialLevels = true;
  }

  static bool AnyWayOn() {
    return std::ranges::any_of(
        WaysOn(), [](const std::string& name) { return static_cast<bool>(FindPressable(name)); });
  }

  // With every show scripted to fail, and late, Play on the offer shows nothing until the videos that it
  // asked for one at a time have failed, which can outlast the player's patience with a popup. Then, with no
  // video left, Play leads on by itself: it must, or the player is stuck.
  void GoOnPastOffer() {
    try {
      player.GoOn();
    } catch (const PlayFailure& failure) {
      if (!adsFail || !player.answers.playsSpecialLevels || !FindPressable(kOfferPlay)) throw;
      player.GoOn();
      excused.push_back(fmt::format(
          "with every ad scripted to fail late, Play on the offer showed nothing until its videos had "
          "failed, and then led on: {}",
          failure.what()));
    }
  }

  // The map that the monkey reached by Home or Back offers no level by itself: the way on is the button of
  // the level that "CurrentLevel" stands at, scrolled back into view first when the map was scrolled away.
  void LeaveTheMap() {
    if (Scenes::ActiveName() != kMapScene || AnyWayOn()) return;
    for (const std::string_view back : kBackToCurrentLevel) {
      if (player.hand.TryPress(back)) app.RunFor(1);
    }
    const int wanted = PlayerPrefsManager::CurrentLevel() + 1;
    for (const Ref<game::LevelPoint>& point : Scenes::FindAll<game::LevelPoint>()) {
      if (point->levelNumber != wanted) continue;
      const std::string button = point->Self().Path() + "/Button";
      if (!player.WaitUntil([&] { return player.hand.TryPress(button); }, 5)) return;
      app.RunUntil(AnyWayOn, 5);
      return;
    }
  }

  // Right after the win of a tenth level.
  void AnswerOffer() {
    const auto prank = static_cast<OfferPrank>(Below(kOfferPrankNames.size()));
    recent.back() += fmt::format(" (the offer {})", kOfferPrankNames.at(static_cast<size_t>(prank)));
    player.answers.playsSpecialLevels = prank == OfferPrank::Accept;
    if (prank == OfferPrank::Accept || prank == OfferPrank::Decline) return;
    // As soon as it can be pressed, or a little later: while it opens, or once it stands.
    if (!player.WaitUntil([] { return static_cast<bool>(FindPressable(kOfferPlay)); }, 30)) return;
    app.RunFor(Between(0, 0.6));
    if (prank == OfferPrank::BothButtons) {
      const bool playFirst = Below(2) == 0;
      player.hand.TryPress(playFirst ? kOfferPlay : kOfferNoThanks);
      app.RunFor(Between(0, 0.35));
      player.hand.TryPress(playFirst ? kOfferNoThanks : kOfferPlay);
      return;
    }
    player.hand.TryPress(kOfferPlay);
    CloseVideoEarly();
    player.hand.TryPress(kOfferNoThanks);
  }

  // A hint by video, which the monkey does not watch to its end.
  void CloseHintVideo() {
    if (player.hand.TryPress(kHintButton)) CloseVideoEarly();
  }

  // If a rewarded video comes, closes it by its sign at some moment of its countdown, which runs for 4 s
  // after the sign appears.
  void CloseVideoEarly() {
    if (!app.RunUntil([] { return static_cast<bool>(FindPressable(kSkipVideo)); }, 3)) return;
    app.RunFor(Between(0, 3.5));
    player.hand.TryPress(kSkipVideo);
    app.RunFor(0.5);
  }

  std::string RecentPranks() const {
    std::string names;
    for (const std::string& name : recent) names += (names.empty() ? "" : ", ") + name;
    return names;
  }

  std::optional<std::string> CheckProgress() {
    if (!app.Launched()) return std::nullopt;
    if (auto thrown = log.FirstException()) return "The game threw: " + *thrown;
    const int latest = PlayerPrefsManager::LatestLevel();
    if (latest < latestLevel) return fmt::format("LatestLevel fell from {} to {}", latestLevel, latest);
    latestLevel = latest;
    return RunsAhead();
  }

  std::optional<std::string> RunsAhead() const {
    struct Bound {
      std::string_view counter;
      int value;
      int won;
      std::string_view ofWhat;
    };
    const std::array bounds = {
        Bound{"\"CurrentLevel\"", PlayerPrefsManager::CurrentLevel(), latestLevel,
              "levels of \"LatestLevel\""},
        Bound{"\"LatestLevel\"", latestLevel, normalWins, "normal levels won"},
        Bound{"\"FinishedSpecialLevelCount\"", PlayerPrefsManager::FinishedSpecialLevelCount(), specialWins,
              "special levels won"},
        Bound{"The count of offers answered", log.Offers(), tenthWins, "tenth levels of a block won"},
    };
    for (const Bound& bound : bounds) {
      if (bound.value > bound.won)
        return fmt::format("{} is {}, ahead of the {} {}", bound.counter, bound.value, bound.won,
                           bound.ofWhat);
    }
    return std::nullopt;
  }

  // A calm relaunch, after which the level on show must still be won.
  std::optional<std::string> Finish() {
    Relaunch();
    if (auto* ads = dynamic_cast<platform::LocalMax*>(Backend<platform::IMaxSdk>::Find())) {
      ads->script.Otherwise({});
    }
    adsFail = false;
    try {
      WinOne();
    } catch (const PlayFailure& failure) {
      return fmt::format("After the mischief the level could not be won: {}", failure.what());
    }
    return CheckProgress();
  }

  HeadlessApplication& app;
  Player player;
  std::mt19937_64 chance;
  const WatchedLog& log;
  int pranks = 0;
  int levelsWon = 0;
  int relaunches = 0;
  std::vector<std::string> stuck;
  std::vector<std::string> excused;  // Kept from going on by its own mischief, and how it went on.
  std::deque<std::string> recent;
  bool adsFail = false;
  int latestLevel = 0;
  int normalWins = 0;
  int specialWins = 0;
  int tenthWins = 0;
};

}  // namespace

int Monkey(AppSetup setup, const MonkeyOptions& options) {
  const TempFolder data;
  setup.info.dataFolder = data.Path();
  setup.seed = options.seed;
  // The offer's Play then shows a video whenever one has loaded, which the monkey may close early.
  setup.hooks.push_back({LoadStage::AfterFirstScene, [] {
                           game::GameDataManager::Entries().giveSpecialLevelsWithRewardedAdAndroid = true;
                         }});
  const auto watched = std::make_shared<WatchedLog>();
  setup.logSinks.push_back(watched);
  HeadlessApplication app(std::move(setup));
  Mischief monkey(app, options.seed, *watched);
  Tally tally;
  std::optional<std::string> fault;
  try {
    fault = monkey.Play(options.minutes);
  } catch (const std::exception& error) {
    fault = fmt::format("Thrown out of the game: {}", error.what());
  }
  tally.Add(!fault);
  std::set<std::string> errors;
  for (const LogEntry& entry : app.Logged().Errors())
    errors.insert(entry.text.substr(0, entry.text.find('\n')));
  for (const std::string& error : errors) fmt::print("        the log says: {}\n", error);
  for (const std::string& reason : monkey.Stuck()) fmt::print("        stuck: {}\n", reason);
  for (const std::string& reason : monkey.Excused())
    fmt::print("        held up by its own mischief: {}\n", reason);
  fmt::print("{}  seed {}: {}{}\n", fault ? "FAIL" : "ok  ", options.seed, monkey.Summary(),
             fault ? "\n        " + *fault : "");
  return tally.Conclude();
}

}  // namespace morvane::playtest
