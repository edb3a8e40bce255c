/*
 * Turns one SVG file into a bitmap, keeping only the linter's first complaint.
 */
#include "engine/graphics/raster_job.h"

#include "engine/core/files.h"
#include "engine/pixels/svg.h"

namespace morvane {

void RasterJob::Run() {
  std::call_once(once, [this] {
    const std::string svg = ReadFile(file).value_or("");
    if (const std::vector<SvgFault> faults = LintSvg(svg); !faults.empty()) {
      fault = fmt::format("line {}: {}", faults.front().line, faults.front().message);
    }
    pixels = RasteriseSvg(svg, size);
    if (pixels.Empty()) pixels = Bitmap({1, 1});
    // Set last, so a thread that polls `IsDone` without calling `Run` finds `pixels` and `fault`
    // complete.
    done = true;
  });
}

}  // namespace morvane
