# Sourced by ./test: a throwaway PostgreSQL cluster for the server's tests, in a folder of its own,
# reached only through a socket in that folder. It stops when the calling script ends.
#
# PostgreSQL refuses to run as root, so as root the cluster belongs to a system user of its own.

pg_bin() { echo "$(pg_config --bindir 2> /dev/null || echo /usr/lib/postgresql/15/bin)"; }

start_test_postgres() {
  local bin owner=() folder
  bin=$(pg_bin)
  if [ ! -x "$bin/initdb" ]; then
    echo "No PostgreSQL server here: the server's tests skip it" >&2
    return 0
  fi
  folder=$(mktemp -d "${TMPDIR:-/tmp}/mellowbrook-postgres.XXXXXX")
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
max_connections = 300
fsync = off
CONF
  "${owner[@]}" "$bin/pg_ctl" --pgdata="$folder/data" --log="$folder/server.log" --wait start \
    > /dev/null || { cat "$folder/server.log" >&2; return 1; }
  export MELLOWBROOK_TEST_POSTGRES="postgresql://postgres@/postgres?host=$folder"
  # How the fault tests restart it under load.
  export MELLOWBROOK_TEST_POSTGRES_RESTART="${owner[*]} $bin/pg_ctl --pgdata=$folder/data --log=$folder/server.log --wait --mode=fast restart"
  test_postgres_stop="${owner[*]} $bin/pg_ctl --pgdata=$folder/data --wait --mode=immediate stop"
  trap 'stop_test_postgres' EXIT
  test_postgres_folder=$folder
}

stop_test_postgres() {
  [ -n "${test_postgres_stop:-}" ] && $test_postgres_stop > /dev/null 2>&1
  [ -n "${test_postgres_folder:-}" ] && rm -rf "$test_postgres_folder"
  test_postgres_stop=
}
