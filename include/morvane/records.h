/* The records that a host application fills for Morvane. Valid as C11 and as C++.
 *
 * They are binary formats, identical in 32-bit and 64-bit programs. Start from an all-zero record
 * and leave the reserved members zero. Times are microseconds. A text must end in a NUL within its
 * array.
 */
#ifndef MORVANE_RECORDS_H
#define MORVANE_RECORDS_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

/* MediaItem.aspect_mode. Any other value fills the output, as MorvaneAspectFill does. */
enum { MorvaneAspectKeep = 0, MorvaneAspect16x9 = 1, MorvaneAspect4x3 = 2, MorvaneAspectFill = 3 };

/* WatermarkInfo.mode */
enum { MorvaneWatermarkNone = 0, MorvaneWatermarkImage = 1, MorvaneWatermarkText = 2 };

/* Bits of WatermarkInfo.change_flags */
enum {
  MorvaneGeometryChanged = 4, /* a rectangle, the rotation or a flip */
  MorvaneContentChanged = 8   /* the watermark's picture, text, font, colour or opacity */
};

enum {
  MorvaneUnityVolume = 256,    /* the MediaItem.volume that leaves the sound as it is */
  MorvaneMaxAudioStreams = 99, /* the length of MediaInfo.audio_streams */
};

#pragma pack(push, 4)

/* One audio stream of a file, as the decoder host describes it. */
typedef struct AudioStreamInfo {
  uint8_t reserved_0[32];
  int32_t stream_id; /* the decoder host's own identifier */
  int32_t present;   /* 0: this slot holds no usable stream */
  int32_t reserved_40;
  int32_t audio_value_a; /* both values must be non-zero for the stream to be played back */
  int32_t audio_value_b;
  int32_t reserved_52;
} AudioStreamInfo;

/* What a probe found in a file. */
typedef struct MediaInfo {
  int64_t duration;
  int32_t seekable;
  int32_t reserved_12;
  int32_t has_video;
  int32_t reserved_20;
  int32_t width;
  int32_t height;
  uint8_t reserved_32[20];
  int32_t audio_stream_count;
  AudioStreamInfo audio_streams[MorvaneMaxAudioStreams];
  char thumbnail_path[520]; /* in the system's ANSI code page */
} MediaInfo;

/* A picture or a text laid over a clip. */
typedef struct WatermarkInfo {
  wchar_t image_path[260]; /* any format that GDI+ loads */
  wchar_t text[2048];
  wchar_t font_name[30]; /* an unknown family gives the generic sans-serif one */
  int32_t font_style;    /* bits: 1 bold, 2 italic, 4 underline, 8 strikeout */
  int32_t font_size;     /* points */
  uint32_t text_color;   /* 0xAARRGGBB */
  int32_t opacity;       /* 0 to 255 */
  int32_t mode;          /* MorvaneWatermark...; an empty path or text means none */
  int32_t rotate_angle;  /* 90, 180 or 270; any other value means none */
  int32_t flip_horizontal;
  int32_t flip_vertical;
  int32_t x; /* where it lies, in pixels of the source frame */
  int32_t y;
  int32_t width;
  int32_t height;
  uint32_t change_flags; /* the host sets bits when it edits a playing item; Morvane clears them */
} WatermarkInfo;

/* One clip. A timeline is an array of them, played in order without gaps. */
typedef struct MediaItem {
  int32_t struct_size; /* sizeof(MediaItem) */
  wchar_t path[260];   /* at most 259 bytes as UTF-8 */
  int32_t reserved_524;
  MediaInfo media_info; /* a copy of the probe's result */
  int64_t start_time;   /* in point in the file */
  int64_t end_time;     /* out point */
  int32_t video_disable;
  int32_t audio_disable;
  int32_t rotate_angle;    /* degrees; 0 or less means none */
  int32_t flip_horizontal; /* exactly 1 flips */
  int32_t flip_vertical;
  int32_t crop_x; /* in pixels of the source frame */
  int32_t crop_y;
  int32_t crop_width;         /* 0 or less: the whole width */
  int32_t crop_height;        /* 0 or less: the whole height */
  int32_t aspect_mode;        /* MorvaneAspect... */
  int32_t color_adjust[3];    /* for the effects library; all 0 means none */
  int32_t audio_stream_index; /* into media_info.audio_streams */
  int32_t volume;             /* 0 is silence, MorvaneUnityVolume unchanged, more amplifies */
  int64_t audio_fade_in;      /* lengths; 0 means none */
  int64_t audio_fade_out;
  int32_t effect_id[2];       /* effects of the effects library, in order; 0 means none */
  uint8_t effect_args[2][24]; /* only the second effect is given its block */
  WatermarkInfo watermark;
  int64_t video_fade_in;
  int64_t video_fade_out;
  int32_t decoder_option; /* passed on to the decoder host */
  int32_t mix_own_audio;  /* background item of a playback: mix the clips' sound in */
  int32_t loop;           /* background item: start again at its end */
} MediaItem;

/* The output of a conversion. No text may contain a double quote. A codec, bit rate, aspect, qp or
 * device that is left empty or 0 is the encoder host's choice. */
typedef struct CodecParameter {
  int32_t struct_size; /* not read */
  wchar_t output_path[256];
  wchar_t format[64]; /* the container; "3g2" sets channels to 1 */
  wchar_t target[64];
  int32_t device;
  wchar_t video_codec[66];
  int32_t video_bitrate;
  int32_t reserved_912;
  int32_t time_base_num; /* one frame lasts time_base_num / time_base_den seconds */
  int32_t time_base_den;
  int32_t width;
  int32_t height;
  int32_t aspect_num; /* display aspect ratio */
  int32_t aspect_den;
  int32_t video_disable;
  int32_t qp;              /* fixed quantiser */
  wchar_t audio_codec[66]; /* "libopencore_amrnb" sets channels to 1 */
  int32_t audio_bitrate;
  int32_t reserved_1084;
  int32_t sample_rate;
  int32_t channels;
  int32_t bits_per_sample; /* 16 is what gain, fades and the encoder host expect */
  uint8_t reserved_1100[16];
  int32_t audio_disable;
  int32_t reserved_1120;
  int64_t segment_length; /* a second or more splits name.ext into name_0.ext, name_1.ext, ... */
  uint8_t reserved_1132[516];
} CodecParameter;

/* Numbered pictures with an optional sound track. The output lasts as long as the track, or
 * without one as long as the pictures, and at least 30 seconds. */
typedef struct ImageSequenceInfo {
  int32_t struct_size; /* not read */
  int32_t seconds_per_image_num;
  int32_t seconds_per_image_den;
  int32_t first_index;
  int32_t image_count;
  int32_t loop;           /* start again after the last picture */
  char file_pattern[260]; /* such as "photo%03d.jpg", in the system's ANSI code page */
  MediaItem audio_item;   /* set its audio_disable for a silent sequence */
} ImageSequenceInfo;

#pragma pack(pop)

static_assert(sizeof(AudioStreamInfo) == 56, "AudioStreamInfo has a fixed layout");
static_assert(sizeof(MediaInfo) == 6120, "MediaInfo has a fixed layout");
static_assert(sizeof(WatermarkInfo) == 4728, "WatermarkInfo has a fixed layout");
static_assert(sizeof(MediaItem) == 11552, "MediaItem has a fixed layout");
static_assert(sizeof(CodecParameter) == 1648, "CodecParameter has a fixed layout");
static_assert(sizeof(ImageSequenceInfo) == 11836, "ImageSequenceInfo has a fixed layout");

#endif
