#pragma once

#include "engine/content/fields.h"
#include "sdk/foundation/localization/data_utility.h"

namespace morvane::sdk {

// A module's own texts, by key and then by language code.
class BaseDataStore : public Asset {
 public:
  void Describe(Fields& fields) override { fields.Optional("Data", data); }

  // Every key needs a text in each language that is switched on.
  void Validate() override;

  virtual const TextTable& Data() { return data; }

 protected:
  TextTable data;
};

// Texts that are written as tab-separated sheets, and imported when they are first needed.
class RawDataStore final : public BaseDataStore {
 public:
  void Describe(Fields& fields) override;

  const TextTable& Data() override;

  // Replaces the texts with those of the sheets, if there are any. The first sheet to hold a key wins.
  void Import();
  void Delete();

  // Content files, separated by semicolons.
  std::string importPaths;

 private:
  bool importPending = true;
};

}  // namespace morvane::sdk
