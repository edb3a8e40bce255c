#pragma once

#include "engine/animation/types.h"
#include "engine/graphics/types.h"
#include "engine/ui/types.h"
#include "sdk/foundation/views/types.h"
#include "tests/support/app_test.h"

namespace morvane::sdk {

// An application that knows the views and all that they are made of.
class ViewsFixture : public AppTest {
 protected:
  ViewsFixture() {
    RegisterGraphicsTypes(app.setup.types);
    RegisterUiTypes(app.setup.types);
    RegisterAnimationTypes(app.setup.types);
    RegisterViewTypes(app.setup.types);
  }
};

}  // namespace morvane::sdk
