#include "web/affine.h"

#include <cmath>

namespace web {

Affine Affine::Then(const Affine& n) const {
  return Affine{n.a * a + n.c * b, n.b * a + n.d * b,       n.a * c + n.c * d,
                n.b * c + n.d * d, n.a * e + n.c * f + n.e, n.b * e + n.d * f + n.f};
}

Affine Affine::Inverse() const {
  const double det = a * d - b * c;
  if (det == 0.0 || !std::isfinite(det)) return Affine{};
  const Affine inv{d / det, -b / det, -c / det, a / det, 0.0, 0.0};
  return Affine{inv.a, inv.b, inv.c, inv.d, -(inv.a * e + inv.c * f), -(inv.b * e + inv.d * f)};
}

void Affine::Apply(double& x, double& y) const {
  const double nx = a * x + c * y + e;
  const double ny = b * x + d * y + f;
  x = nx;
  y = ny;
}

void GradientEndsIn(const Affine& m, const Affine& now, double& x0, double& y0, double& x1, double& y1) {
  if (m == now) return;
  const double dx = x1 - x0, dy = y1 - y0;
  const double length2 = dx * dx + dy * dy;
  if (length2 == 0.0) return;
  // The gradient's parameter as a function of a point in the new user space: a point
  // there goes to the device and back into the space the gradient was set in.
  const Affine n = now.Then(m.Inverse());
  const double gx = (n.a * dx + n.b * dy) / length2;
  const double gy = (n.c * dx + n.d * dy) / length2;
  const double g2 = gx * gx + gy * gy;
  if (g2 == 0.0 || !std::isfinite(g2)) return;
  double sx = x0, sy = y0;
  n.Inverse().Apply(sx, sy);
  x0 = sx;
  y0 = sy;
  x1 = sx + gx / g2;
  y1 = sy + gy / g2;
}

}  // namespace web
