// The course of a cubic or Lanczos-3 resize: work out once where the taps of each destination row
// and column lie and what they weigh, then fill the border and the interior of each plane.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imaging/resize/axis.h"
#include "imaging/resize/block.h"
#include "imaging/resize/interior.h"
#include "imaging/resize/kernel_table.h"
#include "imaging/resize/request.h"
#include "imaging/resize/row_window.h"
#include "imaging/resize/work_buffer.h"

namespace pix {

template <std::size_t Taps>
struct AxisPlan {
  std::int32_t* offsets;
  TapWeights<float, Taps>* weights;
  AxisZones zones;
};

// Its arrays lie in the request's work buffer and serve every plane.
template <std::size_t Taps>
struct WeightedPlan {
  AxisPlan<Taps> rows;
  AxisPlan<Taps> columns;
  BorderZones border;
  RowWindow<float, Taps> rowBuffers;
};

// `srcStep` counts elements. makeWeights(fractions, count, weights) is the mode's generator.
template <std::size_t Taps>
WeightedPlan<Taps> PlanWeightedResize(const ResizeRequest& request, int srcStep, auto makeWeights) {
  constexpr std::size_t kFloatAlignment = Taps == 4 ? 64 : 32;
  constexpr std::size_t kWeightAlignment = 32;  // One-channel sums depend on it.
  const int width = request.dstWidth;
  const int height = request.dstHeight;

  WeightedPlan<Taps> plan;
  auto& [rows, columns, border, rowBuffers] = plan;
  ResizeWorkBuffer buffer(request.buffer);
  const OffsetTables offsets(buffer, width, height);
  columns.offsets = offsets.columns;
  rows.offsets = offsets.rows;
  float* const columnFractions = buffer.Take<float>(width, kFloatAlignment);
  float* const rowFractions = buffer.Take<float>(height, kFloatAlignment);

  rows.zones = MapAxis(request.Rows(), srcStep, rows.offsets, rowFractions, FloatFraction);
  columns.zones = MapAxis(request.Columns(), request.PlaneFormat().pixelStride, columns.offsets,
                          columnFractions, FloatFraction);
  border = BorderZonesOf(rows.zones, columns.zones, Taps);

  const std::size_t interiorWidth = width - border.left - border.right;
  rowBuffers = buffer.TakeRows<float, Taps>(interiorWidth * request.channels, kFloatAlignment);
  columns.weights = buffer.Take<TapWeights<float, Taps>>(width, kWeightAlignment);
  rows.weights = buffer.Take<TapWeights<float, Taps>>(height, kWeightAlignment);
  makeWeights(columnFractions, width, columns.weights);
  makeWeights(rowFractions, height, rows.weights);
  return plan;
}

// Fills every plane. fillBorder(block, plan) does the border zones, and `interior` what they leave.
template <class T, std::size_t Taps>
void RunWeightedResize(const ResizeRequest& request, auto makeWeights, auto fillBorder,
                       auto* interior) {
  const auto plan = PlanWeightedResize<Taps>(request, request.SrcStepIn<T>(), makeWeights);
  const PixelFormat format = request.PlaneFormat();
  for (int plane = 0; plane < request.PlaneCount(); ++plane) {
    const Block<T> block = request.BlockOf<T>(plane, plan.rows.offsets, plan.columns.offsets);
    fillBorder(block, plan);
    CallInterior(interior, InteriorOf(block, plan.border, format.pixelStride),
                 plan.rows.weights + plan.border.top, plan.columns.weights + plan.border.left,
                 plan.rowBuffers, format);
  }
}

}  // namespace pix
