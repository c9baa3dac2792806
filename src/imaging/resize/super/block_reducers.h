// The short cut for float planes that shrink by 2, 4, 8 or 16 on each axis and need no padding.
//
// A reducer writes srcLength / columns means to each of dstHeight rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "imaging/core/builds.h"
#include "imaging/core/lane_sum.h"
#include "imaging/core/layouts.h"
#include "imaging/core/ordered_sum.h"
#include "imaging/resize/super/rows.h"

namespace pix {
namespace super {

using BlockReducer = void(const float* src, float* dst, int srcStep, int dstStep, int srcLength,
                          int dstHeight, double areaScale, float* accumulator);

template <int... Indices>
Chain<Indices...> ChainOf(std::integer_sequence<int, Indices...>);
template <int Count>
using InOrder = decltype(ChainOf(std::make_integer_sequence<int, Count>{}));

template <int Column>
using EveryFourth = Sum<Chain<Column, Column + 4>, Chain<Column + 8, Column + 12>>;
using CrossedSixteen =
    Sum<Sum<EveryFourth<0>, EveryFourth<2>>, Sum<EveryFourth<1>, EveryFourth<3>>>;

// The mean of a square block, summed down its columns and then across them.
template <int Size, class Down, class Across>
float SquareMean(const float* block, std::ptrdiff_t srcStep) {
  const float sum = Across::Of([&](int column) {
    return Down::Of(
        [&](int row) { return LoadElement(AdvanceBytes(block, row * srcStep), column); });
  });
  return sum * (1.0f / (Size * Size));
}

// Means are formed two at a time by PairedMean; one left over at the end of a row, by LoneMean.
// The scale is an exact power of two, so neither areaScale nor the accumulator is needed.
template <int Size, auto& PairedMean, auto& LoneMean = PairedMean>
void ReduceSquares(const float* src, float* dst, int srcStep, int dstStep, int srcLength,
                   int dstHeight, double /*areaScale*/, float* /*accumulator*/) {
  const int count = srcLength / Size;
  const int paired = count - count % 2;
  for (std::ptrdiff_t y = 0; y < dstHeight; ++y) {
    const float* const band = AdvanceBytes(src, y * Size * srcStep);
    float* const means = AdvanceBytes(dst, y * dstStep);
    for (int x = 0; x < paired; ++x) StoreElement(means, x, PairedMean(band + x * Size, srcStep));
    if (paired < count) StoreElement(means, paired, LoneMean(band + paired * Size, srcStep));
  }
}

template <int Columns, int Rows>
void ReduceOblongs(const float* src, float* dst, int srcStep, int dstStep, int srcLength,
                   int dstHeight, double areaScale, float* accumulator) {
  for (std::ptrdiff_t y = 0; y < dstHeight; ++y) {
    SumColumns<float, C1>(AdvanceBytes(src, y * Rows * srcStep), srcStep, srcLength, Rows,
                          accumulator);
    float* const means = AdvanceBytes(dst, y * dstStep);
    for (int x = 0; x < srcLength / Columns; ++x) {
      const float* const group = accumulator + x * Columns;
      const float sum = InOrder<Columns>::Of([&](int column) { return group[column]; });
      StoreElement(means, x, MeanOf<float>(sum, areaScale));
    }
  }
}

template <int Size, class Across>
inline constexpr auto& ReduceSquaresDownwards =
    ReduceSquares<Size, SquareMean<Size, InOrder<Size>, Across>>;

template <class Across>
inline constexpr auto& ReduceFours =
    ReduceSquares<4, SquareMean<4, Pairwise, Across>, SquareMean<4, InOrder<4>, CrossedFour>>;

template <PixBuild Build>
using AcrossFour = std::conditional_t<Build == PixBuildSse2, CrossedFour, Pairwise>;

}  // namespace super

// The names give the column factor first.
PIX_KERNEL(ResizeSuperBlock2x2_32f, super::ReduceSquaresDownwards, 2, Chain<0, 1>);
PIX_KERNEL(ResizeSuperBlock2x4_32f, super::ReduceOblongs, 2, 4);
PIX_KERNEL(ResizeSuperBlock2x8_32f, super::ReduceOblongs, 2, 8);
PIX_KERNEL(ResizeSuperBlock2x16_32f, super::ReduceOblongs, 2, 16);
PIX_KERNEL(ResizeSuperBlock4x2_32f, super::ReduceOblongs, 4, 2);
PIX_KERNEL_BY(super::AcrossFour, ResizeSuperBlock4x4_32f, super::ReduceFours);
PIX_KERNEL(ResizeSuperBlock4x8_32f, super::ReduceOblongs, 4, 8);
PIX_KERNEL(ResizeSuperBlock4x16_32f, super::ReduceOblongs, 4, 16);
PIX_KERNEL(ResizeSuperBlock8x2_32f, super::ReduceOblongs, 8, 2);
PIX_KERNEL(ResizeSuperBlock8x4_32f, super::ReduceOblongs, 8, 4);
PIX_KERNEL(ResizeSuperBlock8x8_32f, super::ReduceSquaresDownwards, 8, CrossedEight);
PIX_KERNEL(ResizeSuperBlock8x16_32f, super::ReduceOblongs, 8, 16);
PIX_KERNEL(ResizeSuperBlock16x2_32f, super::ReduceOblongs, 16, 2);
PIX_KERNEL(ResizeSuperBlock16x4_32f, super::ReduceOblongs, 16, 4);
PIX_KERNEL(ResizeSuperBlock16x8_32f, super::ReduceOblongs, 16, 8);
PIX_KERNEL(ResizeSuperBlock16x16_32f, super::ReduceSquaresDownwards, 16, super::CrossedSixteen);

// Indexed by a whole factor; -1 where there is no reducer.
inline constexpr std::array<std::int32_t, 17> ResizeSuperBlockFactorClass = {
    -1, -1, 0, -1, 1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, 3};
PIX_TWINS(ResizeSuperBlockFactorClass);

namespace super {

inline constexpr int kFactorClasses = 4;
using BlockTable = std::array<BlockReducer*, kFactorClasses * kFactorClasses>;

// clang-format off
template <class Across>
inline constexpr BlockTable kBlockTable = {
    ResizeSuperBlock2x2_32f,   ResizeSuperBlock2x4_32f,
    ResizeSuperBlock2x8_32f,   ResizeSuperBlock2x16_32f,
    ResizeSuperBlock4x2_32f,   ReduceFours<Across>,
    ResizeSuperBlock4x8_32f,   ResizeSuperBlock4x16_32f,
    ResizeSuperBlock8x2_32f,   ResizeSuperBlock8x4_32f,
    ResizeSuperBlock8x8_32f,   ResizeSuperBlock8x16_32f,
    ResizeSuperBlock16x2_32f,  ResizeSuperBlock16x4_32f,
    ResizeSuperBlock16x8_32f,  ResizeSuperBlock16x16_32f};
// clang-format on

// Null when either factor has no reducer.
inline BlockReducer* FindBlockReducer(const BlockTable& table, int colsPerPixel, int rowsPerPixel) {
  const auto classOf = [](int factor) {
    return factor < std::ssize(ResizeSuperBlockFactorClass) ? ResizeSuperBlockFactorClass[factor]
                                                            : -1;
  };
  const int columnClass = classOf(colsPerPixel);
  const int rowClass = classOf(rowsPerPixel);
  if (columnClass < 0 || rowClass < 0) return nullptr;
  return table[kFactorClasses * columnClass + rowClass];
}

}  // namespace super

PIX_KERNEL_BY(super::AcrossFour, ResizeSuperBlockTable, super::kBlockTable);

}  // namespace pix
