/*
 * Fills test ads with the content of a house ad, places the ones that are views and runs the
 * countdown of full-screen ones. For these, Play sets the time limits, Update adds up the time,
 * and Refresh derives the buttons, bar and text from it, until Close destroys the object and
 * reports how it ended.
 */
#include "platform/max/test_ad.h"

#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace morvane::platform {

void TestAd::Describe(Fields& fields) {
  fields.Required("clickTarget", clickTarget);
  fields.Required("title", title);
  fields.Required("slogan", slogan);
  fields.Required("picture", picture);
  fields.Required("tinted", tinted);
  fields.Optional("caption", caption);
  fields.Optional("stage", stage);
}

void TestAd::Present(const HouseAd& ad, std::string captionText) {
  title->SetText(ad.name);
  slogan->SetText(ad.slogan);
  picture->image = ad.picture;
  tinted->SetColor(ad.color);
  // Optional in Describe, as the stage is, so either may be null.
  if (caption) caption->SetText(std::move(captionText));
  if (stage) ad.sketch.Instantiate(stage);
}

void TestAdView::Describe(Fields& fields) {
  TestAd::Describe(fields);
  fields.Required("frame", frame);
  fields.Optional("background", background);
}

void TestAdView::Place(Rect area, Color backgroundColor) {
  const float unitsPerPixel = Canvas::kScreenHeight / Screen::Size().y;
  const Vec2 size = area.Size() * unitsPerPixel;
  // Measured from the middle of the screen: on 1000 by 2000 pixels, an area centred at (500, 100)
  // is offset by (0, -900) before scaling.
  const Vec2 center = (area.Center() - Screen::Size() / 2.0f) * unitsPerPixel;
  frame->SetSizeDelta(size);
  frame->SetAnchoredPosition(center);
  if (!background) return;

  background->SetColor(backgroundColor);
  const Ref<RectTransform> strip = background->Self().Get<RectTransform>();
  strip->SetLength(1, size.y);
  strip->SetAnchoredPosition({0, center.y});
}

void FullScreenTestAd::Describe(Fields& fields) {
  TestAd::Describe(fields);
  fields.Required("closeButton", closeButton);
  fields.Required("skipButton", skipButton);
  fields.Required("countdown", countdown);
  fields.Required("countdownText", countdownText);
  fields.Required("progress", progress);
}

// With a delay of 5 and a length of 30, no button shows before 5 seconds, the skip button from 5
// to 30, and the close button from then on. With a length of 0 the skip button never shows.
void FullScreenTestAd::Play(float closeDelay, float length, Callback<bool> closed) {
  closableAt = closeDelay;
  endsAt = length;
  onClosed = std::move(closed);
  closeButton->onClick.Add(this, &FullScreenTestAd::Close);
  skipButton->onClick.Add(this, &FullScreenTestAd::Close);
  Input::TakeKeys({this, &FullScreenTestAd::OnKey});
  countdown->SetActive(length > 0);
  Refresh();
}

void FullScreenTestAd::Update() {
  // Past the later of the two times, nothing that Refresh sets can change any more.
  if (elapsed >= std::max(closableAt, endsAt)) return;
  elapsed += Time::UnscaledDelta();
  Refresh();
}

void FullScreenTestAd::Refresh() {
  const bool closable = elapsed >= closableAt;
  const bool ended = elapsed >= endsAt;
  closeButton->Self().SetActive(closable && ended);
  skipButton->Self().SetActive(closable && !ended);
  // A length of 0 counts as ended from the start, so the division is never by zero.
  progress->fillAmount = ended ? 1 : elapsed / endsAt;
  // Rounded up, so 27.5 seconds into 30 it reads 3, and it does not reach 0 before the end.
  countdownText->SetText(ended ? "Reward earned!" : fmt::format("Reward in {}", std::ceil(endsAt - elapsed)));
}

void FullScreenTestAd::OnKey(Key key) {
  // The same condition under which Refresh shows one of the two buttons.
  if (key == Key::Escape && elapsed >= closableAt) Close();
}

void FullScreenTestAd::Close() {
  Self().Destroy();
  // The same test as in Refresh, so the skip button reports false and the close button true.
  std::exchange(onClosed, nullptr)(elapsed >= endsAt);
}

void MediationDebuggerPage::Describe(Fields& fields) {
  fields.Required("report", report);
  fields.Required("closeButton", closeButton);
}

void MediationDebuggerPage::Awake() {
  closeButton->onClick.Add(this, [this] { Self().Destroy(); });
}

}  // namespace morvane::platform
