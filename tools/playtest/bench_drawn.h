#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/application.h"
#include "tools/playtest/processes.h"

namespace morvane::playtest {

// Figures that one process of the bench measured, for another to compare. Seconds, and mebibytes.
using Figures = std::map<std::string, double>;

void SaveFigures(const Figures& figures, const std::filesystem::path& file);
// This process's peak resident memory so far.
double PeakMebibytes();
Figures LoadFigures(const std::filesystem::path& file);
// Where a round keeps a file of figures or frames.
std::filesystem::path FileOfRound(const std::filesystem::path& folder, std::string_view name, int round);

// Each of these is meant for a process of its own, started before any application, and writes its figures
// and frames into `folder`. The survey comes first. Then, in each round, the game and the bare loop run side
// by side and take turns, so that only one of them is timed at a time; both have `seconds_to_first_frame`,
// `level_frame_s` and `map_frame_s`.

// Their sides in a round's turns. The game begins.
constexpr int kGameSide = 0;
constexpr int kBareSide = 1;

// The game drawn on SDL's offscreen driver at 540x960, over a few levels and the map: its `peak_mib`, and the
// level whose frame is heaviest, which it searches for.
void SurveyDrawnGame(AppSetup setup, const std::filesystem::path& folder);

// The same game, in a round: its first frame, the map after a level, and the level that the survey found,
// each scene in stretches of frames.
void MeasureDrawnGame(AppSetup setup, const std::filesystem::path& folder, int round, Turns& turns);

// A bare SDL window and renderer that shows the game's first frame of the round once the game has, and then
// replays each stretch once the game has timed it.
void MeasureBareLoop(const std::filesystem::path& folder, int round, Turns& turns);

// The bare loop's `peak_mib` once it has shown the first frame of the first round, and the first frame of
// that round's map and level, with a texture of each size.
void MeasureBarePeak(const std::filesystem::path& folder);

// The game in its window, minimised once it shows a level: `minimised_cpu_share` of one core.
void MeasureMinimised(AppSetup setup, const std::filesystem::path& folder);

}  // namespace morvane::playtest
