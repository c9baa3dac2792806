// The signature of each kernel family, and the table in which a processor build lists its kernels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "imaging/core/builds.h"

namespace pix {

// The weights of one destination position, from its first tap to its last.
template <class Real, std::size_t Taps>
using TapWeights = std::array<Real, Taps>;
using ResizeCubicTaps = TapWeights<float, 4>;
using ResizeLanczosTaps = TapWeights<float, 6>;

// The fixed-point weights of two neighbouring pixels; they add up to 1 << 14.
struct Q14Pair {
  std::uint16_t left;
  std::uint16_t right;
};

// The floating-point type in which elements of type T are weighted.
template <class T>
using RealFor = std::conditional_t<std::is_same_v<T, double>, double, float>;

template <class T>
using NearestKernel = void(const T* src, T* dst, int dstStep, int width, int height,
                           const std::int32_t* rowOffsets, const std::int32_t* columnOffsets,
                           int pixelStride);

// Every interior kernel starts with a Block and its weights. `Tail` is one row buffer per tap,
// then the pixel stride and the channel count.
template <class T, class RowWeight, class ColumnWeight, class... Tail>
using InteriorKernel = void(const T* src, T* dst, int srcStep, int dstStep, int width, int height,
                            const std::int32_t* rowOffsets, const std::int32_t* columnOffsets,
                            const RowWeight* rowWeights, const ColumnWeight* columnWeights,
                            Tail...);

// Row buffers of 8-bit images keep six fractional bits; those of 16-bit images keep none.
template <class T>
using FixedPointValue = std::conditional_t<std::is_same_v<T, std::uint8_t>, std::int16_t, T>;

template <class T, class Value = FixedPointValue<T>>
using FixedPointLinearKernel = InteriorKernel<T, std::uint16_t, Q14Pair, Value*, Value*, int, int>;

template <class T, class Real = RealFor<T>>
using RealLinearKernel = InteriorKernel<T, Real, Real, Real*, Real*, int, int>;

template <class T, class Weight, class Real = RealFor<T>>
using FourTapKernel = InteriorKernel<T, Weight, Weight, Real*, Real*, Real*, Real*, int, int>;

template <class T, class Real, class... Tail>
using SixTapKernel = InteriorKernel<T, TapWeights<Real, 6>, TapWeights<Real, 6>, Real*, Real*,
                                    Real*, Real*, Real*, Real*, Tail...>;

template <class T>
using LinearKernel = std::conditional_t<std::is_same_v<T, std::uint8_t>, FixedPointLinearKernel<T>,
                                        RealLinearKernel<T>>;
template <class T>
using AltLinearKernel =
    std::conditional_t<std::is_integral_v<T>, FixedPointLinearKernel<T>, RealLinearKernel<T>>;
template <class T>
using LagrangeKernel = FourTapKernel<T, float>;
template <class T>
using CubicKernel = FourTapKernel<T, TapWeights<RealFor<T>, 4>>;
template <class T>
using LanczosKernel = SixTapKernel<T, RealFor<T>, int, int>;
// Before the pixel format come leftColumns, topRows, srcWidth, srcHeight and oneStep.
template <class T>
using ClampedLanczosKernel = SixTapKernel<T, float, int, int, int, int, int, int, int>;

// Nearest kernels copy bits, so the unsigned one also serves signed 16-bit images.
template <class T>
using NearestElement = std::conditional_t<std::is_same_v<T, std::int16_t>, std::uint16_t, T>;
template <class T>
using NearestKernelFor = NearestKernel<NearestElement<T>>;

// Consecutive slots in the order of the data-type codes.
template <template <class> class Kernel>
struct FourTypeSlots {
  Kernel<std::uint8_t>* for8u = nullptr;
  Kernel<std::uint16_t>* for16u = nullptr;
  Kernel<float>* for32f = nullptr;
  Kernel<std::int16_t>* for16s = nullptr;

  template <class T>
  constexpr Kernel<T>* For() const {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      return for8u;
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
      return for16u;
    } else if constexpr (std::is_same_v<T, float>) {
      return for32f;
    } else {
      return for16s;
    }
  }
};

template <template <class> class Kernel>
struct ThreeTypeSlots {
  Kernel<std::uint8_t>* for8u = nullptr;
  Kernel<std::uint16_t>* for16u = nullptr;
  Kernel<float>* for32f = nullptr;
};

// The 65 slots of a kernel table, each with its own type, so that no call needs a cast.
struct KernelTable {
  FourTypeSlots<NearestKernelFor> nearestC3{};         // 0
  FourTypeSlots<NearestKernelFor> nearestC1{};         // 4
  FourTypeSlots<NearestKernelFor> nearestC4{};         // 8
  NearestKernel<double>* nearest64fC1 = nullptr;       // 12
  NearestKernel<double>* nearest64fC3 = nullptr;       // 13
  NearestKernel<double>* nearest64fC4 = nullptr;       // 14
  FourTypeSlots<AltLinearKernel> altLinearC3C4{};      // 15
  FourTypeSlots<AltLinearKernel> altLinearC1{};        // 19
  FourTypeSlots<LinearKernel> linearC3C4{};            // 23
  FourTypeSlots<LinearKernel> linearC1{};              // 27
  LinearKernel<double>* linear64fC1 = nullptr;         // 31
  LinearKernel<double>* linear64fC3C4 = nullptr;       // 32
  ThreeTypeSlots<LagrangeKernel> lagrangeC3C4{};       // 33
  ThreeTypeSlots<LagrangeKernel> lagrangeC1{};         // 36
  FourTypeSlots<CubicKernel> cubicC3C4{};              // 39
  FourTypeSlots<CubicKernel> cubicC1{};                // 43
  CubicKernel<double>* cubic64fC1 = nullptr;           // 47
  CubicKernel<double>* cubic64fC3C4 = nullptr;         // 48
  ThreeTypeSlots<ClampedLanczosKernel> clampedC3C4{};  // 49
  ThreeTypeSlots<ClampedLanczosKernel> clampedC1{};    // 52
  FourTypeSlots<LanczosKernel> lanczosC3C4{};          // 55
  FourTypeSlots<LanczosKernel> lanczosC1{};            // 59
  LanczosKernel<double>* lanczos64fC1 = nullptr;       // 63
  LanczosKernel<double>* lanczos64fC3C4 = nullptr;     // 64
};

inline constexpr std::size_t kSlotSize = sizeof(void (*)());
static_assert(offsetof(KernelTable, linearC3C4) == 23 * kSlotSize);
static_assert(offsetof(KernelTable, cubicC3C4) == 39 * kSlotSize);
static_assert(offsetof(KernelTable, lanczosC3C4) == 55 * kSlotSize);
static_assert(sizeof(KernelTable) == 65 * kSlotSize);

extern const KernelTable ResizeKernelTable;
extern const KernelTable ResizeKernelTable_Ssse3;
extern const KernelTable ResizeKernelTable_Sse41;
extern const KernelTable ResizeKernelTable_Avx;

const KernelTable& KernelTableOf(PixBuild build);

}  // namespace pix
