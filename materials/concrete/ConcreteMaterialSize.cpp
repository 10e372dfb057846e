/*
 * Keeps the dimensions, section properties, costs and grades of one concrete size, and works out
 * values that depend on the shape. The kind belongs to the owning material and is asked for
 * whenever a rule differs by shape. Setters pass through a common change test that raises the
 * modified and calculation flags. Grades are owned by the size; its default grade is a plain
 * pointer in memory and a 1-based index in saved data, so the index is refreshed before saving or
 * copying and turned back into a pointer in FixUp.
 */
#include "ConcreteMaterialSize.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ConcreteMaterial.h"
#include "HollowSectionCorners.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskSectionFace.h"
#include "VeskTextUtils.h"
#include "VeskClassRegistry.h"
#include "VeskSizeChecks.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ConcreteMaterialSizeClass, VeskCommonMaterialDataClass)

std::span<const char* const> VeskEnumNames(ConcreteType) {
  static const char* const names[] = {"ct_EA",  "ct_UB",  "ct_CH", "ct_CHS", "ct_RHS", "ct_SHS",   "ct_IT",
                                      "ct_UA",  "ct_SP",  "ct_MSF", "ct_TFB", "ct_UDO", "ct_NotDef"};
  return names;
}

namespace {

QString Between(const QString& what, const QString& low, const QString& high) {
  return QStringLiteral("The value for ") + what + QStringLiteral(" must be between ") + low + QStringLiteral(" and ") +
         high + QStringLiteral(".");
}

// Exactly -10000 and 10000 are still in range.
bool OutOfRange(double v) { return v < -10000 || v > 10000; }

// Null when the size has no material above it; callers must test for that.
const ConcreteMaterialClass* OwningMaterial(const ConcreteMaterialSizeClass* size) {
  return size->GetParent<ConcreteMaterialClass>();
}

}  // namespace

ConcreteMaterialSizeClass::ConcreteMaterialSizeClass(VeskObjectClass* parent) : VeskCommonMaterialDataClass(parent) {}

ConcreteMaterialSizeClass::~ConcreteMaterialSizeClass() = default;

// The kind is not stored here, so a new kind on the material changes widths, areas and checks at
// once, even before UpdateSizes has re-created the size as another class.
ConcreteType ConcreteMaterialSizeClass::typeOfConcrete() const {
  const ConcreteMaterialClass* material = OwningMaterial(this);
  return material ? material->typeOfConcrete() : ct_NotDef;
}

// ---------------------------------------------------------------------------
// Reads and writes

double ConcreteMaterialSizeClass::Getwidth() const {
  // Round and square tubes have one outer dimension, so the stored width is ignored for them.
  return OneOf(typeOfConcrete(), {ct_CHS, ct_SHS}) ? sizeData.depth : sizeData.width;
}

// The stored radius is capped by the web: a radius of 12 on a web of 8 gives 8. GettoeRadius does
// the same with the flange.
double ConcreteMaterialSizeClass::GetrootRadius() const {
  return std::min(double(sizeData.RootRadius), double(sizeData.Web_thk));
}

double ConcreteMaterialSizeClass::GettoeRadius() const {
  return std::min(double(sizeData.ToeRadius), double(sizeData.Flange_thk));
}

double ConcreteMaterialSizeClass::GetmaxRo() const { return std::min(sizeData.depth / 2, Getwidth() / 2); }

// Half the smaller side of the inner opening: depth 100, width 50 and flange 5 give min(45, 20) =
// 20.
double ConcreteMaterialSizeClass::GetmaxRw() const {
  const double tf = sizeData.Flange_thk;
  return std::min((sizeData.depth - 2 * tf) / 2, (Getwidth() - 2 * tf) / 2);
}

TColor ConcreteMaterialSizeClass::Get3DColor(const TVeskDrawSettings&) const { return 0xFF0000; }

void ConcreteMaterialSizeClass::UpdateWebStiffnerFacePoints(double, VeskFaceListClass&) {}

TPoint3D ConcreteMaterialSizeClass::GetoffsetPoint() const { return MakePoint3D(Getwidth(), sizeData.depth, 0); }

// Only compares and raises the flags; the caller stores the value, and only when this returns
// true. Differences up to 1e-6 are dropped, which keeps rewriting the same value from causing a
// recalculation.
bool ConcreteMaterialSizeClass::Changed(double current, double value, bool redraw) {
  if (std::fabs(current - value) <= 1e-6) return false;
  SetModified();
  SetToCalculate();
  if (redraw) SetToRedraw();
  return true;
}

void ConcreteMaterialSizeClass::setDepth(double value) {
  if (!Changed(sizeData.depth, value, true)) return;
  sizeData.depth = value;
  sizeData.SizeModified = true;
}

void ConcreteMaterialSizeClass::setWidth(double value) {
  // Compares with the width in effect. A square tube of depth 100 given width 100 therefore stores
  // nothing, whatever its width field holds.
  if (!Changed(Getwidth(), value, true)) return;
  sizeData.width = value;
  sizeData.SizeModified = true;
}

void ConcreteMaterialSizeClass::setPreference(bool value) {
  if (value == sizeData.Preference) return;
  sizeData.Preference = value;
  SetModified();
  SetToCalculate();
}

// Marks the size modified but, unlike setPreference, asks for no recalculation.
void ConcreteMaterialSizeClass::setApplyUserCost(bool value) {
  if (value == sizeData.ApplyUserCost) return;
  sizeData.ApplyUserCost = value;
  SetModified();
}

// Defines a getter and setter pair for a property that, for some kinds, equals the one about
// another axis. The getter then reads the other field, while the setter compares with the getter's
// result and writes its own field. For a square tube with Ixx 500, Iyy() gives 500 and setIyy(500)
// stores nothing.
#define CONCRETE_BY_KIND(getter, setter, own, other, kinds)                          \
  double ConcreteMaterialSizeClass::getter() const {                                 \
    return OneOf(typeOfConcrete(), kinds) ? sizeData.other : sizeData.own;           \
  }                                                                                  \
  void ConcreteMaterialSizeClass::setter(double value) {                             \
    if (Changed(getter(), value, false)) sizeData.own = value;                       \
  }
// The kind lists are passed by name because the preprocessor would split a braced list at its
// comma into two arguments.
#define CONCRETE_Y_KINDS {ct_CHS, ct_SHS}
// An equal angle is included here but not above: its p values are read from the n fields, while
// its y values stay its own.
#define CONCRETE_P_KINDS {ct_EA, ct_CHS, ct_SHS}
CONCRETE_BY_KIND(Iyy, setIyy, Iyy, Ixx, CONCRETE_Y_KINDS)
CONCRETE_BY_KIND(Zyy, setZyy, Zyy, Zxx, CONCRETE_Y_KINDS)
CONCRETE_BY_KIND(Syy, setSyy, Syy, Sxx, CONCRETE_Y_KINDS)
CONCRETE_BY_KIND(Ryy, setRyy, Ryy, Rxx, CONCRETE_Y_KINDS)
CONCRETE_BY_KIND(Ipp, setIpp, Ipp, Inn, CONCRETE_P_KINDS)
CONCRETE_BY_KIND(Zpp, setZpp, Zpp, Znn, CONCRETE_P_KINDS)
CONCRETE_BY_KIND(Spp, setSpp, Spp, Snn, CONCRETE_P_KINDS)
CONCRETE_BY_KIND(Rpp, setRpp, Rpp, Rnn, CONCRETE_P_KINDS)
#undef CONCRETE_BY_KIND

double ConcreteMaterialSizeClass::maxWidth() const {
  return typeOfConcrete() == ct_CHS ? double(sizeData.depth) : Getwidth();
}

// For a round tube this is the inner diameter: depth 100 and wall 5 give 90.
double ConcreteMaterialSizeClass::minWidth() const {
  return typeOfConcrete() == ct_CHS ? sizeData.depth - 2 * sizeData.Web_thk : Getwidth();
}

// A stored 0 counts as not given and yields half the depth; for a round tube 0 is returned as it
// stands. Cy_u follows the same rule with the width.
double ConcreteMaterialSizeClass::Cx_u() const {
  return (sizeData.Cx != 0 || typeOfConcrete() == ct_CHS) ? double(sizeData.Cx) : sizeData.depth / 2;
}

double ConcreteMaterialSizeClass::Cy_u() const {
  return (sizeData.Cy != 0 || typeOfConcrete() == ct_CHS) ? double(sizeData.Cy) : Getwidth() / 2;
}

// Without a stored value the smaller of Rxx and Ryy is used, unless that is 0: Rxx 40 and Ryy 0
// give 40.
double ConcreteMaterialSizeClass::Rmin_u() const {
  if (sizeData.Rmin != 0) return sizeData.Rmin;
  const double rx = sizeData.Rxx, ry = Ryy();
  const double lower = std::min(rx, ry);
  return lower != 0 ? lower : std::max(rx, ry);
}

double ConcreteMaterialSizeClass::d_u() const {
  const ConcreteType k = typeOfConcrete();
  const double depth = sizeData.depth, tf = sizeData.Flange_thk;
  if (OneOf(k, {ct_CHS, ct_MSF})) return depth;
  // Whole millimetres, halves to the even one (the default rounding mode).
  if (OneOf(k, {ct_EA, ct_IT, ct_UA})) return depth - std::nearbyint(tf);
  // Both flanges are doubled before rounding: with depth 100 and flange 5.4, 10.8 becomes 11 and
  // the result is 89, not 90.
  return depth - std::nearbyint(2 * tf);
}

// ---------------------------------------------------------------------------
// Derived values

double ConcreteMaterialSizeClass::GetsectionArea() const {
  // Areas are built from sharp-cornered rectangles, apart from the round tube, so fillets and
  // corner radii do not count. A UB of depth 300, width 150, flange 10 and web 6 gives 3000 + 1680
  // = 4680. Kinds not listed give 0.
  const double d = sizeData.depth, w = Getwidth(), tf = sizeData.Flange_thk, tw = sizeData.Web_thk;
  switch (typeOfConcrete()) {
    case ct_EA: return tf * d + tf * (d - tf);
    case ct_UA: return tf * d + tf * (w - tf);
    // The second leg is shortened by the thickness so that the corner is counted once.
    case ct_UB:
    case ct_TFB: return 2 * w * tf + tw * (d - 2 * tf);
    case ct_CH: return 2 * tf * (w - tw) + tw * d;
    case ct_CHS: return M_PI * d * d / 4 - M_PI * (d - 2 * tw) * (d - 2 * tw) / 4;
    case ct_RHS:
    case ct_SHS: return tf * 2 * (w - 2 * tf) + 2 * tf * d;
    case ct_IT: return w * tf + tw * (d - tf);
    case ct_MSF: return w * d;
    default: return 0;
  }
}

double ConcreteMaterialSizeClass::outsidePerimeter() const {
  const double d = sizeData.depth, w = Getwidth(), tf = sizeData.Flange_thk, tw = sizeData.Web_thk;
  switch (typeOfConcrete()) {
    case ct_EA: return 4 * d;
    case ct_UB:
    // Adds up flange faces, flange edges and web sides: depth 300, width 150 and web 6 give 2 *
    // (300 + 300 - 6) = 1188. The flange thickness cancels out.
    case ct_TFB: return 2 * (d + 2 * w - tw);
    case ct_CH: return 2 * (w + d) + 2 * (w - tw);
    case ct_CHS: return M_PI * d;
    case ct_RHS:
    case ct_SHS: return HollowOutsidePerimeter(d, w, tf);
    case ct_IT: return 2 * (w + d + tf);
    case ct_UA:
    case ct_MSF: return 2 * (w + d);
    default: return 0;
  }
}

TPoint3D ConcreteMaterialSizeClass::GetCentroidXY() const {
  auto* self = const_cast<ConcreteMaterialSizeClass*>(this);
  // The refresh must come before the faces are counted and read below; the cast is there because
  // this method is const.
  self->RefreshData();
  VeskSectionFaceClass section(nullptr);
  bool any = false;
  for (int i = 1; i <= numberOfFaces(); ++i) {
    VeskFaceClass* face = GetFace(i);
    // Skips 3D faces and holes, so a shape that has separate 2D and 3D outlines is not counted
    // twice.
    if (face->faceType() != fct_For2D && face->faceType() != fct_For23D) continue;
    if (!any) {
      face->PastePropertiesTo(&section, false);
      any = true;
    } else {
      // Merging works on a copy, and the section itself began as a copy, so the size's own faces
      // are not used as the merge target.
      VeskFaceClass copy(nullptr);
      face->PastePropertiesTo(&copy, false);
      section.MergeOnClosestPoints(copy);
    }
  }
  if (!any) return MakePoint3D(0, 0, 0);
  // The centroid is read only after the merged outline has had its properties recalculated.
  section.RecalculateProperties();
  return MakePoint3D(section.Cax(), section.Cay(), 0);
}

double ConcreteMaterialSizeClass::Mass_u() const {
  const ConcreteMaterialClass* material = OwningMaterial(this);
  // Without a material the result is 0 even when a mass is stored.
  if (!material) return 0;
  if (sizeData.Mass != 0) return sizeData.Mass;
  if (OneOf(material->typeOfConcrete(), {ct_CHS, ct_IT, ct_MSF, ct_UDO})) return MassOfNetArea(sizeData.csa);
  // The catalogue mass ends the name: 310UB40.4 weighs 40.4 kg/m.
  const QString text = name();
  // The scan goes backwards to the last Latin letter and reads what follows it. A name with no
  // letters is read whole, so "40.4" gives 40.4, while "200x75 CH" leaves no text and ends as 0.
  qsizetype start = 0;
  for (qsizetype i = text.size() - 1; i >= 0; --i) {
    const char16_t c = text.at(i).unicode();
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) {
      start = i + 1;
      break;
    }
  }
  bool ok = false;
  const double value = text.mid(start).trimmed().toDouble(&ok);
  return ok ? value : 0;
}

double ConcreteMaterialSizeClass::cost() const {
  if (sizeData.ApplyUserCost) return sizeData.UserCost;
  const ConcreteMaterialClass* material = OwningMaterial(this);
  // The price is per tonne and the mass in kg/m, hence the 1000: 2000 per tonne at 40 kg/m costs
  // 80 per metre. The stored mass is used, without the fallbacks of Mass_u.
  return material ? material->costPerTonne() * sizeData.Mass / 1000 : 0;
}

double ConcreteMaterialSizeClass::energy() const {
  // The user cost flag switches the energy as well; there is no separate flag for it.
  if (sizeData.ApplyUserCost) return sizeData.UserEnergy;
  const ConcreteMaterialClass* material = OwningMaterial(this);
  return material ? material->embodiedEnergy() * sizeData.Mass : 0;
}

// ---------------------------------------------------------------------------
// Grades

ConcreteMaterialGradeClass* ConcreteMaterialSizeClass::CreateAndAddGrade() {
  ConcreteMaterialGradeClass* grade = p_GradeList.Add(std::make_unique<ConcreteMaterialGradeClass>(this));
  SetModified();
  return grade;
}

void ConcreteMaterialSizeClass::RemoveGrade(ConcreteMaterialGradeClass* grade) {
  const int index = p_GradeList.IndexOf(grade);
  // List positions start at 1, so a lower result means the grade is not in this size and nothing
  // is changed.
  if (index < 1) return;
  // The default must never outlive its grade.
  if (p_DefaultGrade == grade) p_DefaultGrade = nullptr;
  // Destroys the grade, so the caller's pointer must not be used afterwards.
  p_GradeList.Delete(index);
  SetModified();
}

ConcreteMaterialGradeClass* ConcreteMaterialSizeClass::GetGradeByName(const QString& name) const {
  for (const auto& grade : p_GradeList)
    if (VeskSameText(grade->name(), name)) return grade.get();
  return nullptr;
}

// Compares exactly, case included, while GetGradeByName goes by VeskSameText, so the two can
// answer differently for the same name.
bool ConcreteMaterialSizeClass::GradeNameAlreadyExists(const QString& name) const {
  for (const auto& grade : p_GradeList)
    if (grade->name() == name) return true;
  return false;
}

ConcreteMaterialGradeClass* ConcreteMaterialSizeClass::GetNextGrade(const ConcreteMaterialGradeClass* grade) const {
  const int index = p_GradeList.IndexOf(grade);
  return index >= 1 ? GetGrade(index + 1) : nullptr;
}

// Falls back to the first grade without setting the link, so this fallback is not saved as a
// chosen default.
ConcreteMaterialGradeClass* ConcreteMaterialSizeClass::defaultGrade() const {
  return p_DefaultGrade ? p_DefaultGrade : GetGrade(1);
}

void ConcreteMaterialSizeClass::setDefaultGrade(ConcreteMaterialGradeClass* grade) {
  if (grade == p_DefaultGrade) return;
  p_DefaultGrade = grade;
  SetModified();
}

void ConcreteMaterialSizeClass::UpdateModelVersion54() {
  // Runs from the end because each removal moves the later grades down: with grades 2 and 3
  // unnamed, a forward loop would remove 2 and then miss the old 3, now at 2.
  for (int i = p_GradeList.count(); i >= 1; --i)
    if (p_GradeList.GetItem(i)->name().trimmed().isEmpty()) RemoveGrade(p_GradeList.GetItem(i));
}

// Translates the pointer into a list position that can be saved; 0 stands for no default. The
// position goes stale when grades are added or removed, so it is renewed before each save and
// paste.
void ConcreteMaterialSizeClass::StoreDefaultGradeIndex() {
  sizeData.DefaultGradeIndex = p_DefaultGrade ? p_GradeList.IndexOf(p_DefaultGrade) : 0;
  if (sizeData.DefaultGradeIndex < 0) sizeData.DefaultGradeIndex = 0;
}

// ---------------------------------------------------------------------------
// Validation

QString ConcreteMaterialSizeClass::GetValidationText() const {
  // Checks run in a fixed order and the first failure ends them, so fixing one value may bring up
  // the next message. Properties are tested only for the kinds that use them, and the same field
  // may carry another label, such as Diameter for the depth of a round tube.
  const ConcreteType k = typeOfConcrete();
  const auto& s = sizeData;
  if (k != ct_UDO && s.depth <= 0) {
    if (k == ct_CHS) return GreaterThanZero(QStringLiteral("Diameter"));
    if (k == ct_IT) return GreaterThanZero(QStringLiteral("Stem Depth"));
    return GreaterThanZero(QStringLiteral("Depth"));
  }
  if (!OneOf(k, {ct_EA, ct_CHS, ct_UDO}) && Getwidth() <= 0) return GreaterThanZero(QStringLiteral("Width"));
  if (k == ct_CHS) {
    if (Getwidth() <= 0) return GreaterThanZero(QStringLiteral("Width"));
    // Width and maxWidth are both the depth here, so only a negative wall can trip this: depth 100
    // and wall -2 give a minimum of 104. A zero wall passes and is caught later as Thickness.
    if (minWidth() > Getwidth() || maxWidth() < Getwidth())
      return Between(QStringLiteral("Minimim diameter"), General(minWidth()), General(maxWidth()));
  }
  // A size without a material also reports ct_NotDef and so has to meet these extra conditions.
  if (k == ct_NotDef && s.d <= 0) return GreaterThanZero(QStringLiteral("D"));
  if (k == ct_NotDef && s.sp1 <= 0) return GreaterThanZero(QStringLiteral("Sp1"));
  if (s.Density < 2000 || s.Density > 10000)
    return Between(QStringLiteral("density"), QStringLiteral("2000"), QStringLiteral("10000"));
  if (s.Mass <= 0) return GreaterThanZero(QStringLiteral("Mass"));
  if (!OneOf(k, {ct_CHS, ct_MSF, ct_UDO}) && s.Flange_thk <= 0) {
    if (OneOf(k, {ct_EA, ct_RHS, ct_SHS, ct_UA})) return GreaterThanZero(QStringLiteral("Thickness"));
    if (k == ct_SP) return GreaterThanZero(QStringLiteral("Flange Depth"));
    return GreaterThanZero(QStringLiteral("Flange Thickness"));
  }
  if (!OneOf(k, {ct_EA, ct_RHS, ct_SHS, ct_UA, ct_MSF, ct_UDO}) && s.Web_thk <= 0) {
    if (OneOf(k, {ct_CHS, ct_SP})) return GreaterThanZero(QStringLiteral("Thickness"));
    return GreaterThanZero(QStringLiteral("Web Thickness"));
  }
  if (s.ymod <= 0) return GreaterThanZero(QStringLiteral("Youngs modulus"));
  if (s.csa <= 0) return GreaterThanZero(QStringLiteral("CSA"));
  if (s.Ixx <= 0) return GreaterThanZero(QStringLiteral("Ixx"));
  if (s.Zxx <= 0) return GreaterThanZero(QStringLiteral("Zxx"));
  if (s.Sxx <= 0) return GreaterThanZero(QStringLiteral("Sxx"));
  if (s.Rxx <= 0) return GreaterThanZero(QStringLiteral("Rxx"));
  const QString low = QStringLiteral("-10000"), high = QStringLiteral("10000");
  if (OutOfRange(s.Cx)) return Between(QStringLiteral("Cx"), low, high);
  if (k == ct_SP) {
    if (s.Iefx <= 0) return GreaterThanZero(QStringLiteral("Iefx"));
    if (s.Zefx <= 0) return GreaterThanZero(QStringLiteral("Zefx"));
  }
  if (Iyy() <= 0) return GreaterThanZero(QStringLiteral("Iyy"));
  if (Zyy() <= 0) return GreaterThanZero(QStringLiteral("Zyy"));
  // For these kinds Syy is read from Sxx, which has already been checked above.
  if (!OneOf(k, {ct_CHS, ct_SHS}) && Syy() <= 0) return GreaterThanZero(QStringLiteral("Syy"));
  if (Ryy() <= 0) return GreaterThanZero(QStringLiteral("Ryy"));
  if (OutOfRange(s.Cy)) return Between(QStringLiteral("Cy"), low, high);
  if (OneOf(k, {ct_EA, ct_UA})) {
    if (s.Inn <= 0) return GreaterThanZero(QStringLiteral("Inn"));
    if (s.Znn <= 0) return GreaterThanZero(QStringLiteral("Znn"));
    if (s.Snn <= 0) return GreaterThanZero(QStringLiteral("Snn"));
    if (s.Rnn <= 0) return GreaterThanZero(QStringLiteral("Rnn"));
    if (OutOfRange(s.Cnn)) return Between(QStringLiteral("Cn"), low, high);
  }
  // The equal angle is left out because its p values are read from the n fields checked just
  // before.
  if (k == ct_UA) {
    if (Ipp() <= 0) return GreaterThanZero(QStringLiteral("Ipp"));
    if (Zpp() <= 0) return GreaterThanZero(QStringLiteral("Zpp"));
    if (Spp() <= 0) return GreaterThanZero(QStringLiteral("Spp"));
    if (Rpp() <= 0) return GreaterThanZero(QStringLiteral("Rpp"));
    if (OutOfRange(s.Cpp)) return Between(QStringLiteral("Cp"), low, high);
  }
  if (k == ct_SP) {
    if (s.IeyL <= 0) return GreaterThanZero(QStringLiteral("IeyL"));
    if (s.ZeyL <= 0) return GreaterThanZero(QStringLiteral("ZeyL"));
    if (s.IeyR <= 0) return GreaterThanZero(QStringLiteral("IeyR"));
    if (s.ZeyR <= 0) return GreaterThanZero(QStringLiteral("ZeyR"));
  }
  if (s.Jxy <= 0) return GreaterThanZero(QStringLiteral("Jxy"));
  if (!OneOf(k, {ct_CHS, ct_MSF}) && s.Iw <= 0) return GreaterThanZero(QStringLiteral("Iw"));
  if (OneOf(k, {ct_UDO, ct_NotDef})) {
    if (s.Zmax <= 0) return GreaterThanZero(QStringLiteral("Zmax"));
    if (s.Zmin <= 0) return GreaterThanZero(QStringLiteral("Zmin"));
  }
  if (k == ct_SP) {
    // Both radii are held against limits computed from the current dimensions, so a change of
    // depth, width or flange can make a stored radius fail.
    if (s.Rw > maxRw())
      return QStringLiteral("The value for Rw must be less or equal ") + FormatFloatDecimals(2, 2, maxRw(), 0) +
             QStringLiteral(".");
    if (s.Ro > maxRo() || s.Ro < minRo())
      return Between(QStringLiteral("Ro"), FormatFloatDecimals(2, 2, minRo(), 0), FormatFloatDecimals(2, 2, maxRo(), 0));
    if (s.d1 <= 0) return GreaterThanZero(QStringLiteral("D1"));
    if (s.Xs <= 0) return GreaterThanZero(QStringLiteral("Xs"));
    if (s.Aesa <= 0) return GreaterThanZero(QStringLiteral("Aesa"));
    if (s.GJf <= 0) return GreaterThanZero(QStringLiteral("GJf"));
    if (s.Ae <= 0) return GreaterThanZero(QStringLiteral("Ae"));
  }
  return QString();
}

// Covers the size's own values only; ValidateAllData goes on to the grades.
bool ConcreteMaterialSizeClass::Validate(bool showError) {
  InputValidationCodes.Exclude(icc_ConcreteSize);
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  if (showError) ShowMessageNoDimmer(QStringLiteral("Concrete material size ") + name() + QStringLiteral(" - ") + text);
  RegisterInputWarning(icc_ConcreteSize);
  return false;
}

bool ConcreteMaterialSizeClass::ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  InputValidationCodes.Exclude(icc_ConcreteSize);
  const QString text = GetValidationText();
  bool result;
  if (!text.isEmpty()) {
    if (showError)
      ShowMessageDialog(owner, systemData, QStringLiteral("Concrete material size ") + name() + QStringLiteral(" - ") + text);
    result = false;
  } else {
    // Grades are looked at only once the size itself passes, so a single run does not report both.
    result = ValidateGrades(owner, systemData, showError);
  }
  // A failing grade marks the size too, in addition to the code the grade registers on itself.
  if (!result) RegisterInputWarning(icc_ConcreteSize);
  return result;
}

bool ConcreteMaterialSizeClass::ValidateGrades(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  // Stops at the first failing grade; those after it are not checked in this run, and their
  // warning codes stay as they were.
  for (const auto& grade : p_GradeList)
    if (!grade->ValidateAllData(owner, systemData, showError)) return false;
  return true;
}

// Unlike GetValidationText this gathers all its failures and tests only a few dimensions. With a
// null list it just gives the verdict.
bool ConcreteMaterialSizeClass::ValidateInput(QStringList* errorMessages) const {
  const ConcreteType k = typeOfConcrete();
  bool ok = true;
  auto fail = [&](const char* message) {
    if (errorMessages) errorMessages->append(QString::fromLatin1(message));
    ok = false;
  };
  if (k != ct_UDO && sizeData.depth <= 0)
    fail(k == ct_CHS ? "Value for Diameter must be greater then 0." : "Value for Depth must be greater then 0.");
  if (OneOf(k, {ct_IT, ct_MSF}) && Getwidth() <= 0) fail("Value for Width must be greater then 0.");
  if (k == ct_IT && sizeData.Flange_thk <= 0) fail("Value for Flange Thickness must be greater then 0.");
  if (OneOf(k, {ct_CHS, ct_IT}) && sizeData.Web_thk <= 0) fail("Value for Web Thickness must be greater then 0.");
  return ok;
}

// ---------------------------------------------------------------------------
// Copying and persistence

void ConcreteMaterialSizeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ConcreteMaterialSizeClass*>(target);
  if (!t) return;
  // Renews the index before it is copied, since the link on the target is rebuilt from it at the
  // end.
  StoreDefaultGradeIndex();
  t->sizeData.DefaultGradeIndex = sizeData.DefaultGradeIndex;
  const auto& s = sizeData;
  t->setSp1(s.sp1);
  // Depth goes before width because a round or square target compares the width with its own
  // depth. For the same reason Ixx comes before Iyy and Inn before Ipp.
  t->setDepth(s.depth);
  // Copies the width in effect, not the field: a square tube of depth 100 hands over 100, which a
  // target of another kind then stores as a real width.
  t->setWidth(Getwidth());
  t->setD(s.d);
  t->setDensity(s.Density);
  t->setMass(s.Mass);
  t->setFlange_thk(s.Flange_thk);
  t->setWeb_thk(s.Web_thk);
  t->setUserCost(s.UserCost);
  t->setUserEnergy(s.UserEnergy);
  t->setYmod(s.ymod);
  t->setCsa(s.csa);
  t->setJxy(s.Jxy);
  t->setIw(s.Iw);
  t->setIxx(s.Ixx);
  t->setZxx(s.Zxx);
  t->setSxx(s.Sxx);
  t->setRxx(s.Rxx);
  t->setCx(s.Cx);
  t->setIyy(Iyy());
  t->setZyy(Zyy());
  t->setSyy(Syy());
  t->setRyy(Ryy());
  t->setCy(s.Cy);
  t->setInn(s.Inn);
  t->setZnn(s.Znn);
  t->setSnn(s.Snn);
  t->setRnn(s.Rnn);
  t->setCn(s.Cnn);
  t->setIpp(Ipp());
  t->setZpp(Zpp());
  t->setSpp(Spp());
  t->setRpp(Rpp());
  t->setCp(s.Cpp);
  t->setFu(s.Fu);
  t->setZmax(s.Zmax);
  t->setZmin(s.Zmin);
  t->setRmax(s.Rmax);
  t->setRmin(s.Rmin);
  t->setVe(s.Ve);
  t->setRo(s.Ro);
  t->setRw(s.Rw);
  t->setD1(s.d1);
  t->setXs(s.Xs);
  t->setAesa(s.Aesa);
  t->setGJf(s.GJf);
  t->setAe(s.Ae);
  t->setIefx(s.Iefx);
  t->setZefx(s.Zefx);
  t->setIeyL(s.IeyL);
  t->setZeyL(s.ZeyL);
  t->setIeyR(s.IeyR);
  t->setZeyR(s.ZeyR);
  t->setPreference(s.Preference);
  t->setApplyUserCost(s.ApplyUserCost);
  // Grades are matched by position, not by name: existing ones are overwritten, missing ones
  // added, and surplus grades of the target stay. Their names are copied even when copyName is
  // false.
  for (int i = 1; i <= numberOfGrades(); ++i) {
    ConcreteMaterialGradeClass* grade = t->GetGrade(i);
    if (!grade) grade = t->CreateAndAddGrade();
    GetGrade(i)->PastePropertiesTo(grade, true);
  }
  // The copy points at its own grade in the same place.
  t->p_DefaultGrade = t->GetGrade(t->sizeData.DefaultGradeIndex);
}

void ConcreteMaterialSizeClass::CreateLists() {
  VeskCommonMaterialDataClass::CreateLists();
  // The link is dropped before the grades it may point to are destroyed.
  p_DefaultGrade = nullptr;
  p_GradeList.Clear();
}

void ConcreteMaterialSizeClass::SaveItObjects(VeskMemoryStream& stream) {
  // Grades go into the stream ahead of the base class's own objects.
  for (const auto& grade : p_GradeList) grade->SaveIt(stream);
  VeskCommonMaterialDataClass::SaveItObjects(stream);
}

void ConcreteMaterialSizeClass::SaveIt(VeskMemoryStream& stream) {
  // Must precede the record write below, which would otherwise save an outdated position.
  StoreDefaultGradeIndex();
  VeskCommonMaterialDataClass::SaveIt(stream);
  WriteSaveRecord(stream, sizeData);
}

void ConcreteMaterialSizeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonMaterialDataClass::RestoreIt(parent, stream);
  // Restores the default only as an index; the pointer has to wait for FixUp, when the grades can
  // be looked up.
  ReadSaveRecord(stream, sizeData, "ConcreteMaterialSizeClass");
}

void ConcreteMaterialSizeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonMaterialDataClass::SaveXMLAttributes(attributes);
  // The XML form carries the same index, so it too is renewed before the fields are written.
  StoreDefaultGradeIndex();
  ConcreteMaterialSizeSaveDataTypeFields().SaveAttributes(&sizeData, attributes);
}

void ConcreteMaterialSizeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& grade : p_GradeList) grade->SaveToXML(writer);
  VeskCommonMaterialDataClass::SaveXMLObjects(writer, progress);
}

void ConcreteMaterialSizeClass::RestoreAttribute(const QString& name, const QString& value) {
  // The base class sees only names that the size's field table does not recognise.
  if (!ConcreteMaterialSizeSaveDataTypeFields().RestoreAttribute(&sizeData, name, value))
    VeskCommonMaterialDataClass::RestoreAttribute(name, value);
}

void ConcreteMaterialSizeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The type is tested before ownership is released, which makes the static cast valid; a child of
  // another type, or none, is passed on to the base class.
  if (child && child->IsA(ConcreteMaterialGradeClass::StaticClassInfo())) {
    child->setParent(this);
    p_GradeList.Add(std::unique_ptr<ConcreteMaterialGradeClass>(static_cast<ConcreteMaterialGradeClass*>(child.release())));
    return;
  }
  VeskCommonMaterialDataClass::RestoreObject(std::move(child));
}

void ConcreteMaterialSizeClass::RenumberComponents() {
  VeskCommonMaterialDataClass::RenumberComponents();
  int i = 0;
  // Numbers start at 1 and follow list order, like the positions used by GetGrade.
  for (const auto& grade : p_GradeList) grade->setNumber(++i);
}

void ConcreteMaterialSizeClass::FixUp() {
  VeskCommonMaterialDataClass::FixUp();
  // Needs the grades already restored in their saved order. An index of 0 stands for no chosen
  // default, and defaultGrade then offers the first grade.
  p_DefaultGrade = GetGrade(sizeData.DefaultGradeIndex);
}
