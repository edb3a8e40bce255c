#pragma once

#include <string>

#include "engine/core/object.h"

namespace morvane {

class Fields;

// An object that content can create and fill: a component or an asset.
class Described : public Object {
 public:
  // Lists the fields and does nothing else. It is called whenever someone needs the list.
  virtual void Describe(Fields&) {}

  // Runs only when content is checked, after everything has been read. Throws to report a fault.
  virtual void Validate() {}

  // What `Describe` lists, and what every object of this kind has.
  virtual Fields AllFields();
};

// Settings or data in a file of their own, which names the type in its member `asset`. See `Resources`.
class Asset : public Described {
 public:
  const std::string& Path() const { return path; }  // "Config/LoggerConfig"
  std::string Name() const { return path.substr(path.find_last_of('/') + 1); }

 private:
  friend class Resources;
  std::string path;
};

}  // namespace morvane
