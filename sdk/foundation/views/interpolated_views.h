#pragma once

#include "engine/scene/tinted.h"
#include "sdk/foundation/views/lerp_view.h"

namespace morvane::sdk {

// Fades the colour components of the content root, which by default is the view's own object. Those of its
// children are left alone; a `CanvasGroup` on the root fades them too.
class LerpFadeView : public LerpView {
 public:
  void Validate() override;

 protected:
  void SetUp() override;
  void Show(float value) override;

 private:
  std::vector<Ref<ITinted>> colorComponents;
};

// Scales the content root.
class LerpScaleView : public LerpView {
 protected:
  void Show(float value) override;
};

// Shows the open amount as it is.
template <std::derived_from<LerpView> TView>
class Straight : public TView {
 protected:
  float Evaluate(float lerp) const override { return lerp; }
};

// Shows the open amount through a curve, which by default eases in and out.
template <std::derived_from<LerpView> TView>
class Curved : public TView {
 public:
  void Describe(Fields& fields) override {
    TView::Describe(fields);
    fields.Optional("animationCurve", animationCurve);
  }

 protected:
  float Evaluate(float lerp) const override { return animationCurve.Evaluate(lerp); }

 private:
  Curve animationCurve = Curve::EaseInOut(0, 0, 1, 1);
};

using FadedView = Straight<LerpFadeView>;
using ScaledView = Straight<LerpScaleView>;
using CurveFadeView = Curved<LerpFadeView>;
using CurveScaleView = Curved<LerpScaleView>;

}  // namespace morvane::sdk
