/*
 * Keeps a footing's entries, its link to the founding soil, its load sets, its results and its
 * drawing blocks in step. Setters store a value and then mark the footing modified, to redraw or
 * to calculate as the value requires; with modifySelf off these marks do nothing, which linking,
 * drawing and clearing results rely on. Sizes and texts read the current combination result, while
 * the load questions read the critical load set. After a restore, FixUp has to turn the stored
 * soil number back into a link.
 */
#include "DodeDizuMember.h"

#include <cmath>

#include "DodeDizuModel.h"
#include "DodeDizuSoilStrataData.h"
#include "DodeDizuStore.h"
#include "DodeDizuSystemData.h"
#include "TFootingRecord.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskMaths.h"
#include "VeskTextUtils.h"

VESK_CLASS_IMPL(DodeDizuMemberClass, VeskMemberClass)

namespace footing_member {

// Half away from zero.
QString WholeMillimetres(double value) { return std::isfinite(value) ? QString::number(std::llround(value)) : QStringLiteral("0"); }

// Either sign counts, and a value within a millionth of zero is taken as no load.
bool Sized(double value) { return std::fabs(value) > 1e-6; }

// The plan figure of the size texts: " Dia", " square", " W x .. B", " W".
QString PlanFigure(ElementShapeTypeSet type, const DodeDizuCombinationDataSaveDataType& r) {
  // Each size is the larger of the result's two values for it: a Diameter of 450 with an
  // UpDiameter of 600 prints "600 Dia". A type without a plan figure gives an empty text.
  switch (type) {
    case est_Circle:
      return WholeMillimetres(std::fmax(r.UpDiameter, r.Diameter)) + QStringLiteral(" Dia");
    case est_Square:
      return WholeMillimetres(std::fmax(r.Bredth, r.UpBredth)) + QStringLiteral(" square");
    case est_Rectangle:
      return WholeMillimetres(std::fmax(r.UpRectangleWidth, r.RectangleWidth)) + QStringLiteral(" W x ") +
             WholeMillimetres(std::fmax(r.Bredth, r.UpBredth)) + QStringLiteral(" B");
    case est_Strip:
      return WholeMillimetres(std::fmax(r.UpRectangleWidth, r.RectangleWidth)) + QStringLiteral(" W");
    default:
      return QString();
  }
}

// Whether the result holds the plan size its type prints: an empty result
// (cleared, never calculated) has none.
bool PlanSized(ElementShapeTypeSet type, const DodeDizuCombinationDataSaveDataType& r) {
  switch (type) {
    case est_Circle:
      return std::fmax(r.UpDiameter, r.Diameter) > 0;
    case est_Square:
      return std::fmax(r.Bredth, r.UpBredth) > 0;
    case est_Rectangle:
      return std::fmax(r.UpRectangleWidth, r.RectangleWidth) > 0 && std::fmax(r.Bredth, r.UpBredth) > 0;
    case est_Strip:
      return std::fmax(r.UpRectangleWidth, r.RectangleWidth) > 0;
    default:
      return false;
  }
}

// The break is added only after text that is more than blanks, so a schedule note without user
// notes does not begin with an empty line.
void AppendLine(QString& text) {
  if (!text.trimmed().isEmpty()) text += QStringLiteral("\r\n");
}

}  // namespace footing_member

DodeDizuMemberClass::DodeDizuMemberClass(VeskObjectClass* parent) : VeskMemberClass(parent) {
  ApplyDefaultMemberType();
  // The results object exists from here on, and the methods below use it without a null test; a
  // restore replaces it but does not leave it empty.
  p_CalculationData = std::make_unique<DodeDizuCalculationDataClass>(this);
  CreateDrawingObjects();
}

DodeDizuMemberClass::~DodeDizuMemberClass() = default;

std::unique_ptr<DodeDizuMemberClass> DodeDizuMemberClass::CreateMember(VeskObjectClass* parent) {
  auto member = std::make_unique<DodeDizuMemberClass>(parent);
  // A new footing stands on the first soil of its model, if there is one. Choosing it marks the
  // footing modified, which is why the mark is taken off again before the footing is handed out.
  if (DodeDizuModelClass* model = member->footModel())
    if (model->soilStrataData()->numberOfSoils() > 0) member->setFootSoil(model->soilStrataData()->GetSoil(1));
  member->ReSetModified();
  return member;
}

void DodeDizuMemberClass::CreateDrawingObjects() {
  p_Footing = std::make_unique<DodeDizuingMemberElementClass>(this);
  p_UpStandElement = std::make_unique<VeskUpStandMemberElementClass>(this);
  p_BackFill = std::make_unique<VeskBackFillMemberElementClass>(this);
  p_Ground = std::make_unique<VeskGroundSurfaceMemberElementClass>(this);
  p_CoordinateSystem = std::make_unique<VeskCoordinateSystemClass>(this);
  for (auto& line : p_DimensionLines) {
    line = std::make_unique<VeskSolidLineClass>(this);
    line->setLineType(slt_TwoArrows);
  }
  // The coordinate system has just been created, so it has not been placed yet.
  p_CoordinateSystemUpToDate = false;
  p_RestoredElements = 0;
}

void DodeDizuMemberClass::CreateLists() {
  VeskMemberClass::CreateLists();
  // The counter goes back to 0 with the lists so that the next blocks restored start again at the
  // footing block.
  p_LoadCollections.Clear();
  p_CriticalFactors.Clear();
  p_RestoredElements = 0;
}

DodeDizuModelClass* DodeDizuMemberClass::footModel() const { return GetParent<DodeDizuModelClass>(); }

VeskSolidLineClass* DodeDizuMemberClass::dimensionLine(int i) const {
  // The lines are numbered from 1 to 5; any other number gives null.
  return i >= 1 && i <= 5 ? p_DimensionLines[i - 1].get() : nullptr;
}

// ---- load sets ----

DodeDizuLoadCollectionClass* DodeDizuMemberClass::CreateAndAddLoadCollection() {
  DodeDizuLoadCollectionClass* set = DodeDizuAppendNew(p_LoadCollections, this);
  // A further set changes what the footing is designed for, so the present results no longer hold
  // and the calculation is asked for again.
  SetModified();
  SetToCalculate();
  SetToRedraw();
  return set;
}

void DodeDizuMemberClass::RemoveLoadCollection(DodeDizuLoadCollectionClass* set) {
  if (p_LoadCollections.Remove(set)) SetModified();
}

int DodeDizuMemberClass::numberOfLoadCollectionsToApply() const {
  // Sets that are switched off stay in the list but are not counted.
  int n = 0;
  for (const auto& set : p_LoadCollections) n += set->toApply() ? 1 : 0;
  return n;
}

bool DodeDizuMemberClass::LoadCollectionNameAlreadyExists(const QString& name,
                                                          const DodeDizuLoadCollectionClass* skip) const {
  return DodeDizuNameTaken(p_LoadCollections, name, skip);
}

QString DodeDizuMemberClass::GetNextLoadCollectionName(const QString& base) const {
  // No set is exempt from the name test, because the name is for a set that does not exist yet.
  return DodeDizuNextName(base, [&](const QString& name) { return LoadCollectionNameAlreadyExists(name, nullptr); });
}

DodeDizuLoadCollectionClass* DodeDizuMemberClass::criticalLoadCollection() const {
  // CurrentCriticalCase counts only the sets to apply. With sets A, B and C and B switched off,
  // case 2 is C. A case of 0, or one above the number of applied sets, gives null, so callers have
  // to test the result.
  int n = 0;
  for (const auto& set : p_LoadCollections)
    if (set->toApply() && ++n == footData.CurrentCriticalCase) return set.get();
  return nullptr;
}

// ---- results ----

DodeDizuCombinationDataClass* DodeDizuMemberClass::currentCombinationData() const {
  return p_CalculationData->currentCombinationData();
}

void DodeDizuMemberClass::setCurrentCombinationData(DodeDizuCombinationDataClass* result) {
  p_CalculationData->setCurrentCombinationData(result);
}

DodeDizuCriticalFactorsClass* DodeDizuMemberClass::CreateAndAddCriticalStressFactors() {
  return DodeDizuAppendNew(p_CriticalFactors, this);
}

// The list only grows: asking for 2 when it holds 5 leaves all 5.
void DodeDizuMemberClass::SetCriticalStressFactorsList(int n) {
  while (p_CriticalFactors.count() < n) CreateAndAddCriticalStressFactors();
}

// Leaves empty results in the shape the loads call for, with the change marking off so that
// clearing is no edit.
void DodeDizuMemberClass::ClearCalculationResults() {
  const bool was = modifySelf();
  setModifySelf(false);
  p_CalculationData->ClearCombinationData();
  DodeDizuLoadCollectionClass* governing = numberOfLoadCollectionsToApply() > 0 ? criticalLoadCollection() : nullptr;
  // Without an applied set, or when the critical set has no combinations, one unnamed result
  // stands in. A critical set with "DL" and two more combinations gives three results with those
  // names in that order. When sets apply but none matches the critical case, no result is created.
  if (numberOfLoadCollectionsToApply() == 0 || (governing && governing->numberOfCombinationData() == 0)) {
    p_CalculationData->CreateAndAddCombinationData();
  } else if (governing) {
    for (int i = 1; i <= governing->numberOfCombinationData(); ++i)
      p_CalculationData->CreateAndAddCombinationData()->setName(governing->GetCombinationData(i)->name());
  }
  setModifySelf(was);
}

// ---- texts ----

QString DodeDizuMemberClass::GetSizeString(const QString&) const {
  const DodeDizuCombinationDataClass* result = currentCombinationData();
  if (!result) return QString();
  const DodeDizuCombinationDataSaveDataType& r = result->resultData;
  // The calculation may have gone deeper than the entry, and the founding level then follows. A
  // footing depth of 400 and a founding depth of 500 with an UpFootingDepth of 700 print "700 D"
  // and "found 700 below NGL".
  const double depth = std::fmax(footData.FootingDepth, r.UpFootingDepth);
  const double founding = std::fmax(footData.FoundingDepth, depth);
  QString text = footing_member::PlanFigure(footData.FootingType, r) + QStringLiteral(" x ") +
                 footing_member::WholeMillimetres(depth) + QStringLiteral(" D");
  if (footData.FootingType == est_Strip) text += QStringLiteral(" strip");
  return text + QStringLiteral(" (found ") + footing_member::WholeMillimetres(founding) + QStringLiteral(" below NGL)");
}

bool DodeDizuMemberClass::hasScheduleSizes() const {
  const DodeDizuCombinationDataClass* result = currentCombinationData();
  return result && footing_member::PlanSized(footData.FootingType, result->resultData);
}

QString DodeDizuMemberClass::GetScheduleSizeString(const VeskMemberScheduleClass*) const {
  const DodeDizuCombinationDataClass* result = currentCombinationData();
  // Sizes that were never found are not 0 mm; a footing not designed says
  // so, as its page does.
  if (!calculated()) return QStringLiteral("not designed");
  // This test also covers a missing result, so the result can be read without a null test after
  // it.
  if (!hasScheduleSizes()) return QStringLiteral("not checked");
  const DodeDizuCombinationDataSaveDataType& r = result->resultData;
  // The same depths as in GetSizeString, so the schedule and the size text agree; here each of the
  // two is printed only when its flag is on.
  const double depth = std::fmax(footData.FootingDepth, r.UpFootingDepth);
  const double founding = std::fmax(footData.FoundingDepth, depth);
  QString text = footing_member::PlanFigure(footData.FootingType, r);
  if (footData.ShowFootingDepth) text += QStringLiteral(" x ") + footing_member::WholeMillimetres(depth) + QStringLiteral(" D");
  if (footData.FootingType == est_Strip) text += QStringLiteral(" strip");
  if (footData.ShowFoundingDepth)
    text += QStringLiteral("\r\n(found ") + footing_member::WholeMillimetres(founding) + QStringLiteral(" below NGL)");
  return text;
}

QString DodeDizuMemberClass::GetScheduleNote(const VeskMemberScheduleClass*, VeskSystemDataClass* settings) const {
  QString text = GetDecodedNotes(note());
  if (footData.ShowVolumeOfConcrete) {
    footing_member::AppendLine(text);
    // This volume already covers the whole number of footings: three of 0.4 give 1.2, printed with
    // "(for 3 off)".
    const double volume = volumeOfConcrete();
    const VeskRoundingClass* rule = settings ? settings->inertiaRound() : nullptr;
    text += QStringLiteral("Approx. Volume of Concrete = ");
    const DodeDizuCombinationDataClass* result = currentCombinationData();
    // Written as "not greater than" so that a volume that is not a number also reads as not
    // checked.
    if (!result || !(result->resultData.VolumeOfConcrete > 0))
      text += QStringLiteral("not checked");  // no volume was worked out
    else
      text += (rule ? rule->GetString(volume) : FormatFloatDecimals(2, 2, volume, 0)) + QStringLiteral(" m^3^");
    // For a strip the number counts metres, so 12 prints "(for 12 m off)".
    if (footData.NumberOf <= 1)
      text += QStringLiteral(" (1 off)");
    else
      text += QStringLiteral(" (for ") + QString::number(footData.NumberOf) +
              (footData.FootingType == est_Strip ? QStringLiteral(" m") : QString()) + QStringLiteral(" off)");
  }
  if (footData.ShowFootingSoilType) {
    footing_member::AppendLine(text);
    text += QStringLiteral("Found on ") + footSoilName();
  }
  if (footData.ShowBearingCapacity)
    text += QStringLiteral(" with Bearing Capacity of ") + footing_member::WholeMillimetres(bearingPressure()) +
            QStringLiteral(" kPa");
  return text;
}

// ---- entries ----

// A real of the packed record is reached by name, never through a pointer:
// its fields need not be aligned.
#define DODEDIZU_MEMBER_ENTRY(setter, field, redraw)                                        \
  void DodeDizuMemberClass::setter(double value) {                                         \
    if (!std::isfinite(value) || !DodeDizuDiffers(footData.field, value)) return;          \
    footData.field = value;                                                                \
    SetModified();                                                                         \
    if (redraw) SetToRedraw();                                                             \
    SetToCalculate();                                                                      \
  }
// The last argument says whether the entry calls for a redraw; the mass of concrete does not, as
// it leaves the shape alone. A value that is not finite or does not differ from the stored one is
// ignored, so entering the same number again keeps the results.
DODEDIZU_MEMBER_ENTRY(setUpStand, UpStand, true)
DODEDIZU_MEMBER_ENTRY(setMinBredth, MinBredth, true)
DODEDIZU_MEMBER_ENTRY(setMinWidth, MinWidth, true)
DODEDIZU_MEMBER_ENTRY(setDisturbedSoilDepth, DisturbedSoilDepth, true)
DODEDIZU_MEMBER_ENTRY(setOverBurdenHeight, OverBurdenHeight, true)
DODEDIZU_MEMBER_ENTRY(setAddUpliftLoad, AddUpliftLoad, true)
DODEDIZU_MEMBER_ENTRY(setMassOfConcrete, MassOfConcrete, false)
#undef DODEDIZU_MEMBER_ENTRY

void DodeDizuMemberClass::SetFlag(bool DodeDizuMemberSaveDataType::*field, bool value, bool redraw, bool calculate) {
  // An unchanged flag has to stop here, since SetToCalculate would put a finished calculation back
  // on hold.
  if (footData.*field == value) return;
  footData.*field = value;
  SetModified();
  if (redraw) SetToRedraw();
  if (calculate) SetToCalculate();
}

void DodeDizuMemberClass::setFootingType(ElementShapeTypeSet value) {
  if (footData.FootingType == value) return;
  footData.FootingType = value;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

// Stores both depths together before any mark is set, so nothing that reacts to a mark sees one
// new depth beside one old one. It tests nothing itself: the two setters below pass a footing
// depth no greater than the founding depth.
void DodeDizuMemberClass::SetDepths(double founding, double footing) {
  footData.FoundingDepth = founding;
  footData.FootingDepth = footing;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

// A shallower founding level takes the footing's depth with it: 600 founding and 450 footing, set
// to 400 founding, become 400 and 400. Set to 500 instead, the footing stays 450.
void DodeDizuMemberClass::setFoundingDepth(double value) {
  if (!std::isfinite(value) || !DodeDizuDiffers(footData.FoundingDepth, value)) return;
  SetDepths(value, std::fmin(footData.FootingDepth, value));
}

// A deeper footing pushes the founding level down: 600 founding and 450 footing, set to 700
// footing, become 700 and 700. A shallower footing leaves the founding level where it is.
void DodeDizuMemberClass::setFootingDepth(double value) {
  if (!std::isfinite(value) || !DodeDizuDiffers(footData.FootingDepth, value)) return;
  SetDepths(std::fmax(footData.FoundingDepth, value), value);
}

#define DODEDIZU_MEMBER_FLAG(setter, field, redraw, calculate) \
  void DodeDizuMemberClass::setter(bool value) { SetFlag(&DodeDizuMemberSaveDataType::field, value, redraw, calculate); }
// The two arguments after the field are redraw and calculate. The Show flags change only the
// schedule's texts, so they pass false for both and the results stay valid.
DODEDIZU_MEMBER_FLAG(setLockDepth, LockDepth, true, true)
DODEDIZU_MEMBER_FLAG(setModifyDepth, ModifyDepth, true, true)
DODEDIZU_MEMBER_FLAG(setIncludeWtFooting, IncludeWtFooting, false, true)
DODEDIZU_MEMBER_FLAG(setCheckSkinFriction, CheckSkinFriction, false, true)
DODEDIZU_MEMBER_FLAG(setCheckForUpLift, CheckForUpLift, false, true)
DODEDIZU_MEMBER_FLAG(setCheckAsLateral, CheckAsLateral, false, true)
DODEDIZU_MEMBER_FLAG(setAutoSelect, AutoSelect, false, true)
DODEDIZU_MEMBER_FLAG(setShowVolumeOfConcrete, ShowVolumeOfConcrete, false, false)
DODEDIZU_MEMBER_FLAG(setShowFootingDepth, ShowFootingDepth, false, false)
DODEDIZU_MEMBER_FLAG(setShowFoundingDepth, ShowFoundingDepth, false, false)
DODEDIZU_MEMBER_FLAG(setShowFootingSoilType, ShowFootingSoilType, false, false)
DODEDIZU_MEMBER_FLAG(setShowBearingCapacity, ShowBearingCapacity, false, false)
#undef DODEDIZU_MEMBER_FLAG

void DodeDizuMemberClass::setNumberOf(std::int32_t value) {
  if (footData.NumberOf == value) return;
  footData.NumberOf = value;
  SetModified();
  SetToCalculate();
}

void DodeDizuMemberClass::setFootSoil(DodeDizuSoilClass* soil) {
  // The link is compared, not the stored number.
  if (p_FootSoil.get() == soil) return;
  p_FootSoil = soil;
  const DodeDizuModelClass* model = footModel();
  // Within a model the number is the soil's place in the soil list; without a model the soil's own
  // number is kept, and no soil gives 0.
  footData.SoilIndex = soil && model ? model->soilStrataData()->IndexOfSoil(soil) : (soil ? soil->number() : 0);
  SetModified();
  SetToCalculate();
}

QString DodeDizuMemberClass::footSoilName() const { return p_FootSoil ? p_FootSoil->name() : QString(); }

// Links by name without marking a change or a calculation, unlike setFootSoil. A name that is not
// found removes the link.
void DodeDizuMemberClass::setFootSoilName(const QString& name) {
  const DodeDizuModelClass* model = footModel();
  DodeDizuSoilClass* soil = model ? model->soilStrataData()->GetFootSoilByName(name) : nullptr;
  p_FootSoil = soil;
  // The number goes with the link: a fix-up before the next store relinks by it.
  footData.SoilIndex = soil ? model->soilStrataData()->IndexOfSoil(soil) : 0;
}

// ---- calculation control and derived values ----

int DodeDizuMemberClass::loopStart() const {
  // With the critical case alone to be calculated, start and end are both that case and the loop
  // runs once. Otherwise three load sets give 1 to 3, and a footing without sets still gets one
  // pass, 1 to 1.
  return !p_LoadCollections.isEmpty() && footData.CalculateCriticalCase ? footData.CurrentCriticalCase : 1;
}

int DodeDizuMemberClass::loopEnd() const {
  if (p_LoadCollections.isEmpty()) return 1;
  return footData.CalculateCriticalCase ? footData.CurrentCriticalCase : p_LoadCollections.count();
}

double DodeDizuMemberClass::actualBredth() const {
  const DodeDizuCombinationDataClass* result = currentCombinationData();
  // Without a result an empty record stands in, so the sizes come out as its defaults and callers
  // need no null test.
  const DodeDizuCombinationDataSaveDataType r = result ? result->resultData : DodeDizuCombinationDataSaveDataType{};
  switch (footData.FootingType) {
    case est_Circle:
      return std::fmax(r.Diameter, r.UpDiameter);
    case est_Square:
    case est_Rectangle:
      return std::fmax(r.Bredth, r.UpBredth);
    default:
      return 1000;  // a metre of strip
  }
}

double DodeDizuMemberClass::actualWidth() const {
  const DodeDizuCombinationDataClass* result = currentCombinationData();
  const DodeDizuCombinationDataSaveDataType r = result ? result->resultData : DodeDizuCombinationDataSaveDataType{};
  switch (footData.FootingType) {
    case est_Circle:
      return std::fmax(r.Diameter, r.UpDiameter);
    case est_Square:
      return std::fmax(r.Bredth, r.UpBredth);
    // Rectangle and strip share this branch, as both have a width of their own; a circle or square
    // gives the same figure here as in actualBredth.
    default:
      return std::fmax(r.RectangleWidth, r.UpRectangleWidth);
  }
}

double DodeDizuMemberClass::actualDepth() const {
  const DodeDizuCombinationDataClass* result = currentCombinationData();
  // Takes the larger of entered and calculated depth, so the depth holds before there is a result.
  return std::fmax(footData.FootingDepth, result ? result->resultData.UpFootingDepth : 0.0);
}

double DodeDizuMemberClass::volumeOfConcrete() const {
  const DodeDizuCombinationDataClass* result = currentCombinationData();
  return result ? footData.NumberOf * result->resultData.VolumeOfConcrete : 0;
}

double DodeDizuMemberClass::bearingPressure() const {
  // The pressure is looked up at the entered founding depth, even when the result went deeper; a
  // footing without a soil has 0.
  return p_FootSoil ? p_FootSoil->GetBearingPressureForDepth(footData.FoundingDepth) : 0;
}

double DodeDizuMemberClass::addGravityLoad() const {
  const DodeDizuLoadCollectionClass* set = criticalLoadCollection();
  return set ? set->totalAdditionalGravityForce() : 0;
}

double DodeDizuMemberClass::appliedDisturbedSoilDepth() const {
  // The soil above the footing counts as disturbed at the least. Founding at 900 with a 600
  // footing gives 300 for an entry of 200, and 400 for an entry of 400.
  return std::fmax(footData.FoundingDepth - footData.FootingDepth, footData.DisturbedSoilDepth);
}

// An upstand needs the footing's top at ground level, that is, both depths equal within a small
// tolerance.
bool DodeDizuMemberClass::canSetUpStand() const { return std::fabs(footData.FootingDepth - footData.FoundingDepth) < 1e-6; }

bool DodeDizuMemberClass::checkSliding() const {
  // Sliding is checked for a footing shallower than its larger plan size: 400 deep on 600 is, 900
  // deep on 600 is not. A strip counts its metre length here, so one 450 wide is judged against
  // 1000.
  const double plan = std::fmax(actualBredth(), actualWidth());
  // Without a plan size yet there is no proportion to judge by.
  return footData.CheckAsLateral && plan > 0 && actualDepth() / plan < 1;
}

bool DodeDizuMemberClass::useLS() const {
  const DodeDizuModelClass* model = footModel();
  // A footing outside a model counts as limit state.
  return !model || model->markDesignMethod() == dmt_LimitState;
}

template <class Test>
bool DodeDizuMemberClass::AnyCombination(Test test) const {
  const DodeDizuLoadCollectionClass* set = criticalLoadCollection();
  // Without a critical set each question built on this answers no.
  if (!set) return false;
  for (int i = 1; i <= set->numberOfCombinationData(); ++i)
    if (test(set->GetCombinationData(i)->combinationData)) return true;
  return false;
}

bool DodeDizuMemberClass::hasCombinationData() const {
  const DodeDizuLoadCollectionClass* set = criticalLoadCollection();
  return set && set->numberOfCombinationData() > 0;
}

bool DodeDizuMemberClass::hasGravityForce() const {
  return AnyCombination([](const auto& c) { return footing_member::Sized(c.GravityForce); });
}

bool DodeDizuMemberClass::hasLateralLoads() const {
  // A moment alone makes a load lateral.
  return AnyCombination([](const auto& c) {
    return footing_member::Sized(c.LateralForceX) || footing_member::Sized(c.LateralForceY) ||
           footing_member::Sized(c.LateralMomentX) || footing_member::Sized(c.LateralMomentY);
  });
}

bool DodeDizuMemberClass::hasSlidingLoads() const {
  // Only the forces count here, so a footing with nothing but moments has lateral loads but no
  // sliding loads.
  return AnyCombination(
      [](const auto& c) { return footing_member::Sized(c.LateralForceX) || footing_member::Sized(c.LateralForceY); });
}

bool DodeDizuMemberClass::hasPoleColumn() const {
  const DodeDizuLoadCollectionClass* set = criticalLoadCollection();
  if (!set) return false;
  for (int i = 1; i <= set->numberOfMemberLoads(); ++i)
    if (set->GetMemberLoad(i)->memberLoadData.IsPoleColumn) return true;
  return false;
}

bool DodeDizuMemberClass::hasCompLink() const {
  // Looks through all the applied sets, not just the critical one.
  for (const auto& set : p_LoadCollections)
    if (set->toApply() && set->numberOfMemberLoads() > 0) return true;
  return false;
}

// ---- drawing ----

bool DodeDizuMemberClass::UpdateDrawingPoints() {
  VeskMemberClass::UpdateDrawingPoints();
  // The plan outline, for the 2D drawings only.
  VeskFaceClass* outline = CreateAndAddFace();
  outline->setFaceType(fct_For2D);
  AddFootingOutline(*outline, footData.FootingType, sectionAcross(), sectionAlong());
  // The blocks follow the footing's entries: placing them for a drawing (a
  // print, the schedule) neither edits the footing nor asks for its
  // calculation again.
  const bool was = modifySelf();
  setModifySelf(false);
  // The footing starts below the backfill. Founding at 900 with a 600 footing leaves 300 of
  // backfill from the ground down, so the footing's node is at -300. The upstand's node is at its
  // own height above the ground.
  const double backFill = footData.FoundingDepth - footData.FootingDepth;
  p_Ground->setLength(50);
  p_Ground->node()->setPoint(MakePoint3D(0, 0, 0));
  p_Footing->setLength(footData.FootingDepth);
  p_Footing->node()->setPoint(MakePoint3D(0, -backFill, 0));
  p_BackFill->setLength(backFill);
  p_BackFill->node()->setPoint(MakePoint3D(0, 0, 0));
  p_UpStandElement->setLength(upStand());
  p_UpStandElement->node()->setPoint(MakePoint3D(0, upStand(), 0));
  // The blocks take the footing's plan again.
  for (DodeDizuMemberElementClass* e : {p_Footing.get(), p_UpStandElement.get(), p_BackFill.get(), p_Ground.get()}) {
    e->setUpdateDrawingPoints(true);
    e->ResetOpenGL();
  }
  setModifySelf(was);
  return true;
}

void DodeDizuMemberClass::ResetOpenGL() {
  VeskMemberClass::ResetOpenGL();
  // The blocks, axes and dimension lines are objects of their own, so each has to be reset with
  // the member.
  for (DodeDizuMemberElementClass* e : {p_Footing.get(), p_UpStandElement.get(), p_BackFill.get(), p_Ground.get()})
    e->ResetOpenGL();
  p_CoordinateSystem->ResetOpenGL();
  for (const auto& line : p_DimensionLines) line->ResetOpenGL();
}

void DodeDizuMemberClass::ResetScheduleDrawingProperties() {
  footData.PageIndex = 0;
  p_PictRect = QRectF();
  p_DescRect = QRectF();
}

// ---- member framework ----

void DodeDizuMemberClass::UpdateDefaultData(VeskSystemDataClass* settings) {
  VeskMemberClass::UpdateDefaultData(settings);
  const DodeDizuSystemDataClass* foot = settings ? settings->footSystemData() : nullptr;
  const DodeDizuScheduleViewDataClass* view = foot ? foot->footScheduleViewData() : nullptr;
  // Without footing settings or their schedule view, the footing keeps its own flags and only the
  // base class's defaults apply.
  if (!view) return;
  setShowWeights(view->showWeights());
  setShowMaterialCost(view->showMaterialCost());
  setShowTreatmentCost(view->showTreatmentCost());
  setShowEmbodiedEnergy(view->showEmbodiedEnergy());
  setShowVolumeOfConcrete(view->showVolumeOfConcrete());
  setShowFootingDepth(view->showFootingDepth());
  setShowFoundingDepth(view->showFoundingDepth());
  setShowFootingSoilType(view->showFootingSoilType());
  setShowBearingCapacity(view->showBearingCapacity());
}

void DodeDizuMemberClass::UpdateAlternativeProperties(int what) {
  // 1 passes on the description and 2 the schedule; any other value does nothing.
  if (what != 1 && what != 2) return;
  VeskCommonBaseModelClass* owner = model();
  if (!owner) return;
  const auto footKind = [](MemberTypeSet t) { return t == mt_Foot || t == mt_FootAltSize; };
  if (!footKind(memberType())) return;
  for (const auto& m : owner->memberList()) {
    auto* other = dynamic_cast<DodeDizuMemberClass*>(m.get());
    if (!other || other == this || !footKind(other->memberType())) continue;
    // A family is a source footing and its alternatives, reached from either side: an alternative
    // of this one, another alternative of the same source, or the source itself. The test for a
    // source comes first because two unrelated footings without one would otherwise match, null
    // against null.
    const bool family = other->sourceMember() == this ||
                        (sourceMember() && (sourceMember() == other->sourceMember() || sourceMember() == other));
    if (!family) continue;
    if (what == 1)
      other->setDescription(description());
    else
      other->setMemberSchedule(memberSchedule());
  }
}

void DodeDizuMemberClass::UpdateCriticalMember() {
  // Only a source footing picks the critical member, from itself and its alternatives.
  if (memberType() != mt_Foot) return;
  DodeDizuMemberClass* critical = this;
  double largest = 0;
  if (VeskCommonBaseModelClass* owner = model())
    for (const auto& m : owner->memberList()) {
      auto* other = dynamic_cast<DodeDizuMemberClass*>(m.get());
      // A footing without factors is passed over, as there is no first factor to read.
      if (!other || (other != this && other->sourceMember() != this) || other->numberOfCriticalStressFactors() == 0)
        continue;
      const double ratio = other->GetCriticalStressFactor(1)->factorsData.MaximumRatio;
      // Own ratio 0.8 with alternatives at 0.95 and 0.7 makes the 0.95 one critical. On equal
      // ratios the earlier member stays, and with no ratio above 0 the footing is its own critical
      // member.
      if (ratio > largest) {
        largest = ratio;
        critical = other;
      }
    }
  setCriticalMember(critical);
}

void DodeDizuMemberClass::FixUpFootSoil() {
  const DodeDizuModelClass* model = footModel();
  const DodeDizuSoilStrataDataClass* soils = model ? model->soilStrataData() : nullptr;
  DodeDizuSoilClass* soil = nullptr;
  if (soils) {
    const int i = footData.SoilIndex;
    const int n = soils->numberOfSoils();
    // Numbers start at 1. A number that does not fit falls back to the first soil, so 7 in a list
    // of three links soil 1; an empty list leaves no link.
    soil = i >= 1 && i <= n ? soils->GetSoil(i) : (n > 0 ? soils->GetSoil(1) : nullptr);
  }
  p_FootSoil = soil;
  // The number is rewritten from the link, so after a fallback the two agree again.
  footData.SoilIndex = soil && soils ? soils->IndexOfSoil(soil) : 0;
  SetToRedraw();
}

void DodeDizuMemberClass::FixUp() {
  VeskMemberClass::FixUp();
  const bool was = modifySelf();
  setModifySelf(false);  // linking what was read is no edit
  // The soil has to be linked here because a snapshot brings back only its number.
  FixUpFootSoil();
  for (const auto& set : p_LoadCollections) set->FixUp();
  setModifySelf(was);
}

void DodeDizuMemberClass::StoreSaveData() {
  VeskMemberClass::StoreSaveData();
  // A footing read from a snapshot, or whose soil library was put back, is
  // not linked yet: its stored number names the soil its fix-up links, so
  // it stays. The setters store 0 for a footing they leave without a soil.
  const DodeDizuModelClass* model = footModel();
  // A linked soil may have moved in the list since its number was stored, so the number is taken
  // afresh from the link.
  if (p_FootSoil && model) footData.SoilIndex = model->soilStrataData()->IndexOfSoil(p_FootSoil);
}

void DodeDizuMemberClass::RenumberComponents() {
  VeskMemberClass::RenumberComponents();
  DodeDizuNumberItems(p_LoadCollections);
}

void DodeDizuMemberClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMemberClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<DodeDizuMemberClass*>(target);
  if (!to || to == this) return;
  // A target without a model, when this footing has one, gets no link below; this number is what
  // it keeps for a later fix-up.
  to->footData.SoilIndex = footData.SoilIndex;
  to->setFootingType(footingType());
  to->setFoundingDepth(foundingDepth());
  to->setFootingDepth(footingDepth());
  to->setUpStand(upStand());
  to->setMinBredth(minBredth());
  to->setMinWidth(minWidth());
  to->setMassOfConcrete(massOfConcrete());
  to->setLockDepth(lockDepth());
  to->setIncludeWtFooting(includeWtFooting());
  to->setCheckSkinFriction(checkSkinFriction());
  to->setCheckForUpLift(checkForUpLift());
  to->setCheckAsLateral(checkAsLateral());
  to->setAddUpliftLoad(addUpliftLoad());
  to->setModifyDepth(modifyDepth());
  to->setNumberOf(numberOf());
  to->setDisturbedSoilDepth(disturbedSoilDepth());
  to->setOverBurdenHeight(overBurdenHeight());
  to->setAutoSelect(autoSelect());
  // A footing of another model takes that model's soil of the same name.
  if (to->footModel() == footModel())
    to->setFootSoil(footSoil());
  else if (to->footModel())
    to->setFootSoil(to->footModel()->soilStrataData()->GetFootSoilByName(footSoilName()));
  to->setShowVolumeOfConcrete(showVolumeOfConcrete());
  to->setShowFootingDepth(showFootingDepth());
  to->setShowFoundingDepth(showFoundingDepth());
  to->setShowFootingSoilType(showFootingSoilType());
  to->setShowBearingCapacity(showBearingCapacity());
  to->setCrossSectionPath(crossSectionPath());
  to->setCrossSectionName(crossSectionName());
  // Sets are pasted place by place and missing ones are created. Two sets pasted into a footing
  // with three overwrite the first two and leave the third.
  for (int i = 1; i <= numberOfLoadCollections(); ++i) {
    DodeDizuLoadCollectionClass* set =
        i <= to->numberOfLoadCollections() ? to->GetLoadCollection(i) : to->CreateAndAddLoadCollection();
    GetLoadCollection(i)->PastePropertiesTo(set, true);
  }
}

void DodeDizuMemberClass::SetModified() {
  // With modifySelf off the base class is not told either, so the change does not travel further
  // from here.
  if (!modifySelf()) return;
  VeskMemberClass::SetModified();
  p_CoordinateSystemUpToDate = false;
}

void DodeDizuMemberClass::SetToCalculate() {
  if (!modifySelf()) return;
  VeskMemberClass::SetToCalculate();
  // A changed entry can make another load set critical, so the restriction to the critical case is
  // dropped and loopStart and loopEnd cover all sets again.
  footData.CalculateCriticalCase = false;
  footData.UseMaximumDimensions = false;
  setCalculationStatus(cst_CalculationHeld);
}

void DodeDizuMemberClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskMemberClass::SetToRedraw();
  p_CoordinateSystemUpToDate = false;
  // The blocks are told to redraw without reporting back: their modifyParent is off, and the
  // footing's own marks are off too, so one redraw does not set off another. Both settings are put
  // back to what they were.
  const bool was = modifySelf();
  setModifySelf(false);
  for (DodeDizuMemberElementClass* e : {p_Footing.get(), p_UpStandElement.get(), p_BackFill.get(), p_Ground.get()}) {
    const bool up = e->modifyParent();
    e->setModifyParent(false);
    e->SetToRedraw();
    e->setModifyParent(up);
  }
  setModifySelf(was);
}

void DodeDizuMemberClass::SaveIt(VeskMemoryStream& stream) {
  VeskMemberClass::SaveIt(stream);
  WriteSaveRecord(stream, footData);
}

void DodeDizuMemberClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // Read in the order SaveIt wrote, the base class's part first; the stream would be out of step
  // otherwise.
  VeskMemberClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, footData, "DodeDizuMemberClass");
}

void DodeDizuMemberClass::SaveItObjects(VeskMemoryStream& stream) {
  p_CalculationData->SaveIt(stream);
  VeskSaveItems(p_LoadCollections, stream);
  // RestoreObject tells the blocks apart by this order, so a change here needs the same change in
  // its table.
  for (DodeDizuMemberElementClass* e : {p_Footing.get(), p_UpStandElement.get(), p_BackFill.get(), p_Ground.get()})
    e->SaveIt(stream);
  VeskMemberClass::SaveItObjects(stream);
}

void DodeDizuMemberClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskMemberClass::SaveXMLAttributes(attributes);
  DodeDizuMemberSaveDataTypeFields().SaveAttributes(&footData, attributes);
}

void DodeDizuMemberClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // The XML gets the load sets but neither the results nor the drawing blocks, which go only into
  // the snapshot.
  DodeDizuWriteItems(p_LoadCollections, writer);
  VeskMemberClass::SaveXMLObjects(writer, progress);
}

void DodeDizuMemberClass::RestoreAttribute(const QString& name, const QString& value) {
  // Names of older files.
  const QString field = VeskSameText(name, u"MinDepth")          ? QStringLiteral("MinBredth")
                        : VeskSameText(name, u"CheckForLateral") ? QStringLiteral("CheckAsLateral")
                                                                 : name;
  // The new name is tried on the footing's own fields only; the base class gets the name as it was
  // read. A "MinDepth" of 450 thus ends up in MinBredth.
  if (!DodeDizuMemberSaveDataTypeFields().RestoreAttribute(&footData, field, value))
    VeskMemberClass::RestoreAttribute(name, value);
}

void DodeDizuMemberClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (VeskTakeChild(p_LoadCollections, child, this)) return;
  // Files before 3011 hung the reactions and duration factors on the
  // footing; they join its first load set.
  if (child->IsA(DodeDizuMemberLoadClass::StaticClassInfo()) ||
      child->IsA(DodeDizuDurationFactorsClass::StaticClassInfo())) {
    // The set is added directly, not through CreateAndAddLoadCollection, because reading a file
    // must not mark the footing modified or put its calculation on hold. It is created for the
    // first such child only; later ones find it.
    if (p_LoadCollections.isEmpty())
      DodeDizuAppendNew(p_LoadCollections, this)->setName(GetNextLoadCollectionName(QStringLiteral("Load group")));
    p_LoadCollections.GetItem(1)->RestoreObject(std::move(child));
    return;
  }
  if (child->IsA(DodeDizuCalculationDataClass::StaticClassInfo())) {
    // The child was read under its own parent setting, so it is tied to this footing before it
    // replaces the object made by the constructor.
    child->setParent(this);
    p_CalculationData = TakeAs<DodeDizuCalculationDataClass>(child);
    return;
  }
  if (child->IsA(DodeDizuMemberElementClass::StaticClassInfo())) {
    // The four blocks come back in the order they were written.
    std::unique_ptr<DodeDizuMemberElementClass>* blocks[] = {&p_Footing, &p_UpStandElement, &p_BackFill, &p_Ground};
    // The counter picks the slot. A fifth block, or one whose class does not fit its slot, is not
    // stored and is destroyed on return, and the counter stays where it is.
    if (p_RestoredElements < 4 && (*blocks[p_RestoredElements])->ClassInfo().InheritsFrom(child->ClassInfo())) {
      child->setParent(this);
      *blocks[p_RestoredElements++] = TakeAs<DodeDizuMemberElementClass>(child);
    }
    return;
  }
  VeskMemberClass::RestoreObject(std::move(child));
}
