// The four processor builds: how a kernel gets its name in each, and how a call reaches one.
//
// A build is a set of results, not a set of instructions. Portable SSE2 code reproduces them all,
// and twins that compute the same result are one function under several names.
#pragma once

#include <array>
#include <tuple>

namespace pix {

enum PixBuild { PixBuildSse2, PixBuildSsse3, PixBuildSse41, PixBuildAvx };

// The slot of every dispatch table that the public entries use. The SSE2 build runs on every
// processor, so that the same input gives the same bytes on every machine.
inline constexpr int PixBuildIndex = 0;

template <class Entry>
using DispatchTable = std::array<Entry*, 6>;

template <class Entry>
constexpr DispatchTable<Entry> MakeDispatchTable(Entry& sse2, Entry& ssse3, Entry& sse41,
                                                 Entry& avx) {
  return {sse2, sse2, ssse3, ssse3, sse41, avx};
}

// Of four things given in build order, the one that belongs to Build.
template <PixBuild Build>
constexpr auto& ForBuild(auto& sse2, auto& ssse3, auto& sse41, auto& avx) {
  if constexpr (Build == PixBuildSse2) return sse2;
  if constexpr (Build == PixBuildSsse3) return ssse3;
  if constexpr (Build == PixBuildSse41) return sse41;
  if constexpr (Build == PixBuildAvx) return avx;
}

// The same for four types.
template <PixBuild Build, class Sse2, class Ssse3, class Sse41, class Avx>
using ChosenBy = std::tuple_element_t<Build, std::tuple<Sse2, Ssse3, Sse41, Avx>>;

}  // namespace pix

// Gives a function one more name.
#define PIX_NAME(name, ...) inline constexpr auto& name = __VA_ARGS__

// Declares that the other builds' twins of `name` are that same function.
#define PIX_TWINS(name)         \
  PIX_NAME(name##_Ssse3, name); \
  PIX_NAME(name##_Sse41, name); \
  PIX_NAME(name##_Avx, name)

// Names Template<arguments...> as a kernel that is the same in every build.
#define PIX_KERNEL(name, Template, ...)  \
  PIX_NAME(name, Template<__VA_ARGS__>); \
  PIX_TWINS(name)

// Names Template<arguments..., Arithmetic<build>> for each build. Arithmetic is an alias or
// variable template: builds for which it gives the same type or value share one instance.
#define PIX_KERNEL_BY(Arithmetic, name, Template, ...)                                           \
  PIX_NAME(name, Template<__VA_ARGS__ __VA_OPT__(, ) Arithmetic<::pix::PixBuildSse2>>);          \
  PIX_NAME(name##_Ssse3, Template<__VA_ARGS__ __VA_OPT__(, ) Arithmetic<::pix::PixBuildSsse3>>); \
  PIX_NAME(name##_Sse41, Template<__VA_ARGS__ __VA_OPT__(, ) Arithmetic<::pix::PixBuildSse41>>); \
  PIX_NAME(name##_Avx, Template<__VA_ARGS__ __VA_OPT__(, ) Arithmetic<::pix::PixBuildAvx>>)

// The four twins of `name` in build order, as a list: for a table, or a test's loop.
#define PIX_ALL_TWINS(name) name, name##_Ssse3, name##_Sse41, name##_Avx

// The twin of `name` in a build that is known at compile time.
#define PIX_TWIN(build, name) ::pix::ForBuild<build>(PIX_ALL_TWINS(name))
