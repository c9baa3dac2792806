// The interior kernels: a set of row and column passes, driven by the sliding row window.
//
// A kernel is made from a `Passes` type with these members:
//   Element                  type of the source and destination
//   Value                    type of the row buffers
//   RowWeight, ColumnWeight  what one destination row or column has: a number or a record
//   kRowC1, kRowC3, kRowC4   (row, count, [pixelStride,] offsets, weights, out), except that
//                            six-tap passes take the count last
//   kColumn, kColumnAC4      (dst, count, weight or pointer to the record, rows...)
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "imaging/resize/block.h"
#include "imaging/resize/row_window.h"

namespace pix {

// One pass of a set, in the form that PIX_KERNEL and PIX_KERNEL_BY take.
template <class Passes>
inline constexpr auto& kRowC1Of = *Passes::kRowC1;
template <class Passes>
inline constexpr auto& kRowC3Of = *Passes::kRowC3;
template <class Passes>
inline constexpr auto& kRowC4Of = *Passes::kRowC4;
template <class Passes>
inline constexpr auto& kColumnOf = *Passes::kColumn;
template <class Passes>
inline constexpr auto& kColumnAC4Of = *Passes::kColumnAC4;

// The layouts that one kernel serves. One-channel kernels ignore the pixel format they are given.
enum class Serves { kC1, kC3C4 };

template <Serves Layouts>
constexpr PixelFormat FormatServed(int pixelStride, int channels) {
  return Layouts == Serves::kC1 ? PixelFormat{} : PixelFormat{pixelStride, channels};
}

// Calls the row pass for a pixel format. `arguments` are those after the pixel stride.
template <class Passes, class... Arguments>
void RunSixTapRowPass(const typename Passes::Element* row, PixelFormat format,
                      Arguments... arguments) {
  if (format.channels == 1) {
    Passes::kRowC1(row, arguments...);
  } else if (format.channels == 3) {
    Passes::kRowC3(row, format.pixelStride, arguments...);
  } else {
    Passes::kRowC4(row, arguments...);
  }
}

template <class Passes, class... Arguments>
void RunRowPass(const typename Passes::Element* row, int count, PixelFormat format,
                Arguments... arguments) {
  if (format.channels == 1) {
    Passes::kRowC1(row, count, arguments...);
  } else if (format.channels == 3) {
    Passes::kRowC3(row, count, format.pixelStride, arguments...);
  } else {
    Passes::kRowC4(row, count, arguments...);
  }
}

// Calls the column pass for a pixel format, for one destination row of `width` pixels.
template <class Passes, std::size_t Taps>
void RunColumnPass(typename Passes::Element* dst, int width, PixelFormat format,
                   const typename Passes::RowWeight* weight,
                   const RowWindow<typename Passes::Value, Taps>& window) {
  const bool packed = format.pixelStride == format.channels;
  auto* const pass = packed ? Passes::kColumn : Passes::kColumnAC4;
  const int count = packed ? width * format.channels : width;
  std::apply(
      [&](auto*... rows) {
        if constexpr (std::is_arithmetic_v<typename Passes::RowWeight>) {
          pass(dst, count, *weight, rows...);
        } else {
          pass(dst, count, weight, rows...);
        }
      },
      window);
}

template <class Passes, std::size_t Taps>
void FilterBlock(const Block<typename Passes::Element>& block, PixelFormat format,
                 const typename Passes::RowWeight* rowWeights,
                 const typename Passes::ColumnWeight* columnWeights,
                 const RowWindow<typename Passes::Value, Taps>& buffers) {
  const auto filterRow = [&](std::ptrdiff_t offset, typename Passes::Value* out) {
    const auto* row = block.src + offset;
    if constexpr (Taps == 6) {
      RunSixTapRowPass<Passes>(row, format, block.columnOffsets, columnWeights, out, block.width);
    } else {
      RunRowPass<Passes>(row, block.width, format, block.columnOffsets, columnWeights, out);
    }
  };
  const auto blendRows = [&](int y, const auto& window) {
    RunColumnPass<Passes>(block.DstRow(y), block.width, format, rowWeights + y, window);
  };
  SlideRows(block, buffers, filterRow, blendRows);
}

template <Serves Layouts, class Passes, class T = typename Passes::Element,
          class Value = typename Passes::Value>
void TwoTapInterior(const T* src, T* dst, int srcStep, int dstStep, int width, int height,
                    const std::int32_t* rowOffsets, const std::int32_t* columnOffsets,
                    const typename Passes::RowWeight* rowWeights,
                    const typename Passes::ColumnWeight* columnWeights, Value* buffer0,
                    Value* buffer1, int pixelStride, int channels) {
  FilterBlock<Passes, 2>({src, dst, srcStep, dstStep, width, height, rowOffsets, columnOffsets},
                         FormatServed<Layouts>(pixelStride, channels), rowWeights, columnWeights,
                         {buffer0, buffer1});
}

template <Serves Layouts, class Passes, class T = typename Passes::Element,
          class Value = typename Passes::Value>
void FourTapInterior(const T* src, T* dst, int srcStep, int dstStep, int width, int height,
                     const std::int32_t* rowOffsets, const std::int32_t* columnOffsets,
                     const typename Passes::RowWeight* rowWeights,
                     const typename Passes::ColumnWeight* columnWeights, Value* buffer0,
                     Value* buffer1, Value* buffer2, Value* buffer3, int pixelStride,
                     int channels) {
  FilterBlock<Passes, 4>({src, dst, srcStep, dstStep, width, height, rowOffsets, columnOffsets},
                         FormatServed<Layouts>(pixelStride, channels), rowWeights, columnWeights,
                         {buffer0, buffer1, buffer2, buffer3});
}

template <Serves Layouts, class Passes, class T = typename Passes::Element,
          class Value = typename Passes::Value>
void SixTapInterior(const T* src, T* dst, int srcStep, int dstStep, int width, int height,
                    const std::int32_t* rowOffsets, const std::int32_t* columnOffsets,
                    const typename Passes::RowWeight* rowWeights,
                    const typename Passes::ColumnWeight* columnWeights, Value* buffer0,
                    Value* buffer1, Value* buffer2, Value* buffer3, Value* buffer4, Value* buffer5,
                    int pixelStride, int channels) {
  FilterBlock<Passes, 6>({src, dst, srcStep, dstStep, width, height, rowOffsets, columnOffsets},
                         FormatServed<Layouts>(pixelStride, channels), rowWeights, columnWeights,
                         {buffer0, buffer1, buffer2, buffer3, buffer4, buffer5});
}

// The other direction: spreads a block over a kernel's argument list.
template <class Kernel, class T, class Value, std::size_t Taps>
void CallInterior(Kernel* kernel, const Block<T>& block, const auto* rowWeights,
                  const auto* columnWeights, const RowWindow<Value, Taps>& buffers,
                  PixelFormat format) {
  std::apply(
      [&](auto*... rows) {
        kernel(block.src, block.dst, block.srcStep, block.dstStep, block.width, block.height,
               block.rowOffsets, block.columnOffsets, rowWeights, columnWeights, rows...,
               format.pixelStride, format.channels);
      },
      buffers);
}

}  // namespace pix
