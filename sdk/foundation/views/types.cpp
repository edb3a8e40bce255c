/*
 * Adds the concrete view classes, the two animator behaviours and Fjordell to a type registry,
 * from which components are created by name.
 */
#include "sdk/foundation/views/types.h"

#include "sdk/foundation/views/fjordell.h"
#include "sdk/foundation/views/standalone_views.h"

namespace morvane::sdk {

void RegisterViewTypes(TypeRegistry& types) {
  types.Add<CloseBehaviour, Fjordell, OpenBehaviour, StandaloneAnimatedView, StandaloneCurveFadeView,
            StandaloneCurveScaleView, StandaloneEmptyView, StandaloneFadedView, StandaloneScaledView>();
}

}  // namespace morvane::sdk
