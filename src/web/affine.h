#pragma once

// Transforms as the Canvas painter mirrors them, free of the browser so that they can be
// tested on their own.
namespace web {

/// An affine transform as Canvas writes it: x' = a·x + c·y + e, y' = b·x + d·y + f.
struct Affine {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

  Affine Then(const Affine& next) const;  ///< this, then next (next · this)
  Affine Inverse() const;                 ///< the identity when not invertible
  void Apply(double& x, double& y) const;
  bool operator==(const Affine&) const = default;
};

/// Where a linear gradient set in user space `m` lies in user space `now`: its two end
/// points, so that every device pixel gets the colour it had when the gradient was set.
void GradientEndsIn(const Affine& m, const Affine& now, double& x0, double& y0, double& x1, double& y1);

}  // namespace web
