/*
 * Answers, for a field and a section kind, whether the field is shown, under which texts, which
 * values it takes and where its value lives in the size. Nothing is kept between calls, and only
 * Store changes a size. A typed text goes through RefusalOfText into Refusal; a caller that gets
 * no message back can pass the number to Store and then ask MovesRadiusLimits whether other fields
 * need marking again. Texts that do not vary by kind come from the shared SectionFieldText table.
 */
#include "VeskConcreteSizeFields.h"

#include <cmath>
#include <iterator>

#include "VeskNumberEntry.h"

namespace {

using CF = VeskConcreteField;
using CS = ConcreteMaterialSizeClass;

// One row of the table below: the getter and setter of the same property as member pointers, so
// that Value and Store need no switch over the fields.
struct ConcreteFieldAccess {
  double (CS::*get)() const;
  void (CS::*set)(double);
};

// The reads and writes, in the order of VeskSectionField.
const ConcreteFieldAccess kConcreteAccess[] = {
    {&CS::depth, &CS::setDepth},   {&CS::width, &CS::setWidth},     {&CS::d, &CS::setD},
    {&CS::sp1, &CS::setSp1},       {&CS::density, &CS::setDensity}, {&CS::mass, &CS::setMass},
    {&CS::flange_thk, &CS::setFlange_thk}, {&CS::web_thk, &CS::setWeb_thk},
    {&CS::ymod, &CS::setYmod},     {&CS::csa, &CS::setCsa},         {&CS::Jxy, &CS::setJxy},
    {&CS::Iw, &CS::setIw},         {&CS::Zmax, &CS::setZmax},       {&CS::Zmin, &CS::setZmin},
    {&CS::Rw, &CS::setRw},         {&CS::Ro, &CS::setRo},           {&CS::d1, &CS::setD1},
    {&CS::Xs, &CS::setXs},         {&CS::Aesa, &CS::setAesa},       {&CS::GJf, &CS::setGJf},
    {&CS::Ae, &CS::setAe},         {&CS::Ixx, &CS::setIxx},         {&CS::Zxx, &CS::setZxx},
    {&CS::Sxx, &CS::setSxx},       {&CS::Rxx, &CS::setRxx},         {&CS::Cx, &CS::setCx},
    {&CS::Iefx, &CS::setIefx},     {&CS::Zefx, &CS::setZefx},       {&CS::Iyy, &CS::setIyy},
    {&CS::Zyy, &CS::setZyy},       {&CS::Syy, &CS::setSyy},         {&CS::Ryy, &CS::setRyy},
    {&CS::Cy, &CS::setCy},         {&CS::Inn, &CS::setInn},         {&CS::Znn, &CS::setZnn},
    {&CS::Snn, &CS::setSnn},       {&CS::Rnn, &CS::setRnn},         {&CS::Cn, &CS::setCn},
    {&CS::Ipp, &CS::setIpp},       {&CS::Zpp, &CS::setZpp},         {&CS::Spp, &CS::setSpp},
    {&CS::Rpp, &CS::setRpp},       {&CS::Cp, &CS::setCp},           {&CS::IeyL, &CS::setIeyL},
    {&CS::ZeyL, &CS::setZeyL},     {&CS::IeyR, &CS::setIeyR},       {&CS::ZeyR, &CS::setZeyR},
};
// Catches a missing or surplus row when the enum grows, but not two swapped rows: those would
// compile and read and write the wrong property.
static_assert(std::size(kConcreteAccess) == kConcreteFieldCount);

// The enum value is the row index. One outside the range lands on the nearest end instead of
// reading past the table: -1 gives the Depth row, 47 the ZeyR row at index 46.
const ConcreteFieldAccess& AccessOf(CF f) {
  return kConcreteAccess[std::clamp(static_cast<int>(f), 0, kConcreteFieldCount - 1)];
}
// The field's short name, which Refusal puts into the messages that have no wording of their own.
QString TextName(CF f) { return QString::fromLatin1(SectionFieldText(f).name); }

// Visible asks this before its own switch, so a case added there for one of these fields would
// never be reached.
bool IsSpecialOnly(CF f) {
  switch (f) {
    case CF::Rw: case CF::Ro: case CF::D1: case CF::Xs: case CF::Aesa: case CF::GJf: case CF::Ae:
    case CF::Iefx: case CF::Zefx: case CF::IeyL: case CF::ZeyL: case CF::IeyR: case CF::ZeyR: return true;
    default: return false;
  }
}

}  // namespace

QString VeskConcreteSizeFields::ObjectName(CF f) { return QString::fromLatin1(SectionFieldText(f).object); }

// Fields without a case are shown for every kind. Traced for ct_EA: Depth and FlangeThk show,
// Width and WebThk do not, and of the N and P groups only N appears.
bool VeskConcreteSizeFields::Visible(CF f, ConcreteType k) {
  if (IsSpecialOnly(f)) return k == ct_SP;
  switch (f) {
    case CF::Depth: return k != ct_UDO;
    case CF::Width: return !ConcreteKindIn(k, {ct_EA, ct_SHS, ct_UDO});
    case CF::D:
    case CF::Sp1: return k == ct_NotDef;
    case CF::FlangeThk: return !ConcreteKindIn(k, {ct_CHS, ct_MSF, ct_UDO});
    case CF::WebThk: return ConcreteKindIn(k, {ct_UB, ct_CH, ct_CHS, ct_IT, ct_SP, ct_TFB, ct_NotDef});
    case CF::Iw: return !ConcreteKindIn(k, {ct_CHS, ct_MSF});
    case CF::Zmax:
    case CF::Zmin: return ConcreteKindIn(k, {ct_UDO, ct_NotDef});
    case CF::Cx: return !ConcreteKindIn(k, {ct_EA, ct_CHS, ct_UA});
    case CF::Iyy:
    case CF::Zyy:
    case CF::Syy:
    case CF::Ryy: return !ConcreteKindIn(k, {ct_CHS, ct_SHS});
    case CF::Cy: return !ConcreteKindIn(k, {ct_EA, ct_CHS, ct_SHS, ct_UA});
    // ct_EA shows the N group alone, and AxisHeading names that column N-P for it; ct_UA shows N
    // and P as separate columns.
    case CF::Inn:
    case CF::Znn:
    case CF::Snn:
    case CF::Rnn: return ConcreteKindIn(k, {ct_EA, ct_UA});
    case CF::Ipp:
    case CF::Zpp:
    case CF::Spp:
    case CF::Rpp: return k == ct_UA;
    // Hidden for every kind, yet both keep a row in the access table, because its rows follow the
    // enum, and a range rule in Refusal.
    case CF::Cn:
    case CF::Cp: return false;
    default: return true;
  }
}

// One stored field can stand for different dimensions. For ct_CHS, Depth reads as Diameter, Width
// as Thread Root Dia and WebThk as Thickness. Refusal words its messages by the same kinds, so a
// caption changed here needs its message changed there.
QString VeskConcreteSizeFields::Caption(CF f, ConcreteType k) {
  switch (f) {
    case CF::Depth:
      if (k == ct_CHS) return QStringLiteral("Diameter");
      return k == ct_IT ? QStringLiteral("Stem Depth") : QStringLiteral("Depth");
    case CF::Width: return k == ct_CHS ? QStringLiteral("Thread Root Dia") : QStringLiteral("Width");
    case CF::FlangeThk:
      if (ConcreteKindIn(k, {ct_EA, ct_RHS, ct_SHS, ct_UA})) return QStringLiteral("Thickness");
      return k == ct_SP ? QStringLiteral("Flange Depth") : QStringLiteral("Flange Thickness");
    case CF::WebThk:
      return ConcreteKindIn(k, {ct_CHS, ct_SP}) ? QStringLiteral("Thickness") : QStringLiteral(" Web Thickness");
    // For ct_RHS and ct_SHS this field holds a torsion modulus, so caption, hint and unit switch
    // together here, in Hint and in Unit; the sort menu's caption follows the same two kinds.
    case CF::Iw: return ConcreteKindIn(k, {ct_RHS, ct_SHS}) ? QStringLiteral("I/bxy/n") : QStringLiteral("I/bw/n");
    default: return QString::fromLatin1(SectionFieldText(f).caption);
  }
}

QString VeskConcreteSizeFields::Hint(CF f, ConcreteType k) {
  if (f == CF::Iw && ConcreteKindIn(k, {ct_RHS, ct_SHS})) return QStringLiteral("Torsion modulas");
  return QString::fromLatin1(SectionFieldText(f).hint);
}

QString VeskConcreteSizeFields::Unit(CF f, ConcreteType k) {
  if (f == CF::Iw && ConcreteKindIn(k, {ct_RHS, ct_SHS})) return QStringLiteral("10/p3/n mm/p3/n");
  return QString::fromLatin1(SectionFieldText(f).unit);
}

// An axis outside 0 to 3 gets an empty heading.
QString VeskConcreteSizeFields::AxisHeading(int axis, ConcreteType k) {
  switch (axis) {
    case 0: return ConcreteKindIn(k, {ct_CHS, ct_SHS}) ? QStringLiteral(" X-Y axis") : QStringLiteral(" X axis");
    case 1: return QStringLiteral(" Y axis");
    case 2: return k == ct_EA ? QStringLiteral(" N-P axis") : QStringLiteral(" N axis");
    case 3: return QStringLiteral(" P axis");
    default: return {};
  }
}

VeskSectionDecimals VeskConcreteSizeFields::DecimalsOf(CF f) {
  // The rounding rule stays the shared one; for the two constants below only the extra count is
  // replaced by 3, not added to.
  const VeskSectionFieldText& t = SectionFieldText(f);
  // The torsion and warping constants show three decimals more here.
  if (f == CF::Jxy || f == CF::Iw) return {t.rule, 3};
  return {t.rule, t.extra};
}

bool VeskConcreteSizeFields::AcceptsNegative(CF f) {
  return f == CF::Cx || f == CF::Cy || f == CF::Cn || f == CF::Cp ||
         f == CF::Ymod || f == CF::Xs;
}

// Covers the kinds calculated from typed dimensions. ct_UDO has a Calculate button too but no
// input here, as its properties come from the outline.
bool VeskConcreteSizeFields::IsCalculateInput(CF f, ConcreteType k) {
  switch (f) {
    case CF::Depth: return ConcreteKindIn(k, {ct_CHS, ct_IT, ct_MSF});
    case CF::Width: return ConcreteKindIn(k, {ct_IT, ct_MSF});
    case CF::FlangeThk: return k == ct_IT;
    case CF::WebThk: return ConcreteKindIn(k, {ct_CHS, ct_IT});
    default: return false;
  }
}

double VeskConcreteSizeFields::Value(CF f, const ConcreteMaterialSizeClass& size) { return (size.*AccessOf(f).get)(); }

// Writes without checking the rule, so a value from outside has to pass Refusal or RefusalOfText
// first.
void VeskConcreteSizeFields::Store(CF f, ConcreteMaterialSizeClass& size, double value) {
  (size.*AccessOf(f).set)(value);
}

QString VeskConcreteSizeFields::Refusal(CF f, ConcreteType k, double v, const ConcreteMaterialSizeClass* size) {
  // Needed because infinity would pass the rules that only ask for more than 0, and a NaN is not
  // caught by the v <= 0 test of the thread root when there is no size.
  if (!std::isfinite(v)) v = -1e300;  // breaks every rule below
  switch (f) {
    case CF::Depth:
      if (v > 0) return {};
      if (k == ct_CHS) return QStringLiteral("The value for diameter must be greater than 0.");
      return k == ct_IT ? QStringLiteral("The value for stem depth must be greater than 0.")
                        : QStringLiteral("The value for depth must be greater than 0.");
    case CF::Width:
      // The thread root is checked twice: above 0, then within the limits of the size, both ends
      // included. With limits 10 and 16, 16 passes and 16.5 is refused. Without a size only the
      // first check applies.
      if (k == ct_CHS) {
        if (v <= 0) return QStringLiteral("The value for minimum diameter must be greater than 0.");
        if (!size || (v >= size->minWidth() && v <= size->maxWidth())) return {};
        return QStringLiteral("The value for width must be between ") + SectionGeneralNumber(size->minWidth()) +
               QStringLiteral(" and ") + SectionGeneralNumber(size->maxWidth()) + QStringLiteral(".");
      }
      return v > 0 ? QString() : QStringLiteral("The value for width must be greater than 0.");
    case CF::D: return v > 0 ? QString() : QStringLiteral("The value for D must be greater than 0.");
    case CF::Sp1: return v > 0 ? QString() : QStringLiteral("The value for sp1 must be greater than 0.");
    // Both ends are accepted: 2000 passes, 1999.9 does not.
    case CF::Density:
      return v >= 2000 && v <= 10000 ? QString()
                                     : QStringLiteral("The value for Density must be between 2000 and 10000.");
    case CF::FlangeThk:
      if (v > 0) return {};
      if (ConcreteKindIn(k, {ct_EA, ct_RHS, ct_SHS, ct_UA})) return SectionGreaterThan0(QStringLiteral("Thickness"));
      return SectionGreaterThan0(k == ct_SP ? QStringLiteral("Flange Depth") : QStringLiteral("Flange Thickness"));
    case CF::WebThk:
      if (v > 0) return {};
      return SectionGreaterThan0(ConcreteKindIn(k, {ct_CHS, ct_SP}) ? QStringLiteral("Thickness")
                                                                     : QStringLiteral("Web Thickness"));
    // Centroid distances are measured from an axis, so zero and negative values are valid here,
    // unlike in the default rule.
    case CF::Cx:
    case CF::Cy:
    case CF::Cn:
    case CF::Cp:
      return v >= -10000 && v <= 10000 ? QString()
                                       : QStringLiteral("The value for ") + TextName(f) +
                                             QStringLiteral(" must be between -10000 and 10000.");
    case CF::Rw:
      // No lower limit: a sharp inside corner has no radius.
      if (size && v >= 0 && v <= size->maxRw()) return {};
      return QStringLiteral("The value for Rw must be less or equal ") +
             SectionTwoDecimals(size ? size->maxRw() : 0) + QStringLiteral(".");
    // Both limits count as valid. Without a size every value is refused, and the message shows 0
    // for each limit.
    case CF::Ro:
      if (size && v >= size->minRo() && v <= size->maxRo()) return {};
      return QStringLiteral("The value for Ro must be between ") + SectionTwoDecimals(size ? size->minRo() : 0) +
             QStringLiteral(" and ") + SectionTwoDecimals(size ? size->maxRo() : 0) + QStringLiteral(".");
    // The remaining fields must be strictly positive, so 0 is refused as well.
    default: return v > 0 ? QString() : SectionGreaterThan0(TextName(f));
  }
}

// The caller's value is written only on acceptance; after a refusal it still holds what it held
// before. For Density, " 2400 " is trimmed, read as 2400 and stored in value, while "abc" returns
// the density message and leaves value alone.
QString VeskConcreteSizeFields::RefusalOfText(CF f, ConcreteType kind, const QString& text,
                                              const ConcreteMaterialSizeClass* size, double& value) {
  double read = 0;
  // Text that is no finite number breaks the field's rule like a wrong value.
  if (!ReadVeskNumber(text.trimmed(), read)) return Refusal(f, kind, -1e300, size);
  const QString refusal = Refusal(f, kind, read, size);
  if (refusal.isEmpty()) value = read;
  return refusal;
}

bool VeskConcreteSizeFields::CalculateShown(ConcreteType k) { return ConcreteKindIn(k, {ct_CHS, ct_IT, ct_MSF, ct_UDO}); }

// Numbers the pictures from 0. ct_UDO shows the Calculate button without a picture, so it gets -1
// like the kinds that have no button.
int VeskConcreteSizeFields::CalculatePicture(ConcreteType k) {
  switch (k) {
    case ct_IT: return 0;
    case ct_MSF: return 1;
    case ct_CHS: return 2;
    default: return -1;
  }
}

// Asks whether storing one field can make another, unchanged field invalid. For ct_CHS a new Depth
// or WebThk shifts the range the thread root in Width must lie in; for ct_SP all five dimensions
// listed here shift the limits of Ro and Rw.
bool VeskConcreteSizeFields::MovesRadiusLimits(CF f, ConcreteType k) {
  switch (f) {
    case CF::Depth:
    case CF::WebThk: return ConcreteKindIn(k, {ct_CHS, ct_SP});
    case CF::Width:
    case CF::D:
    case CF::FlangeThk: return k == ct_SP;
    default: return false;
  }
}
