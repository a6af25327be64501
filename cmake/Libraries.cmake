find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

# libzip's own CMake package demands programs that we do not need, so pkg-config finds them all.
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
  sdl2 libpng libjpeg pangocairo fontconfig sqlite3 pugixml libzip libcrypto libutf8proc fmt spdlog
  libzstd)
# The game opens these itself when it first needs them (engine/base/SharedLibrary.h), so that they
# cost its start nothing: only their headers go into the build.
pkg_check_modules(OpenedLibraries REQUIRED SDL2_mixer libcurl)
add_library(OpenedLibraryHeaders INTERFACE)
target_include_directories(OpenedLibraryHeaders INTERFACE ${OpenedLibraries_INCLUDE_DIRS})
pkg_check_modules(BakeLibraries REQUIRED IMPORTED_TARGET
  librsvg-2.0 pugixml libzip libcrypto libzstd fmt spdlog)
