/*
 * Answers questions about a processor from its CPUID records. The tests take a Processor and read
 * single bits or fields of what its Query returns, so an object with prepared records can stand in
 * for the real one. RealProcessor passes each query on to the instruction. Nothing is cached here:
 * every test queries again.
 */
#include "imaging/core/processor.h"

#include <cpuid.h>
#include <x86gprintrin.h>

namespace pix {
namespace {

constexpr std::uint32_t kExtendedMaxLeaf = 0x80000000;
constexpr std::uint32_t kExtendedFeaturesLeaf = 0x80000001;

bool Bit(std::uint32_t word, int bit) { return word >> bit & 1; }

// Which register sets the operating system saves. Faults unless leaf 1 says that it saves any.
std::uint32_t SavedRegisterSets() {
  // ECX 0 selects the register that lists the enabled state sets. Its upper half is read because
  // the instruction writes EDX, and then dropped.
  std::uint32_t low, high;
  asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return low;
}

class RealProcessor final : public Processor {
  CpuidRecord Query(std::uint32_t leaf, std::uint32_t subleaf) const override {
    CpuidRecord record;
    CpuidQuery(&record, leaf, subleaf);
    return record;
  }
};

}  // namespace

void CpuidQuery(CpuidRecord* record, std::uint32_t leaf, std::uint32_t subleaf) {
  __cpuid_count(leaf, subleaf, record->eax, record->ebx, record->ecx, record->edx);
}

const Processor& ThisProcessor() {
  // Built at compile time, so it can be used during the start-up of other objects. There is one
  // instance, whose address identifies the running processor.
  static constinit const RealProcessor processor;
  return processor;
}

// The instruction exists when the ID bit of the flags register can be changed. Every 64-bit
// processor has it.
bool CpuidAvailable() {
#ifdef __x86_64__
  return true;
#else
  constexpr std::uint32_t kIdBit = 1u << 21;
  std::uint32_t original, changed;
  // The flags are pushed twice: one copy becomes `original`, the other stays on the stack for the
  // last popfl to restore. In between, the flipped ID bit is loaded and the flags are read back.
  // Pushes and pops must balance, or the stack pointer is wrong afterwards.
  asm volatile(
      "pushfl\n\t"
      "pushfl\n\t"
      "popl %0\n\t"
      "movl %0, %1\n\t"
      "xorl %2, %1\n\t"
      "pushl %1\n\t"
      "popfl\n\t"
      "pushfl\n\t"
      "popl %1\n\t"
      "popfl"
      : "=&r"(original), "=&r"(changed)
      : "i"(kIdBit)
      : "cc");
  // The bit differs only if the flip was kept.
  return (original ^ changed) & kIdBit;
#endif
}

std::uint32_t CpuidMaxLeaf(const Processor& cpu) { return cpu.Query(0).eax; }

bool CpuIsReferenceVendor(const Processor& cpu) {
  const CpuidRecord vendor = cpu.Query(0);
  // The vendor's twelve characters lie in EBX, EDX and ECX, in that order, and all three must
  // match.
  return vendor.ebx == 0x756E6547 && vendor.edx == 0x49656E69 && vendor.ecx == 0x6C65746E;
}

// These tests report what the processor announces in leaf 1. They do not ask whether the operating
// system supports the registers; CpuHasAvx does.
bool CpuHasTsc(const Processor& cpu) { return Bit(cpu.Query(1).edx, 4); }
bool CpuHasMmx(const Processor& cpu) { return Bit(cpu.Query(1).edx, 23); }
bool CpuHasSse(const Processor& cpu) { return Bit(cpu.Query(1).edx, 25); }
bool CpuHasSse2(const Processor& cpu) { return Bit(cpu.Query(1).edx, 26); }
bool CpuHasSse3(const Processor& cpu) { return Bit(cpu.Query(1).ecx, 0); }
bool CpuHasSsse3(const Processor& cpu) { return Bit(cpu.Query(1).ecx, 9); }
bool CpuHasSse41(const Processor& cpu) { return Bit(cpu.Query(1).ecx, 19); }
bool CpuHasSse42(const Processor& cpu) { return Bit(cpu.Query(1).ecx, 20); }
bool CpuHasMovbe(const Processor& cpu) { return Bit(cpu.Query(1).ecx, 22); }

bool CpuHasHyperThreading(const Processor& cpu) {
  const CpuidRecord features = cpu.Query(1);
  const int logicalProcessors = BitField(features.ebx, 16, 23);
  // The flag alone says only that the count field is valid, so a processor with the flag and a
  // count of 1 gives false.
  return Bit(features.edx, 28) && logicalProcessors > 1;
}

bool CpuHasAvx(const Processor& cpu) {
  constexpr std::uint32_t kSseAndAvxRegisters = 0b110;
  const std::uint32_t features = cpu.Query(1).ecx;
  // Bit 27 says that XGETBV may be used and must be tested first, since the instruction faults
  // without it. Bit 28 is AVX itself. Both the SSE and the AVX state must be enabled: a result of
  // 0b011 fails. That state is read from the running processor, whichever `cpu` is given.
  return Bit(features, 27) && Bit(features, 28) &&
         (SavedRegisterSets() & kSseAndAvxRegisters) == kSseAndAvxRegisters;
}

bool CpuHasLongMode(const Processor& cpu) {
  // The highest extended leaf is checked first, because a query beyond it does not return the
  // feature bits.
  return cpu.Query(kExtendedMaxLeaf).eax >= kExtendedFeaturesLeaf &&
         Bit(cpu.Query(kExtendedFeaturesLeaf).edx, 29);
}

int CpuCoresPerPackage(const Processor& cpu) {
  // The field holds the number less one, so 3 means 4. Without leaf 4 the answer is 1.
  return CpuidMaxLeaf(cpu) >= 4 ? BitField(cpu.Query(4).eax, 26, 31) + 1 : 1;
}

void CpuGetFeatures(CpuFeatures* features, const Processor& cpu) {
  const CpuidRecord version = cpu.Query(1);
  // A processor without leaf 2 gets zeros for its descriptors.
  const CpuidRecord descriptors = CpuidMaxLeaf(cpu) >= 2 ? cpu.Query(2) : CpuidRecord{};
  *features = {
      .family = BitField(version.eax, 8, 11),
      .model = BitField(version.eax, 4, 7),
      .stepping = BitField(version.eax, 0, 3),
      .type = BitField(version.eax, 12, 13),
      .extendedFamily = BitField(version.eax, 20, 27),
      .extendedModel = BitField(version.eax, 16, 19),
      .featureWord = version.edx,
      .tsc = CpuHasTsc(cpu),
      .mmx = CpuHasMmx(cpu),
      .sse = CpuHasSse(cpu),
      .sse2 = CpuHasSse2(cpu),
      .sse3 = CpuHasSse3(cpu),
      .ssse3 = CpuHasSsse3(cpu),
      .sse41 = CpuHasSse41(cpu),
      .sse42 = CpuHasSse42(cpu),
      .movbe = CpuHasMovbe(cpu),
      .hyperThreading = CpuHasHyperThreading(cpu),
      .avx = CpuHasAvx(cpu),
      .longMode = CpuHasLongMode(cpu),
      .coresPerPackage = CpuCoresPerPackage(cpu),
      .cacheDescriptorsEax = descriptors.eax,
      .cacheDescriptorsEdx = descriptors.edx,
  };
}

// The read is not ordered with the instructions around it, so very short measurements may include
// or miss neighbouring work.
std::uint64_t CpuReadTimeStamp() { return __rdtsc(); }

}  // namespace pix
