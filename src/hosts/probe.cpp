#include "hosts/probe.h"

#include <iterator>

#include "hosts/decoder_host.h"
#include "hosts/shared_memory.h"
#include "platform/module.h"
#include "platform/text.h"

namespace morvane {
namespace {

ProbeReport GaveUpAt(ProbeFault fault) { return {.fault = fault, .error = GetLastError()}; }

}  // namespace

ProbeReport RunProbe(const ProbeRequest& request) {
  const UniqueHandle event = CreateSharedEvent();
  if (!event) return GaveUpAt(ProbeFault::Event);
  const UniqueHandle mapping = CreateSharedMapping(sizeof(HostControlBlock));
  if (!mapping) return GaveUpAt(ProbeFault::Mapping);
  const auto block = MapShared<HostControlBlock>(mapping.get());
  if (!block) return GaveUpAt(ProbeFault::View);

  PrepareControlBlock(*block, HostCommandProbe);
  block->start_time = request.thumbnail_time;
  block->probe_option = request.probe_option;
  if (!StoreText(block->path, request.path) ||
      !StoreText(block->media_info.thumbnail_path, request.thumbnail_path)) {
    return {.fault = ProbeFault::Path, .error = ERROR_FILENAME_EXCED_RANGE};
  }

  const std::optional<std::wstring> folder = ExecutableFolder();
  if (!folder) return GaveUpAt(ProbeFault::ModuleName);
  HostProcess host;
  if (!StartDecoderHost(host, *folder, mapping.get(), {event.get()})) {
    return GaveUpAt(ProbeFault::Process);
  }

  const HANDLE endings[] = {event.get(), host.Process()};
  WaitForMultipleObjects(std::size(endings), endings, FALSE, INFINITE);
  return {.host_status = block->host_status, .media_info = block->media_info};
}

}  // namespace morvane
