/*
 * Loads the game without a window and gathers what is wrong in its documents and drawings.
 * CheckGame launches the application, lets CheckContent hand over each document for the level
 * checks, then adds the unused scripts and the drawings' faults as further results. Check prints
 * those results and turns them into an exit status.
 */
#include "tools/playtest/check.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/core/temp_folder.h"
#include "engine/pixels/svg.h"
#include "engine/scene/headless_application.h"
#include "tools/playtest/ending_kinds.h"
#include "tools/playtest/level_checks.h"
#include "tools/playtest/level_files.h"
#include "tools/playtest/script_use.h"
#include "tools/playtest/tally.h"

namespace morvane::playtest {
namespace {

// Also those that only code, a skeleton or nothing at all names.
void LintDrawings(std::vector<CheckedDocument>& results) {
  const ContentLibrary& content = ContentLibrary::Current();
  for (const std::string& file : content.List("", ".svg")) {
    CheckedDocument& result = results.emplace_back(CheckedDocument{file});
    for (const SvgFault& fault : LintSvg(content.Read(file).value_or(""))) {
      result.problems.push_back({file, fault.line, "", fault.message});
    }
  }
}

}  // namespace

std::vector<CheckedDocument> CheckGame(AppSetup setup) {
  const TempFolder data;
  setup.info.dataFolder = data.Path();
  HeadlessApplication app(std::move(setup));
  try {
    app.Launch();
  } catch (const ContentError& error) {
    // Without a first scene the other checks cannot run, so its problems become the only result.
    return {{"the first scene", error.Problems()}};
  }

  ScriptUse scripts;
  std::vector<CheckedDocument> results =
      CheckContent([&scripts](const std::string& document, SceneObject& root) {
        if (IsLevelDocument(document)) {
          scripts.Note(root);
          CheckLevel(document, root);
        }
        CheckOrders(root);
        CheckEndingKinds(root);
      });
  // Has to follow CheckContent, since a script counts as used only once the levels that carry it
  // have been noted.
  results.push_back({ScriptUse::kFolder, scripts.Unused()});
  LintDrawings(results);
  return results;
}

int Check(const AppSetup& setup) {
  Tally tally;
  std::vector<Problem> printed;  // A fault in a shared file shows in all that extend it.
  for (const CheckedDocument& result : CheckGame(setup)) {
    tally.Add(result.problems.empty());
    for (const Problem& problem : result.problems) {
      // A repeated problem is printed once but still fails each document that has it: one fault
      // shared by three levels gives one line and three failures.
      if (std::ranges::count(printed, problem) > 0) continue;
      printed.push_back(problem);
      // For a result named Levels/a, a problem in Levels/a.yaml is its own, while one in
      // Levels/base.yaml is printed with "(in Levels/a)".
      const bool isInherited = !problem.file.starts_with(result.name);
      fmt::print("{}{}\n", problem.ToString(), isInherited ? fmt::format(" (in {})", result.name) : "");
    }
  }
  return tally.Conclude();
}

}  // namespace morvane::playtest
