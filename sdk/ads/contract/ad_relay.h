#pragma once

#include "sdk/ads/contract/ad.h"

namespace morvane::sdk {

// An ad that stands in front of others. It answers with the state of the current one, and passes on the
// events of those that it has registered with. A derived class overrides the handlers that do more.
template <class Format>
class AdRelay : public Format {
 public:
  bool Enabled() const override { return Ask(&IAd::Enabled); }
  bool IsLoaded() const override { return Ask(&IAd::IsLoaded); }
  bool IsLoading() const override { return Ask(&IAd::IsLoading); }
  bool IsShowing() const override { return Ask(&IAd::IsShowing); }
  AdRecord Data() const final { return Ask(&IAd::Data); }
  AdRevenueRecord RevenueData() const final { return Ask(&IAd::RevenueData); }
  AdErrorRecord ErrorData() const final { return Ask(&IAd::ErrorData); }

 protected:
  // May be null.
  virtual Format* Current() const = 0;

  void RegisterEvents(Format& ad) { Connect(ad, true); }
  void UnregisterEvents(Format& ad) { Connect(ad, false); }

  virtual void OnLoaded() { Pass("OnLoaded", this->Loaded); }
  virtual void OnFailedToLoad() { Pass("OnFailedToLoad", this->FailedToLoad); }
  virtual void OnLoadedStatusChanged() { Pass("OnLoadedStatusChanged", this->LoadedStatusChanged); }
  virtual void OnShown(const AdRecord& ad) { Pass("OnShown", this->Shown, ad); }
  virtual void OnClicked() { Pass("OnClicked", this->Clicked); }
  virtual void OnAdDataObtained(const AdRecord& ad) { Pass("OnAdDataObtained", this->AdDataObtained, ad); }

  virtual void OnRevenueDataObtained(const AdRecord& ad, const AdRevenueRecord& revenue) {
    Pass("OnRevenueDataObtained", this->RevenueDataObtained, ad, revenue);
  }

  virtual void OnErrorDataObtained(const AdRecord& ad, const AdErrorRecord& error) {
    Pass("OnErrorDataObtained", this->ErrorDataObtained, ad, error);
  }

  // For a relay that logs what goes through it.
  virtual void OnRelaying(std::string_view /*handler*/) {}

  void Pass(std::string_view handler, const auto& event, const auto&... args) {
    OnRelaying(handler);
    event.Raise(args...);
  }

  virtual void Connect(Format& ad, bool on) {
    Listen(on, ad.Loaded, this, &AdRelay::OnLoaded);
    Listen(on, ad.FailedToLoad, this, &AdRelay::OnFailedToLoad);
    Listen(on, ad.LoadedStatusChanged, this, &AdRelay::OnLoadedStatusChanged);
    Listen(on, ad.Shown, this, &AdRelay::OnShown);
    Listen(on, ad.Clicked, this, &AdRelay::OnClicked);
    Listen(on, ad.AdDataObtained, this, &AdRelay::OnAdDataObtained);
    Listen(on, ad.RevenueDataObtained, this, &AdRelay::OnRevenueDataObtained);
    Listen(on, ad.ErrorDataObtained, this, &AdRelay::OnErrorDataObtained);
  }

  static void Listen(bool on, auto& event, auto* owner, auto handler) {
    if (on) return event.Add(owner, handler);
    event.Remove(owner, handler);
  }

 private:
  template <class Answer>
  Answer Ask(Answer (IAd::*question)() const) const {
    const IAd* ad = Current();
    return ad ? (ad->*question)() : Answer{};
  }
};

// A relay with the two events that only full-screen ads have.
class FullScreenRelay : public AdRelay<IAdFullScreen> {
 protected:
  virtual void OnFailedToShow() { Pass("OnFailedToShow", FailedToShow); }
  virtual void OnClosed(bool watched) { Pass("OnClosed", Closed, watched); }

 private:
  void Connect(IAdFullScreen& ad, bool on) final {
    AdRelay::Connect(ad, on);
    Listen(on, ad.FailedToShow, this, &FullScreenRelay::OnFailedToShow);
    Listen(on, ad.Closed, this, &FullScreenRelay::OnClosed);
  }
};

// A relay with what only ads in a view have.
class PartialScreenRelay : public AdRelay<IAdPartialScreen> {
 public:
  bool IsDestroyed() const final { return Current() && Current()->IsDestroyed(); }

 private:
  void OnHidden() { Pass("OnHidden", Hidden); }
  void OnDestroyed() { Pass("OnDestroyed", Destroyed); }

  void Connect(IAdPartialScreen& ad, bool on) final {
    AdRelay::Connect(ad, on);
    Listen(on, ad.Hidden, this, &PartialScreenRelay::OnHidden);
    Listen(on, ad.Destroyed, this, &PartialScreenRelay::OnDestroyed);
  }
};

}  // namespace morvane::sdk
