// A processor that exists only as identification data.
#pragma once

#include <map>
#include <utility>

#include "imaging/core/processor.h"

namespace pix {

class DescribedProcessor final : public Processor {
 public:
  // One of the reference vendor, whose leaves are all zeros until they are set.
  explicit DescribedProcessor(std::uint32_t maxLeaf) {
    Set(0, {maxLeaf, 0x756E6547, 0x6C65746E, 0x49656E69});
  }

  DescribedProcessor& Set(std::uint32_t leaf, CpuidRecord record, std::uint32_t subleaf = 0) {
    leaves_[{leaf, subleaf}] = record;
    return *this;
  }

  DescribedProcessor& OfAnotherVendor() {
    leaves_[{0, 0}].ecx ^= 1;
    return *this;
  }

  CpuidRecord Query(std::uint32_t leaf, std::uint32_t subleaf) const override {
    const auto found = leaves_.find({leaf, subleaf});
    return found == leaves_.end() ? CpuidRecord{} : found->second;
  }

 private:
  std::map<std::pair<std::uint32_t, std::uint32_t>, CpuidRecord> leaves_;
};

// Reports one cache through leaf 2.
inline DescribedProcessor WithDescriptor(std::uint8_t descriptor) {
  return DescribedProcessor(2).Set(2, {1, descriptor, 0, 0});
}

}  // namespace pix
