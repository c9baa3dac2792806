# Messages, and the cache of tools that every checkout on the machine shares.

cache=${MORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/morvane}

say() { printf '==> %s\n' "$*" >&2; }

fail() {
  printf 'dev: %s\n' "$*" >&2
  exit 1
}

# quietly WHAT COMMAND...: runs the command, and shows its output only if it fails.
quietly() {
  local what=$1 log status
  shift
  log=$(mktemp)
  # Not the left side of ||, where a function would run on after a failed step.
  set +e
  (set -e; "$@") >"$log" 2>&1
  status=$?
  set -e
  ((status == 0)) || tail -n 40 "$log" >&2
  rm -f "$log"
  ((status == 0)) || fail "$what failed"
}

# cached NAME WHAT RECIPE...: sets $made to the folder that the first recipe function fills, running
# it if need be. The folder is named after the text of all the recipe functions, and gets that name
# only when it is complete.
cached() {
  local name=$1 what=$2 lock
  shift 2
  made=$cache/$name-$(declare -f "$@" | sha256sum | cut -c1-12)
  [[ -d $made ]] && return
  mkdir -p "$cache"
  exec {lock}>"$cache/$name.lock"
  flock "$lock"
  if [[ ! -d $made ]]; then
    say "$what (once; kept in $made)"
    rm -rf "$made".{partial,work}
    mkdir "$made".{partial,work}
    pushd "$made.work" >/dev/null
    quietly "$what" "$1" "$made.partial"
    popd >/dev/null
    rm -rf "$made.work"
    mv "$made.partial" "$made"
  fi
  exec {lock}>&-
}
