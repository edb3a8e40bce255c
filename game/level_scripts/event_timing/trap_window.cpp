#include "game/level_play/interactables/steps.h"
#include "game/level_scripts/families.h"

namespace morvane::game {
namespace {

// The trap can be set only between two events of the target's animation, and springs at the second. Input
// stays open, and the item is never handed back.
class Level247_TrapControl final : public IObjectActionBase, public IInteractableAction {
 public:
  void Describe(Fields& fields) override {
    fields.Required("trap", trap);
    fields.Required("draggedTrap", draggedTrap).Check([this] { return CheckItem(); });
    fields.Required("targetSkelAnim", targetSkelAnim).Check([this] { return CheckEvents(); });
    fields.Required("target", target);
    fields.Animation("dieAnim", dieAnim, target);
  }

  void Activate() override { StartRoutine(TapAction()); }

 private:
  static constexpr const char* kWindowOpens = "fx_start";
  static constexpr const char* kWindowCloses = "special_event1";

  std::string CheckItem() const {
    return draggedTrap->Get<InteractiveObject>() ? "" : "must be an InteractiveObject";
  }

  std::string CheckEvents() const {
    if (targetSkelAnim->HasEvent(kWindowOpens) && targetSkelAnim->HasEvent(kWindowCloses)) return "";
    return fmt::format("needs the events \"{}\" and \"{}\"", kWindowOpens, kWindowCloses);
  }

  void OnEnable() override {
    targetSkelAnim->State().onEvent.Remove(this, &Level247_TrapControl::OnEvent);
    targetSkelAnim->State().onEvent.Add(this, &Level247_TrapControl::OnEvent);
  }

  // Setting the trap hides the item, and this script with it. The trap must still spring.
  void OnDisable() override {
    const bool isTrapSet = trap && trap->ActiveSelf();
    if (targetSkelAnim && !isTrapSet) targetSkelAnim->State().onEvent.RemoveAll(this);
  }

  void OnEvent(const TrackEntry&, const EventDefinition& event) {
    if (event.name == kWindowOpens) canWeUseTrap = true;
    if (event.name != kWindowCloses) return;
    canWeUseTrap = false;
    if (!trap->ActiveSelf()) return;
    trap->SetActive(false);
    FinalBlow(*target, dieAnim);
  }

  Routine TapAction() {
    if (canWeUseTrap) {
      trap->SetActive(true);
      draggedTrap->SetActive(false);
    } else {
      draggedTrap->Get<InteractiveObject>()->GetBackToInitialPos();
    }
    co_await NextFrame();
  }

  Ref<SceneObject> trap;
  Ref<SceneObject> draggedTrap;
  Ref<Skeleton> targetSkelAnim;
  Ref<InteractiveTarget> target;
  std::string dieAnim = "anim02_die";

  bool canWeUseTrap = false;
};

}  // namespace

void RegisterTrapWindow(TypeRegistry& types) {
  types.Add<Level247_TrapControl>();
}

}  // namespace morvane::game
