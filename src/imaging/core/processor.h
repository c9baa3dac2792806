// What the processor says about itself.
#pragma once

#include <cstdint>

namespace pix {

struct CpuidRecord {
  std::uint32_t eax;
  std::uint32_t ebx;
  std::uint32_t ecx;
  std::uint32_t edx;
};

// Runs one identification query on this processor.
void CpuidQuery(CpuidRecord* record, std::uint32_t leaf, std::uint32_t subleaf);

// A source of identification data: this processor, unless a test describes another.
class Processor {
 public:
  virtual CpuidRecord Query(std::uint32_t leaf, std::uint32_t subleaf = 0) const = 0;

 protected:
  ~Processor() = default;
};
const Processor& ThisProcessor();

// Whether the identification instruction exists.
bool CpuidAvailable();
std::uint32_t CpuidMaxLeaf(const Processor& cpu = ThisProcessor());

// Whether this is the one vendor whose cache descriptions the library can read.
bool CpuIsReferenceVendor(const Processor& cpu = ThisProcessor());

bool CpuHasTsc(const Processor& cpu = ThisProcessor());
bool CpuHasMmx(const Processor& cpu = ThisProcessor());
bool CpuHasSse(const Processor& cpu = ThisProcessor());
bool CpuHasSse2(const Processor& cpu = ThisProcessor());
bool CpuHasSse3(const Processor& cpu = ThisProcessor());
bool CpuHasSsse3(const Processor& cpu = ThisProcessor());
bool CpuHasSse41(const Processor& cpu = ThisProcessor());
bool CpuHasSse42(const Processor& cpu = ThisProcessor());
bool CpuHasMovbe(const Processor& cpu = ThisProcessor());
bool CpuHasHyperThreading(const Processor& cpu = ThisProcessor());
bool CpuHasLongMode(const Processor& cpu = ThisProcessor());
int CpuCoresPerPackage(const Processor& cpu = ThisProcessor());

// Whether the processor has AVX and the operating system saves its registers.
bool CpuHasAvx(const Processor& cpu = ThisProcessor());

struct CpuFeatures {
  int family;
  int model;
  int stepping;
  int type;
  int extendedFamily;
  int extendedModel;
  std::uint32_t featureWord;  // leaf 1, EDX
  bool tsc, mmx, sse, sse2, sse3, ssse3, sse41, sse42, movbe, hyperThreading, avx, longMode;
  int coresPerPackage;
  std::uint32_t cacheDescriptorsEax;  // leaf 2
  std::uint32_t cacheDescriptorsEdx;
};
void CpuGetFeatures(CpuFeatures* features, const Processor& cpu = ThisProcessor());

std::uint64_t CpuReadTimeStamp();

// The bits `first` to `last` of a register.
constexpr int BitField(std::uint32_t word, int first, int last) {
  return static_cast<int>(word >> first & ((2u << (last - first)) - 1));
}

}  // namespace pix
