#pragma once

#include <string>
#include <string_view>

#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/interactables/interactive_target.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {

// A bare stage for one script. It has:
// - `Item`, which carries the script and is used by a tap, and `Spare`, an item that both tips point at;
// - the targets `Man` and `Friend`, with the animations of `script_test.cpp`, most of them a second long;
// - the sprites `Shown`, `Hidden` (switched off) and `Rack/Prop`, the collider `Zone` (disabled) and the
//   particles `Sparks`.
class ScriptTest : public LevelTest {
 protected:
  // `script` is a line of YAML for `Item`, and `more` are further children or changes to these.
  void Stage(std::string_view script, std::string_view more = "");

  // What the content check says of such a stage, a line for each problem.
  std::string ProblemsOf(std::string_view script);

  static InteractiveTarget& Man() { return Get<InteractiveTarget>("Man"); }
  static std::string Playing() { return Man().State().CurrentName(InteractiveTarget::kMainTrack); }
  static bool Exists(std::string_view path) { return static_cast<bool>(Level().Self().FindChild(path)); }
  static bool IsShown(std::string_view path) { return At(path).ActiveSelf(); }

  // A change to `Item` that lets it outlive its use.
  static constexpr std::string_view kKeepItem = "Item: {InteractiveObject: {destroyAfterUse: false}}";

 private:
  void WriteStage(std::string_view script);
};

}  // namespace morvane::game
