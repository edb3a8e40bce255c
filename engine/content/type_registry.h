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

  // Checks a document and throws `ContentError` for what is wrong with it.
  using DocumentCheck = void (*)(const std::string& document);

  // Says that the documents below a folder are neither assets nor templates, but have a format of their own.
  void AddFolder(std::string_view folder, DocumentCheck check) { folderChecks.emplace(folder, check); }

  // Null unless the document lies in such a folder.
  DocumentCheck CheckFor(std::string_view document) const;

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
  std::map<std::string, DocumentCheck, std::less<>> folderChecks;
};

}  // namespace morvane
