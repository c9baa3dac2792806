// The 24 pixel formats of rotation and warp: an element class plus a layout.
#pragma once

#include <array>

namespace pix {

using PixFormatCode = int;
enum : PixFormatCode {
  PixLayoutC1 = 0,
  PixLayoutC3 = 1,
  PixLayoutAC4 = 2,
  PixLayoutP3 = 3,
  PixLayoutC4 = 4,
  PixLayoutP4 = 5,

  PixClass8u = 0,
  PixClass32f = 8,
  PixClass16u = 16,
  PixClass64f = 24,
};

inline constexpr int kLayoutCount = 6;

// A layout as a value. An image argument is the address of its first pixel or, when planar, of an
// array of such addresses, one per channel. All planes share one row step.
struct ChannelLayout {
  int channels;  // that are read and written
  int stride;    // elements from one pixel to the next
  bool planar;
};

constexpr ChannelLayout Interleaved(int stride, int channels) { return {channels, stride, false}; }
constexpr ChannelLayout Planar(int planes) { return {planes, 1, true}; }

// The value of one of the layout types C1 to P4.
template <class Layout>
inline constexpr ChannelLayout kChannelLayout = Layout::kPlanes > 1
                                                    ? Planar(Layout::kPlanes)
                                                    : Interleaved(Layout::kStride,
                                                                  Layout::kChannels);

constexpr int ClassOf(PixFormatCode format) { return format & ~7; }

constexpr ChannelLayout LayoutOf(PixFormatCode format) {
  constexpr std::array kLayouts{Interleaved(1, 1), Interleaved(3, 3), Interleaved(4, 3),
                                Planar(3),         Interleaved(4, 4), Planar(4)};
  return kLayouts[format & 7];
}

// The bytes from one pixel of a row to the next.
constexpr int PixelBytesOf(PixFormatCode format) {
  constexpr std::array kElementBytes{1, 4, 2, 8};
  return kElementBytes[format >> 3] * LayoutOf(format).stride;
}

// Where a format stands in a kernel table.
constexpr int TableRowOf(PixFormatCode format) {
  return (format >> 3) * kLayoutCount + (format & 7);
}

}  // namespace pix
