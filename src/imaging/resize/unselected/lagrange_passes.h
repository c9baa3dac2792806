// Row and column passes that evaluate the Lagrange cubic straight from a fraction.
//
// A set of passes is made from a `Forms` type that names a NewtonForm for each role:
//   RowC1, RowC1Tail          whole groups of four outputs, and those left over
//   RowC3C4                   every output
//   Column, ColumnTail        whole groups of four values, and those left over
//   ColumnAC4, ColumnAC4Tail  likewise
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "imaging/core/layouts.h"
#include "imaging/resize/unselected/newton.h"

namespace pix {

constexpr int InWholeGroupsOfFour(int count) { return std::max(count, 0) / 4 * 4; }

template <class T, class Layout, class Form>
void LagrangeRowLoop(const T* row, int count, const std::int32_t* offsets, const float* fractions,
                     float* out) {
  constexpr int kStride = Layout::kStride;
  for (int x = 0; x < count; ++x) {
    const Form form(fractions[x]);
    for (int c = 0; c < Layout::kChannels; ++c) {
      const T* origin = row + offsets[x] + c;
      *out++ = form.template At<float>(origin[-kStride], origin[0], origin[kStride],
                                       origin[2 * kStride]);
    }
  }
}

template <class T, class Form, class TailForm>
void LagrangeRowPassC1(const T* row, int count, const std::int32_t* offsets, const float* fractions,
                       float* out) {
  const int grouped = InWholeGroupsOfFour(count);
  LagrangeRowLoop<T, C1, Form>(row, grouped, offsets, fractions, out);
  LagrangeRowLoop<T, C1, TailForm>(row, count - grouped, offsets + grouped, fractions + grouped,
                                   out + grouped);
}

template <class T, class Form>
void LagrangeRowPassC3(const T* row, int count, int pixelStride, const std::int32_t* offsets,
                       const float* fractions, float* out) {
  if (pixelStride == AC4::kStride) {
    LagrangeRowLoop<T, AC4, Form>(row, count, offsets, fractions, out);
  } else {
    LagrangeRowLoop<T, C3, Form>(row, count, offsets, fractions, out);
  }
}

// Blends the buffer values from `first` to `end`, which need not be whole pixels.
template <class Layout, class T>
void BlendLagrangeValues(T* dst, int first, int end, const auto& form,
                         const std::array<const float*, 4>& rows) {
  for (int i = first; i < end; ++i) {
    const int element = i / Layout::kChannels * Layout::kStride + i % Layout::kChannels;
    dst[element] = form.template At<T>(rows[0][i], rows[1][i], rows[2][i], rows[3][i]);
  }
}

// Unlike the pass, the loop counts buffer values and not pixels.
template <class T, class Layout, class Form>
void LagrangeColumnLoop(T* dst, int values, float fraction, const float* row0, const float* row1,
                        const float* row2, const float* row3) {
  BlendLagrangeValues<Layout>(dst, 0, values, Form(fraction), {row0, row1, row2, row3});
}

template <class T, class Layout, class Form, class TailForm>
void LagrangeColumnPass(T* dst, int count, float fraction, const float* row0, const float* row1,
                        const float* row2, const float* row3) {
  const int values = count * Layout::kChannels;
  const int grouped = InWholeGroupsOfFour(values);
  LagrangeColumnLoop<T, Layout, Form>(dst, grouped, fraction, row0, row1, row2, row3);
  BlendLagrangeValues<Layout>(dst, grouped, values, TailForm(fraction), {row0, row1, row2, row3});
}

template <class T, class Forms>
struct LagrangePasses {
  using Element = T;
  using Value = float;
  using RowWeight = float;
  using ColumnWeight = float;

  static constexpr auto& kRowC1 =
      LagrangeRowPassC1<T, typename Forms::RowC1, typename Forms::RowC1Tail>;
  static constexpr auto& kRowC3 = LagrangeRowPassC3<T, typename Forms::RowC3C4>;
  static constexpr auto& kRowC4 = LagrangeRowLoop<T, C4, typename Forms::RowC3C4>;
  static constexpr auto& kColumn =
      LagrangeColumnPass<T, C1, typename Forms::Column, typename Forms::ColumnTail>;
  static constexpr auto& kColumnAC4 =
      LagrangeColumnPass<T, AC4, typename Forms::ColumnAC4, typename Forms::ColumnAC4Tail>;
};

}  // namespace pix
