#include "pipeline/effects.h"

#include "opalith/opalith.h"
#include "session/item_geometry.h"

namespace morvane {
namespace {

// An effect that the library could not make is left out.
void Run(const UniqueEffect& effect, ImageView picture, const void* arguments = nullptr) {
  if (!effect) return;
  if (arguments != nullptr) Opalith_SetEffectArgs(effect.get(), arguments);
  Opalith_Proc(effect.get(), picture.bytes(), picture.size.width, picture.size.height);
}

// A clip's own effects get a fresh instance for every picture, so they carry nothing over.
void RunOnce(int effectId, ImageView picture, const void* arguments = nullptr) {
  if (effectId != 0) Run(UniqueEffect(Opalith_NewInstance(effectId)), picture, arguments);
}

}  // namespace

int ApplyEffects(const TimeLineConverter& converter, ImageView picture) {
  const MediaItem& item = converter.timeline.CurrentItem();
  if (!item.media_info.has_video) return -1;
  const auto& effects = converter.effect_instances;

  const Orientation orientation = OrientationOf(item);
  if (orientation.flipHorizontal && orientation.flipVertical) {
    Run(effects[kFlipBothSlot], picture);
  } else if (orientation.flipHorizontal) {
    Run(effects[kFlipHorizontalSlot], picture);
  } else if (orientation.flipVertical) {
    Run(effects[kFlipVerticalSlot], picture);
  }

  RunOnce(item.effect_id[0], picture);  // always with the library's defaults
  RunOnce(item.effect_id[1], picture, item.effect_args[1]);

  const OpalithColorAdjustArgs colour = {.contrast = item.color_adjust[1],
                                         .saturation = item.color_adjust[2],
                                         .brightness = item.color_adjust[0]};
  if (colour.contrast != 0 || colour.saturation != 0 || colour.brightness != 0) {
    Run(effects[kColorAdjustSlot], picture, &colour);
  }
  return 0;
}

}  // namespace morvane
