// Area averaging at any ratio: partly covered rows and columns count by the part that is covered.
#pragma once

#include "imaging/core/layouts.h"
#include "imaging/resize/super/footprint.h"
#include "imaging/resize/super/job.h"
#include "imaging/resize/super/rows.h"
#include "imaging/resize/super/run_sum.h"

namespace pix::super {

// Each entry of `sums` ends as the weighted sum down its source column of the window rows under
// one destination row. The order is lead, whole rows, tail, and as float additions round at every
// step, changing it can change the last bits of the result.
template <class Layout, class T>
void SumFootprintRows(const Job<T>& job, const Footprint& rows, int windowHeight, float* sums) {
  const auto rowAt = [&](int row) { return job.WindowRow(row, windowHeight); };
  ClearRow<Layout>(sums, job.srcLength);
  if (rows.HasLead()) {
    AddWeightedRow<Layout>(rowAt(rows.Lead()), job.srcLength, rows.leadWeight, sums);
  }
  // Tail() doubles as the end of the whole rows, which ForEachRow does not visit. Whole rows count
  // with weight 1, so they need no multiplication.
  job.ForEachRow(rows.firstWhole, rows.Tail(), windowHeight, [&](const T* row, int copies) {
    AddCopies<Layout>(row, job.srcLength, copies, sums);
  });
  if (rows.HasTail()) {
    AddWeightedRow<Layout>(rowAt(rows.Tail()), job.srcLength, rows.tailWeight, sums);
  }
}

// The product is taken in double and rounded to float once per channel.
template <class Layout>
[[gnu::always_inline]] inline PixelSum<float, Layout> WeightedPixel(const float* sums, int x,
                                                                    double weight) {
  auto pixel = PixelSum<float, Layout>::Load(sums, x);
  for (float& channel : pixel.channels) channel = Weighted(channel, weight);
  return pixel;
}

// Leaves the sum under destination pixel x in pixel x of the row. No ratio is below 1, so every
// later footprint starts beyond it.
template <class Layout, class Grouping>
void SumFootprintColumns(float* sums, int length, double lead, double ratio, int dstWidth) {
  Footprint columns = FirstFootprint(lead, ratio);
  for (int x = 0; x < dstWidth; ++x) {
    // Each footprint is derived from the one before, so x has to go up one at a time, without
    // skipping.
    if (x > 0) columns = NextFootprint(columns, ratio);
    PixelSum<float, Layout> sum;
    if (columns.HasLead()) sum = WeightedPixel<Layout>(sums, columns.Lead(), columns.leadWeight);
    sum = AddRun<Grouping>(sum, sums, columns.firstWhole, columns.wholeCount);
    // A tail at `length` or beyond has no pixel in the padded row and is left out, as reading it
    // would take an entry that this row never filled.
    if (columns.HasTail() && columns.Tail() < length) {
      sum = sum + WeightedPixel<Layout>(sums, columns.Tail(), columns.tailWeight);
    }
    sum.Store(sums, x);
  }
}

template <class Layout, class Grouping, class T>
void AverageFootprints(const Job<T>& job, double xLead, double yLead, float* sums) {
  // The height counts the pads too, because WindowRow subtracts them again to find the last row
  // inside the image.
  const int windowHeight = UnitsCovered(yLead, job.yRatio, job.dstHeight);
  Footprint rows = FirstFootprint(yLead, job.yRatio);
  for (int y = 0; y < job.dstHeight; ++y) {
    if (y > 0) rows = NextFootprint(rows, job.yRatio);
    SumFootprintRows<Layout>(job, rows, windowHeight, sums);
    // Padding comes after the vertical pass, which fills only the srcLength columns of the image,
    // and before the horizontal pass, which counts columns from the window's padded left edge. The
    // next SumFootprintRows clears the row and starts again from entry 0.
    PadRow<Layout>(sums, job.srcLength, job.padLeft, job.padRight);
    SumFootprintColumns<Layout, Grouping>(sums, job.PaddedLength(), xLead, job.xRatio,
                                          job.dstWidth);
    StoreMeans<Layout>(sums, job.dstWidth, job.areaScale, job.DstRow(y));
  }
}

}  // namespace pix::super
