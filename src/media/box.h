// Integer rectangles: clamping, fitting, and following a box through turns and flips.
//
// Boxes come from the host unchecked, so every sum and product here is formed in 64 bits.
#pragma once

namespace morvane {

struct Size {
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  Size Transposed() const { return {height, width}; }
  bool operator==(const Size&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static Box Covering(Size size) { return {0, 0, size.width, size.height}; }

  Point origin() const { return {x, y}; }
  Size size() const { return {width, height}; }
  bool operator==(const Box&) const = default;
};

// A counter-clockwise turn followed by flips. Only 90, 180 and 270 degrees turn.
struct Orientation {
  int angle = 0;
  bool flipHorizontal = false;
  bool flipVertical = false;

  bool SwapsSides() const { return angle == 90 || angle == 270; }
  // The size after the turn, which is also the size before it of something that has been turned.
  Size Turned(Size size) const { return SwapsSides() ? size.Transposed() : size; }
  bool operator==(const Orientation&) const = default;
};

// Moves `box` inside `outer`, and shrinks it only if it still does not fit.
Box ClampBoxInBox(const Box& outer, const Box& box);
Box ClampBoxInImage(Size image, const Box& box);

// The part of the source that a clip's crop rectangle selects: a side of 0 or less means the whole
// side, and the result always lies inside the source.
Box EffectiveCrop(Size source, const Box& crop);

// The part that two boxes have in common; its size is empty when there is none.
Box Intersection(const Box& first, const Box& second);

// `box` as seen from `origin`.
Box RelativeTo(Point origin, const Box& box);

// Where `box` of a picture of size `frame` lies once the picture is turned and flipped.
Box MapRectThroughTurn(Size frame, const Box& box, const Orientation& orientation);

// Where `box` of a picture of size `frame` lies once the picture is stretched over `target`.
// `frame` must not be empty.
Box ScaleBox(Size frame, const Box& box, const Box& target);

// The aspect rules of a clip. Any other value fills the output.
inline constexpr int kAspectKeep = 0;
inline constexpr int kAspect16By9 = 1;
inline constexpr int kAspect4By3 = 2;

// The centred rectangle of `output` that a picture takes up. `picture` must not be empty.
Box ComputeFitRect(Size output, Size picture, int aspectMode);

}  // namespace morvane
