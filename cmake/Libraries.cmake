find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

# libzip's own CMake package demands programs that we do not need, so pkg-config finds them all.
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer libpng libjpeg pangocairo fontconfig sqlite3 pugixml libcurl libzip libcrypto
  libutf8proc fmt spdlog libzstd)
pkg_check_modules(BakeLibraries REQUIRED IMPORTED_TARGET
  librsvg-2.0 pugixml libzip libcrypto libzstd fmt spdlog)
