#pragma once

#include <functional>

#include "engine/scene/application.h"

namespace morvane::playtest {

// The end page that the game is set to show after a normal level.
enum class EndPageKind { Next, Map, Claim };

// What the player answers to the offer of a special level: `Alternate` accepts in even blocks of ten, and
// `Abort` presses Play, closes the video early and declines (the game is set to give the level by a video).
enum class SpecialAnswer { Accept, Decline, Alternate, Abort };

// What the command line of `campaign` can choose.
struct CampaignOptions {
  int levels = 1;
  EndPageKind page = EndPageKind::Next;
  bool acceptsConsent = true;
  bool loopbackWeb = false;
  // Before it quits, the campaign waits until this holds for a while.
  std::function<bool()> webAnswered;
  SpecialAnswer special = SpecialAnswer::Accept;
};

// The verb `campaign`: launches the whole game of that setup, on its data folder, deals by touch with
// whatever appears, wins that many more normal levels and quits. After every win it holds the saved progress
// and the journal against `ProgressModel`. Gives the status to exit with.
int Campaign(AppSetup setup, const CampaignOptions& options);

}  // namespace morvane::playtest
