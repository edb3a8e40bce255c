#pragma once

#include <any>
#include <map>
#include <memory>

#include "sdk/foundation/framework/subject.h"

namespace morvane::sdk {

// The values that a view shows, by key. Subscriptions are recorded at any time, but hear of values only while
// the model is bound. A key keeps the type of its first value: using it as another throws `std::bad_cast`.
class BaseModel {
 public:
  template <class T>
  using Binding = typename Subject<T>::SubscriptionCallback;

  // A model with its members declared.
  template <std::derived_from<BaseModel> TModel>
  static std::shared_ptr<TModel> Create() {
    const auto model = std::make_shared<TModel>();
    static_cast<BaseModel&>(*model).Initialize();
    return model;
  }

  virtual ~BaseModel() = default;

  // Both throw `std::out_of_range` for a key that was never set.
  std::any Get(const std::string& key) const { return cache.at(key)->Value(); }

  template <class T>
  T Get(const std::string& key) const {
    return std::any_cast<T>(Get(key));
  }

  template <class T>
  void Set(const std::string& key, T value) {
    if (cache.contains(key)) return At<T>(key).member.SetValue(std::move(value));
    cache.emplace(key, std::make_unique<ReactiveMember<T>>(std::move(value)));
  }

  void Set(const std::string& key, const char* text) { Set(key, std::string(text)); }

  template <class T>
  void Subscribe(const std::string& key, const Binding<T>& callback) {
    if (Accepts("subscribe", key, callback != nullptr)) At<T>(key).Subscribe(callback, isBound);
  }

  template <class T>
  void Unsubscribe(const std::string& key, const Binding<T>& callback) {
    if (Accepts("unsubscribe", key, callback != nullptr)) At<T>(key).Unsubscribe(callback, isBound);
  }

  // Gives every recorded callback its member's present value.
  void Bind();
  void Unbind();

 protected:
  // A derived model declares its members here, with `Set`.
  virtual void Initialize() {}

 private:
  // A member, whatever its type.
  struct IReactiveMember {
    virtual ~IReactiveMember() = default;
    virtual std::any Value() const = 0;
    virtual void Bind() = 0;
    virtual void Unbind() = 0;
  };

  // A value, and the callbacks that are subscribed to it whenever the model is bound.
  template <class T>
  struct ReactiveMember final : IReactiveMember {
    explicit ReactiveMember(T value) : member(std::move(value)) {}

    std::any Value() const override { return member.Value(); }

    void Bind() override {
      for (const Binding<T>& binding : std::vector(bindings)) member.Subscribe(binding);
    }

    void Unbind() override {
      for (const Binding<T>& binding : bindings) member.Unsubscribe(binding);
    }

    void Subscribe(const Binding<T>& callback, bool bound) {
      bindings.push_back(callback);
      if (bound) member.Subscribe(callback);
    }

    void Unsubscribe(const Binding<T>& callback, bool bound) {
      if (bound) member.Unsubscribe(callback);
      if (const auto found = std::ranges::find(bindings, callback); found != bindings.end())
        bindings.erase(found);
    }

    Subject<T> member;
    std::vector<Binding<T>> bindings;
  };

  template <class T>
  ReactiveMember<T>& At(const std::string& key) {
    return dynamic_cast<ReactiveMember<T>&>(*cache.at(key));
  }

  // Logs why not.
  bool Accepts(std::string_view action, const std::string& key, bool hasCallback) const;

  std::map<std::string, std::unique_ptr<IReactiveMember>> cache;
  bool isBound = false;
};

}  // namespace morvane::sdk
