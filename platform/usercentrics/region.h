#pragma once

namespace morvane::platform {

// Where the local consent platform takes the user to be: what `--region` chooses.
enum class Region { Other, Eea, California };

}  // namespace morvane::platform
