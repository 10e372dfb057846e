/*
 * Answers, for a property field and a section kind, what the steel form shows and which values it
 * takes. Shared tables give the standard texts, and the switches here replace them only where a
 * kind differs. Typed text passes through RefusalOfText, which reads the number and applies
 * Refusal; Store comes after an empty answer, since it writes whatever it is given. Once a value
 * is stored, MovesRadiusLimits tells whether other fields must be judged again. The functions keep
 * no state of their own between calls.
 */
#include "VeskSteelSizeFields.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "SteelMaterialSize.h"
#include "VeskNumberEntry.h"
#include "VeskTextUtils.h"

namespace {

using F = VeskSteelField;
using R = VeskRoundingRule;

// One row holds both accessors, so a single index serves reading and writing. The signatures are
// exact: a getter that is not const or does not return double will not fit the row.
struct FieldRow {
  double (SteelMaterialSizeClass::*get)() const;
  void (SteelMaterialSizeClass::*set)(double);
};

using S = SteelMaterialSizeClass;

// The reads and writes, in the order of VeskSectionField; the texts are
// shared with the concrete fields.
const FieldRow kRows[] = {
    {&S::depth, &S::setDepth},  // ebDepth
    {&S::width, &S::setWidth},  // ebWidth
    {&S::d, &S::setD},  // ebD
    {&S::sp1, &S::setSp1},  // ebSp1
    {&S::density, &S::setDensity},  // ebDensity
    {&S::mass, &S::setMass},  // ebMass
    {&S::flange_thk, &S::setFlange_thk},  // ebFlange_thk
    {&S::web_thk, &S::setWeb_thk},  // ebWeb_thk
    {&S::ymod, &S::setYmod},  // ebYmod
    {&S::csa, &S::setCsa},  // ebCsa
    {&S::Jxy, &S::setJxy},  // ebJxy
    {&S::Iw, &S::setIw},  // ebIw
    {&S::Zmax, &S::setZmax},  // ebZmax
    {&S::Zmin, &S::setZmin},  // ebZmin
    {&S::Rw, &S::setRw},  // ebRw
    {&S::Ro, &S::setRo},  // ebRo
    {&S::d1, &S::setD1},  // ebD1
    {&S::Xs, &S::setXs},  // ebXs
    {&S::Aesa, &S::setAesa},  // ebAesa
    {&S::GJf, &S::setGJf},  // ebGJf
    {&S::Ae, &S::setAe},  // ebAe
    {&S::Ixx, &S::setIxx},  // ebIxx
    {&S::Zxx, &S::setZxx},  // ebZxx
    {&S::Sxx, &S::setSxx},  // ebSxx
    {&S::Rxx, &S::setRxx},  // ebRxx
    {&S::Cx, &S::setCx},  // ebCx
    {&S::Iefx, &S::setIefx},  // ebIefx
    {&S::Zefx, &S::setZefx},  // ebZefx
    {&S::Iyy, &S::setIyy},  // ebIyy
    {&S::Zyy, &S::setZyy},  // ebZyy
    {&S::Syy, &S::setSyy},  // ebSyy
    {&S::Ryy, &S::setRyy},  // ebRyy
    {&S::Cy, &S::setCy},  // ebCy
    {&S::Inn, &S::setInn},  // ebInn
    {&S::Znn, &S::setZnn},  // ebZnn
    {&S::Snn, &S::setSnn},  // ebSnn
    {&S::Rnn, &S::setRnn},  // ebRnn
    {&S::Cnn, &S::setCnn},  // ebCn
    {&S::Ipp, &S::setIpp},  // ebIpp
    {&S::Zpp, &S::setZpp},  // ebZpp
    {&S::Spp, &S::setSpp},  // ebSpp
    {&S::Rpp, &S::setRpp},  // ebRpp
    {&S::Cpp, &S::setCpp},  // ebCp
    {&S::IeyL, &S::setIeyL},  // ebIeyL
    {&S::ZeyL, &S::setZeyL},  // ebZeyL
    {&S::IeyR, &S::setIeyR},  // ebIeyR
    {&S::ZeyR, &S::setZeyR},  // ebZeyR
};
// Catches a missing or surplus row, but two swapped rows still compile. A new field therefore
// needs its row at the same position as its value in the enum.
static_assert(std::size(kRows) == kSteelFieldCount);

// The index is clamped, so a field outside the enum reads an end row instead of memory past the
// table: -1 gives the depth row and kSteelFieldCount gives the ZeyR row.
const FieldRow& Row(F field) { return kRows[std::clamp(static_cast<int>(field), 0, kSteelFieldCount - 1)]; }

QString Latin(const char* text) { return QString::fromLatin1(text); }
QString TwoDecimals(double v) { return SectionTwoDecimals(v); }
QString GeneralNumber(double v) { return SectionGeneralNumber(v); }
QString GreaterThan0(const QString& name) { return SectionGreaterThan0(name); }
QString NameOf(F field) { return Latin(SectionFieldText(field).name); }
QString AtLeast0(const QString& name) {
  return QStringLiteral("The value for ") + name + QStringLiteral(" must be greater or equal 0.");
}

}  // namespace

bool IsColdFormedGroup(SteelType kind) { return SteelKindIn(kind, {ZPR, CPR, SP, LSB, TH}); }
bool IsColdFormedFour(SteelType kind) { return SteelKindIn(kind, {ZPR, CPR, SP, LSB}); }

QString VeskSteelSizeFields::ObjectName(F field) { return Latin(SectionFieldText(field).object); }

// Fields without a case, such as Depth, Density and Ixx, fall to the default and show for every
// kind, so a new field is visible everywhere until it gets a case here.
bool VeskSteelSizeFields::Visible(F field, SteelType k) {
  switch (field) {
    case F::Width: return !SteelKindIn(k, {EA, RB, SHS});
    case F::D: return SteelKindIn(k, {ZPR, CPR, TH});
    case F::Sp1: return k == TH;
    case F::FlangeThk: return !SteelKindIn(k, {CHS, RB, MSF, TH});
    case F::WebThk: return SteelKindIn(k, {UB, UC, CH, CHS, IT, SP, TFB, LSB, TH});
    case F::Iw: return !SteelKindIn(k, {CHS, RB, MSF});
    // No kind shows these four, yet Value, Store and Refusal still work for them through their
    // rows and rules.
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
    // EA and UA both use the N fields, but only UA has the P fields as well. AxisHeading follows
    // this split: EA gets one joint N-P heading, UA gets two.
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

// A case that breaks, or a field without a case, ends at the shared caption. The kinds named here
// are those for which the same stored number means another dimension or goes by another name.
QString VeskSteelSizeFields::Caption(F field, SteelType k) {
  switch (field) {
    case F::Depth:
      if (SteelKindIn(k, {CHS, RB})) return QStringLiteral("Diameter");
      return k == IT ? QStringLiteral("Stem Depth") : QStringLiteral("Depth");
    // For CHS the width member holds the thread root diameter, which is why Refusal checks it
    // against limits taken from the size.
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
  return Latin(SectionFieldText(field).caption);
}

QString VeskSteelSizeFields::Hint(F field, SteelType k) {
  if (field == F::D && SteelKindIn(k, {ZPR, CPR})) return QStringLiteral("Lip size");
  if (field == F::D && k == TH) return QStringLiteral("Top flange width");
  if (field == F::Sp1 && k == TH) return QStringLiteral("Bottom Lip width");
  if (field == F::Iw && SteelKindIn(k, {RHS, SHS})) return QStringLiteral("Torsion modulas");
  return Latin(SectionFieldText(field).hint);
}

QString VeskSteelSizeFields::Unit(F field, SteelType k) {
  // For RHS and SHS the Iw member carries a torsion modulus, so caption, hint and unit have to
  // change together.
  if (field == F::Iw && SteelKindIn(k, {RHS, SHS})) return QStringLiteral("10/p3/n mm/p3/n");
  return Latin(SectionFieldText(field).unit);
}

VeskSteelSizeFields::Decimals VeskSteelSizeFields::DecimalsOf(F field) { return {SectionFieldText(field).rule, SectionFieldText(field).extra}; }

// This tells only whether a minus sign has a place in the field; the range stays with Refusal. Cx,
// for instance, goes down to -1000, while Ymod still has to be above 0.
bool VeskSteelSizeFields::AcceptsNegative(F field) {
  return field == F::Cx || field == F::Cy || field == F::Cn || field == F::Cp ||
         field == F::Ymod || field == F::Xs;
}

// The inputs differ by kind: RB needs the depth alone, CHS depth and wall thickness, MSF depth and
// width, and IT all four. For other kinds no field is marked.
bool VeskSteelSizeFields::IsCalculateInput(F field, SteelType k) {
  switch (field) {
    case F::Depth: return SteelKindIn(k, {CHS, RB, IT, MSF});
    case F::Width: return SteelKindIn(k, {IT, MSF});
    case F::FlangeThk: return k == IT;
    case F::WebThk: return SteelKindIn(k, {CHS, IT});
    default: return false;
  }
}

// Row yields a pointer to a member function, which .* binds to this size before the call. The
// inner brackets are needed because the call operator binds tighter than .*.
double VeskSteelSizeFields::Value(F field, const SteelMaterialSizeClass& size) { return (size.*Row(field).get)(); }

// Nothing is checked here, so the value must have passed Refusal first.
void VeskSteelSizeFields::Store(F field, SteelMaterialSizeClass& size, double value) {
  (size.*Row(field).set)(value);
}

// Each case returns an empty string when its rule holds and otherwise a message in the words
// Caption uses for that kind or close to them. The size may be null; it is read only for the
// limits of the CHS width, Rw and Ro.
QString VeskSteelSizeFields::Refusal(F field, SteelType k, double v, const SteelMaterialSizeClass* size) {
  // NaN answers false to every comparison, so a test such as v <= 0 would let it through, and
  // infinity would satisfy v > 0. One huge negative number fails all of them.
  if (!std::isfinite(v)) v = -1e300;  // breaks every rule below
  switch (field) {
    case F::Depth:
      if (v > 0) return {};
      if (SteelKindIn(k, {CHS, RB})) return QStringLiteral("The value for diameter must be greater than 0.");
      return k == IT ? QStringLiteral("The value for stem depth must be greater than 0.")
                     : QStringLiteral("The value for depth must be greater than 0.");
    case F::Width:
      if (k == CHS) {
        // This test stands before the limits because it needs no size. With limits of 40 and 60, a
        // value of 0 gets this message, 70 gets the range message, and 40 and 60 themselves are
        // accepted.
        if (v <= 0) return QStringLiteral("The value for minimum diameter must be greater than 0.");
        if (!size) return {};
        if (v >= size->minWidth() && v <= size->maxWidth()) return {};
        return QStringLiteral("The value for width must be between ") + GeneralNumber(size->minWidth()) +
               QStringLiteral(" and ") + GeneralNumber(size->maxWidth()) + QStringLiteral(".");
      }
      return v > 0 ? QString() : QStringLiteral("The value for width must be greater than 0.");
    case F::D:
      // A lip of 0 is valid for ZPR and CPR, a section without a lip; for other kinds D must be
      // above 0.
      if (SteelKindIn(k, {ZPR, CPR})) return v >= 0 ? QString() : QStringLiteral("The value for lip must be greater or equal 0.");
      if (v > 0) return {};
      return k == TH ? QStringLiteral("The value for top width must be greater than 0.")
                     : QStringLiteral("The value for D must be greater than 0.");
    case F::Sp1:
      if (v > 0) return {};
      return k == TH ? QStringLiteral("The value for bottom lip width must be greater than 0.")
                     : QStringLiteral("The value for sp1 must be greater than 0.");
    case F::Density:
      // Both ends belong to the range: 2000 passes and 1999.9 does not.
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
      // These may lie on either side of zero, so the range is symmetric and includes both ends.
      return v >= -1000 && v <= 1000 ? QString()
                                     : QStringLiteral("The value for ") + NameOf(field) +
                                           QStringLiteral(" must be between -1000 and 1000.");
    case F::Iw: return v >= 0 ? QString() : QStringLiteral("The value for Iw must be greater or equal to 0.");
    case F::Rw:
      // Only an upper limit, as the inside radius of a sharp corner is 0.
      if (size && v <= size->maxRw() && v >= 0) return {};
      // Without a size this line is reached for every value, and the limit is then printed as 0.
      return QStringLiteral("The value for Rw must be less or equal ") + TwoDecimals(size ? size->maxRw() : 0) +
             QStringLiteral(".");
    case F::Ro:
      // The limits are read at each call, so the answer follows the dimensions the size holds at
      // that moment.
      if (size && v >= size->minRo() && v <= size->maxRo()) return {};
      return QStringLiteral("The value for Ro must be between ") + TwoDecimals(size ? size->minRo() : 0) +
             QStringLiteral(" and ") + TwoDecimals(size ? size->maxRo() : 0) + QStringLiteral(".");
    case F::Xs:
      // Only ZPR may have an Xs of exactly 0; any other kind needs a positive value.
      if (k == ZPR) return v >= 0 ? QString() : AtLeast0(QStringLiteral("Xs"));
      return v > 0 ? QString() : GreaterThan0(QStringLiteral("Xs"));
    case F::Aesa:
    case F::GJf:
      // Zero is allowed for ZPR and CPR but refused for the remaining kinds.
      if (SteelKindIn(k, {ZPR, CPR})) return v >= 0 ? QString() : AtLeast0(NameOf(field));
      return v > 0 ? QString() : GreaterThan0(NameOf(field));
    // The common rule for all fields without a case, such as Mass, Ixx or Ae: strictly above 0,
    // named as in the shared table.
    default: return v > 0 ? QString() : GreaterThan0(NameOf(field));
  }
}

QString VeskSteelSizeFields::RefusalOfText(F field, SteelType kind, const QString& text,
                                           const SteelMaterialSizeClass* size, double& value) {
  double read = 0;
  // Text that is no finite number breaks the field's rule like a wrong value.
  if (!ReadVeskNumber(text.trimmed(), read)) return Refusal(field, kind, -1e300, size);
  const QString refusal = Refusal(field, kind, read, size);
  // On a refusal value keeps what the caller put in, so the last good number is not lost.
  if (refusal.isEmpty()) value = read;
  return refusal;
}

// An undefined kind hides Calculate too. LSB does show it, so a caller has to cope with the -1
// CalculatePicture gives for that kind.
bool VeskSteelSizeFields::CalculateShown(SteelType k) { return !SteelKindIn(k, {SP, TH, NotDef}); }

QString VeskSteelSizeFields::AxisHeading(int axis, SteelType k) {
  // For these kinds X and Y share one set of properties. Axis 0 takes the joint heading and axis 1
  // none, in step with Visible, which hides their Iyy, Zyy, Syy, Ryy and Cy.
  const bool round = SteelKindIn(k, {CHS, RB, SHS});
  switch (axis) {
    case 0: return round ? QStringLiteral(" X-Y axis") : QStringLiteral(" X axis");
    case 1: return round ? QString() : QStringLiteral(" Y axis");
    case 2: return k == EA ? QStringLiteral(" N-P axis") : (k == UA ? QStringLiteral(" N axis") : QString());
    case 3: return k == UA ? QStringLiteral(" P axis") : QString();
    default: return {};
  }
}

// The same group for which Visible shows Iefx, Zefx and the IeyL to ZeyR fields, so the headings
// appear exactly when there are effective values beneath them.
bool VeskSteelSizeFields::SubHeadingsShown(SteelType k) { return IsColdFormedGroup(k); }

// Kinds of like shape share an index. The answer is -1 for SP, LSB, TH and an undefined kind, so
// test it before using it as an index.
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

// Ask this after Store: a value accepted earlier may now lie outside its limits. A new CHS depth,
// for example, can put an unchanged thread root out of range. The CHS width itself is not listed,
// as it is the value being limited and not a source of the limits.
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
