#pragma once

namespace morvane {

// Lists the debug console's rows as widgets over the whole screen, and does what was done to them. Only
// within `WidgetHost::RunFrame`.
void ShowConsolePage();

}  // namespace morvane
