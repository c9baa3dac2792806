// The thread of a conversion that runs in the background.
#include "conversion/conversion.h"
#include "conversion/setup.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace morvane {
namespace {

// A reference to the module that holds this code. Nobody joins the thread, and a host may unload
// the DLL as soon as it hears of the end, so the thread keeps it loaded until it exits.
HMODULE OwnModule(DWORD flags) {
  static const char anchor = 0;
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | flags, &anchor, &module);
  return module;
}

void RunLoop(TimeLineConverter& converter) {
  LatestConversion(converter.run)->thread = GetCurrentThreadId();
  if (converter.conversion.image_mode) {
    ConvertImageSequence(converter);
  } else {
    ConvertList(converter);
  }
}

DWORD WINAPI ConversionThread(void* converter) {
  RunLoop(*static_cast<TimeLineConverter*>(converter));
  FreeLibraryAndExitThread(OwnModule(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT), 0);
}

}  // namespace

int StartConversionThread(TimeLineConverter& converter) {
  // The job leaves this thread, whose aborts must from now on wait for it.
  LatestConversion(converter.run)->thread = 0;
  const HMODULE module = OwnModule(0);
  const UniqueHandle thread(CreateThread(nullptr, 0, ConversionThread, &converter, 0, nullptr));
  if (thread) return MorvaneOk;

  LogWrite(LogError, "Cannot convert: no thread could be started (%lu).\n", GetLastError());
  FreeLibrary(module);
  AbandonJob(converter);
  return MorvaneFailed;
}

}  // namespace morvane
