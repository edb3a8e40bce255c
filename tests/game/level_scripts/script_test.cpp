/*
 * Builds the stage that script tests share from three YAML documents, with the script under test
 * placed inside Item. WriteStage writes the documents, and then Stage plays them as a level, while
 * ProblemsOf builds them in check mode and turns a ContentError into text.
 */
#include "tests/game/level_scripts/script_test.h"

#include "engine/content/content_library.h"
#include "engine/scene/builder.h"

namespace morvane::game {
namespace {

// The missing names matter as much as those listed, since tests expect a complaint about an
// animation or event that is not here. Of these animations, pacing alone has events and lasts
// longer than a second.
constexpr std::string_view kActor = R"(
InteractiveTarget: {}
Skeleton:
  bones: {body: {image: props/cake}}
  animations:
    anim01_idle: {duration: 1}
    anim01_idle02: {duration: 1}
    anim01_idle2_glasses: {duration: 1}
    anim02_die: {duration: 1}
    anim02_drink: {duration: 1}
    anim02_glasses: {duration: 1}
    anim02_hat: {duration: 1}
    anim02_idle_cable: {duration: 1}
    anim02_levye: {duration: 1}
    anim02_levye_die: {duration: 1}
    anim03_die: {duration: 1}
    anim03_die2: {duration: 1}
    anim03_die2_withHat: {duration: 1}
    anim03_die_gloves: {duration: 1}
    anim04_die2: {duration: 1}
    anim04_die_withHat: {duration: 1}
    anim04_idleWithGloves: {duration: 1}
    one: {duration: 1}
    two: {duration: 1}
    three: {duration: 1}
    pacing: {duration: 3, events: {1: fx_start, 2: special_event1}}
children: {Soul: {}}
)";

constexpr std::string_view kItem = R"(
layer: Interactable
Sprite: {image: props/banana}
BoxCollider: {size: [1, 1]}
InteractiveObject: {triggerType: Tap}
)";

// The text must end inside the mapping of Item, because WriteStage appends the script there. A
// child added after Item would receive the script instead.
constexpr std::string_view kStage = R"(
extends: levels/base
LevelController:
  levelTipInfos: [{hintType: Tap, target: Spare}, {hintType: Tap, target: Spare}]
  targetSouls: [Man/Soul]
children:
  Backdrop: {Sprite: {image: rooms/gym}}
  Man: {extends: stage/actor, at: [0, -3]}
  Friend: {extends: stage/actor, at: [2, -3]}
  Shown: {Sprite: {image: props/cake}}
  Hidden: {active: false, Sprite: {image: props/cake}}
  Rack: {children: {Prop: {at: [1, 2], Sprite: {image: props/cake}}}}
  Zone: {BoxCollider: {size: [1, 1], enabled: false}}
  Sparks: {extends: effects/splat}
  Spare: {extends: stage/item, at: [1.5, 0]}
  Item:
    extends: stage/item
    at: [-1.5, 0]
)";

}  // namespace

void ScriptTest::WriteStage(std::string_view script) {
  WriteContent("stage/actor.yaml", kActor);
  WriteContent("stage/item.yaml", kItem);
  // The four spaces put the script level with extends and at, which makes it a key of Item. kStage
  // is passed as an argument, so its braces are not read as format fields.
  WriteContent("stage/scripted.yaml", fmt::format("{}    {}\n", kStage, script));
}

void ScriptTest::Stage(std::string_view script, std::string_view more) {
  WriteStage(script);
  // In the format string the doubled braces give literal ones, so an omitted more leaves children
  // as an empty mapping.
  WriteContent("levels/test.yaml", fmt::format("extends: stage/scripted\nchildren: {{{}}}", more));
  StartShippedLevel("levels/test");
}

std::string ScriptTest::ProblemsOf(std::string_view script) {
  WriteStage(script);
  app.Launch();
  try {
    Builder::Build(ContentLibrary::Current().ReadDocument("stage/scripted"), "Stage", Reader::Mode::Check,
                   {});
    // Reaching this line means that the build threw nothing. An exception other than ContentError
    // is not caught here and fails the test.
    return "";
  } catch (const ContentError& error) {
    return error.what();
  }
}

}  // namespace morvane::game
