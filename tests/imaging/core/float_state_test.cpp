/*
 * The tests load known values into the x87 control word and MXCSR, call a helper, then compare the
 * value it returns and the register it leaves behind. Both registers outlive a test body, so the
 * fixture reads them beforehand and loads them back afterwards. Tests that unmask or raise x87
 * exceptions first clear the status word, because its flags stay set until something clears them.
 */
#include "imaging/core/float_state.h"

#include <gtest/gtest.h>

#include <limits>

#include "imaging/core/rounding.h"

namespace pix {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class FloatState : public testing::Test {
 protected:
  ~FloatState() override {
    // Flags go first: if the saved control word unmasks an exception whose flag is still set, the
    // next waiting x87 instruction faults.
    X87StatusWordGetAndClear();
    X87ControlWordLoad(controlWord_);
    MxcsrLoad(mxcsr_);
  }

 private:
  const std::uint16_t controlWord_ = X87ControlWordGet();
  const std::uint32_t mxcsr_ = MxcsrGet();
};

TEST_F(FloatState, TruncationIgnoresTheRoundingModeAndGivesTheIndefiniteValueBeyondInt) {
  const struct {
    long double value;
    std::int32_t truncated;
  } cases[] = {
      {2.99L, 2},
      {-2.99L, -2},
      {2.5L, 2},
      {2147483647.9L, INT32_MAX},
      {-2147483648.9L, INT32_MIN},
      {2147483648.0L, INT32_MIN},
      {-2147483649.0L, INT32_MIN},
      {kInfinity, INT32_MIN},
      {kNaN, INT32_MIN},
  };
  for (std::uint16_t rounding : {0x0000, 0x0400, 0x0800, 0x0C00}) {
    const std::uint16_t word = 0x037F | rounding;
    X87ControlWordLoad(word);
    for (const auto& [value, truncated] : cases) {
      // The volatile copy forces the conversion to happen at run time, under the control word just
      // loaded.
      volatile long double atRunTime = value;
      EXPECT_EQ(TruncateToInt32X87(atRunTime), truncated) << value << " rounding " << rounding;
    }
    EXPECT_EQ(X87ControlWordGet(), word);
  }
  EXPECT_TRUE(DoubleIsNaN(kNaN) && !DoubleIsNaN(kInfinity));
  EXPECT_TRUE(DoubleIsFinite(1e308) && !DoubleIsFinite(kInfinity) && !DoubleIsFinite(kNaN));
}

TEST_F(FloatState, MxcsrSettersChangeOnlyTheirBitsAndReturnTheOldValue) {
  MxcsrSetDefault();
  EXPECT_EQ(MxcsrSetMasked(0xFFFF, 0x8000), 0x1F80u);
  // Only bit 14 of 0x4001 belongs to the rounding field, so 0x9F80 becomes 0xDF80 and the stray
  // bit 0 is dropped.
  EXPECT_EQ(MxcsrRoundingUpdate(0x4001), 0x9F80u);
  EXPECT_EQ(MxcsrGet(), 0xDF80u);
  volatile float quarter = 0.25f;
  EXPECT_EQ(RoundToEven(quarter), 1) << "rounding is now upward";
  // Rounding 0.25 was inexact and set a sticky flag, so the six flag bits are left out of the
  // comparison.
  EXPECT_EQ(MxcsrSetDefault() & ~0x3Fu, 0xDF80u);

  // Loading an unsupported bit faults, so the answer is right if the bit can then be loaded.
  ASSERT_TRUE(CpuHasDenormalsAreZero());
  MxcsrLoad(0x1FC0);
  EXPECT_EQ(MxcsrGet(), 0x1FC0u);
}

TEST_F(FloatState, ControlWordSettersDifferInMaskingTheValue) {
  X87ControlWordLoad(0x027F);
  EXPECT_EQ(X87ControlWordSetMasked(0x0D00, 0x0C00), 0x027F);
  EXPECT_EQ(X87ControlWordGet(), 0x0E7F);
  // Here the value is not masked: 0x0E7F without 0x0C00 is 0x027F, and all of 0x0500 is added,
  // giving 0x077F. The masked setter above dropped the same bit 0x0100.
  X87ControlWordUpdate(0x0500, 0x0C00);
  EXPECT_EQ(X87ControlWordGet(), 0x077F);
}

TEST_F(FloatState, AbstractControlMapsEveryField) {
  constexpr std::uint32_t kAllMasked = 0x8001F;
  const struct {
    std::uint32_t value, mask;
    std::uint16_t word;
  } cases[] = {
      {0, 0, 0x037F},
      {0, 0x10, 0x037E},
      {0, 0x80000, 0x037D},
      {0, 0x08, 0x037B},
      {0, 0x04, 0x0377},
      {0, 0x02, 0x036F},
      {0, 0x01, 0x035F},
      {0x100, 0x300, 0x077F},
      {0x200, 0x300, 0x0B7F},
      {0x300, 0x300, 0x0F7F},
      {0x20000, 0x30000, 0x007F},
      {0x10000, 0x30000, 0x027F},
      {0x40000, 0x40000, 0x137F},
  };
  for (const auto& [value, mask, word] : cases) {
    X87StatusWordGetAndClear();
    X87ControlWordLoad(0x037F);
    const std::uint32_t expected = (kAllMasked & ~mask) | value;
    // Every bit outside the mask is passed as 1 and has to be ignored. For {0x100, 0x300} the
    // result is 0x8001F with 0x100 added, 0x8011F.
    EXPECT_EQ(FloatControlAbstract(value | ~mask, mask), expected);
    EXPECT_EQ(X87ControlWordGet(), word);
    EXPECT_EQ(FloatControlAbstract(0, 0), expected);
  }
}

TEST_F(FloatState, StatusShowsAnExceptionUntilItIsCleared) {
  X87StatusWordGetAndClear();
  volatile long double zero = 0;
  [[maybe_unused]] volatile long double quotient = 1 / zero;
  EXPECT_EQ(X87StatusWordGet() & 0x3F, 0x04);
  // Division by zero is bit 0x04 in the x87 status word but 0x08 in the abstract form.
  EXPECT_EQ(FloatStatusAbstract(), 0x08u);
  EXPECT_EQ(FloatStatusAbstractClear(), 0x08u);
  EXPECT_EQ(FloatStatusAbstract(), 0u);
}

}  // namespace
}  // namespace pix
