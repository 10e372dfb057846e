#include "VeskSectionProperties.h"

#include <array>
#include <cmath>

#include "ConcreteMaterialSize.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"

namespace section_properties {
namespace {

using Size = SteelMaterialSizeClass;
using Getter = double (Size::*)() const;
using Setter = void (Size::*)(double);

struct NumericAccess {
  int property;
  Getter get;
  Setter set;
};

// Properties 2 to 47 and the size's accessors (width through its kind's read).
const std::array<NumericAccess, 46> kSizeNumbers{{
    {2, &Size::depth, &Size::setDepth},     {3, &Size::width, &Size::setWidth},
    {4, &Size::d, &Size::setD},             {5, &Size::sp1, &Size::setSp1},
    {6, &Size::mass, &Size::setMass},       {7, &Size::flange_thk, &Size::setFlange_thk},
    {8, &Size::web_thk, &Size::setWeb_thk}, {9, &Size::ymod, &Size::setYmod},
    {10, &Size::csa, &Size::setCsa},        {11, &Size::Ixx, &Size::setIxx},
    {12, &Size::Iefx, &Size::setIefx},      {13, &Size::Iyy, &Size::setIyy},
    {14, &Size::IeyL, &Size::setIeyL},      {15, &Size::IeyR, &Size::setIeyR},
    {16, &Size::Inn, &Size::setInn},        {17, &Size::Ipp, &Size::setIpp},
    {18, &Size::Zxx, &Size::setZxx},        {19, &Size::Zefx, &Size::setZefx},
    {20, &Size::Zyy, &Size::setZyy},        {21, &Size::ZeyL, &Size::setZeyL},
    {22, &Size::ZeyR, &Size::setZeyR},      {23, &Size::Znn, &Size::setZnn},
    {24, &Size::Zpp, &Size::setZpp},        {25, &Size::Sxx, &Size::setSxx},
    {26, &Size::Syy, &Size::setSyy},        {27, &Size::Snn, &Size::setSnn},
    {28, &Size::Spp, &Size::setSpp},        {29, &Size::Rxx, &Size::setRxx},
    {30, &Size::Ryy, &Size::setRyy},        {31, &Size::Rnn, &Size::setRnn},
    {32, &Size::Rpp, &Size::setRpp},        {33, &Size::Cx, &Size::setCx},
    {34, &Size::Cy, &Size::setCy},          {35, &Size::Cnn, &Size::setCnn},
    {36, &Size::Cpp, &Size::setCpp},        {37, &Size::Jxy, &Size::setJxy},
    {38, &Size::Iw, &Size::setIw},          {39, &Size::Zmax, &Size::setZmax},
    {40, &Size::Zmin, &Size::setZmin},      {41, &Size::Rw, &Size::setRw},
    {42, &Size::Ro, &Size::setRo},          {43, &Size::d1, &Size::setD1},
    {44, &Size::Xs, &Size::setXs},          {45, &Size::Aesa, &Size::setAesa},
    {46, &Size::GJf, &Size::setGJf},        {47, &Size::Ae, &Size::setAe},
}};

const char* const kLabels[kSteelCount + 1] = {
    "",
    "Member Size", "Depth (mm)", "Width (mm)", "D (mm)", "Sp1 (mm)", "Mass (kg/m)", "Flange thickness (mm)",
    "Web thickness (mm)", "Youngs Modulas (MPa)", "CSA (mm^2)", "Ixx (10^6mm^4)", "Iefx (10^6mm^4)",
    "Iyy (10^6mm^4)", "IeyL (10^6mm^4)", "IeyR (10^6mm^4)", "Inn (10^6mm^4)", "Ipp (10^6mm^4)",
    "Zxx (10^3mm^3)", "Zefx (10^3mm^3)", "Zyy (10^3mm^3)", "ZeyL (10^3mm^3)", "ZeyR (10^3mm^3)",
    "Znn (10^3mm^3)", "Zpp (10^3mm^3)", "Sxx (10^3mm^3)", "Syy (10^3mm^3)", "Snn (10^3mm^3)", "Spp (10^3mm^3)",
    "Rx (mm)", "Ry (mm)", "Rn (mm)", "Rp (mm)", "Cx (mm)", "Cy (mm)", "Cn (mm)", "Cp (mm)", "Jxy (10^3mm^4)",
    "Iw (10^9mm^6)", "Zmax (10^3mm^3)", "Zmin (10^3mm^3)", "Rw (mm)", "Ro (mm)", "D1 (mm)", "Xs (mm)",
    "Aesa (mm^2/m)", "GJf (10^6Nmm^2)", "Ae (mm^2)", "Grade Label", "Yield Stress (MPa)",
    "Yield Stress Web (MPa)", "Form Factor", "Compact X-X axis", "Zex (10^3mm^3)", "Compact Y-Y axis",
    "Zey (10^3mm^3)",
};

bool In(SteelType kind, std::initializer_list<SteelType> kinds) { return OneOf(kind, kinds); }

}  // namespace

ValueKind KindOf(int property) {
  switch (property) {
    case 1: case 48: case 52: case 54: return ValueKind::Text;
    // Depth and width keep their decimals: hollow sections come as 26.9,
    // 48.3 or 60.3 mm, and rounding would change d/t.
    default: return ValueKind::Decimal;
  }
}

int TextLimit(int property) { return property == 52 || property == 54 ? 1 : 80; }

QString SteelLabel(SteelType kind, int property) {
  if (property < 1 || property > kSteelCount) return {};
  switch (property) {
    case 2:
      if (In(kind, {CHS, RB})) return QStringLiteral("Diameter (mm)");
      if (kind == IT) return QStringLiteral("Stem Depth (mm)");
      break;
    case 3:
      if (kind == CHS) return QStringLiteral("Minimum diameter (mm)");
      break;
    case 4:
      if (In(kind, {ZPR, CPR})) return QStringLiteral("Lip (mm)");
      if (kind == TH) return QStringLiteral("Top Width (mm)");
      break;
    case 5:
      if (kind == TH) return QStringLiteral("Bottom Lip Width (mm)");
      break;
    case 7:
      if (In(kind, {EA, ZPR, CPR, RHS, SHS, UA})) return QStringLiteral("Thickness (mm)");
      if (In(kind, {SP, LSB})) return QStringLiteral("Flange Depth (mm)");
      break;
    case 8:
      if (In(kind, {CHS, SP, LSB, TH})) return QStringLiteral("Thickness (mm)");
      break;
    case 38:
      if (In(kind, {RHS, SHS})) return QStringLiteral("Ixy (10^3mm^3)");
      break;
    default: break;
  }
  return QString::fromLatin1(kLabels[property]);
}

bool SteelOffered(SteelType kind, int p) {
  if (p < 1 || p > kSteelCount) return false;
  switch (p) {
    case 3: return !In(kind, {EA, RB});
    case 4: return In(kind, {ZPR, CPR, TH, NotDef});
    case 5: return In(kind, {TH, NotDef});
    case 7: return !In(kind, {CHS, RB, MSF, TH});
    case 8: return !In(kind, {EA, RB, ZPR, CPR, RHS, SHS, UA, MSF});
    case 12: case 14: case 15: case 19: case 21: case 22: case 43: case 44: case 47:
      return In(kind, {ZPR, CPR, SP, LSB, TH});
    case 13: case 20: case 30: return !In(kind, {CHS, RB, SHS});
    case 16: case 23: case 27: case 31: return In(kind, {EA, UA});
    case 17: case 24: case 28: case 32: return kind == UA;
    case 25: return !In(kind, {ZPR, CPR, LSB, TH});
    case 26: return !In(kind, {CHS, RB, ZPR, CPR, SHS, LSB, TH});
    case 33: return !In(kind, {EA, CHS, RB, UA});
    case 34: return !In(kind, {EA, CHS, RB, SHS, UA});
    case 35: case 36: return false;
    case 37: return kind != IT;
    case 38: return !In(kind, {CHS, RB, IT, MSF});
    case 39: case 40: return kind == NotDef;
    case 41: case 45: case 46: return In(kind, {ZPR, CPR, SP, LSB});
    case 42: return In(kind, {SP, LSB});
    case 50: return !In(kind, {CHS, RB, MSF});
    case 51: case 52: case 53: case 54: case 55: return !In(kind, {CHS, RB, ZPR, CPR, IT, MSF, TH});
    default: return true;
  }
}

double SteelNumber(const SteelMaterialSizeClass& size, int property, int gradeSlot) {
  for (const NumericAccess& a : kSizeNumbers)
    if (a.property == property) return (size.*a.get)();
  const SteelMaterialGradeClass* grade = size.GetGrade(gradeSlot);
  if (!grade) return 0;
  switch (property) {
    case 49: return grade->gradeValues();
    case 50: return grade->gradeValuesWeb();
    case 51: return grade->Kf();
    case 53: return grade->Zex();
    case 55: return grade->Zey();
    default: return 0;
  }
}

QString SteelText(const SteelMaterialSizeClass& size, int property, int gradeSlot) {
  if (property == 1) return size.name();
  const SteelMaterialGradeClass* grade = size.GetGrade(gradeSlot);
  if (!grade) return {};
  switch (property) {
    case 48: return grade->name();
    case 52: return grade->compactX();
    case 54: return grade->compactY();
    default: return {};
  }
}

void SetSteelNumber(SteelMaterialSizeClass& size, int property, int gradeSlot, double value) {
  for (const NumericAccess& a : kSizeNumbers)
    if (a.property == property) return (size.*a.set)(value);
  SteelMaterialGradeClass* grade = size.GetGrade(gradeSlot);
  if (!grade) return;
  // The yield stresses are whole MPa; the caller has checked the range.
  switch (property) {
    case 49: grade->setGradeValues(static_cast<std::int32_t>(std::nearbyint(value))); break;
    case 50: grade->setGradeValuesWeb(static_cast<std::int32_t>(std::nearbyint(value))); break;
    case 51: grade->setKf(value); break;
    case 53: grade->setZex(value); break;
    case 55: grade->setZey(value); break;
    default: break;
  }
}

void SetSteelText(SteelMaterialSizeClass& size, int property, int gradeSlot, const QString& value) {
  if (property == 1) return size.setName(value);
  SteelMaterialGradeClass* grade = size.GetGrade(gradeSlot);
  if (!grade) return;
  switch (property) {
    case 48: grade->setName(value); break;
    case 52: grade->setCompactX(value); break;
    case 54: grade->setCompactY(value); break;
    default: break;
  }
}

namespace {

using CSize = ConcreteMaterialSizeClass;
struct ConcreteAccess {
  int property;
  double (CSize::*get)() const;
  void (CSize::*set)(double);
};
// Properties 2 to 47 and the concrete size's accessors, in the steel order.
const std::array<ConcreteAccess, 46> kConcreteNumbers{{
    {2, &CSize::depth, &CSize::setDepth},     {3, &CSize::width, &CSize::setWidth},
    {4, &CSize::d, &CSize::setD},             {5, &CSize::sp1, &CSize::setSp1},
    {6, &CSize::mass, &CSize::setMass},       {7, &CSize::flange_thk, &CSize::setFlange_thk},
    {8, &CSize::web_thk, &CSize::setWeb_thk}, {9, &CSize::ymod, &CSize::setYmod},
    {10, &CSize::csa, &CSize::setCsa},        {11, &CSize::Ixx, &CSize::setIxx},
    {12, &CSize::Iefx, &CSize::setIefx},      {13, &CSize::Iyy, &CSize::setIyy},
    {14, &CSize::IeyL, &CSize::setIeyL},      {15, &CSize::IeyR, &CSize::setIeyR},
    {16, &CSize::Inn, &CSize::setInn},        {17, &CSize::Ipp, &CSize::setIpp},
    {18, &CSize::Zxx, &CSize::setZxx},        {19, &CSize::Zefx, &CSize::setZefx},
    {20, &CSize::Zyy, &CSize::setZyy},        {21, &CSize::ZeyL, &CSize::setZeyL},
    {22, &CSize::ZeyR, &CSize::setZeyR},      {23, &CSize::Znn, &CSize::setZnn},
    {24, &CSize::Zpp, &CSize::setZpp},        {25, &CSize::Sxx, &CSize::setSxx},
    {26, &CSize::Syy, &CSize::setSyy},        {27, &CSize::Snn, &CSize::setSnn},
    {28, &CSize::Spp, &CSize::setSpp},        {29, &CSize::Rxx, &CSize::setRxx},
    {30, &CSize::Ryy, &CSize::setRyy},        {31, &CSize::Rnn, &CSize::setRnn},
    {32, &CSize::Rpp, &CSize::setRpp},        {33, &CSize::Cx, &CSize::setCx},
    {34, &CSize::Cy, &CSize::setCy},          {35, &CSize::Cn, &CSize::setCn},
    {36, &CSize::Cp, &CSize::setCp},          {37, &CSize::Jxy, &CSize::setJxy},
    {38, &CSize::Iw, &CSize::setIw},          {39, &CSize::Zmax, &CSize::setZmax},
    {40, &CSize::Zmin, &CSize::setZmin},      {41, &CSize::Rw, &CSize::setRw},
    {42, &CSize::Ro, &CSize::setRo},          {43, &CSize::d1, &CSize::setD1},
    {44, &CSize::Xs, &CSize::setXs},          {45, &CSize::Aesa, &CSize::setAesa},
    {46, &CSize::GJf, &CSize::setGJf},        {47, &CSize::Ae, &CSize::setAe},
}};

bool InC(ConcreteType kind, std::initializer_list<ConcreteType> kinds) { return OneOf(kind, kinds); }

}  // namespace

QString ConcreteLabel(ConcreteType kind, int property) {
  if (property < 1 || property > kConcreteCount) return {};
  switch (property) {
    case 2:
      if (kind == ct_CHS) return QStringLiteral("Diameter (mm)");
      if (kind == ct_IT) return QStringLiteral("Stem Depth (mm)");
      break;
    case 3:
      if (kind == ct_CHS) return QStringLiteral("Minimum diameter (mm)");
      break;
    case 7:
      if (InC(kind, {ct_EA, ct_RHS, ct_SHS, ct_UA})) return QStringLiteral("Thickness (mm)");
      if (kind == ct_SP) return QStringLiteral("Flange Depth (mm)");
      break;
    case 8:
      if (InC(kind, {ct_CHS, ct_SP})) return QStringLiteral("Thickness (mm)");
      break;
    case 38:
      if (InC(kind, {ct_RHS, ct_SHS})) return QStringLiteral("Ixy (10^3mm^3)");
      break;
    default: break;
  }
  return QString::fromLatin1(kLabels[property]);
}

bool ConcreteOffered(ConcreteType kind, int p) {
  if (p < 1 || p > kConcreteCount) return false;
  switch (p) {
    case 3: return kind != ct_EA;
    case 4: case 5: case 39: case 40: return InC(kind, {ct_UDO, ct_NotDef});
    case 7: return !InC(kind, {ct_CHS, ct_MSF});
    case 8: return !InC(kind, {ct_EA, ct_RHS, ct_SHS, ct_UA, ct_MSF});
    case 12: case 14: case 15: case 19: case 21: case 22:
    case 41: case 42: case 43: case 44: case 45: case 46: case 47: return kind == ct_SP;
    case 13: case 20: case 26: case 30: return !InC(kind, {ct_CHS, ct_SHS});
    case 16: case 23: case 27: case 31: return InC(kind, {ct_EA, ct_UA});
    case 17: case 24: case 28: case 32: return kind == ct_UA;
    case 33: return !InC(kind, {ct_EA, ct_CHS, ct_UA});
    case 34: return !InC(kind, {ct_EA, ct_CHS, ct_SHS, ct_UA});
    case 35: case 36: return false;
    case 37: return kind != ct_IT;
    case 38: return !InC(kind, {ct_CHS, ct_IT, ct_MSF});
    default: return true;
  }
}

double ConcreteNumber(const ConcreteMaterialSizeClass& size, int property) {
  for (const ConcreteAccess& a : kConcreteNumbers)
    if (a.property == property) return (size.*a.get)();
  return 0;
}

QString ConcreteText(const ConcreteMaterialSizeClass& size, int property) {
  return property == 1 ? size.name() : QString();
}

void SetConcreteNumber(ConcreteMaterialSizeClass& size, int property, double value) {
  for (const ConcreteAccess& a : kConcreteNumbers)
    if (a.property == property) return (size.*a.set)(value);
}

void SetConcreteText(ConcreteMaterialSizeClass& size, int property, const QString& value) {
  if (property == 1) size.setName(value);
}

int Count(SectionKind kind) { return kind.concrete ? kConcreteCount : kSteelCount; }

QString Label(SectionKind kind, int property) {
  return kind.concrete ? ConcreteLabel(ConcreteType(kind.kind), property) : SteelLabel(SteelType(kind.kind), property);
}

bool Offered(SectionKind kind, int property) {
  return kind.concrete ? ConcreteOffered(ConcreteType(kind.kind), property)
                       : SteelOffered(SteelType(kind.kind), property);
}

}  // namespace section_properties
