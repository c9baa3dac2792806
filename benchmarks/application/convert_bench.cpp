// A whole conversion by morvane-cli.exe under Wine, against the build machine's own ffmpeg: 10 s of
// 1080p30 cropped to 1600x900, scaled to 720p, with a logo and fades, to H.264 and AAC.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/compare.h"

namespace {

const std::string kFfmpeg = "ffmpeg -nostdin -v error -y ";
const std::string kOurs =
    R"("$WINELOADER" "$MORVANE_CLI" convert in.mp4 -o ours.mp4 --crop 160,90,1600,900 )"
    "--size 1280x720 --logo logo.png --fade 1 >/dev/null";

// The inputs, in a folder that is the current one while this lives.
class Material {
 public:
  Material() {
    std::filesystem::create_directory(folder_);
    std::filesystem::current_path(folder_);
    Run(kFfmpeg +
        "-f lavfi -i testsrc2=1920x1080:r=30:d=10 -f lavfi -i sine=d=10:r=48000 -ac 2 "
        "-c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac in.mp4");
    Run(kFfmpeg + "-f lavfi -i color=white@0.7:320x180,format=rgba -frames:v 1 logo.png");
  }
  ~Material() { std::filesystem::remove_all(folder_); }

  void Run(const std::string& command) { failed |= std::system(command.c_str()) != 0; }

  bool failed = false;

 private:
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("morvane-bench-" + std::to_string(getpid()));
};

// The encoder settings are the ones that tarnock.exe uses.
std::string PeerCommand(bool inBgra) {
  const std::string pixels = inBgra ? "bgra" : "yuv420p";
  const std::string overlay = inBgra ? "rgb" : "yuv420";
  return kFfmpeg + "-i in.mp4 -i logo.png -filter_complex '[0:v]format=" + pixels +
         ",crop=1600:900:160:90,scale=1280:720:flags=bilinear,format=" + pixels +
         "[picture];[1:v]scale=256:144[logo];[picture][logo]overlay=994:546:format=" + overlay +
         ",fade=in:d=1,fade=out:st=9:d=1,scale=flags=bilinear,format=yuv420p;"
         "[0:a]afade=in:d=1,afade=out:st=9:d=1' "
         "-c:v libx264 -preset veryfast -crf 20 -c:a aac -b:a 192k peer.mp4";
}

void Convert(benchmark::State& state, bool inBgra) {
  static Material material;
  bench::Compare(
      state, [] { material.Run(kOurs); }, inBgra ? "ffmpeg in BGRA" : "ffmpeg in YUV",
      [&] { material.Run(PeerCommand(inBgra)); }, 1.0);
  if (material.failed) state.SkipWithError("a command failed");
}

BENCHMARK_CAPTURE(Convert, 1080p_to_720p_bgra_peer, true)->Iterations(3);
BENCHMARK_CAPTURE(Convert, 1080p_to_720p_yuv_peer, false)->Iterations(3);

}  // namespace
