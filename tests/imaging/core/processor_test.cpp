/*
 * Most tests describe an invented processor leaf by leaf, pass it to the code under test and
 * compare the decoded answer, so the results do not depend on the machine. A leaf that was not set
 * reads as zeros, which stands for an absent feature or the end of a list. The first and last
 * tests use the real processor instead: one compares answers fetched from several threads, the
 * other compares feature checks with the compiler's runtime.
 */
#include "imaging/core/processor.h"

#include <gtest/gtest.h>

#include <future>
#include <tuple>
#include <utility>
#include <vector>

#include "imaging/core/cache_size.h"
#include "imaging/core/described_processor.h"

namespace pix {
namespace {

constexpr int KiB = 1024;
constexpr int MiB = 1024 * KiB;

TEST(CacheSize, ThreadsThatAskFirstTogetherGetOneAnswer) {
  EXPECT_EQ(QueryDataCacheSize(nullptr), PixStatusNullPointer);
  std::vector<std::future<DataCacheSize>> answers;
  for (int i = 0; i < 8; ++i) {
    answers.push_back(std::async(std::launch::async, [] {
      DataCacheSize cache{.status = 1, .bytes = -1};
      cache.status = QueryDataCacheSize(&cache.bytes);
      return cache;
    }));
  }
  // This goes through the function that takes a processor, and every thread's answer has to equal
  // it.
  const DataCacheSize expected = DataCacheSizeOf(ThisProcessor());
  EXPECT_EQ(expected.status == PixStatusOk, expected.bytes > 0);
  for (auto& answer : answers) EXPECT_EQ(answer.get(), expected);
}

TEST(CacheSize, DescriptorsGiveTheLargestListedCache) {
  const struct {
    CpuidRecord leaf;
    int size;
    int sizeForCopies;
  } cases[] = {
      {{0x492C01, 0, 0, 0}, 4 * MiB, 4 * MiB},
      {{1, 0x7D, 0x00EC0000, 0x41000000}, 24 * MiB, 24 * MiB},
      {{1, 0, 0, 0x43000000}, 512 * KiB, 512 * KiB},
      {{1, 0, 0, 0x3D41}, 384 * KiB, -1},
      {{0x2C01, 0, 0, 0}, -1, -1},                   // not listed
      {{0x4902, 0x49, 0, 0}, -1, -1},                // needs a second query
      {{1, 0x80000049, 0x7D, 0}, 2 * MiB, 2 * MiB},  // bit 31 voids its register
  };
  // Each register holds up to four one-byte descriptors, except that the low byte of eax is a
  // count. In 0x492C01 the count is 1 and the descriptors are 0x2C and 0x49, of which 0x49 gives 4
  // MiB. The two tables can differ: 0x3D counts for the general size but not for copies.
  for (const auto& [leaf, size, sizeForCopies] : cases) {
    const DescribedProcessor cpu = DescribedProcessor(2).Set(2, leaf);
    EXPECT_EQ(CacheSizeFromDescriptors(CacheDescriptorTable, cpu), size);
    EXPECT_EQ(CacheSizeFromDescriptors(CopyCacheDescriptorTable, cpu), sizeForCopies);
  }
}

TEST(CacheSize, IsTheLargestDataCacheOrTheReasonWhyNot) {
  const auto cache = [](std::uint32_t type, std::uint32_t ways, std::uint32_t partitions,
                        std::uint32_t sets) {
    // Each field is stored less one, and 63 stands for lines of 64 bytes. The size is the product
    // of ways, partitions, line size and sets, so 16, 2 and 4096 give 16 * 2 * 64 * 4096 = 8 MiB.
    return CpuidRecord{type, (ways - 1) << 22 | (partitions - 1) << 12 | 63, sets - 1, 0};
  };
  DescribedProcessor cpu(4);
  cpu.Set(2, {1, 0xEC, 0, 0})
      .Set(4, cache(1, 8, 1, 64), 0)
      .Set(4, cache(2, 64, 1, 8192), 1)  // instructions
      .Set(4, cache(3, 16, 2, 4096), 2)
      .Set(4, cache(3, 8, 1, 512), 3)
      .Set(4, cache(3, 64, 1, 8192), 5);  // behind the end of the list

  const DataCacheSize missing{PixStatusCacheInfoMissing, 0};
  const DataCacheSize unsupported{PixStatusCacheInfoUnsupported, 0};
  // Leaf 4 wins over descriptor 0xEC in leaf 2, which alone would give 24 MiB. The two larger
  // entries of 32 MiB do not count: one holds instructions, and the other follows the empty
  // subleaf 4, which ends the list.
  EXPECT_EQ(DataCacheSizeOf(cpu), (DataCacheSize{PixStatusOk, 8 * MiB}));
  EXPECT_EQ(DataCacheSizeOf(WithDescriptor(0x49)), (DataCacheSize{PixStatusOk, 4 * MiB}));
  EXPECT_EQ(DataCacheSizeOf(WithDescriptor(0x2C)), missing);
  EXPECT_EQ(DataCacheSizeOf(DescribedProcessor(4)), missing);
  EXPECT_EQ(DataCacheSizeOf(DescribedProcessor(1)), unsupported);
  // OfAnotherVendor changes cpu itself, so this check has to come last.
  EXPECT_EQ(DataCacheSizeOf(cpu.OfAnotherVendor()), unsupported);
}

TEST(Processor, TheReferenceVendorNeedsEachOfItsThreeWordsInItsOwnRegister) {
  const CpuidRecord reference = DescribedProcessor(0x16).Query(0, 0);
  EXPECT_TRUE(CpuIsReferenceVendor(DescribedProcessor(0x16)));
  CpuidRecord swapped = reference;
  std::swap(swapped.ecx, swapped.edx);
  CpuidRecord others[] = {swapped, reference, reference, reference};
  // One flipped bit in the top byte of a single word shows that each word is compared, and to its
  // full width.
  others[1].ebx ^= 1u << 24;
  others[2].ecx ^= 1u << 24;
  others[3].edx ^= 1u << 24;
  for (const CpuidRecord& other : others) {
    EXPECT_FALSE(CpuIsReferenceVendor(DescribedProcessor(0x16).Set(0, other)));
  }
}

TEST(Processor, EachFeatureHasItsOwnBit) {
  const struct {
    bool CpuFeatures::*flag;
    CpuidRecord leaf;
  } features[] = {
      {&CpuFeatures::tsc, {0, 0, 0, 1 << 4}},
      {&CpuFeatures::mmx, {0, 0, 0, 1 << 23}},
      {&CpuFeatures::sse, {0, 0, 0, 1 << 25}},
      {&CpuFeatures::sse2, {0, 0, 0, 1 << 26}},
      {&CpuFeatures::sse3, {0, 0, 1 << 0, 1 << 28}},  // one logical processor: no hyper-threading
      {&CpuFeatures::ssse3, {0, 0, 1 << 9, 0}},
      {&CpuFeatures::sse41, {0, 0, 1 << 19, 0}},
      {&CpuFeatures::sse42, {0, 0, 1 << 20, 0}},
      {&CpuFeatures::movbe, {0, 0, 1 << 22 | 1 << 28, 0}},  // AVX that the system does not save
      {&CpuFeatures::hyperThreading, {0, 2 << 16, 0, 1 << 28}},
  };
  for (const auto& present : features) {
    CpuFeatures found;
    CpuGetFeatures(&found, DescribedProcessor(1).Set(1, present.leaf));
    // The addresses are equal only for the row that built this processor, so its flag must be set
    // and the other nine clear, despite the extra bits some rows carry.
    for (const auto& feature : features) EXPECT_EQ(found.*feature.flag, &feature == &present);
    EXPECT_FALSE(found.avx);
  }
}

TEST(Processor, DescriptionUsesOnlyTheLeavesThatExist) {
  DescribedProcessor cpu(4);
  cpu.Set(1, {0x0AB5'2634, 0, 0, 0x1234})
      .Set(2, {0x11, 0, 0, 0x22})
      .Set(4, {5u << 26, 0, 0, 0})
      .Set(0x80000000, {0x80000001, 0, 0, 0})
      .Set(0x80000001, {0, 0, 0, 1 << 29});
  CpuFeatures found;
  CpuGetFeatures(&found, cpu);
  // The signature 0x0AB52634 splits from the low end into stepping 4, model 3, family 6, type 2,
  // extended model 5 and extended family 0xAB. The extended parts are reported apart, not added
  // in. Leaf 4 holds the core count less one, so 5 means 6.
  EXPECT_EQ(std::tie(found.stepping, found.model, found.family, found.type, found.extendedModel,
                     found.extendedFamily),
            std::tuple(4, 3, 6, 2, 5, 0xAB));
  EXPECT_EQ(std::tie(found.featureWord, found.cacheDescriptorsEax, found.cacheDescriptorsEdx),
            std::tuple(0x1234u, 0x11u, 0x22u));
  EXPECT_EQ(std::tie(found.coresPerPackage, found.longMode), std::tuple(6, true));

  // The contents of leaf 4 and 0x80000001 are still there, but the lowered maxima put them out of
  // reach. Since found is reused, the call must also overwrite the earlier 6 and true.
  CpuGetFeatures(&found, cpu.Set(0, {3, 0, 0, 0}).Set(0x80000000, {0x80000000, 0, 0, 0}));
  EXPECT_EQ(std::tie(found.coresPerPackage, found.longMode), std::tuple(1, false));
}

TEST(Processor, ThisOneAgreesWithTheCompilersRuntime) {
  EXPECT_TRUE(CpuidAvailable());
  EXPECT_TRUE(CpuHasSse2());
  EXPECT_EQ(CpuHasSse41(), __builtin_cpu_supports("sse4.1") != 0);
  EXPECT_EQ(CpuHasAvx(), __builtin_cpu_supports("avx") != 0);
  const std::uint64_t before = CpuReadTimeStamp();
  CpuidMaxLeaf();
  EXPECT_NE(CpuReadTimeStamp(), before);
}

}  // namespace
}  // namespace pix
