// Paths, and putting them into Morvane's records.
#pragma once

#include <span>
#include <string>

namespace cli {

// Morvane needs these: the decoder host does not run in our current directory.
std::wstring FullPath(const std::wstring& path);

bool FileExists(const std::wstring& path);

// Throws if the output is one of the inputs, under whatever name.
void RefuseToOverwrite(const std::wstring& output, std::span<const std::wstring> inputs);

// Throws if the text does not fit.
void Store(std::span<wchar_t> field, const std::wstring& text);

// A path in the temporary folder that is this process's own.
std::wstring TemporaryPath(const std::wstring& name);

}  // namespace cli
