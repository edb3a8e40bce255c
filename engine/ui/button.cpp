/*
 * Adds the click event to the fields that every control reads.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"

namespace morvane {

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("onClick", onClick);
}

}  // namespace morvane
