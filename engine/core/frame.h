#pragma once

#include "engine/core/event.h"

namespace morvane {

// Where the engine's systems join the frame. A frame runs:
//
//   Input, scene loads, Start, (FixedUpdate, Physics) for each physics step due, Update, Tweens, routines,
//   Animation, LateUpdate, destruction, Layout, Draw, end-of-frame routines, destruction.
//
// Components override their lifecycle calls instead.
struct Frame {
  static inline StaticEvent<> Input;
  static inline StaticEvent<> Physics;
  static inline StaticEvent<> Tweens;
  static inline StaticEvent<> Animation;
  static inline StaticEvent<> Layout;
  static inline StaticEvent<> Draw;

  // Between frames, before the components are told.
  static inline StaticEvent<bool> FocusChanged;
  static inline StaticEvent<bool> PauseChanged;
  static inline StaticEvent<> Quitting;
};

}  // namespace morvane
