/*
 * Adds the rating module's rows to the debugger: the refusal flag, a button that makes a request,
 * and two settings that are passed as functions rather than as values.
 */
#include "sdk/player_services/rating/juralis_debugger.h"

namespace morvane::sdk {

void JuralisDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  AddRequiredView("DontAskAgain", Juralis::DontAskAgain);
}

void JuralisDebugger::InitializeOptionalParameters() {
  AddOptionalButton("RequestJudgement", [] {
    // The line is logged whatever the answer, so it does not show that a rating was given.
    Juralis::RequestJudgement([] { Juralis::Logger().Debug("Judgement Dismissed"); });
  });
  AddOptionalView("UseBiasedRequest", [] { return Juralis::Config().UseBiasedRequest(); });
  AddOptionalView("MinimumStarsRequired", [] { return Juralis::Config().minimumStarsRequired; });
}

}  // namespace morvane::sdk
