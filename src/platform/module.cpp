#include "platform/module.h"

#include <objidl.h>
// The GDI+ header relies on the declarations above.
#include <gdiplus.h>

namespace morvane {
namespace {

bool StartGdiplusVersion(UINT32 version) {
  // Version 2 reads one more member than the plain input has.
  struct {
    Gdiplus::GdiplusStartupInput input;
    INT startupParameters = 0;
  } extended;
  extended.input.GdiplusVersion = version;
  ULONG_PTR token = 0;
  return Gdiplus::GdiplusStartup(&token, &extended.input, nullptr) == Gdiplus::Ok;
}

}  // namespace

std::optional<std::wstring> ExecutableFolder() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
  const std::size_t separator = path.rfind(L'\\');
  if (separator == std::wstring::npos) return std::nullopt;
  return path.substr(0, separator);
}

bool StartGdiplus() {
  static const bool started = StartGdiplusVersion(2) || StartGdiplusVersion(1);
  return started;
}

}  // namespace morvane
