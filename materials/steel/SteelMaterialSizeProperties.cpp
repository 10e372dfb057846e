// The section properties a steel size derives from its own dimensions.
#include <QLocale>
#include <cmath>

#include "SteelDesignConstants.h"
#include "HollowSectionCorners.h"
#include "RectangleTorsion.h"
#include "SteelMaterialSize.h"
#include "SteelSectionGeometry.h"
#include "VeskSteelInterfaces.h"

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;

bool Positive(long double v) { return v > 0 && std::isfinite(double(v)); }

// Plastic modulus about the axis parallel to the flange of a tee: a flange
// b x tf on its outer face (y = 0) with a stem tw x L above it. The plastic
// axis halves the area; each part contributes its area times the distance
// of its centroid from that axis.
long double TeePlasticModulus(long double b, long double tf, long double tw, long double L) {
  const long double flange = b * tf, stem = tw * L;
  const long double half = (flange + stem) / 2;
  if (flange >= half) {
    const long double a = half / b;  // axis in the flange
    return b * a * a / 2 + b * (tf - a) * (tf - a) / 2 + stem * (tf - a + L / 2);
  }
  const long double a = tf + (half - flange) / tw;  // axis in the stem
  const long double top = tf + L;
  return flange * (a - tf / 2) + tw * (a - tf) * (a - tf) / 2 + tw * (top - a) * (top - a) / 2;
}

}  // namespace

bool SteelMaterialSizeClass::RecalculateProperties() {
  if (!RecalculateSectionProperties()) return false;
  CalculateGradeDesignValues();
  return true;
}

bool SteelMaterialSizeClass::CalculateGradeDesignValues() {
  const SteelType k = typeOfSteel();
  if (!OneOf(k, {UB, UC, CH, CHS, RB, RHS, SHS, EA, UA})) return false;
  const IVeskSteelMaterial* material = FindSteelMaterial(this);
  SteelDesignSection section;
  section.kind = k;
  section.residual = material ? material->residualStressType() : rst_HR;
  section.D = sizeData.depth;
  section.B = Getwidth();
  section.tf = sizeData.Flange_thk;
  section.tw = sizeData.Web_thk;
  section.area = sizeData.csa;
  section.Ix = Ixx_u();
  section.Iy = Iyy_u();
  section.Zx = Zxx_u();
  section.Zy = Zyy_u();
  section.Sx = Sxx_u();
  section.Sy = Syy_u();
  if (k == EA || k == UA) {
    // Designed about the minor principal axis either way (the span data
    // hands the engine the n values for both load axes).
    section.Ix = section.Iy = Inn_u();
    section.Zx = section.Zy = Znn_u();
    section.Sx = section.Sy = sizeData.Snn * 1e3;
  }
  bool all = true;
  for (int i = 1; i <= numberOfGrades(); ++i) {
    SteelMaterialGradeClass* grade = GetGrade(i);
    if (!grade->isSet() || grade->gradeValues() <= 0) continue;
    const SteelDesignConstants c =
        CalculateSteelDesignConstants(section, SteelDesignYield(grade->gradeValues(), grade->gradeValuesWeb()));
    if (!c.valid) {
      all = false;
      continue;
    }
    grade->setKf(c.kf);
    grade->setZex(c.Zex / 1000);
    grade->setZey(c.Zey / 1000);
    grade->setCompactX(QString(QLatin1Char(c.compactX)));
    grade->setCompactY(QString(QLatin1Char(c.compactY)));
  }
  return all;
}

bool SteelMaterialSizeClass::RecalculateSectionProperties() {
  const SteelType k = typeOfSteel();
  const long double D = sizeData.depth, B = Getwidth(), tf = sizeData.Flange_thk, tw = sizeData.Web_thk;
  const long double rho = sizeData.Density;
  switch (k) {
    case UB:
    case UC: {
      if (B == 0 || tf == 0) return false;
      const long double h = D - 2 * tf;
      setSxx(double((B * tf * (h + tf) + h * h * tw / 4) / 1000));
      setSyy(double((B * B * tf / 2 + tw * tw * h / 4) / 1000));
      return true;
    }
    case CH: {
      if (B == 0 || tf == 0 || !Positive(D)) return false;
      const long double b = B - tw;
      setSxx(double((tf * b * (D - tf) + tw * D * D / 4) / 1000));
      // The plastic axis lies in the web while the web area is at least the
      // area of the two flange outstands.
      if (D * tw >= 2 * tf * b)
        setSyy(double((D * tw * tw / 4 + tf * b * (tw + b - tf * b / D)) / 1000));
      else
        setSyy(double((B * D * tw / 2 + tf * b * b / 2 - D * D * tw * tw / (8 * tf)) / 1000));
      return true;
    }
    case CHS:
    case RB: {
      SteelMaterialGradeClass* grade = GetGrade(1);
      if (!grade) return false;
      if (grade->name().isEmpty()) grade->setName(D > 165 ? QStringLiteral("250") : (k == RB ? QStringLiteral("N500") : QStringLiteral("210")));
      if (grade->gradeValues() == 0) grade->setGradeValues(D > 165 ? 250 : (k == RB ? 500 : 210));
      const long double t = k == CHS ? tw : D / 2;
      if (!Positive(D) || !Positive(t) || t > D / 2) return false;
      // Area, mass and stiffness come from the real wall; the effective wall
      // of a slender tube matters only to the capacities that ask for it.
      const long double inner = D - 2 * t;
      const long double area = (D * D - inner * inner) * Pi / 4;
      const long double I = (D * D * D * D - inner * inner * inner * inner) * Pi / 64;
      setCsa(double(area));
      setMass(double(area * rho / 1e6));
      setIxx(double(I / 1e6));
      setZxx(double(I / (D / 2) / 1000));
      setIyy(Ixx());
      setZyy(Zxx());
      setRxx(double(std::sqrt(I / area)));
      setRyy(Rxx());
      setCx(0);
      setCy(0);
      const long double R = D / 2, r = D / 2 - t;
      setJxy(double((R * R * R * R - r * r * r * r) * Pi / 2000));
      setSxx(double((R * R * R - r * r * r) * 1.333L / 1000));
      setSyy(Sxx());
      return true;
    }
    case RHS:
    case SHS: {
      // The real wall with its rounded corners, as the published tables give
      // area, mass and stiffness; slender walls are left to the effective
      // moduli and form factor of the grades.
      if (!Positive(tf) || B <= 2 * tf || D <= 2 * tf) return false;
      const steel_geometry::SectionValues v =
          steel_geometry::RectangularHollow(double(D), double(B), double(tf), HollowOuterCornerRadius(double(D), double(B), double(tf)));
      if (!Positive(v.area) || !Positive(v.Ix) || !Positive(v.Iy) || !Positive(v.J)) return false;
      setCsa(v.area);
      setMass(double(v.area * rho / 1e6));
      setIxx(v.Ix / 1e6);
      setIyy(v.Iy / 1e6);
      setZxx(v.Zx / 1000);
      setZyy(v.Zy / 1000);
      // Centroid distances to the extreme fibres: across the depth for x.
      setCx(double(D / 2));
      setCy(double(B / 2));
      setRxx(v.rx);
      setRyy(v.ry);
      setJxy(v.J / 1000);
      setIw(0);
      setSxx(v.Sx / 1000);
      setSyy(v.Sy / 1000);
      return true;
    }
    case IT: {
      // D is the overall depth: a flange B x tf with a stem tw x L on it;
      // distances are measured from the flange's outer face.
      const long double L = D - tf;
      if (!Positive(L) || !Positive(B) || !Positive(tf) || !Positive(tw)) return false;
      const long double area = tw * L + tf * B;
      const long double Cg = (tf * tf * B / 2 + L * tw * (tf + L / 2)) / area;
      const long double Ig = L * L * L * tw / 12 + tf * tf * tf * B / 12 + tf * B * (Cg - tf / 2) * (Cg - tf / 2) +
                             tw * L * (L / 2 + tf - Cg) * (L / 2 + tf - Cg);
      long double widthUsed = B;
      if (sizeData.LimitWidth) {
        const SteelMaterialGradeClass* grade = GetGrade(1);
        if (!grade || grade->gradeValues() <= 0) return false;
        const long double root = std::sqrt((long double)grade->gradeValues());
        const long double Le = std::min(L, 343 * tw / root);
        const long double Be = std::min(B, 2 * 343 * tf / root + tw);
        const long double Ae = tw * Le + tf * Be;
        const long double Cx = (Be * tf * tf / 2 + tw * Le * (tf + Le / 2)) / Ae;
        const long double Ie = Le * Le * Le * tw / 12 + tf * tf * tf * Be / 12 + tf * Be * (Cx - tf / 2) * (Cx - tf / 2) +
                               tw * Le * (Le / 2 + tf - Cx) * (Le / 2 + tf - Cx);
        const long double Iye = (tw * tw * tw * Le + Be * Be * Be * tf) / 12;
        // The effective section ends at the tip of its effective stem.
        const long double c = tf + Le;
        if (!Positive(c - Cx)) return false;
        setCsa(double(area));
        setMass(double(area * rho / 1e6));
        setCx(double(Cx));
        setCy(double(Be / 2));
        setRxx(double(std::sqrt(Ie / Ae)));
        setZxx(double(Ie / (c - Cx) / 1000));
        setZyy(double(Iye / (Be / 2) / 1000));
        setRyy(double(std::sqrt(Iye / Ae)));
        setIxx(double(std::max(Ie, Ig) / 1e6));
        setIyy(double(Iye / 1e6));
        widthUsed = Be;
      } else {
        if (!Positive(D - Cg)) return false;
        const long double Iy = (tw * tw * tw * L + B * B * B * tf) / 12;
        setCsa(double(area));
        setMass(double(area * rho / 1e6));
        setCx(double(Cg));
        setRxx(double(std::sqrt(Ig / area)));
        setZxx(double(Ig / (D - Cg) / 1000));
        setZmax(double(Ig / Cg / 1000));
        setZmin(Zxx());
        setRyy(double(std::sqrt(Iy / area)));
        setCy(double(B / 2));
        setZyy(double(Iy / (B / 2) / 1000));
        setIxx(double(Ig / 1e6));
        setIyy(double(Iy / 1e6));
      }
      setJxy(double((tf * tf * tf * widthUsed + tw * tw * tw * L) / 3000));
      // A tee's shear centre lies where flange and stem meet, so both warp
      // only about their own mid-lines: Iw = (B^3 tf^3 / 4 + Ls^3 tw^3) / 36
      // with the stem Ls = D - tf/2 measured to the flange's mid-thickness.
      const long double Ls = D - tf / 2;
      setIw(double((widthUsed * widthUsed * widthUsed * tf * tf * tf / 4 + Ls * Ls * Ls * tw * tw * tw) / 36 / 1e9L));
      setSxx(double(TeePlasticModulus(B, tf, tw, L) / 1000));
      setSyy(double((B * B * tf + tw * tw * L) / 4 / 1000));
      return true;
    }
    case MSF: {
      if (!Positive(B) || !Positive(D)) return false;
      const long double De = sizeData.LimitWidth ? std::min(D, 20 * B) : D;
      const long double Be = sizeData.LimitWidth ? std::min(B, 20 * D) : B;
      setFlange_thk(double(std::min(D, B) / 10));
      setWeb_thk(double(B));
      const long double area = B * D;
      const long double Ix = D * D * D * B / 12, Iy = B * B * B * D / 12;
      setCsa(double(area));
      setMass(double(area * rho / 1e6));
      setIxx(double(Ix / 1e6));
      setIyy(double(Iy / 1e6));
      setRxx(double(std::sqrt(Ix / area)));
      setRyy(double(std::sqrt(Iy / area)));
      setZxx(double(De * De * Be / 6 / 1000));
      setZyy(double(Be * Be * De / 6 / 1000));
      setJxy(RectangleTorsionConstant(double(D), double(B)) / 1000);
      setIw(Jxy() / 100000);
      setCx(double(D / 2));
      setCy(double(B / 2));
      // Flat bars are designed on their elastic moduli.
      setSxx(Zxx());
      setSyy(Zyy());
      return true;
    }
    default: return false;
  }
}

double SteelMaterialSizeClass::effectiveWall() const {
  if (typeOfSteel() != CHS && typeOfSteel() != RB) return 0;
  const double D = sizeData.depth;
  const double t = typeOfSteel() == CHS ? sizeData.Web_thk : D / 2;
  const SteelMaterialGradeClass* grade = GetFirstSetGrade();
  const double fy = grade ? grade->gradeValues() : 0;
  if (!(D > 0) || !(fy > 0)) return t;
  return std::min(t, 23000 * t * t / (fy * D));
}

double SteelMaterialSizeClass::sectionArea() const {
  const double D = sizeData.depth, B = Getwidth(), tf = sizeData.Flange_thk, tw = sizeData.Web_thk, d = sizeData.d;
  switch (typeOfSteel()) {
    case EA: return D * tf + tf * (D - tf);
    case UB:
    case UC:
    case TFB: return 2 * B * tf + tw * (D - 2 * tf);
    case CH: return 2 * tf * (B - tw) + tw * D;
    case CHS: return double(Pi * D * D / 4 - Pi * (D - 2 * tw) * (D - 2 * tw) / 4);
    case RB: return double(Pi * D * D / 4);
    case ZPR:
    case CPR: return tf * 2 * (B - tf) + tf * D + (d > tf ? tf * 2 * (d - tf) : 0);
    case RHS:
    case SHS: return tf * 2 * (B - 2 * tf) + 2 * tf * D;
    case IT: return B * tf + tw * (D - tf);
    case UA: return tf * (B - tf) + tf * D;
    case MSF: return B * D;
    case LSB: return tw * 4 * (B - tw) + tw * D + tw * 2 * (tf - 2 * tw);
    case TH: {
      const double run = (B - d) / 2 - sizeData.sp1;
      return (2 * sizeData.sp1 + 2 * std::sqrt(run * run + D * D) + d) * tw;
    }
    case SP:
    case NotDef: return 0;
  }
  return 0;
}

double SteelMaterialSizeClass::outsidePerimeter() const {
  const double D = sizeData.depth, B = Getwidth(), tf = sizeData.Flange_thk, tw = sizeData.Web_thk, d = sizeData.d;
  switch (typeOfSteel()) {
    case EA: return 4 * D;
    case UB:
    case UC:
    case TFB: return 2 * (D + 2 * B - tw);
    case CH: return 2 * (B + D) + 2 * (B - tw);
    case CHS:
    case RB: return double(Pi * D);
    case ZPR:
    case CPR:
      if (d > tf) return 2 * B + 2 * d + 2 * (d - tf) + 2 * (D - tf) + 2 * (B - tf);
      return 2 * B + 2 * D + 2 * (B - tf);
    case RHS:
    case SHS: return HollowOutsidePerimeter(D, B, tf);
    case IT: return 2 * (B + D + tf);
    case UA:
    case MSF: return 2 * (B + D);
    case LSB: return 2 * B + 2 * D + 2 * (B - tw);
    case TH: {
      const double run = (B - d) / 2 - sizeData.sp1;
      return 2 * (2 * sizeData.sp1 + 2 * std::sqrt(run * run + D * D) + d);
    }
    case SP:
    case NotDef: return 0;
  }
  return 0;
}

double SteelMaterialSizeClass::Mass_u() const {
  const SteelType k = typeOfSteel();
  if (!FindSteelMaterial(this)) return 0;
  if (sizeData.Mass != 0) return sizeData.Mass;
  if (OneOf(k, {CHS, RB, IT, MSF})) return sizeData.Density * sizeData.csa / 1e6;
  // A name such as 310UB40.4 carries the mass after its last letter.
  const QString text = name();
  qsizetype last = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) last = i;
  }
  const QString number = text.mid(last + 1).trimmed();
  bool ok = false;
  double value = QLocale::system().toDouble(number, &ok);
  if (!ok) value = QLocale::c().toDouble(number, &ok);
  return ok && std::isfinite(value) ? value : 0;
}

double SteelMaterialSizeClass::cost() const {
  if (sizeData.ApplyUserCost) return sizeData.UserCost;
  const IVeskSteelMaterial* material = FindSteelMaterial(this);
  return material ? material->costPerTonne() * sizeData.Mass / 1000 : 0;
}

double SteelMaterialSizeClass::energy() const {
  if (sizeData.ApplyUserCost) return sizeData.UserEnergy;
  const IVeskSteelMaterial* material = FindSteelMaterial(this);
  return material ? material->embodiedEnergy() * sizeData.Mass : 0;
}

double SteelMaterialSizeClass::webDepth() const {
  if (typeOfSteel() == MSF) return sizeData.depth;
  return sizeData.depth - 2 * sizeData.Flange_thk - 2 * rootRadius();
}

double SteelMaterialSizeClass::flangeDepth() const { return typeOfSteel() == MSF ? 1.5 : sizeData.Flange_thk; }

double SteelMaterialSizeClass::d_u() const {
  const SteelType k = typeOfSteel();
  const double D = sizeData.depth, tf = sizeData.Flange_thk;
  if (OneOf(k, {CHS, RB, MSF})) return D;
  // Halves round to the even neighbour.
  if (OneOf(k, {EA, IT, UA})) return D - std::nearbyint(tf);
  return D - std::nearbyint(2 * tf);
}

double SteelMaterialSizeClass::boundingDiameter() const {
  const SteelType k = typeOfSteel();
  const double D = sizeData.depth, B = Getwidth();
  if (k == EA) return std::sqrt(2.0) * D;
  if (OneOf(k, {CHS, RB})) return D;
  return std::sqrt(B * B + D * D);
}
