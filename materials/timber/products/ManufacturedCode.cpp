/*
 * Holds the sizes, capacities and cost data of manufactured timber products, with a subclass that
 * adds flanges, a web, stiffness values and drawing faces. Setters ignore unchanged values and
 * otherwise mark the object modified, in many cases also requesting a calculation. Loading from
 * the ini file and pasting go through them, whereas restoring from a stream or XML writes the
 * records directly. Loading, saving and restoring run the base class part before the subclass
 * part. Validate reports the first value that is not positive, checking section and working stress
 * values before weight and limit state values.
 */
#include "ManufacturedCode.h"

#include <cmath>

#include "TimberMaterial.h"
#include "VeskFace.h"
#include "VeskInputCheck.h"
#include "VeskLegacyIniFile.h"
#include "VeskMaths.h"
#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"
#include "VeskTimberSetters.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ManufacturedCodeClass, VeskCommonMaterialDataClass)
VESK_CLASS_IMPL(CommonManufacturedCodeClass, ManufacturedCodeClass)
VESK_CLASS_IMPL(TimberIBeamCodeClass, CommonManufacturedCodeClass)

bool SamePropertiesRecord(const ManufacturedPropertiesRecord& a, const ManufacturedPropertiesRecord& b) {
  // The layer count must match exactly; the reals below may differ by up to 1e-4.
  if (a.NumOfLayers != b.NumOfLayers) return false;
  // Both arrays must list the same fields in the same order, since they are compared index by
  // index. A field left out would let a change to it go unnoticed by setWorkingStressData and
  // setLimitStateData.
  const double x[] = {a.MomentMax,  a.MomentMaxPos, a.MomentMaxNeg,         a.Moment_yy,          a.ShearMax,
                      a.EndReactMax, a.InterReactMaxNoStiff, a.InterReactMaxStiff, a.F_B, a.MaxAxial_x,
                      a.MaxAxial_y, a.NaturalFreq,  a.Def_1kn,              a.WebThickness,       a.DirectShear};
  const double y[] = {b.MomentMax,  b.MomentMaxPos, b.MomentMaxNeg,         b.Moment_yy,          b.ShearMax,
                      b.EndReactMax, b.InterReactMaxNoStiff, b.InterReactMaxStiff, b.F_B, b.MaxAxial_x,
                      b.MaxAxial_y, b.NaturalFreq,  b.Def_1kn,              b.WebThickness,       b.DirectShear};
  for (std::size_t i = 0; i < std::size(x); ++i)
    if (std::fabs(x[i] - y[i]) > 1e-4) return false;
  return true;
}

// ---- ManufacturedCodeClass ----

ManufacturedCodeClass::ManufacturedCodeClass(VeskObjectClass* parent) : VeskCommonMaterialDataClass(parent) {
  // These match the last fallbacks in LoadFromFile: 18 for working stress and 53 for limit state.
  p_WorkingStress.F_B = 18;
  p_LimitState.F_B = 53;
}

// Expands to two statements, the last semicolon coming from the setter macro. There it stands
// after the early return and the store, so SetToCalculate runs only for a real change.
#define CALC \
  SetModified();  \
  SetToCalculate()
// Preference and ApplyUserCost only mark the object modified; the other fields here also call
// SetToCalculate.
VESK_VALUE_SETTER(ManufacturedCodeClass, setDepth, std::int32_t, codeData, Depth, CALC)
VESK_REAL_SETTER(ManufacturedCodeClass, setWeight, codeData, Weight, CALC)
VESK_REAL_SETTER(ManufacturedCodeClass, setK12Neg, codeData, K12Neg, CALC)
VESK_REAL_SETTER(ManufacturedCodeClass, setUserCost, codeData, UserCost, CALC)
VESK_REAL_SETTER(ManufacturedCodeClass, setUserEnergy, codeData, UserEnergy, CALC)
VESK_VALUE_SETTER(ManufacturedCodeClass, setPreference, bool, codeData, Preference, SetModified())
VESK_VALUE_SETTER(ManufacturedCodeClass, setApplyUserCost, bool, codeData, ApplyUserCost, SetModified())

void ManufacturedCodeClass::setWorkingStressData(const ManufacturedPropertiesRecord& value) {
  // Setting the same capacities again, as a paste or reload can do, does not trigger a
  // calculation.
  if (SamePropertiesRecord(p_WorkingStress, value)) return;
  p_WorkingStress = value;
  SetModified();
  SetToCalculate();
}

void ManufacturedCodeClass::setLimitStateData(const ManufacturedPropertiesRecord& value) {
  if (SamePropertiesRecord(p_LimitState, value)) return;
  p_LimitState = value;
  SetModified();
  SetToCalculate();
}

// Can be null; cost, energy and LoadFromFile test it before use.
TimberMaterialClass* ManufacturedCodeClass::ownerMaterial() const { return GetParent<TimberMaterialClass>(); }

double ManufacturedCodeClass::cost() const {
  // A user cost wins without a look at the material. Otherwise 5 kg/m at 2000 $/t gives 5 x 2000 /
  // 1000 = 10 $/m, and without a material the cost is 0.
  if (codeData.ApplyUserCost) return codeData.UserCost;
  const TimberMaterialClass* material = ownerMaterial();
  if (!material) return 0;
  // kg/m x $/t / 1000: by weight, as steel and concrete sizes are costed.
  return weight() * material->costPerTonne() / 1000.0;
}

double ManufacturedCodeClass::energy() const {
  if (codeData.ApplyUserCost) return codeData.UserEnergy;
  const TimberMaterialClass* material = ownerMaterial();
  if (!material) return 0;
  // Unlike in cost there is no division by 1000: the embodied energy applies directly to the unit
  // of weight.
  return weight() * material->embodiedEnergy();
}

// Returns the label of the first value that is zero or negative, or an empty string when there is
// none, so the order of the tests decides what is reported. This version gives the bare label;
// CommonManufacturedCodeClass puts a sentence around it.
QString ManufacturedCodeClass::CheckPositiveValues() const {
  if (weight() <= 0) return QStringLiteral("self weight");
  const ManufacturedPropertiesRecord& ls = p_LimitState;
  if (ls.MomentMax <= 0) return QStringLiteral("limit state maximum moment");
  if (ls.ShearMax <= 0) return QStringLiteral("limit state maximum shear");
  if (ls.EndReactMax <= 0) return QStringLiteral("limit state maximum end reaction");
  if (ls.InterReactMaxNoStiff <= 0) return QStringLiteral("limit state maximum internal reaction without web stiffener");
  if (ls.InterReactMaxStiff <= 0) return QStringLiteral("limit state maximum internal reaction with web stiffener");
  if (ls.F_B <= 0) return QStringLiteral("limit state F'b flange");
  return QString();
}

TColor ManufacturedCodeClass::Get3DColor(const VeskSystemDataClass* systemData) const {
  // Without settings the colour is 0.
  if (!systemData || !systemData->materialSystemData()) return 0;
  return systemData->materialSystemData()->materialData.MIBTimberColor;
}

namespace {

// Item n of a row when it reads as a number; the value kept otherwise.
void TakeItem(const QString& row, int n, double& value) {
  // Reading into a local first means a missing or unreadable item leaves the caller's value as it
  // was.
  double v = 0;
  if (TryTimberRowItem(row, n, v)) value = v;
}

void TakeRounded(const QString& row, int n, std::int32_t& value) {
  double v = 0;
  // Rounds before converting, as a plain conversion would cut 44.9 down to 44. In the default
  // rounding mode halves go to the even number: 44.5 gives 44 and 45.5 gives 46.
  if (TryTimberRowItem(row, n, v)) value = std::int32_t(std::nearbyint(v));
}

void TakeCapacities(const QString& row, ManufacturedPropertiesRecord& r) {
  // Columns count from 1. Depth (1) and weight (5) are read in
  // ManufacturedCodeClass::LoadFromFile, the section and stiffness columns in the subclass; column
  // 9 is not read.
  TakeItem(row, 6, r.MomentMax);
  TakeItem(row, 7, r.ShearMax);
  TakeItem(row, 11, r.EndReactMax);
  TakeItem(row, 12, r.InterReactMaxNoStiff);
  TakeItem(row, 13, r.InterReactMaxStiff);
  TakeItem(row, 15, r.F_B);
}

// Stands in for a product without a row. Its items are valid numbers, so TakeItem stores zeros
// instead of keeping old values, and the zero F_B then leads to the fallback in LoadFromFile.
const QString kZeroRow = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");

QString ProductSection(const TimberMaterialClass* material) {
  return material ? material->name() + QStringLiteral(" Ingrade Properties") : QString();
}

}  // namespace

void ManufacturedCodeClass::LoadFromFile(const QString& fileName) {
  const TLegacyIniFile ini(fileName);
  const TimberMaterialClass* material = ownerMaterial();
  // The material's name picks the section and the product's name picks the row in it, so both must
  // be set before loading.
  const QString section = ProductSection(material);
  const QString row = ini.ReadString(section, name(), kZeroRow);
  // A copy is read into, so that setDepth can compare the new value with the stored one and skip
  // an unchanged depth.
  std::int32_t depth = codeData.Depth;
  TakeRounded(row, 1, depth);
  setDepth(depth);
  double w = codeData.Weight;
  TakeItem(row, 5, w);
  setWeight(w);
  ManufacturedPropertiesRecord ws = p_WorkingStress;
  TakeCapacities(row, ws);
  // A zero flange value counts as not given: the material's own section is asked next, and 18 is
  // the last resort. With 0 in column 15 and an Fb Flange of 20 under the material, the result is
  // 20.
  if (ws.F_B == 0 && material) ws.F_B = ini.ReadReal(material->name(), QStringLiteral("Fb Flange"), 18);
  setWorkingStressData(ws);
  ManufacturedPropertiesRecord ls = p_LimitState;
  // The limit state row sits in a parallel section whose name starts with LS; only capacities are
  // taken from it.
  TakeCapacities(ini.ReadString(QStringLiteral("LS ") + section, name(), kZeroRow), ls);
  if (ls.F_B == 0 && material) ls.F_B = ini.ReadReal(material->name(), QStringLiteral("Fb Flange LS"), 53);
  setLimitStateData(ls);
}

void ManufacturedCodeClass::CreateLists() {
  VeskCommonMaterialDataClass::CreateLists();
  // Puts both records back to their type's own defaults, so capacities must be loaded or restored
  // after this call.
  p_WorkingStress = ManufacturedPropertiesRecord{};
  p_LimitState = ManufacturedPropertiesRecord{};
}

void ManufacturedCodeClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonMaterialDataClass::SaveIt(stream);
  WriteSaveRecord(stream, codeData);
  // Both records are written as raw bytes, so the layout of ManufacturedPropertiesRecord is part
  // of the stream format, and RestoreIt must read them in this order.
  stream.Write(&p_WorkingStress, sizeof p_WorkingStress);
  stream.Write(&p_LimitState, sizeof p_LimitState);
}

void ManufacturedCodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonMaterialDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, codeData, "ManufacturedCodeClass");
  stream.Read(&p_WorkingStress, sizeof p_WorkingStress);
  stream.Read(&p_LimitState, sizeof p_LimitState);
}

void ManufacturedCodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonMaterialDataClass::SaveXMLAttributes(attributes);
  ManufacturedCodeSaveDataTypeFields().SaveAttributes(&codeData, attributes);
}

namespace {
// Writes the six fields that RestoreRecord recognises. A further field has to be added in both
// places to survive a round trip through XML.
void WriteCapacities(VeskXMLWriter& writer, const QString& element, const ManufacturedPropertiesRecord& r) {
  VeskXMLAttributes a;
  a.AddReal(QStringLiteral("MomentMax"), r.MomentMax);
  a.AddReal(QStringLiteral("ShearMax"), r.ShearMax);
  a.AddReal(QStringLiteral("EndReactMax"), r.EndReactMax);
  a.AddReal(QStringLiteral("InterReactMaxNoStiff"), r.InterReactMaxNoStiff);
  a.AddReal(QStringLiteral("InterReactMaxStiff"), r.InterReactMaxStiff);
  a.AddReal(QStringLiteral("F_B"), r.F_B);
  writer.StartElement(element, a);
  writer.EndElement(element);
}
}  // namespace

void ManufacturedCodeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  WriteCapacities(writer, QStringLiteral("WorkingStressData"), p_WorkingStress);
  WriteCapacities(writer, QStringLiteral("LimitStateData"), p_LimitState);
  VeskCommonMaterialDataClass::SaveXMLObjects(writer, progress);
}

void ManufacturedCodeClass::RestoreAttribute(const QString& name, const QString& value) {
  // The field table is tried first; a name it does not take goes to the base class.
  if (!ManufacturedCodeSaveDataTypeFields().RestoreAttribute(&codeData, name, value))
    VeskCommonMaterialDataClass::RestoreAttribute(name, value);
}

void ManufacturedCodeClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                          const QString& attributeName) {
  ManufacturedPropertiesRecord* r = nullptr;
  // Two spellings lead to the limit state record: LimitedStateData is accepted on reading, while
  // SaveXMLObjects writes LimitStateData.
  if (VeskSameText(recordName, u"WorkingStressData"))
    r = &p_WorkingStress;
  else if (VeskSameText(recordName, u"LimitStateData") || VeskSameText(recordName, u"LimitedStateData"))
    r = &p_LimitState;
  if (!r) {
    VeskCommonMaterialDataClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  // One attribute arrives per call. An unknown attribute of a known record leaves this null and is
  // dropped without reaching the base class.
  double* field = nullptr;
  if (VeskSameText(attributeName, u"MomentMax"))
    field = &r->MomentMax;
  else if (VeskSameText(attributeName, u"ShearMax"))
    field = &r->ShearMax;
  else if (VeskSameText(attributeName, u"EndReactMax"))
    field = &r->EndReactMax;
  else if (VeskSameText(attributeName, u"InterReactMaxNoStiff"))
    field = &r->InterReactMaxNoStiff;
  else if (VeskSameText(attributeName, u"InterReactMaxStiff"))
    field = &r->InterReactMaxStiff;
  else if (VeskSameText(attributeName, u"F_B"))
    field = &r->F_B;
  if (field) *field = XMLTextToReal(value);
}

void ManufacturedCodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonMaterialDataClass::PastePropertiesTo(target, copyName);
  auto* code = dynamic_cast<ManufacturedCodeClass*>(target);
  if (!code || code == this) return;
  // Because the setters compare first, a target that already has these values is not marked
  // modified by them.
  code->setDepth(depth());
  code->setWeight(weight());
  code->setWorkingStressData(p_WorkingStress);
  code->setLimitStateData(p_LimitState);
  code->setPreference(preference());
  code->setUserCost(userCost());
  code->setUserEnergy(userEnergy());
  code->setApplyUserCost(applyUserCost());
}

// ---- CommonManufacturedCodeClass ----

CommonManufacturedCodeClass::CommonManufacturedCodeClass(VeskObjectClass* parent) : ManufacturedCodeClass(parent) {}

// setEI and setGJ compare exactly and take any double, while the fields with VESK_REAL_SETTER
// ignore changes of 1e-6 or less and refuse values that are not finite.
VESK_REAL_SETTER(CommonManufacturedCodeClass, setBaseLength, commonData, BaseLength, CALC)
VESK_VALUE_SETTER(CommonManufacturedCodeClass, setApplyCalculated, bool, commonData, ApplyCalculated, CALC)
VESK_VALUE_SETTER(CommonManufacturedCodeClass, setFlangeWidth, std::int32_t, commonData, FlangeWidth, CALC)
VESK_VALUE_SETTER(CommonManufacturedCodeClass, setFlangeDepthTop, std::int32_t, commonData, FlangeDepthTop, CALC)
VESK_VALUE_SETTER(CommonManufacturedCodeClass, setFlangeDepthBottom, std::int32_t, commonData, FlangeDepthBottom, CALC)
VESK_REAL_SETTER(CommonManufacturedCodeClass, setWebThick, commonData, WebThick, CALC)
VESK_VALUE_SETTER(CommonManufacturedCodeClass, setEI, double, commonData, EI, CALC)
VESK_VALUE_SETTER(CommonManufacturedCodeClass, setGJ, double, commonData, GJ, CALC)
VESK_REAL_SETTER(CommonManufacturedCodeClass, setGAW, commonData, GAW, CALC)
VESK_REAL_SETTER(CommonManufacturedCodeClass, setY_Mod, commonData, Y_Mod, CALC)

std::int32_t CommonManufacturedCodeClass::flangeDepthMin() const {
  return std::min(commonData.FlangeDepthTop, commonData.FlangeDepthBottom);
}

namespace {
// How far the web is let into each flange: half the thinner flange, at most 12. A flange of 20
// gives 10; one of 45 gives 12, not 22.5.
double Groove(std::int32_t flangeDepthMin) { return std::min(flangeDepthMin / 2.0, 12.0); }
}  // namespace

double CommonManufacturedCodeClass::webDepth() const {
  // The web enters both flanges, hence the groove twice. Depth 240 with two flanges of 45 leaves
  // 150 clear, so the web is 150 + 2 x 12 = 174 deep.
  return codeData.Depth - commonData.FlangeDepthTop - commonData.FlangeDepthBottom + 2 * Groove(flangeDepthMin());
}

double CommonManufacturedCodeClass::Iyy() const {
  const double t = commonData.WebThick, w = commonData.FlangeWidth;
  const double clear = codeData.Depth - commonData.FlangeDepthTop - commonData.FlangeDepthBottom;
  // Web and flanges each add height x thickness cubed / 12 about the vertical axis. The web counts
  // over the clear height only, so its parts inside the flanges are not counted twice. For depth
  // 240, flanges of 45, width 90 and web 10 this is 12500 + 5467500 = 5480000.
  return t * t * t * clear / 12 + (commonData.FlangeDepthTop + commonData.FlangeDepthBottom) * w * w * w / 12;
}

double CommonManufacturedCodeClass::sectionArea() const {
  const double clear = codeData.Depth - commonData.FlangeDepthTop - commonData.FlangeDepthBottom;
  // The cast makes the flange product a real one, so it cannot overflow as an integer. For the
  // section with 150 clear, web 10, width 90 and two flanges of 45 the area is 1500 + 8100 = 9600.
  return clear * commonData.WebThick +
         double(commonData.FlangeWidth) * (commonData.FlangeDepthTop + commonData.FlangeDepthBottom);
}

double CommonManufacturedCodeClass::outsidePerimeter() const {
  // Both sides add the full depth, the outer flange faces two widths, and the inner faces two
  // widths less the web on each flange. Depth 240, width 90 and web 10 give 2 x (240 + 180 - 10) =
  // 820.
  return 2 * (codeData.Depth + 2.0 * commonData.FlangeWidth - commonData.WebThick);
}

TPoint3D CommonManufacturedCodeClass::GetoffsetPoint() const {
  return MakePoint3D(GetactualWidth(), GetactualDepth(), 0);
}

QString CommonManufacturedCodeClass::ISectionLabel() const {
  const CommonManufacturedCodeSaveDataType& c = commonData;
  const ManufacturedPropertiesRecord& ws = workingStressData();
  // The order matters: the loop below reports only the first value that is not positive.
  const std::pair<double, const char*> values[] = {
      {double(depth()), "depth"},
      {double(c.FlangeWidth), "flange width"},
      {double(c.FlangeDepthTop), "flange depth top"},
      {double(c.FlangeDepthBottom), "flange depth bottom"},
      {double(c.WebThick), "web thickness"},
      {double(c.EI), "working stress EI"},
      {double(c.GJ), "working stress GJ"},
      {double(c.GAW), "working stress GAW"},
      {double(c.Y_Mod), "E flange"},
      {ws.MomentMax, "working stress maximum moment"},
      {ws.ShearMax, "working stress maximum shear"},
      {ws.EndReactMax, "working stress maximum end reaction"},
      {ws.InterReactMaxNoStiff, "working stress maximum internal reaction without web stiffener"},
      {ws.InterReactMaxStiff, "working stress maximum internal reaction with web stiffener"},
      {ws.F_B, "working stress F'b flange"},
  };
  for (const auto& [value, label] : values)
    if (value <= 0) return QString::fromLatin1(label);
  // The call must stay qualified. Unqualified, it would find this class's own CheckPositiveValues,
  // which calls ISectionLabel again without end.
  return ManufacturedCodeClass::CheckPositiveValues();
}

QString CommonManufacturedCodeClass::CheckPositiveValues() const {
  const QString label = ISectionLabel();
  // An empty label must stay empty, because Validate takes any text as a failure. A depth of 0
  // gives: The value for depth must be greater than 0.
  return label.isEmpty() ? QString() : QStringLiteral("The value for ") + label + QStringLiteral(" must be greater than 0.");
}

bool CommonManufacturedCodeClass::Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError) {
  // Clearing the warning first means a code that has since been corrected does not keep it.
  // showError controls only the message box; the warning and the false result come either way.
  InputValidationCodes.Exclude(icc_ManufacturedCode);
  const QString message = CheckPositiveValues();
  if (message.isEmpty()) return true;
  if (showError) ShowTimberError(owner, systemData, QStringLiteral("IBeam code ") + name() + QStringLiteral(" - ") + message);
  RegisterInputWarning(icc_ManufacturedCode);
  return false;
}

void CommonManufacturedCodeClass::LoadFromFile(const QString& fileName) {
  ManufacturedCodeClass::LoadFromFile(fileName);
  const TLegacyIniFile ini(fileName);
  const TimberMaterialClass* material = ownerMaterial();
  // The base class has taken depth, weight and capacities from this row; it is read again for the
  // columns left over.
  const QString row = ini.ReadString(ProductSection(material), name(), kZeroRow);
  // Locals: the record's reals are packed and must not be bound by reference.
  std::int32_t flangeWidth = commonData.FlangeWidth, flange = commonData.FlangeDepthTop;
  double web = commonData.WebThick, ei = commonData.EI, gj = commonData.GJ;
  double gaw = commonData.GAW, yMod = commonData.Y_Mod;
  TakeRounded(row, 2, flangeWidth);
  TakeRounded(row, 3, flange);
  TakeItem(row, 4, web);
  TakeItem(row, 8, ei);
  TakeItem(row, 10, gj);
  TakeItem(row, 16, gaw);
  TakeItem(row, 14, yMod);
  // A zero modulus counts as not given and falls back to the material's E Flange, then to 15200.
  if (yMod == 0 && material) yMod = ini.ReadReal(material->name(), QStringLiteral("E Flange"), 15200);
  setFlangeWidth(flangeWidth);
  // The row has one flange column, which serves both flanges.
  setFlangeDepthTop(flange);
  setFlangeDepthBottom(flange);
  setWebThick(web);
  // EI and GJ are stored as whole numbers, which suits the exact comparison in their setters.
  setEI(std::nearbyint(ei));
  setGJ(std::nearbyint(gj));
  setGAW(gaw);
  setY_Mod(yMod);
}

// Adds a rectangle of width w on each side of the web, filling the clear height between the
// flanges.
void CommonManufacturedCodeClass::UpdateWebStiffnerFacePoints(VeskFaceListClass& faces, double w) const {
  const double t = commonData.WebThick, d = codeData.Depth;
  const double top = d - commonData.FlangeDepthTop, bottom = commonData.FlangeDepthBottom;
  auto add = [&](std::initializer_list<std::pair<double, double>> corners) {
    auto* face = faces.Add(std::make_unique<VeskFaceClass>(nullptr));
    face->setFaceType(fct_For3D);
    // Heights are shifted so that 0 lies at mid-depth: depth 240 with flanges of 45 runs from 45 -
    // 120 = -75 to 195 - 120 = 75.
    for (const auto& [x, y] : corners) face->CreateAndAddFacePoint(MakePoint3D(x, y - d / 2, 0));
    // Repeating the first point closes the outline.
    face->CreateAndAddFacePoint(face->GetFacePoint(1)->point());
  };
  add({{t / 2, bottom}, {t / 2, top}, {t / 2 + w, top}, {t / 2 + w, bottom}});
  // Starting from the top keeps the direction of rotation the same as in the first rectangle;
  // simply mirroring its corners would reverse it.
  add({{-t / 2, top}, {-t / 2, bottom}, {-t / 2 - w, bottom}, {-t / 2 - w, top}});
}

bool CommonManufacturedCodeClass::UpdateDrawingPoints() {
  if (!ManufacturedCodeClass::UpdateDrawingPoints()) return false;
  const TimberMaterialClass* material = ownerMaterial();
  // Without a material the type is NotDefTim, which matches neither branch: no faces are added
  // here and the result is still true.
  const TimberType kind = material ? material->typeOfTimber() : NotDefTim;
  const double D = codeData.Depth, W = commonData.FlangeWidth, t = commonData.WebThick;
  const double FDT = commonData.FlangeDepthTop, FDB = commonData.FlangeDepthBottom;
  // Left and right faces of the web, measured from the left edge: width 90 and web 10 give 40 and
  // 50. Heights here start at the underside, not at mid-depth as for the stiffeners.
  const double a = (W - t) / 2, b = (W + t) / 2;
  auto face = [this](FaceMaterialTypeSet materialType, std::initializer_list<std::pair<double, double>> points,
                     FaceTypeSet type = fct_For23D) {
    VeskFaceClass* f = CreateAndAddFace();
    f->setFaceMaterialType(materialType);
    f->setFaceType(type);
    for (const auto& [x, y] : points) f->CreateAndAddFacePoint(MakePoint3D(x, y, 0));
    f->CreateAndAddFacePoint(f->GetFacePoint(1)->point());
  };
  if (kind == MIB || kind == MIBCST) {
    const double g = Groove(flangeDepthMin());
    // Each flange outline is notched by g and the web face fills both notches, so the pieces meet
    // without overlapping. With depth 240 and flanges of 45 the web runs from 33 to 207, the 174
    // that webDepth gives.
    face(fmt_MIB, {{0, 0}, {0, FDB}, {a, FDB}, {a, FDB - g}, {b, FDB - g}, {b, FDB}, {W, FDB}, {W, 0}});
    face(fmt_MIB, {{0, D - FDT}, {0, D}, {W, D}, {W, D - FDT}, {b, D - FDT}, {b, D - FDT + g}, {a, D - FDT + g},
                   {a, D - FDT}});
    face(fmt_MIBFl, {{a, FDB - g}, {a, D - FDT + g}, {b, D - FDT + g}, {b, FDB - g}});
  } else if (kind == MTB) {
    // For this type the web runs the full depth, so each flange is split into a block on its left
    // and one on its right.
    face(fmt_MTB, {{0, 0}, {0, FDB}, {a, FDB}, {a, 0}});
    face(fmt_MTB, {{b, 0}, {b, FDB}, {W, FDB}, {W, 0}});
    face(fmt_MTB, {{0, D - FDT}, {0, D}, {a, D}, {a, D - FDT}});
    face(fmt_MTB, {{b, D - FDT}, {b, D}, {W, D}, {W, D - FDT}});
    // The web is marked fct_For2D, while the flange blocks keep the default fct_For23D.
    face(fmt_MTBFl, {{a, 0}, {a, D}, {b, D}, {b, 0}}, fct_For2D);
  }
  return true;
}

void CommonManufacturedCodeClass::SaveIt(VeskMemoryStream& stream) {
  // RestoreIt reads in this same order; changing one side alone would shift the reads that follow.
  ManufacturedCodeClass::SaveIt(stream);
  WriteSaveRecord(stream, commonData);
}

void CommonManufacturedCodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ManufacturedCodeClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, commonData, "CommonManufacturedCodeClass");
}

void CommonManufacturedCodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ManufacturedCodeClass::SaveXMLAttributes(attributes);
  CommonManufacturedCodeSaveDataTypeFields().SaveAttributes(&commonData, attributes);
}

void CommonManufacturedCodeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"FlangeDepth")) {
    // A single FlangeDepth value sets both flanges; other names go to the field table.
    commonData.FlangeDepthTop = commonData.FlangeDepthBottom = XMLTextToInteger(value);
  } else if (!CommonManufacturedCodeSaveDataTypeFields().RestoreAttribute(&commonData, name, value)) {
    ManufacturedCodeClass::RestoreAttribute(name, value);
  }
}

void CommonManufacturedCodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ManufacturedCodeClass::PastePropertiesTo(target, copyName);
  auto* code = dynamic_cast<CommonManufacturedCodeClass*>(target);
  // A target that is only a ManufacturedCodeClass has received the shared values by now, and
  // nothing more is copied.
  if (!code || code == this) return;
  code->setBaseLength(baseLength());
  code->setApplyCalculated(applyCalculated());
  code->setFlangeWidth(flangeWidth());
  code->setFlangeDepthTop(flangeDepthTop());
  code->setFlangeDepthBottom(flangeDepthBottom());
  code->setWebThick(webThick());
  code->setEI(EI());
  code->setGJ(GJ());
  code->setGAW(GAW());
  code->setY_Mod(Y_Mod());
}
