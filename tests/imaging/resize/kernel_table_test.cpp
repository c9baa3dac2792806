// Drives every slot of the five tables, and compares it with a per-pixel model.
#include "imaging/resize/kernel_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <tuple>
#include <type_traits>
#include <vector>

#include "imaging/resize/block.h"
#include "imaging/resize/x87/kernel_table.h"
#include "support/resize.h"

namespace {

using namespace pix;
using test::Format;
using Formats = std::vector<Format>;

const Formats kOneChannel = {test::kC1};
const Formats kManyChannels = {test::kC3, test::kAC4, test::kC4};

// PIX_ALL_TWINS lists the SSE2, SSSE3, SSE4.1 and AVX builds in that order, so the traces show
// them as tables 0 to 3 and x87 as table 4. A kernel shared by several tables is run for the first
// one that holds it.
const KernelTable* const kTables[] = {PIX_ALL_TWINS(&ResizeKernelTable), &ResizeKernelTable_X87};

// The source pixels along one axis: `size` of them, and `before` more in front of pixel 0.
struct SourceAxis {
  // Indexes count from pixel 0, so `before` is not included in them.
  std::vector<int> origins;  // one per destination position
  int size;
  int before = 0;
  int margin = 0;  // what a clamping kernel is told
  // The lowest index that a tap may use; anything below is clamped to it. It is negative where
  // pixels in front of pixel 0 may be read.
  int firstReadable = 0;

  int Count() const { return static_cast<int>(origins.size()); }

  // Where in the image a tap is read.
  int Tap(int position, int tap, int taps) const {
    // Tap (taps - 1) / 2 falls on the origin itself, so six taps start two pixels before it. With
    // origin 0, one readable pixel in front and `before` 1, tap 0 aims at -2, is clamped to -1 and
    // is read from image column 0.
    return before + std::clamp(origins[position] + tap - (taps - 1) / 2, firstReadable, size - 1);
  }

  // Offsets are relative to pixel 0, where Stage::Source points, and follow the sign of the unit.
  std::vector<std::int32_t> Offsets(int unit) const {
    std::vector<std::int32_t> offsets;
    for (int origin : origins) offsets.push_back(origin * unit);
    return offsets;
  }
};

// The outermost taps fall on the first and the last pixel.
SourceAxis TightAxis(std::vector<int> origins, int taps) {
  // The origins must be ascending and not empty. For four taps {0, 1, 3} becomes {1, 2, 4} and the
  // size 7: the first position reads pixels 0 to 3 and the last one 3 to 6, so a read one pixel
  // too far leaves the source.
  for (int& origin : origins) origin += (taps - 1) / 2;
  return {origins, origins.back() + taps / 2 + 1};
}

struct Scene {
  SourceAxis columns;
  SourceAxis rows;
  bool bottomUp;
};

// Widths of 1 to 9, and rows that advance by 0 to 7.
std::vector<Scene> InteriorScenes(int taps) {
  const std::vector<int> columns = {0, 0, 1, 3, 4, 4, 7, 8, 9};
  // With six taps, an advance of 5 leaves one source row in common with the previous line, and 6
  // or 7 leave none. An advance of 0 needs the same rows again.
  const SourceAxis rows = TightAxis({0, 0, 1, 3, 6, 10, 15, 21, 28, 29}, taps);
  std::vector<Scene> scenes;
  for (int width = 1; width <= 9; ++width) {
    for (bool bottomUp : {false, true}) {
      scenes.push_back(
          {TightAxis({columns.begin(), columns.begin() + width}, taps), rows, bottomUp});
    }
  }
  return scenes;
}

// Origins up to the edges: of tiny sources, with every margin, and starting near the bottom.
std::vector<Scene> ClampedScenes() {
  const SourceAxis kAxes[] = {
      {{0, 0}, 1},    {{0, 1, 1}, 2}, {{1}, 2},       {{0, 1, 2}, 3},
      {{0, 2, 3}, 4}, {{7, 8}, 9},    {{3, 4, 8}, 9}, {{0, 1, 2, 3, 4, 5, 6}, 7}};
  // Up to six taps stay inside these sources, so clamping must change nothing, even though the
  // kernel is told of two margin rows that do not exist.
  std::vector<Scene> scenes = InteriorScenes(6);
  for (Scene& scene : scenes) scene.rows.margin = 2;
  for (const SourceAxis& axis : kAxes) {
    for (int margin : {0, 1, 2, -5}) {
      // A negative margin stands for two readable pixels in front, the same as a margin of 2.
      const int pixels = margin < 0 ? 2 : margin;
      Scene scene{axis, axis, margin == 1};
      scene.columns.margin = scene.rows.margin = margin;
      scene.columns.firstReadable = -pixels;
      scene.columns.before = pixels;
      // Rows are clamped relative to the first origin and not to row 0. For origins {7, 8} and a
      // margin of 1 the lowest readable row is 6, so no extra rows are needed in front, whereas
      // the columns still reach back to -1.
      scene.rows.firstReadable = axis.origins[0] - pixels;
      scene.rows.before = std::max(-scene.rows.firstReadable, 0);
      scenes.push_back(scene);
    }
  }
  return scenes;
}

// What a kernel is given for each position, and the weight that this puts on each tap.
template <class Record, int Taps>
struct Weights {
  Weights(int count, unsigned seed) {
    const std::vector<float> noise = test::RandomValues<float>(count * Taps, seed);
    // Each position uses up `Taps` random values, although a record made from a fraction takes
    // only the first.
    for (int i = 0; i < count; ++i) Add(&noise[i * Taps]);
  }

  void Add(const float* noise) {
    const double t = noise[0];
    // For t in [0, 1) this truncates to 0 through 16384, so the full weight can occur as well as
    // zero.
    const auto q14 = static_cast<std::uint16_t>(t * 16385);
    if constexpr (std::is_same_v<Record, Q14Pair>) {
      records.push_back({static_cast<std::uint16_t>(16384 - q14), q14});
      // Fixed-point taps stay in units of 1/16384; SeparableModel divides them out.
      taps.push_back({16384.0 - q14, 1.0 * q14});
    } else if constexpr (std::is_integral_v<Record>) {
      records.push_back(q14);
      taps.push_back({16384.0 - q14, 1.0 * q14});
    } else if constexpr (Taps == 2) {
      records.push_back(t);
      taps.push_back({1 - t, t});
    } else if constexpr (std::is_floating_point_v<Record>) {
      records.push_back(t);
      // The cubic Lagrange weights for a fraction t, worked out in double. At t = 0.5 they are
      // -0.0625, 0.5625, 0.5625 and -0.0625, which add up to 1.
      taps.push_back({-t * (t - 1) * (t - 2) / 6, (t + 1) * (t - 1) * (t - 2) / 2,
                      -(t + 1) * t * (t - 2) / 2, (t + 1) * t * (t - 1) / 6});
    } else {
      records.emplace_back();
      taps.emplace_back();
      // The record is assigned first and the model takes its value from there, so both use the
      // weight as the record stores it. For noise in [0, 1) a set can add up to anything from -0.5
      // to 2.5, which also takes results out of the range of an integer type.
      for (int k = 0; k < Taps; ++k)
        taps.back()[k] = records.back()[k] = (3 * noise[k] - 0.5f) / Taps;
    }
  }

  std::vector<Record> records;
  std::vector<std::array<double, Taps>> taps;
};

// Used for kernels that are not fixed point. An integer result may be one level off, because a sum
// close to a half can round either way once its last bits differ.
template <class T>
constexpr double kTolerance = std::is_integral_v<T>      ? 1
                              : std::is_same_v<T, float> ? 2e-6
                                                         : 1e-14;

// One scene in one format, with every array exactly as long as the kernel may assume.
template <class T>
struct Stage {
  Stage(const Scene& s, Format f)
      : scene(s),
        format(f),
        src({s.columns.before + s.columns.size, s.rows.before + s.rows.size}, f.pixelStride,
            {.bottomUp = s.bottomUp}),
        dst({s.columns.Count(), s.rows.Count()}, f.pixelStride, {1, s.bottomUp}, 2),
        before(dst),
        rowOffsets(s.rows.Offsets(src.Step())),
        columnOffsets(s.columns.Offsets(f.pixelStride)) {}

  const T* Source() { return &src.At(scene.columns.before, scene.rows.before); }

  void ExpectMatches(double tolerance, auto model) const {
    EXPECT_TRUE(MatchesModel(dst, before, dst.Whole(), format.channels, tolerance, model))
        << format.name << ", source " << scene.columns.size << "x" << scene.rows.size << ", margin "
        << scene.rows.margin << (scene.bottomUp ? ", bottom-up" : "");
  }

  // The scene is only referenced and must outlive the stage. The members are initialised in the
  // order of declaration: `before` copies the destination ahead of the kernel run, and the offsets
  // need the step of `src`.
  const Scene& scene;
  Format format;
  test::Image<T> src;
  test::Image<T> dst;
  test::Image<T> before;
  std::vector<std::int32_t> rowOffsets;
  std::vector<std::int32_t> columnOffsets;
};

template <class T>
void ExpectKernelMatches(NearestKernel<T>* kernel, const Formats& formats) {
  for (const Scene& scene : InteriorScenes(1)) {
    for (const Format& format : formats) {
      Stage<T> stage(scene, format);
      kernel(stage.Source(), stage.dst.Origin(), stage.dst.Step(), scene.columns.Count(),
             scene.rows.Count(), stage.rowOffsets.data(), stage.columnOffsets.data(),
             format.pixelStride);
      stage.ExpectMatches(0, [&](int x, int y, int c) {
        return stage.src.At(scene.columns.origins[x], scene.rows.origins[y], c);
      });
    }
  }
  // Zero width, then zero height: with null pointers a single access would crash.
  kernel(nullptr, nullptr, 4, 0, 3, nullptr, nullptr, 4);
  kernel(nullptr, nullptr, 4, 3, 0, nullptr, nullptr, 4);
}

// Rows first, then columns. Fixed point rounds after each, to 1/64 of a level between 8-bit passes.
template <class T, bool FixedPoint, int Taps>
double SeparableModel(const Stage<T>& stage, const auto& columnWeights, const auto& rowWeights,
                      int x, int y, int c) {
  // Two 8-bit pixels 10 and 11 at weights of 8192 sum to 172032, kept as 672, which is 10.5 x 64.
  // If both rows give that, the second pass returns to 10.5 and rounds up to 11. Wider types round
  // the row to 11 at once.
  constexpr double kKept = sizeof(T) == 1 ? 64 : 1;
  double sum = 0;
  for (int j = 0; j < Taps; ++j) {
    double row = 0;
    for (int i = 0; i < Taps; ++i) {
      row += columnWeights.taps[x][i] *
             stage.src.At(stage.scene.columns.Tap(x, i, Taps), stage.scene.rows.Tap(y, j, Taps), c);
    }
    sum += rowWeights.taps[y][j] * (FixedPoint ? std::floor(row * kKept / 16384 + 0.5) : row);
  }
  if (FixedPoint) sum /= kKept * 16384;
  if (std::is_floating_point_v<T>) return sum;
  return std::clamp(std::floor(sum + 0.5), test::kLowest<T>, test::kHighest<T>);
}

template <class T, class RowWeight, class ColumnWeight, class Value, class... Tail>
void ExpectKernelMatches(InteriorKernel<T, RowWeight, ColumnWeight, Value*, Tail...>* kernel,
                         const Formats& formats) {
  // The signature tells the kind of kernel. It takes one row buffer per tap, the first of them
  // being `Value*`. Two ints in the tail are the pixel stride and channel count; more than two
  // mean the margins and source sizes of a clamping kernel.
  constexpr int kTaps = (1 + ... + std::is_pointer_v<Tail>);
  constexpr bool kClamps = (0 + ... + std::is_same_v<Tail, int>) > 2;
  constexpr bool kFixedPoint = std::is_integral_v<RowWeight>;

  for (const Scene& scene : kClamps ? ClampedScenes() : InteriorScenes(kTaps)) {
    const int width = scene.columns.Count();
    const Weights<ColumnWeight, kTaps> columnWeights(width, 3);
    const Weights<RowWeight, kTaps> rowWeights(scene.rows.Count(), 4);
    for (const Format& format : formats) {
      Stage<T> stage(scene, format);
      std::array<std::vector<Value>, kTaps> buffers;
      // The buffers hold `channels` values per pixel and not `pixelStride`, with no slack at the
      // end.
      buffers.fill(std::vector<Value>(width * format.channels));
      // One-channel kernels are told no format when they work on a plane.
      const PixelFormat told = format.channels == 1
                                   ? PixelFormat{0, 0}
                                   : PixelFormat{format.pixelStride, format.channels};
      // std::apply spreads the buffers into separate arguments, and `call` puts the clamping
      // arguments between them and the format.
      const auto run = [&](auto&... rows) {
        const auto call = [&](auto... extra) {
          kernel(stage.Source(), stage.dst.Origin(), stage.src.Step(), stage.dst.Step(), width,
                 scene.rows.Count(), stage.rowOffsets.data(), stage.columnOffsets.data(),
                 rowWeights.records.data(), columnWeights.records.data(), rows.data()..., extra...,
                 told.pixelStride, told.channels);
        };
        if constexpr (kClamps) {
          // True when there are at least as many destination rows as source rows: origins {0, 1,
          // 1} of 2 rows qualify, {7, 8} of 9 do not.
          const bool oneStep = scene.rows.Count() >= scene.rows.size;
          call(scene.columns.margin, scene.rows.margin, scene.columns.size, scene.rows.size,
               oneStep);
        } else {
          call();
        }
      };
      std::apply(run, buffers);
      // Fixed-point results must be equal to the bit, since the model rounds after each pass as
      // well.
      stage.ExpectMatches(kFixedPoint ? 0 : kTolerance<T>, [&](int x, int y, int c) {
        return SeparableModel<T, kFixedPoint, kTaps>(stage, columnWeights, rowWeights, x, y, c);
      });
    }
  }

  // An empty block touches nothing, not even its tables.
  for (PixSize size : {PixSize{0, 3}, PixSize{3, 0}, PixSize{-1, -1}}) {
    // Value-initialising the tail gives null buffers, zeros and false.
    kernel(nullptr, nullptr, 4, 4, size.width, size.height, nullptr, nullptr, nullptr, nullptr,
           nullptr, Tail{}...);
  }
}

// Walks a table in slot order.
class SlotChecker {
 public:
  void Check(const KernelTable& table) {
    slot_ = 0;
    // The visits must follow the layout of KernelTable: the next test numbers slots by their place
    // in memory, and its numbers agree with these traces only if the order is the same.
    Slots(table.nearestC3, {test::kC3, test::kAC4});
    Slots(table.nearestC1, kOneChannel);
    Slots(table.nearestC4, {test::kC4});
    Slot(table.nearest64fC1, kOneChannel);
    Slot(table.nearest64fC3, {test::kC3, test::kAC4});
    Slot(table.nearest64fC4, {test::kC4});
    Family(table.altLinearC3C4, table.altLinearC1);
    Family(table.linearC3C4, table.linearC1, table.linear64fC1, table.linear64fC3C4);
    Family(table.lagrangeC3C4, table.lagrangeC1);
    Family(table.cubicC3C4, table.cubicC1, table.cubic64fC1, table.cubic64fC3C4);
    Family(table.clampedC3C4, table.clampedC1);
    Family(table.lanczosC3C4, table.lanczosC1, table.lanczos64fC1, table.lanczos64fC3C4);
    EXPECT_EQ(slot_, 65);
  }

 private:
  void Slot(auto* kernel, const Formats& formats) {
    SCOPED_TRACE(testing::Message() << "slot " << slot_++);
    ASSERT_NE(kernel, nullptr);
    // Most slots of the later tables hold a kernel that has been through this already.
    const bool isNew =
        checked_.emplace(reinterpret_cast<std::uintptr_t>(kernel), formats[0].channels).second;
    if (isNew) ExpectKernelMatches(kernel, formats);
  }

  void Slots(const auto& slots, const Formats& formats) {
    Slot(slots.for8u, formats);
    Slot(slots.for16u, formats);
    Slot(slots.for32f, formats);
    // Some groups have no 16s member; the others keep it last.
    if constexpr (requires { slots.for16s; }) Slot(slots.for16s, formats);
  }

  void Family(const auto& c3c4, const auto& c1) {
    Slots(c3c4, kManyChannels);
    Slots(c1, kOneChannel);
  }

  // The 64f pair comes after both groups and has one channel first, the reverse of their order.
  void Family(const auto& c3c4, const auto& c1, auto* c1For64f, auto* c3c4For64f) {
    Family(c3c4, c1);
    Slot(c1For64f, kOneChannel);
    Slot(c3c4For64f, kManyChannels);
  }

  int slot_ = 0;
  // Kept from one table to the next, unlike `slot_`.
  std::set<std::pair<std::uintptr_t, int>> checked_;
};

TEST(KernelTables, EverySlotMatchesASeparableModel) {
  SlotChecker checker;
  for (int index = 0; const KernelTable* table : kTables) {
    SCOPED_TRACE(testing::Message() << "table " << index++);
    checker.Check(*table);
  }
}

// The model's tolerance would let one table's kernel stand in for another's.
TEST(KernelTables, SlotsWithArithmeticOfTheirOwnDoNotHoldTheSse2Kernel) {
  using Slots = std::array<std::uintptr_t, 65>;
  const auto expectOwn = [](const KernelTable& table, std::initializer_list<int> slots) {
    // The cast compiles only if a table is exactly 65 pointers in size. Slots left out of a list
    // are not checked, so a new kernel of its own has to be added by hand.
    for (int slot : slots) {
      EXPECT_NE(std::bit_cast<Slots>(table)[slot], std::bit_cast<Slots>(ResizeKernelTable)[slot])
          << "slot " << slot;
    }
  };
  expectOwn(ResizeKernelTable_Ssse3, {47});
  expectOwn(ResizeKernelTable_Sse41, {24, 28, 47});
  expectOwn(ResizeKernelTable_Avx, {24, 25, 28, 29, 41, 47, 51, 54, 57, 61, 63, 64});
  expectOwn(ResizeKernelTable_X87, {12, 13, 14, 17, 21, 24, 25, 26, 28, 29, 30, 31, 32});
}

}  // namespace
