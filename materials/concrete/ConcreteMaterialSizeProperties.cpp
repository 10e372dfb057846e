// Section properties a concrete size computes from its dimensions.
#include <algorithm>
#include <cmath>

#include "ConcreteMaterialSize.h"
#include "RectangleTorsion.h"

namespace {

// A value that is not a number ends the computation the way an arithmetic
// fault does: what was written stays and the result is false.
struct ArithmeticFault {};

double Checked(double value) {
  if (!std::isfinite(value)) throw ArithmeticFault{};
  return value;
}

}  // namespace

bool ConcreteMaterialSizeClass::RecalculateProperties() {
  const double d = sizeData.depth, w = Getwidth(), tf = sizeData.Flange_thk, tw = sizeData.Web_thk;
  try {
    switch (typeOfConcrete()) {
      case ct_UB:
        if (w != 0 && tf != 0) {
          const double dw = d - 2 * tf;
          setSxx(Checked((w * tf * (dw + tf) + tw * dw * dw / 4) / 1000));
          setSyy(Checked((w * w * tf / 2 + tw * tw * dw / 4) / 1000));
        }
        return true;
      case ct_CH:
        if (w != 0 && tf != 0) {
          const double b = w - tw;
          setSxx(Checked((b * tf * (d - tf) + tw * d * d / 4) / 1000));
          // The plastic axis lies in the web while the web area is at least
          // the area of the two flange outstands.
          if (d * tw >= 2 * tf * b)
            setSyy(Checked((tw * tw * d / 4 + tf * b * (tw + b - tf * b / d)) / 1000));
          else
            setSyy(Checked((w * d * tw / 2 + tf * b * b / 2 - d * d * tw * tw / (8 * tf)) / 1000));
        }
        return true;
      case ct_CHS: {
        const double di = d - 2 * tw;
        const double area = Checked(M_PI / 4 * (d * d - di * di));
        setCsa(area);
        setMass(Checked(MassOfNetArea(area)));
        // The catalogue's second moment takes pi as 22/7.
        const double I = (std::pow(d, 4) - std::pow(di, 4)) * 11 / 224;
        setIxx(Checked(I / 1e6));
        setZxx(Checked(M_PI * (std::pow(d, 4) - std::pow(di, 4)) / (32 * d) / 1000));
        setIyy(sizeData.Ixx);
        setZyy(sizeData.Zxx);
        setRxx(Checked(std::sqrt(I / area)));
        setRyy(sizeData.Rxx);
        setCx(0);
        setCy(0);
        const double S = Checked(1.333 * (std::pow(d / 2, 3) - std::pow(d / 2 - tw, 3)) / 1000);
        setSxx(S);
        setSyy(S);
        return true;
      }
      case ct_RHS:
      case ct_SHS:
        // Both walls are Flange_thk: Web_thk is not an input of hollow sections.
        if (w != 0 && tf != 0) {
          const double wi = w - 2 * tf, di = d - 2 * tf;
          setSxx(Checked((w * d * d - wi * di * di) / 4 / 1000));
          setSyy(Checked((w * w * d - wi * wi * di) / 4 / 1000));
        }
        return true;
      case ct_IT: {
        // d is the stem below the flange here; y runs from the flange's outer face.
        const double area = Checked(d * tw + w * tf);
        setCsa(area);
        setMass(Checked(MassOfNetArea(area)));
        const double cx = Checked((tf * tf * w / 2 + (d / 2 + tf) * d * tw) / area);
        setCx(cx);
        const double I = tf * tf * tf * w / 12 + (cx - tf / 2) * (cx - tf / 2) * w * tf + d * d * d * tw / 12 +
                         (d / 2 + tf - cx) * (d / 2 + tf - cx) * d * tw;
        setIxx(Checked(I / 1e6));
        setRxx(Checked(std::sqrt(I / area)));
        setZxx(Checked(I / (d + tf - cx) / 1000));
        const double Iy = (tw * tw * tw * d + w * w * w * tf) / 12;
        setIyy(Checked(Iy / 1e6));
        setRyy(Checked(std::sqrt(Iy / area)));
        setCy(w / 2);
        setZyy(Checked(Iy / (w / 2) / 1000));
        setWidth(w);
        if (w != 0 && tf != 0) {
          setSyy(Checked((w * w * tf + tw * tw * d) / 4 / 1000));
          double S;
          if (area / 2 < d * tw) {
            // Neutral axis in the stem, yp from the flange's outer face.
            const double yp = d + tf - area / (2 * tw);
            const double above = d + tf - yp, stemBelow = yp - tf;
            S = above * above * tw / 2 + stemBelow * stemBelow * tw / 2 + w * tf * (yp - tf / 2);
          } else {
            // Neutral axis in the flange.
            const double yp = area / (2 * w);
            S = w * yp * yp / 2 + w * (tf - yp) * (tf - yp) / 2 + d * tw * (tf - yp + d / 2);
          }
          setSxx(Checked(S / 1000));
        }
        return true;
      }
      case ct_MSF: {
        setFlange_thk(d);
        setWeb_thk(w);
        const double area = w * d;
        setCsa(area);
        setMass(Checked(MassOfNetArea(area)));
        const double Ix = d * d * d * w / 12;
        setIxx(Checked(Ix / 1e6));
        setZxx(Checked(d * d * w / 6 / 1000));
        const double Iy = w * w * w * d / 12;
        setIyy(Checked(Iy / 1e6));
        setZyy(Checked(w * w * d / 6 / 1000));
        setRxx(Checked(std::sqrt(Ix / area)));
        setRyy(Checked(std::sqrt(Iy / area)));
        const double J = RectangleTorsionConstant(d, w) / 1000;
        setJxy(Checked(J));
        setIw(J / 100000);
        setCx(w / 2);
        setCy(d / 2);
        setSxx(sizeData.Zxx);
        setSyy(Zyy());
        return true;
      }
      default:
        return true;
    }
  } catch (const ArithmeticFault&) {
    return false;
  }
}
