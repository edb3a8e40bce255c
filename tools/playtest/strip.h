#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/pixels/bitmap.h"
#include "tools/player/level_run.h"

namespace morvane::playtest {

// The story of one level in pictures: its start, each move and what follows it, the blow and the ending. It
// is all that draws in a playtest.
class Strip final : public Object {
 public:
  explicit Strip(std::string title) : title(std::move(title)) {}

  // Takes the pictures of that run from now on.
  void Follow(LevelRun& run);

  // Adds the screen as it is now.
  void Shoot(const std::string& caption);

  // All the pictures on one sheet, which fits an ordinary screen.
  Bitmap Sheet() const;

  // The start, the ending and the end page, small, for a contact sheet.
  Bitmap Card(bool hasPassed) const;

 private:
  // A picture that has been taken.
  struct Shot {
    Bitmap picture;
    std::string caption;
    bool isOfRetry = false;
  };

  // One that is due at a time of the run.
  struct Planned {
    double time = 0;
    std::string caption;
  };

  void OnMove(const Move& move);
  void OnLifting(Vec2 from, Vec2 to);
  void OnBlow(const game::InteractiveTarget& victim);
  void OnHit();
  void OnWon();
  void OnFrame();
  void Plan(double delay, std::string caption);

  std::string title;
  std::vector<Shot> shots;
  std::deque<Planned> planned;
  std::optional<Move> moveUnderWay;
  std::vector<std::string> detoursShown;
  std::optional<Bitmap> ending;
  int moveCount = 0;
  bool isRetrying = false;
};

}  // namespace morvane::playtest
