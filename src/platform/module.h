// What the module knows and starts once per process.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace morvane {

// The DLL's own handle, set when it is loaded. Window classes are registered with it.
inline HINSTANCE ModuleInstance = nullptr;

// The folder of the running executable (not of the DLL), without a closing backslash.
std::optional<std::wstring> ExecutableFolder();

// Starts GDI+ the first time any thread asks. A failed start is not tried again, and GDI+ is never
// shut down. Returns whether it runs.
bool StartGdiplus();

}  // namespace morvane
