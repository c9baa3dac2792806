/*
 * Fills in the common part of a host's control block and launches the host on it, passing the
 * block's mapping handle as a number on the command line.
 */
#include "hosts/decoder_host.h"

#include <iterator>
#include <utility>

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
                      std::vector<HANDLE> otherHandles, DWORD priorityClass) {
  wchar_t commandLine[1024];
  const std::int64_t mapping = ToShared(controlMapping);
  // Folder C:\App and mapping 420 give "C:\App\belmire.exe" 420. The error is set by hand when the
  // text does not fit, since callers ask GetLastError().
  if (FAILED(FormatWideBounded(commandLine, std::size(commandLine), L"\"%ls\\belmire.exe\" %I64u",
                               folder.c_str(), mapping))) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return false;
  }
  // Without the backslash, "C:" would mean that drive's current directory.
  const std::wstring directory = folder + L'\\';
  // An inherited handle keeps its value in the child, so the number above holds there too.
  otherHandles.push_back(controlMapping);
  return host.Start({.commandLine = commandLine,
                     .directory = directory.c_str(),
                     .priorityClass = priorityClass,
                     .handles = std::move(otherHandles)});
}

}  // namespace morvane
