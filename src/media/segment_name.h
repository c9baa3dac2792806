// The file names of an output that is cut into segments.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// Puts "_number" before the extension of the path's file name, or after a name that has none.
std::wstring SegmentName(std::wstring_view basePath, int number);

}  // namespace morvane
