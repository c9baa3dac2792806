/*
 * Resolves paths, compares files by what they are on disk and not by how their names are spelled,
 * and copies text into fixed-size fields, throwing a Failure where going on would lose data.
 */
#include "files.h"

#include <windows.h>

#include <filesystem>
#include <optional>
#include <tuple>

#include "console.h"

namespace cli {
namespace {

using FileIdentity = std::tuple<DWORD, DWORD, DWORD>;

// Access 0 is enough to ask for a file's identity. Two spellings of a path, or two hard links,
// give the same volume and index. A file that cannot be opened, such as one that does not exist
// yet, gives nothing.
std::optional<FileIdentity> IdentityOf(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION found{};
  GetFileInformationByHandle(file, &found);
  CloseHandle(file);
  return FileIdentity{found.dwVolumeSerialNumber, found.nFileIndexHigh, found.nFileIndexLow};
}

}  // namespace

std::wstring FullPath(const std::wstring& path) {
  // The first call returns the length with the terminator, the second without it, so the resize
  // drops the extra character: 9, then 8 for C:\a.mp4.
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(GetFullPathNameW(path.c_str(), full.size(), full.data(), nullptr));
  return full;
}

bool FileExists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RefuseToOverwrite(const std::wstring& output, std::span<const std::wstring> inputs) {
  const std::optional<FileIdentity> identity = IdentityOf(output);
  if (!identity) return;
  for (const std::wstring& input : inputs) {
    if (IdentityOf(input) == identity) throw Failure{L"will not write over the input " + output};
  }
}

void Store(std::span<wchar_t> field, const std::wstring& text) {
  // Equal sizes are refused too, because the terminator needs a place: a field of 260 takes at
  // most 259 characters.
  if (text.size() >= field.size()) throw Failure{L"too long: " + text};
  field[text.copy(field.data(), text.size())] = L'\0';
}

std::wstring TemporaryPath(const std::wstring& name) {
  // The process id keeps two running copies of the program from sharing a file.
  const std::wstring prefix = L"morvane-" + std::to_wstring(GetCurrentProcessId()) + L"-";
  return std::filesystem::temp_directory_path() / (prefix + name);
}

}  // namespace cli
