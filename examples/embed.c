/*
 * Probes a file, builds a one-clip timeline that spans its whole length, and converts it on the
 * calling thread; the exit code is 0 only if both the probe and the conversion succeed.
 */
#include <morvane/morvane.h>

/* Converts in.mp4 to 720p, fading in over the first second. */
int main(void) {
  MediaItem clip = {.struct_size = sizeof clip, .volume = MorvaneUnityVolume};
  GetFullPathNameW(L"in.mp4", ARRAYSIZE(clip.path), clip.path, NULL);
  MediaInfo* info;
  if (Morvane_GetMediaInfo(clip.path, L"", &info, 0) != MorvaneOk) return 1;
  clip.media_info = *info;
  clip.end_time = info->duration;
  clip.video_fade_in = 1000000;

  CodecParameter output = {.output_path = L"out.mp4", .format = L"mp4"};
  output.width = 1280;
  output.height = 720;
  /* A frame lasts 1/30 of a second, which makes 30 frames a second. */
  output.time_base_num = 1;
  output.time_base_den = 30;
  output.sample_rate = 48000;
  output.channels = 2;
  output.bits_per_sample = 16;

  TimeLineConverter* converter = Morvane_CreateConverterObj();
  const int result = Morvane_ConvertOnCurThread(converter, &clip, 1, &output, NULL, 0, 0, NULL);
  Morvane_DestoryObj(converter);
  return result != MorvaneOk;
}
