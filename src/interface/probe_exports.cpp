// The exports that describe a media file.
#include <mutex>

#include "hosts/probe.h"
#include "interface/export_support.h"
#include "platform/text.h"

using namespace morvane;

namespace {

constexpr std::int64_t kDefaultThumbnailTime = 3'000'000;

MediaInfo ProbeResult;
std::mutex probeResultLock;

int HandOut(const MediaInfo& description, MediaInfo** info) {
  const std::lock_guard lock(probeResultLock);
  ProbeResult = description;
  *info = &ProbeResult;
  return MorvaneOk;
}

// A name that the code page cannot express becomes empty, which costs only the thumbnail.
std::string ThumbnailPath(const wchar_t* given, const char* fallback) {
  return given != nullptr ? WideToAnsi(given).value_or("") : fallback;
}

// A format for the system's error code.
const char* MessageOf(ProbeFault fault) {
  switch (fault) {
    case ProbeFault::Event:
      return "Failed to get the file information when creating the event. Error Code: %d\r\n";
    case ProbeFault::Mapping:
      return "Failed to get the file information when creating the FileMapping. Error Code: %d\r\n";
    case ProbeFault::View:
      return "Failed to get the file information when MapViewOfFile. Error Code: %d\r\n";
    case ProbeFault::ModuleName:
      return "Failed to get the file information when get module name. Error Code: %d\r\n";
    case ProbeFault::Process:
      return "Failed to get the file information when creating the process. Error Code: %d\r\n";
    default:
      return "Failed to get the file information when copying the path. Error Code: %d\r\n";
  }
}

}  // namespace

int Morvane_GetMediaInfo(const wchar_t* path, const wchar_t* thumbPath, MediaInfo** info,
                         int probeOption) {
  return Guarded([&]() -> int {
    LogWrite(LogInfo, "Getting file information......\r\n");
    if (path == nullptr || info == nullptr) return MorvaneFailed;

    ProbeRequest request{.path = WideToUtf8(path),
                         .thumbnail_path = ThumbnailPath(thumbPath, "D:/tempthumbdata.bmp"),
                         .thumbnail_time = kDefaultThumbnailTime,
                         .probe_option = probeOption};
    if (request.path.empty()) request.path = WideToAnsi(path).value_or("");

    const ProbeReport report = RunProbe(request);
    if (report.fault != ProbeFault::None) {
      LogWrite(LogError, MessageOf(report.fault), static_cast<int>(report.error));
      return MorvaneFailed;
    }
    const MediaInfo& found = report.media_info;
    if (report.host_status != 0 && !found.has_video && found.audio_stream_count <= 0) {
      LogWrite(LogWarn, "Get file information failed.Return code: -1.\r\n");
      return MorvaneFailed;
    }
    return HandOut(found, info);
  });
}

int Morvane_GetMediaInfo2(const wchar_t* path, const wchar_t* thumbPath, MediaInfo** info,
                          int64_t thumbTimeUs) {
  return Guarded([&]() -> int {
    if (path == nullptr || info == nullptr) return MorvaneFailed;
    const std::optional<std::string> narrowPath = WideToAnsi(path);
    if (!narrowPath) return MorvaneFailed;

    const ProbeReport report =
        RunProbe({.path = *narrowPath,
                  .thumbnail_path = ThumbnailPath(thumbPath, "C:/tempthumbdata.bmp"),
                  .thumbnail_time = thumbTimeUs});
    if (report.fault == ProbeFault::Process) return E_FAIL;
    if (report.host_status != 0) return MorvaneFailed;
    return HandOut(report.media_info, info);
  });
}
