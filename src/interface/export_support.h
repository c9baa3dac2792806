// What the exports have in common.
#pragma once

#include <exception>
#include <type_traits>

#include "platform/log.h"
#include "session/converter.h"

namespace morvane {

// Runs the body of an export. An exception, which means that memory ran out, must not reach the
// host, so it becomes `failure`.
template <class Body>
std::invoke_result_t<Body> Guarded(Body body, int failure = MorvaneFailed) noexcept {
  try {
    return body();
  } catch (const std::exception& error) {
    LogWrite(LogError, "Unexpected failure: %s\n", error.what());
    return static_cast<std::invoke_result_t<Body>>(failure);
  }
}

// Runs body(converter), or gives MorvaneFailed when there is no converter.
template <class Body, class Result = std::invoke_result_t<Body, TimeLineConverter&>>
Result WithConverter(TimeLineConverter* converter, Body body) noexcept {
  if (converter == nullptr) return static_cast<Result>(MorvaneFailed);
  return Guarded([&] { return body(*converter); });
}

// The callback of a job that the reset aborts may start the next one, on a new current converter.
// That has to end too, or it would run on out of everybody's reach.
inline void ResetCurrentConverter() {
  for (TimeLineConverter* done = nullptr; done != CurrentConverter;) {
    done = CurrentConverter;
    WithConverter(done, TimeLineConverter_Reset);
  }
}

// Makes a new converter the current one. Null, with nothing changed, when memory is short.
inline TimeLineConverter* InstallNewConverter() {
  TimeLineConverter* converter = TimeLineConverter_Construct();
  if (converter != nullptr) CurrentConverter = converter;
  return converter;
}

}  // namespace morvane
