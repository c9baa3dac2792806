// A host application's side of a conversion, and models of what the encoder should receive.
#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "morvane/morvane.h"
#include "platform/resources.h"
#include "support/process.h"
#include "support/workbench.h"

namespace scripted {

using Frames = std::vector<std::uint32_t>;  // one pixel of each
using Samples = std::vector<std::int16_t>;
using Converter = std::unique_ptr<TimeLineConverter, morvane::ReleaseWith<Morvane_DestoryObj>>;
using Window = std::unique_ptr<HWND__, morvane::ReleaseWith<DestroyWindow>>;

constexpr int kSampleRate = 44'100;  // of Workbench::Output
constexpr int kChannels = 2;
constexpr int kSamplesPerFrame = kSampleRate / 25;

inline void AppendFrames(Frames& frames, const ClipScript& clip, std::int64_t first, int count) {
  for (int i = 0; i < count; ++i) frames.push_back(FrameTag(clip.id, first + i));
}

inline void AppendSound(Samples& samples, const ClipScript& clip, std::int64_t first, int count) {
  for (int i = 0; i < count * kChannels; ++i) {
    samples.push_back(SampleOf(clip, first + i / kChannels, i % kChannels));
  }
}

inline void AppendBlack(Frames& frames, int count) { frames.resize(frames.size() + count); }

inline void AppendSilence(Samples& samples, int count) {
  samples.resize(samples.size() + count * kChannels);
}

// Says where two long sequences part, instead of printing them.
template <class Value>
testing::AssertionResult Same(const std::vector<Value>& actual, const std::vector<Value>& wanted) {
  const auto [got, want] = std::ranges::mismatch(actual, wanted);
  if (got == actual.end() && want == wanted.end()) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << actual.size() << " values for " << wanted.size();
  if (got != actual.end() && want != wanted.end()) {
    failure << "; at " << got - actual.begin() << " is " << *got << " for " << *want;
  }
  return failure;
}

inline int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

inline int Convert(TimeLineConverter* converter, const std::vector<MediaItem>& items,
                   CodecParameter params) {
  return Morvane_ConvertOnCurThread(converter, items.data(), items.size(), &params, nullptr, 0, 0,
                                    nullptr);
}

class ConversionTest : public testing::Test {
 protected:
  ConversionTest() { endCalls = 0; }

  void TearDown() override {
    Morvane_Destory();
    converter.reset();
    EXPECT_TRUE(Eventually([] { return ChildProcesses().empty(); }));
  }

  int Convert(const std::vector<MediaItem>& items) {
    return scripted::Convert(converter.get(), items, params);
  }

  int ConvertWithBackground(const std::vector<MediaItem>& items, MediaItem* background) {
    return Morvane_ConvertOnCurThreadEx(converter.get(), items.data(), items.size(), background,
                                        &params, nullptr, 0, 0, nullptr);
  }

  int ConvertPictures(const ImageSequenceInfo& sequence) {
    return Morvane_ConvertFromImageOnCurThread(converter.get(), sequence, &params);
  }

  // Runs the job on another thread, as a host does that wants to watch or abort it.
  std::future<int> ConvertElsewhere(const std::vector<MediaItem>& items) {
    return std::async(std::launch::async, [this, items] { return Convert(items); });
  }

  // Starts a background job that reports to `window`.
  int Start(const std::vector<MediaItem>& items) {
    return Morvane_Convert(items.data(), items.size(), &params, nullptr, 0, 0, window.get());
  }

  // Keeps a job from ending until Release, so that there is time to register a callback.
  void Hold() { bench.ScriptEncoder({.fault = EncoderFault::Stall}); }
  void Release() { Workbench::Resume(params.output_path); }

  // Waits for one MsgConversionFinished.
  [[nodiscard]] bool HearsOfTheEnd() {
    return Eventually([this] { return endMessages > endMessagesHeard_; }) &&
           endMessages == ++endMessagesHeard_;
  }

  // Ten seconds a picture, without sound. The pictures are missing until a test writes them.
  ImageSequenceInfo Sequence() const {
    ImageSequenceInfo sequence{};
    sequence.seconds_per_image_num = 10;
    sequence.seconds_per_image_den = 1;
    sequence.first_index = 1;
    sequence.image_count = 3;
    bench.PathOf(L"picture%02d.bmp").string().copy(sequence.file_pattern, MAX_PATH - 1);
    sequence.audio_item.audio_disable = 1;
    return sequence;
  }

  // Whatever went before must have left the converter and the process fit for work.
  void ExpectAGoodJobToSucceed() {
    Workbench fresh;
    const ClipScript clip{.duration = kSecond / 5};
    ASSERT_EQ(scripted::Convert(converter.get(), {fresh.AddClip(clip)}, fresh.Output()), MorvaneOk);
    Frames frames;
    AppendFrames(frames, clip, 0, 5);
    EXPECT_EQ(fresh.Recorded().CentrePixels(), frames);
  }

  static void NoteEnd(int currentItem) {
    endItem = currentItem;
    ++endCalls;
  }

  static inline std::atomic<int> endCalls;
  static inline std::atomic<int> endItem;
  int endMessages = 0;

  Workbench bench;
  CodecParameter params = bench.Output();
  Converter converter{Morvane_CreateConverterObj()};
  Window window = NewWindow();

 private:
  static LRESULT CALLBACK CountEnds(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == MsgConversionFinished && wParam == 0 && lParam == 0) {
      ++*reinterpret_cast<int*>(GetWindowLongPtrW(target, GWLP_USERDATA));
    }
    return DefWindowProcW(target, message, wParam, lParam);
  }

  Window NewWindow() {
    const HWND made =
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 64, 48, nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(made, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&endMessages));
    SetWindowLongPtrW(made, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountEnds));
    return Window(made);
  }

  int endMessagesHeard_ = 0;
};

}  // namespace scripted
