// The names of the kernels that turn an image by copying its pixels.
#pragma once

#include <cstdint>

#include "imaging/core/builds.h"
#include "imaging/warp/exact/turn.h"
#include "imaging/warp/exact/turn_sse2.h"

namespace pix {

// Binds a name to each pairing of a copying routine with an element type and layout, and the
// kernel tables are filled from these names. Half turns copy pixel by pixel, while quarter turns
// are built in two stages: a strip kernel does the copying and a full kernel cuts the destination
// into strips and calls it. Planar kernels do no copying themselves but run the matching C1 kernel
// once for each plane. A kernel passed to another as a template argument must be declared first,
// so C1 comes before P3 and P4, and strips before full turns.
PIX_KERNEL(RotateExact180_8u_C1, HalfTurn, std::uint8_t, C1);
PIX_KERNEL(RotateExact180_8u_C3, HalfTurn, std::uint8_t, C3);
// Four-byte pixels fit four to a vector, so this format has its own routine in place of the
// HalfTurn template. Both leave the destination's fourth byte as it was, but this one does so by
// reading it and writing it back.
PIX_NAME(RotateExact180_8u_AC4, HalfTurnFrameSse2);
PIX_TWINS(RotateExact180_8u_AC4);
PIX_KERNEL(RotateExact180_8u_C4, HalfTurn, std::uint8_t, C4);
// The planes share one source step and one destination step, so only the two start addresses
// change between the three C1 runs.
PIX_KERNEL(RotateExact180_8u_P3, TurnEachPlane, P3, RotateExact180_8u_C1);
PIX_KERNEL(RotateExact180_8u_P4, TurnEachPlane, P4, RotateExact180_8u_C1);

PIX_KERNEL(RotateExact180_32f_C1, HalfTurn, float, C1);
PIX_KERNEL(RotateExact180_32f_C3, HalfTurn, float, C3);
// Copies three floats, 12 bytes, but moves on by 16, so the fourth float of a destination pixel is
// not written.
PIX_KERNEL(RotateExact180_32f_AC4, HalfTurn, float, AC4);
PIX_KERNEL(RotateExact180_32f_C4, HalfTurn, float, C4);
PIX_KERNEL(RotateExact180_32f_P3, TurnEachPlane, P3, RotateExact180_32f_C1);
PIX_KERNEL(RotateExact180_32f_P4, TurnEachPlane, P4, RotateExact180_32f_C1);

PIX_KERNEL(RotateExact180_16u_C1, HalfTurn, std::uint16_t, C1);
PIX_KERNEL(RotateExact180_16u_C3, HalfTurn, std::uint16_t, C3);
PIX_KERNEL(RotateExact180_16u_AC4, HalfTurn, std::uint16_t, AC4);
PIX_KERNEL(RotateExact180_16u_C4, HalfTurn, std::uint16_t, C4);
PIX_KERNEL(RotateExact180_16u_P3, TurnEachPlane, P3, RotateExact180_16u_C1);
PIX_KERNEL(RotateExact180_16u_P4, TurnEachPlane, P4, RotateExact180_16u_C1);

PIX_KERNEL(RotateExact180_64f_C1, HalfTurn, double, C1);
PIX_KERNEL(RotateExact180_64f_C3, HalfTurn, double, C3);
PIX_KERNEL(RotateExact180_64f_AC4, HalfTurn, double, AC4);
PIX_KERNEL(RotateExact180_64f_C4, HalfTurn, double, C4);
PIX_KERNEL(RotateExact180_64f_P3, TurnEachPlane, P3, RotateExact180_64f_C1);
PIX_KERNEL(RotateExact180_64f_P4, TurnEachPlane, P4, RotateExact180_64f_C1);

// A strip kernel takes the narrow block that QuarterTurn hands it: at most 32 columns when the
// stride is one element, otherwise 16. Each destination column reads another source row, so this
// width also limits the source rows in use.
PIX_KERNEL(RotateExact90Strip_8u_C1, QuarterTurnStrip, std::uint8_t, C1);
PIX_KERNEL(RotateExact90Strip_8u_C3, QuarterTurnStrip, std::uint8_t, C3);
// Full strips of this layout are 16 pixels wide, exactly four tiles, so columns are left over only
// in the last strip of an image.
PIX_NAME(RotateExact90Strip_8u_AC4, QuarterTurnFrameStripSse2);
PIX_TWINS(RotateExact90Strip_8u_AC4);
PIX_KERNEL(RotateExact90Strip_8u_C4, QuarterTurnStrip, std::uint8_t, C4);

PIX_KERNEL(RotateExact90Strip_32f_C1, QuarterTurnStrip, float, C1);
PIX_KERNEL(RotateExact90Strip_32f_C3, QuarterTurnStrip, float, C3);
PIX_KERNEL(RotateExact90Strip_32f_AC4, QuarterTurnStrip, float, AC4);
PIX_KERNEL(RotateExact90Strip_32f_C4, QuarterTurnStrip, float, C4);

PIX_KERNEL(RotateExact90Strip_16u_C1, QuarterTurnStrip, std::uint16_t, C1);
PIX_KERNEL(RotateExact90Strip_16u_C3, QuarterTurnStrip, std::uint16_t, C3);
PIX_KERNEL(RotateExact90Strip_16u_AC4, QuarterTurnStrip, std::uint16_t, AC4);
PIX_KERNEL(RotateExact90Strip_16u_C4, QuarterTurnStrip, std::uint16_t, C4);

PIX_KERNEL(RotateExact90Strip_64f_C1, QuarterTurnStrip, double, C1);
PIX_KERNEL(RotateExact90Strip_64f_C3, QuarterTurnStrip, double, C3);
PIX_KERNEL(RotateExact90Strip_64f_AC4, QuarterTurnStrip, double, AC4);
PIX_KERNEL(RotateExact90Strip_64f_C4, QuarterTurnStrip, double, C4);

// With a stride of 1, a destination 70 pixels wide is done as strips of 32, 32 and 6 columns.
PIX_KERNEL(RotateExact90_8u_C1, QuarterTurn, std::uint8_t, C1, RotateExact90Strip_8u_C1);
PIX_KERNEL(RotateExact90_8u_C3, QuarterTurn, std::uint8_t, C3, RotateExact90Strip_8u_C3);
// Only the inner strip is vector code; the division into strips is the same template that the
// other interleaved formats use.
PIX_KERNEL(RotateExact90_8u_AC4, QuarterTurn, std::uint8_t, AC4, RotateExact90Strip_8u_AC4);
PIX_KERNEL(RotateExact90_8u_C4, QuarterTurn, std::uint8_t, C4, RotateExact90Strip_8u_C4);
// Finishes the whole turn of one plane, strips included, before it starts the next.
PIX_KERNEL(RotateExact90_8u_P3, TurnEachPlane, P3, RotateExact90_8u_C1);
PIX_KERNEL(RotateExact90_8u_P4, TurnEachPlane, P4, RotateExact90_8u_C1);

PIX_KERNEL(RotateExact90_32f_C1, QuarterTurn, float, C1, RotateExact90Strip_32f_C1);
PIX_KERNEL(RotateExact90_32f_C3, QuarterTurn, float, C3, RotateExact90Strip_32f_C3);
PIX_KERNEL(RotateExact90_32f_AC4, QuarterTurn, float, AC4, RotateExact90Strip_32f_AC4);
PIX_KERNEL(RotateExact90_32f_C4, QuarterTurn, float, C4, RotateExact90Strip_32f_C4);
PIX_KERNEL(RotateExact90_32f_P3, TurnEachPlane, P3, RotateExact90_32f_C1);
PIX_KERNEL(RotateExact90_32f_P4, TurnEachPlane, P4, RotateExact90_32f_C1);

PIX_KERNEL(RotateExact90_16u_C1, QuarterTurn, std::uint16_t, C1, RotateExact90Strip_16u_C1);
PIX_KERNEL(RotateExact90_16u_C3, QuarterTurn, std::uint16_t, C3, RotateExact90Strip_16u_C3);
PIX_KERNEL(RotateExact90_16u_AC4, QuarterTurn, std::uint16_t, AC4, RotateExact90Strip_16u_AC4);
PIX_KERNEL(RotateExact90_16u_C4, QuarterTurn, std::uint16_t, C4, RotateExact90Strip_16u_C4);
PIX_KERNEL(RotateExact90_16u_P3, TurnEachPlane, P3, RotateExact90_16u_C1);
PIX_KERNEL(RotateExact90_16u_P4, TurnEachPlane, P4, RotateExact90_16u_C1);

PIX_KERNEL(RotateExact90_64f_C1, QuarterTurn, double, C1, RotateExact90Strip_64f_C1);
PIX_KERNEL(RotateExact90_64f_C3, QuarterTurn, double, C3, RotateExact90Strip_64f_C3);
PIX_KERNEL(RotateExact90_64f_AC4, QuarterTurn, double, AC4, RotateExact90Strip_64f_AC4);
PIX_KERNEL(RotateExact90_64f_C4, QuarterTurn, double, C4, RotateExact90Strip_64f_C4);
PIX_KERNEL(RotateExact90_64f_P3, TurnEachPlane, P3, RotateExact90_64f_C1);
PIX_KERNEL(RotateExact90_64f_P4, TurnEachPlane, P4, RotateExact90_64f_C1);

}  // namespace pix
