// The output of a conversion, and running one with a progress line and Ctrl-C.
#pragma once

#include <morvane/morvane.h>

#include <functional>
#include <span>
#include <string>

#include "arguments.h"
#include "pictures.h"

namespace cli {

struct Output {
  std::wstring name;  // as the user gave it
  CodecParameter params{};
};

// 30 frames a second and 48 kHz stereo, with codecs that suit the name's extension, and no size
// yet.
Output MakeOutput(const std::wstring& name);

// From -o, --size and --fps.
Output TakeOutput(Arguments& arguments);

// Unless it has one. The sides are made even, as most players need them to be.
void SetDefaultSize(Output& output, Size size);

// Runs one of Morvane's OnCurThread functions. Throws if it fails or is interrupted.
void RunJob(const Output& output, const std::function<int(TimeLineConverter*)>& convert);

// `music`, which may be null, replaces the clips' own sound.
void ConvertClips(std::span<const MediaItem> clips, MediaItem* music, Output output);

}  // namespace cli
