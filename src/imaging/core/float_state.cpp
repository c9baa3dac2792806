/*
 * Reads and changes the floating-point control and status of the calling thread, for SSE (MXCSR)
 * and x87 separately. The abstract functions translate the x87 words to and from the C runtime's
 * encoding through one table of settings. A change there reads the word, translates it, merges in
 * the caller's bits, translates back and loads the result; MXCSR is not touched.
 */
#include "imaging/core/float_state.h"

#include <xmmintrin.h>

#include <span>

namespace pix {
namespace {

constexpr std::uint32_t kMxcsrDefault = 0x1F80;  // all exceptions masked, round to nearest
constexpr std::uint32_t kMxcsrRounding = 0x6000;
constexpr std::uint32_t kMxcsrDenormalsAreZero = 0x40;

// Takes the masked bits from `value` and the rest from `old`: 0x1F80 with value and mask 0x6000
// becomes 0x7F80.
constexpr std::uint32_t Merge(std::uint32_t old, std::uint32_t value, std::uint32_t mask) {
  return (old & ~mask) | (value & mask);
}

// One value of one field, in both encodings.
struct Setting {
  // A setting holds when the bits of its field equal its value exactly; testing for set bits would
  // confuse rounding down, 0x0400, with rounding toward zero, 0x0C00.
  std::uint32_t x87Field, x87Value;
  std::uint32_t abstractField, abstractValue;
};

// A field of one bit that is set in both encodings or in neither.
constexpr Setting Flag(std::uint32_t x87, std::uint32_t abstract) {
  return {x87, x87, abstract, abstract};
}

// Rounding to nearest needs no entry, as it is zero in both encodings. A precision that is zero in
// only one of them does need its entry. The six exceptions must stay first, because kExceptions is
// cut from the front.
constexpr Setting kSettings[] = {
    Flag(0x01, 0x10),                    // invalid operation
    Flag(0x02, 0x80000),                 // denormal
    Flag(0x04, 0x08),                    // division by zero
    Flag(0x08, 0x04),                    // overflow
    Flag(0x10, 0x02),                    // underflow
    Flag(0x20, 0x01),                    // inexact
    Flag(0x1000, 0x40000),               // affine infinity
    {0x0C00, 0x0400, 0x300, 0x100},      // round down
    {0x0C00, 0x0800, 0x300, 0x200},      // round up
    {0x0C00, 0x0C00, 0x300, 0x300},      // round toward zero
    {0x0300, 0x0000, 0x30000, 0x20000},  // 24-bit precision
    {0x0300, 0x0200, 0x30000, 0x10000},  // 53-bit precision
    {0x0300, 0x0300, 0x30000, 0},        // 64-bit precision
};
// The status word has its exception flags where the control word has their masks.
constexpr std::span<const Setting> kExceptions{kSettings, 6};

// The control word 0x037F has all six exception masks set, rounds to nearest and has 64-bit
// precision, so it gives 0x8001F.
std::uint32_t ToAbstract(std::uint16_t word, std::span<const Setting> settings) {
  std::uint32_t abstract = 0;
  for (const Setting& setting : settings) {
    if ((word & setting.x87Field) == setting.x87Value) abstract |= setting.abstractValue;
  }
  return abstract;
}

// The bits of `word` that have no abstract form are kept.
std::uint16_t WithAbstract(std::uint16_t word, std::uint32_t abstract) {
  // All fields are cleared first, since the loop below only sets bits and old ones would otherwise
  // mix with the new.
  for (const Setting& setting : kSettings) word &= ~setting.x87Field;
  for (const Setting& setting : kSettings) {
    if ((abstract & setting.abstractField) == setting.abstractValue) word |= setting.x87Value;
  }
  return word;
}

}  // namespace

std::uint32_t MxcsrGet() { return _mm_getcsr(); }

// Setting a reserved bit of the register faults, so the value should come from MxcsrGet or stay
// within the bits that the processor supports.
void MxcsrLoad(std::uint32_t value) { _mm_setcsr(value); }

std::uint32_t MxcsrSetMasked(std::uint32_t value, std::uint32_t mask) {
  const std::uint32_t old = MxcsrGet();
  MxcsrLoad(Merge(old, value, mask));
  return old;
}

std::uint32_t MxcsrSetDefault() { return MxcsrSetMasked(kMxcsrDefault, ~0u); }

std::uint32_t MxcsrRoundingUpdate(std::uint32_t value) {
  const std::uint32_t old = MxcsrGet();
  // The XOR shows whether the rounding bits differ; if not, the register is not written. Other
  // bits of `value` are ignored.
  if ((old ^ value) & kMxcsrRounding) MxcsrLoad(Merge(old, value, kMxcsrRounding));
  return old;
}

bool CpuHasDenormalsAreZero() {
  constexpr int kMxcsrMaskWord = 7;
  // FXSAVE stores 512 bytes and needs 16-byte alignment. Word 7 is the mask of supported MXCSR
  // bits. Processors that do not report a mask store 0 there, which correctly reads as no support.
  alignas(16) std::uint32_t savedState[128] = {};
  asm volatile("fxsave %0" : "+m"(savedState));
  return savedState[kMxcsrMaskWord] & kMxcsrDenormalsAreZero;
}

std::uint16_t X87ControlWordGet() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void X87ControlWordLoad(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

std::uint16_t X87ControlWordSetMasked(std::uint16_t value, std::uint16_t mask) {
  const std::uint16_t old = X87ControlWordGet();
  X87ControlWordLoad(Merge(old, value, mask));
  return old;
}

void X87ControlWordUpdate(std::uint16_t value, std::uint16_t mask) {
  const std::uint16_t word = X87ControlWordGet();
  // If `value` has bits outside `mask`, the comparison can never succeed and the word is loaded
  // each time.
  if ((word & mask) != value) X87ControlWordLoad((word & ~mask) | value);
}

std::uint16_t X87StatusWordGet() {
  std::uint16_t word;
  asm volatile("fnstsw %0" : "=m"(word));
  return word;
}

std::uint16_t X87StatusWordGetAndClear() {
  // The word must be read first, because FNCLEX wipes the exception flags.
  const std::uint16_t word = X87StatusWordGet();
  asm volatile("fnclex");
  return word;
}

// Both arguments are in the abstract encoding: value and mask 0x300 select rounding toward zero,
// 0x0C00 in the x87 word. A mask of 0 changes no abstract setting and returns the current ones.
std::uint32_t FloatControlAbstract(std::uint32_t value, std::uint32_t mask) {
  const std::uint16_t word = X87ControlWordGet();
  const std::uint32_t abstract = Merge(ToAbstract(word, kSettings), value, mask);
  X87ControlWordLoad(WithAbstract(word, abstract));
  return abstract;
}

// Only the exceptions are translated, as the status word's higher bits mean something else than
// the control word's.
std::uint32_t FloatStatusAbstract() { return ToAbstract(X87StatusWordGet(), kExceptions); }

std::uint32_t FloatStatusAbstractClear() {
  return ToAbstract(X87StatusWordGetAndClear(), kExceptions);
}

}  // namespace pix
