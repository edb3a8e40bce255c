#pragma once

namespace morvane::sdk {

enum class ImpactFeedback { Soft, Selection, Light, Medium, Rigid, Heavy };
enum class NotificationFeedback { Warning, Error, Success };

// The haptics of iOS, for which the game is not built: it can play nothing.
class TapticEngine {
 public:
  static bool CanVibrate() { return false; }
  static void Impact(ImpactFeedback) {}
  static void Notify(NotificationFeedback) {}
};

}  // namespace morvane::sdk
