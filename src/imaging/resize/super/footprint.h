// What each destination pixel covers along one axis, found by walking from one pixel to the next.
#pragma once

namespace pix::super {

// A row or column of which no more than this is covered counts as not covered at all.
inline constexpr double kSliver = 1e-7;

// A partly covered lead, a run of whole units and a partly covered tail. A unit is a row or a
// column, counted from the first one that the walk touches.
struct Footprint {
  double leadWeight;
  int firstWhole;
  int wholeCount;
  double tailWeight;

  bool HasLead() const { return leadWeight > kSliver; }
  bool HasTail() const { return tailWeight > kSliver; }
  int Lead() const { return firstWhole - 1; }
  int Tail() const { return firstWhole + wholeCount; }
};

inline Footprint FootprintFromLead(int leadUnit, double leadWeight, double ratio) {
  const double rest = ratio - leadWeight;
  // This is floor(rest + kSliver), which lies within one of the ratio's whole part. Branches on it
  // are predicted, whereas a conversion would make each footprint wait for the one before.
  int wholeCount = static_cast<int>(ratio) + 1;
  while (wholeCount > 0 && rest + kSliver < wholeCount) --wholeCount;
  return {leadWeight, leadUnit + 1, wholeCount, rest - wholeCount};
}

// `ratio`, at least 1, is the length of every footprint; `lead` is the covered part of unit 0, or 0
// when the walk starts on a boundary.
inline Footprint FirstFootprint(double lead, double ratio) {
  if (lead > kSliver) return FootprintFromLead(0, lead, ratio);
  const int wholeCount = static_cast<int>(ratio);
  return {0, 0, wholeCount, ratio - wholeCount};
}

// Neighbours share a unit: the next lead is whatever the previous tail left of it.
inline Footprint NextFootprint(const Footprint& previous, double ratio) {
  return FootprintFromLead(previous.Tail(), 1 - previous.tailWeight, ratio);
}

// The number of units that `count` footprints cover. Only the walk itself can tell, because its
// rounding errors and dropped slivers decide whether the last tail counts.
inline int UnitsCovered(double lead, double ratio, int count) {
  Footprint last = FirstFootprint(lead, ratio);
  for (int i = 1; i < count; ++i) last = NextFootprint(last, ratio);
  return last.Tail() + (last.HasTail() ? 1 : 0);
}

}  // namespace pix::super
