#include "media/segment_name.h"

namespace morvane {

std::wstring SegmentName(std::wstring_view basePath, int number) {
  // A dot before the last separator belongs to a folder's name.
  const std::size_t last = basePath.find_last_of(L".\\/");
  const bool hasExtension = last != std::wstring_view::npos && basePath[last] == L'.';
  std::wstring name(basePath);
  name.insert(hasExtension ? last : name.size(), L"_" + std::to_wstring(number));
  return name;
}

}  // namespace morvane
