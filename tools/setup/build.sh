# Shared by ./play, ./test and .ci/run, which source it after setting `root`.

wanted_packages() { grep -vE '^(#|$)' "$root/tools/setup/packages.txt"; }

is_debian_12() { (. /etc/os-release && [ "$ID" = debian ] && [ "${VERSION_ID:-}" = 12 ]) 2>/dev/null; }

missing_packages() {
  wanted_packages | grep -vxFf <(dpkg-query -Wf '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p') || true
}

# Other systems name their packages differently, so there we look for the things themselves.
missing_things() {
  local name
  for name in c++ cmake ninja pkg-config abc2midi fluidsynth sox; do
    command -v "$name" > /dev/null || echo "$name"
  done
  for name in sdl2 SDL2_mixer libpng libjpeg pangocairo sqlite3 pugixml libcurl libzip libzstd \
    libcrypto libutf8proc libpq fmt spdlog librsvg-2.0 nlohmann_json CLI11 gmock; do
    pkg-config --exists "$name" 2> /dev/null || echo "$name"
  done
  for name in "M PLUS 1" "Leckerli One"; do
    [ -n "$(fc-list "$name" 2> /dev/null)" ] || echo "font:${name// /-}"
  done
}

install_what_is_missing() {
  local missing sudo=
  if ! is_debian_12; then
    missing=$(missing_things | xargs)
    [ -z "$missing" ] && return
    echo "Mellowbrook needs these, and installs them itself only on Debian 12: $missing" >&2
    echo "tools/setup/packages.txt lists the Debian packages." >&2
    exit 1
  fi
  missing=$(missing_packages | xargs)
  [ -z "$missing" ] && return
  echo "Installing: $missing"
  [ "$(id -u)" = 0 ] || sudo=sudo
  if [ -n "$sudo" ] && ! command -v sudo > /dev/null; then
    echo "There is no sudo here. As root, run: apt-get install $missing" >&2
    exit 1
  fi
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]; MELLOWBROOK_BUILD_JOBS caps the compilers run at once, for a
# machine that builds several checkouts side by side.
build() {
  local preset=$1 folder=$root/$2
  shift 2
  install_what_is_missing
  [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset"
  ninja -C "$folder" ${MELLOWBROOK_BUILD_JOBS:+-j "$MELLOWBROOK_BUILD_JOBS"} "$@"
}

# tidy [FILE...]: clang-tidy with the checks in .clang-tidy, over every source the build compiles
# or the given ones. Clang cannot read GCC's precompiled headers, so it has a compile database of
# its own, made without them; configuring it again picks up new files and takes seconds.
tidy() {
  local folder=$root/build-tidy
  install_what_is_missing
  cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON > /dev/null
  run-clang-tidy-16 -p "$folder" -quiet -j "$(nproc)" "$@" 2>&1 |
    { grep -vE '^(clang-tidy-16 .*|[0-9]+ warnings? generated\.)$' || true; }
}
