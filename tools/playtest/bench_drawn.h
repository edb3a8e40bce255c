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
// and frames into `folder`. The survey comes first; then the rounds, whose `seconds_to_first_frame`,
// `level_frame_s` and `map_frame_s` are in both of the last two.

// The game drawn on SDL's offscreen driver at 540x960, over a few levels and the map: its `peak_mib`, and the
// level whose frame is heaviest, which it searches for.
void SurveyDrawnGame(AppSetup setup, const std::filesystem::path& folder);

// The same game, in a round: its first frame, the map after a level, and the level that the survey found.
void MeasureDrawnGame(AppSetup setup, const std::filesystem::path& folder, int round);

// A bare SDL window and renderer that replays the frames that the game drew in a round, and has its peak.
void MeasureBareLoop(const std::filesystem::path& folder, int round, int drawnInRound);

// The game in its window, minimised once it shows a level: `minimised_cpu_share` of one core.
void MeasureMinimised(AppSetup setup, const std::filesystem::path& folder);

}  // namespace morvane::playtest
