/*
 * Names integers that the haptics code casts to `int` and passes to Java, so the values must stay
 * as Android defines them.
 */
#pragma once

// Android's own numbers for what its vibrator and its views can play.

namespace morvane::sdk {

enum class VibrationEffectConstants {
  EFFECT_CLICK = 0,
  EFFECT_DOUBLE_CLICK = 1,
  EFFECT_TICK = 2,
  EFFECT_HEAVY_CLICK = 5,
};

enum class HapticFeedbackConstants {
  LONG_PRESS = 0,
  VIRTUAL_KEY = 1,
  KEYBOARD_TAP = 3,
  // Equal to `KEYBOARD_TAP`, so a switch or a map key cannot tell the two apart.
  KEYBOARD_PRESS = 3,
  CLOCK_TICK = 4,
  CONTEXT_CLICK = 6,
  KEYBOARD_RELEASE = 7,
  VIRTUAL_KEY_RELEASE = 8,
  TEXT_HANDLE_MOVE = 9,
  GESTURE_START = 12,
  GESTURE_END = 13,
  CONFIRM = 16,
  REJECT = 17,
};

enum class VibrationEffectCompositionConstants {
  PRIMITIVE_CLICK = 1,
  PRIMITIVE_THUD = 2,
  PRIMITIVE_SPIN = 3,
  PRIMITIVE_QUICK_RISE = 4,
  PRIMITIVE_SLOW_RISE = 5,
  PRIMITIVE_QUICK_FALL = 6,
  PRIMITIVE_TICK = 7,
  PRIMITIVE_LOW_TICK = 8,
};

}  // namespace morvane::sdk
