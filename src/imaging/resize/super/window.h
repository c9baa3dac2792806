// Where the source window of a destination rectangle lies, one axis at a time.
#pragma once

#include "imaging/resize/axis.h"

namespace pix::super {

// The window's columns, or its rows.
struct WindowSpan {
  int firstInside;  // the first of them that lies in the image
  int length;       // how many to read from there; may include up to padBefore spare ones
  int padBefore;
  int padAfter;
  double lead;  // the covered part of the window's first unit; 0 when it starts on a boundary
};

struct Window {
  WindowSpan columns;
  WindowSpan rows;
  bool isIntegral;  // both ratios are whole, and the window starts on a pixel's corner
};

// Whether the window's bounds and its extent along `axis` fit an int, as LocateWindow requires.
bool HasIntBounds(const Axis& axis);

Window LocateWindow(const Axis& columns, const Axis& rows);

}  // namespace pix::super
