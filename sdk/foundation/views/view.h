#pragma once

#include "engine/content/fields.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/foundation/views/base_model.h"

namespace morvane::sdk {

// A screen that is closed, opening, open or closing. Its handlers are attached from `Open` to `Close`. A
// derived class makes the transitions and raises the events.
class View : public Component {
 public:
  void Describe(Fields& fields) override;

  // For its controller to call once.
  virtual void Initialize() {}

  // A view that is open opens again, and one that is closed closes again.
  virtual void Open();
  virtual void Close();

  // Closed at once, without any event.
  virtual void ResetView();

  bool IsOpen() const { return isOpen; }
  bool IsOpening() const { return isOpening; }
  bool IsClosing() const { return isClosing; }

  bool IsBound() const { return isBound; }
  void SetBound(bool bound);

  Event<> OnOpenBegin;
  Event<> OnOpenEnd;
  Event<> OnCloseBegin;
  Event<> OnCloseEnd;

  bool resetBeforeOpenCall = false;

  // Freezes the bindings as they are. Such a view never attaches its handlers by itself.
  bool keepBindingsOnWhenClosed = false;

 protected:
  virtual void InitiateOpen() = 0;
  virtual void InitiateClose() = 0;
  virtual void InitiateReset() = 0;
  virtual void AddHandlers() = 0;
  virtual void RemoveHandlers() = 0;

  virtual void OnOpenCommandGiven() {}
  virtual void OnCloseCommandGiven() {}
  virtual void OnResetCommandGiven() {}
  virtual void OnBindingUpdate();

  // A transition ends with one of these. Each does nothing when another command has come since.
  void OnOpenComplete();
  void OnCloseComplete();

 private:
  bool isBound = false;
  bool isOpen = false;
  bool isOpening = false;
  bool isClosing = false;
};

// The form of any view that has a model, which is bound together with its handlers:
// `class ShopView : public WithModel<FadedView, ShopModel>`.
template <std::derived_from<View> TView, std::derived_from<BaseModel> TModel>
class WithModel : public TView {
 public:
  // Throws `MissingReference` before there is one.
  TModel& Model() const {
    if (!model) throw MissingReference(typeid(TModel*));
    return *model;
  }

  void SetModel(std::shared_ptr<TModel> value) { model = std::move(value); }

 protected:
  void OnBindingUpdate() override {
    TView::OnBindingUpdate();
    this->IsBound() ? Model().Bind() : Model().Unbind();
  }

 private:
  std::shared_ptr<TModel> model;
};

}  // namespace morvane::sdk
