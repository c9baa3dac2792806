// Making MediaItem records from files and from the flags that edit a clip.
#pragma once

#include <morvane/morvane.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "pictures.h"

namespace cli {

// An item for the whole file. With a thumbnail path, a picture is written there as well.
MediaItem ProbeClip(const std::wstring& path, const std::wstring& thumbnail = L"");

// A looping background track.
MediaItem ProbeMusic(const std::wstring& path);

// --trim, --crop, --rotate, --logo, --text and --fade.
struct ClipEdits {
  std::vector<std::int64_t> trim;  // none, or from and to
  std::vector<int> crop;           // none, or x, y, width and height
  int rotation = 0;
  std::wstring logo;
  std::wstring text;
  std::int64_t fade = 0;
};

ClipEdits TakeClipEdits(Arguments& arguments);

// Probes the file and applies the edits. The crop rectangle is always filled in.
MediaItem MakeClip(const std::wstring& path, const ClipEdits& edits);

// The size of the clip's picture after its crop and any quarter turn.
Size EditedSize(const MediaItem& clip);

}  // namespace cli
