#include "engine/core/time.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_scripts/families.h"

namespace morvane::game {
namespace {

// The arm of a lever. It leans after `target` while that is near and springs back when it leaves. Once the
// level's task is done, it swings open for good.
class LewerArmControl : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("target", target);
    fields.Optional("followSpeed", followSpeed);
  }

 protected:
  struct Tuning {
    float swingSpeed;  // Both back and open.
    float reach;
    float followSpeed;
  };

  explicit LewerArmControl(Tuning tuning)
      : swingSpeed(tuning.swingSpeed), reach(tuning.reach), followSpeed(tuning.followSpeed) {}

 private:
  // In degrees. The arm is drawn pointing along `kDrawnAngle`, and the others count from there.
  static constexpr float kDrawnAngle = 53;
  static constexpr float kRestTolerance = 5;
  static constexpr float kFullLean = 70;
  static constexpr float kOpenAngle = 80;

  void OnEnable() override {
    EventManager::OnTaskCompleted.Add(this, [this] { taskCompleted = true; });
  }
  void OnDisable() override { EventManager::OnTaskCompleted.RemoveAll(this); }

  void Update() override {
    if (!target) return;
    if (taskCompleted) {
      TurnToward(kOpenAngle, swingSpeed);
      if (Angle() > kFullLean) SetEnabled(false);
    } else if (glm::distance(target->Position(), Self().Position()) < reach) {
      TurnToward(AimAngle(), followSpeed);
    } else if (Angle() > kRestTolerance) {
      TurnToward(0, swingSpeed);
    }
  }

  // From 0 to 360.
  float Angle() const { return glm::mod(Self().EulerAngles().z, 360.0f); }

  float AimAngle() const {
    const Vec3 way = target->Position() - Self().Position();
    return std::clamp(glm::degrees(std::atan2(way.y, way.x)) - kDrawnAngle, 0.0f, kFullLean);
  }

  // A normalised linear blend of the two rotations, which in a plane comes down to their half angles.
  void TurnToward(float angle, float speed) {
    const float from = Self().EulerAngles().z;
    const float half = glm::radians(ShortestTurn(from, angle)) / 2;
    const Vec2 blend =
        Lerp(Vec2(1, 0), Vec2(std::cos(half), std::sin(half)), std::min(speed * Time::Delta(), 1.0f));
    Self().SetEulerAngles({0, 0, from + 2 * glm::degrees(std::atan2(blend.y, blend.x))});
  }

  Ref<SceneObject> target;
  float swingSpeed;
  float reach;
  float followSpeed;
  bool taskCompleted = false;
};

// The gravity lever follows lazily, from far off.
class Level132_LewerArmControl final : public LewerArmControl {
 public:
  Level132_LewerArmControl() : LewerArmControl({.swingSpeed = 10, .reach = 5, .followSpeed = 5}) {}
};

// The water lever keeps close to the hand.
class Level218_LewerArmControl final : public LewerArmControl {
 public:
  Level218_LewerArmControl() : LewerArmControl({.swingSpeed = 5, .reach = 2.8f, .followSpeed = 50}) {}
};

// The knife wheel's brake keeps close to the hand.
class Level33_LewerArmControl final : public LewerArmControl {
 public:
  Level33_LewerArmControl() : LewerArmControl({.swingSpeed = 5, .reach = 2.8f, .followSpeed = 50}) {}
};

}  // namespace

void RegisterLeverArms(TypeRegistry& types) {
  types.Add<Level132_LewerArmControl, Level218_LewerArmControl, Level33_LewerArmControl>();
}

}  // namespace morvane::game
