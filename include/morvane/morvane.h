/* Morvane: probe, convert and play video clips. This header is all that a host needs, in C or C++.
 *
 * A function without a converter argument acts on the process's current converter, which
 * Morvane_Convert, Morvane_ConvertFromImage, Morvane_Render and Morvane_RenderEx replace. Unless
 * said otherwise a function returns MorvaneOk, or MorvaneFailed when there is no converter or an
 * argument is missing. Times are microseconds.
 */
#ifndef MORVANE_MORVANE_H
#define MORVANE_MORVANE_H

#include <stdint.h>
#include <windows.h>

#include "records.h"

#ifdef MORVANE_BUILDING_DLL
#define MORVANE_API
#else
#define MORVANE_API __declspec(dllimport)
#endif

/* Spelt out for hosts that are compiled with another default, and for their callbacks. */
#define MORVANE_CALL __cdecl

/* One conversion or playback. Opaque. */
#ifdef __cplusplus
namespace morvane {
struct TimeLineConverter;
}
using morvane::TimeLineConverter;
#else
typedef struct TimeLineConverter TimeLineConverter;
#endif

/* Results */
enum {
  MorvaneOk = 0,
  MorvaneFailed = -1,
  ErrRecordSize = 1001,    /* the first item's struct_size is not sizeof(MediaItem) */
  ErrNoItems = 1002,       /* there is nothing to play */
  ErrAudioObject = 1100,   /* the audio output cannot be allocated */
  ErrViewObject = 1110,    /* a view cannot be allocated */
  ErrCreateWindow = 1111,  /* a view's window cannot be created */
  ErrDirect3D = 1112,      /* a view gets no Direct3D device */
  ErrNoConverter = 2001,   /* the converter or the parameters are missing */
  ErrVideoDisabled = 2002, /* pictures cannot be converted with video switched off */
  ErrEncoderStart = 2003   /* the encoder host did not start, or did not finish the file */
};

/* Messages posted to the notify window */
enum {
  MsgConversionFinished = 2025,
  MsgPlaybackEnded = 2026,
  MsgBoxChanged = 2027 /* the user dragged a box; lParam is the clip's index */
};

typedef void(MORVANE_CALL* MorvaneEndCallback)(int currentItem);
typedef void(MORVANE_CALL* MorvaneThreadEndCallback)(TimeLineConverter* converter);
typedef void(MORVANE_CALL* MorvaneReadDataFunction)(void);

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Probing ---- */

/* Describes a file, and writes a BMP of its picture at 3 s to thumbPath (null:
 * "D:/tempthumbdata.bmp"). *info points at one buffer that the next probe overwrites, so copy it.
 * probeOption is passed on to the decoder host. Blocks until that host has finished. */
MORVANE_API int MORVANE_CALL Morvane_GetMediaInfo(const wchar_t* path, const wchar_t* thumbPath,
                                                  MediaInfo** info, int probeOption);

/* The same with the picture at thumbTimeUs (a null thumbPath: "C:/tempthumbdata.bmp"). It logs
 * nothing, takes only paths that the system's ANSI code page can express, and returns E_FAIL when
 * the decoder host cannot be started. */
MORVANE_API int MORVANE_CALL Morvane_GetMediaInfo2(const wchar_t* path, const wchar_t* thumbPath,
                                                   MediaInfo** info, int64_t thumbTimeUs);

/* ---- Converters ---- */

/* A converter of the host's own, or null. Several may convert at once, each on its own thread. */
MORVANE_API TimeLineConverter* MORVANE_CALL Morvane_CreateConverterObj(void);

/* Aborts what the converter is doing and frees it. */
MORVANE_API void MORVANE_CALL Morvane_DestoryObj(TimeLineConverter* converter);

/* Ends the current conversion or playback and releases what it holds. */
MORVANE_API void MORVANE_CALL Morvane_Destory(void);

/* Sets the window that receives the Msg... messages. */
MORVANE_API void MORVANE_CALL Morvane_SetMsgHWND(HWND notifyWindow);

/* The position on the timeline and its length, or -1 without a converter. From any thread. */
MORVANE_API int64_t MORVANE_CALL Morvane_GetCurrentTime(void);
MORVANE_API int64_t MORVANE_CALL Morvane_GetDuration(void);
MORVANE_API int64_t MORVANE_CALL Morvane_GetObjCurrentTime(TimeLineConverter* converter);
MORVANE_API int64_t MORVANE_CALL Morvane_GetObjDuration(TimeLineConverter* converter);

/* Stops a playback, or stops a conversion and waits until its output is closed. From any thread. */
MORVANE_API int MORVANE_CALL Morvane_Abort(void);
MORVANE_API int MORVANE_CALL Morvane_AbortObj(TimeLineConverter* converter);

/* ---- Converting ----
 *
 * The items and the parameters are copied. Both windows may be null. These functions can also
 * return ErrEncoderStart; the log says why.
 */

/* Starts converting in the background. */
MORVANE_API int MORVANE_CALL Morvane_Convert(const MediaItem* items, int count,
                                             CodecParameter* params, HWND previewParent,
                                             int previewWidth, int previewHeight,
                                             HWND notifyWindow);

/* Converts on the calling thread. An aborted conversion returns MorvaneOk. */
MORVANE_API int MORVANE_CALL Morvane_ConvertOnCurThread(TimeLineConverter* converter,
                                                        const MediaItem* items, int count,
                                                        CodecParameter* params, HWND previewParent,
                                                        int previewWidth, int previewHeight,
                                                        HWND notifyWindow);

/* The same with the sound of backgroundAudio (null: silence) in place of the clips' own. */
MORVANE_API int MORVANE_CALL Morvane_ConvertOnCurThreadEx(TimeLineConverter* converter,
                                                          const MediaItem* items, int count,
                                                          MediaItem* backgroundAudio,
                                                          CodecParameter* params,
                                                          HWND previewParent, int previewWidth,
                                                          int previewHeight, HWND notifyWindow);

/* Starts converting pictures in the background. */
MORVANE_API int MORVANE_CALL Morvane_ConvertFromImage(ImageSequenceInfo sequence,
                                                      CodecParameter* params, HWND previewParent,
                                                      int previewWidth, int previewHeight,
                                                      HWND notifyWindow);

/* Converts pictures on the calling thread. Fails with ErrNoConverter, ErrVideoDisabled or
 * ErrEncoderStart. */
MORVANE_API int MORVANE_CALL Morvane_ConvertFromImageOnCurThread(TimeLineConverter* converter,
                                                                 ImageSequenceInfo sequence,
                                                                 CodecParameter* params);

/* Registers what the converting thread calls at the end, before MsgConversionFinished is posted.
 * Each clears the other, and starting a conversion clears both: register after the start. */
MORVANE_API void MORVANE_CALL Morvane_ConvertEndCallBack(MorvaneEndCallback callback);
MORVANE_API void MORVANE_CALL Morvane_ThreadConvertEndCallBack(TimeLineConverter* converter,
                                                               MorvaneThreadEndCallback callback);

/* ---- Playing ----
 *
 * Call these from one thread, which must pump messages. The items are read and written in place,
 * so they must stay valid until the playback is ended.
 */

/* Plays the items inside firstWindow. With a second window, the first shows the source with crop
 * and watermark boxes that the user can drag, and the second shows the result. Can also return
 * ErrRecordSize to ErrDirect3D. */
MORVANE_API int MORVANE_CALL Morvane_Render(MediaItem* items, HWND firstWindow, int firstWidth,
                                            int firstHeight, int count, HWND secondWindow,
                                            int secondWidth, int secondHeight);

/* The same with a background track, which may be null. */
MORVANE_API int MORVANE_CALL Morvane_RenderEx(MediaItem* items, int count,
                                              MediaItem* backgroundAudio, HWND firstWindow,
                                              int firstWidth, int firstHeight, HWND secondWindow,
                                              int secondWidth, int secondHeight);

MORVANE_API int MORVANE_CALL Morvane_Pause(void);
MORVANE_API int MORVANE_CALL Morvane_Resume(void);

/* Moves to a time on the timeline. A paused playback stays paused. */
MORVANE_API int MORVANE_CALL Morvane_RenderSeek(int64_t time);

/* 0 to 100. */
MORVANE_API int MORVANE_CALL Morvane_Render_SetVolume(int volume);

/* Sets a rectangle of the current clip, in source pixels. The crop is kept inside the frame and the
 * watermark inside the crop. */
MORVANE_API int MORVANE_CALL Morvane_Render_SetCrop(int x, int y, int width, int height);
MORVANE_API int MORVANE_CALL Morvane_Render_SetWatermark(int x, int y, int width, int height);

/* The current frame as top-down R, G, B, A pixels, valid until the next capture or the end of the
 * playback. */
MORVANE_API int MORVANE_CALL Morvane_GetCurrentBitmap(unsigned char** pixels, int* width,
                                                      int* height, int* pitch, int* reserved);

/* Saves the current frame as a 32-bit top-down BMP file of B, G, R, A pixels. Also MorvaneFailed
 * when there is no frame or the file cannot be written. */
MORVANE_API int MORVANE_CALL Morvane_GetCurrentBitmap2(const wchar_t* path);

/* These store their argument. Nothing calls it. */
MORVANE_API int MORVANE_CALL Morvane_SetReadCropDataFunction(MorvaneReadDataFunction function);
MORVANE_API int MORVANE_CALL Morvane_SetReadWatermarkDataFunction(MorvaneReadDataFunction function);

#ifdef __cplusplus
}
#endif

#endif
