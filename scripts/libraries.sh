# The libraries that Debian has no 64-bit Windows build of, made from its source packages.
# The module links none of them.

build_benchmark() {
  private_apt deb-src ''
  "${apt[@]}" source benchmark
  cmake -S benchmark-*/ -B build -G Ninja --toolchain "$root/cmake/mingw-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" -DBENCHMARK_ENABLE_TESTING=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DHAVE_STD_REGEX=ON -DHAVE_STEADY_CLOCK=ON \
    -DGENERIC_LIB_VERSION=1
  cmake --build build --target install
}

build_ffmpeg() {
  local cross=x86_64-w64-mingw32-
  private_apt deb-src ''
  "${apt[@]}" source x264 ffmpeg
  cd x264-*/
  CC=${cross}gcc-posix ./configure --prefix="$1" --host=${cross%-} --cross-prefix=$cross \
    --enable-static --disable-cli --disable-opencl --bit-depth=8
  make -j "$(nproc)" install
  cd ../ffmpeg-*/
  PKG_CONFIG_LIBDIR=$1/lib/pkgconfig ./configure --prefix="$1" --target-os=mingw32 --arch=x86_64 \
    --cross-prefix=$cross --cc=${cross}gcc-posix --pkg-config=pkg-config --enable-gpl \
    --enable-libx264 --disable-programs --disable-doc --disable-debug --disable-network \
    --disable-avdevice --disable-avfilter --disable-postproc --disable-hwaccels \
    --disable-protocols --enable-protocol=file
  make -j "$(nproc)" install
  # The folder is about to be renamed.
  sed -i "s|$1|\${pcfiledir}/../..|g" "$1"/lib/pkgconfig/*.pc
}

# Tells CMake where they are.
provide_libraries() {
  cached benchmark "Building Google Benchmark for Windows" build_benchmark
  export MORVANE_BENCHMARK=$made
  cached ffmpeg "Building FFmpeg for Windows, which takes some minutes" build_ffmpeg
  export MORVANE_FFMPEG=$made
}
