# Compiler settings, chosen so that a clean build takes minutes and a small change seconds.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers that leave fields at their defaults are the house style for tables.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1
                    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# Asio and Beast are headers, and left to themselves every file that includes them compiles all
# of their code that is no template (the scheduler, the socket calls, HTTP's parser and its table
# of fields, the WebSocket's deflate and SHA-1) once again: a third of the time of the files that
# use them. With these, one file compiles each (engine/net/Asio.cpp, Beast.cpp). Every file must
# agree.
add_compile_definitions(BOOST_ASIO_SEPARATE_COMPILATION BOOST_BEAST_SEPARATE_COMPILATION)

option(MELLOWBROOK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(MELLOWBROOK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
  # For tools that run as part of the build: the font library never frees its configuration.
  set(WITHOUT_LEAK_CHECK env ASAN_OPTIONS=detect_leaks=0)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache see through the precompiled header and serve several checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Every .cpp file below the given folders. New files are picked up without editing any list.
function(sources_in result)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file needs, plus any given.
function(precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> ${ARGN})
endfunction()
