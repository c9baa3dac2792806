// Holds the cubic and Lanczos-3 border kernels to a formula for each zone, on the smallest source
// that they accept, enlarged by two. That has every zone, and an interior of 2 by 2 pixels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "support/tap_formula.h"
#include "support/test_image.h"

namespace test {

// In the notation of tap_formula.h.
template <std::size_t Taps>
struct BorderFormulas {
  std::string_view bandAcross;                     // In the top and bottom bands.
  std::array<std::string_view, Taps / 2> topDown;  // By origin, from -1.
  std::array<std::string_view, Taps> sideAcross;   // By origin, from -1, without the interior's.
  std::string_view down;                           // At the sides and in the bottom band.
  std::string_view lastBottomAcross = bandAcross;  // For the last tap of a bottom row.
  std::string_view thirdSideDown = down;           // At the side where the origin is 1.
};

template <class T, std::size_t Taps>
class BorderFixture {
 public:
  using Weights = std::array<float, Taps>;
  static constexpr int kSource = Taps;
  static constexpr int kSize = 2 * Taps;
  static constexpr int kBand = Taps - 1;

  BorderFixture(int stride, int channels)
      : src({kSource, kSource}, stride), dst({kSize, kSize}, stride), channels_(channels) {
    for (int i = 0; i < kSize; ++i) {
      rowOffsets[i] = OriginOf(i) * src.Step();
      columnOffsets[i] = OriginOf(i) * stride;
    }
    src.Paint(src.Whole(), channels, [](int, int, int) { return 1; });
  }

  // `format` is the pixel stride and the channel count, for a kernel that takes them.
  void Run(auto* kernel, auto... format) {
    const auto run = [&](const Weights* first, const Weights* second, auto... counts) {
      kernel(src.Origin(), dst.Origin(), src.Step(), dst.Step(), kSource, kSource, kSize, kSize,
             rowOffsets.data(), columnOffsets.data(), first, second, counts..., format...);
    };
    if constexpr (Taps == 4) {
      run(rowWeights.data(), columnWeights.data(), 1, 1, 1, 1, 3, 3, 3, 3);
    } else {
      run(columnWeights.data(), rowWeights.data(), 1, 1, 1, 1, 3, 3, 3, 3, 5, 5, 5, 5);
    }
  }

  // Along one axis two weights cancel, and swallow the low bits of whatever is added between them.
  // That shows the order even in integer results. Along the other axis one tap counts.
  void DrawWeights(std::mt19937& random, bool probeRows) {
    for (int i = 0; i < kSize; ++i) {
      Weights& probe = (probeRows ? rowWeights : columnWeights)[i];
      Weights& single = (probeRows ? columnWeights : rowWeights)[i];
      probe = {0x1p26, -0x1p26};
      for (std::size_t tap = 2; tap < Taps; ++tap) probe[tap] = 1 + random() % 40;
      std::shuffle(probe.begin(), probe.end(), random);
      single = {};
      single[random() % Taps] = 1;
    }
  }

  // Whether the border holds value(x, y), and everything else what it held `before`.
  testing::AssertionResult BorderIs(const Image<T>& before, auto value) const {
    return MatchesModel(dst, before, dst.Whole(), channels_, 0, [&](int x, int y, int c) -> double {
      return InBand(x) || InBand(y) ? value(x, y) : before.At(x, y, c);
    });
  }

  float SumAt(int x, int y, const BorderFormulas<Taps>& formulas) const {
    const bool top = y < kBand;
    const bool bottom = !top && InBand(y);
    const int side = x < kBand ? OriginOf(x) + 1 : OriginOf(x);
    const auto across = [&](int rowTap) {
      std::string_view formula = InBand(y) ? formulas.bandAcross : formulas.sideAcross[side];
      if (bottom && rowTap == Taps - 1) formula = formulas.lastBottomAcross;
      return Evaluate(formula, columnWeights[x], [](int) { return 1; });
    };
    std::string_view down = top ? formulas.topDown[OriginOf(y) + 1] : formulas.down;
    if (!InBand(y) && OriginOf(x) == 1) down = formulas.thirdSideDown;
    return Evaluate(down, rowWeights[y], across);
  }

  Image<T> src;
  Image<T> dst;
  std::array<std::int32_t, kSize> rowOffsets;
  std::array<std::int32_t, kSize> columnOffsets;
  std::array<Weights, kSize> rowWeights;
  std::array<Weights, kSize> columnWeights;

 private:
  static int OriginOf(int position) { return (position + 1) / 2 - 1; }
  static bool InBand(int position) { return position < kBand || position >= kSize - kBand; }

  int channels_;
};

// Calls visit(fixture, run) for each layout that a kernel serves.
template <std::size_t Taps, class T, class... Rest>
void ForEachLayout(void (*kernel)(const T*, Rest...), const auto& visit) {
  constexpr std::size_t kOneChannelArguments = 12 + 2 * Taps;
  if constexpr (1 + sizeof...(Rest) == kOneChannelArguments) {
    BorderFixture<T, Taps> fixture(1, 1);
    visit(fixture, [&] { fixture.Run(kernel); });
  } else {
    for (const std::pair<int, int>& format : {std::pair{3, 3}, {4, 3}, {4, 4}}) {
      BorderFixture<T, Taps> fixture(format.first, format.second);
      visit(fixture, [&] { fixture.Run(kernel, format.first, format.second); });
    }
  }
}

template <std::size_t Taps, class Kernel>
void CheckBorderOrders(std::initializer_list<Kernel*> kernels,
                       const BorderFormulas<Taps>& formulas) {
  std::mt19937 random;
  for (Kernel* const kernel : kernels) {
    ForEachLayout<Taps>(kernel, [&](auto& fixture, const auto& run) {
      for (int trial = 0; trial < 40; ++trial) {
        fixture.DrawWeights(random, trial % 2 == 0);
        const auto before = fixture.dst;
        run();
        ASSERT_TRUE(
            fixture.BorderIs(before, [&](int x, int y) { return fixture.SumAt(x, y, formulas); }));
      }
    });
  }
}

// Each case is a sum and the element that stands for it.
template <std::size_t Taps, class Kernel>
void CheckBorderRounding(Kernel* kernel, const std::vector<std::pair<float, double>>& cases) {
  ForEachLayout<Taps>(kernel, [&](auto& fixture, const auto& run) {
    for (const auto& sumAndElement : cases) {
      fixture.rowWeights.fill({0, 1});
      fixture.columnWeights.fill({0, sumAndElement.first});
      const auto before = fixture.dst;
      run();
      EXPECT_TRUE(fixture.BorderIs(before, [&](int, int) { return sumAndElement.second; }))
          << sumAndElement.first;
    }
  });
}

}  // namespace test
