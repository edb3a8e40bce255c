#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/graphics/draw_list.h"
#include "engine/input/input_event.h"

struct ImGuiContext;

namespace morvane {

// Runs Dear ImGui on the engine's own input and draw list. Its coordinates are density-independent pixels.
class WidgetHost {
 public:
  WidgetHost();
  ~WidgetHost();
  WidgetHost(const WidgetHost&) = delete;
  WidgetHost& operator=(const WidgetHost&) = delete;

  void Post(InputEvent event) { pending.push_back(std::move(event)); }
  // Forgets what is pending and lets go of what is held.
  void ReleaseInput();

  void RunFrame(const std::function<void()>& showWidgets);
  // Draws the last frame that was run.
  void Draw(DrawList& list) const;

 private:
  void FeedInput();
  void BuildFont();

  ImGuiContext* context;
  std::deque<InputEvent> pending;
  TexturePtr font;
  float fontDensity = 0;
};

}  // namespace morvane
