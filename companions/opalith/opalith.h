/* Opalith.dll, the effects library that Morvane imports. Any library with these four functions
 * can take its place. */
#ifndef OPALITH_H
#define OPALITH_H

#if !defined(_WIN32)
#define OPALITH_API
#define OPALITH_CALL
#elif defined(OPALITH_BUILD)
#define OPALITH_API __declspec(dllexport)
#else
#define OPALITH_API __declspec(dllimport)
#endif

/* The C calling convention, whatever default the library or its user is compiled with. */
#ifndef OPALITH_CALL
#define OPALITH_CALL __cdecl
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The effects that Morvane relies on. An instance of any other id leaves the picture alone. */
enum OpalithEffectId {
  EffectFlipHorizontal = 1014,
  EffectFlipVertical = 1015,
  EffectFlipBoth = 1016,
  EffectColorAdjust = 1040
};

/* The arguments of EffectColorAdjust: each from -100 to 100, with 0 changing nothing. */
typedef struct OpalithColorAdjustArgs {
  int contrast;
  int saturation;
  int brightness;
} OpalithColorAdjustArgs;

typedef struct OpalithInstance OpalithInstance;

/* Returns null when memory is short. */
OPALITH_API OpalithInstance* OPALITH_CALL Opalith_NewInstance(int effectId);

/* Sets the arguments for the following pictures. Returns 0, or -1 for a null pointer. */
OPALITH_API int OPALITH_CALL Opalith_SetEffectArgs(OpalithInstance* instance,
                                                   const void* arguments);

/* Applies the effect in place to packed, top-down BGRA pixels. Returns 0, or -1 for a null pointer
 * or an empty size. */
OPALITH_API int OPALITH_CALL Opalith_Proc(OpalithInstance* instance, unsigned char* pixels,
                                          int width, int height);

/* Releases the instance; null is ignored. Returns 0. */
OPALITH_API int OPALITH_CALL Opalith_Destory(OpalithInstance* instance);

#ifdef __cplusplus
}
#endif

#endif /* OPALITH_H */
