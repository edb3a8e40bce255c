#include "sdk/player_services/rating/juralis.h"

#include "engine/core/backend.h"
#include "engine/core/preferences.h"
#include "engine/scene/scene_object.h"
#include "platform/review/review_manager.h"
#include "sdk/foundation/framework/managers/routine_manager.h"
#include "sdk/player_services/rating/juralis_debugger.h"
#include "sdk/player_services/rating/rating_prompt.h"

namespace morvane::sdk {
namespace {

using platform::ReviewErrorCode;

constexpr std::string_view kDontAskAgainKey = "DontAskAgain";

Routine StoreRequest(Callback<> onDismiss) {
  platform::IReviewManager& store = Backend<platform::IReviewManager>::Get();
  const platform::ReviewRequest request = co_await store.RequestReviewFlow();
  ReviewErrorCode error = request.error;
  if (error == ReviewErrorCode::NoError) error = co_await store.LaunchReviewFlow(request.info);
  onDismiss();
  if (error != ReviewErrorCode::NoError) Juralis::Logger().Error(EnumName(error));
}

void OnAnswer(views::UserResponse response, const Callback<>& onDismiss) {
  if (response == views::UserResponse::WillRate) {
    RoutineExtensions::Start(StoreRequest(onDismiss));
    return;
  }
  onDismiss();
  if (response == views::UserResponse::DontAskMeAgain) Juralis::SetDontAskAgain(true);
}

void BiasedRequest(const Callback<>& onDismiss) {
  const Ref<SceneObject> prompt = Juralis::Config().promptTemplate.Instantiate();
  // Were it to go with the scene, the caller would wait for ever.
  prompt->KeepAcrossScenes();
  prompt->Get<RatingPromptBase>()->AskForRating([prompt, onDismiss](views::UserResponse response) {
    prompt->Destroy();
    OnAnswer(response, onDismiss);
  });
}

}  // namespace

void Juralis::OnLoad() {
  InitializeDebugger();
  AutoInitialize();
}

void Juralis::RequestJudgement(Callback<> onDismiss) {
  if (DontAskAgain()) return onDismiss();
  if (Config().UseBiasedRequest()) return BiasedRequest(onDismiss);
  RoutineExtensions::Start(StoreRequest(std::move(onDismiss)));
}

bool Juralis::DontAskAgain() {
  return Preferences::GetInt(kDontAskAgainKey) != 0;
}

void Juralis::SetDontAskAgain(bool value) {
  Preferences::SetInt(kDontAskAgainKey, value ? 1 : 0);
}

}  // namespace morvane::sdk
