/*
 * Adds the products of one column in a bracketing chosen by element type, tap count and the
 * column's place in the row. InteriorSum first decides whether the column falls in a full batch,
 * then hands its products to the batched or the lone order; long columns end in a loop. Products
 * multiplies on each access, so nothing is stored between calls.
 */
#include "imaging/resize/antialias/interior_sums.h"

#include <array>

namespace pix::antialias {
namespace {

// With 10 columns and batches of 4, 10 - 10 % 4 = 8, so columns 0 to 7 are batched and 8 and 9 are
// not.
bool IsInBatch(int column, int columnCount, int batchSize) {
  return column < columnCount - columnCount % batchSize;
}

// Needs an odd count of at least 17, since taps 0 to 16 are read unconditionally; SumAlone sends
// it 19 and up.
float SumOfMany(const Products<float>& p) {
  std::array<float, 4> lanes;
  for (int n = 0; n < 4; ++n) lanes[n] = p[n] + p[n + 8];
  // Taps past 16 go to the first two lanes only: with 21 taps, lane 0 takes 17 and 19, lane 1
  // takes 18 and 20.
  for (int tap = 17; tap < p.taps; tap += 2) {
    lanes[0] += p[tap];
    lanes[1] += p[tap + 1];
  }
  for (int n = 0; n < 4; ++n) lanes[n] += p[n + 4] + p[n + 12];
  return ((lanes[0] + lanes[2]) + (lanes[1] + lanes[3])) + p[16];
}

// Apart from 3 taps, each case adds the even taps, then the odd ones, then both sums. Only the
// nesting inside the halves varies.
float SumAlone(const Products<float>& p) {
  switch (p.taps) {
    case 3:
      return (p[0] + p[1]) + p[2];
    case 5:
      return ((p[0] + p[4]) + p[2]) + (p[1] + p[3]);
    case 7:
      return ((p[0] + p[4]) + (p[2] + p[6])) + ((p[1] + p[5]) + p[3]);
    case 9:
      return ((p[0] + (p[4] + p[8])) + (p[2] + p[6])) + ((p[1] + p[5]) + (p[3] + p[7]));
    case 11:
      return ((p[0] + (p[4] + p[8])) + (p[2] + (p[6] + p[10]))) +
             ((p[1] + (p[5] + p[9])) + (p[3] + p[7]));
    case 13:
      return (((p[0] + p[4]) + (p[8] + p[12])) + ((p[2] + p[6]) + p[10])) +
             (((p[1] + p[5]) + p[9]) + ((p[3] + p[7]) + p[11]));
    case 15:
      return (((p[0] + p[4]) + (p[8] + p[12])) + ((p[2] + p[6]) + (p[10] + p[14]))) +
             (((p[1] + p[5]) + (p[9] + p[13])) + ((p[3] + p[7]) + p[11]));
    case 17:
      return (((p[0] + p[4]) + ((p[8] + p[12]) + p[16])) + ((p[2] + p[6]) + (p[10] + p[14]))) +
             (((p[1] + p[5]) + (p[9] + p[13])) + ((p[3] + p[7]) + (p[11] + p[15])));
    default:
      return SumOfMany(p);
  }
}

float SumInBatch(const Products<float>& p) {
  switch (p.taps) {
    case 5:
      return ((p[0] + p[1]) + (p[2] + p[3])) + p[4];
    case 9:
      // The place of p[8] matters. If p[0] is 1e8, p[4] is -1e8, p[8] is 1 and the rest are 0,
      // this gives 1, but SumAlone adds p[4] + p[8] first, loses the 1 and gives 0.
      return (((p[0] + p[4]) + (p[1] + p[5])) + p[8]) + ((p[2] + p[6]) + (p[3] + p[7]));
    case 11:
      return (((p[0] + p[4]) + p[8]) + ((p[1] + p[5]) + p[9])) +
             (((p[2] + p[6]) + p[10]) + (p[3] + p[7]));
    // For these counts a batched column is summed just like a lone one.
    default:
      return SumAlone(p);
  }
}

// Reads taps 0 to 8 unconditionally and the rest in pairs, so the count must be odd and at least
// 9.
double SumOfMany(const Products<double>& p) {
  double first = p[0] + p[4];
  double second = p[1] + p[5];
  for (int tap = 9; tap < p.taps; tap += 2) {
    first += p[tap];
    second += p[tap + 1];
  }
  return ((first + (p[2] + p[6])) + (second + (p[3] + p[7]))) + p[8];
}

double SumAlone(const Products<double>& p) {
  // Stands in for the partner of the odd tap out. It turns a sum of negative zeros positive.
  constexpr double kNone = 0;
  switch (p.taps) {
    case 3:
      return (p[0] + p[2]) + (p[1] + kNone);
    case 5:
      return ((p[0] + p[2]) + p[4]) + ((p[1] + p[3]) + kNone);
    case 7:
      return ((p[0] + p[2]) + (p[4] + p[6])) + ((p[1] + p[3]) + (p[5] + kNone));
    case 9:
      return (((p[0] + p[2]) + p[8]) + (p[4] + p[6])) + (((p[1] + p[3]) + kNone) + (p[5] + p[7]));
    default:
      return SumOfMany(p);
  }
}

// Adds every other tap from `first` on, then the taps between those, and last of all the one that
// is left: the column's last tap when `first` is 0, its first when `first` is 1.
double SumInPair(const Products<double>& p, int first) {
  double leading = p[first];
  double trailing = p[first + 1];
  // The bound leaves out the last tap when `first` is 0. With 7 taps, `leading` gets 0, 2, 4 or 1,
  // 3, 5, and tap 6 or tap 0 is added at the end.
  for (int tap = first + 2; tap + 1 < p.taps; tap += 2) {
    leading += p[tap];
    trailing += p[tap + 1];
  }
  return (leading + trailing) + p[first == 0 ? p.taps - 1 : 0];
}

}  // namespace

float InteriorSum(const Products<float>& products, int column, int columnCount) {
  const int batchSize = products.taps <= 5 ? 4 : 2;
  return IsInBatch(column, columnCount, batchSize) ? SumInBatch(products) : SumAlone(products);
}

double InteriorSum(const Products<double>& products, int column, int columnCount) {
  const int batchSize = products.taps == 3 ? 4 : 2;
  // Columns of 9 taps or more are never paired, wherever they stand.
  const bool paired = products.taps <= 7 && IsInBatch(column, columnCount, batchSize);
  // Batches start at even columns, so the parity gives the column's place in its pair.
  return paired ? SumInPair(products, column % 2) : SumAlone(products);
}

}  // namespace pix::antialias
