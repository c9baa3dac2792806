// The one antialias kernel: it filters every source row into a floating-point intermediate image,
// then blends that image's rows into the destination.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "imaging/resize/antialias/arithmetic.h"
#include "imaging/resize/antialias/job.h"
#include "imaging/resize/antialias/passes.h"

namespace pix::antialias {

// The positions of an axis from `begin` to `end` - 1, whose taps are all inside the image.
struct Interior {
  // The defaults give an empty range, which leaves all positions to the table lookups.
  int begin = 0;
  int end = 0;

  bool Contains(int position) const { return position >= begin && position < end; }
};

// The plain form treats every position as a border position.
constexpr Interior InteriorOf(Form form, int count, int before, int after) {
  // Border runs that meet or overlap leave no interior. With count 4, before 3 and after 2, the
  // test 3 >= 2 gives the empty range; {3, 2} would have column 2 filtered twice. With count 10,
  // before 2 and after 3, the interior is 2 to 6.
  if (form == Form::kPlain || before >= count - after) return {};
  return {before, count - after};
}

template <class T, class Layout, class Math>
void FilterSourceRows(const Job<T>& job) {
  const Interior interior =
      InteriorOf(Math::kForm, job.dstWidth, job.borders.leftColumns, job.borders.rightColumns);
  // RowPass walks its pointers forward from the first interior column, while GatherColumns finds
  // columns by absolute number and so takes the whole table.
  const auto table = job.columns.From(interior.begin);
  for (int y = 0; y < job.srcRows; ++y) {
    const T* const src = job.SrcRow(y);
    // IntermediateRow multiplies by the width alone, so the stride goes into the index: row 2 of a
    // C3 image 5 pixels wide starts at 2 * 3 * 5 = 30.
    RealFor<T>* const out = job.IntermediateRow(y * Layout::kStride);
    GatherColumns<T, Layout, typename Math::Gather>(src, out, job.columns, 0, interior.begin);
    // RowPass reads only the first index of a column and assumes that the other taps follow it,
    // which clamped border columns break. An empty interior leaves the whole row to the call after
    // this one.
    RowPass<T, Layout>(src, out + interior.begin * Layout::kStride, table.taps,
                       interior.end - interior.begin, table.indices, table.weights);
    GatherColumns<T, Layout, typename Math::Gather>(src, out, job.columns, interior.end,
                                                    job.dstWidth);
  }
}

// Interior rows go straight from the intermediate image to the destination. The others are summed
// in the accumulator, which must be zero when such a row starts; StoreRow restores that.
template <class T, class Layout, Form Kind>
void BlendRows(const Job<T>& job) {
  using Precision = std::conditional_t<Kind == Form::kPlain, RealFor<T>, double>;
  const Interior interior =
      InteriorOf(Kind, job.dstHeight, job.borders.topRows, job.borders.bottomRows);
  for (int y = 0; y < job.dstHeight; ++y) {
    const auto row = job.rows.From(y);
    if (interior.Contains(y)) {
      ColumnPass<T, Layout>(job.intermediate, job.DstRow(y), row.taps, job.dstWidth, row.indices,
                            row.weights);
      continue;
    }
    // Clamped indices can repeat, so each tap is looked up: three taps from row -1 on read rows 0,
    // 0 and 1.
    for (int tap = 0; tap < row.taps; ++tap) {
      AccumulateRow<Layout, Precision>(job.IntermediateRow(row.indices[tap]), row.weights[tap],
                                       job.accumulator, job.dstWidth);
    }
    StoreRow<T, Layout, Kind>(job.accumulator, job.DstRow(y), job.dstWidth);
  }
}

template <class T, class Layout, class Math>
void RunPortable(const Job<T>& job) {
  // Blending may read any intermediate row, so all of them must be filtered first.
  FilterSourceRows<T, Layout, Math>(job);
  BlendRows<T, Layout, Math::kForm>(job);
}

// The kernel that the public entry reaches. Its results are those of the portable one.
void RunPlain8uC4WithSse2(const Job<std::uint8_t>& job);

template <class T, class Layout, class Math, class Real = RealFor<T>>
void Kernel(const T* src, T* dst, int srcStep, int dstStep, int dstWidth, int dstHeight,
            int srcRows, int xTaps, int yTaps, const std::int32_t* xIndex,
            const std::int32_t* yIndex, const Real* xWeights, const Real* yWeights,
            Real* intermediate, Real* accumulator, int leftCount, int rightCount, int topCount,
            int bottomCount) {
  const Job<T> job{.src = src,
                   .dst = dst,
                   .srcStep = srcStep,
                   .dstStep = dstStep,
                   .dstWidth = dstWidth,
                   .dstHeight = dstHeight,
                   .srcRows = srcRows,
                   .columns = {xIndex, xWeights, xTaps},
                   .rows = {yIndex, yWeights, yTaps},
                   .intermediate = intermediate,
                   .accumulator = accumulator,
                   .borders = {leftCount, rightCount, topCount, bottomCount}};
  // AC4 has four elements per pixel too but must stay out of this branch, because the SSE2 kernel
  // writes all four bytes of a pixel. That kernel ignores the border counts, which the plain form
  // does not need.
  if constexpr (std::is_same_v<T, std::uint8_t> && std::is_same_v<Layout, C4> &&
                Math::kForm == Form::kPlain) {
    RunPlain8uC4WithSse2(job);
  } else {
    RunPortable<T, Layout, Math>(job);
  }
}

template <class T, class Math, class Real = RealFor<T>>
void KernelC3(const T* src, T* dst, int srcStep, int dstStep, int dstWidth, int dstHeight,
              int srcRows, int elementsPerPixel, int xTaps, int yTaps, const std::int32_t* xIndex,
              const std::int32_t* yIndex, const Real* xWeights, const Real* yWeights,
              Real* intermediate, Real* accumulator, int leftCount, int rightCount, int topCount,
              int bottomCount) {
  // Any value but 3 selects AC4. The layout is only a template argument, so both instantiations
  // share one signature and one pointer can hold either.
  auto* const kernel = elementsPerPixel == 3 ? Kernel<T, C3, Math> : Kernel<T, AC4, Math>;
  kernel(src, dst, srcStep, dstStep, dstWidth, dstHeight, srcRows, xTaps, yTaps, xIndex, yIndex,
         xWeights, yWeights, intermediate, accumulator, leftCount, rightCount, topCount,
         bottomCount);
}

}  // namespace pix::antialias
