#pragma once

#include <string>
#include <vector>

#include "tools/player/hand.h"

namespace morvane::playtest {

// What the player does with the offer of a special level.
enum class OfferAnswer {
  Decline,
  Accept,
  CloseVideoThenDecline,  // Play, then the video closed early by the sign that forfeits the reward, then No
                          // thanks.
};

// How the player answers the questions that the game asks.
struct Answers {
  bool acceptsConsent = true;
  bool playsSpecialLevels = false;
};

// The controls that get whatever interrupts play out of the way, by the ends of their paths, the most wanted
// first. A new kind of popup adds its button here.
std::vector<std::string> WaysOut(const Answers& answers);

// The controls that lead on from a won level to the next, by the ends of their paths, the most wanted first.
// A new way on (another end page, the map) adds its button here.
std::vector<std::string> WaysOn();

// Presses the first of those that can be pressed, and tells whether there was one.
bool DismissPopup(Hand& hand, const Answers& answers);

// "Hud/Settings, Hud/Hint": all that can be pressed, for a message.
std::string PressableNames();

}  // namespace morvane::playtest
