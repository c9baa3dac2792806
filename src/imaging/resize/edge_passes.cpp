#include "imaging/resize/edge_passes.h"

#include <algorithm>
#include <cstddef>

#include "imaging/core/layouts.h"
#include "imaging/core/rounding.h"
#include "imaging/resize/mapping.h"

namespace pix {
namespace {

enum class Background { kDestination, kZero };

// How much of each line from -1 to `length` the mapped area covers, along one axis.
class Coverage {
 public:
  // A side has coverage only if the mapping's own rounding left a partial pixel there. Any other
  // test could disagree by a rounding error, and reach outside the destination region.
  Coverage(double lowEdge, double highEdge, int length)
      : before_(Overhang(FirstWholeBoundary(lowEdge) - lowEdge)),
        after_(Overhang(highEdge - LastWholeBoundary(highEdge))),
        length_(length) {}

  double At(int line) const {
    if (line < 0) return before_;
    return line < length_ ? 1 : after_;
  }

  int NearestInside(int line) const { return std::clamp(line, 0, length_ - 1); }
  int Length() const { return length_; }

 private:
  // Against a background of zero, the faintest coverage would blacken a whole line.
  static double Overhang(double distance) { return distance > kEdgeTolerance ? distance : 0; }

  double before_;
  double after_;
  int length_;
};

void MixPixel(std::uint8_t* pixel, const std::uint8_t* inside, float coverage,
              Background background) {
  for (int c = 0; c < C4::kChannels; ++c) {
    const int behind = background == Background::kZero ? 0 : pixel[c];
    pixel[c] = BiasInDouble::To<std::uint8_t>((inside[c] - behind) * coverage + behind);
  }
}

void MixEdges(std::uint8_t* first, int step, const Coverage& columns, const Coverage& rows,
              Background background) {
  const auto pixelAt = [&](std::ptrdiff_t x, std::ptrdiff_t y) {
    return first + y * step + x * C4::kStride;
  };
  const auto mix = [&](int x, int y) {
    const double coverage = columns.At(x) * rows.At(y);
    if (coverage == 0) return;
    MixPixel(pixelAt(x, y), pixelAt(columns.NearestInside(x), rows.NearestInside(y)),
             static_cast<float>(coverage), background);
  };

  for (int x = -1; x <= columns.Length(); ++x) {
    mix(x, -1);
    mix(x, rows.Length());
  }
  for (int y = 0; y < rows.Length(); ++y) {
    mix(-1, y);
    mix(columns.Length(), y);
  }
}

}  // namespace

void ResizeEdgePassBlend(std::uint8_t* first, int step, int width, int height, double x0, double x1,
                         double y0, double y1) {
  MixEdges(first, step, {x0, x1, width}, {y0, y1, height}, Background::kDestination);
}

void ResizeEdgePassZero(std::uint8_t* first, int step, int width, int height, double x0, double x1,
                        double y0, double y1) {
  MixEdges(first, step, {x0, x1, width}, {y0, y1, height}, Background::kZero);
}

}  // namespace pix
