#include "hosts/shared_memory.h"

#include <utility>

namespace morvane {
namespace {

DWORD HighWord(std::int64_t value) { return static_cast<DWORD>(value >> 32); }
DWORD LowWord(std::int64_t value) { return static_cast<DWORD>(value); }

}  // namespace

UniqueHandle CreateSharedMapping(std::int64_t size) {
  SECURITY_ATTRIBUTES attributes = InheritableAttributes();
  return UniqueHandle(CreateFileMappingW(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE,
                                         HighWord(size), LowWord(size), nullptr));
}

UniqueHandle CreateSharedEvent() {
  SECURITY_ATTRIBUTES attributes = InheritableAttributes();
  return UniqueHandle(CreateEventW(&attributes, FALSE, FALSE, nullptr));
}

UniqueHandle CopyInheritedHandle(SharedHandle handle) {
  HANDLE copy = nullptr;
  DuplicateHandle(GetCurrentProcess(), FromShared(handle), GetCurrentProcess(), &copy, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  return UniqueHandle(copy);
}

void* MapSharedBytes(HANDLE mapping, std::int64_t offset, std::int64_t size) {
  if (mapping == nullptr || !std::in_range<SIZE_T>(size)) return nullptr;
  return MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, HighWord(offset), LowWord(offset),
                       static_cast<SIZE_T>(size));
}

}  // namespace morvane
