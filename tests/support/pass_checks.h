// Holds four-tap and six-tap passes to a formula, bit for bit, on buffers of exactly their size.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <random>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "support/tap_formula.h"
#include "support/test_image.h"

namespace test {

// Records of weights from -0.5 to 1.
template <class Real, std::size_t Taps>
std::vector<std::array<Real, Taps>> RandomWeights(int count, unsigned seed) {
  const std::vector<double> values = RandomValues<double>(count * Taps, seed);
  std::vector<std::array<Real, Taps>> records(count);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The square root fills the low bits, without which sums of doubles would be exact.
    records[i / Taps][i % Taps] = static_cast<Real>(1 - 1.5 * std::sqrt(values[i]));
  }
  return records;
}

// The formula of one output of a row pass. Six-tap records of even number start on 16 bytes.
struct OutputPlace {
  int index;
  int count;
  int record;
};
using RowFormula = std::function<std::string_view(OutputPlace)>;

inline RowFormula Always(std::string_view formula) {
  return [=](OutputPlace) { return formula; };
}

// pass(row, count, offsets, weights, out)
template <class T, class Real, std::size_t Taps>
void CheckRowPass(int pixelStride, int channels, const RowFormula& formulaAt, const auto& pass) {
  constexpr int kBefore = Taps / 2 - 1;
  for (const int count : {0, 1, 2, 3, 4, 7, 13, 30}) {
    for (const int skipped : {0, 1}) {
      std::vector<std::int32_t> offsets(count);
      for (int x = 0; x < count; ++x) offsets[x] = (kBefore + x * 2 / 3) * pixelStride;
      const int pixels = count == 0 ? 0 : (count - 1) * 2 / 3 + Taps;
      const std::vector<T> row = RandomValues<T>(pixels * pixelStride, count);
      const auto records = RandomWeights<Real, Taps>(skipped + count, count + 100);
      const auto* const weights = records.data() + skipped;
      const int firstRecord = reinterpret_cast<std::uintptr_t>(weights) % 16 != 0;

      std::vector<Real> expected;
      for (int x = 0; x < count; ++x) {
        for (int c = 0; c < channels; ++c) {
          const auto at = [&](int tap) {
            return row[offsets[x] + (tap - kBefore) * pixelStride + c];
          };
          expected.push_back(Evaluate(formulaAt({x, count, firstRecord + x}), weights[x], at));
        }
      }
      std::vector<Real> out(expected.size());
      pass(row.data(), count, offsets.data(), weights, out.data());
      ASSERT_EQ(out, expected) << count << " pixels of " << channels << " in " << pixelStride;
    }
  }
}

// The passes that compute one result, such as {PIX_ALL_TWINS(name)}.
template <class Pass>
using Twins = std::initializer_list<Pass*>;

// Four-tap row passes take the count second, and six-tap ones last.
template <class T, class Real>
void CheckRowPasses(
    Twins<void(const T*, int, const std::int32_t*, const std::array<Real, 4>*, Real*)> passes,
    int channels, const RowFormula& formulaAt) {
  for (auto* const pass : passes) CheckRowPass<T, Real, 4>(channels, channels, formulaAt, pass);
}

template <class T, class Real>
void CheckRowPasses(
    Twins<void(const T*, const std::int32_t*, const std::array<Real, 6>*, Real*, int)> passes,
    int channels, const RowFormula& formulaAt) {
  for (auto* const pass : passes) {
    CheckRowPass<T, Real, 6>(channels, channels, formulaAt,
                             [&](auto row, int count, auto... rest) { pass(row, rest..., count); });
  }
}

template <class T, class Real>
void CheckRowPassesC3(
    Twins<void(const T*, int, int, const std::int32_t*, const std::array<Real, 4>*, Real*)> passes,
    std::string_view formula) {
  for (auto* const pass : passes) {
    for (const int stride : {3, 4}) {
      CheckRowPass<T, Real, 4>(stride, 3, Always(formula), [&](auto row, int count, auto... rest) {
        pass(row, count, stride, rest...);
      });
    }
  }
}

template <class T, class Real>
void CheckRowPassesC3(
    Twins<void(const T*, int, const std::int32_t*, const std::array<Real, 6>*, Real*, int)> passes,
    std::string_view formula) {
  for (auto* const pass : passes) {
    for (const int stride : {3, 4}) {
      CheckRowPass<T, Real, 6>(stride, 3, Always(formula), [&](auto row, int count, auto... rest) {
        pass(row, stride, rest..., count);
      });
    }
  }
}

enum class Pixels { kPacked, kAC4 };

template <class T, class Real, std::size_t Taps, class... Rows>
using ColumnPass = void(T*, int, const std::array<Real, Taps>*, Rows...);

// Runs a column pass, AC4 or not, and returns what it stored. `rows` hold a multiple of 3 values.
template <class T, class Real, std::size_t Taps, class... Rows>
std::vector<T> RunColumnPass(ColumnPass<T, Real, Taps, Rows...>* pass, Pixels pixels,
                             const std::array<Real, Taps>& weights,
                             const std::array<std::vector<Real>, Taps>& rows) {
  constexpr T kUntouched = 77;
  const bool ac4 = pixels == Pixels::kAC4;
  const int values = static_cast<int>(rows[0].size());
  std::vector<T> dst(ac4 ? values / 3 * 4 : values, kUntouched);
  std::apply(
      [&](const auto&... row) {
        pass(dst.data(), ac4 ? values / 3 : values, &weights, row.data()...);
      },
      rows);

  std::vector<T> stored;
  for (std::size_t i = 0; i < dst.size(); ++i) {
    if (ac4 && i % 4 == 3) {
      EXPECT_EQ(dst[i], kUntouched);
    } else {
      stored.push_back(dst[i]);
    }
  }
  return stored;
}

// Two of the rows cancel, and swallow the low bits of whatever is added between them. That shows
// the order even in integer results, and leaves whole sums, which no rounding rule changes.
template <class T, class Real, std::size_t Taps, class... Rows>
void CheckColumnOrder(Twins<ColumnPass<T, Real, Taps, Rows...>> passes, Pixels pixels,
                      std::string_view formula) {
  constexpr Real kHuge = Real{8} / std::numeric_limits<Real>::epsilon();
  std::array<Real, Taps> weights;
  for (std::size_t tap = 0; tap < Taps; ++tap) weights[tap] = static_cast<Real>(1 << tap);

  for (const int values : {0, 3, 15, 48, 207}) {
    std::mt19937 random(values);
    std::array<std::vector<Real>, Taps> rows;
    std::vector<T> expected;
    for (int i = 0; i < values; ++i) {
      std::array<Real, Taps> products = {kHuge, -kHuge};
      for (std::size_t tap = 2; tap < Taps; ++tap) products[tap] = 1 + random() % 40;
      std::shuffle(products.begin(), products.end(), random);
      for (std::size_t tap = 0; tap < Taps; ++tap)
        rows[tap].push_back(products[tap] / weights[tap]);
      expected.push_back(
          static_cast<T>(Evaluate(formula, weights, [&](int tap) { return rows[tap][i]; })));
    }
    for (auto* const pass : passes) {
      ASSERT_EQ(RunColumnPass(pass, pixels, weights, rows), expected) << formula << ", " << values;
    }
  }
}

// Sums, each with the element that stands for it.
using RoundingCases = std::vector<std::pair<float, int>>;

// Every sum visits the vector loop and the tail.
template <class T, std::size_t Taps, class... Rows>
void CheckColumnRounding(Twins<ColumnPass<T, float, Taps, Rows...>> passes, Pixels pixels,
                         const RoundingCases& cases) {
  constexpr int kValues = 18;
  for (const auto& [sum, element] : cases) {
    std::array<std::vector<float>, Taps> rows;
    rows.fill(std::vector<float>(kValues, sum));
    for (auto* const pass : passes) {
      EXPECT_EQ(RunColumnPass(pass, pixels, {0, 1}, rows), std::vector<T>(kValues, element)) << sum;
    }
  }
}

}  // namespace test
