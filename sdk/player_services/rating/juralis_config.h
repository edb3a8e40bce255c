#pragma once

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "sdk/foundation/framework/module_config.h"

namespace morvane::sdk {

// Whether the game's own prompt comes before the store's review flow, and which prompt.
class JuralisConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("promptTemplate", promptTemplate).Check([this] {
      return UseBiasedRequest() && !promptTemplate ? "a biased request needs one" : "";
    });
    fields.Optional("UseBiasedRequestIos", useBiasedRequestIos);
    fields.Optional("UseBiasedRequestAndroid", useBiasedRequestAndroid);
    fields.Optional("MinimumStarsRequired", minimumStarsRequired);
  }

  bool InternetRequired() const override { return true; }
  bool UseBiasedRequest() const { return useBiasedRequestAndroid; }

  // Its root has a `RatingPromptBase`.
  Template promptTemplate;
  bool useBiasedRequestIos = false;
  bool useBiasedRequestAndroid = false;
  // The fewest stars that lead on to the store.
  int minimumStarsRequired = 4;
};

}  // namespace morvane::sdk
