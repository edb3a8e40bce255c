/*
 * Plays the chosen levels in separate processes and reports on them in their order, whichever ends
 * first. SolveOne runs in the child and leaves its verdict and card as files in the level's
 * scratch folder, since the parent sees none of the child's memory. In the parent, Report and
 * ContactSheets read those files as each level's turn comes, and the tally gives the exit status.
 */
#include "tools/playtest/solve.h"

#include <csignal>
#include <cstring>
#include <fstream>

#include "engine/core/temp_folder.h"
#include "engine/core/text.h"
#include "engine/pixels/image_files.h"
#include "tools/playtest/collage.h"
#include "tools/playtest/level_files.h"
#include "tools/playtest/processes.h"
#include "tools/playtest/tally.h"

namespace morvane::playtest {
namespace {

namespace fs = std::filesystem;

constexpr size_t kCardsOnSheet = 20;
constexpr int kContactSheetWidth = 1400;

// What a level's process leaves in its folder.
constexpr const char* kVerdictFile = "verdict.txt";
constexpr const char* kCardFile = "card.png";

std::vector<std::string> ChosenLevels(const AppSetup& setup, const std::vector<std::string>& names) {
  std::vector<std::string> all = AllLevels(ContentLibrary(setup.contentFolders));
  if (names.empty()) return all;
  // Levels keep the order in which they were named, and a name given twice is played twice.
  std::vector<std::string> chosen;
  for (const std::string& name : names) chosen.push_back(FindLevel(all, name));
  return chosen;
}

// The setup is a copy, so pointing its data folder at this level's own leaves the caller's as it
// was.
bool SolveOne(AppSetup setup, const std::string& level, const SolveOptions& options, const fs::path& folder) {
  setup.info.dataFolder = folder;
  const Verdict verdict = TryLevel(std::move(setup), level, options.trial);
  std::ofstream(folder / kVerdictFile) << verdict.text;
  if (!verdict.strip.Empty()) {
    SavePng(verdict.strip, options.shotsFolder / (ShortName(level) + ".png"));
    SavePng(verdict.card, folder / kCardFile);
  }
  return verdict.passed;
}

void Report(const std::string& level, ProcessEnd end, const fs::path& folder) {
  std::string text = ReadFile(folder / kVerdictFile).value_or("");
  if (end.signal) {
    // SIGXCPU comes from the processor time limit that RunInProcesses sets, so it stands for a
    // game that spins. A signal's text replaces any verdict already written.
    text = *end.signal == SIGXCPU ? "The game hung"
                                  : fmt::format("The game crashed: {}", strsignal(*end.signal));
  }
  if (end.succeeded) {
    fmt::print("ok    {}: {}\n", ShortName(level), text);
    return;
  }
  fmt::print("FAIL  {}\n", ShortName(level));
  for (const std::string_view line : Split(text, '\n')) fmt::print("        {}\n", line);
}

// Gathers the levels' cards on numbered sheets.
class ContactSheets {
 public:
  explicit ContactSheets(fs::path folder) : folder(std::move(folder)) {}

  void Add(const fs::path& cardFile) {
    if (auto card = DecodeImage(ReadFile(cardFile).value_or(""))) cards.push_back(std::move(*card));
    // With 45 cards, two sheets of 20 are written on the way, and the last 5 wait for the Flush
    // that Solve calls at the end.
    if (cards.size() == kCardsOnSheet) Flush();
  }

  void Flush() {
    if (cards.empty()) return;
    SavePng(Tiled(cards, kContactSheetWidth), folder / fmt::format("contact_{}.png", ++sheetCount));
    cards.clear();
  }

 private:
  fs::path folder;
  std::vector<Bitmap> cards;
  int sheetCount = 0;
};

}  // namespace

int Solve(const AppSetup& setup, SolveOptions options) {
  const std::vector<std::string> levels = ChosenLevels(setup, options.levels);
  options.trial.takesShots = !options.shotsFolder.empty();
  if (options.trial.takesShots) fs::create_directories(options.shotsFolder);

  // Must outlive RunInProcesses, as the children write below it and the parent reads there.
  // Children leave by _Exit, so they never run its destructor.
  const TempFolder scratch;
  // Named by number and not by level, so that a level chosen twice gets two folders.
  const auto folderOf = [&scratch](int number) { return scratch.Path() / std::to_string(number); };
  Tally tally;
  ContactSheets sheets(options.shotsFolder);
  RunInProcesses(
      static_cast<int>(levels.size()), options.jobs,
      [&](int number) { return SolveOne(setup, levels[number], options, folderOf(number)); },
      [&](int number, ProcessEnd end) {
        tally.Add(end.succeeded);
        Report(levels[number], end, folderOf(number));
        sheets.Add(folderOf(number) / kCardFile);
      });
  sheets.Flush();
  return tally.Conclude();
}

}  // namespace morvane::playtest
