/*
 * Turns a span's timber choice into the section, stiffness and weight figures of the engine
 * record, and stores the flags and child objects that go with that choice. Changes go through
 * setters that end in SetToCalculate, which also drops the calculated build-up.
 * UpdateSpanDataProperties is the main path: manufactured timber takes its figures from the
 * material code, other timber from CalculateSectionProperties, whose results stay in
 * spanTimberData for the area and perimeter. The lamination is stored as a type and linked to a
 * library object by FixUpLamination, so a restored object needs FixUp before joiningType can
 * report a joining.
 */
#include "MemberSpanCommonTimberData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CurvedBeamData.h"
#include "FaciaData.h"
#include "GradeProperties.h"
#include "SpanHandOverUnits.h"
#include "TimberRecordFill.h"
#include "TimberCrossLamCode.h"
#include "TimberWebbedBeamCode.h"
#include "SpanMaterialData.h"
#include "TBeamDetails.h"
#include "TimberDesignValues.h"
#include "TimberEngineHandOver.h"
#include "VeskCompMaterialLookup.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompTimberReinforcementData.h"
#include "VeskMaterialSystemData.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskTimberLamination.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MemberSpanCommonTimberDataClass, TimberDataClass)

static_assert(sizeof(MemberSpanCommonTimberDataSaveDataType) == 160, "the binary record of span timber data");

namespace span_timber_data {

// The joining named by an older job's connection text.
LaminationTypeSet LaminationFromConnection(const QString& text) {
  // Blank text counts as no joining. Text that is present but matches none of the four names, say
  // "Screwed", still tells that the members were connected, so it ends as lt_Connected and not as
  // lt_None.
  const QString t = text.trimmed();
  if (t.isEmpty() || VeskSameText(t, u"None")) return lt_None;
  if (VeskSameText(t, u"Nailed")) return lt_Nailed;
  if (VeskSameText(t, u"Bolted")) return lt_Bolted;
  if (VeskSameText(t, u"Glued")) return lt_Glued;
  return lt_Connected;
}

}  // namespace span_timber_data

// The four children exist from here on. RestoreObject swaps in another object but never leaves a
// null, so the other methods use these pointers without testing them.
MemberSpanCommonTimberDataClass::MemberSpanCommonTimberDataClass(VeskObjectClass* parent)
    : TimberDataClass(parent),
      p_Facia(std::make_unique<FaciaDataClass>(this)),
      p_Reinforcement(std::make_unique<VeskCompTimberReinforcementDataClass>(this)),
      p_CurvedBeam(std::make_unique<CurvedBeamDataClass>(this)),
      p_Notch(std::make_unique<VeskCompMemberNotchClass>(this)) {
  MemberSpanCommonTimberDataSaveDataTypeFields().ResetToDefaults(&spanTimberData);
}

MemberSpanCommonTimberDataClass::~MemberSpanCommonTimberDataClass() = default;

// ---- stored choices ----

int MemberSpanCommonTimberDataClass::EMC() const {
  // The value read depends on the grade and the green flag as well as on the stored number, so
  // callers should not take spanTimberData.EMC for it.
  return TimberReadEMC(materialGrade(), spanTimberData.TimberRemainGreen, spanTimberData.EMC);
}

void MemberSpanCommonTimberDataClass::setEMC(int value) {
  // The comparison is with the value as read, not with the stored number: setting what EMC()
  // already returns leaves the record untouched, even where the two differ.
  if (value == EMC()) return;
  spanTimberData.EMC = value;
  SetModified();
  SetToCalculate();
}

// As in the neighbouring setters, an unchanged value returns early, so writing back the same value
// neither marks the job modified nor discards results.
void MemberSpanCommonTimberDataClass::setTimberRemainGreen(bool value) {
  if (value == spanTimberData.TimberRemainGreen) return;
  spanTimberData.TimberRemainGreen = value;
  SetModified();
  SetToCalculate();
}

void MemberSpanCommonTimberDataClass::setPoleShaved(bool value) {
  if (value == spanTimberData.PoleShaved) return;
  spanTimberData.PoleShaved = value;
  SetModified();
  SetToCalculate();
}

void MemberSpanCommonTimberDataClass::setApplyTemperature(bool value) {
  if (value == spanTimberData.ApplyTemperature) return;
  spanTimberData.ApplyTemperature = value;
  SetModified();
  SetToCalculate();
}

// Passing null removes the link but keeps the stored type. StoreSaveData then leaves that type
// alone, and the next FixUpLamination links it again.
void MemberSpanCommonTimberDataClass::setLamination(VeskTimberLaminationClass* value) {
  if (value == p_Lamination) return;
  p_Lamination = value;
  if (value) spanTimberData.LaminationType = value->laminationType();
  SetModified();
  SetToCalculate();
}

// The type is the lasting choice and the pointer only its match in the current library. Without a
// library the link becomes null while the stored type stays, so a later call can still find it.
void MemberSpanCommonTimberDataClass::FixUpLamination() {
  IVeskTimberMaterialLibrary* library = TimberLibraryOf(materialCollection());
  p_Lamination = library ? library->GetLaminationByType(spanTimberData.LaminationType) : nullptr;
}

// A lamination linked to a material that cannot be laminated counts as none, so a link left from
// an earlier material has no effect here. The number of members is not looked at: a single member
// with a linked lamination still reports its type.
LaminationTypeSet MemberSpanCommonTimberDataClass::joiningType() const {
  if (!material() || !material()->canLaminate() || !p_Lamination) return lt_None;
  return p_Lamination->laminationType();
}

// ---- owners ----

const IVeskCompMember* MemberSpanCommonTimberDataClass::ownerMember() const {
  // Found through the parents at each call and null when no member is above. The callers here test
  // for that and fall back to rotation 0 or permissible stress.
  return FindCompAncestor<const IVeskCompMember>(this);
}

IVeskCompMemberSpan* MemberSpanCommonTimberDataClass::ownerSpan() const {
  return FindCompAncestor<IVeskCompMemberSpan>(this);
}

double MemberSpanCommonTimberDataClass::GetrotationAngle() const {
  const IVeskCompMember* member = ownerMember();
  return member ? member->memberRotation() : 0;
}

// The hand-over asks this for the webbed beam's design method, while the strengths it picks itself
// follow its useLS argument.
bool MemberSpanCommonTimberDataClass::IsLimitStateDesign() const {
  const IVeskCompMember* member = ownerMember();
  return member && member->markDesignMethod() == dmt_LimitState;
}

IVeskMaterialLibraries* MemberSpanCommonTimberDataClass::materialCollection() const {
  // The model's own libraries come first; the base class is asked only when the model has none.
  if (IVeskMaterialLibraries* libraries = FindModelMaterialCollection(this)) return libraries;
  return TimberDataClass::materialCollection();
}

// ---- section ----

TimberSectionInput MemberSpanCommonTimberDataClass::SectionInput() const {
  // Without a material the sizes are still filled and the material's fields keep the structure's
  // defaults. The lamination goes in as linked, with canLaminate beside it, and is not filtered
  // through joiningType.
  TimberSectionInput in;
  in.depth = currentDepth();
  in.width = currentWidth();
  in.depthUS = DepthUS();
  in.widthUS = WidthUS();
  in.numberOf = numberOf();
  in.laminateHorizontally = laminateHorizontally();
  in.spacing = spacing();
  in.E = E();
  in.G = G();
  if (const TimberMaterialClass* m = material()) {
    in.canLaminate = m->canLaminate();
    in.lamination = p_Lamination ? p_Lamination->laminationType() : lt_None;
    in.roundTimber = m->roundTimber();
    in.composite = m->composite();
    in.steelDiameter = m->steelDiameter();
    in.laminationThickness = m->laminationThickness();
    in.eSteel = m->eSteel();
  }
  return in;
}

// Returns the result and also overwrites the stored one, so the latest call decides what
// sectionArea and outsidePerimeter see. Calling it with a different argument just to look at the
// figures changes those too. It does not mark the object modified.
TimberSectionProperties MemberSpanCommonTimberDataClass::CalculateSectionProperties(bool laminated) {
  const TimberSectionProperties p = CalculateTimberSectionProperties(SectionInput(), laminated);
  MemberSpanCommonTimberDataSaveDataType& r = spanTimberData;
  r.Depth = p.Depth;
  r.Width = p.Width;
  r.CSA = p.CSA;
  r.CSAV = p.CSAV;
  r.Ixx = p.Ixx;
  r.Iyy = p.Iyy;
  r.Zxx = p.Zxx;
  r.Zyy = p.Zyy;
  r.EIxx = p.EIxx;
  r.EIyy = p.EIyy;
  r.GJxx = p.GJxx;
  r.GJyy = p.GJyy;
  r.CSAS = p.CSAS;
  r.ns = p.ns;
  r.d1 = p.d1;
  r.I_steel = p.I_steel;
  r.Qxx = p.Qxx;
  return p;
}

double MemberSpanCommonTimberDataClass::sectionArea() const {
  // A manufactured section has its shape in the material code, so depth times width would not
  // describe it; without a code the area is 0.
  if (manufactured()) return materialCode() ? materialCode()->sectionArea() : 0;
  if (material() && material()->roundTimber()) {
    // Round timber is measured from the current diameter and not from the stored section: a
    // diameter of 200 gives an area of about 31416, and a perimeter of about 628 below.
    const double d = currentDiameter();
    return std::numbers::pi * d * d / 4;
  }
  // These are results of the last CalculateSectionProperties, so a changed size shows here only
  // after that has run again.
  return spanTimberData.Depth * spanTimberData.Width;
}

double MemberSpanCommonTimberDataClass::outsidePerimeter() const {
  if (manufactured()) return materialCode() ? materialCode()->outsidePerimeter() : 0;
  if (material() && material()->roundTimber()) return std::numbers::pi * currentDiameter();
  return 2 * (spanTimberData.Depth + spanTimberData.Width);
}

// The code's EI is for one member and is multiplied by the count: two members with an EI of 500
// give 1000. Anything but an I-beam with a common manufactured code gives 0. The value keeps the
// code's unit, whereas the engine record holds EI times 1e9.
double MemberSpanCommonTimberDataClass::manEI() const {
  const auto* code = dynamic_cast<const CommonManufacturedCodeClass*>(materialCode());
  return code && timberIBeam() ? numberOf() * code->EI() : 0;
}

namespace span_timber_data {

TimberWeightInput WeightInput(const MemberSpanCommonTimberDataClass& t) {
  TimberWeightInput in;
  // A missing material, code or grade is no error here: the material's fields keep their defaults,
  // and code weight and density become 0.
  if (const TimberMaterialClass* m = t.material()) {
    in.type = m->typeOfTimber();
    in.manufactured = m->manufactured();
    in.composite = m->composite();
    // The area of one round rod: a diameter of 20 gives about 314.
    in.rodArea = std::numbers::pi * m->steelDiameter() * m->steelDiameter() / 4;
  }
  in.codeWeight = t.materialCode() ? t.materialCode()->weight() : 0;
  in.laminated = t.joiningType() != lt_None;
  in.depth = t.depth();
  in.width = t.width();
  in.csa = t.CSA();
  in.density = t.materialGrade() ? t.materialGrade()->density() : 0;
  return in;
}

}  // namespace span_timber_data

double MemberSpanCommonTimberDataClass::TimberWeight(int n) const {
  // The leading colons are needed. Without them the name would resolve to this member function,
  // which hides the free function of the same name.
  return ::TimberWeight(span_timber_data::WeightInput(*this), n);
}

double MemberSpanCommonTimberDataClass::DesignSelfWeight(int n, double area) const {
  return TimberDesignSelfWeight(span_timber_data::WeightInput(*this), n, area);
}

// ---- engine hand-over ----

double MemberSpanCommonTimberDataClass::WebbedBeamBlockingSpacing() const {
  // A result of -1 means that blocking does not apply, and Validate relies on it to skip its range
  // check. The member answers when one material serves all its spans, otherwise the span does;
  // with neither, the result is again -1.
  const TimberMaterialClass* m = material();
  const auto* webbed = dynamic_cast<const TimberWebbedBeamCodeClass*>(materialCode());
  if (!m || !m->timberPWB() || !webbed) return -1;
  const IVeskCompMember* member = ownerMember();
  if (member && member->applyMaterialToAllSpans()) return member->GetWebbedBeamBlockingSpacing(webbed->spacing());
  if (const IVeskCompMemberSpan* span = ownerSpan()) return span->GetWebbedBeamBlockingSpacing(webbed->spacing());
  return -1;
}

// The record must come partly filled: span length and camber ratio are read from it, and for
// manufactured timber also the number of vertical laminations and WidthUS. With loadAxis true the
// load acts about the y axis. Without a material the record is left as it came.
void MemberSpanCommonTimberDataClass::UpdateSpanDataProperties(bool loadAxis, const VeskSystemDataClass*,
                                                               SpanMaterialDataClass& record, bool useLS) {
  const TimberMaterialClass* m = material();
  if (!m) return;
  const TimberGradeClass* grade = materialGrade();
  const IVeskCompMember* member = ownerMember();
  const LaminationTypeSet joining = joiningType();
  const bool yAxis = loadAxis;

  if (joining != lt_None) record.basicData.NumberOf = 1;
  FillTimberKind(*m, grade, useLS, record);
  const int readEMC = EMC();
  record.spanData.EMC = TimberEngineEMC(readEMC);
  record.spanData.TimberRemainsGreen = TimberRemainsGreenInEngine(grade, readEMC);
  // The own value is forced into 1 to 3 and the member can then raise it but never lower it: an
  // own 0 becomes 1, and with a member at 2 the result is 2.
  record.basicData.StructuralApplication = std::clamp(structuralApplication(), 1, 3);
  if (member)
    record.basicData.StructuralApplication =
        std::max(record.basicData.StructuralApplication, member->structuralApplication());
  // Pre-camber needs glued laminated timber, loading about the x axis and a camber ratio already
  // in the record. The ratio is compared with exactly 0, so a negative one counts as well.
  record.spanData.ApplyPreCamber = !yAxis && m->glueLam() && record.spanData.CamberRatio != 0;

  if (m->manufactured()) {
    ManufacturedCodeClass* code = materialCode();
    // Without a code the kind, EMC and application set above remain in the record, but sizes,
    // stiffness and self weight are not written.
    if (!code) return;
    record.basicData.Depth = code->depth();
    const DesignMethodTypeSet method = IsLimitStateDesign() ? dmt_LimitState : dmt_PermissibleStress;
    const auto pnMethod = CrossLamPNMethodTypeSet(0);  // the library's options, all zero
    // A negative value means that no panel has supplied an effective depth; only the
    // cross-laminated branch replaces it.
    double panelEffectiveDepth = -1;
    if (auto* webbed = dynamic_cast<TimberWebbedBeamCodeClass*>(code); webbed && m->timberPWB()) {
      TimberWebbedBeamResultsClass results(nullptr);
      webbed->CalculateProperties(pnMethod, method, record.basicData.SpanLength, WebbedBeamBlockingSpacing(), results);
      const auto& r = results.resultsData;
      record.basicData.EIxx = yAxis ? r.EIy : r.EIx;
      record.spanData.EIyy = yAxis ? r.EIx : r.EIy;
      record.spanData.GJxx = r.GJ;
      record.basicData.YMod = r.Ef;
      record.basicData.DesSW = SelfWeightFromMass(r.SelfWeight);
      record.basicData.Width = r.WebPanelSlenderness;
    } else if (auto* panel = dynamic_cast<TimberCrossLamCodeClass*>(code); panel && m->timberMCL()) {
      // The panel's width is the user's entry and not a property of the code, and the calculation
      // below must get the same width so that stiffness and weight match the record.
      record.basicData.Width = userWidth();
      TimberCrossLamResultsClass results(nullptr);
      panel->CalculateProperties(pnMethod, results, userWidth(), record.basicData.SpanLength);
      const auto& r = results.resultsData;
      record.basicData.EIxx = yAxis ? r.EI_y : r.EI_x;
      record.spanData.EIyy = yAxis ? r.EI_x : r.EI_y;
      record.spanData.GJxx = r.GA_x;
      record.basicData.YMod = r.ETopLam;
      record.basicData.DesSW = SelfWeightFromMass(r.SelfWeight);
      panelEffectiveDepth = r.EffectiveThkX;
      // Layers are counted from 1. The bearing strengths come from the outer layers: with five
      // layers, layer 1 gives FpUp and layer 5 gives FpDown. A layer without a grade or strength
      // set gives 0, and a panel without layers leaves both fields as they were.
      if (panel->numberOfLayers() > 0) {
        const auto layerFp = [useLS](const TimberCrossLamCodeLayerClass* layer) {
          const TimberGradeClass* g = layer ? layer->materialGrade() : nullptr;
          if (!g) return 0.0;
          const GradePropertiesClass* set = useLS ? g->limitStateSW() : g->workingStress();
          return set ? set->Fp() : 0.0;
        };
        record.spanData.FpUp = layerFp(panel->GetLayer(1));
        record.spanData.FpDown = layerFp(panel->GetLayer(panel->numberOfLayers()));
      }
    } else if (const auto* c = dynamic_cast<const CommonManufacturedCodeClass*>(code)) {
      record.basicData.Width = c->flangeWidth();
      // The modulus has to be set before EIyy two lines down, which multiplies the code's inertia
      // by it.
      record.basicData.YMod = c->Y_Mod();
      record.basicData.EIxx = c->EI() * 1e9;
      record.spanData.EIyy = c->Iyy() * record.basicData.YMod;
      record.spanData.GJxx = c->GJ() * 1e6;
    }
    // Of the code's depth: a record not yet given a depth would leave the
    // engine a zero effective depth and shear offset.
    record.spanData.EffectiveDepth = record.basicData.NumVertLams * record.basicData.Depth;
    // The panel's calculated effective depth replaces the plain product above, which for two
    // vertical laminations of 240 would be 480. Both must be settled before the shear offset is
    // derived from the effective depth at the end of this branch.
    if (panelEffectiveDepth >= 0) record.spanData.EffectiveDepth = panelEffectiveDepth;
    record.spanData.EffectiveWidth = record.basicData.Width - record.spanData.WidthUS;
    // Guards the division in the other branch: with a modulus of practically zero, both inertias
    // get a fixed 1e9 instead of an infinite or undefined result.
    if (std::abs(record.basicData.YMod) <= 1e-6) {
      record.setIxx(1e9);
      record.spanData.Iyy = 1e9;
    } else {
      record.setIxx((yAxis ? record.spanData.EIyy : record.basicData.EIxx) / record.basicData.YMod);
    }
    // Moisture, strength group and joint group are fixed for manufactured timber, whatever the
    // grade or EMC() says. The other branch derives its groups from the grade.
    record.spanData.Moisture = 12;
    record.spanData.Strength = sgt_SD1;
    record.spanData.JointGroup = jgt_JD1;
    const VeskCompTimberReinforcementDataClass& r = *p_Reinforcement;
    record.spanData.ReinForceCant = r.toApply();
    // The details are written only when reinforcement applies. Otherwise they keep what the record
    // held before, so they mean something only together with ReinForceCant.
    if (record.spanData.ReinForceCant) {
      const auto& d = r.reinforcementData;
      record.spanData.Eply = d.E;
      record.spanData.QNail = d.QNail;
      record.spanData.BasicFsply = useLS ? d.FsLS : d.FsWS;
      record.spanData.FbPly = useLS ? d.FbLS : d.FbWS;
      record.spanData.ZxPly = d.Zx;
      record.spanData.K13Ply = d.K13;
      record.spanData.K14Ply = d.K14;
      record.spanData.K16Ply = d.K16;
      record.spanData.K17Ply = d.K17;
      record.spanData.K19Ply = d.K19;
      record.spanData.G19 = d.G19;
      record.spanData.G61 = d.G61;
      record.spanData.noofPly = d.NumberOf;
      record.spanData.thickply = d.Thicknes;
      record.spanData.PhiNail = d.PhiNail;
      record.spanData.PhiPly = d.Phi;
    }
    record.basicData.ShearOffset = TimberShearOffset(record.spanData.EffectiveDepth);
  } else {
    // Starts with the members acting separately; the joined section is calculated further down
    // only if the lamination really joins them. This call also refreshes the stored section, so it
    // matters even when its result is replaced.
    TimberSectionProperties section = CalculateSectionProperties(false);
    record.basicData.UseInGrade = m->useInGrade();
    record.spanData.NoLam = false;
    FillTimberGradeGroups(grade, useLS, record);
    record.basicData.RoundTimber = m->roundTimber();
    if (record.basicData.RoundTimber) {
      record.spanData.RadiataPine = m->radiataPine();
      record.spanData.PoleShaved = spanTimberData.PoleShaved;
      record.spanData.Steamed = false;
      record.spanData.J9 = record.spanData.K21Axial = record.spanData.K21Shear = record.spanData.K21Moment =
          record.spanData.K21AxialT = 1;
    }
    bool noLam = false;
    // One member, or no linked lamination, keeps the separate section. A positive factor
    // recalculates the section as joined. A factor of zero or less keeps the separate section,
    // goes into the record as 1 and leads to the width correction after the hand-over.
    if (numberOf() > 1 && m->canLaminate() && p_Lamination) {
      record.spanData.LamType = p_Lamination->laminationType();
      record.spanData.LamFactor = p_Lamination->laminationFactor();
      if (record.spanData.LamFactor <= 0) {
        // The members are not joined: they act apart.
        record.spanData.LamFactor = 1;
        noLam = true;
      } else {
        section = CalculateSectionProperties(true);
      }
    }
    // Has to wait until the section is final, separate or joined, and has to precede the steps
    // below, which work on the sizes it puts into the record.
    HandOverTimberSection(SectionInput(), section, yAxis, spacing(), record);
    // Of the net sizes just handed over.
    if (record.basicData.RoundTimber)
      record.spanData.AvgDiameter = double(int(std::nearbyint(record.basicData.Depth + record.basicData.Width)) / 2);
    // Unjoined members keep their gaps in the effective width: three of width 45 at a spacing of
    // 10 give 3 * 45 + 2 * 10 = 155. This applies only to loading about the x axis.
    if (noLam) {
      record.spanData.NoLam = true;
      if (!yAxis)
        record.spanData.EffectiveWidth = record.basicData.NumHoriLams * record.basicData.Width +
                                         (record.basicData.NumHoriLams - 1) * record.basicData.Spacing;
    }
    record.setGrade(grade ? grade->name() : QString());
    // The notch modifier scales the modulus only after it has been set from E(), so repeated
    // hand-overs do not build up the reduction. Manufactured timber does not get this modifier.
    record.basicData.YMod = E();
    if (member && member->hasNotchWallStud()) record.basicData.YMod *= member->notchEModifier();
  }
  // Joined members act as one in the record, but every member weighs.
  const int weighed = joining != lt_None ? std::max(1, numberOf()) : record.basicData.NumberOf;
  // Cross-laminated panels and webbed beams are left out because their own calculation has already
  // supplied the self weight above. For the rest, three nailed members have NumberOf 1 in the
  // record but are weighed as 3.
  if (!m->timberMCL() && !m->timberPWB()) record.basicData.DesSW = SelfWeightFromMass(TimberWeight(weighed));
}

// ---- holder protocol ----

void MemberSpanCommonTimberDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                              DefaultMaterialDataRecord& names) const {
  // Cleared first, so that names left by the caller do not survive when there are no settings: all
  // of them are then empty.
  names = DefaultMaterialDataRecord{};
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  if (!m) return;
  names.MaterialName.Assign(m->timberMaterialName());
  names.GradeName.Assign(m->timberGradeName());
  names.DepthName.Assign(m->depthDimensionName());
  names.WidthName.Assign(m->widthDimensionName());
  names.CodeName.Assign(m->manufacturedCodeName());
}

void MemberSpanCommonTimberDataClass::LinkStoredNames() {
  // The base class links the timber first; the span's crossing data and the facia are brought up
  // to date after it, so they work with the new links. RelinkToMaterial keeps the same order.
  TimberDataClass::LinkStoredNames();
  if (IVeskCompMemberSpan* span = ownerSpan()) span->FixUpCrossingData();
  p_Facia->FixUp();
}

void MemberSpanCommonTimberDataClass::RelinkToMaterial() {
  TimberDataClass::RelinkToMaterial();
  if (IVeskCompMemberSpan* span = ownerSpan()) span->FixUpCrossingData();
  p_Facia->FixUp();
}

void MemberSpanCommonTimberDataClass::MaterialChanged() {
  // The count and direction are corrected before the base class handles the change, so it never
  // works with, say, three round poles side by side. Other manufactured timber keeps its count and
  // only loses the vertical direction.
  if (const TimberMaterialClass* m = material()) {
    if (m->roundTimber()) {
      setNumberOf(1);
      setLaminateHorizontally(true);
    } else if (m->manufactured()) {
      setLaminateHorizontally(true);
    }
  }
  TimberDataClass::MaterialChanged();
}

bool MemberSpanCommonTimberDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings,
                                               const QString& prefix, bool showError) {
  const IVeskCompMember* member = ownerMember();
  const TimberMaterialClass* m = material();
  // The first problem found fills this text and every later check is skipped once it is not empty,
  // so the order of the checks decides which message the user sees.
  QString text;
  bool prefixed = true;
  if (!m) {
    text = QStringLiteral("No material has been selected.\r\nPlease select a material before continuing");
  } else if (!m->GetCommonDataError().isEmpty()) {
    text = QStringLiteral("Data entries for timber material '") + m->name() + QStringLiteral("' are not valid.");
  } else if (!const_cast<TimberMaterialClass*>(m)->ValidateDynamicFactors(nullptr, nullptr, false)) {
    text = QStringLiteral("Data entries for timber material '") + m->name() +
           QStringLiteral("' dynamic factor are not valid.");
  } else if (member && m->canLaminate() && !p_Lamination) {
    text = QStringLiteral("No lamination for '") + m->name() + QStringLiteral("' has been selected.");
  } else if (const double blocking = WebbedBeamBlockingSpacing(); blocking >= 0 && blocking < 1) {
    // Blocking at no spacing, or at nearly none, is no blocking a webbed
    // beam can have.
    text = QStringLiteral("The value for Blocking spacing must be at least 1.");
  } else {
    // A blocking spacing of -1, meaning no webbed beam, gets here just like one of 1 or more; 0.5
    // has been stopped above.
    text = GetValidationText();
  }
  // The facia matters only on a member with a cantilever. Its message already names the member, so
  // the caller's prefix is left off.
  if (text.isEmpty() && member && member->hasCantilever() &&
      !p_Facia->ValidateAllData(owner, settings, QString(), false)) {
    text = QStringLiteral("Member ") + member->markName() + QStringLiteral(" - Data entries for facia are not valid.");
    prefixed = false;
  }
  // A missing material has already filled the text, and the test for empty text comes first, so m
  // is not null here or in the next check.
  if (text.isEmpty() && m->timberSolid() && !p_CurvedBeam->Validate(owner, settings, false))
    text = QStringLiteral("Data entries for Curved beam data are not valid.");
  if (text.isEmpty() && m->timberIBeam() && !p_Reinforcement->Validate(owner, settings, false))
    text = QStringLiteral("Data entries for Timber reinforcement data are not valid.");
  if (text.isEmpty()) return true;
  // The child checks above run with showError false, so the user gets a single message, from here.
  if (showError) ShowTimberError(owner, settings, prefixed ? prefix + text : text);
  return false;
}

void MemberSpanCommonTimberDataClass::SetPropertiesFromRecord(const TBeamDetails& record) {
  TimberDataClass::SetPropertiesFromRecord(record);
  const TTimberRecord& r = record.TimberRecord;
  // Only the type is stored; the link to the library's lamination stays as it was until
  // FixUpLamination runs.
  spanTimberData.LaminationType = span_timber_data::LaminationFromConnection(r.ConnectionName);
  spanTimberData.EMC = r.EMC;
  // The record has no green flag of its own that is read here, so a positive EMC stands for it: 25
  // sets the flag, 0 clears it.
  spanTimberData.TimberRemainGreen = r.EMC > 0;
  spanTimberData.PoleShaved = r.PoleShaved;
  // One flag of the record serves two fields: it marks the pole as shaved and also turns the
  // reinforcement on.
  p_Reinforcement->reinforcementData.ToApply = r.PoleShaved;
  p_Reinforcement->reinforcementData.NumberOf = r.numCant;
}

// ---- persistence ----

void MemberSpanCommonTimberDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // The children's order is part of the binary layout, with the base class's objects last;
  // swapping two of them would change the format of the stream.
  p_Facia->SaveIt(stream);
  p_CurvedBeam->SaveIt(stream);
  p_Reinforcement->SaveIt(stream);
  TimberDataClass::SaveItObjects(stream);
}

void MemberSpanCommonTimberDataClass::SaveIt(VeskMemoryStream& stream) {
  // The base class's data comes before this record, and RestoreIt reads in the same order. The two
  // must be changed together.
  TimberDataClass::SaveIt(stream);
  WriteSaveRecord(stream, spanTimberData);
}

void MemberSpanCommonTimberDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  TimberDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, spanTimberData, "MemberSpanCommonTimberDataClass");
}

void MemberSpanCommonTimberDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  TimberDataClass::SaveXMLAttributes(attributes);
  MemberSpanCommonTimberDataSaveDataTypeFields().SaveAttributes(&spanTimberData, attributes);
}

void MemberSpanCommonTimberDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Facia->SaveToXML(writer);
  // A material the libraries lack keeps both children: its kind is unknown
  // until the name is repaired, and a save must not drop them.
  const TimberMaterialClass* m = material();
  const bool kindUnknown = !m && !timberData.TimberMaterialName.IsEmpty();
  if (kindUnknown || (m && m->timberSolid())) p_CurvedBeam->SaveToXML(writer);
  if (kindUnknown || timberIBeam()) p_Reinforcement->SaveToXML(writer);
  TimberDataClass::SaveXMLObjects(writer, progress);
}

void MemberSpanCommonTimberDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // This attribute belongs to the reinforcement child, so it is taken out before the field table
  // and the base class are asked. A reinforcement object restored afterwards replaces the child
  // and with it this number.
  if (VeskSameText(name, u"NumberOfReinforcements")) {
    p_Reinforcement->reinforcementData.NumberOf = XMLTextToInteger(value);
    return;
  }
  // The table returns false for a name it does not know, which passes the attribute on to the base
  // class.
  if (!MemberSpanCommonTimberDataSaveDataTypeFields().RestoreAttribute(&spanTimberData, name, value)) {
    TimberDataClass::RestoreAttribute(name, value);
    return;
  }
  // Older files keep the reinforcement's apply flag in the pole-shaved one.
  if (VeskSameText(name, u"PoleShaved")) p_Reinforcement->reinforcementData.ToApply = spanTimberData.PoleShaved;
}

void MemberSpanCommonTimberDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // For each kind handled here the IsA test is what permits the static cast. The child gets this
  // object as parent, ownership moves over through release, and reset destroys the child it
  // replaces. A null or any other kind goes to the base class.
  if (child && child->IsA(FaciaDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_Facia.reset(static_cast<FaciaDataClass*>(child.release()));
    return;
  }
  if (child && child->IsA(VeskCompTimberReinforcementDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_Reinforcement.reset(static_cast<VeskCompTimberReinforcementDataClass*>(child.release()));
    return;
  }
  if (child && child->IsA(CurvedBeamDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_CurvedBeam.reset(static_cast<CurvedBeamDataClass*>(child.release()));
    return;
  }
  if (child && child->IsA(VeskCompMemberNotchClass::StaticClassInfo())) {
    child->setParent(this);
    p_Notch.reset(static_cast<VeskCompMemberNotchClass*>(child.release()));
    return;
  }
  TimberDataClass::RestoreObject(std::move(child));
}

void MemberSpanCommonTimberDataClass::FixUp() {
  TimberDataClass::FixUp();
  // The library is found by way of the parents, so the lamination is linked here and not while the
  // data is being read.
  FixUpLamination();
  p_Facia->FixUp();
  LinkStoredNames();
}

void MemberSpanCommonTimberDataClass::StoreSaveData() {
  TimberDataClass::StoreSaveData();
  // Without a link the stored type is kept, so a lamination the library lacks is not lost by
  // saving.
  if (p_Lamination) spanTimberData.LaminationType = p_Lamination->laminationType();
  p_Facia->StoreSaveData();
}

void MemberSpanCommonTimberDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  TimberDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<MemberSpanCommonTimberDataClass*>(target);
  // Another kind of timber data has received what the base class can paste and gets nothing more;
  // pasting onto itself ends here too.
  if (!to || to == this) return;
  // The linked lamination takes precedence over the stored type, which is used only when there is
  // no link.
  to->spanTimberData.LaminationType = p_Lamination ? p_Lamination->laminationType() : spanTimberData.LaminationType;
  to->setEMC(EMC());
  to->setTimberRemainGreen(timberRemainGreen());
  to->setPoleShaved(poleShaved());
  to->setApplyTemperature(applyTemperature());
  // The target keeps its own child objects and only their properties are overwritten, so parents
  // and ownership stay as they are.
  p_Facia->PastePropertiesTo(to->p_Facia.get(), copyName);
  p_CurvedBeam->PastePropertiesTo(to->p_CurvedBeam.get(), copyName);
  p_Reinforcement->PastePropertiesTo(to->p_Reinforcement.get(), copyName);
  to->SetToRedraw();
}

void MemberSpanCommonTimberDataClass::SetToCalculate() {
  TimberDataClass::SetToCalculate();
  // Cleared after the base call, so the build-up counts as not calculated on return, whatever that
  // call has done.
  p_BuildUpCalculated = false;
}
