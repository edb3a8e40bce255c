#pragma once

#include <deque>

#include "engine/graphics/renderer.h"

namespace morvane {

// Draws a streak along the way that its object has just come. The start is at the object, the end is the
// tail.
class TrailRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  // Forgets the way so far, for when the object jumps.
  void Clear() { marks.clear(); }

  float time = 0.4f;  // How many seconds of the way are shown.
  float startWidth = 0.2f;
  float endWidth = 0;
  Color startColor;
  Color endColor;

 private:
  // Where the object was, in the world, and how long ago.
  struct Mark {
    Vec2 position;
    float age = 0;
  };

  void LateUpdate() override;
  void OnDisable() override { Clear(); }

  std::deque<Mark> marks;  // Newest first.
};

}  // namespace morvane
