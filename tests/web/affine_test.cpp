#include <gtest/gtest.h>

#include <cmath>

#include "web/affine.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

web::Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
web::Affine Scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
web::Affine Rotate(double a) { return {std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0}; }

// The gradient's parameter at a device point, for a gradient from p0 to p1 in user space m.
double Parameter(const web::Affine& m, double x0, double y0, double x1, double y1, double qx, double qy) {
  m.Inverse().Apply(qx, qy);
  const double dx = x1 - x0, dy = y1 - y0;
  return ((qx - x0) * dx + (qy - y0) * dy) / (dx * dx + dy * dy);
}

TEST(Affine, ThenAppliesInOrderAndInverseUndoes) {
  const web::Affine m = Scale(2, 3).Then(Rotate(0.3)).Then(Translate(10, -4));
  double x = 5, y = 7;
  m.Apply(x, y);
  double ex = 10, ey = 21;  // scaled
  Rotate(0.3).Apply(ex, ey);
  EXPECT_NEAR(x, ex + 10, 1e-9);
  EXPECT_NEAR(y, ey - 4, 1e-9);
  m.Inverse().Apply(x, y);
  EXPECT_NEAR(x, 5, 1e-9);
  EXPECT_NEAR(y, 7, 1e-9);
  EXPECT_EQ(Scale(0, 1).Inverse(), web::Affine{});
}

// Canvas places a gradient in the user space of the fill; moved into it, the gradient
// gives every device pixel the colour it had in the space where it was set.
TEST(Affine, AGradientMovedIntoAnotherUserSpaceKeepsItsDevicePlace) {
  const web::Affine spaces[] = {web::Affine{}, Translate(30, 40), Scale(2, 0.5), Rotate(kPi / 3),
                                Scale(1.5, 1.5).Then(Rotate(-0.7)).Then(Translate(-20, 300))};
  for (const web::Affine& set : spaces) {
    for (const web::Affine& now : spaces) {
      double x0 = 10, y0 = 20, x1 = 110, y1 = 70;
      web::GradientEndsIn(set, now, x0, y0, x1, y1);
      for (double qx : {-50.0, 0.0, 77.0, 400.0}) {
        for (double qy : {-3.0, 55.0, 900.0}) {
          EXPECT_NEAR(Parameter(now, x0, y0, x1, y1, qx, qy), Parameter(set, 10, 20, 110, 70, qx, qy), 1e-9);
        }
      }
    }
  }
}

}  // namespace
