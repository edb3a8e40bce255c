/*
 * Plays the animations that items set off on a target, then either returns it to idle or wins the
 * level. PlayAnimationForTarget sets up a step, PlayCounted repeats it, and OnPlayCompleted
 * chooses between another play, ReturnToIdle and CompleteLevel. While the final animation plays,
 * isCompleting keeps later steps from replacing it. Beside this, a routine polls the level's trap,
 * and level and mute events start and stop the idle and ambiance loops.
 */
#include "game/level_play/interactables/interactive_target.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/level_play/hud/hint_controller.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/interactables/interactive_trap.h"
#include "game/level_play/props/moving_interactive.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/sound_action.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/level_play/win/soul_collect_manager.h"

namespace morvane::game {
namespace {

constexpr const char* kDefaultIdle = "anim01_idle";
constexpr float kTrapCheckInterval = 0.05f;

Ref<MovingInteractive> MoverOf(const InteractiveTarget& target) {
  // The mover on the target's own object comes first; the one on the skeleton's object is the
  // fallback, as the two may be different objects.
  const auto own = target.Self().Get<MovingInteractive>();
  return own || !target.targetSkelanim ? own : target.targetSkelanim->Self().Get<MovingInteractive>();
}

void CollectSouls() {
  if (const auto manager = SoulCollectManager::Instance()) manager->CollectSouls();
}

}  // namespace

void InteractiveTarget::Describe(Fields& fields) {
  fields.Optional("targetSkelanim", targetSkelanim);
  fields.Optional("idleAnimName", idleAnimName).Check([this]() -> std::string {
    // An empty name is checked as the default, since Awake fills that in when there is a skeleton.
    const std::string idle = idleAnimName.empty() ? kDefaultIdle : idleAnimName;
    return HasAnimation(idle) ? "" : fmt::format("the skeleton has no animation \"{}\"", idle);
  });
  fields.Optional("bloodEffect", bloodEffect);
  fields.Optional("objectsToActivateOnInteraction", objectsToActivateOnInteraction);
  fields.Optional("idleSound", idleSound);
  fields.Optional("ambianceSound", ambianceSound);
}

Ref<Skeleton> InteractiveTarget::FindSkeleton() const {
  return targetSkelanim ? targetSkelanim : Self().Get<Skeleton>();
}

bool InteractiveTarget::HasAnimation(std::string_view name) const {
  return !FindSkeleton() || FindSkeleton()->HasAnimation(name);
}

void InteractiveTarget::Awake() {
  SetObjectsToActivateState(false);
  targetSkelanim = FindSkeleton();
  if (targetSkelanim && idleAnimName.empty()) idleAnimName = kDefaultIdle;
}

void InteractiveTarget::OnEnable() {
  LevelManager::OnLevelStarted.Add(this, &InteractiveTarget::PlaySounds);
  EventManager::OnLevelCompleted.Add(this, &InteractiveTarget::StopSounds);
  InGameUIManager::onReturnToHome.Add(this, &InteractiveTarget::StopSounds);
  PlayerPrefsManager::OnMuteSettingChanged.Add(this, &InteractiveTarget::MuteSettingChanged);
}

void InteractiveTarget::OnDisable() {
  LevelManager::OnLevelStarted.RemoveAll(this);
  EventManager::OnLevelCompleted.RemoveAll(this);
  InGameUIManager::onReturnToHome.RemoveAll(this);
  PlayerPrefsManager::OnMuteSettingChanged.RemoveAll(this);
  StopSounds();
}

void InteractiveTarget::SetObjectsToActivateState(bool shown) {
  for (const Ref<SceneObject>& object : objectsToActivateOnInteraction) {
    if (object) object->SetActive(shown);
  }
}

void InteractiveTarget::PlayAnimationForTarget(const std::string& animName, PlayOptions options) {
  // Some scripts reopen input after their final blow, and one more move must not cancel the win.
  if (isCompleting && !options.completeLevelAfter) return;

  StopIdleSound();
  // This replaces a callback still waiting from an earlier step, which then never runs. A step
  // dropped above leaves the waiting one alone.
  onLastPLayedAnimEnd = std::move(options.onAnimCompleteAction);
  SetObjectsToActivateState(true);
  currentLoop = 0;
  isOnIdleState = false;
  isLastMove = options.completeLevelAfter;
  isLastAnimPlayingOnMainLayer = options.isMainLayer;
  if (isLastMove) BeginLastMove(options.isTipGivenForCurrentLevel);

  // With nothing to play there will be no completed event to wait for, so a final move has to
  // collect the souls at once.
  if (animName.empty() || !targetSkelanim) {
    if (isLastMove) CollectSouls();
    return;
  }

  currentlyPlayingAnim = animName;
  if (options.loopTime == PlayOptions::kAsNewIdle) {
    isOnIdleState = true;
    State().SetAnimation(options.isMainLayer ? kMainTrack : kSideTrack, animName, /*loop=*/true);
    return;
  }

  requiredLoop = options.loopTime;
  // Set only for a counted play, because CompleteLevel, which clears it, is reached from a
  // completed event.
  isCompleting = isLastMove;
  if (isLastMove) PlaySoundAction();
  PlayCounted();
}

void InteractiveTarget::BeginLastMove(bool isTipGiven) {
  HintController::Instance()->DestroyTutorial();
  InGameUIManager::Instance()->isTipGivenForCurrentLevel = isTipGiven;
  LevelManager::CurrentLevel()->SetLevelInteractable(false);
  // CheckTrap loops only while this collider exists, so removing it also ends the trap watch.
  if (const auto collider = Self().Get<BoxCollider>()) collider->Destroy();
  if (const auto mover = MoverOf(*this)) mover->Stop();
  if (!targetSkelanim) return;

  // A step that is still running on the other track must not pass for the end of the blow.
  for (const int track : {kMainTrack, kSideTrack}) {
    if (const Ref<TrackEntry> entry = State().Current(track)) entry->completed.RemoveAll(this);
  }
}

// Each play is a single run, set anew with its own handler. With a loopTime of 3, currentLoop goes
// to 1, 2 and 3; after the third play 3 < 3 fails and the step ends. A loopTime of 0 still plays
// once.
void InteractiveTarget::PlayCounted() {
  ++currentLoop;
  State()
      .SetAnimation(isLastAnimPlayingOnMainLayer ? kMainTrack : kSideTrack, currentlyPlayingAnim,
                    /*loop=*/false)
      .completed.Add(this, &InteractiveTarget::OnPlayCompleted);
}

void InteractiveTarget::OnPlayCompleted() {
  if (!isOnIdleState && currentLoop < requiredLoop) {
    PlayCounted();
  } else if (isLastMove) {
    CompleteLevel();
  } else {
    ReturnToIdle();
  }
}

void InteractiveTarget::ReturnToIdle() {
  // The callback is taken out of the field before it runs, so a new step that it starts can store
  // its own without losing it.
  std::exchange(onLastPLayedAnimEnd, nullptr)();
  if (isCompleting) return;  // The callback has struck the final blow.
  isOnIdleState = true;
  soundOp.Play(idleSound);
  State().SetAnimation(kMainTrack, idleAnimName, /*loop=*/true);
}

void InteractiveTarget::CompleteLevel() {
  isCompleting = false;
  std::exchange(onLastPLayedAnimEnd, nullptr)();
  if (bloodEffect) bloodEffect->SetActive(true);
  CollectSouls();
}

void InteractiveTarget::BeginTrapCheck() {
  if (Scenes::FindWithTag("TimelineLevel")) return;
  // Stopping the earlier routine keeps two loops from watching the trap at once.
  trapCheckRoutine.Stop();
  trapCheckRoutine = StartRoutine(CheckTrap(Scenes::Find<InteractiveTrap>()));
}

Routine InteractiveTarget::CheckTrap(Ref<InteractiveTrap> trapTargetOnLevel) {
  const Ref<BoxCollider> thisCol = Self().Get<BoxCollider>();
  while (targetSkelanim && thisCol && trapTargetOnLevel) {
    // The absolute value keeps the size positive for a target mirrored by a negative x scale: a 2
    // by 3 collider at scale -0.5 gives a reach of 1 by 1.5. The x scale serves for both axes.
    const Rect reach =
        Rect::Around(Vec2(Self().Position()), thisCol->Size() * std::abs(Self().WorldScale().x));
    if (trapTargetOnLevel->Catches(reach)) {
      if (const auto mover = MoverOf(*this)) mover->canMove = false;
      thisCol->SetEnabled(false);
      trapTargetOnLevel->TrapTriggeredByTarget(*this);
    }
    co_await Seconds(kTrapCheckInterval);
  }
}

void InteractiveTarget::PlaySoundAction() {
  if (const auto sound = Self().Get<SoundAction>()) sound->PlaySound();
}

void InteractiveTarget::PlaySounds() {
  soundOp.Play(idleSound);
  ambianceSoundOp.Play(ambianceSound);
}

// StopIdleSound may reach the loop of another target, or nothing when there is no skeleton, so
// this target's own loops are stopped here as well.
void InteractiveTarget::StopSounds() {
  StopIdleSound();

  // Whoever owns the skeleton, no loop of this target may outlast its level.
  soundOp.Stop();
  if (ambianceSoundOp.Stop()) Log::Info("Stoping ambiance sound op");
}

// The idle sound belongs to whoever the skeleton shows, who need not be this target.
void InteractiveTarget::StopIdleSound() {
  if (!targetSkelanim) return;
  if (const auto owner = targetSkelanim->Self().Get<InteractiveTarget>()) {
    owner->soundOp.Stop();
  } else if (soundOp.Stop()) {
    Log::Info("Stoping idle sound op");
  }
}

void InteractiveTarget::MuteSettingChanged() {
  if (PlayerPrefsManager::IsAudioMuted()) {
    StopSounds();
  } else if (!isLastMove && isOnIdleState) {
    // Reached only in idle: unmuting in the middle of a step, or after the final move has begun,
    // starts nothing.
    PlaySounds();
  }
}

}  // namespace morvane::game
