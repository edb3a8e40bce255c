#pragma once

#include "sdk/foundation/views/view.h"

namespace morvane::sdk {

// The logic of a screen, which `Fjordell` mounts and unmounts. This plain form switches its own object.
class Controller : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void ResetController();
  virtual void Open();
  virtual void Close();

  bool setToUnmountOnClose = false;

 protected:
  // Both run when it wakes.
  virtual void Initialize() = 0;
  virtual void AddHandlers() = 0;

  // Runs when it is destroyed.
  virtual void RemoveHandlers() {}

  void Awake() override;
  void OnDestroy() override { RemoveHandlers(); }

  // If it is set to unmount, it does so once the view has closed: at once when that is not open.
  void CloseView(View& view);

 private:
  void Unmount();
};

// A controller that passes its commands to a view.
template <std::derived_from<View> TView>
class ViewController : public Controller {
 public:
  void Describe(Fields& fields) override {
    Controller::Describe(fields);
    fields.Required("view", view);
  }

  TView& GetView() const { return *view; }

  void ResetController() override { PreparedView().ResetView(); }
  void Open() override { PreparedView().Open(); }
  void Close() override { CloseView(PreparedView()); }

 protected:
  void Initialize() override { PreparedView().Initialize(); }

  // The view, with whatever it needs before a command.
  virtual View& PreparedView() { return *view; }

 private:
  Ref<TView> view;
};

// A controller that also makes its view's model, when that is first needed.
template <std::derived_from<View> TView, std::derived_from<BaseModel> TModel>
class ModelViewController : public ViewController<TView> {
 public:
  TModel& Model() {
    if (!isModelSet) SetModel();
    return *model;
  }

  // Only stores it: the view does not get it, and one stored before the first use is replaced then.
  void StoreModel(std::shared_ptr<TModel> value) { model = std::move(value); }

 protected:
  void SetModel() {
    model = BaseModel::Create<TModel>();
    this->GetView().SetModel(model);
    isModelSet = true;
  }

  View& PreparedView() override {
    if (!isModelSet) SetModel();
    return this->GetView();
  }

 private:
  std::shared_ptr<TModel> model;
  bool isModelSet = false;
};

}  // namespace morvane::sdk
