#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/described.h"
#include "engine/core/names.h"

namespace morvane {

// The components and assets that content may name. Each goes by the name of its class.
class TypeRegistry {
 public:
  static const TypeRegistry& Current();

  template <std::derived_from<Described>... Types>
  void Add() {
    (Add(TypeName<Types>(), &Make<Types>), ...);
  }

  // Null for a name that was not added.
  std::unique_ptr<Described> Create(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  using Factory = std::unique_ptr<Described> (*)();

  template <class T>
  static std::unique_ptr<Described> Make() {
    return std::make_unique<T>();
  }

  void Add(const std::string& name, Factory factory);

  std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace morvane
