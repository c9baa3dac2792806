// Owners of Win32 resources: each releases what it holds when it goes out of scope.
#pragma once

#include <windows.h>

#include <memory>

namespace morvane {

template <auto Release>
struct ReleaseWith {
  void operator()(auto* resource) const { Release(resource); }
};

// Null means none. Pass the result of CreateFile, which fails differently, through OwnFile.
using UniqueHandle = std::unique_ptr<void, ReleaseWith<CloseHandle>>;

template <class Content>
using UniqueView = std::unique_ptr<Content, ReleaseWith<UnmapViewOfFile>>;

inline UniqueHandle OwnFile(HANDLE file) {
  return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Default security, with a handle that child processes inherit.
inline SECURITY_ATTRIBUTES InheritableAttributes() {
  return {.nLength = sizeof(SECURITY_ATTRIBUTES),
          .lpSecurityDescriptor = nullptr,
          .bInheritHandle = TRUE};
}

// A recursive lock, for std::lock_guard and std::unique_lock.
class CriticalSection {
 public:
  CriticalSection() { InitializeCriticalSection(&section_); }
  ~CriticalSection() { DeleteCriticalSection(&section_); }
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  void lock() { EnterCriticalSection(&section_); }
  void unlock() { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_;
};

}  // namespace morvane
