// The codes by which drivers are told an image's element type.
#pragma once

#include <cstdint>
#include <type_traits>

namespace pix {

enum PixDataType { Pix8u, Pix16u, Pix32f, Pix16s, Pix64f };

template <class T>
inline constexpr PixDataType kDataTypeOf = std::is_same_v<T, std::uint8_t>    ? Pix8u
                                           : std::is_same_v<T, std::uint16_t> ? Pix16u
                                           : std::is_same_v<T, float>         ? Pix32f
                                           : std::is_same_v<T, std::int16_t>  ? Pix16s
                                                                              : Pix64f;

// Returns visit(T{}) for the element type T of a code. Pix64f is left to the few drivers that
// support it.
template <class Visitor>
auto WithElementType(PixDataType dataType, Visitor visit) {
  switch (dataType) {
    case Pix8u:
      return visit(std::uint8_t{});
    case Pix16u:
      return visit(std::uint16_t{});
    case Pix16s:
      return visit(std::int16_t{});
    default:
      return visit(float{});
  }
}

}  // namespace pix
