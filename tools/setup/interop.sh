# Sourced by ./test: npm's Socket.IO server and client, at the versions of the lockfile in
# tests/interop, for the team channel's interop tests. They skip when this cannot be had.

prepare_interop() {
  local folder=$root/build/interop sudo=
  if ! command -v npm > /dev/null && is_debian_12; then
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends nodejs npm
  fi
  if ! command -v npm > /dev/null; then
    echo "No Node.js here: the interop tests skip" >&2
    return 0
  fi
  mkdir -p "$folder"
  cp "$root"/tests/interop/*.js "$folder/"
  if ! cmp -s "$root/tests/interop/package-lock.json" "$folder/package-lock.json"; then
    cp "$root"/tests/interop/package*.json "$folder/"
    if ! (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error); then
      rm -f "$folder/package-lock.json"
      echo "npm could not install the interop tests' packages: they skip" >&2
      [ -z "${MELLOWBROOK_REQUIRE_INTEROP:-}" ] || return 1
      return 0
    fi
  fi
  export MELLOWBROOK_INTEROP=$folder
}
