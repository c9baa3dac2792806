/*
 * Generates demo media from formulas alone: an uncompressed video, a WAV tune and a PNG badge. For
 * the video, RidgesAt gives the hill heights of a column, Landscape blends sky, disc and hills
 * into the colour of one pixel, DrawFrame turns those colours into planar YUV, and WriteScene puts
 * a marker before each frame. The Scene picks the palette of the video and the third in the tune.
 * A file that cannot be written ends in the Failure thrown by ExpectWritten.
 */
#include "samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <vector>

#include "console.h"
#include "pictures.h"
// After pictures.h, which brings in the Windows declarations that it relies on.
#include <gdiplus.h>

namespace cli {
namespace {

constexpr int kSeconds = 4;
constexpr int kFrameRate = 30;
constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr int kSampleRate = 48000;

struct Colour {
  float red, green, blue;
};

// The clamp lets callers pass raw distances: 0 or less gives `from`, 1 or more gives `to`.
Colour Mix(Colour from, Colour to, float amount) {
  const float part = std::clamp(amount, 0.0f, 1.0f);
  return {from.red + (to.red - from.red) * part, from.green + (to.green - from.green) * part,
          from.blue + (to.blue - from.blue) * part};
}

struct Palette {
  Colour zenith, horizon, disc, nearestHill;
};

constexpr Palette kSunrise{{58, 64, 140}, {255, 160, 96}, {255, 244, 200}, {44, 22, 60}};
constexpr Palette kMoonrise{{6, 14, 48}, {52, 132, 170}, {236, 244, 255}, {4, 16, 30}};

constexpr int kHillCount = 4;
using Ridges = std::array<float, kHillCount>;

// Where each range of hills meets a column. The nearer ones lie lower and pass faster.
Ridges RidgesAt(int x, float time) {
  Ridges ridges;
  // Hill h swings at most 36 rows around 320 + 52h, so the first stays within 284 to 356. It
  // scrolls left by 24(h + 1) pixels a second.
  for (int hill = 0; hill < kHillCount; ++hill) {
    const float along = (x + time * 24 * (hill + 1)) / 150 + hill * 11;
    ridges[hill] = 320 + hill * 52 + 26 * std::sin(along) + 10 * std::sin(along * 2.3f + 1);
  }
  return ridges;
}

Colour Landscape(const Palette& palette, const Ridges& ridges, float x, float y, float time) {
  constexpr float kDiscRadius = 56;
  const float across = x - kWidth * 0.62f;
  const float down = y - (300 - 36 * time);
  const float outsideDisc = std::sqrt(across * across + down * down) - kDiscRadius;
  Colour colour = Mix(palette.zenith, palette.horizon, y / 340);
  // Opaque inside the disc, half covered one pixel outside its edge, then a glow that fades from
  // 20/41 to 0.1 at 160 pixels.
  colour =
      Mix(colour, palette.disc, outsideDisc < 1 ? 1 - outsideDisc / 2 : 20 / (40 + outsideDisc));
  // Far hills come first so that nearer ones cover them. The row test only saves work: ridges[0] -
  // 100 is at most 256, and no ridge rises above 284.
  for (int hill = 0; hill < kHillCount && y > ridges[0] - 100; ++hill) {
    const Colour hazy = Mix(palette.horizon, palette.nearestHill, 0.46f + 0.18f * hill);
    // The distance below the ridge serves as coverage and softens the edge: with a ridge at
    // 320.25, row 320 gets none, row 321 gets 0.75 and row 322 all.
    colour = Mix(colour, hazy, y - ridges[hill]);
  }
  return colour;
}

// The three planes of a BT.601 4:2:0 picture.
std::vector<std::uint8_t> DrawFrame(const Palette& palette, float time) {
  constexpr int kPixels = kWidth * kHeight;
  std::vector<Ridges> ridges;
  for (int x = 0; x < kWidth; ++x) ridges.push_back(RidgesAt(x, time));

  std::vector<std::uint8_t> planes(kPixels * 3 / 2);
  std::uint8_t* luma = planes.data();
  std::uint8_t* blueness = luma + kPixels;
  std::uint8_t* redness = blueness + kPixels / 4;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The extra 0.5 in each offset rounds, since storing to a byte truncates: white gives luma
      // 235.5, stored as 235.
      const auto [red, green, blue] = Landscape(palette, ridges[x], x, y, time);
      *luma++ = 16.5f + 0.257f * red + 0.504f * green + 0.098f * blue;
      // Chroma comes from the top left pixel of each 2x2 block, which exactly fills the two
      // quarter-size planes.
      if (x % 2 != 0 || y % 2 != 0) continue;
      *blueness++ = 128.5f - 0.148f * red - 0.291f * green + 0.439f * blue;
      *redness++ = 128.5f + 0.439f * red - 0.368f * green - 0.071f * blue;
    }
  }
  return planes;
}

template <class Value>
void Put(std::ofstream& file, const std::vector<Value>& values) {
  file.write(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value));
}

void ExpectWritten(bool written, const std::filesystem::path& path) {
  if (!written) throw Failure{L"cannot write " + path.native()};
}

}  // namespace

void WriteScene(const std::filesystem::path& path, Scene scene) {
  std::ofstream file(path, std::ios::binary);
  file << "YUV4MPEG2 W" << kWidth << " H" << kHeight << " F" << kFrameRate << ":1 C420\n";
  for (int frame = 0; frame < kSeconds * kFrameRate; ++frame) {
    file << "FRAME\n";
    Put(file, DrawFrame(scene == Scene::Sunrise ? kSunrise : kMoonrise, 1.0f * frame / kFrameRate));
  }
  // Stream errors stick, so one check covers the opening and the writes. Flushing first brings out
  // errors that would otherwise surface only in the destructor.
  ExpectWritten(file.flush().good(), path);
}

void WriteTune(const std::filesystem::path& path, Scene scene) {
  constexpr int kNoteSamples = kSampleRate / 2;
  const int third = scene == Scene::Sunrise ? 4 : 3;
  std::vector<std::int16_t> samples;
  for (const int semitones : {0, third, 7, 12, 7, third, 7, 0}) {
    const double pitch = 440 * std::exp2(semitones / 12.0);
    for (int i = 0; i < kNoteSamples; ++i) {
      const double time = 1.0 * i / kSampleRate;
      // The decay leaves about 1% of the amplitude after half a second, so the next note starts
      // without a loud click.
      samples.push_back(9000 * std::exp(-9 * time) * std::sin(2 * std::numbers::pi * pitch * time));
    }
  }

  constexpr std::uint32_t kFormatBytes = 16;
  constexpr std::uint32_t kHeaderBytes = 36;
  const std::uint32_t dataBytes = samples.size() * sizeof samples[0];
  std::ofstream file(path, std::ios::binary);
  file << "RIFF";
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of format chunk, 8 of data header
  // and the samples, here 36 + 384000.
  Put<std::uint32_t>(file, {kHeaderBytes + dataBytes});
  file << "WAVEfmt ";
  Put<std::uint32_t>(file, {kFormatBytes});
  Put<std::uint16_t>(file, {WAVE_FORMAT_PCM, 1});            // one channel
  Put<std::uint32_t>(file, {kSampleRate, kSampleRate * 2});  // samples and bytes a second
  Put<std::uint16_t>(file, {2, 16});                         // bytes and bits a sample
  file << "data";
  Put<std::uint32_t>(file, {dataBytes});
  Put(file, samples);
  ExpectWritten(file.flush().good(), path);
}

void WriteLogo(const std::filesystem::path& path) {
  constexpr CLSID kPngEncoder = {
      0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  constexpr int kSide = 480;
  // GDI+ must be running before any of its objects is created.
  StartGdiplus();
  Gdiplus::Bitmap badge(kSide, kSide, PixelFormat32bppARGB);
  Gdiplus::Graphics graphics(&badge);
  const Gdiplus::SolidBrush white(Gdiplus::Color(230, 255, 255, 255));
  const Gdiplus::SolidBrush plum(Gdiplus::Color(255, 70, 36, 96));
  const Gdiplus::Point letter[] = {{90, 330},  {180, 140}, {240, 250}, {300, 140}, {390, 330},
                                   {325, 330}, {295, 255}, {240, 345}, {185, 255}, {155, 330}};
  graphics.FillEllipse(&white, 0, 0, kSide - 1, kSide - 1);
  graphics.FillPolygon(&plum, letter, std::size(letter));
  ExpectWritten(badge.Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok, path);
}

}  // namespace cli
