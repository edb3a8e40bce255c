#pragma once

#include "sdk/ads_applovin/shared/ad_unit.h"
#include "sdk/ads_applovin/shared/load_block.h"

namespace morvane::sdk::applovin {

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
  ViewUnit(const UnitFormat& format, const UnitTexts& texts, const std::optional<std::string>& id)
      : AdUnit(format, texts, id) {}

  virtual void RequestView() = 0;
  virtual void ShowView() { Max().ShowView(AdUnitId()); }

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
