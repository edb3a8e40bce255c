#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/renderer.h"
#include "game/level_play/runtime/level_controller.h"

// What the player must be able to see, judged from what the screen shows now. Each returns a line for each
// thing that is hidden or in the way, naming what covers what and the screen's size.
namespace morvane::playtest {

// With the level at rest: its props and cast clear of the HUD's buttons and title. A prop is measured by each
// picture that it draws, a character by each of its parts.
std::vector<std::string> LookAtRest(const game::LevelController& level);

// As the level plays, frame by frame: a prop may cross the top bar, but under a button only for a moment, as
// something that flies past it. Each `Look` takes in the screen as it is now.
class CrossingWatch final : public Object {
 public:
  explicit CrossingWatch(Ref<game::LevelController> level) : level(std::move(level)) {}

  void Look();

  // A line for each prop that stayed under a button for longer than a flight past it takes.
  std::vector<std::string> Lingering() const;

 private:
  // A prop's stay under one button.
  struct Stay {
    std::string prop;
    std::string button;
    std::optional<double> since;  // While it is under the button.
    double longest = 0;
  };

  Ref<game::LevelController> level;
  std::map<std::pair<const Renderer*, std::string>, Stay> stays;
  std::string size;
};

// On the end page: each victim whole on the screen, with nothing of the page over it, and what stays lit in
// the room clear of the page's buttons.
std::vector<std::string> LookAtEndPage(const game::LevelController& level);

}  // namespace morvane::playtest
