// The sound of a file as one unbroken run of PCM. It follows the timestamps, so that it stays with
// the picture: a gap or a late start becomes silence, and an overlap is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "belmire/track.h"
#include "hosts/protocol.h"

namespace morvane {

class Sound {
 public:
  Sound(const std::wstring& path, const HostControlBlock& request, std::int64_t from);

  // The next piece, valid until the next call, which may be empty. None at the end.
  std::optional<std::span<const std::uint8_t>> Next();

  // The time in the file at which the pieces so far end.
  std::int64_t Time() const { return from_ + av_rescale(delivered_, AV_TIME_BASE, rate_); }

 private:
  bool Refill();
  void PrepareResampler(const AVFrame& frame);
  void FollowTimestamp(const AVFrame& frame);

  const int rate_;
  const int channels_;
  const AVSampleFormat format_;
  const int sampleFrameBytes_;
  const std::int64_t from_;
  Track track_;
  UniqueResampler resampler_;
  std::tuple<int, int, int> resamplerInput_;  // format, rate and channels

  // Positions count sample frames from `from_`.
  std::vector<std::uint8_t> converted_;
  std::int64_t convertedStart_ = 0;
  std::int64_t convertedEnd_ = 0;
  std::int64_t delivered_ = 0;
  bool placed_ = false;
  std::vector<std::uint8_t> silence_;
};

}  // namespace morvane
