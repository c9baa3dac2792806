// Runs a resize on noise, in any build, element type and layout, and compares it with a model.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "imaging/core/builds.h"
#include "imaging/core/data_types.h"
#include "imaging/imaging.h"
#include "imaging/resize/buffer_size.h"
#include "imaging/resize/driver.h"
#include "imaging/resize/mapping.h"
#include "imaging/resize/request.h"
#include "support/test_image.h"

namespace test {

inline constexpr pix::PixBuild kBuilds[] = {pix::PixBuildSse2, pix::PixBuildSsse3,
                                            pix::PixBuildSse41, pix::PixBuildAvx};

struct Format {
  const char* name;
  int pixelStride;
  int channels;
  bool planar = false;

  int Planes() const { return planar ? channels : 1; }
  int PlaneChannels() const { return planar ? 1 : channels; }
};

inline constexpr Format kC1{"C1", 1, 1};
inline constexpr Format kC3{"C3", 3, 3};
inline constexpr Format kAC4{"AC4", 4, 3};
inline constexpr Format kC4{"C4", 4, 4};
inline constexpr Format kFormats[] = {kC1, kC3, kAC4, kC4, {"P3", 1, 3, true}, {"P4", 1, 4, true}};

struct Geometry {
  PixSize src;
  PixSize dst;
  double xShift = 0;
  double yShift = 0;
  RowLayout rows{};
  // Unless stated, the whole source is scaled to the whole destination.
  double xFactor = static_cast<double>(dst.width) / src.width;
  double yFactor = static_cast<double>(dst.height) / src.height;
  PixRect srcRoi{0, 0, src.width, src.height};
  PixRect dstRoi{0, 0, dst.width, dst.height};

  friend std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << g.src.width << "x" << g.src.height << " to " << g.dst.width << "x" << g.dst.height
               << ", factors " << g.xFactor << " " << g.yFactor << ", shifts " << g.xShift << " "
               << g.yShift << (g.rows.bottomUp ? ", bottom-up" : "");
  }
};

// Scratch memory at its worst: full of NaNs, one byte off alignment, and no longer than promised.
class DirtyBuffer {
 public:
  explicit DirtyBuffer(std::size_t size) : bytes_(size + 1, 0xFF) {}
  std::uint8_t* Start() { return bytes_.data() + 1; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// The element at (x, y) of an image that is extended by repeating its edges.
template <class T>
T ClampedAt(const Image<T>& image, int x, int y, int channel) {
  return image.At(std::clamp(x, 0, image.Size().width - 1),
                  std::clamp(y, 0, image.Size().height - 1), channel);
}

template <class T>
class Resize {
 public:
  // One image per plane. A test may paint the source before it runs the resize.
  std::vector<Image<T>> src;
  std::vector<Image<T>> dst;
  pix::ResizeMapping mapping{};

  Resize(const Geometry& geometry, Format format, int interpolation)
      : geometry_(geometry), format_(format), interpolation_(interpolation) {
    for (int plane = 0; plane < format.Planes(); ++plane) {
      src.emplace_back(geometry.src, format.pixelStride, geometry.rows, 1 + plane);
      dst.emplace_back(geometry.dst, format.pixelStride, geometry.rows, 11 + plane);
    }
    before_ = dst;
    prepared_ = pix::ResizePrepare(this, geometry.src, geometry.srcRoi, this, geometry.dstRoi,
                                   geometry.xFactor, geometry.yFactor, geometry.xShift,
                                   geometry.yShift, interpolation, this, &mapping);
  }

  // Runs the build's main driver.
  PixStatus Run(pix::PixBuild build) {
    return RunWith(BufferSize(build), [&](const pix::ResizeRequest& r) {
      constexpr std::array kDrivers{PIX_ALL_TWINS(pix::ResizeDriver)};
      return kDrivers[build](r.src, r.srcWidth, r.srcHeight, r.srcStep, r.dst, r.dstStep, r.dstX0,
                             r.dstY0, r.dstWidth, r.dstHeight, r.xInvFactor, r.yInvFactor,
                             r.xOffset, r.yOffset, r.superArea, r.mode, r.buffer, r.pixelStride,
                             r.channels, r.dataType, r.planar);
    });
  }

  // Runs driver(request) with a work buffer of `bufferSize` bytes.
  template <class Driver>
  PixStatus RunWith(std::size_t bufferSize, Driver driver) {
    if (prepared_ != PixStatusOk) return prepared_;
    std::vector<const void*> srcPlanes;
    std::vector<void*> dstPlanes;
    for (const Image<T>& plane : src) srcPlanes.push_back(plane.Origin());
    for (Image<T>& plane : dst) dstPlanes.push_back(plane.Origin());

    DirtyBuffer buffer(bufferSize);
    pix::ResizeRequest request =
        pix::MakeRequest(format_.planar ? srcPlanes.data() : srcPlanes[0], geometry_.src,
                         src[0].ByteStep(), format_.planar ? dstPlanes.data() : dstPlanes[0],
                         dst[0].ByteStep(), mapping, buffer.Start());
    request.pixelStride = format_.pixelStride;
    request.channels = format_.channels;
    request.dataType = pix::kDataTypeOf<T>;
    request.planar = format_.planar;
    return driver(request);
  }

  // Runs the public entry, which takes 8-bit C4 images only.
  PixStatus RunEntry(decltype(PixResize8uC4)* entry = PixResize8uC4) {
    const Geometry& g = geometry_;
    DirtyBuffer buffer(BufferSize(pix::PixBuildSse2));
    return entry(src[0].Origin(), g.src, src[0].ByteStep(), g.srcRoi, dst[0].Origin(),
                 dst[0].ByteStep(), g.dstRoi, g.xFactor, g.yFactor, g.xShift, g.yShift,
                 interpolation_, buffer.Start());
  }

  int BufferSize(pix::PixBuild build) const {
    int size = 0;
    pix::GetResizeBufferSize(geometry_.srcRoi, geometry_.dstRoi, format_.channels, interpolation_,
                             &size, build);
    return size;
  }

  // The rectangle that the driver fills.
  PixRect Area() const {
    return {mapping.dstX0, mapping.dstY0, mapping.dstWidth, mapping.dstHeight};
  }

  // Whether Area() lies within `tolerance` of model(source plane, x, y, channel), and nothing else
  // was written.
  template <class Model>
  testing::AssertionResult Matches(double tolerance, Model model) const {
    for (int plane = 0; plane < format_.Planes(); ++plane) {
      testing::AssertionResult result =
          MatchesModel(dst[plane], before_[plane], Area(), format_.PlaneChannels(), tolerance,
                       [&](int x, int y, int c) { return model(src[plane], x, y, c); });
      if (!result) return result << "; " << format_.name << ", " << geometry_;
    }
    return testing::AssertionSuccess();
  }

 private:
  Geometry geometry_;
  Format format_;
  int interpolation_;
  PixStatus prepared_;
  std::vector<Image<T>> before_;
};

}  // namespace test
