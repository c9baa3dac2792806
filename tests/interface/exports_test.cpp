// The DLL as a binary, and what its exports do before any job has started.
#include <gmock/gmock.h>
#include <morvane/morvane.h>

#include "support/workbench.h"

namespace scripted {
namespace {

// By ordinal, from 1.
const std::string kExports[] = {"Abort",
                                "AbortObj",
                                "Convert",
                                "ConvertEndCallBack",
                                "ConvertFromImage",
                                "ConvertFromImageOnCurThread",
                                "ConvertOnCurThread",
                                "ConvertOnCurThreadEx",
                                "CreateConverterObj",
                                "Destory",
                                "DestoryObj",
                                "GetCurrentBitmap2",
                                "GetCurrentBitmap",
                                "GetCurrentTime",
                                "GetDuration",
                                "GetMediaInfo2",
                                "GetMediaInfo",
                                "GetObjCurrentTime",
                                "GetObjDuration",
                                "Pause",
                                "Render",
                                "RenderEx",
                                "RenderSeek",
                                "Render_SetCrop",
                                "Render_SetVolume",
                                "Render_SetWatermark",
                                "Resume",
                                "SetMsgHWND",
                                "SetReadCropDataFunction",
                                "SetReadWatermarkDataFunction",
                                "ThreadConvertEndCallBack"};

class LoadedImage {
 public:
  const HMODULE module = GetModuleHandleW(L"MorvaneDLL.dll");

  template <class Content>
  const Content* At(DWORD address) const {
    return reinterpret_cast<const Content*>(reinterpret_cast<const char*>(module) + address);
  }

  template <class Content>
  const Content* Directory(int entry) const {
    const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
    return At<Content>(headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
  }
};

TEST(Exports, AreExactlyTheseUndecoratedAndInThisOrder) {
  const LoadedImage image;
  const auto* exports = image.Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
  ASSERT_EQ(exports->NumberOfFunctions, std::size(kExports));
  ASSERT_EQ(exports->NumberOfNames, std::size(kExports));
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    const DWORD ordinal = exports->Base + image.At<WORD>(exports->AddressOfNameOrdinals)[i];
    EXPECT_EQ(image.At<char>(image.At<DWORD>(exports->AddressOfNames)[i]),
              "Morvane_" + kExports[ordinal - 1]);
  }
}

TEST(Exports, NeedOnlyWindowsAndTheEffectsLibrary) {
  const LoadedImage image;
  std::vector<std::string> imported;
  for (auto* library = image.Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
       library->Name != 0; ++library) {
    CharLowerA(imported.emplace_back(image.At<char>(library->Name)).data());
  }
  EXPECT_THAT(imported, testing::IsSubsetOf({"d3d9.dll", "gdi32.dll", "gdiplus.dll", "kernel32.dll",
                                             "msvcrt.dll", "opalith.dll", "shell32.dll",
                                             "user32.dll", "winmm.dll"}));
}

// One test, because a process that has had a current converter never loses it.
TEST(Exports, RefuseWhatIsMissing) {
  Workbench bench;
  MediaItem item = bench.AddClip();
  CodecParameter params = bench.Output();

  // None of these makes a converter current.
  item.struct_size -= 4;
  EXPECT_EQ(Morvane_Render(&item, nullptr, 0, 0, 1, nullptr, 0, 0), ErrRecordSize);
  EXPECT_THAT(bench.Log(), testing::HasSubstr("size in dll:11552 ,size in exe:11548."));
  item.struct_size += 4;
  EXPECT_EQ(Morvane_Render(nullptr, nullptr, 0, 0, 1, nullptr, 0, 0), ErrNoItems);
  EXPECT_EQ(Morvane_RenderEx(nullptr, 1, nullptr, nullptr, 0, 0, nullptr, 0, 0), ErrNoItems);
  EXPECT_EQ(Morvane_Convert(&item, 1, nullptr, nullptr, 0, 0, nullptr), -1);
  EXPECT_EQ(Morvane_ConvertFromImage({}, nullptr, nullptr, 0, 0, nullptr), -1);
  EXPECT_EQ(Morvane_ConvertFromImageOnCurThread(nullptr, {}, &params), ErrNoConverter);

  TimeLineConverter* own = Morvane_CreateConverterObj();
  EXPECT_EQ(Morvane_ConvertFromImageOnCurThread(own, {}, nullptr), ErrNoConverter);
  for (int missing = 0; missing < 3; ++missing) {
    TimeLineConverter* converter = missing == 0 ? nullptr : own;
    MediaItem* items = missing == 1 ? nullptr : &item;
    CodecParameter* output = missing == 2 ? nullptr : &params;
    EXPECT_EQ(Morvane_ConvertOnCurThread(converter, items, 1, output, nullptr, 0, 0, nullptr), -1);
    EXPECT_EQ(
        Morvane_ConvertOnCurThreadEx(converter, items, 1, nullptr, output, nullptr, 0, 0, nullptr),
        -1);
  }
  EXPECT_EQ(Morvane_AbortObj(own), 0);
  EXPECT_EQ(Morvane_GetObjDuration(own), 0);
  Morvane_DestoryObj(own);

  Morvane_Destory();
  Morvane_DestoryObj(nullptr);
  Morvane_SetMsgHWND(nullptr);
  Morvane_ConvertEndCallBack(nullptr);
  Morvane_ThreadConvertEndCallBack(nullptr, nullptr);
  unsigned char* pixels = nullptr;
  int number = 0;
  const std::int64_t withoutConverter[] = {
      Morvane_Abort(),
      Morvane_AbortObj(nullptr),
      Morvane_GetCurrentTime(),
      Morvane_GetDuration(),
      Morvane_GetObjCurrentTime(nullptr),
      Morvane_GetObjDuration(nullptr),
      Morvane_Pause(),
      Morvane_Resume(),
      Morvane_RenderSeek(0),
      Morvane_Render_SetVolume(1),
      Morvane_Render_SetCrop(0, 0, 1, 1),
      Morvane_Render_SetWatermark(0, 0, 1, 1),
      Morvane_SetReadCropDataFunction(nullptr),
      Morvane_SetReadWatermarkDataFunction(nullptr),
      Morvane_GetCurrentBitmap2(L"capture.bmp"),
      Morvane_GetCurrentBitmap(&pixels, &number, &number, &number, &number)};
  EXPECT_THAT(withoutConverter, testing::Each(-1));

  // This one fails only after it has installed an idle converter.
  EXPECT_EQ(Morvane_Convert(nullptr, 1, &params, nullptr, 0, 0, nullptr), -1);
  const std::int64_t whenIdle[] = {Morvane_Abort(),
                                   Morvane_GetCurrentTime(),
                                   Morvane_GetDuration(),
                                   Morvane_Pause(),
                                   Morvane_Render_SetCrop(0, 0, 0, 0),
                                   Morvane_SetReadCropDataFunction(nullptr),
                                   Morvane_SetReadWatermarkDataFunction(nullptr)};
  EXPECT_THAT(whenIdle, testing::Each(0));
}

}  // namespace
}  // namespace scripted
