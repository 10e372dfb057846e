// Section properties of the default steel sizes, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "SteelSectionGeometry.h"

namespace {

using steel_geometry::SectionValues;
constexpr double kSectionPi = std::numbers::pi;

// A root fillet of radius r (the area between two faces and the arc):
//   area        Af = (1 - pi/4) r^2
//   centroid    k r from each face, k = (10 - 3 pi) / (12 - 3 pi) = 0.22337
//   own I       r^4 (1 - 5 pi / 16) - Af (k r)^2  (about its centroid, either axis)
struct HandFillet {
  double r;
  double area() const { return (1 - kSectionPi / 4) * r * r; }
  double offset() const { return (10 - 3 * kSectionPi) / (12 - 3 * kSectionPi) * r; }
  double ownI() const { return std::pow(r, 4) * (1 - 5 * kSectionPi / 16) - area() * offset() * offset(); }
};

// Integral of f(x) h(x) dx over [a, b] for a section given by its height
// h(x) at each x, by the midpoint rule on many strips: an independent check
// of the exact integrals.
double StripIntegral(const std::function<double(double)>& height, const std::function<double(double)>& f, double a,
                     double b, int strips = 400000) {
  const double dx = (b - a) / strips;
  double sum = 0;
  for (int i = 0; i < strips; ++i) {
    const double x = a + (i + 0.5) * dx;
    sum += height(x) * f(x) * dx;
  }
  return sum;
}

TEST(DefaultSectionProperties, WeldedISectionWithoutFilletsIsRectangles) {
  // D 200, B 100, tf 10, tw 6:
  //   A  = 2*100*10 + 180*6 = 3080
  //   Ix = (100*200^3 - 94*180^3)/12 = 20 982 666.7;  Zx = Ix / 100
  //   Iy = 2*10*100^3/12 + 180*6^3/12 = 1 669 906.7
  //   Sx = 2*(100*10*95 + 6*90*45) = 238 600;  Sy = 2*10*100^2/4 + 180*6^2/4 = 51 620
  const SectionValues v = steel_geometry::ISection(200, 100, 10, 6, 0);
  EXPECT_NEAR(v.area, 3080, 1e-9);
  EXPECT_NEAR(v.Ix, 20982666.667, 1e-3);
  EXPECT_NEAR(v.Zx, 209826.667, 1e-3);
  EXPECT_NEAR(v.Iy, 1669906.667, 1e-3);
  EXPECT_NEAR(v.Sx, 238600, 1e-3);
  EXPECT_NEAR(v.Sy, 51620, 1e-3);
  EXPECT_NEAR(v.yc, 100, 1e-9);
  EXPECT_NEAR(v.xc, 50, 1e-9);
}

TEST(DefaultSectionProperties, UniversalBeamCountsItsRootFillets) {
  // 310UB40.4: D 304, B 165, tf 10.2, tw 6.1, r 11.4.
  const double D = 304, B = 165, tf = 10.2, tw = 6.1, r = 11.4;
  const HandFillet f{r};
  // A = 2 B tf + (D - 2 tf) tw + 4 Af = 3366 + 1729.96 + 111.56 = 5207.5
  const double A = 2 * B * tf + (D - 2 * tf) * tw + 4 * f.area();
  // Ix = (B D^3 - (B - tw)(D - 2tf)^3)/12 + 4 (own I + Af e^2), e = D/2 - tf - k r
  //    = 84 261 057 + 2 163 808 = 86.42e6
  const double e = D / 2 - tf - f.offset();
  const double Ix = (B * std::pow(D, 3) - (B - tw) * std::pow(D - 2 * tf, 3)) / 12 + 4 * (f.ownI() + f.area() * e * e);
  // Sx = B tf (D - tf) + tw (D - 2tf)^2 / 4 + 4 Af e = 494 465 + 122 654 + 15 535 = 632 654
  const double Sx = B * tf * (D - tf) + tw * (D - 2 * tf) * (D - 2 * tf) / 4 + 4 * f.area() * e;
  // Iy: fillet centroids at tw/2 + k r from the web's axis.
  const double g = tw / 2 + f.offset();
  const double Iy = 2 * tf * std::pow(B, 3) / 12 + (D - 2 * tf) * std::pow(tw, 3) / 12 + 4 * (f.ownI() + f.area() * g * g);
  // J = 2/3 (B - 0.63 tf) tf^3 + (D - 2tf) tw^3 / 3 + 2 (tw/tf)(0.145 + 0.1 r/tf) D1^4,
  //   D1 = ((tf + r)^2 + tw (r + tw/4)) / (2r + tf) = 16.53
  //   = 112 186 + 21 457 + 22 916 = 156 559
  // Iw = Iy (D - tf)^2 / 4
  const SectionValues v = steel_geometry::ISection(D, B, tf, tw, r);
  EXPECT_NEAR(v.area, A, 1e-6);
  EXPECT_NEAR(v.area, 5207.52, 0.01);
  EXPECT_NEAR(v.Ix, Ix, 1e-3);
  EXPECT_NEAR(v.Sx, Sx, 1e-3);
  EXPECT_NEAR(v.Iy, Iy, 1e-3);
  EXPECT_NEAR(v.Zx, Ix / (D / 2), 1e-3);
  EXPECT_NEAR(v.J, 156559, 2);
  EXPECT_NEAR(v.Iw, Iy * (D - tf) * (D - tf) / 4, 1);
  // The published values of this size: A 5210, Ix 86.4e6, Sx 633e3, J 157e3, Iw 165e9.
  EXPECT_NEAR(v.area / 5210, 1, 0.002);
  EXPECT_NEAR(v.Ix / 86.4e6, 1, 0.002);
  EXPECT_NEAR(v.Sx / 633e3, 1, 0.002);
  EXPECT_NEAR(v.J / 157e3, 1, 0.005);
  EXPECT_NEAR(v.Iw / 165e9, 1, 0.005);
}

TEST(DefaultSectionProperties, ChannelCentroidAndMinorAxisPlasticModulus) {
  // 150PFC: D 150, B 75, tf 9.5, tw 6, r 10; web at the left.
  const double D = 150, B = 75, tf = 9.5, tw = 6, r = 10;
  const HandFillet f{r};
  // A = 2 B tf + (D - 2tf) tw + 2 Af = 1425 + 786 + 42.92 = 2253.92
  const double A = 2 * B * tf + (D - 2 * tf) * tw + 2 * f.area();
  // xc = (1425 * 37.5 + 786 * 3 + 42.92 * (6 + k r)) / A = 24.91
  const double xc = (2 * B * tf * B / 2 + (D - 2 * tf) * tw * tw / 2 + 2 * f.area() * (tw + f.offset())) / A;
  // Ix = (B D^3 - (B - tw)(D - 2tf)^3)/12 + 2 (own I + Af (D/2 - tf - k r)^2) = 8 339 172
  const double e = D / 2 - tf - f.offset();
  const double Ix = (B * std::pow(D, 3) - (B - tw) * std::pow(D - 2 * tf, 3)) / 12 + 2 * (f.ownI() + f.area() * e * e);
  const SectionValues v = steel_geometry::Channel(D, B, tf, tw, r);
  EXPECT_NEAR(v.area, A, 1e-6);
  EXPECT_NEAR(v.area, 2253.92, 0.01);
  EXPECT_NEAR(v.xc, xc, 1e-9);
  EXPECT_NEAR(v.xc, 24.91, 0.01);
  EXPECT_NEAR(v.yc, D / 2, 1e-9);
  EXPECT_NEAR(v.Ix, Ix, 1e-3);
  EXPECT_NEAR(v.Zy, v.Iy / (B - xc), 1e-6);

  // The plastic axis for y bending halves the area: 19 a + 828.92 = A/2
  // would put it at 15.69, inside the fillets (6 to 16), so the fillets are
  // split. Checked against a strip integration of the height at each x.
  auto height = [&](double x) {
    if (x < tw) return D;
    const double u = x - tw;  // into the fillets
    const double fillet = u < r ? r - std::sqrt(r * r - (r - u) * (r - u)) : 0.0;
    return 2 * tf + 2 * fillet;
  };
  const double area = StripIntegral(height, [](double) { return 1.0; }, 0, B);
  EXPECT_NEAR(area, A, 1e-3);
  double lo = 0, hi = B;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (StripIntegral(height, [](double) { return 1.0; }, 0, mid, 20000) < A / 2 ? lo : hi) = mid;
  }
  const double a = (lo + hi) / 2;
  EXPECT_GT(a, tw);
  EXPECT_LT(a, tw + r);
  const double Sy = StripIntegral(height, [&](double x) { return std::abs(x - a); }, 0, B);
  EXPECT_NEAR(v.Sy / Sy, 1, 1e-5);
  const double Iy = StripIntegral(height, [&](double x) { return (x - xc) * (x - xc); }, 0, B);
  EXPECT_NEAR(v.Iy / Iy, 1, 1e-5);
}

TEST(DefaultSectionProperties, ChannelTorsionAndWarpingWithTheirFillets) {
  // 150PFC: D 150, B 75, tf 9.5, tw 6, r 10.
  const double D = 150, B = 75, tf = 9.5, tw = 6, r = 10;
  const SectionValues v = steel_geometry::Channel(D, B, tf, tw, r);
  // Torsion: each flange has one free end (its toe), the web none, and each
  // corner junction adds alpha Dj^4 for its fillet:
  //   flange  B tf^3 (1/3 - 0.105 (tf/B)(1 - (tf/B)^4/192)) = 64 303.1 * 0.320 033 = 20 579.1
  //   web     (D - 2tf) tw^3 / 3 = 131 * 216 / 3 = 9 432
  //   alpha = (tw/tf)(0.07 + 0.076 r/tf) = 0.094 74,
  //   Dj = 2 ((3r + tf + tw) - sqrt(2 (2r + tf)(2r + tw))) = 12.668, alpha Dj^4 = 2 439.7
  //   J = 2 * 20 579.1 + 9 432 + 2 * 2 439.7 = 55 469
  // (counting the toe as a second free end, as before, gave 53 759).
  EXPECT_NEAR(v.J, 55469, 2);
  // Warping: mid-line sectorial coordinate over the real area, h = D - tf = 140.5,
  // flange from x = -3 to 72 about the web's mid-line, its fillet at x = 3:
  //   Af = 712.5 + 21.46 = 733.96, M1 = 24 581.25 + 64.38 + 47.94 = 24 693.6,
  //   M2 = 1 182 037.5 + 193.1 + 287.6 + 182.5 = 1 182 700.7, web I = 6 * 131^3/12 = 1 124 045.5
  //   e = (h^2/2) M1 / ((h^2/2) Af + web I) = 2.437 29e8 / 8.368 33e6 = 29.125
  //   Iw = (h^2/2)(e^2 Af - 2 e M1 + M2) + e^2 web I = 3.6213e9 + 0.9535e9 = 4.575e9
  // (the thin-walled formula without fillets gives 4.407e9).
  EXPECT_NEAR(v.Iw / 4.5747e9, 1, 2e-4);
  // The published values of this size: J 56.6e3 mm4, Iw 4.56e9 mm6. The
  // exact St Venant constant of the drawn section, solved on grids of 0.25
  // to 0.031 mm and extrapolated, is 54.9e3: the formula lies between.
  EXPECT_NEAR(v.J / 56.6e3, 1, 0.02);
  EXPECT_NEAR(v.J / 54.9e3, 1, 0.015);
  EXPECT_NEAR(v.Iw / 4.56e9, 1, 0.02);
}

TEST(DefaultSectionProperties, HollowSections) {
  // CHS 100 x 4: A = pi/4 (100^2 - 92^2) = 1206.37; I = pi/64 (100^4 - 92^4) = 1 392 152.8;
  // S = (100^3 - 92^3)/6 = 36 885.3; J = 2 I.
  const SectionValues c = steel_geometry::CircularHollow(100, 4);
  EXPECT_NEAR(c.area, 1206.372, 1e-3);
  EXPECT_NEAR(c.Ix, 1392152.8, 0.1);
  EXPECT_DOUBLE_EQ(c.Iy, c.Ix);
  EXPECT_NEAR(c.Zx, c.Ix / 50, 1e-6);
  EXPECT_NEAR(c.Sx, 36885.33, 0.01);
  EXPECT_DOUBLE_EQ(c.J, 2 * c.Ix);

  // SHS 100 x 100 x 4, outside corners r 10, inside corners 6:
  //   A  = 100^2 - 92^2 - (4 - pi)(10^2 - 6^2) = 1536 - 54.94 = 1481.06
  //   Sx = (100^3 - 92^3... as a box) (B D^2 - (B-2t)(D-2t)^2)/4 = 55 328
  //        - 4 Af(10) (50 - k 10) + 4 Af(6) (46 - k 6) = 55 328 - 4 100.3 + 1 380.1 = 52 607.8
  //   J on the mid-line, corners rm = 8: p = 2 (96 + 96) - 2*8 (4 - pi) = 370.27,
  //     Ah = 96^2 - 8^2 (4 - pi) = 9161.06, J = t^3 p/3 + 4 Ah^2 t/p = 7 899 + 3 626 589 = 3 634 488
  // Published: A 1480, Sx 52.6e3, J 3.63e6.
  const HandFillet outer{10}, inner{6};
  const SectionValues s = steel_geometry::RectangularHollow(100, 100, 4, 10);
  EXPECT_NEAR(s.area, 1536 - (4 - kSectionPi) * (100 - 36), 1e-6);
  EXPECT_NEAR(s.Sx, 55328 - 4 * outer.area() * (50 - outer.offset()) + 4 * inner.area() * (46 - inner.offset()), 1e-3);
  EXPECT_NEAR(s.Sx, 52607.8, 0.1);
  EXPECT_DOUBLE_EQ(s.Ix, s.Iy);
  EXPECT_NEAR(s.J, 3634488, 1);
  EXPECT_NEAR(s.xc, 50, 1e-9);

  // An RHS without rounded corners is two rectangles:
  //   Ix = (50 100^3 - 42 92^3)/12 = 1 442 901.3; Iy = (50^3 100 - 42^3 92)/12 = 473 960
  const SectionValues box = steel_geometry::RectangularHollow(100, 50, 4, 0);
  EXPECT_NEAR(box.Ix, (50 * 1e6 - 42 * std::pow(92, 3)) / 12, 1e-3);
  EXPECT_NEAR(box.Iy, (std::pow(50, 3) * 100 - std::pow(42, 3) * 92) / 12, 1e-3);
}

// 90x90x8EA as published: legs 90, t 7.8, root r1 8, toe r2 5, A_g 1350 mm2.
// The outline's height above the bottom at each x (the short leg along the
// bottom, the long leg up the left) serves the strip integrals.
double AngleTop(double x, double D, double B, double t, double r1, double r2) {
  auto arc = [](double r, double u) { return std::sqrt(std::max(0.0, r * r - u * u)); };
  if (x <= t - r2) return D;
  if (x <= t) return D - r2 + arc(r2, x - (t - r2));
  if (x <= t + r1) return t + r1 - arc(r1, t + r1 - x);
  if (x <= B - r2) return t;
  return t - r2 + arc(r2, x - (B - r2));
}

TEST(DefaultSectionProperties, EqualAngleAreaAxesAndPrincipalMoments) {
  const double D = 90, B = 90, t = 7.8, r1 = 8, r2 = 5;
  const steel_geometry::AngleValues v = steel_geometry::Angle(D, B, t, r1, r2);
  // A = 90*7.8 + 7.8*82.2 + (1 - pi/4)(8^2 - 2*5^2) = 1343.16 + 3.00 = 1346.16,
  // 0.28 % under the published 1350.
  const HandFillet root{r1}, toe{r2};
  EXPECT_NEAR(v.area, 90 * 7.8 + 7.8 * 82.2 + root.area() - 2 * toe.area(), 1e-6);
  EXPECT_NEAR(v.area, 1346.16, 0.01);
  EXPECT_NEAR(v.area / 1350, 1, 0.005);

  // Independent strips: A, first and second moments about the heel.
  auto top = [&](double x) { return AngleTop(x, D, B, t, r1, r2); };
  auto one = [](double) { return 1.0; };
  const double A = StripIntegral(top, one, 0, B);
  const double Sy0 = StripIntegral(top, [](double x) { return x; }, 0, B);                       // integral of x
  const double Sx0 = StripIntegral(top, [&](double x) { return top(x) / 2; }, 0, B);              // of y
  const double Ix0 = StripIntegral(top, [&](double x) { return top(x) * top(x) / 3; }, 0, B);     // of y^2
  const double Ixy0 = StripIntegral(top, [&](double x) { return x * top(x) / 2; }, 0, B);         // of x y
  EXPECT_NEAR(v.area / A, 1, 2e-5);  // the midpoint rule across the arcs
  const double yc = Sx0 / A, xc = Sy0 / A;
  const double Ix = Ix0 - A * yc * yc, Ixy = Ixy0 - A * xc * yc;
  EXPECT_NEAR(v.yc, yc, 1e-4);
  EXPECT_NEAR(v.xc, v.yc, 1e-9);  // equal legs: the centroid on the diagonal, 25.04 from each back
  EXPECT_NEAR(v.yc, 25.04, 0.01);
  // Ix = Iy about the axes parallel to the legs: 1.0229e6 mm4 (the legs as
  // rectangles alone, about their own centroid 25.38: 1.043e6).
  EXPECT_NEAR(v.Ix / Ix, 1, 2e-5);
  EXPECT_NEAR(v.Iy / v.Ix, 1, 1e-9);
  EXPECT_NEAR(v.Ix, 1.0229e6, 0.0001e6);
  // Ixy = -0.6038e6: the principal axes lie at 45 degrees, the major along
  // the diagonal through the heel, Ip = Ix + |Ixy| = 1.6267e6 and
  // In = Ix - |Ixy| = 0.4192e6 mm4, rn = sqrt(In / A) = 17.65 mm.
  EXPECT_NEAR(v.Ixy / Ixy, 1, 2e-5);
  EXPECT_NEAR(v.Ixy, -0.6038e6, 0.0001e6);
  EXPECT_NEAR(std::fabs(v.alpha), 45, 1e-6);
  EXPECT_NEAR(v.Ip / (v.Ix - v.Ixy), 1, 1e-6);
  EXPECT_NEAR(v.In / (v.Ix + v.Ixy), 1, 1e-6);
  EXPECT_NEAR(v.In, 0.4192e6, 0.0001e6);
  EXPECT_NEAR(v.rn, 17.65, 0.01);
  // Extreme fibres: across the minor axis the heel, (xc + yc)/sqrt 2 = 35.41
  // away; across the major axis the sharp outer corner of a leg, 90/sqrt 2 = 63.64.
  EXPECT_NEAR(v.cn, (v.xc + v.yc) / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(v.cp, 90 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(v.Zn, v.In / v.cn, 1e-6);
  // Plastic moduli exceed the elastic ones, and the major axis halves the
  // area by symmetry: Sp is twice one leg's first moment about the diagonal.
  EXPECT_GT(v.Sn / v.Zn, 1.4);
  EXPECT_GT(v.Sp / v.Zp, 1.4);
  const double halfMoment =
      StripIntegral(top, [&](double x) {
        // the part below the diagonal y = x, at distance (x - y)/sqrt 2
        const double h = std::min(top(x), x);
        return (x * h - h * h / 2) / top(x) / std::sqrt(2.0);
      }, 0, B);
  EXPECT_NEAR(v.Sp / (2 * halfMoment), 1, 1e-4);
  // J, Roark's L with a fillet: K1 = 90 t^3 (1/3 - 0.21 t/90) = 13 459,
  // K2 = 82.2 t^3 (1/3 - 0.105 t/82.2) = 12 614, alpha = 0.07 + 0.076 r1/t = 0.1480,
  // Dj = 2 ((3 r1 + 2t) - sqrt(2 (2 r1 + t)^2)) = 11.88, alpha Dj^4 = 2 950:
  // J = 29.02e3 mm4 (the legs' (b + d - t) t^3 / 3 alone: 27.24e3).
  EXPECT_NEAR(v.J, 29.02e3, 0.02e3);
  EXPECT_NEAR(v.Iw, std::pow(t, 3) * 2 * std::pow(90 - t / 2, 3) / 36, 1e-6);
}

TEST(DefaultSectionProperties, UnequalAnglePrincipalAxesKeepTheTotalMoment) {
  // 150x90x8UA: the long leg up, the short one along the bottom.
  const steel_geometry::AngleValues v = steel_geometry::Angle(150, 90, 7.8, 10, 5);
  auto top = [&](double x) { return AngleTop(x, 150, 90, 7.8, 10, 5); };
  const double A = StripIntegral(top, [](double) { return 1.0; }, 0, 90);
  EXPECT_NEAR(v.area / A, 1, 2e-5);  // the midpoint rule across the arcs
  EXPECT_GT(v.Ix, v.Iy);
  // The rotation keeps the polar moment: In + Ip = Ix + Iy, and
  // In Ip = Ix Iy - Ixy^2.
  EXPECT_NEAR((v.In + v.Ip) / (v.Ix + v.Iy), 1, 1e-6);
  EXPECT_NEAR(v.In * v.Ip / (v.Ix * v.Iy - v.Ixy * v.Ixy), 1, 1e-5);
  EXPECT_LT(v.In, v.Iy);
  EXPECT_GT(v.Ip, v.Ix);
  // tan 2a = -2 Ixy / (Ix - Iy): the major axis lies nearer the axis across
  // the long leg.
  EXPECT_NEAR(std::tan(2 * v.alpha * kSectionPi / 180), -2 * v.Ixy / (v.Ix - v.Iy), 1e-9);
  EXPECT_LT(std::fabs(v.alpha), 45);
  for (double x : {v.Zn, v.Zp, v.Sn, v.Sp, v.J, v.Iw, v.rn, v.rp}) EXPECT_TRUE(std::isfinite(x) && x > 0);
}

}  // namespace
