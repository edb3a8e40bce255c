#include "sdk/player_services/inventory/knapsor_debugger.h"

namespace morvane::sdk {

void KnapsorDebugger::InitializeOptionalParameters() {
  Knapsor::WhenReady({this, [this](InitializationResult) {
                        for (const ItemEntry& entry : Knapsor::GetEntries()) {
                          AddOptionalView(entry.item->Id(),
                                          [id = entry.item->Id()] { return Knapsor::GetOwnedQuantity(id); });
                        }
                        AddOptionalButton("RefreshOptionalContainer", [this] { RefreshOptionalContainer(); });
                      }});
}

}  // namespace morvane::sdk
