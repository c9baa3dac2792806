// What a test tells the scripted hosts to do, and what they deliver. A clip's "media file" is its
// ClipScript; both hosts leave their reports in files beside the one that they were given.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "hosts/protocol.h"

namespace scripted {

constexpr std::int64_t kSecond = 1'000'000;

enum class Picture {
  Tagged,      // one colour, FrameTag(id, frame), which survives resizing
  Coordinates  // red is x, green is y and blue is the frame number, each modulo 256
};

enum class DecoderFault {
  None,
  Die,       // exits with both streams unended, once each has delivered all up to fault_time
  Stall,     // delivers up to fault_time, then waits for Workbench::Resume
  Deaf,      // delivers nothing and answers no seek
  Nonsense,  // from fault_time on, wild counters, slot numbers, slot count and handles
  BadStatus  // a probe describes the file but does not report success
};

struct ClipScript {
  int id = 1;  // 1 to 255
  int width = 64;
  int height = 48;
  std::int64_t duration = 2 * kSecond;
  bool has_video = true;
  bool has_audio = true;
  bool seekable = true;
  Picture picture = Picture::Tagged;
  std::int16_t constant_sample = 0;  // if not 0, the value of every sample
  int repeats = 1;                   // each slot is published this many times
  DecoderFault fault = DecoderFault::None;
  std::int64_t fault_time = 0;  // in the file
};

// Frames and samples are numbered from the start of the file, at the rates that were asked for.
constexpr std::uint32_t FrameTag(int id, std::int64_t frame) {
  return 0xFF000000 | id << 16 | static_cast<std::uint16_t>(frame);
}

constexpr std::uint32_t PixelOf(const ClipScript& clip, std::int64_t frame, int x, int y) {
  if (clip.picture == Picture::Tagged) return FrameTag(clip.id, frame);
  return 0xFF000000 | (x & 0xFF) << 16 | (y & 0xFF) << 8 | static_cast<std::uint8_t>(frame);
}

// Never 0, and with a prime period, so that silence and a slip of any usual length both show.
constexpr std::int16_t SampleOf(const ClipScript& clip, std::int64_t sampleFrame, int channel) {
  constexpr int kPeriod = 16381;
  if (clip.constant_sample != 0) return clip.constant_sample;
  return static_cast<std::int16_t>(1 + (sampleFrame + 1000 * clip.id + 5000 * channel) % kPeriod);
}

constexpr int kAudioStreamId = 7;

// What a probe reports.
inline MediaInfo Describe(const ClipScript& clip) {
  MediaInfo info{};
  info.duration = clip.duration;
  info.seekable = clip.seekable;
  info.has_video = clip.has_video;
  info.width = clip.has_video ? clip.width : 0;
  info.height = clip.has_video ? clip.height : 0;
  info.audio_stream_count = clip.has_audio;
  AudioStreamInfo& stream = info.audio_streams[0];
  stream.stream_id = kAudioStreamId;
  stream.present = stream.audio_value_a = stream.audio_value_b = clip.has_audio;
  return info;
}

// One start of the decoder host, with the control block as it found it.
struct DecoderLaunch {
  DWORD process_id;
  alignas(8) std::uint8_t block_bytes[sizeof(morvane::HostControlBlock)];

  const morvane::HostControlBlock& Block() const {
    return *reinterpret_cast<const morvane::HostControlBlock*>(block_bytes);
  }
};

enum class EncoderFault {
  None,
  ExitAtStart,
  NeverReady,
  Die,       // exits with exit_code on reaching fault_frame
  Stall,     // on reaching fault_frame, waits for Workbench::Resume
  FailAtEnd  // records everything, then exits with exit_code
};

enum class Keep { AllPixels, CentrePixel, Nothing };

struct EncoderScript {
  Keep keep = Keep::AllPixels;  // with Nothing, no sound is kept either
  EncoderFault fault = EncoderFault::None;
  int fault_frame = 0;  // in an output without video, any sound reaches it
  int exit_code = 1;
};

// An output's script is the one beside it or, failing that, the folder's.
constexpr wchar_t kScriptSuffix[] = L".script";
constexpr wchar_t kFolderScript[] = L"encoder.script";
constexpr wchar_t kLaunchesSuffix[] = L".launches";
constexpr wchar_t kResumeSuffix[] = L".resume";
constexpr wchar_t kSoundSuffix[] = L".pcm";
constexpr wchar_t kCommandLineSuffix[] = L".command";
constexpr wchar_t kFrameSizeSuffix[] = L".size";

inline std::filesystem::path Beside(std::filesystem::path file, const wchar_t* suffix) {
  return file += suffix;
}

template <class Record>
void WriteRecords(const std::filesystem::path& file, std::span<const Record> records,
                  std::ios::openmode mode = std::ios::trunc) {
  std::ofstream(file, std::ios::binary | mode)
      .write(reinterpret_cast<const char*>(records.data()), records.size_bytes());
}

// Empty for a missing file.
template <class Record>
std::vector<Record> ReadRecords(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) return {};
  std::vector<Record> records(static_cast<std::size_t>(stream.tellg()) / sizeof(Record));
  stream.seekg(0).read(reinterpret_cast<char*>(records.data()), records.size() * sizeof(Record));
  return records;
}

inline bool Resumed(const std::filesystem::path& file) {
  return GetFileAttributesW(Beside(file, kResumeSuffix).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace scripted
