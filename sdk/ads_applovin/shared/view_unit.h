#pragma once

#include "sdk/ads_applovin/shared/ad_unit.h"
#include "sdk/ads_applovin/shared/load_block.h"

namespace morvane::sdk::applovin {

// The SDK's calls for one kind of view.
struct ViewCalls {
  using Call = void (platform::IMaxSdk::*)(const std::string&);
  using Setter = void (platform::IMaxSdk::*)(const std::string&, const std::string&);

  Setter setCustomData = nullptr;
  Setter setPlacement = nullptr;
  Call show = nullptr;
  Call hide = nullptr;
  Call destroy = nullptr;
};

inline constexpr ViewCalls kBannerCalls{
    .setCustomData = &platform::IMaxSdk::SetBannerCustomData,
    .setPlacement = &platform::IMaxSdk::SetBannerPlacement,
    .show = &platform::IMaxSdk::ShowBanner,
    .hide = &platform::IMaxSdk::HideBanner,
    .destroy = &platform::IMaxSdk::DestroyBanner,
};

inline constexpr ViewCalls kMRecCalls{
    .setCustomData = &platform::IMaxSdk::SetMRecCustomData,
    .setPlacement = &platform::IMaxSdk::SetMRecPlacement,
    .show = &platform::IMaxSdk::ShowMRec,
    .hide = &platform::IMaxSdk::HideMRec,
    .destroy = &platform::IMaxSdk::DestroyMRec,
};

// A banner or medium-rectangle unit. A load creates the SDK's view, which from then on loads new ads by
// itself; each of them raises `Loaded` again.
class ViewUnit : public AdUnit<IAdPartialScreen>, public LoadBlock {
 public:
  bool IsLoaded() const final { return isLoaded; }
  bool IsDestroyed() const final { return isDestroyed; }

  void Load() final;

  // None of these asks what state the view is in.
  void Show(const std::string& adTag) final;
  void Hide() final;
  void Destroy() final;

 protected:
  ViewUnit(const UnitFormat& format, const ViewCalls& calls, const UnitTexts& texts,
           const std::optional<std::string>& id)
      : AdUnit(format, texts, id), calls(calls) {}

  virtual void RequestView() = 0;

  // Whether a load raises `LoadedStatusChanged` before it asks for the view, rather than after.
  virtual bool TellsOfLoadFirst() const { return false; }
  virtual void ShowView() { CallSdk(calls.show); }

  void CallSdk(ViewCalls::Call call) const { (Max().*call)(AdUnitId()); }
  void CallSdk(ViewCalls::Setter set, const std::string& value) const { (Max().*set)(AdUnitId(), value); }

  const ViewCalls& calls;

  void OnLoaded(const std::string& id, const platform::MaxAdInfo& info) override;
  virtual void OnExpanded(const std::string& id, const platform::MaxAdInfo& info);
  void StopListening();

 private:
  void Listen(platform::MaxAdCallbacks& callbacks) final;
  void OnLoadFailed(const std::string& id, const platform::MaxError& error) final;
  void OnCollapsed(const std::string& id, const platform::MaxAdInfo& info);

  bool isLoaded = false;
  bool isDestroyed = true;
};

}  // namespace morvane::sdk::applovin
