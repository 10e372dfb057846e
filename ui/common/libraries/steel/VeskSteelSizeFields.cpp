#include "VeskSteelSizeFields.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "SteelMaterialSize.h"
#include "VeskNumberEntry.h"
#include "VeskTextUtils.h"

namespace {

using F = VeskSteelField;
using R = VeskRoundingRule;

struct FieldRow {
  const char* object;
  const char* name;  // as the messages name it
  const char* caption;
  const char* unit;
  const char* hint;
  std::optional<R> rule;
  int extra;
  double (SteelMaterialSizeClass::*get)() const;
  void (SteelMaterialSizeClass::*set)(double);
};

using S = SteelMaterialSizeClass;
constexpr const char* kI = "Ixx for Full Section CSA";

// In the order of VeskSteelField. Units are label markup: "//" writes a slash.
const FieldRow kRows[] = {
    {"ebDepth", "depth", "Depth", "mm", "Depth or height of the section", R::Distance, 0, &S::depth, &S::setDepth},
    {"ebWidth", "width", " Width", "mm", "Width or breadth of the section", R::Distance, 0, &S::width, &S::setWidth},
    {"ebD", "D", "D", "mm", "Diameter", R::Distance, 0, &S::d, &S::setD},
    {"ebSp1", "sp1", "Sp1", "mm", "", R::Distance, 0, &S::sp1, &S::setSp1},
    {"ebDensity", "Density", "Density", "kg//m/p3/n/", "Density", R::Force, 0, &S::density, &S::setDensity},
    {"ebMass", "Mass", "Mass", "kg//m", "Mass", R::Force, 0, &S::mass, &S::setMass},
    {"ebFlange_thk", "Flange Thickness", "Flange thickness", "mm", "Overall flange thickness", R::Distance, 0,
     &S::flange_thk, &S::setFlange_thk},
    {"ebWeb_thk", "Web Thickness", " Web thickness", "mm", " Web Thickness", R::Distance, 0, &S::web_thk,
     &S::setWeb_thk},
    {"ebYmod", "Youngs modulus", "Youngs modulus", "MPa", "Youngs Modulus (E)", std::nullopt, 0, &S::ymod, &S::setYmod},
    {"ebCsa", "CSA", "CSA", "mm/p2/n", "Full cross section area of current profile", R::Area, 0, &S::csa, &S::setCsa},
    {"ebJxy", "Jxy", "J/bxy/n", "10/p3/n mm/p4/n", "Torsion constant", R::Inertia, 0, &S::Jxy, &S::setJxy},
    {"ebIw", "Iw", "I/bw/n", "10/p9/n mm/p6/n", " Warping constant", R::Inertia, 0, &S::Iw, &S::setIw},
    {"ebZmax", "Zmax", "Z/bmax/n", "10/p3/n mm/p3/n", "Max section modulas", R::Inertia, 3, &S::Zmax, &S::setZmax},
    {"ebZmin", "Zmin", "Z/bmin/n", "10/p3/n mm/p3/n", "Minimum section modulas", R::Inertia, 3, &S::Zmin, &S::setZmin},
    {"ebRw", "Rw", "R/bw/n", "mm", "Inside Web Radius", R::Distance, 0, &S::Rw, &S::setRw},
    {"ebRo", "Ro", "R/bo/n", "mm", "Outside Flange Radius", R::Distance, 0, &S::Ro, &S::setRo},
    {"ebD1", "D1", "D/b1/n", "mm", "Web Flat Depth", R::Distance, 0, &S::d1, &S::setD1},
    {"ebXs", "Xs", "X/bs/n", "mm", "X dist to shear centre", R::Distance, 0, &S::Xs, &S::setXs},
    {"ebAesa", "Aesa", "A/besa/n", "mm/p2/n //m", "External Surface area  sq.m /m", R::Area, 0, &S::Aesa, &S::setAesa},
    {"ebGJf", "GJf", "GJ/bf/n", "10/p6/n Nmm/p2/n", "Torsional Rigidity of Flange", R::Inertia, 3, &S::GJf, &S::setGJf},
    {"ebAe", "Ae", "A/be/n", "mm/p2/n", "Effective Cross Section Area", R::Area, 0, &S::Ae, &S::setAe},
    {"ebIxx", "Ixx", "I", "10/p6/n mm/p4/n", kI, R::Inertia, 3, &S::Ixx, &S::setIxx},
    {"ebZxx", "Zxx", "Z", "10/p3/n mm/p3/n", "Zxx of Full Section", R::Inertia, 3, &S::Zxx, &S::setZxx},
    {"ebSxx", "Sxx", "S", "10/p3/n mm/p3/n", "Sxx plastic section modulus", R::Inertia, 3, &S::Sxx, &S::setSxx},
    {"ebRxx", "Rxx", "R", "mm", "Rxx radius of gyration", R::Distance, 1, &S::Rxx, &S::setRxx},
    {"ebCx", "Cx", "C", "mm", "Cxx centroid", R::Distance, 1, &S::Cx, &S::setCx},
    {"ebIefx", "Iefx", "I", "10/p6/n mm/p4/n", "Ixx for Effective CSA", R::Inertia, 3, &S::Iefx, &S::setIefx},
    {"ebZefx", "Zefx", "Z", "10/p3/n mm/p3/n", "Zxx of effective Section", R::Inertia, 3, &S::Zefx, &S::setZefx},
    {"ebIyy", "Iyy", "I", "10/p6/n mm/p4/n", "Iyy for Full Section CSA", R::Inertia, 3, &S::Iyy, &S::setIyy},
    {"ebZyy", "Zyy", "Z", "10/p3/n mm/p3/n", "Zyy of Full Section", R::Inertia, 3, &S::Zyy, &S::setZyy},
    {"ebSyy", "Syy", "S", "10/p3/n mm/p3/n", "Syy plastic section modulus", R::Inertia, 3, &S::Syy, &S::setSyy},
    {"ebRyy", "Ryy", "R", "mm", "Ryy radius of gyration", R::Distance, 1, &S::Ryy, &S::setRyy},
    {"ebCy", "Cy", "C", "mm", "Cyy centroid", R::Distance, 1, &S::Cy, &S::setCy},
    {"ebInn", "Inn", "I", "10/p6/n mm/p4/n", "Iyy for Full Section CSA", R::Inertia, 3, &S::Inn, &S::setInn},
    {"ebZnn", "Znn", "Z", "10/p3/n mm/p3/n", "Zyy of Full Section", R::Inertia, 3, &S::Znn, &S::setZnn},
    {"ebSnn", "Snn", "S", "10/p3/n mm/p3/n", "Syy plastic section modulus", R::Inertia, 3, &S::Snn, &S::setSnn},
    {"ebRnn", "Rnn", "R", "mm", "Ryy radius of gyration", R::Distance, 1, &S::Rnn, &S::setRnn},
    {"ebCn", "Cn", "C", "mm", "Cyy centroid", R::Distance, 1, &S::Cnn, &S::setCnn},
    {"ebIpp", "Ipp", "I", "10/p6/n mm/p4/n", "Iyy for Full Section CSA", R::Inertia, 3, &S::Ipp, &S::setIpp},
    {"ebZpp", "Zpp", "Z", "10/p3/n mm/p3/n", "Zyy of Full Section", R::Inertia, 3, &S::Zpp, &S::setZpp},
    {"ebSpp", "Spp", "S", "10/p3/n mm/p3/n", "Syy plastic section modulus", R::Inertia, 3, &S::Spp, &S::setSpp},
    {"ebRpp", "Rpp", "R", "mm", "Ryy radius of gyration", R::Distance, 1, &S::Rpp, &S::setRpp},
    {"ebCp", "Cp", "C", "mm", "Cyy centroid", R::Distance, 1, &S::Cpp, &S::setCpp},
    {"ebIeyL", "Ieyl", "I", "10/p6/n mm/p4/n", "Iyy for effective area - about NAyy on web side", R::Inertia, 3,
     &S::IeyL, &S::setIeyL},
    {"ebZeyL", "Zeyl", "Z", "10/p3/n mm/p3/n", "Zyy about NAyy on web side", R::Inertia, 3, &S::ZeyL, &S::setZeyL},
    {"ebIeyR", "Ieyr", "I", "10/p6/n mm/p4/n", "Iyy for effective area - about NAyy on Flange side", R::Inertia, 3,
     &S::IeyR, &S::setIeyR},
    {"ebZeyR", "Zeyr", "Z", "10/p3/n mm/p3/n", "Zyy about NAyy on Flange side", R::Inertia, 3, &S::ZeyR,
     &S::setZeyR},
};
static_assert(std::size(kRows) == kSteelFieldCount);

const FieldRow& Row(F field) { return kRows[std::clamp(static_cast<int>(field), 0, kSteelFieldCount - 1)]; }

QString Latin(const char* text) { return QString::fromLatin1(text); }
QString TwoDecimals(double v) { return FormatFloatDecimals(2, 2, v, 0); }
// The general number format: the shortest text that reads back.
QString GeneralNumber(double v) { return QString::number(v, 'g', 15); }

QString GreaterThan0(const QString& name) { return QStringLiteral("The value for ") + name + QStringLiteral(" must be greater than 0."); }
QString AtLeast0(const QString& name) {
  return QStringLiteral("The value for ") + name + QStringLiteral(" must be greater or equal 0.");
}

}  // namespace

bool IsColdFormedGroup(SteelType kind) { return SteelKindIn(kind, {ZPR, CPR, SP, LSB, TH}); }
bool IsColdFormedFour(SteelType kind) { return SteelKindIn(kind, {ZPR, CPR, SP, LSB}); }

QString VeskSteelSizeFields::ObjectName(F field) { return Latin(Row(field).object); }

bool VeskSteelSizeFields::Visible(F field, SteelType k) {
  switch (field) {
    case F::Width: return !SteelKindIn(k, {EA, RB, SHS});
    case F::D: return SteelKindIn(k, {ZPR, CPR, TH});
    case F::Sp1: return k == TH;
    case F::FlangeThk: return !SteelKindIn(k, {CHS, RB, MSF, TH});
    case F::WebThk: return SteelKindIn(k, {UB, UC, CH, CHS, IT, SP, TFB, LSB, TH});
    case F::Iw: return !SteelKindIn(k, {CHS, RB, MSF});
    case F::Zmax:
    case F::Zmin:
    case F::Cn:
    case F::Cp: return false;
    case F::Ro: return SteelKindIn(k, {SP, LSB});
    case F::Rw:
    case F::Aesa:
    case F::GJf: return IsColdFormedFour(k);
    case F::D1:
    case F::Xs:
    case F::Ae:
    case F::Iefx:
    case F::Zefx:
    case F::IeyL:
    case F::ZeyL:
    case F::IeyR:
    case F::ZeyR: return IsColdFormedGroup(k);
    case F::Sxx: return !SteelKindIn(k, {ZPR, CPR, LSB, TH});
    case F::Cx: return !SteelKindIn(k, {EA, CHS, RB, UA});
    case F::Iyy:
    case F::Zyy:
    case F::Ryy: return !SteelKindIn(k, {CHS, RB, SHS});
    case F::Syy: return !SteelKindIn(k, {CHS, RB, ZPR, CPR, SHS, LSB, TH});
    case F::Cy: return !SteelKindIn(k, {EA, CHS, RB, SHS, UA});
    case F::Inn:
    case F::Znn:
    case F::Snn:
    case F::Rnn: return SteelKindIn(k, {EA, UA});
    case F::Ipp:
    case F::Zpp:
    case F::Spp:
    case F::Rpp: return k == UA;
    default: return true;
  }
}

QString VeskSteelSizeFields::Caption(F field, SteelType k) {
  switch (field) {
    case F::Depth:
      if (SteelKindIn(k, {CHS, RB})) return QStringLiteral("Diameter");
      return k == IT ? QStringLiteral("Stem Depth") : QStringLiteral("Depth");
    case F::Width: return k == CHS ? QStringLiteral("Thread Root Dia") : QStringLiteral("Width");
    case F::D:
      if (SteelKindIn(k, {ZPR, CPR})) return QStringLiteral("Lip");
      if (k == TH) return QStringLiteral("Top Width");
      break;
    case F::Sp1:
      if (k == TH) return QStringLiteral("Bottom Lip Width");
      break;
    case F::FlangeThk:
      if (SteelKindIn(k, {EA, ZPR, CPR, RHS, SHS, UA})) return QStringLiteral("Thickness");
      return SteelKindIn(k, {SP, LSB}) ? QStringLiteral("Flange Depth") : QStringLiteral("Flange Thickness");
    case F::WebThk:
      if (k == CHS) return QStringLiteral("Wall Thickness");
      return SteelKindIn(k, {SP, LSB, TH}) ? QStringLiteral("Thickness") : QStringLiteral("Web Thickness");
    case F::Iw: return SteelKindIn(k, {RHS, SHS}) ? QStringLiteral("I/bxy/n") : QStringLiteral("I/bw/n");
    default: break;
  }
  return Latin(Row(field).caption);
}

QString VeskSteelSizeFields::Hint(F field, SteelType k) {
  if (field == F::D && SteelKindIn(k, {ZPR, CPR})) return QStringLiteral("Lip size");
  if (field == F::D && k == TH) return QStringLiteral("Top flange width");
  if (field == F::Sp1 && k == TH) return QStringLiteral("Bottom Lip width");
  if (field == F::Iw && SteelKindIn(k, {RHS, SHS})) return QStringLiteral("Torsion modulas");
  return Latin(Row(field).hint);
}

QString VeskSteelSizeFields::Unit(F field, SteelType k) {
  if (field == F::Iw && SteelKindIn(k, {RHS, SHS})) return QStringLiteral("10/p3/n mm/p3/n");
  return Latin(Row(field).unit);
}

VeskSteelSizeFields::Decimals VeskSteelSizeFields::DecimalsOf(F field) { return {Row(field).rule, Row(field).extra}; }

bool VeskSteelSizeFields::AcceptsNegative(F field) {
  return field == F::Cx || field == F::Cy || field == F::Cn || field == F::Cp ||
         field == F::Ymod || field == F::Xs;
}

bool VeskSteelSizeFields::IsCalculateInput(F field, SteelType k) {
  switch (field) {
    case F::Depth: return SteelKindIn(k, {CHS, RB, IT, MSF});
    case F::Width: return SteelKindIn(k, {IT, MSF});
    case F::FlangeThk: return k == IT;
    case F::WebThk: return SteelKindIn(k, {CHS, IT});
    default: return false;
  }
}

double VeskSteelSizeFields::Value(F field, const SteelMaterialSizeClass& size) { return (size.*Row(field).get)(); }

void VeskSteelSizeFields::Store(F field, SteelMaterialSizeClass& size, double value) {
  (size.*Row(field).set)(value);
}

QString VeskSteelSizeFields::Refusal(F field, SteelType k, double v, const SteelMaterialSizeClass* size) {
  if (!std::isfinite(v)) v = -1e300;  // breaks every rule below
  switch (field) {
    case F::Depth:
      if (v > 0) return {};
      if (SteelKindIn(k, {CHS, RB})) return QStringLiteral("The value for diameter must be greater than 0.");
      return k == IT ? QStringLiteral("The value for stem depth must be greater than 0.")
                     : QStringLiteral("The value for depth must be greater than 0.");
    case F::Width:
      if (k == CHS) {
        if (v <= 0) return QStringLiteral("The value for minimum diameter must be greater than 0.");
        if (!size) return {};
        if (v >= size->minWidth() && v <= size->maxWidth()) return {};
        return QStringLiteral("The value for width must be between ") + GeneralNumber(size->minWidth()) +
               QStringLiteral(" and ") + GeneralNumber(size->maxWidth()) + QStringLiteral(".");
      }
      return v > 0 ? QString() : QStringLiteral("The value for width must be greater than 0.");
    case F::D:
      if (SteelKindIn(k, {ZPR, CPR})) return v >= 0 ? QString() : QStringLiteral("The value for lip must be greater or equal 0.");
      if (v > 0) return {};
      return k == TH ? QStringLiteral("The value for top width must be greater than 0.")
                     : QStringLiteral("The value for D must be greater than 0.");
    case F::Sp1:
      if (v > 0) return {};
      return k == TH ? QStringLiteral("The value for bottom lip width must be greater than 0.")
                     : QStringLiteral("The value for sp1 must be greater than 0.");
    case F::Density:
      return v >= 2000 && v <= 10000 ? QString() : QStringLiteral("The value for Density must be between 2000 and 10000.");
    case F::FlangeThk:
      if (v > 0) return {};
      if (SteelKindIn(k, {EA, ZPR, CPR, RHS, SHS, UA})) return GreaterThan0(QStringLiteral("Thickness"));
      return GreaterThan0(SteelKindIn(k, {SP, LSB}) ? QStringLiteral("Flange Depth") : QStringLiteral("Flange Thickness"));
    case F::WebThk:
      if (v > 0) return {};
      return GreaterThan0(SteelKindIn(k, {CHS, SP, LSB, TH}) ? QStringLiteral("Thickness") : QStringLiteral("Web Thickness"));
    case F::Cx:
    case F::Cy:
    case F::Cn:
    case F::Cp:
      return v >= -1000 && v <= 1000 ? QString()
                                     : QStringLiteral("The value for ") + Latin(Row(field).name) +
                                           QStringLiteral(" must be between -1000 and 1000.");
    case F::Iw: return v >= 0 ? QString() : QStringLiteral("The value for Iw must be greater or equal to 0.");
    case F::Rw:
      // Only an upper limit, as the inside radius of a sharp corner is 0.
      if (size && v <= size->maxRw() && v >= 0) return {};
      return QStringLiteral("The value for Rw must be less or equal ") + TwoDecimals(size ? size->maxRw() : 0) +
             QStringLiteral(".");
    case F::Ro:
      if (size && v >= size->minRo() && v <= size->maxRo()) return {};
      return QStringLiteral("The value for Ro must be between ") + TwoDecimals(size ? size->minRo() : 0) +
             QStringLiteral(" and ") + TwoDecimals(size ? size->maxRo() : 0) + QStringLiteral(".");
    case F::Xs:
      if (k == ZPR) return v >= 0 ? QString() : AtLeast0(QStringLiteral("Xs"));
      return v > 0 ? QString() : GreaterThan0(QStringLiteral("Xs"));
    case F::Aesa:
    case F::GJf:
      if (SteelKindIn(k, {ZPR, CPR})) return v >= 0 ? QString() : AtLeast0(Latin(Row(field).name));
      return v > 0 ? QString() : GreaterThan0(Latin(Row(field).name));
    default: return v > 0 ? QString() : GreaterThan0(Latin(Row(field).name));
  }
}

QString VeskSteelSizeFields::RefusalOfText(F field, SteelType kind, const QString& text,
                                           const SteelMaterialSizeClass* size, double& value) {
  double read = 0;
  // Text that is no finite number breaks the field's rule like a wrong value.
  if (!ReadVeskNumber(text.trimmed(), read)) return Refusal(field, kind, -1e300, size);
  const QString refusal = Refusal(field, kind, read, size);
  if (refusal.isEmpty()) value = read;
  return refusal;
}

bool VeskSteelSizeFields::CalculateShown(SteelType k) { return !SteelKindIn(k, {SP, TH, NotDef}); }

int VeskSteelSizeFields::CalculatePicture(SteelType k) {
  switch (k) {
    case IT: return 0;
    case MSF: return 1;
    case CHS:
    case RB: return 2;
    case EA:
    case UA: return 3;
    case UB:
    case UC:
    case TFB: return 4;
    case RHS:
    case SHS: return 5;
    case CH: return 6;
    case CPR: return 7;
    case ZPR: return 8;
    default: return -1;
  }
}

bool VeskSteelSizeFields::MovesRadiusLimits(F field, SteelType k) {
  switch (field) {
    case F::Depth: return SteelKindIn(k, {CHS, RB, ZPR, CPR, SP, LSB});
    case F::Width:
    case F::FlangeThk:
    case F::D: return IsColdFormedFour(k);
    case F::WebThk: return k == CHS || IsColdFormedFour(k);
    default: return false;
  }
}
