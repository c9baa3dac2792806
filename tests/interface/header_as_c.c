/* The public header has to compile on its own as C. */
#include <morvane/morvane.h>

int64_t DurationOf(TimeLineConverter* converter) { return Morvane_GetObjDuration(converter); }
