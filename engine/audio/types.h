/*
 * Declares the call that adds the audio types to a registry.
 */
#pragma once

namespace morvane {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace morvane
