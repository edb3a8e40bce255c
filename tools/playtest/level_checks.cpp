/*
 * Checks that a level can be played and hinted at, and that the remote orders name only levels
 * that exist. CheckLevel looks at one level's built objects, while CheckOrders compares the lists
 * in the remote entries with the level lists below its root. Both gather their problems and throw
 * them together, each with a file and line to go to.
 */
#include "tools/playtest/level_checks.h"

#include "engine/content/content_library.h"
#include "engine/core/text.h"
#include "game/level_play/drawing/eraser_object.h"
#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/runtime/level_controller.h"
#include "game/level_play/runtime/level_initializer.h"

namespace morvane::playtest {
namespace {

constexpr const char* kRemoteEntries = "Config/NimbrelRemoteEntries";

// Where the level's own file has its controller, or else its first line.
Location ControllerPlace(const std::string& document) {
  const std::string file = document + ".yaml";
  // The level's own file is parsed alone, so a controller that comes from a document it extends is
  // not found here, and the place falls back to the file's start.
  const Node own = Node::ParseYaml(ContentLibrary::Current().Read(file).value_or(""), file);
  const Node* controller = own.Find("LevelController");
  return controller ? controller->where : own.where;
}

void CheckOrder(const Node* order, const game::LevelTemplates& templates, std::vector<Problem>& problems) {
  if (!order || !order->IsList()) return;
  for (const Node& entry : order->Items()) {
    // Text that is not a number is reported in the same way as a number without a level. An order
    // that is absent or not a list passes.
    const std::optional<int> number = ParseNumber<int>(entry.text);
    if (number && templates.contains(*number)) continue;
    problems.push_back({*entry.where.file, entry.where.line, order->key, "there is no level " + entry.text});
  }
}

}  // namespace

void CheckLevel(const std::string& document, const SceneObject& root) {
  std::vector<Problem> problems;
  const auto report = [&](const char* field, std::string message) {
    const Location where = ControllerPlace(document);
    problems.push_back({*where.file, where.line, field, std::move(message)});
  };

  const Ref<game::LevelController> level = root.Get<game::LevelController>();
  // Thrown at once, because every later check reads the controller.
  if (!level) throw ContentError(ControllerPlace(document), "a level needs a LevelController");
  if (level->targetSouls.empty()) report("LevelController.targetSouls", "a level needs a soul");

  // The hint of a drawing level follows its guide.
  if (level->currLevelType == game::LevelType::Standart && level->levelTipInfos.empty()) {
    report("LevelController.levelTipInfos", "a level needs a tip");
  }
  for (const game::LevelTipInfo& tip : level->levelTipInfos) {
    // Only the tips of Standart levels are looked into. Their item must have an InteractiveObject
    // itself, or else an EraserObject among its parents.
    if (level->currLevelType != game::LevelType::Standart || tip.Item()->Get<game::InteractiveObject>())
      continue;
    if (tip.Item()->GetInParents<game::EraserObject>()) continue;
    report("LevelController.levelTipInfos", fmt::format("{} has no InteractiveObject", tip.Item()->Name()));
  }
  if (!problems.empty()) throw ContentError(std::move(problems));
}

void CheckOrders(const SceneObject& root) {
  const Ref<game::LevelInitializer> lists = root.Get<game::LevelInitializer>();
  if (!lists) return;

  const Node entries = ContentLibrary::Current().ReadDocument(kRemoteEntries);
  std::vector<Problem> problems;
  for (const char* name : {"orderedLevels", "shuffledOrderedLevels", "positionYZeroLevels"}) {
    CheckOrder(entries.Find(name), lists->addressableLevelDatas, problems);
  }
  if (const Node* versions = entries.Find("allLevelOrders")) {
    // Each child is an order of its own, and a problem in it is reported under that child's key.
    for (const Node& order : versions->children) CheckOrder(&order, lists->addressableLevelDatas, problems);
  }
  // Special levels are numbered in a list of their own, so a number that is valid in the orders
  // above may be missing here.
  CheckOrder(entries.Find("specialLevelOrder"), lists->specialLevelDatas, problems);
  if (!problems.empty()) throw ContentError(std::move(problems));
}

}  // namespace morvane::playtest
