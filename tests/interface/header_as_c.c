/* The public header has to compile on its own as C, and to keep its calling convention in a 32-bit
 * host whose default is another. */
#include <morvane/morvane.h>

static void __cdecl OnEnd(int currentItem) { (void)currentItem; }

void Register(void) {
  void(__cdecl * set)(MorvaneEndCallback) = Morvane_ConvertEndCallBack;
  set(OnEnd);
}
