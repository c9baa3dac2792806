// Unnamed mappings and events that a child process inherits.
#pragma once

#include <cstdint>

#include "hosts/protocol.h"
#include "platform/resources.h"

namespace morvane {

// Zero-filled and backed by the paging file. Null on failure.
UniqueHandle CreateSharedMapping(std::int64_t size);

// Auto-reset and not set. Null on failure.
UniqueHandle CreateSharedEvent();

// A copy of an inherited handle, for the child to own.
UniqueHandle CopyInheritedHandle(SharedHandle handle);

void* MapSharedBytes(HANDLE mapping, std::int64_t offset, std::int64_t size);

// Null on failure.
template <class Content>
UniqueView<Content> MapShared(HANDLE mapping, std::int64_t offset = 0,
                              std::int64_t size = sizeof(Content)) {
  return UniqueView<Content>(static_cast<Content*>(MapSharedBytes(mapping, offset, size)));
}

}  // namespace morvane
