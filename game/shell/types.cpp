/*
 * Lists the shell's classes for the type registry, from boot, ads and map to rewards and settings.
 * The caller passes the registry in, and RegisterShellTypes adds every group to that same one,
 * keeping no state of its own. The long list of includes serves the template arguments below,
 * which need their classes declared.
 */
#include "game/shell/types.h"

#include "game/shell/ads/ads_logger.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/boot/fb_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/init_scene_listener.h"
#include "game/shell/boot/initialize_manager.h"
#include "game/shell/boot/morvane_root.h"
#include "game/shell/boot/scene_handler.h"
#include "game/shell/boot/simulated_loading_bar.h"
#include "game/shell/debug/small_helpers.h"
#include "game/shell/effects/screen_touch_effect.h"
#include "game/shell/map/background_object.h"
#include "game/shell/map/button_room.h"
#include "game/shell/map/level_point.h"
#include "game/shell/map/map_coffin_message_controller.h"
#include "game/shell/map/map_manager.h"
#include "game/shell/map/play_popup.h"
#include "game/shell/map/saga_map_ui.h"
#include "game/shell/meta/daily_hints_manager.h"
#include "game/shell/meta/notification_manager.h"
#include "game/shell/rewards/daily_reward_piece.h"
#include "game/shell/rewards/daily_reward_skeleton_controller.h"
#include "game/shell/rewards/daily_rewards_manager.h"
#include "game/shell/rewards/reward_types.h"
#include "game/shell/rewards/single_gift_box.h"
#include "game/shell/rewards/ui_gift_box_panel.h"
#include "game/shell/settings/localization_manager.h"
#include "game/shell/settings/settings_panel.h"

namespace morvane::game {

// A new shell class that the registry should know needs its header above and its name in one of
// these calls. The compiler catches a misspelt or removed class, but a forgotten one still
// compiles. The split into calls is for reading: each call adds to the same registry.
void RegisterShellTypes(TypeRegistry& types) {
  types.Add<MorvaneRoot, GameDataManager, SceneHandler, SimulatedLoadingBar>();
  types.Add<FBManager, InitializeManager, InitSceneListener>();
  types.Add<ActiveAdjustEventsList, AdsLogger, AdsManager, AnalyticsManager>();
  types.Add<ScreenTouchEffect>();
  types.Add<MapManager, LevelPoint, MapCoffinMessageController, PlayPopup, NewZoravPopup, BackgroundObject>();
  types.Add<PopupUI, SagaMapUI, SagaMapUIManager, ButtonRoom, SettingsPanel, LocalizationManager>();
  types.Add<ProfilerForInGameStatics, SceneObjectActivator, DestroyObject, CollectedSoulController>();
  types.Add<RewardsManager, DailyRewardPiece, DailyRewardsManager, DailyRewardSkeletonController>();
  // The panel holds references to its boxes, so the two are registered side by side.
  types.Add<UIGiftBoxPanel, SingleGiftBox>();
  types.Add<DailyHintsManager, NotificationManager>();
}

}  // namespace morvane::game
