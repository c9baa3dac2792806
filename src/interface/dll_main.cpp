// The module's start-up.
#include <windows.h>

#include <clocale>

#include "platform/module.h"

namespace {

// Narrow file names are in the system's ANSI code page, and the C library has to be told so.
void UseSystemCodePage() {
  char locale[64] = ".";
  GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE, locale + 1, sizeof locale - 1);
  std::setlocale(LC_ALL, locale);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    morvane::ModuleInstance = instance;
    UseSystemCodePage();
  }
  return TRUE;
}
