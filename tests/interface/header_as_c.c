/* The public headers have to compile on their own as C, and to keep their calling convention in a
 * 32-bit host whose default is another. */
#include <morvane/morvane.h>
#include <opalith/opalith.h>

static void __cdecl OnEnd(int currentItem) { (void)currentItem; }

void Register(void) {
  void(__cdecl * set)(MorvaneEndCallback) = Morvane_ConvertEndCallBack;
  set(OnEnd);
}

/* The module calls the effects library as C functions, however that library was compiled. */
void UseEffects(void) {
  int(__cdecl * run)(OpalithInstance*, unsigned char*, int, int) = Opalith_Proc;
  int(__cdecl * release)(OpalithInstance*) = Opalith_Destory;
  (void)run;
  (void)release;
}
