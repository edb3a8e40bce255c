#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/application.h"

namespace morvane::playtest {

// Figures that one process of the bench measured, for another to compare. Seconds, and mebibytes.
using Figures = std::map<std::string, double>;

void SaveFigures(const Figures& figures, const std::filesystem::path& file);
Figures LoadFigures(const std::filesystem::path& file);
// Where a round keeps a file of figures or frames.
std::filesystem::path FileOfRound(const std::filesystem::path& folder, std::string_view name, int round);

// Each of these is meant for a process of its own, started before any application, and writes its figures
// and frames into `folder`. `seconds_to_first_frame`, `level_frame_s`, `map_frame_s` and `peak_mib` are in
// both of the first two; the game's come first in each round, since the bare loop replays its frames.

// The game drawn on SDL's offscreen driver at 540x960. In the first round: a few levels, the map, and the
// level whose frame is heaviest, which it searches for. In a later round: the map, and the level found.
void MeasureDrawnGame(AppSetup setup, const std::filesystem::path& folder, int round);

// A bare SDL window and renderer that replays the frames that the game drew in a round.
void MeasureBareLoop(const std::filesystem::path& folder, int round, int drawnInRound);

// The game in its window, minimised once it shows a level: `minimised_cpu_share` of one core.
void MeasureMinimised(AppSetup setup, const std::filesystem::path& folder);

}  // namespace morvane::playtest
