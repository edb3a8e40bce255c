#pragma once

#include "sdk/foundation/views/animated_view.h"
#include "sdk/foundation/views/empty_view.h"
#include "sdk/foundation/views/interpolated_views.h"

namespace morvane::sdk {

// A view that has no handlers, so that content can use it as it is.
template <std::derived_from<View> TView>
class Standalone : public TView {
 protected:
  void AddHandlers() override {}
  void RemoveHandlers() override {}
};

class StandaloneAnimatedView final : public Standalone<AnimatedView> {};
class StandaloneFadedView final : public Standalone<FadedView> {};
class StandaloneCurveFadeView final : public Standalone<CurveFadeView> {};
class StandaloneScaledView final : public Standalone<ScaledView> {};
class StandaloneCurveScaleView final : public Standalone<CurveScaleView> {};
class StandaloneEmptyView final : public Standalone<EmptyView> {};

}  // namespace morvane::sdk
