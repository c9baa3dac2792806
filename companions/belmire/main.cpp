// belmire.exe, the decoder host: an adapter between the module's protocol and FFmpeg's libraries.
#include <cstdlib>

#include "belmire/commands.h"
#include "common/decoder_link.h"
#include "libav/libav.h"
#include "platform/log.h"
#include "platform/text.h"

using namespace morvane;

// Shared with the stream sources in decode.cpp, which log a failure themselves before they end the
// process.
void morvane::LogFailure(const HostControlBlock& block, const std::exception& error) {
  LogWrite(LogError, "belmire: %s: %s\n", WideToUtf8(MediaPath(block)).c_str(), error.what());
}

int wmain(int count, wchar_t** arguments) {
  const auto block = AttachControlBlock({arguments, arguments + count});
  // Without the block there is neither a command nor a path to work with.
  if (!block) return EXIT_FAILURE;
  StartHost();
  try {
    if (block->command == HostCommandProbe) {
      Probe(*block);
    } else {
      Decode(*block);
    }
    // Only a probe gets here: Decode ends by throwing, never by returning.
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogFailure(*block, error);
    return EXIT_FAILURE;
  }
}
