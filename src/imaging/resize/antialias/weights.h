// Builds the taps and weights of both axes of an antialiased resize. All builds agree to the bit.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "imaging/core/builds.h"
#include "imaging/imaging.h"
#include "imaging/resize/antialias/tables.h"
#include "imaging/resize/axis.h"
#include "imaging/resize/cubic/filters.h"

namespace pix::antialias {

// The weight of a tap at a distance of either sign.
using Filter = double(double distance);

double TentWeight(double distance);
double Lanczos3Weight(double distance);

// How far a filter reaches along one axis.
struct Support {
  double radius;  // In source pixels.
  double scale;   // Turns a distance in source pixels into the filter's argument.
  int taps;       // Odd, and no more than INT_MAX however large the radius.
};

// A reduction stretches the mode's filter, so that it covers every source pixel.
Support SupportOf(int mode, double invFactor);

// Writes each position's taps into a table of zeros, and adds the positions near either end of the
// source to `before` and `after`. Indices are multiplied by `unit`.
template <class Real>
void FillAxis(Filter& filter, const Axis& axis, const Support& support, int unit,
              const ResizeAntialiasWeightTable<Real>& table, std::int32_t& before,
              std::int32_t& after);

template <class Real, Filter& ModeFilter>
void BuildWeights(double xInvFactor, double yInvFactor, double xOffset, double yOffset, int dstX0,
                  int dstY0, int dstWidth, int dstHeight, int srcWidth, int srcHeight,
                  int pixelStride, int planar, int xTaps, int yTaps, double xRadius, double yRadius,
                  double xScale, double yScale, std::int32_t* xIndex, std::int32_t* yIndex,
                  Real* xWeight, Real* yWeight, std::int32_t* leftColumns,
                  std::int32_t* rightColumns, std::int32_t* topRows, std::int32_t* bottomRows) {
  const int unit = planar == 1 ? 1 : pixelStride;
  const Axis columns{dstX0, dstWidth, xInvFactor, xOffset, srcWidth};
  const Axis rows{dstY0, dstHeight, yInvFactor, yOffset, srcHeight};
  FillAxis<Real>(ModeFilter, columns, {xRadius, xScale, xTaps}, unit, {xIndex, xWeight, xTaps},
                 *leftColumns, *rightColumns);
  FillAxis<Real>(ModeFilter, rows, {yRadius, yScale, yTaps}, unit, {yIndex, yWeight, yTaps},
                 *topRows, *bottomRows);
}

PIX_KERNEL(ResizeAntialiasWeightsLinear, BuildWeights, float, TentWeight);
PIX_KERNEL(ResizeAntialiasWeightsCubicLagrange, BuildWeights, float, CubicWeight<LagrangeFilter>);
PIX_KERNEL(ResizeAntialiasWeightsCubicBSpline, BuildWeights, float, CubicWeight<BSplineFilter>);
PIX_KERNEL(ResizeAntialiasWeightsCatmullRom, BuildWeights, float, CubicWeight<CatmullRomFilter>);
PIX_KERNEL(ResizeAntialiasWeightsCubicB05C03, BuildWeights, float, CubicWeight<B05C03Filter>);
PIX_KERNEL(ResizeAntialiasWeightsLanczos3, BuildWeights, float, Lanczos3Weight);

PIX_KERNEL(ResizeAntialiasWeightsLinear_64f, BuildWeights, double, TentWeight);
PIX_KERNEL(ResizeAntialiasWeightsCubicLagrange_64f, BuildWeights, double,
           CubicWeight<LagrangeFilter>);
PIX_KERNEL(ResizeAntialiasWeightsCubicBSpline_64f, BuildWeights, double,
           CubicWeight<BSplineFilter>);
PIX_KERNEL(ResizeAntialiasWeightsCatmullRom_64f, BuildWeights, double,
           CubicWeight<CatmullRomFilter>);
PIX_KERNEL(ResizeAntialiasWeightsCubicB05C03_64f, BuildWeights, double, CubicWeight<B05C03Filter>);
PIX_KERNEL(ResizeAntialiasWeightsLanczos3_64f, BuildWeights, double, Lanczos3Weight);

// Null for a mode that has no antialias filter.
template <class Real>
decltype(&BuildWeights<Real, TentWeight>) BuilderOf(int mode) {
  const auto pick = [](auto* forFloats, auto* forDoubles) {
    return std::get<std::is_same_v<Real, double>>(std::pair(forFloats, forDoubles));
  };
  switch (mode) {
    case InterpLinear:
      return pick(ResizeAntialiasWeightsLinear, ResizeAntialiasWeightsLinear_64f);
    case InterpCubicLagrange:
      return pick(ResizeAntialiasWeightsCubicLagrange, ResizeAntialiasWeightsCubicLagrange_64f);
    case InterpCubicBSpline:
      return pick(ResizeAntialiasWeightsCubicBSpline, ResizeAntialiasWeightsCubicBSpline_64f);
    case InterpCatmullRom:
      return pick(ResizeAntialiasWeightsCatmullRom, ResizeAntialiasWeightsCatmullRom_64f);
    case InterpCubicB05C03:
      return pick(ResizeAntialiasWeightsCubicB05C03, ResizeAntialiasWeightsCubicB05C03_64f);
    case InterpLanczos3:
      return pick(ResizeAntialiasWeightsLanczos3, ResizeAntialiasWeightsLanczos3_64f);
    default:
      return nullptr;
  }
}

template <class Real>
void BuildWeightsOfMode(double xInvFactor, double yInvFactor, double xOffset, double yOffset,
                        int dstX0, int dstY0, int dstWidth, int dstHeight, int srcWidth,
                        int srcHeight, int mode, int pixelStride, int planar, int xTaps, int yTaps,
                        double xRadius, double yRadius, double xScale, double yScale,
                        std::int32_t* xIndex, std::int32_t* yIndex, Real* xWeight, Real* yWeight,
                        std::int32_t* leftColumns, std::int32_t* rightColumns,
                        std::int32_t* topRows, std::int32_t* bottomRows) {
  if (auto* const build = BuilderOf<Real>(mode)) {
    build(xInvFactor, yInvFactor, xOffset, yOffset, dstX0, dstY0, dstWidth, dstHeight, srcWidth,
          srcHeight, pixelStride, planar, xTaps, yTaps, xRadius, yRadius, xScale, yScale, xIndex,
          yIndex, xWeight, yWeight, leftColumns, rightColumns, topRows, bottomRows);
  }
}

PIX_KERNEL(ResizeAntialiasWeights, BuildWeightsOfMode, float);
PIX_KERNEL(ResizeAntialiasWeights_64f, BuildWeightsOfMode, double);

}  // namespace pix::antialias
