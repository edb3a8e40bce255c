#pragma once

#include <memory>
#include <string>

#include "engine/content/described.h"

namespace morvane::sdk {

// The definition of something that a player can own.
class Item : public Asset {
 public:
  static std::unique_ptr<Item> Create(std::string id, std::string title, int maxQuantity);

  void Describe(Fields& fields) override;

  const std::string& Id() const { return id; }
  const std::string& Title() const { return title; }
  // 0 or less is no limit.
  virtual int MaxQuantity() const { return maxQuantity; }
  std::string ToString() const;

 private:
  std::string id;
  std::string title;
  bool consumable = false;
  int maxQuantity = 0;
};

}  // namespace morvane::sdk
