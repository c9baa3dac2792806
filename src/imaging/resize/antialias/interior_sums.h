// How the row passes of one-channel floating-point images add up the products of a column.
//
// These stores do not round, so the order shows in the result. It depends on the tap count, which
// is odd and at least 3, and on the column's place: neighbours are summed in batches, and the
// columns left over at the end of a row are summed alone.
#pragma once

namespace pix::antialias {

// The products of one column's consecutive taps.
template <class Real>
struct Products {
  const Real* elements;
  const Real* weights;
  int taps;

  Real operator[](int tap) const { return elements[tap] * weights[tap]; }
};

float InteriorSum(const Products<float>& products, int column, int columnCount);
double InteriorSum(const Products<double>& products, int column, int columnCount);

}  // namespace pix::antialias
