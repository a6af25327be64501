# Sourced by ./test: throwaway PostgreSQL clusters for the server's tests, each in a folder of its
# own, reached only through a socket in that folder. They stop when the calling script ends.
# The spare one is for the test that restarts its database under load, so that no other test
# sees it go.
#
# PostgreSQL refuses to run as root, so as root the clusters belong to a system user of their own.

test_postgres_folders=()
test_postgres_stops=()

# new_test_cluster: starts one and sets `cluster_url` and `cluster_restart`.
new_test_cluster() {
  local bin=$1 owner=() folder
  folder=$(mktemp -d "${TMPDIR:-/tmp}/mellowbrook-postgres.XXXXXX")
  test_postgres_folders+=("$folder")
  if [ "$(id -u)" = 0 ]; then
    id mellowbrook-db > /dev/null 2>&1 ||
      useradd --system --no-create-home --shell /usr/sbin/nologin mellowbrook-db
    chown mellowbrook-db "$folder"
    owner=(runuser -u mellowbrook-db --)
  fi
  "${owner[@]}" "$bin/initdb" --pgdata="$folder/data" --username=postgres --auth=trust \
    --no-sync > "$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; return 1; }
  cat >> "$folder/data/postgresql.conf" << CONF
listen_addresses = ''
unix_socket_directories = '$folder'
max_connections = 400
fsync = off
CONF
  "${owner[@]}" "$bin/pg_ctl" --pgdata="$folder/data" --log="$folder/server.log" --wait start \
    > /dev/null || { cat "$folder/server.log" >&2; return 1; }
  test_postgres_stops+=("${owner[*]} $bin/pg_ctl --pgdata=$folder/data --wait --mode=immediate stop")
  cluster_url="postgresql://postgres@/postgres?host=$folder"
  cluster_restart="${owner[*]} $bin/pg_ctl --pgdata=$folder/data --log=$folder/server.log --silent --wait --mode=fast restart"
}

start_test_postgres() {
  local bin
  bin=$(pg_config --bindir 2> /dev/null || echo /usr/lib/postgresql/15/bin)
  if [ ! -x "$bin/initdb" ]; then
    echo "No PostgreSQL server here: the server's tests skip it" >&2
    return 0
  fi
  trap 'stop_test_postgres' EXIT
  new_test_cluster "$bin" || return 1
  export MELLOWBROOK_TEST_POSTGRES=$cluster_url
  new_test_cluster "$bin" || return 1
  export MELLOWBROOK_TEST_POSTGRES_SPARE=$cluster_url
  export MELLOWBROOK_TEST_POSTGRES_SPARE_RESTART=$cluster_restart
}

stop_test_postgres() {
  local stop folder
  for stop in "${test_postgres_stops[@]}"; do $stop > /dev/null 2>&1 || true; done
  for folder in "${test_postgres_folders[@]}"; do rm -rf "$folder"; done
  test_postgres_stops=()
  test_postgres_folders=()
}
