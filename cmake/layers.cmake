# The layers of the code, and the rule that each sees only those it names.

# Gives `target` the sources under `folders`, and lets it and its users include their headers by their
# path in the repository. The repository's root is on nobody's include path: each folder is linked into a
# directory of the target's own, so including a layer that was not named does not compile.
function(morvane_add_folders target)
  set(include_root "${PROJECT_BINARY_DIR}/layers/${target}")
  file(REMOVE_RECURSE "${include_root}")  # Only links: those of an earlier layout must not linger.
  foreach(folder IN LISTS ARGN)
    get_filename_component(source "${folder}" ABSOLUTE)
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${source}")
    get_filename_component(parent "${include_root}/${path}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${source}" "${include_root}/${path}" SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
  endforeach()
  target_include_directories(${target} PUBLIC "${include_root}")
endfunction()

function(morvane_use_precompiled_header target)
  target_link_libraries(${target} PUBLIC fmt::fmt glm::glm Threads::Threads)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# morvane_layer(<name> FOLDERS <folder>... [USES <layer>...] [PRIVATE <library>...])
# A library of everything under the folders except a `main.cpp`. PRIVATE names the outside libraries that
# it keeps to itself.
function(morvane_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES;PRIVATE" ${ARGN})
  add_library(${name} STATIC)
  morvane_add_folders(${name} ${ARG_FOLDERS})
  morvane_use_precompiled_header(${name})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# morvane_program(<name> MAIN <file> USES <layer>...)
function(morvane_program name)
  cmake_parse_arguments(ARG "" "MAIN" "USES" ${ARGN})
  add_executable(${name} ${ARG_MAIN})
  morvane_use_precompiled_header(${name})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()
