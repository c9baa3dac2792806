// Pins every byte offset that separately built programs rely on.
#include <cstddef>

#include "hosts/encoder_block.h"
#include "hosts/protocol.h"
#include "morvane/records.h"

namespace morvane {

static_assert(offsetof(AudioStreamInfo, stream_id) == 32);
static_assert(offsetof(AudioStreamInfo, present) == 36);
static_assert(offsetof(AudioStreamInfo, audio_value_a) == 44);
static_assert(offsetof(AudioStreamInfo, audio_value_b) == 48);

static_assert(offsetof(MediaInfo, duration) == 0);
static_assert(offsetof(MediaInfo, seekable) == 8);
static_assert(offsetof(MediaInfo, has_video) == 16);
static_assert(offsetof(MediaInfo, width) == 24);
static_assert(offsetof(MediaInfo, height) == 28);
static_assert(offsetof(MediaInfo, audio_stream_count) == 52);
static_assert(offsetof(MediaInfo, audio_streams) == 56);
static_assert(offsetof(MediaInfo, thumbnail_path) == 5600);

static_assert(offsetof(WatermarkInfo, image_path) == 0);
static_assert(offsetof(WatermarkInfo, text) == 520);
static_assert(offsetof(WatermarkInfo, font_name) == 4616);
static_assert(offsetof(WatermarkInfo, font_style) == 4676);
static_assert(offsetof(WatermarkInfo, font_size) == 4680);
static_assert(offsetof(WatermarkInfo, text_color) == 4684);
static_assert(offsetof(WatermarkInfo, opacity) == 4688);
static_assert(offsetof(WatermarkInfo, mode) == 4692);
static_assert(offsetof(WatermarkInfo, rotate_angle) == 4696);
static_assert(offsetof(WatermarkInfo, flip_horizontal) == 4700);
static_assert(offsetof(WatermarkInfo, flip_vertical) == 4704);
static_assert(offsetof(WatermarkInfo, x) == 4708);
static_assert(offsetof(WatermarkInfo, y) == 4712);
static_assert(offsetof(WatermarkInfo, width) == 4716);
static_assert(offsetof(WatermarkInfo, height) == 4720);
static_assert(offsetof(WatermarkInfo, change_flags) == 4724);

static_assert(offsetof(MediaItem, struct_size) == 0);
static_assert(offsetof(MediaItem, path) == 4);
static_assert(offsetof(MediaItem, media_info) == 528);
static_assert(offsetof(MediaItem, start_time) == 6648);
static_assert(offsetof(MediaItem, end_time) == 6656);
static_assert(offsetof(MediaItem, video_disable) == 6664);
static_assert(offsetof(MediaItem, audio_disable) == 6668);
static_assert(offsetof(MediaItem, rotate_angle) == 6672);
static_assert(offsetof(MediaItem, flip_horizontal) == 6676);
static_assert(offsetof(MediaItem, flip_vertical) == 6680);
static_assert(offsetof(MediaItem, crop_x) == 6684);
static_assert(offsetof(MediaItem, crop_y) == 6688);
static_assert(offsetof(MediaItem, crop_width) == 6692);
static_assert(offsetof(MediaItem, crop_height) == 6696);
static_assert(offsetof(MediaItem, aspect_mode) == 6700);
static_assert(offsetof(MediaItem, color_adjust) == 6704);
static_assert(offsetof(MediaItem, audio_stream_index) == 6716);
static_assert(offsetof(MediaItem, volume) == 6720);
static_assert(offsetof(MediaItem, audio_fade_in) == 6724);
static_assert(offsetof(MediaItem, audio_fade_out) == 6732);
static_assert(offsetof(MediaItem, effect_id) == 6740);
static_assert(offsetof(MediaItem, effect_args) == 6748);
static_assert(offsetof(MediaItem, watermark) == 6796);
static_assert(offsetof(MediaItem, video_fade_in) == 11524);
static_assert(offsetof(MediaItem, video_fade_out) == 11532);
static_assert(offsetof(MediaItem, decoder_option) == 11540);
static_assert(offsetof(MediaItem, mix_own_audio) == 11544);
static_assert(offsetof(MediaItem, loop) == 11548);

static_assert(offsetof(CodecParameter, struct_size) == 0);
static_assert(offsetof(CodecParameter, output_path) == 4);
static_assert(offsetof(CodecParameter, format) == 516);
static_assert(offsetof(CodecParameter, target) == 644);
static_assert(offsetof(CodecParameter, device) == 772);
static_assert(offsetof(CodecParameter, video_codec) == 776);
static_assert(offsetof(CodecParameter, video_bitrate) == 908);
static_assert(offsetof(CodecParameter, time_base_num) == 916);
static_assert(offsetof(CodecParameter, time_base_den) == 920);
static_assert(offsetof(CodecParameter, width) == 924);
static_assert(offsetof(CodecParameter, height) == 928);
static_assert(offsetof(CodecParameter, aspect_num) == 932);
static_assert(offsetof(CodecParameter, aspect_den) == 936);
static_assert(offsetof(CodecParameter, video_disable) == 940);
static_assert(offsetof(CodecParameter, qp) == 944);
static_assert(offsetof(CodecParameter, audio_codec) == 948);
static_assert(offsetof(CodecParameter, audio_bitrate) == 1080);
static_assert(offsetof(CodecParameter, sample_rate) == 1088);
static_assert(offsetof(CodecParameter, channels) == 1092);
static_assert(offsetof(CodecParameter, bits_per_sample) == 1096);
static_assert(offsetof(CodecParameter, audio_disable) == 1116);
static_assert(offsetof(CodecParameter, segment_length) == 1124);

static_assert(offsetof(ImageSequenceInfo, struct_size) == 0);
static_assert(offsetof(ImageSequenceInfo, seconds_per_image_num) == 4);
static_assert(offsetof(ImageSequenceInfo, seconds_per_image_den) == 8);
static_assert(offsetof(ImageSequenceInfo, first_index) == 12);
static_assert(offsetof(ImageSequenceInfo, image_count) == 16);
static_assert(offsetof(ImageSequenceInfo, loop) == 20);
static_assert(offsetof(ImageSequenceInfo, file_pattern) == 24);
static_assert(offsetof(ImageSequenceInfo, audio_item) == 284);

static_assert(sizeof(FrameRing) == 1216);
static_assert(offsetof(FrameRing, queued_slots) == 0);
static_assert(offsetof(FrameRing, available_frames) == 4);
static_assert(offsetof(FrameRing, end_flag) == 8);
static_assert(offsetof(FrameRing, ready_flag) == 12);
static_assert(offsetof(FrameRing, data_event) == 24);
static_assert(offsetof(FrameRing, space_event) == 28);
static_assert(offsetof(FrameRing, slot_count) == 32);
static_assert(offsetof(FrameRing, slot_index) == 64);

static_assert(sizeof(AudioRing) == 1'048'608);
static_assert(offsetof(AudioRing, queued_bytes) == 0);
static_assert(offsetof(AudioRing, end_flag) == 4);
static_assert(offsetof(AudioRing, ready_count) == 8);
static_assert(offsetof(AudioRing, data_event) == 24);
static_assert(offsetof(AudioRing, space_event) == 28);
static_assert(offsetof(AudioRing, audio_data) == 32);

static_assert(sizeof(HostControlBlock) == 6492);
static_assert(offsetof(HostControlBlock, struct_size) == 0);
static_assert(offsetof(HostControlBlock, path) == 4);
static_assert(offsetof(HostControlBlock, start_time) == 264);
static_assert(offsetof(HostControlBlock, media_info) == 280);
static_assert(offsetof(HostControlBlock, command) == 6400);
static_assert(offsetof(HostControlBlock, video_disable) == 6404);
static_assert(offsetof(HostControlBlock, probe_option) == 6404);
static_assert(offsetof(HostControlBlock, audio_disable) == 6408);
static_assert(offsetof(HostControlBlock, seek_request) == 6412);
static_assert(offsetof(HostControlBlock, seek_target) == 6416);
static_assert(offsetof(HostControlBlock, time_base_num) == 6424);
static_assert(offsetof(HostControlBlock, time_base_den) == 6428);
static_assert(offsetof(HostControlBlock, width) == 6432);
static_assert(offsetof(HostControlBlock, height) == 6436);
static_assert(offsetof(HostControlBlock, bits_per_sample) == 6440);
static_assert(offsetof(HostControlBlock, sample_rate) == 6444);
static_assert(offsetof(HostControlBlock, channels) == 6448);
static_assert(offsetof(HostControlBlock, audio_stream_id) == 6452);
static_assert(offsetof(HostControlBlock, host_status) == 6456);
static_assert(offsetof(HostControlBlock, list_conversion) == 6460);
static_assert(offsetof(HostControlBlock, video_ring_mapping) == 6476);
static_assert(offsetof(HostControlBlock, audio_ring_mapping) == 6480);
static_assert(offsetof(HostControlBlock, log_file) == 6484);
static_assert(offsetof(HostControlBlock, decoder_option) == 6488);

static_assert(sizeof(EncoderBlock) == 1140);
static_assert(offsetof(EncoderBlock, video_ring_mapping) == 1124);
static_assert(offsetof(EncoderBlock, audio_ring_mapping) == 1128);
static_assert(offsetof(EncoderBlock, encoder_job) == 1132);
static_assert(offsetof(EncoderBlock, encoder_process) == 1136);

}  // namespace morvane
