/*
 * Adds the graphics components to a type registry in one call; a component left out of the list is
 * not added here.
 */
#include "engine/graphics/types.h"

#include "engine/content/type_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/trail_renderer.h"

namespace morvane {

void RegisterGraphicsTypes(TypeRegistry& types) {
  types.Add<Camera, LineRenderer, ParticleSystem, Sprite, SpriteMask, TrailRenderer>();
}

}  // namespace morvane
