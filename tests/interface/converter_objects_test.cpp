// Converter objects as a host keeps them: what their end releases.
#include "support/conversion.h"
#include "support/effect_calls.h"

namespace scripted {
namespace {

TEST(ConverterObjects, TheirEndReleasesEachOfTheirEffectInstancesOnce) {
  Workbench bench;
  const EffectCalls calls;
  TimeLineConverter* own = Morvane_CreateConverterObj();
  const std::vector<OpalithInstance*> made = calls.Made();
  ASSERT_EQ(made.size(), 4u);

  // A job resets the object before and after it, and the object keeps its instances.
  ASSERT_EQ(Convert(own, {bench.AddClip({.duration = kSecond / 5})}, bench.Output()), MorvaneOk);
  for (OpalithInstance* instance : made) EXPECT_EQ(calls.ReleasesOf(instance), 0);

  Morvane_DestoryObj(own);
  for (OpalithInstance* instance : made) EXPECT_EQ(calls.ReleasesOf(instance), 1);
}

}  // namespace
}  // namespace scripted
