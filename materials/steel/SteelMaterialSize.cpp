#include "SteelMaterialSize.h"

#include <QStringList>
#include <cmath>

#include "VeskBuilUpSection.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskSteelInterfaces.h"
#include "VeskTextUtils.h"
#include "VeskClassRegistry.h"
#include "VeskSizeChecks.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(SteelMaterialSizeClass, VeskCommonMaterialDataClass)

SteelMaterialSizeClass::SteelMaterialSizeClass(VeskObjectClass* parent) : VeskCommonMaterialDataClass(parent) {}

SteelMaterialSizeClass::~SteelMaterialSizeClass() = default;

std::unique_ptr<SteelMaterialSizeClass> SteelMaterialSizeClass::CreateSteelMaterialSize(
    const VeskClassInfo& shapeClass, VeskObjectClass* parent) {
  std::unique_ptr<SteelMaterialSizeClass> size;
  if (shapeClass.InheritsFrom(StaticClassInfo())) {
    auto object = CreateInstance(shapeClass, parent);
    size.reset(static_cast<SteelMaterialSizeClass*>(object.release()));
  } else {
    size = std::make_unique<SteelMaterialSizeClass>(parent);
  }
  for (int i = 0; i < 3; ++i) size->CreateAndAddGrade();
  return size;
}

SteelType SteelMaterialSizeClass::typeOfSteel() const { return SteelTypeOf(this); }

// ---------------------------------------------------------------------------
// Reads and writes

// The rule of a size that stores no root radius: 8 mm, at most the web.
double SteelMaterialSizeClass::GetrootRadius() const { return std::min(8.0, double(sizeData.Web_thk)); }

// The rule of a size that stores no toe radius: 3 mm, at most the flange.
double SteelMaterialSizeClass::GettoeRadius() const { return std::min(3.0, double(sizeData.Flange_thk)); }

double SteelMaterialSizeClass::GetmaxRo() const { return std::min(sizeData.depth / 2, Getwidth() / 2); }

double SteelMaterialSizeClass::GetmaxRw() const {
  return std::min((sizeData.depth - 2 * sizeData.Flange_thk) / 2, (Getwidth() - 2 * sizeData.Flange_thk) / 2);
}

TColor SteelMaterialSizeClass::Get3DColor(const TVeskDrawSettings&) const { return 0xFF0000; }

void SteelMaterialSizeClass::UpdateWebStiffnerFacePoints(double, VeskFaceListClass&) {}

void SteelMaterialSizeClass::UpdateBuilUpSection(const TPointF& op, double cutDepth, bool fromTop,
                                                 VeskBuilUpSectionClass& bus) {
  QList<QRectF> parts = BuiltUpRectangles();
  if (cutDepth >= 1e-6) {
    // Keep the band that remains: from the bottom up to e for a cut from
    // the top, from D - e up to D for a cut from the bottom; a cut of the
    // whole depth leaves nothing.
    const double D = sizeData.depth, e = D - cutDepth;
    if (e <= 0) return;
    const double low = fromTop ? 0 : D - e, high = fromTop ? e : D;
    QList<QRectF> kept;
    for (const QRectF& r : parts) {
      const double y0 = std::max(r.y(), low), y1 = std::min(r.y() + r.height(), high);
      if (y1 - y0 > 1e-9) kept << QRectF(r.x(), y0, r.width(), y1 - y0);
    }
    // Bottom to top for a cut from the top, top to bottom for one from the bottom.
    std::stable_sort(kept.begin(), kept.end(), [fromTop](const QRectF& a, const QRectF& b) {
      return fromTop ? a.y() < b.y() : a.y() > b.y();
    });
    parts = kept;
  }
  for (const QRectF& r : parts) AddBuiltUpElement(bus, op, r.x(), r.y(), r.height(), r.width());
}

VeskBuilUpElementClass* SteelMaterialSizeClass::AddBuiltUpElement(VeskBuilUpSectionClass& section, const TPointF& origin,
                                                                  double dx, double dy, double depth, double width) {
  VeskBuilUpElementClass* element = section.CreateAndAddBuilUpElement();
  element->setX(origin.X + dx);
  element->setY(origin.Y + dy);
  element->setDepth(depth);
  element->setWidth(width);
  element->setYmod(sizeData.ymod);
  return element;
}

void SteelMaterialSizeClass::AddBuiltUpCircle(const TPointF& op, double wall, VeskBuilUpSectionClass& bus) {
  const double D = sizeData.depth;
  VeskBuilUpElementClass* element = AddBuiltUpElement(bus, op, 0, 0, D, D);
  element->setShapeType(est_Circle);
  const SteelMaterialGradeClass* grade = GetFirstSetGrade();
  element->setGradeValues(grade ? grade->gradeValues() : 0);
  element->setWebThick(wall);
}

TPoint3D SteelMaterialSizeClass::GetoffsetPoint() const { return MakePoint3D(Getwidth(), sizeData.depth, 0); }

bool SteelMaterialSizeClass::Changed(double current, double value, bool redraw) {
  if (std::fabs(current - value) <= 1e-6) return false;
  SetModified();
  SetToCalculate();
  if (redraw) SetToRedraw();
  return true;
}

void SteelMaterialSizeClass::setPreference(bool value) {
  if (value == sizeData.Preference) return;
  sizeData.Preference = value;
  SetModified();
  SetToCalculate();
}

void SteelMaterialSizeClass::setApplyUserCost(bool value) {
  if (value == sizeData.ApplyUserCost) return;
  sizeData.ApplyUserCost = value;
  SetModified();
}

void SteelMaterialSizeClass::setLimitWidth(bool value) {
  if (value == sizeData.LimitWidth) return;
  sizeData.LimitWidth = value;
  SetModified();
  SetToCalculate();
}

double SteelMaterialSizeClass::Iyy() const {
  return OneOf(typeOfSteel(), {CHS, RB, SHS}) ? sizeData.Ixx : sizeData.Iyy;
}
double SteelMaterialSizeClass::Zyy() const {
  return OneOf(typeOfSteel(), {CHS, RB, SHS}) ? sizeData.Zxx : sizeData.Zyy;
}
double SteelMaterialSizeClass::Syy() const {
  return OneOf(typeOfSteel(), {CHS, RB, SHS}) ? sizeData.Sxx : sizeData.Syy;
}
double SteelMaterialSizeClass::Ryy() const {
  return OneOf(typeOfSteel(), {CHS, RB, SHS}) ? sizeData.Rxx : sizeData.Ryy;
}
void SteelMaterialSizeClass::setIyy(double value) {
  if (Changed(Iyy(), value, false)) sizeData.Iyy = value;
}
void SteelMaterialSizeClass::setZyy(double value) {
  if (Changed(Zyy(), value, false)) sizeData.Zyy = value;
}
void SteelMaterialSizeClass::setSyy(double value) {
  if (Changed(Syy(), value, false)) sizeData.Syy = value;
}
void SteelMaterialSizeClass::setRyy(double value) {
  if (Changed(Ryy(), value, false)) sizeData.Ryy = value;
}

double SteelMaterialSizeClass::maxWidth() const {
  return OneOf(typeOfSteel(), {CHS, RB}) ? sizeData.depth : Getwidth();
}

double SteelMaterialSizeClass::minWidth() const {
  return OneOf(typeOfSteel(), {CHS, RB}) ? sizeData.depth - sizeData.Web_thk : Getwidth();
}

double SteelMaterialSizeClass::Cx_u() const {
  return (sizeData.Cx != 0 || OneOf(typeOfSteel(), {CHS, RB})) ? sizeData.Cx : sizeData.depth / 2;
}

double SteelMaterialSizeClass::Cy_u() const {
  return (sizeData.Cy != 0 || OneOf(typeOfSteel(), {CHS, RB})) ? sizeData.Cy : Getwidth() / 2;
}

double SteelMaterialSizeClass::Rmin_u() const {
  if (sizeData.Rmin != 0) return sizeData.Rmin;
  const double lower = std::min(Ryy(), double(sizeData.Rxx));
  return lower != 0 ? lower : std::max(Ryy(), double(sizeData.Rxx));
}

// ---------------------------------------------------------------------------
// Grade slots

SteelMaterialGradeClass* SteelMaterialSizeClass::CreateAndAddGrade() {
  return p_GradeList.Add(std::make_unique<SteelMaterialGradeClass>(this));
}

int SteelMaterialSizeClass::numberOfValidGrades() const {
  int n = 0;
  for (const auto& grade : p_GradeList) n += grade->isSet();
  return n;
}

SteelMaterialGradeClass* SteelMaterialSizeClass::GetFirstSetGrade() const {
  for (const auto& grade : p_GradeList)
    if (grade->isSet()) return grade.get();
  return nullptr;
}

SteelMaterialGradeClass* SteelMaterialSizeClass::GetNextGrade(const SteelMaterialGradeClass* smg) const {
  bool found = false;
  for (const auto& grade : p_GradeList) {
    if (found && grade->isSet()) return grade.get();
    if (grade.get() == smg) found = true;
  }
  return nullptr;
}

SteelMaterialGradeClass* SteelMaterialSizeClass::GetGradeByName(const QString& name) const {
  for (const auto& grade : p_GradeList)
    if (grade->isSet() && VeskSameText(grade->name(), name)) return grade.get();
  return nullptr;
}

bool SteelMaterialSizeClass::GradeNameAlreadyExists(const QString& name) const {
  for (const auto& grade : p_GradeList)
    if (grade->name() == name) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Validation

QString SteelMaterialSizeClass::GetValidationMessage() const {
  const SteelType k = typeOfSteel();
  const auto& s = sizeData;
  const bool coldFormed = OneOf(k, {ZPR, CPR, SP, LSB, TH});
  // 1
  if (s.depth <= 0) {
    if (OneOf(k, {CHS, RB})) return GreaterThanZero(QStringLiteral("Diameter"));
    if (k == IT) return GreaterThanZero(QStringLiteral("Stem Depth"));
    return GreaterThanZero(QStringLiteral("Depth"));
  }
  // 2
  if (k == CHS) {
    if (s.width <= 0) return GreaterThanZero(QStringLiteral("Thread Root diameter"));
    if (s.width < minWidth() || s.width > maxWidth())
      return QStringLiteral("The value for Thread Root diameter must be between ") + General(minWidth()) +
             QStringLiteral(" and ") + General(maxWidth()) + QStringLiteral(".");
  } else if (k != EA && k != RB && Getwidth() <= 0) {
    return GreaterThanZero(QStringLiteral("Width"));
  }
  // 3
  if (OneOf(k, {ZPR, CPR}) && s.d < 0) return QStringLiteral("The value for Lip must be greater or equal 0.");
  if (k == TH && s.d <= 0) return GreaterThanZero(QStringLiteral("Top Width"));
  if (k == NotDef && s.d <= 0) return GreaterThanZero(QStringLiteral("D"));
  // 4
  if (k == TH && s.sp1 <= 0) return GreaterThanZero(QStringLiteral("Bottom Lip Width"));
  if (k == NotDef && s.sp1 <= 0) return GreaterThanZero(QStringLiteral("Sp1"));
  // 5
  if (s.Density < 2000 || s.Density > 10000)
    return QStringLiteral("The value for density must be between ") + QStringLiteral("2000") +
           QStringLiteral(" and ") + QStringLiteral("10000") + QStringLiteral(".");
  // 6
  if (s.Mass <= 0) return GreaterThanZero(QStringLiteral("Mass"));
  // 7
  if (!OneOf(k, {CHS, RB, MSF, TH}) && s.Flange_thk <= 0) {
    if (OneOf(k, {EA, ZPR, CPR, RHS, SHS, UA})) return GreaterThanZero(QStringLiteral("Thickness"));
    if (OneOf(k, {SP, LSB})) return GreaterThanZero(QStringLiteral("Flange Depth"));
    return GreaterThanZero(QStringLiteral("Flange Thickness"));
  }
  // 8
  if (!OneOf(k, {EA, RB, ZPR, CPR, RHS, SHS, UA, MSF}) && s.Web_thk <= 0) {
    if (OneOf(k, {CHS, SP, LSB, TH})) return GreaterThanZero(QStringLiteral("Thickness"));
    return GreaterThanZero(QStringLiteral("Web Thickness"));
  }
  // 9 to 15
  if (s.ymod <= 0) return GreaterThanZero(QStringLiteral("Youngs modulus"));
  if (s.csa <= 0) return GreaterThanZero(QStringLiteral("CSA"));
  if (s.Ixx <= 0) return GreaterThanZero(QStringLiteral("Ixx"));
  if (s.Zxx <= 0) return GreaterThanZero(QStringLiteral("Zxx"));
  if (!OneOf(k, {ZPR, CPR, LSB, TH}) && s.Sxx <= 0) return GreaterThanZero(QStringLiteral("Sxx"));
  if (s.Rxx <= 0) return GreaterThanZero(QStringLiteral("Rxx"));
  if (s.Cx < -1000 || s.Cx > 1000) return QStringLiteral("The value for Cx must be between -1000 and 1000.");
  // 16
  if (coldFormed) {
    if (s.Iefx <= 0) return GreaterThanZero(QStringLiteral("Iefx"));
    if (s.Zefx <= 0) return GreaterThanZero(QStringLiteral("Zefx"));
  }
  // 17 to 20
  if (Iyy() <= 0) return GreaterThanZero(QStringLiteral("Iyy"));
  if (Zyy() <= 0) return GreaterThanZero(QStringLiteral("Zyy"));
  if (!OneOf(k, {CHS, RB, ZPR, CPR, SHS, LSB, TH}) && Syy() <= 0) return GreaterThanZero(QStringLiteral("Syy"));
  if (Ryy() <= 0) return GreaterThanZero(QStringLiteral("Ryy"));
  if (s.Cy < -1000 || s.Cy > 1000) return QStringLiteral("The value for Cy must be between -1000 and 1000.");
  // 21
  if (OneOf(k, {EA, UA})) {
    if (s.Inn <= 0) return GreaterThanZero(QStringLiteral("Inn"));
    if (s.Znn <= 0) return GreaterThanZero(QStringLiteral("Znn"));
    if (s.Snn <= 0) return GreaterThanZero(QStringLiteral("Snn"));
    if (s.Rnn <= 0) return GreaterThanZero(QStringLiteral("Rnn"));
    if (s.Cnn < -1000 || s.Cnn > 1000) return QStringLiteral("The value for Cn must be between -1000 and 1000.");
  }
  // 22
  if (k == UA) {
    if (s.Ipp <= 0) return GreaterThanZero(QStringLiteral("Ipp"));
    if (s.Zpp <= 0) return GreaterThanZero(QStringLiteral("Zpp"));
    if (s.Spp <= 0) return GreaterThanZero(QStringLiteral("Spp"));
    if (s.Rpp <= 0) return GreaterThanZero(QStringLiteral("Rpp"));
    if (s.Cpp < -1000 || s.Cpp > 1000) return QStringLiteral("The value for Cp must be between -1000 and 1000.");
  }
  // 23
  if (coldFormed) {
    if (s.IeyL <= 0) return GreaterThanZero(QStringLiteral("IeyL"));
    if (s.ZeyL <= 0) return GreaterThanZero(QStringLiteral("ZeyL"));
    if (s.IeyR <= 0) return GreaterThanZero(QStringLiteral("IeyR"));
    if (s.ZeyR <= 0) return GreaterThanZero(QStringLiteral("ZeyR"));
  }
  // 24, 25
  if (s.Jxy <= 0) return GreaterThanZero(QStringLiteral("Jxy"));
  if (!OneOf(k, {CHS, RB, MSF}) && s.Iw < 0) return QStringLiteral("The value for Iw must be greater or equal to 0.");
  // 26
  if (k == NotDef) {
    if (s.Zmax <= 0) return GreaterThanZero(QStringLiteral("Zmax"));
    if (s.Zmin <= 0) return GreaterThanZero(QStringLiteral("Zmin"));
  }
  // 27
  if (OneOf(k, {ZPR, CPR, SP, LSB}) && s.Rw > maxRw())
    return QStringLiteral("The value for Rw must be less or equal ") + FormatFloatDecimals(2, 2, maxRw(), 0) +
           QStringLiteral(".");
  // 28
  if (OneOf(k, {SP, LSB}) && (s.Ro > maxRo() || s.Ro < minRo()))
    return QStringLiteral("The value for Ro must be between ") + FormatFloatDecimals(2, 2, minRo(), 0) +
           QStringLiteral(" and ") + FormatFloatDecimals(2, 2, maxRo(), 0) + QStringLiteral(".");
  // 29
  if (coldFormed && s.d1 <= 0) return GreaterThanZero(QStringLiteral("D1"));
  // 30
  if (OneOf(k, {CPR, SP, LSB, TH}) && s.Xs <= 0) return GreaterThanZero(QStringLiteral("Xs"));
  if (k == ZPR && s.Xs < 0) return QStringLiteral("The value for Xs must be greater or equal 0.");
  // 31
  if (OneOf(k, {SP, LSB}) && s.Aesa <= 0) return GreaterThanZero(QStringLiteral("Aesa"));
  if (OneOf(k, {ZPR, CPR}) && s.Aesa < 0) return QStringLiteral("The value for Aesa must be greater or equal 0.");
  // 32
  if (OneOf(k, {SP, LSB}) && s.GJf <= 0) return GreaterThanZero(QStringLiteral("GJf"));
  if (OneOf(k, {ZPR, CPR}) && s.GJf < 0) return QStringLiteral("The value for GJf must be greater or equal 0.");
  // 33
  if (coldFormed && s.Ae <= 0) return GreaterThanZero(QStringLiteral("Ae"));
  return QString();
}

bool SteelMaterialSizeClass::Validate(bool showError) {
  InputValidationCodes.Exclude(icc_SteelSize);
  const QString message = GetValidationMessage();
  if (message.isEmpty()) return true;
  if (showError) ShowMessageNoDimmer(QStringLiteral("Steel material size ") + name() + QStringLiteral(" - ") + message);
  RegisterInputWarning(icc_SteelSize);
  return false;
}

bool SteelMaterialSizeClass::ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  InputValidationCodes.Exclude(icc_SteelSize);
  const QString message = GetValidationMessage();
  bool result = message.isEmpty();
  if (!result) {
    if (showError)
      ShowMessageDialog(owner, systemData, QStringLiteral("Steel material size ") + name() + QStringLiteral(" - ") + message);
  } else {
    for (const auto& grade : p_GradeList)
      if (grade->isSet() && !grade->ValidateAllData(owner, systemData, showError)) {
        result = false;
        break;
      }
  }
  if (!result) RegisterInputWarning(icc_SteelSize);
  return result;
}

bool SteelMaterialSizeClass::ValidateInput(QStringList* errorMessages) const {
  const SteelType k = typeOfSteel();
  bool ok = true;
  auto fail = [&](const QString& message) {
    if (errorMessages) errorMessages->append(message);
    ok = false;
  };
  if (sizeData.depth <= 0)
    fail(OneOf(k, {CHS, RB}) ? QStringLiteral("Value for Diameter must be greater then 0.")
                             : QStringLiteral("Value for Depth must be greater then 0."));
  if (OneOf(k, {IT, MSF}) && Getwidth() <= 0) fail(QStringLiteral("Value for Width must be greater then 0."));
  if (k == IT && sizeData.Flange_thk <= 0) fail(QStringLiteral("Value for Flange Thickness must be greater then 0."));
  if (!OneOf(k, {CHS, IT})) return ok;
  if (sizeData.Web_thk <= 0) fail(QStringLiteral("Value for Web Thickness must be greater then 0."));
  const SteelMaterialGradeClass* first = GetGrade(1);
  if (!first || !first->isSet()) {
    fail(QStringLiteral("First grade has to be set."));
    return false;
  }
  return first->ValidateInput(errorMessages) && ok;
}

// ---------------------------------------------------------------------------
// Copying and persistence

void SteelMaterialSizeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<SteelMaterialSizeClass*>(target);
  if (!t) return;
  const auto& s = sizeData;
  t->setSp1(s.sp1);
  t->setDepth(s.depth);
  t->setWidth(s.width);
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
  t->setCnn(s.Cnn);
  t->setIpp(s.Ipp);
  t->setZpp(s.Zpp);
  t->setSpp(s.Spp);
  t->setRpp(s.Rpp);
  t->setCpp(s.Cpp);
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
  t->setAe(s.Ae);
  t->setGJf(s.GJf);
  t->setIefx(s.Iefx);
  t->setZefx(s.Zefx);
  t->setIeyL(s.IeyL);
  t->setZeyL(s.ZeyL);
  t->setIeyR(s.IeyR);
  t->setZeyR(s.ZeyR);
  t->setPreference(s.Preference);
  t->setApplyUserCost(s.ApplyUserCost);
  t->setLimitWidth(s.LimitWidth);
  for (int i = 1; i <= numberOfGrades(); ++i) {
    SteelMaterialGradeClass* slot = t->GetGrade(i);
    if (!slot) slot = t->CreateAndAddGrade();
    GetGrade(i)->PastePropertiesTo(slot, true);
  }
}

void SteelMaterialSizeClass::CreateLists() {
  VeskCommonMaterialDataClass::CreateLists();
  p_GradeList.Clear();
}

void SteelMaterialSizeClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& grade : p_GradeList) grade->SaveIt(stream);
  VeskCommonMaterialDataClass::SaveItObjects(stream);
}

void SteelMaterialSizeClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonMaterialDataClass::SaveIt(stream);
  WriteSaveRecord(stream, sizeData);
}

void SteelMaterialSizeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonMaterialDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, sizeData, "SteelMaterialSizeClass");
}

void SteelMaterialSizeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonMaterialDataClass::SaveXMLAttributes(attributes);
  SteelMaterialSizeSaveDataTypeFields().SaveAttributes(&sizeData, attributes);
}

void SteelMaterialSizeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& grade : p_GradeList) grade->SaveToXML(writer);
  VeskCommonMaterialDataClass::SaveXMLObjects(writer, progress);
}

void SteelMaterialSizeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!SteelMaterialSizeSaveDataTypeFields().RestoreAttribute(&sizeData, name, value))
    VeskCommonMaterialDataClass::RestoreAttribute(name, value);
}

void SteelMaterialSizeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(SteelMaterialGradeClass::StaticClassInfo())) {
    child->setParent(this);
    p_GradeList.Add(std::unique_ptr<SteelMaterialGradeClass>(static_cast<SteelMaterialGradeClass*>(child.release())));
    return;
  }
  VeskCommonMaterialDataClass::RestoreObject(std::move(child));
}

void SteelMaterialSizeClass::RenumberComponents() {
  VeskCommonMaterialDataClass::RenumberComponents();
  int i = 0;
  for (const auto& grade : p_GradeList) grade->setNumber(++i);
}
