#pragma once

#include <memory>

#include "engine/graphics/renderer.h"
#include "engine/input/input_event.h"

namespace morvane {

class WidgetHost;

// Shows the debug console in front of everything while it is open, and keeps the player's input from the game
// meanwhile. Until it is first opened it costs nothing.
class ConsoleView final : public Renderer {
 public:
  ConsoleView();
  ~ConsoleView() override;

  void Draw(DrawList& list) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool Intercept(const InputEvent& event);

  std::unique_ptr<WidgetHost> host;
};

}  // namespace morvane
