/*
 * Computes the shared cubic weight table at compile time, both as Q14 integers and as polynomial
 * coefficients.
 */
#include "imaging/warp/rows/lagrange_table.h"

#include "imaging/warp/rows/sampling.h"

namespace pix {
namespace {

// No weight falls on a tie.
constexpr std::int16_t ToQ14(double weight) {
  // The cast drops the fraction toward zero, so the half takes the weight's sign: a scaled -2.7
  // becomes -3.2, then -3.
  return static_cast<std::int16_t>(weight * kQ14One + (weight < 0 ? -0.5 : 0.5));
}

constexpr LagrangeTable MakeTable() {
  LagrangeTable table{};
  for (int k = 0; k <= LagrangeTable::kLastEntry; ++k) {
    const double u = static_cast<double>(k) / LagrangeTable::kStepsPerPixel;
    // At k = 256, u is 0.5 and the entry is {5120, 15360}. Its mirror, entry 1280, is {1024,
    // -5120}, and the four add up to 16384.
    table.entries[k] = {ToQ14(-(u - 1) * (u - 2) * (u - 3) / 6), ToQ14(u * (u - 2) * (u - 3) / 2)};
  }
  table.scale.fill(LagrangeTable::kStepsPerPixel);
  table.shift.fill(1);
  // The constants add up to 1 and each later set to 0, so the weights add up to 1 at any distance,
  // apart from rounding.
  table.constant = {0, 0, 1, 0};
  table.linear = {-1.0f / 6, 1, -0.5f, -1.0f / 3};
  table.quadratic = {0, 0.5f, -1, 0.5f};
  table.cubic = {1.0f / 6, -0.5f, 0.5f, -1.0f / 6};
  return table;
}

}  // namespace

constinit const LagrangeTable WarpCubicWeightTable = MakeTable();

}  // namespace pix
