# The Debian packages that the project needs.

packages=(
  # building
  cmake ninja-build make g++ ccache pkg-config clang-format git
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix nasm dpkg-dev xz-utils
  # running Windows programs
  wine wine64 fonts-wine fonts-liberation xvfb xauth libgl1 libgl1-mesa-dri libglx-mesa0
  # tests, and the peers of the benchmarks
  googletest python3 ffmpeg libbenchmark-dev libpixman-1-dev libyuv-dev libswscale-dev
)

missing_packages() {
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  printf '%s\n' "${packages[@]}" | grep -vxF -e "$installed" || true
}

install_packages() {
  command -v dpkg-query >/dev/null || fail "./dev sets up Debian 12 only"
  local missing lock as_root=()
  [[ -n $(missing_packages) ]] || return 0
  # Another checkout may be installing the same packages just now.
  mkdir -p "$cache"
  exec {lock}>"$cache/packages.lock"
  flock "$lock"
  mapfile -t missing < <(missing_packages)
  if ((${#missing[@]})); then
    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
      as_root=(sudo)
      sudo true || fail "installing packages needs root or sudo"
    fi
    # One unreachable source must not stop us: the install fails if a list that it needs is missing.
    "${as_root[@]}" apt-get update >/dev/null 2>&1 || true
    quietly "Installing packages" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
  fi
  exec {lock}>&-
}

# private_apt TYPE SUITE_SUFFIX [OPTION...]: sets $apt to an apt-get command that needs no root and
# keeps its state in the current folder. Its one source is the machine's own Debian archive.
private_apt() {
  local type=$1 suffix=$2 state archive suite
  shift 2
  state=$(mktemp -d "$PWD/apt.XXXX")
  mkdir -p "$state"/{lists/partial,cache/archives/partial,sources}
  touch "$state/status"
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  archive=$(apt-get indextargets --no-release-info --format '$(REPO_URI)' "Release: $suite" \
    'Component: main' 'Identifier: Packages' | sed -n 1p)
  [[ -n $archive ]] || fail "APT has no source for Debian $suite"
  echo "$type [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite$suffix main" \
    >"$state/sources/debian.list"
  apt=(apt-get -y -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status"
    -o Dir::Cache="$state/cache" -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$state/sources" -o Debug::NoLocking=1
    -o APT::Sandbox::User="$(id -un)" "$@")
  "${apt[@]}" update
}
