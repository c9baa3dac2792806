// Feeds single values to a resize pass, to see how it adds and rounds them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <vector>

namespace test {

// The first `count` elements that `pass` stores when row k holds nothing but values[k].
template <class T, class Weight, class Value, class... Rows>
std::vector<T> StoredRow(void (*pass)(T*, int, Weight, const Value*, Rows...), int count,
                         std::type_identity_t<Weight> weight,
                         const std::array<Value, 1 + sizeof...(Rows)>& values) {
  std::vector<T> dst(4 * count);
  std::apply(
      [&](auto... value) {
        pass(dst.data(), count, weight, std::vector<Value>(3 * count, value).data()...);
      },
      values);
  dst.resize(count);
  return dst;
}

template <class T, class Weight, class Value, class... Rows>
T Stored(void (*pass)(T*, int, Weight, const Value*, Rows...), std::type_identity_t<Weight> weight,
         const std::array<Value, 1 + sizeof...(Rows)>& values) {
  return StoredRow(pass, 1, weight, values)[0];
}

// The first value that a four-tap row pass gives when all `count` outputs have the same four
// pixels.
template <class T, class Weight, class Value>
Value Filtered(void (*pass)(const T*, int, const std::int32_t*, const Weight*, Value*), int count,
               std::type_identity_t<Weight> weight, const std::array<T, 4>& pixels,
               int channels = 1) {
  std::vector<T> row;
  for (T pixel : pixels) row.insert(row.end(), channels, pixel);
  const std::vector<std::int32_t> offsets(count, channels);
  const std::vector<Weight> weights(count, weight);
  std::vector<Value> out(count * channels);
  pass(row.data(), count, offsets.data(), weights.data(), out.data());
  return out[0];
}

}  // namespace test
