/*
 * Turns 8-bit AC4 images with vectors of four pixels, and leaves what does not fill a vector to
 * the scalar templates. The half turn reverses each row four pixels at a time. The quarter turn
 * transposes 4 x 4 tiles, then fills the columns to their right and the rows below them. Both
 * store through StoreFrameColours, which reads the destination first to keep its fourth bytes.
 */
#include "imaging/warp/exact/turn_sse2.h"

#include <cstddef>
#include <cstdint>

#include "imaging/warp/exact/turn.h"
#include "imaging/warp/frame_pixels_sse2.h"

namespace pix {
namespace {

constexpr int kTile = kFramePixelsPerVector;

// Rounds down to a multiple of four: 10 pixels give 8, and 3 give 0, which leaves everything to
// the scalar code.
int WholeTiles(int pixels) { return pixels - pixels % kTile; }

// Source column i of a 4 x 4 tile becomes destination row i.
void TransposeTile(const void* src, std::ptrdiff_t srcStep, void* dst, std::ptrdiff_t dstStep) {
  const auto row = [&](int i) { return Load16Bytes(AdvanceBytes(src, i * srcStep)); };
  // With rows a, b, c and d, the 32-bit unpacking gives a0 b0 a1 b1 and c0 d0 c1 d1; joining their
  // low halves gives a0 b0 c0 d0, which is source column 0.
  const __m128i upperLeft = _mm_unpacklo_epi32(row(0), row(1));
  const __m128i upperRight = _mm_unpackhi_epi32(row(0), row(1));
  const __m128i lowerLeft = _mm_unpacklo_epi32(row(2), row(3));
  const __m128i lowerRight = _mm_unpackhi_epi32(row(2), row(3));
  StoreFrameColours(dst, _mm_unpacklo_epi64(upperLeft, lowerLeft));
  StoreFrameColours(AdvanceBytes(dst, dstStep), _mm_unpackhi_epi64(upperLeft, lowerLeft));
  StoreFrameColours(AdvanceBytes(dst, 2 * dstStep), _mm_unpacklo_epi64(upperRight, lowerRight));
  StoreFrameColours(AdvanceBytes(dst, 3 * dstStep), _mm_unpackhi_epi64(upperRight, lowerRight));
}

}  // namespace

void HalfTurnFrameSse2(const void* src, void* dst, int height, int width, int srcStep, int dstStep,
                       int srcColDir) {
  const int tiled = WholeTiles(width);
  for (std::ptrdiff_t y = 0; y < height; ++y) {
    const void* srcRow = AdvanceBytes(src, -y * srcStep);
    void* dstRow = AdvanceBytes(dst, y * dstStep);
    for (std::ptrdiff_t x = 0; x < tiled; x += kTile) {
      // The source runs backward, so the load starts at the last of the four pixels: at x = 0 it
      // begins 12 bytes before srcRow. The shuffle then reverses their order.
      const __m128i pixels = Load16Bytes(AdvanceBytes(srcRow, -(x + kTile - 1) * kFramePixelBytes));
      StoreFrameColours(AdvanceBytes(dstRow, x * kFramePixelBytes),
                        _mm_shuffle_epi32(pixels, _MM_SHUFFLE(0, 1, 2, 3)));
    }
    if (tiled < width) {
      HalfTurn<std::uint8_t, AC4>(AdvanceBytes(srcRow, -tiled * kFramePixelBytes),
                                  AdvanceBytes(dstRow, tiled * kFramePixelBytes), 1, width - tiled,
                                  srcStep, dstStep, srcColDir);
    }
  }
}

void QuarterTurnFrameStripSse2(const void* src, void* dst, int rows, int columns, int srcStep,
                               int dstStep, int srcColDir) {
  const auto srcAt = [=](std::ptrdiff_t x, std::ptrdiff_t y) {
    return AdvanceBytes(src, x * srcStep + y * srcColDir * kFramePixelBytes);
  };
  const auto dstAt = [=](std::ptrdiff_t x, std::ptrdiff_t y) {
    return AdvanceBytes(dst, y * dstStep + x * kFramePixelBytes);
  };
  const auto copyRest = [=](int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    QuarterTurnStrip<std::uint8_t, AC4>(srcAt(x, y), dstAt(x, y), height, width, srcStep, dstStep,
                                        srcColDir);
  };

  const int tiledRows = WholeTiles(rows);
  const int tiledColumns = WholeTiles(columns);
  // When the source is read leftward, a tile's first column belongs to its last destination row.
  const int rowOfFirstColumn = srcColDir < 0 ? kTile - 1 : 0;
  // With srcColDir -1 and 8 tiled rows, y takes 3 and 7. The load at y = 3 starts three pixels
  // left of the source column for row 0, and the negative row step stores the transposed rows
  // upward from row 3 to row 0.
  for (int y = rowOfFirstColumn; y < tiledRows; y += kTile) {
    for (int x = 0; x < tiledColumns; x += kTile) {
      TransposeTile(srcAt(x, y), srcStep, dstAt(x, y), srcColDir * dstStep);
    }
  }
  // For 10 rows and 6 columns, the tiles cover 8 x 4, this call fills 2 columns beside them, and
  // the next fills the last 2 rows at full width.
  copyRest(tiledColumns, 0, columns - tiledColumns, tiledRows);
  copyRest(0, tiledRows, columns, rows - tiledRows);
}

}  // namespace pix
