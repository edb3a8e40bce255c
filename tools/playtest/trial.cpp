/*
 * Plays one level in a headless application and turns the outcome into a verdict. `TryLevel` puts
 * the error sink, the screen size and the level into the setup before the application takes it
 * over, then `Play` drives the level to its end page. Two lists decide the outcome: the errors
 * logged and what the player could not see. A level passes when both stay empty and nothing is
 * thrown.
 */
#include "tools/playtest/trial.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/log_sinks.h"
#include "tools/player/level_run.h"
#include "tools/player/start_at_level.h"
#include "tools/playtest/level_files.h"
#include "tools/playtest/sight.h"
#include "tools/playtest/strip.h"

namespace morvane::playtest {
namespace {

constexpr size_t kMostLogLines = 8;

// For the end page to finish appearing.
constexpr double kSecondsOnEndPage = 0.5;

// Keeps each different error, with the move that it followed.
class ErrorNotes final : public ILogSink, public Object {
 public:
  void OnMove(const Move& move) { moment = fmt::format("after \"{}\"", move.text); }

  void Write(const LogEntry& entry) override {
    // A full list drops further errors, but it is no longer empty, so the level fails all the
    // same.
    if (entry.kind < LogKind::Error || lines.size() == kMostLogLines) return;
    const std::string text = ToString(entry);
    // Only the end of a line is compared, because the same error after another move has a
    // different beginning.
    if (std::ranges::any_of(lines, [&text](const std::string& line) { return line.ends_with(text); })) return;
    lines.push_back(fmt::format("The log says, {}: {}", moment, text));
  }

  std::vector<std::string> lines;

 private:
  std::string moment = "before the first move";
};

// Gives the moves that won. What the player could not see goes to `unseen`.
std::string Play(Player& player, const TrialOptions& options, ErrorNotes& errors, Strip* strip,
                 std::vector<std::string>& unseen) {
  LevelRun run(player, player.ReachLevel());
  std::ranges::move(LookAtRest(*run.level), std::back_inserter(unseen));
  run.takesDetours = options.takesDetours;
  // The listeners are added before `Win`, so that they hear of the first move too.
  run.moving.Add(&errors, &ErrorNotes::OnMove);
  if (strip) strip->Follow(run);
  CrossingWatch crossings(run.level);
  Frame::Draw.Add(&crossings, &CrossingWatch::Look);
  run.Win();

  player.ReachEndPage();
  Frame::Draw.RemoveAll(&crossings);
  std::ranges::move(crossings.Lingering(), std::back_inserter(unseen));
  player.Wait(kSecondsOnEndPage);
  std::ranges::move(LookAtEndPage(*run.level), std::back_inserter(unseen));
  if (strip) strip->Shoot("end page");
  return run.History();
}

}  // namespace

Verdict TryLevel(AppSetup setup, const std::string& document, const TrialOptions& options) {
  const auto errors = std::make_shared<ErrorNotes>();
  setup.logSinks.push_back(errors);
  setup.backends.emplace_back([size = options.size] { Screen::Resize(size); });
  StartAtLevel(setup, document);

  // The setup is moved from here, so every addition to it has to come earlier.
  HeadlessApplication app(std::move(setup));
  app.SetFrameRate(options.framesPerSecond);
  Player player(app);
  Strip strip(ShortName(document));
  Verdict verdict;
  std::vector<std::string> unseen;
  try {
    app.Launch();
    // If this throws, `passed` keeps its initial false.
    verdict.text = Play(player, options, *errors, options.takesShots ? &strip : nullptr, unseen);
    verdict.passed = errors->lines.empty() && unseen.empty();
  } catch (const std::exception& error) {
    verdict.text = error.what();
    if (options.takesShots && app.Launched()) strip.Shoot(ShortName(document) + " is stuck here");
  }

  // The text is built from back to front: log errors end up first, then what was unseen, then the
  // moves or the exception.
  if (!unseen.empty()) verdict.text = fmt::format("{}\n{}", fmt::join(unseen, "\n"), verdict.text);
  // What the log says is more often the cause than the effect.
  if (!errors->lines.empty())
    verdict.text = fmt::format("{}\n{}", fmt::join(errors->lines, "\n"), verdict.text);
  if (options.takesShots && app.Launched()) {
    verdict.strip = strip.Sheet();
    verdict.card = strip.Card(verdict.passed);
  }
  return verdict;
}

}  // namespace morvane::playtest
