/*
 * Softens the border of a quadrangle already drawn, by mixing each pixel just outside a slanted
 * edge with its neighbour just inside. WarpEdgeSmoothPass clips the quadrangle and walks each edge
 * along its longer direction; the walkers hand back pixel pairs, which BlendEdgePixel mixes in the
 * element type of the format. The work is done in place, so the interior must be filled first, and
 * a pixel met by two edges is mixed twice.
 */
#include "imaging/warp/edge_smoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "imaging/core/rounding.h"
#include "imaging/warp/image_view.h"

namespace pix {
namespace {

struct PixelPair {
  int xOut, yOut;
  int xIn, yIn;
  double weightOut, weightIn;
};

template <class T>
void Blend(void* dst, int dstStep, ChannelLayout layout, const PixelPair& pair) {
  const ImageView<T> image(dst, dstStep, layout);
  image.From(0, pair.yOut).StorePixel(pair.xOut, [&](int channel) {
    const double mix = image.Load(pair.xOut, pair.yOut, channel) * pair.weightOut +
                       image.Load(pair.xIn, pair.yIn, channel) * pair.weightIn;
    // Adding a half before truncation rounds to nearest: 100 * 0.75 + 200 * 0.25 gives 125.5,
    // stored as 125.
    return static_cast<T>(std::is_integral_v<T> ? mix + 0.5 : mix);
  });
}

// Visits each row in which an edge passes between two columns.
template <class Visit>
void WalkRows(Point from, Point to, bool insideIsLeft, Visit visit) {
  // The caller must rule out level edges, which would divide by zero here.
  const double slope = (to.x - from.x) / (to.y - from.y);
  const int lastRow = Truncate(std::floor(std::max(from.y, to.y)));
  for (int y = Truncate(std::ceil(std::min(from.y, to.y))); y <= lastRow; ++y) {
    const double x = (y - from.y) * slope + from.x;
    const double inside = insideIsLeft ? std::floor(x) : std::ceil(x);
    const double outside = insideIsLeft ? std::ceil(x) : std::floor(x);
    // An edge exactly on a column has no pixel on either side to pair.
    if (x == inside) continue;
    // Each weight is that pixel's own distance from the edge. At x = 5.25 with the inside to the
    // left, pixel 6 keeps 0.75 of itself and takes 0.25 of pixel 5.
    visit({Truncate(outside), y, Truncate(inside), y, std::abs(x - outside), std::abs(x - inside)});
  }
}

// The same for each column, by trading x for y.
template <class Visit>
void WalkColumns(Point from, Point to, bool insideIsAbove, Visit visit) {
  WalkRows({from.y, from.x}, {to.y, to.x}, insideIsAbove, [&](const PixelPair& pair) {
    visit({pair.yOut, pair.xOut, pair.yIn, pair.xIn, pair.weightOut, pair.weightIn});
  });
}

}  // namespace

void BlendEdgePixel(void* dst, int dstStep, PixFormatCode format, int xOut, int yOut, int xIn,
                    int yIn, double weightOut, double weightIn) {
  ChannelLayout layout = LayoutOf(format);
  // Covers every stored element of a pixel, even where the layout lists fewer channels than its
  // stride.
  layout.channels = std::max(layout.channels, layout.stride);
  const PixelPair pair{xOut, yOut, xIn, yIn, weightOut, weightIn};
  switch (ClassOf(format)) {
    case PixClass8u:
      return Blend<std::uint8_t>(dst, dstStep, layout, pair);
    case PixClass16u:
      return Blend<std::uint16_t>(dst, dstStep, layout, pair);
    case PixClass32f:
      return Blend<float>(dst, dstStep, layout, pair);
    case PixClass64f:
      return Blend<double>(dst, dstStep, layout, pair);
  }
}

void WarpEdgeSmoothPass(void* dst, int dstStep, PixFormatCode format, const QuadCorners& corners,
                        WarpClipBox box, int orientation) {
  const ClippedQuad clipped(corners, box);
  const auto vertices = clipped.Vertices();
  if (vertices.size() < 3) return;

  const auto blend = [&](const PixelPair& pair) {
    // Where an edge ends on a side of the box, rounding can carry it a hair beyond.
    if (!box.Contains(pair.xOut, pair.yOut) || !box.Contains(pair.xIn, pair.yIn)) return;
    BlendEdgePixel(dst, dstStep, format, pair.xOut, pair.yOut, pair.xIn, pair.yIn, pair.weightOut,
                   pair.weightIn);
  };
  const bool clockwise = orientation != 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Point from = vertices[i];
    const Point to = vertices[(i + 1) % vertices.size()];
    const auto [dx, dy] = to - from;
    if (dx == 0 || dy == 0) continue;
    if (std::abs(dy) > std::abs(dx)) {
      // With y pointing down, a clockwise outline has its inside to the left when going down, and
      // above when going left. Without the clockwise flag both answers flip.
      WalkRows(from, to, clockwise == (dy > 0), blend);
    } else {
      WalkColumns(from, to, clockwise == (dx < 0), blend);
    }
  }
}

}  // namespace pix
