// Counts the module's calls into the effects library. While an EffectCalls lives, the module's
// import table points at counting functions that pass each call on to the library. One at a time.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "opalith/opalith.h"

namespace scripted {

class EffectCalls {
 public:
  EffectCalls() {
    newInstance_ = Opalith_NewInstance;
    destory_ = Opalith_Destory;
    Redirect(reinterpret_cast<void*>(newInstance_), reinterpret_cast<void*>(&CountNew));
    Redirect(reinterpret_cast<void*>(destory_), reinterpret_cast<void*>(&CountDestory));
  }

  ~EffectCalls() {
    Redirect(reinterpret_cast<void*>(&CountNew), reinterpret_cast<void*>(newInstance_));
    Redirect(reinterpret_cast<void*>(&CountDestory), reinterpret_cast<void*>(destory_));
    const std::lock_guard lock(lock_);
    made_.clear();
    releases_.clear();
  }

  EffectCalls(const EffectCalls&) = delete;
  EffectCalls& operator=(const EffectCalls&) = delete;

  // The instances that the library made for the module, in order.
  std::vector<OpalithInstance*> Made() const {
    const std::lock_guard lock(lock_);
    return made_;
  }

  int ReleasesOf(OpalithInstance* instance) const {
    const std::lock_guard lock(lock_);
    const auto found = releases_.find(instance);
    return found == releases_.end() ? 0 : found->second;
  }

 private:
  using NewInstance = OpalithInstance*(OPALITH_CALL*)(int);
  using Destory = int(OPALITH_CALL*)(OpalithInstance*);

  static OpalithInstance* OPALITH_CALL CountNew(int effectId) {
    OpalithInstance* instance = newInstance_(effectId);
    const std::lock_guard lock(lock_);
    made_.push_back(instance);
    return instance;
  }

  // A second release of an instance is counted but kept from the library, which would free it
  // twice.
  static int OPALITH_CALL CountDestory(OpalithInstance* instance) {
    {
      const std::lock_guard lock(lock_);
      if (++releases_[instance] > 1) return 0;
    }
    return destory_(instance);
  }

  // Points every entry of the module's import table that holds `from` at `to`.
  static void Redirect(void* from, void* to) {
    auto* base = reinterpret_cast<std::uint8_t*>(GetModuleHandleW(L"MorvaneDLL.dll"));
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* library =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
      for (auto* slot = reinterpret_cast<void**>(base + library->FirstThunk); *slot != nullptr;
           ++slot) {
        if (*slot != from) continue;
        DWORD protection = 0;
        VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
        *slot = to;
        VirtualProtect(slot, sizeof *slot, protection, &protection);
      }
    }
  }

  static inline NewInstance newInstance_ = nullptr;
  static inline Destory destory_ = nullptr;
  static inline std::mutex lock_;
  static inline std::vector<OpalithInstance*> made_;
  static inline std::map<OpalithInstance*, int> releases_;
};

}  // namespace scripted
