/*
 * Enters the types of level play in the type registry, in one function that groups them by the
 * part of the level they serve. A new type needs its header included above and its name in one of
 * the calls. TimelineActionBase is not listed, only the two final classes that derive from it.
 */
#include "game/level_play/types.h"

#include "game/level_play/drawing/draw_mechanic_controller.h"
#include "game/level_play/drawing/eraser_object.h"
#include "game/level_play/drawing/morvane_controller.h"
#include "game/level_play/hud/claim_page_ui_manager.h"
#include "game/level_play/hud/coffin_message.h"
#include "game/level_play/hud/cross_promo_helper.h"
#include "game/level_play/hud/hint_controller.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/hud/note_book_controller.h"
#include "game/level_play/interactables/interactive_object.h"
#include "game/level_play/interactables/interactive_target.h"
#include "game/level_play/interactables/interactive_trap.h"
#include "game/level_play/interactables/player_controller.h"
#include "game/level_play/interactables/single_anim_action.h"
#include "game/level_play/interactables/skeleton_event_listener.h"
#include "game/level_play/kit/animation_cues.h"
#include "game/level_play/kit/cue_track.h"
#include "game/level_play/kit/effect_cue.h"
#include "game/level_play/kit/ground_shadow.h"
#include "game/level_play/kit/item_wiggle.h"
#include "game/level_play/kit/wrong_prop_action.h"
#include "game/level_play/props/fall_actions.h"
#include "game/level_play/props/moving_interactive.h"
#include "game/level_play/props/parallax.h"
#include "game/level_play/props/rotating_interactive.h"
#include "game/level_play/props/switch_object.h"
#include "game/level_play/runtime/level_controller.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/sound/sound_action.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/nimbrel_remote_entries.h"
#include "game/level_play/timelines/during_timeline.h"
#include "game/level_play/timelines/interactive_trap_for_timeline.h"
#include "game/level_play/timelines/message_marker.h"
#include "game/level_play/timelines/particle_track.h"
#include "game/level_play/timelines/timeline_actions.h"
#include "game/level_play/timelines/timeline_ending_control.h"
#include "game/level_play/timelines/timelines_controller.h"
#include "game/level_play/win/in_sight.h"
#include "game/level_play/win/of_the_room.h"
#include "game/level_play/win/soul_collect_manager.h"
#include "game/level_play/win/soul_progress_bar_control.h"
#include "game/level_play/win/win_glow.h"

namespace morvane::game {

void RegisterLevelPlayTypes(TypeRegistry& types) {
  // LevelManager is where the win code finds the level in play; without one, CollectSouls does
  // nothing.
  types.Add<NimbrelRemoteEntries, LevelInitializer, LevelManager, LevelController>();
  types.Add<PlayerController, InteractiveObject, InteractiveObjectDeactivator, InteractiveTarget,
            InteractiveTrap, SingleAnimAction>();
  types.Add<EventDataAction, SkeletonEventListener, SkeletonZoravSFXListener>();
  // The first four work as a chain: the actions start a timeline, TimelineEndingControl says what
  // follows when the one on its object stops, and TimelinesController hides the one before and
  // remembers it.
  types.Add<TimelineAction, TimelineActionWithStateControl, TimelineEndingControl, TimelinesController,
            InteractiveTrapForTimeline>();
  types.Add<ClosingCollidersDuringTimeline, DisableSceneObjectsDuringTimeline, DisableSpriteDuringTimeline>();
  // MessageMarker is a marker and ParticleKeepPlayingAfterTimelineTrack a clip track, so these two
  // are parts of a timeline, unlike a component such as TimelineEndingControl, which sits on a
  // scene object.
  types.Add<CueTrack, MessageMarker, ParticleKeepPlayingAfterTimelineTrack>();
  types.Add<DrawMechanicController, MorvaneController, EraserObject, ParallaxBgController, ParallaxLayer>();
  types.Add<MovingInteractive, RotatingInteractive, SwitchObject, FallAction, Level175_AppleFallAction>();
  types.Add<AnimationCues, EffectCue, GroundShadow, ItemWiggle, WrongPropAction>();
  // InGameUIManager animates the completed text at the end of a win, and HintController drops its
  // tutorial when the correct piece starts its timeline.
  types.Add<InGameUIManager, HintController, ClaimPageUIManager, NoteBookController>();
  types.Add<InGameCoffinMessageController, CrossPromoHelper>();
  // SoulCollectManager runs the win and calls on SoulProgressBarControl if the scene has one.
  // InSight and OfTheRoom describe no fields: being on an object is all that they tell.
  types.Add<SoulCollectManager, SoulProgressBarControl, WinGlow, InSight, OfTheRoom>();
  // The soul's flight and the bar test for a SoundManager before they use it, so a scene without
  // one can still be won.
  types.Add<SoundManager, SoundAction>();
}

}  // namespace morvane::game
