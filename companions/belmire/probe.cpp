// Describing a file and taking its thumbnail.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "belmire/commands.h"
#include "belmire/pictures.h"
#include "common/decoder_link.h"
#include "platform/buffers.h"
#include "platform/log.h"
#include "platform/text.h"

namespace morvane {
namespace {

// Entries fill up without gaps, while stream_id keeps the stream's index in the file, the number
// by which Track later picks an audio stream. With video at index 0 and sound at 1 and 2, entries
// 0 and 1 get the ids 1 and 2.
void DescribeAudio(const MediaFile& file, MediaInfo& info) {
  for (const AVStream* stream : file.Streams()) {
    const AVCodecParameters& format = *stream->codecpar;
    const bool usable = format.codec_type == AVMEDIA_TYPE_AUDIO && format.sample_rate > 0 &&
                        format.ch_layout.nb_channels > 0;
    if (!usable || info.audio_stream_count == MorvaneMaxAudioStreams) continue;
    AudioStreamInfo& described = info.audio_streams[info.audio_stream_count++];
    described.stream_id = stream->index;
    described.present = 1;
    described.audio_value_a = format.sample_rate;
    described.audio_value_b = format.ch_layout.nb_channels;
  }
}

// Fields are only set or counted up, so has_video and audio_stream_count must be zero on entry.
void Describe(const std::wstring& path, MediaInfo& info) {
  MediaFile file(path);
  if (const AVStream* video = file.VideoStream(); video && video->codecpar->width > 0) {
    info.has_video = 1;
    info.width = video->codecpar->width;
    info.height = video->codecpar->height;
  }
  DescribeAudio(file, info);
  if (!info.has_video && info.audio_stream_count == 0) {
    throw MediaError("it holds neither picture nor sound");
  }
  info.seekable = file.Seekable();
  info.duration = file.Duration();
}

void WriteBitmap(const std::filesystem::path& path, std::span<const std::uint8_t> pixels, int width,
                 int height) {
  // Rows of 32-bit pixels already end on the four-byte boundary that the format asks for, so
  // packed rows can be written as they are.
  BITMAPINFOHEADER format{};
  format.biSize = sizeof format;
  format.biWidth = width;
  format.biHeight = -height;  // top-down
  format.biPlanes = 1;
  format.biBitCount = 32;
  BITMAPFILEHEADER header{};
  header.bfType = 'B' | 'M' << 8;
  // The pixels follow both headers directly: 14 + 40 = 54 bytes.
  header.bfOffBits = sizeof header + sizeof format;
  header.bfSize = header.bfOffBits + pixels.size();

  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(&format), sizeof format);
  file.write(reinterpret_cast<const char*>(pixels.data()), pixels.size());
  // Flushing brings a failed write to light here, where it can still throw; the destructor would
  // swallow it. An earlier failure sticks to the stream and shows here too.
  if (!file.flush()) throw MediaError("cannot write " + WideToUtf8(path.native()));
}

void WriteThumbnail(const HostControlBlock& block) {
  const MediaInfo& info = block.media_info;
  const std::wstring target = NarrowToWide(FixedText(info.thumbnail_path).value_or(""), CP_ACP);
  const std::optional<int> bytes = FrameBytes(info.width, info.height);
  if (target.empty() || !bytes) return;

  const std::int64_t time = std::min({block.start_time, info.duration});
  Pictures pictures(MediaPath(block), time);
  // With a period of one second, a shorter gap between pictures sets the leeway: 40000
  // microseconds give 40000 / 16 * 7 = 17500. This call must come before Render, which needs a
  // current picture.
  pictures.AdvanceTo(time, AV_TIME_BASE, false);
  std::vector<std::uint8_t> pixels(*bytes);
  pictures.Render(pixels.data(), info.width, info.height);
  WriteBitmap(target, pixels, info.width, info.height);
}

}  // namespace

void Probe(HostControlBlock& block) {
  Describe(MediaPath(block), block.media_info);
  // Set before the thumbnail is tried, so that its failure is only logged. An exception from
  // Describe goes to the caller with host_status untouched.
  block.host_status = 0;
  try {
    WriteThumbnail(block);
  } catch (const std::exception& error) {
    LogWrite(LogWarn, "belmire: no thumbnail: %s\n", error.what());
  }
}

}  // namespace morvane
