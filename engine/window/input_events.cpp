/*
 * Translates one SDL event at a time into an input event of the game, or into nothing, and keeps
 * no state between calls. The left mouse button and the mouse's motion are reported as a finger
 * with a fixed id, so the game handles mouse and touch alike. Positions of both reach the play
 * area as shares of the window.
 */
#include "engine/window/input_events.h"

#include <SDL.h>

namespace morvane {
namespace {

// Several codes may lead to one key, but each code should stand here once, since the search stops
// at the first match.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape}, {SDLK_F1, Key::F1},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},        {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control}};

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
  const auto found = std::ranges::find(kKeys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
  // Repeats of a held key are dropped, so holding it reports a single press.
  if (event.repeat || found == std::end(kKeys)) return std::nullopt;
  return KeyChanged{found->second, event.state == SDL_PRESSED};
}

std::optional<InputEvent> FromTouch(const SDL_TouchFingerEvent& event, const PlayArea& playArea) {
  // A touchpad reports its fingers too, but they are not on the screen.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
    return std::nullopt;
  }
  if (event.type == SDL_FINGERUP) return FingerLifted{event.fingerId};
  // SDL gives a finger's place as a share of the window already, so it is not divided as the
  // mouse's is.
  const Vec2 position = playArea.ToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) return FingerPressed{event.fingerId, position};
  return FingerMoved{event.fingerId, position};
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, const PlayArea& playArea, Vec2 windowUnits) {
  // A click at (400, 300) in a window of 800 by 600 units becomes (0.5, 0.5), the same scale as a
  // finger's.
  const auto mouseAt = [&](int x, int y) { return playArea.ToScreen(Vec2(x, y) / windowUnits); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return FingerPressed{kMouseFinger, mouseAt(event.button.x, event.button.y)};
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return FingerLifted{kMouseFinger};
    // Motion is passed on without a button held too, so a move may come with no press before it.
    case SDL_MOUSEMOTION: return FingerMoved{kMouseFinger, mouseAt(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL: return WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FromTouch(event.tfinger, playArea);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FromKey(event.key);
    case SDL_TEXTINPUT: return TextTyped{event.text.text};
    default: return std::nullopt;
  }
}

}  // namespace morvane
