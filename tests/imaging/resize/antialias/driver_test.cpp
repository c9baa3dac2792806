#include "imaging/resize/antialias/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "support/test_image.h"

namespace pix {
namespace {

using test::Image;

// The filters in their textbook forms.
double BcCubic(double b, double c, double x) {
  if (x >= 2) return 0;
  if (x < 1)
    return ((12 - 9 * b - 6 * c) * x * x * x + (12 * b + 6 * c - 18) * x * x + 6 - 2 * b) / 6;
  return ((-b - 6 * c) * x * x * x + (6 * b + 30 * c) * x * x - (12 * b + 48 * c) * x + 8 * b +
          24 * c) /
         6;
}

double FilterValue(int mode, double x) {
  const double angle = std::numbers::pi * x;
  switch (mode) {
    case InterpLinear:
      return std::max(1 - x, 0.0);
    case InterpCubicLagrange:
      return x < 2 ? (x - 1) * (x - 2) * (x < 1 ? (x + 1) / 2 : (3 - x) / 6) : 0;
    case InterpCubicBSpline:
      return BcCubic(1, 0, x);
    case InterpCatmullRom:
      return BcCubic(0, 0.5, x);
    case InterpCubicB05C03:
      return BcCubic(0.5, 0.3, x);
    default:
      return x == 0 ? 1 : x < 3 ? 3 * std::sin(angle) * std::sin(angle / 3) / (angle * angle) : 0;
  }
}

struct Case {
  int mode;
  PixSize srcSize;
  PixRect area;
  double xFactor;
  double yFactor;
  double xShift = 0;
  double yShift = 0;

  PixSize DstSize() const { return {area.x + area.width + 1, area.y + area.height + 1}; }
};

// A direct sum over two dimensions, in double.
class Model {
 public:
  explicit Model(const Case& c)
      : columns_(SharesOf(c.mode, c.DstSize().width, c.srcSize.width, c.xFactor, c.xShift)),
        rows_(SharesOf(c.mode, c.DstSize().height, c.srcSize.height, c.yFactor, c.yShift)) {}

  template <class T>
  testing::AssertionResult Matches(const Image<T>& src, const Image<T>& dst, const Image<T>& before,
                                   PixRect area, int channels) const {
    // An integer is the rounded sum, give or take the error of single precision.
    const double tolerance = std::is_integral_v<T> ? 0.55 : sizeof(T) == 4 ? 2e-6 : 1e-13;
    return test::MatchesModel(dst, before, area, channels, tolerance, [&](int x, int y, int c) {
      double sum = 0;
      for (const Share& row : rows_[y]) {
        for (const Share& column : columns_[x]) {
          sum += src.At(column.source, row.source, c) * column.weight * row.weight;
        }
      }
      return std::is_integral_v<T> ? std::clamp(sum, test::kLowest<T>, test::kHighest<T>) : sum;
    });
  }

 private:
  struct Share {
    int source;
    double weight;
  };
  using Shares = std::vector<std::vector<Share>>;

  static Shares SharesOf(int mode, int count, int sourceSize, double factor, double shift) {
    const double stretch = std::max(1 / factor, 1.0);
    Shares shares(count);
    for (int i = 0; i < count; ++i) {
      const double centre = (i + 0.5 - shift) / factor;
      double total = 0;
      for (int j = static_cast<int>(centre - 3 * stretch) - 1; j <= centre + 3 * stretch; ++j) {
        const double weight = FilterValue(mode, std::abs(centre - j) / stretch);
        if (weight != 0) shares[i].push_back({std::clamp(j, 0, sourceSize - 1), weight});
        total += weight;
      }
      for (Share& share : shares[i]) share.weight /= total;
    }
    return shares;
  }

  Shares columns_;
  Shares rows_;
};

// Full of NaNs, and as far from aligned as a buffer can be.
class DirtyBuffer {
 public:
  explicit DirtyBuffer(std::int64_t size) : bytes_(static_cast<std::size_t>(size) + 1, 0xFF) {}
  std::uint8_t* Start() { return bytes_.data() + 1; }

 private:
  std::vector<std::uint8_t> bytes_;
};

const Case kCases[] = {
    {InterpLinear, {7, 6}, {0, 0, 7, 6}, 1, 1},
    {InterpLinear, {1, 1}, {0, 0, 3, 2}, 3, 2},
    {InterpLinear, {50, 4}, {0, 0, 1, 1}, 0.02, 0.25},
    {InterpCubicLagrange, {24, 6}, {1, 2, 8, 8}, 0.4, 1.6, 0.3, 1.5},
    {InterpCubicBSpline, {7, 19}, {0, 0, 12, 6}, 12.0 / 7, 6.0 / 19},
    {InterpCatmullRom, {16, 14}, {2, 0, 7, 7}, 0.6, 0.6, 0, -1.2},
    {InterpCubicB05C03, {4, 4}, {0, 0, 5, 3}, 1.25, 0.75},
    {InterpLanczos3, {40, 9}, {0, 1, 11, 7}, 0.275, 0.9},
};

struct Layout {
  int pixelStride;
  int channels;
  int planar;
};
// Any nonzero flag means planes, whatever pixel stride comes with it.
constexpr Layout kLayouts[] = {{1, 1, 0}, {3, 3, 0}, {4, 3, 0}, {4, 4, 0}, {3, 3, 1}, {4, 4, 2}};

template <class T>
void ExpectDriverMatches(decltype(ResizeAntialiasDriver) driver, const Case& c, const Model& model,
                         Layout layout) {
  const int planes = layout.planar ? layout.channels : 1;
  const int stride = layout.planar ? 1 : layout.pixelStride;
  const Image<T> before(c.DstSize(), stride, {.padding = 1, .bottomUp = c.area.x > 0}, 9);
  std::vector<Image<T>> src, dst(planes, before);
  const void* srcPlanes[4] = {};
  void* dstPlanes[4] = {};
  for (int plane = 0; plane < planes; ++plane) {
    src.emplace_back(c.srcSize, stride, test::RowLayout{2, c.area.y > 0}, plane);
    srcPlanes[plane] = src[plane].Origin();
    dstPlanes[plane] = dst[plane].Origin();
  }

  ResizeRequest r{layout.planar ? srcPlanes : srcPlanes[0],
                  c.srcSize.width,
                  c.srcSize.height,
                  src[0].ByteStep(),
                  layout.planar ? dstPlanes : dstPlanes[0],
                  before.ByteStep(),
                  c.area.x,
                  c.area.y,
                  c.area.width,
                  c.area.height,
                  1 / c.xFactor,
                  1 / c.yFactor,
                  -c.xShift / c.xFactor,
                  -c.yShift / c.yFactor,
                  0,
                  c.mode,
                  nullptr,
                  layout.pixelStride,
                  layout.channels,
                  kDataTypeOf<T>,
                  layout.planar};
  DirtyBuffer buffer(AntialiasBufferSize(r));
  ASSERT_EQ(driver(r.src, r.srcWidth, r.srcHeight, r.srcStep, r.dst, r.dstStep, r.dstX0, r.dstY0,
                   r.dstWidth, r.dstHeight, r.xInvFactor, r.yInvFactor, r.xOffset, r.yOffset,
                   r.mode, buffer.Start(), r.pixelStride, r.channels, r.dataType, r.planar),
            PixStatusOk);
  for (int plane = 0; plane < planes; ++plane) {
    EXPECT_TRUE(model.Matches(src[plane], dst[plane], before, c.area, layout.channels / planes))
        << "type " << r.dataType << ", stride " << stride << ", channels " << layout.channels;
  }
}

TEST(AntialiasDriver, EveryTypeLayoutAndBuildMatchesADirectSum) {
  for (const Case& c : kCases) {
    const Model model(c);
    int build = 0;
    for (auto* driver : {PIX_ALL_TWINS(ResizeAntialiasDriver)}) {
      SCOPED_TRACE(testing::Message() << "case " << &c - kCases << ", build " << build++);
      for (const Layout& layout : kLayouts) {
        ExpectDriverMatches<std::uint8_t>(*driver, c, model, layout);
        ExpectDriverMatches<std::uint16_t>(*driver, c, model, layout);
        ExpectDriverMatches<std::int16_t>(*driver, c, model, layout);
        ExpectDriverMatches<float>(*driver, c, model, layout);
        ExpectDriverMatches<double>(*driver, c, model, layout);
      }
    }
  }
}

}  // namespace
}  // namespace pix
