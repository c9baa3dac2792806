// The demo command: it makes two clips, then edits and joins them.
#include "clips.h"
#include "commands.h"
#include "console.h"
#include "job.h"
#include "samples.h"

namespace cli {
namespace {

const std::wstring kFolder = L"morvane-demo/";

// Writes the pictures and the tune as two files, then lets a conversion join them by passing the
// tune as the music. The two sources are deleted once the conversion has succeeded, and the name
// of the joined clip is returned.
std::wstring MakeSampleClip(const std::wstring& name, Scene scene) {
  const std::wstring video = kFolder + name + L".y4m";
  const std::wstring sound = kFolder + name + L".wav";
  const std::wstring clip = kFolder + name + L".mp4";
  WriteScene(video, scene);
  WriteTune(sound, scene);
  const MediaItem pictures = ProbeClip(video);
  MediaItem music = ProbeMusic(sound);
  ConvertClips({&pictures, 1}, &music, MakeOutput(clip));
  DeleteFileW(video.c_str());
  DeleteFileW(sound.c_str());
  return clip;
}

}  // namespace

void Demo(Arguments& arguments) {
  arguments.ExpectNoOtherFlags();
  // The result is ignored, so that a folder left by an earlier run will do.
  CreateDirectoryW(kFolder.c_str(), nullptr);
  Print(L"Making two sample clips\n");
  const std::wstring sunrise = MakeSampleClip(L"sunrise", Scene::Sunrise);
  const std::wstring moonrise = MakeSampleClip(L"moonrise", Scene::Moonrise);

  ClipEdits branded;
  branded.logo = kFolder + L"logo.png";
  branded.fade = kSecond / 2;
  WriteLogo(branded.logo);

  ClipEdits closeUp;
  closeUp.trim = {kSecond, 4 * kSecond};
  // 640x360 has the same shape as the 1280x720 output, at half its width and height.
  closeUp.crop = {280, 80, 640, 360};
  closeUp.text = L"trimmed and cropped";
  closeUp.fade = kSecond / 2;

  ClipEdits tilted;
  tilted.trim = {2 * kSecond, 4 * kSecond};
  tilted.rotation = 10;
  tilted.fade = kSecond / 2;

  Print(L"Joining them at 1280x720, with a logo, a crop, a caption, a rotation and fades\n");
  const MediaItem clips[] = {MakeClip(sunrise, branded), MakeClip(moonrise, closeUp),
                             MakeClip(sunrise, tilted)};
  Output output = MakeOutput(kFolder + L"demo.mp4");
  // Set before the conversion, because ConvertClips would otherwise take the size from the first
  // clip that has pictures.
  SetDefaultSize(output, {1280, 720});
  ConvertClips(clips, nullptr, output);
  Print(L"The result is " + output.name + L"\n");
}

}  // namespace cli
