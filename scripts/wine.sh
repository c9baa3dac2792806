# Wine, for both Windows targets. Each checkout has its own prefixes, under build/.

fetch_qemu() {
  # Debian 12's own QEMU takes a minute to start each Wine process.
  private_apt deb -backports
  "${apt[@]}" download qemu-user
  dpkg -x qemu-user_*.deb unpacked
  cp unpacked/usr/bin/qemu-i386 "$1"
}

# Unpacks Wine's 32-bit half with all that it needs, so that nothing is installed system-wide.
fetch_wine32() {
  local package zlib=$1/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll
  private_apt deb '' -o APT::Architecture=i386 -o APT::Architectures::=i386
  "${apt[@]}" install --download-only --no-install-recommends \
    wine32 wine fonts-wine fonts-liberation libgl1 libgl1-mesa-dri libglx-mesa0
  for package in apt.*/cache/archives/*.deb; do dpkg -x "$package" "$1"; done

  # What libwine's install script would do. Without it user32 does not load.
  cp "$1/usr/i686-w64-mingw32/lib/zlib1.dll" "$zlib"
  { printf 'Wine builtin DLL'; head -c 16 /dev/zero; } | dd of="$zlib" bs=32 seek=2 conv=notrunc

  # Wine starts its children through its loader, so the loader itself has to bring in the emulator.
  mv "$1/usr/lib/wine/wine" "$1/usr/lib/wine/wine.real"
  cat >"$1/usr/lib/wine/wine" <<'END'
#!/bin/sh
tree=${0%/usr/lib/wine/wine}
exec "$MORVANE_QEMU" -cpu max -L "$tree" \
  -E "LD_LIBRARY_PATH=$tree/usr/lib/i386-linux-gnu:$tree/lib/i386-linux-gnu" \
  -E "LIBGL_DRIVERS_PATH=$tree/usr/lib/i386-linux-gnu/dri" -0 "$0" "$0.real" "$@"
END
  rm -f "$1/usr/lib/wine/wineserver"
  printf '#!/bin/sh\nexec /usr/lib/wine/wineserver64 "$@"\n' >"$1/usr/lib/wine/wineserver"
  chmod +x "$1"/usr/lib/wine/{wine,wineserver}
}

# Sets Wine's environment for a preset. 32-bit programs always go through QEMU, which works
# whether or not the kernel can run them.
select_wine() {
  export WINEPREFIX=$root/build/$1/wine WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
  # No installer dialogs, no entries in the desktop's menus, no debugger waiting after a crash.
  export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
  if [[ $1 == win64 ]]; then
    export WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64
  else
    cached qemu "Fetching QEMU" fetch_qemu
    export MORVANE_QEMU=$made/qemu-i386
    cached wine32 "Fetching 32-bit Wine" fetch_wine32
    export WINEARCH=win32 WINELOADER=$made/usr/lib/wine/wine WINESERVER=$made/usr/lib/wine/wineserver
  fi
  export WINELOADERNOEXEC=1
}

create_prefix() {
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX/home"
  # With a home of its own, the prefix's documents folder is not a link to the user's.
  HOME=$WINEPREFIX/home XDG_CONFIG_HOME= timeout 600 "$WINELOADER" wineboot --init
  timeout 600 "$WINESERVER" --wait
  # GDI+ finds no generic sans-serif family without it.
  cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts"
  touch "$WINEPREFIX/complete"
}

start_display() {
  local number
  # In a session of its own, so that Ctrl-C does not take the display from a program that is tidying up.
  exec {display_pipe}< <(exec setsid Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp -noreset 2>/dev/null)
  display_pid=$!
  read -r -t 60 -u "$display_pipe" number || fail "the X server did not start"
  export DISPLAY=:$number
}

stop_wine() {
  "$WINESERVER" --kill 2>/dev/null || true
  [[ -z ${display_pid:-} ]] || kill "$display_pid" 2>/dev/null || true
}

# Starts an X server and a Wine server for a preset, which end with the calling shell. With
# MORVANE_DISPLAY set, windows appear on that display instead.
start_wine() {
  local lock
  select_wine "$1"
  mkdir -p "$root/build/$1"
  exec {lock}>"$root/build/$1/wine.lock"
  flock --nonblock "$lock" || { say "Waiting for this checkout's other $1 run" && flock "$lock"; }
  trap stop_wine EXIT
  if [[ -n ${MORVANE_DISPLAY:-} ]]; then export DISPLAY=$MORVANE_DISPLAY; else start_display {lock}>&-; fi
  if [[ ! -e $WINEPREFIX/complete ]]; then
    say "Creating the Wine prefix for $1"
    quietly "Creating the Wine prefix" create_prefix
  fi
  # A server left by a run that was killed would show windows on a display that is gone.
  "$WINESERVER" --kill 2>/dev/null || true
  "$WINESERVER" --persistent {lock}>&-
  # Wine's background programs start now, so that they inherit no test's output pipe.
  timeout 300 "$WINELOADER" wineboot </dev/null >/dev/null 2>&1 {lock}>&- || fail "Wine did not start"
}
