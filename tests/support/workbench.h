// A scratch folder of scripted clips and outputs, for driving the module with real child processes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "morvane/records.h"
#include "support/scripts.h"

namespace scripted {

// What the scripted encoder received for one output file.
struct Recording {
  std::wstring command_line;  // empty when no encoder was started for the file
  int width = 0;              // 1 x 1 with Keep::CentrePixel
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::vector<std::int16_t> samples;

  int FrameCount() const { return pixels.empty() ? 0 : pixels.size() / (width * height); }
  std::uint32_t Pixel(int frame, int x, int y) const {
    return pixels.at((static_cast<std::size_t>(frame) * height + y) * width + x);
  }
  // One for each frame: compare them with FrameTag.
  std::vector<std::uint32_t> CentrePixels() const;
};

class Workbench {
 public:
  Workbench();
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  std::filesystem::path PathOf(const std::wstring& name) const { return folder_ / name; }

  // Writes the clip's file, and returns an item that plays all of it at unity volume.
  MediaItem AddClip(const ClipScript& clip = {}, const std::wstring& name = L"");

  // 64 x 48 at 25 frames a second, with 44100 Hz stereo.
  CodecParameter Output(const std::wstring& name = L"out.raw") const;

  // For the output of that name, or without a name for all that have no script of their own.
  void ScriptEncoder(const EncoderScript& script, const std::wstring& name = L"") const;

  Recording Recorded(const std::wstring& name = L"out.raw") const;

  // The decoder hosts that have started on the item's file so far.
  static std::vector<DecoderLaunch> Launches(const MediaItem& item);

  // Lets a host go on that stalls, or is going to, on this clip or output.
  static void Resume(const std::filesystem::path& file);

  // What has been logged since this workbench was made. Each test program has a log of its own.
  std::string Log() const;

  static std::filesystem::path LogPath();

 private:
  std::filesystem::path folder_;
  std::size_t logStart_;
  int clipCount_ = 0;
};

}  // namespace scripted
