#pragma once

#include "engine/input/input_event.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/max/local_max_config.h"

namespace morvane::platform {

// A test ad on the screen, of any format: the places that a house ad fills.
class TestAd : public Component {
 public:
  void Describe(Fields& fields) override;

  // The caption is the small print, for whoever debugs.
  void Present(const HouseAd& ad, std::string captionText);

  Ref<Button> clickTarget;

 private:
  Ref<UiText> title;
  Ref<UiText> slogan;
  Ref<UiText> caption;
  Ref<UiImage> picture;
  Ref<UiImage> tinted;
  Ref<SceneObject> stage;
};

// A banner or a medium rectangle.
class TestAdView final : public TestAd {
 public:
  void Describe(Fields& fields) override;

  // In screen pixels. A banner's background spans the screen, however wide its ad is.
  void Place(Rect area, Color backgroundColor);

 private:
  Ref<RectTransform> frame;
  Ref<UiImage> background;
};

// A test ad that covers the screen and takes all input until the player closes it, with a button or the back
// key.
class FullScreenTestAd final : public TestAd {
 public:
  void Describe(Fields& fields) override;

  // It cannot be closed before `closeDelay` real seconds, and counts down to `length`, which may be 0. The
  // callback is told whether the countdown had ended.
  void Play(float closeDelay, float length, Callback<bool> closed);

 private:
  void Update() override;
  void Refresh();
  void OnKey(Key key);
  void Close();

  Ref<Button> closeButton;
  Ref<Button> skipButton;
  Ref<SceneObject> countdown;
  Ref<UiText> countdownText;
  Ref<UiImage> progress;

  Callback<bool> onClosed;
  float closableAt = 0;
  float endsAt = 0;
  float elapsed = 0;
};

// The page on which the local mediation tells what it knows.
class MediationDebuggerPage final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetReport(std::string text) { report->SetText(std::move(text)); }

 private:
  void Awake() override;

  Ref<UiText> report;
  Ref<Button> closeButton;
};

}  // namespace morvane::platform
