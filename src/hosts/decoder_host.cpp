#include "hosts/decoder_host.h"

#include <iterator>

#include "platform/log.h"
#include "platform/text.h"

namespace morvane {

void PrepareControlBlock(HostControlBlock& block, HostCommand command) {
  block.struct_size = sizeof block;
  block.command = command;
  block.host_status = -1;
  block.log_file = ToShared(LogFileHandle());
}

bool StartDecoderHost(HostProcess& host, const std::wstring& folder, HANDLE controlMapping,
                      DWORD priorityClass) {
  wchar_t commandLine[1024];
  const std::int64_t mapping = ToShared(controlMapping);
  if (FAILED(FormatWideBounded(commandLine, std::size(commandLine), L"\"%ls\\belmire.exe\" %I64u",
                               folder.c_str(), mapping))) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return false;
  }
  // Without the backslash, "C:" would mean that drive's current directory.
  return host.Start(commandLine, (folder + L'\\').c_str(), priorityClass);
}

}  // namespace morvane
