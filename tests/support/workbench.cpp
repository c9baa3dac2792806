#include "support/workbench.h"

#include <atomic>
#include <stdexcept>

#include "platform/resources.h"
#include "platform/text.h"

namespace scripted {
namespace {

namespace fs = std::filesystem;

// Leaves what cannot be removed. fs::remove_all can spin for ever on a file that is still open.
void RemoveTree(const fs::path& path) {
  std::error_code ignored;
  for (const fs::path& entry : fs::directory_iterator(path, ignored)) RemoveTree(entry);
  fs::remove(path, ignored);
}

// A folder for this process alone, which also stands in for the user's documents. Test programs
// run side by side, and would otherwise delete each other's log.
class PrivateDocuments {
 public:
  PrivateDocuments() {
    RemoveTree(folder);
    fs::create_directories(folder);

    const HKEY root = CreateKey(HKEY_CURRENT_USER, KeyName().c_str());
    const HKEY folders = CreateKey(
        root, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders");
    RegSetKeyValueW(folders, nullptr, L"Personal", REG_SZ, folder.c_str(),
                    (folder.native().size() + 1) * sizeof(wchar_t));
    RegOverridePredefKey(HKEY_CURRENT_USER, root);
    RegCloseKey(folders);
    RegCloseKey(root);
  }

  ~PrivateDocuments() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, KeyName().c_str());
    RemoveTree(folder);
  }

  const fs::path folder =
      fs::temp_directory_path() / (L"morvane-test-" + std::to_wstring(GetCurrentProcessId()));

 private:
  std::wstring KeyName() const { return L"Software\\" + folder.filename().native(); }

  static HKEY CreateKey(HKEY parent, const wchar_t* name) {
    HKEY key = nullptr;
    RegCreateKeyExW(parent, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return key;
  }
};

// Made before main, and so before anything can be logged.
const PrivateDocuments documents;
std::atomic<int> workbenchCount = 0;

template <std::size_t Size>
void StorePath(wchar_t (&field)[Size], const fs::path& path) {
  if (!morvane::StoreText(field, path.native())) throw std::length_error("the path is too long");
}

// Shares everything, because the module and its hosts have the file open.
std::string WholeLog() {
  const morvane::UniqueHandle file = morvane::OwnFile(CreateFileW(
      Workbench::LogPath().c_str(), GENERIC_READ,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file) return {};
  std::string text(GetFileSize(file.get(), nullptr), '\0');
  DWORD size = 0;
  ReadFile(file.get(), text.data(), text.size(), &size, nullptr);
  text.resize(size);
  return text;
}

}  // namespace

std::vector<std::uint32_t> Recording::CentrePixels() const {
  std::vector<std::uint32_t> centres;
  for (int frame = 0; frame < FrameCount(); ++frame) {
    centres.push_back(Pixel(frame, width / 2, height / 2));
  }
  return centres;
}

Workbench::Workbench()
    : folder_(documents.folder / std::to_wstring(++workbenchCount)), logStart_(WholeLog().size()) {
  fs::create_directories(folder_);
}

Workbench::~Workbench() { RemoveTree(folder_); }

MediaItem Workbench::AddClip(const ClipScript& clip, const std::wstring& name) {
  const fs::path path = PathOf(name.empty() ? L"clip" + std::to_wstring(++clipCount_) : name);
  WriteRecords<ClipScript>(path, {&clip, 1});
  MediaItem item{};
  item.struct_size = sizeof item;
  StorePath(item.path, path);
  item.media_info = Describe(clip);
  item.end_time = clip.duration;
  item.volume = MorvaneUnityVolume;
  return item;
}

CodecParameter Workbench::Output(const std::wstring& name) const {
  CodecParameter params{};
  StorePath(params.output_path, PathOf(name));
  StorePath(params.format, L"raw");
  params.time_base_num = 1;
  params.time_base_den = 25;
  params.width = 64;
  params.height = 48;
  params.sample_rate = 44100;
  params.channels = 2;
  params.bits_per_sample = 16;
  return params;
}

void Workbench::ScriptEncoder(const EncoderScript& script, const std::wstring& name) const {
  WriteRecords<EncoderScript>(PathOf(name.empty() ? kFolderScript : name + kScriptSuffix),
                              {&script, 1});
}

Recording Workbench::Recorded(const std::wstring& name) const {
  const fs::path output = PathOf(name);
  const auto commandLine = ReadRecords<wchar_t>(Beside(output, kCommandLineSuffix));
  auto size = ReadRecords<int>(Beside(output, kFrameSizeSuffix));
  size.resize(2);
  return {.command_line = {commandLine.begin(), commandLine.end()},
          .width = size[0],
          .height = size[1],
          .pixels = ReadRecords<std::uint32_t>(output),
          .samples = ReadRecords<std::int16_t>(Beside(output, kSoundSuffix))};
}

std::vector<DecoderLaunch> Workbench::Launches(const MediaItem& item) {
  return ReadRecords<DecoderLaunch>(Beside(item.path, kLaunchesSuffix));
}

void Workbench::Resume(const fs::path& file) {
  WriteRecords<char>(Beside(file, kResumeSuffix), {});
}

std::string Workbench::Log() const { return WholeLog().substr(logStart_); }

fs::path Workbench::LogPath() { return documents.folder / L"Log Files" / L"morvane.log"; }

}  // namespace scripted
