/*
 * Builds a fresh `Fields` by letting the object's `Describe` fill it.
 */
#include "engine/content/described.h"

#include "engine/content/fields.h"

namespace morvane {

Fields Described::AllFields() {
  Fields fields;
  Describe(fields);
  return fields;
}

}  // namespace morvane
