// Everything in which the antialias kernels of the four builds differ.
#pragma once

#include "imaging/core/builds.h"

namespace pix::antialias {

enum class Form {
  // Every tap goes through the tables. Columns are summed in double, rows in the precision of the
  // weights, and a half rounds away from zero.
  kPlain,
  // Away from the borders taps are consecutive, and are summed in the precision of the weights.
  // Border columns and rows are summed in double, and a half rounds to even.
  kSplit,
};

// How partial sums become one.
enum class Fold {
  kHalves,      // The upper half is added to the lower, again and again.
  kEvenAndOdd,  // The even ones are added up in order, and the odd ones; then the two.
};

// How a sum in double through the column table is grouped. Taps are added one by one until their
// weights reach a multiple of `alignment` bytes. From there, whole blocks of `block` taps are dealt
// to `lanes` partial sums in turn. Once those are folded, the rest is added one by one.
struct Grouping {
  int lanes = 1;
  int block = 1;
  int alignment = 1;
  Fold fold = Fold::kHalves;
};

inline constexpr Grouping kInOrder{};
inline constexpr Grouping kAlternating{.lanes = 2, .block = 2};

struct Arithmetic {
  Form form;
  Grouping grouping;
};

template <PixBuild Build>
inline constexpr Form kFormOf = Build == PixBuildSse2 ? Form::kPlain : Form::kSplit;

// The SSSE3 build always groups as the SSE2 build does.
template <PixBuild Build>
constexpr Arithmetic Grouped(Grouping sse2, Grouping sse41, Grouping avx) {
  return {kFormOf<Build>, ForBuild<Build>(sse2, sse2, sse41, avx)};
}

template <PixBuild Build>
inline constexpr Arithmetic k8uC1 = {kFormOf<Build>, kAlternating};

template <PixBuild Build>
inline constexpr Arithmetic k16BitC1 =
    Grouped<Build>(kAlternating,  //
                   {.lanes = 8, .block = 8, .alignment = 16, .fold = Fold::kEvenAndOdd},
                   {.lanes = 8, .block = 8, .alignment = 32});

template <PixBuild Build>
inline constexpr Arithmetic kIntegerC3C4 = {kFormOf<Build>, kInOrder};

template <PixBuild Build>
inline constexpr Arithmetic k32fC1 = Grouped<Build>(kAlternating,  //
                                                    {.lanes = 4, .block = 16, .alignment = 16},
                                                    {.lanes = 8, .block = 8, .alignment = 32});

template <PixBuild Build>
inline constexpr Arithmetic k32fC3C4 = Grouped<Build>(kInOrder, kInOrder,
                                                      {.lanes = 4, .block = 4, .alignment = 32});

template <PixBuild Build>
inline constexpr Arithmetic k64fC1 = Grouped<Build>(kAlternating,  //
                                                    {.lanes = 4, .block = 8, .alignment = 16},
                                                    {.lanes = 8, .block = 16, .alignment = 32});

template <PixBuild Build>
inline constexpr Arithmetic k64fC3 = Grouped<Build>(kAlternating,  //
                                                    {.lanes = 2, .block = 2, .alignment = 16},
                                                    {.lanes = 4, .block = 4, .alignment = 32});

template <PixBuild Build>
inline constexpr Arithmetic k64fC4 = Grouped<Build>(kInOrder,  //
                                                    {.lanes = 2, .block = 2, .alignment = 16},
                                                    {.lanes = 4, .block = 4, .alignment = 32});

}  // namespace pix::antialias
