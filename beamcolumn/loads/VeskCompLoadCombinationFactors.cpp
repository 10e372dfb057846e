/*
 * Supplies the dead-load, live-load and K1 factors of a load-combination heading, with its
 * deflection limits and flags. A heading owns three factor sets, one each for working stress,
 * limit-state strength and limit-state serviceability, and passes defaulting, comparing, pasting,
 * saving and reading of older beam records on to them. Default K1 values come from the material
 * code of the job model found from the object, and the limits in force may come from the member's
 * timber profile instead of the stored record. Property setters mark the object modified and due
 * for calculation, while defaulting and attribute restoring write the records directly.
 */
#include "VeskCompLoadCombinationFactors.h"

#include "LoadInputValues.h"
#include "TBeamDetails.h"
#include "VeskCompDeflection.h"
#include "VeskCompLoadCombinationData.h"  // IsDefaultHeadingName
#include "VeskCompLoadTypes.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskJobModelServices.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompFactorsClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompWorkingStressFactorsClass, VeskCompFactorsClass)
VESK_CLASS_IMPL(VeskCompLSStrengthFactorsClass, VeskCompFactorsClass)
VESK_CLASS_IMPL(VeskCompLSServiceabilityFactorsClass, VeskCompFactorsClass)
VESK_CLASS_IMPL(VeskCompLoadCombinationFactorsClass, VeskObjectClass)

std::span<const double> K1ChoiceTable(MaterialCodeTypeSet code, bool workingStress, bool joint) {
  // The first entry of each table is its default, taken through front(), so reordering a table
  // changes the defaults. The arrays are static because the returned span only points at them.
  static const double auWorkingBeam[] = {1.0, 1.4, 1.65, 1.7, 1.75, 1.75};
  static const double auLimitBeam[] = {0.57, 0.8, 0.94, 0.97, 1.0, 1.0};
  static const double auJoint[] = {0.57, 0.69, 0.77, 0.86, 1.0, 1.14};
  static const double nzWorkingBeam[] = {1.0, 1.4, 1.75};
  static const double nzOther[] = {0.6, 0.8, 1.0};
  // New Zealand has a table of its own only for working-stress beams; its joints and both
  // limit-state sets share nzOther.
  if (code == mct_NewZealand) return workingStress && !joint ? std::span<const double>(nzWorkingBeam) : nzOther;
  // Joints are settled before the design method is looked at, so both methods get the same joint
  // values.
  if (joint) return auJoint;
  return workingStress ? std::span<const double>(auWorkingBeam) : auLimitBeam;
}

namespace load_headings {

constexpr double kHeadingOneDeadLoad = 1.35;  // AS/NZS 1170.0 cl 4.2.2(a): 1.35 G
// SetDefaultHeading writes these two limits and hasChanged compares against them; if the two
// disagreed, an untouched heading 1 would count as changed.
constexpr double kHeadingOneLimit = 12.5;
constexpr double kHeadingOneRatio = 300;

// In the user-defined set (kind 1) a value of 0 or less means not given and leaves the current
// one. The other kinds are taken as they stand: a live-load factor of 0 keeps 1.5 in a default
// strength set for kind 1, but becomes 0 for kind 2.
bool HeadingValueTaken(int kind, double value) { return kind != 1 || value > 0; }

// The heading set of an older beam record that kind (1 to 3) names.
struct LegacyHeadingSet {
  // These are references into the record, so a set must not outlive the TBeamDetails it was made
  // from.
  const THeadingArray<QString>& heading;
  const THeadingArray<TLoadModFactorSet>& factors;
  const THeadingArray<TK1Pair>& k1;
  const THeadingArray<bool>& applyToOther;
  const THeadingArray<TDeflectionLimitRec>& limits;
  const THeadingArray<double>& cantLimits;
  const THeadingArray<bool>* modifyByPitch;  // none for the applied set
};

// Kind 3 falls under default, as would any other number; the callers reject kinds outside 1 to 3
// first.
LegacyHeadingSet LegacyHeadings(const TBeamDetails& r, int kind) {
  switch (kind) {
    case 1:
      return {r.UserDefinedLoadCombHeading, r.UserDefinedLoadModFactors,         r.UserDefinedK1,
              r.UserDefinedApplyLoadsToOtherMembers, r.UserDefinedDeflectionArray, r.UserDefinedCantDeflectionLimit,
              &r.UserDefinedModifyLCombByPitch};
    case 2:
      return {r.AppliedLoadCombHeading,          r.AppliedLoadModFactors,  r.AppliedK1,
              r.AppliedApplyLoadsToOtherMembers, r.AppliedDeflectionArray, r.AppliedCantDeflectionLimit,
              nullptr};
    default:
      return {r.ReactionsLoadCombHeading,          r.ReactionsLoadModFactors,  r.ReactionsK1,
              r.ReactionsApplyLoadsToOtherMembers, r.ReactionsDeflectionArray, r.ReactionsCantDeflectionLimit,
              &r.ReactionsModifyLCombByPitch};
  }
}

}  // namespace load_headings

// ---- factor set ----

VeskCompFactorsClass::VeskCompFactorsClass(VeskObjectClass* parent, double defDeadLoad, double defLiveLoad)
    : VeskObjectClass(parent) {
  // The class defaults must be in the record before SetDefaults runs, because it copies them into
  // the working factors.
  factorsData.DefDeadLoad = defDeadLoad;
  factorsData.DefLiveLoad = defLiveLoad;
  SetDefaults();
}

void VeskCompFactorsClass::SetValue(std::size_t offset, double value) {
  // The record is packed to 4 bytes, which puts DeadLoad at offset 4, where a double may be
  // misaligned. The field is therefore named by its offset and not passed as a double reference.
  // When nothing is stored, no recalculation is asked for.
  if (!StorePackedReal(&factorsData, offset, value)) return;
  SetModified();
  SetToCalculate();
}

bool VeskCompFactorsClass::DefaultK1(double& beam, double& joint) const {
  const IVeskJobModelServices* job = FindJobModel(this);
  // Without a job model there is no material code to choose by: beam and joint stay untouched and
  // the caller has to test the result.
  if (!job) return false;
  const MaterialCodeTypeSet code = job->materialCodeType();
  beam = K1ChoiceTable(code, isWorkingStress(), false).front();
  joint = K1ChoiceTable(code, isWorkingStress(), true).front();
  return true;
}

namespace {
// Compares what the base object holds: name, colour and the three state flags. Numbers are left to
// the callers.
bool SameObject(const VeskObjectClass& a, const VeskObjectClass& b) {
  const VeskObjectSaveDataType &x = a.saveData, &y = b.saveData;
  return x.Name == y.Name && x.Color == y.Color && x.Selected == y.Selected && x.Visible == y.Visible &&
         x.Process == y.Process;
}
}  // namespace

// Equality is exact here, unlike the LoadRealDiffers test in hasChanged. The class defaults count
// too, so a strength and a working-stress set with equal factors in use still differ.
bool VeskCompFactorsClass::SameAs(const VeskCompFactorsClass& other) const {
  const VeskCompFactorsSaveDataType &a = factorsData, &b = other.factorsData;
  return SameObject(*this, other) && a.DeadLoad == b.DeadLoad && a.LiveLoad == b.LiveLoad && a.K1Beam == b.K1Beam &&
         a.K1Joint == b.K1Joint && a.DefDeadLoad == b.DefDeadLoad && a.DefLiveLoad == b.DefLiveLoad;
}

// The caller gives the code, so this works without a job model. It replaces K1 values set by hand
// and does not mark the set modified.
void VeskCompFactorsClass::SetDefaultK1(MaterialCodeTypeSet code) {
  factorsData.K1Beam = K1ChoiceTable(code, isWorkingStress(), false).front();
  factorsData.K1Joint = K1ChoiceTable(code, isWorkingStress(), true).front();
}

void VeskCompFactorsClass::SetDefaults() {
  double beam = 0, joint = 0;
  // Without a job model K1 keeps what it had, while the load factors below are reset in either
  // case.
  if (DefaultK1(beam, joint)) {
    factorsData.K1Beam = beam;
    factorsData.K1Joint = joint;
  }
  factorsData.DeadLoad = factorsData.DefDeadLoad;
  factorsData.LiveLoad = factorsData.DefLiveLoad;
}

bool VeskCompFactorsClass::hasChanged() const {
  if (VeskObjectClass::hasChanged() || LoadRealDiffers(factorsData.DeadLoad, factorsData.DefDeadLoad) ||
      LoadRealDiffers(factorsData.LiveLoad, factorsData.DefLiveLoad))
    return true;
  double beam = 0, joint = 0;
  // K1 is measured against the job's present code, and not at all without a job. A joint K1 of
  // 0.57, the Australian default, is compared with 0.6 once the job is set to New Zealand.
  return DefaultK1(beam, joint) &&
         (LoadRealDiffers(factorsData.K1Beam, beam) || LoadRealDiffers(factorsData.K1Joint, joint));
}

void VeskCompFactorsClass::SetPropertiesFromRecord(const TBeamDetails& record, int index, int kind) {
  if (index < 1 || index > kLoadCombinationCount || kind < 1 || kind > 3) return;
  // Headings are numbered from 1 but the arrays start at 0, so index 1 reads element 0.
  const size_t h = size_t(index - 1);
  const load_headings::LegacyHeadingSet set = load_headings::LegacyHeadings(record, kind);
  const TLoadModFactors& f = set.factors[h][size_t(legacySlot())];
  // The older record holds one K1 for each method: element 1 is working stress, and element 0
  // serves both strength and serviceability. Beam and joint get the same value below.
  const double k1 = set.k1[h][isWorkingStress() ? 1 : 0];
  if (load_headings::HeadingValueTaken(kind, f.DeadLoad)) factorsData.DeadLoad = f.DeadLoad;
  if (load_headings::HeadingValueTaken(kind, f.LiveLoad)) factorsData.LiveLoad = f.LiveLoad;
  if (load_headings::HeadingValueTaken(kind, k1)) {
    factorsData.K1Beam = k1;
    factorsData.K1Joint = k1;
  }
}

void VeskCompFactorsClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<VeskCompFactorsClass*>(target)) {
    // The setters mark the target when a value is stored. DefDeadLoad and DefLiveLoad are not
    // pasted, so the target goes on measuring changes against its own class's defaults.
    t->setDeadLoad(deadLoad());
    t->setLiveLoad(liveLoad());
    t->setK1Beam(k1Beam());
    t->setK1Joint(k1Joint());
  }
}

void VeskCompFactorsClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The record follows the base data, and RestoreIt must read the two in the same order.
  WriteSaveRecord(stream, factorsData);
}

void VeskCompFactorsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, factorsData, "VeskCompFactorsClass");
}

void VeskCompFactorsClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // A load factor left out equals the set's own default, which a newly made set already holds. K1
  // has no default in the record to compare with, so it is written every time.
  attributes.AddRealIfNot(QStringLiteral("DeadLoad"), factorsData.DeadLoad, factorsData.DefDeadLoad);
  attributes.AddRealIfNot(QStringLiteral("LiveLoad"), factorsData.LiveLoad, factorsData.DefLiveLoad);
  attributes.AddReal(QStringLiteral("K1Beam"), factorsData.K1Beam);
  attributes.AddReal(QStringLiteral("K1Joint"), factorsData.K1Joint);
}

void VeskCompFactorsClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go straight into the record and not through the setters, so reading them does not
  // itself ask for a calculation.
  if (VeskSameText(name, u"DeadLoad"))
    factorsData.DeadLoad = XMLTextToReal(value);
  else if (VeskSameText(name, u"LiveLoad"))
    factorsData.LiveLoad = XMLTextToReal(value);
  else if (VeskSameText(name, u"K1Beam"))
    factorsData.K1Beam = XMLTextToReal(value);
  else if (VeskSameText(name, u"K1Joint"))
    factorsData.K1Joint = XMLTextToReal(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- heading ----

VeskCompLoadCombinationFactorsClass::VeskCompLoadCombinationFactorsClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_WorkingStress(std::make_unique<VeskCompWorkingStressFactorsClass>(this)),
      p_LSStrength(std::make_unique<VeskCompLSStrengthFactorsClass>(this)),
      p_LSServiceability(std::make_unique<VeskCompLSServiceabilityFactorsClass>(this)) {
  // While a factor set is being constructed, isWorkingStress still answers for the base class, so
  // the limit-state sets may have taken working-stress K1 values. This second pass runs on
  // finished objects: under a job with a code other than New Zealand, the strength set's beam K1
  // goes from 1.0 to 0.57.
  SetDefaults();
}

VeskCompLoadCombinationFactorsClass::~VeskCompLoadCombinationFactorsClass() = default;

// The number, the combination number and the import mark stay.
void VeskCompLoadCombinationFactorsClass::SetDefaults() {
  ClearName();
  // The three kept values are carried into a fresh record, which then replaces the old one whole.
  // Axial loads and the reaction text are therefore cleared along with the limits and flags.
  VeskCompLoadCombinationFactorsSaveDataType defaults{};
  defaults.Import = headingData.Import;
  defaults.Number = headingData.Number;
  defaults.CombinationNumber = headingData.CombinationNumber;
  headingData = defaults;
  p_WorkingStress->SetDefaults();
  p_LSStrength->SetDefaults();
  p_LSServiceability->SetDefaults();
}

void VeskCompLoadCombinationFactorsClass::SetDefaultHeading(int n) {
  // Only the values named here are written, so limits and factors edited earlier survive unless
  // SetDefaults ran first. The heading's Number is not set either; hasChanged checks the name
  // against it, so "BC2" counts as unchanged only while Number is 2.
  if (n == 1) {
    saveData.Name.Assign(QStringLiteral("DL"));
    p_LSStrength->factorsData.DeadLoad = load_headings::kHeadingOneDeadLoad;
    headingData.DeflLimit = load_headings::kHeadingOneLimit;
    headingData.DeflRatio = load_headings::kHeadingOneRatio;
    headingData.DeflLimitCan = load_headings::kHeadingOneLimit;
  } else {
    saveData.Name.Assign(QStringLiteral("BC") + QString::number(n));
  }
}

void VeskCompLoadCombinationFactorsClass::SetValue(std::size_t offset, double value) {
  // This changes the stored limit only; deflLimit and deflRatio go on answering from the
  // deflection table while it gives a value.
  if (!StorePackedReal(&headingData, offset, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskCompLoadCombinationFactorsClass::SetFlag(bool& field, bool value) {
  // Setting a flag to the value it already has must not ask for a new calculation.
  if (field == value) return;
  field = value;
  SetModified();
  SetToCalculate();
}

bool VeskCompLoadCombinationFactorsClass::ReadsDeflectionTable(const IVeskCompMemberLoadInput* member) {
  // A null member is allowed and answers false, which TableValue relies on before it uses the
  // member.
  if (!member || !member->useVeskDLDLoadStructure()) return false;
  const VeskCompTimberProfileClass* profile = member->currentTimberProfile();
  // A profile named exactly "System" is left out even when it has a deflection table.
  return profile && profile->deflection() && profile->name() != QStringLiteral("System");
}

double VeskCompLoadCombinationFactorsClass::TableValue(bool ratio) const {
  const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this);
  // A result of 0 stands for no table value, and the callers then fall back on the stored limit.
  if (!ReadsDeflectionTable(member)) return 0;
  const VeskCompTimberProfileClass* profile = member->currentTimberProfile();
  // The serviceability set's K1 plays no part: limit states look the table up by the strength
  // set's beam K1, any other method by the working-stress one.
  const double k1 = member->markDesignMethod() == dmt_LimitState ? p_LSStrength->k1Beam() : p_WorkingStress->k1Beam();
  return ratio ? profile->deflection()->DeflectionRatio(k1) : profile->deflection()->DeflectionLimit(k1);
}

double VeskCompLoadCombinationFactorsClass::deflLimit() const {
  const double v = TableValue(false);
  // A table value below 1e-6, negative ones included, counts as none.
  return v >= 1e-6 ? v : headingData.DeflLimit;
}

double VeskCompLoadCombinationFactorsClass::deflRatio() const {
  // The ratio is looked up apart from the limit, so one may come from the table while the other is
  // the stored value.
  const double v = TableValue(true);
  return v >= 1e-6 ? v : headingData.DeflRatio;
}

bool VeskCompLoadCombinationFactorsClass::SameAs(const VeskCompLoadCombinationFactorsClass& other) const {
  // The stored limits are compared, not those in force. Number and CombinationNumber count as
  // well, so two headings alike in all but their position are not the same.
  const VeskCompLoadCombinationFactorsSaveDataType &a = headingData, &b = other.headingData;
  return SameObject(*this, other) && a.DeflLimit == b.DeflLimit && a.DeflRatio == b.DeflRatio &&
         a.DeflLimitCan == b.DeflLimitCan && a.ApplyToOther == b.ApplyToOther && a.ModifyByPitch == b.ModifyByPitch &&
         a.DeadLoadOnly == b.DeadLoadOnly && a.ActualAxialLoad == b.ActualAxialLoad &&
         a.ElasticAxialLoad == b.ElasticAxialLoad && a.ReactValue == b.ReactValue && a.Import == b.Import &&
         a.Number == b.Number && a.CombinationNumber == b.CombinationNumber &&
         p_WorkingStress->SameAs(*other.p_WorkingStress) && p_LSStrength->SameAs(*other.p_LSStrength) &&
         p_LSServiceability->SameAs(*other.p_LSServiceability);
}

bool VeskCompLoadCombinationFactorsClass::hasDefaultHeading() const { return IsDefaultHeadingName(name()); }

bool VeskCompLoadCombinationFactorsClass::hasChanged() const {
  using namespace load_headings;
  bool changed = VeskObjectClass::hasChanged();
  const QString n = name();
  const auto& d = headingData;
  // Heading 1 has a name and limits of its own. Any other may be "BC" or "LC" with its number: for
  // Number 3 both "BC3" and "LC3" are unchanged, while "BC4" is a change.
  if (d.Number == 1) {
    changed = changed || !VeskSameText(n, u"DL") || LoadRealDiffers(d.DeflLimit, kHeadingOneLimit) ||
              LoadRealDiffers(d.DeflRatio, kHeadingOneRatio) || LoadRealDiffers(d.DeflLimitCan, kHeadingOneLimit);
  } else {
    const VeskCompLoadCombinationFactorsSaveDataType defaults{};
    const QString number = QString::number(d.Number);
    changed = changed || (!VeskSameText(n, QStringLiteral("BC") + number) &&
                          !VeskSameText(n, QStringLiteral("LC") + number)) ||
              LoadRealDiffers(d.DeflLimit, defaults.DeflLimit) || LoadRealDiffers(d.DeflRatio, defaults.DeflRatio) ||
              LoadRealDiffers(d.DeflLimitCan, defaults.DeflLimitCan);
  }
  // ApplyToOther is true by default, so here it is the cleared flag that counts as a change. Axial
  // loads, reaction text, import mark and combination number are not looked at here.
  return changed || p_WorkingStress->hasChanged() || p_LSStrength->hasChanged() || p_LSServiceability->hasChanged() ||
         !d.ApplyToOther || d.ModifyByPitch || d.DeadLoadOnly;
}

void VeskCompLoadCombinationFactorsClass::SetPropertiesFromRecord(const TBeamDetails& record, int index, int kind) {
  if (index < 1 || index > kLoadCombinationCount || kind < 1 || kind > 3) return;
  // The mark is switched off while the values are copied and put back as it was at the end. An
  // early return added in between would leave it off.
  const bool modify = modifySelf();
  setModifySelf(false);
  const size_t h = size_t(index - 1);
  const load_headings::LegacyHeadingSet set = load_headings::LegacyHeadings(record, kind);
  const QString& heading = set.heading[h];
  const TDeflectionLimitRec& limit = set.limits[h];
  const double cant = set.cantLimits[h];
  // A blank user-defined heading keeps the present name; the other kinds take even an empty one.
  if (kind != 1 || !heading.trimmed().isEmpty()) saveData.Name.Assign(heading);
  if (load_headings::HeadingValueTaken(kind, limit.Limit)) headingData.DeflLimit = limit.Limit;
  if (load_headings::HeadingValueTaken(kind, limit.Ratio)) headingData.DeflRatio = limit.Ratio;
  if (load_headings::HeadingValueTaken(kind, cant)) headingData.DeflLimitCan = cant;
  // A flag cannot show that it was not given, so it is taken for every kind.
  headingData.ApplyToOther = set.applyToOther[h];
  // The applied set has no pitch flag, and the present one then stays.
  if (set.modifyByPitch) headingData.ModifyByPitch = (*set.modifyByPitch)[h];
  p_WorkingStress->SetPropertiesFromRecord(record, index, kind);
  p_LSStrength->SetPropertiesFromRecord(record, index, kind);
  p_LSServiceability->SetPropertiesFromRecord(record, index, kind);
  setModifySelf(modify);
}

void VeskCompLoadCombinationFactorsClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompLoadCombinationFactorsClass*>(target);
  if (!t) return;
  // The limits in force are pasted, not the stored ones, so a target whose member reads no table
  // still answers the same limits as the source.
  t->headingData.DeflLimit = deflLimit();
  t->headingData.DeflRatio = deflRatio();
  t->headingData.DeflLimitCan = headingData.DeflLimitCan;
  t->headingData.CombinationNumber = headingData.CombinationNumber;
  t->headingData.ApplyToOther = headingData.ApplyToOther;
  t->headingData.ModifyByPitch = headingData.ModifyByPitch;
  t->headingData.DeadLoadOnly = headingData.DeadLoadOnly;
  // The factor sets are pasted without their names, whatever copyName says.
  p_WorkingStress->PastePropertiesTo(t->p_WorkingStress.get(), false);
  p_LSStrength->PastePropertiesTo(t->p_LSStrength.get(), false);
  p_LSServiceability->PastePropertiesTo(t->p_LSServiceability.get(), false);
  // The record was written directly above, so the marks the setters would have made are made here.
  // Number, import mark, axial loads and reaction text stay the target's own.
  t->SetModified();
  t->SetToCalculate();
}

void VeskCompLoadCombinationFactorsClass::SaveItObjects(VeskMemoryStream& stream) {
  // The order here is not what tells the sets apart on reading; RestoreObject goes by class.
  p_WorkingStress->SaveIt(stream);
  p_LSStrength->SaveIt(stream);
  p_LSServiceability->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompLoadCombinationFactorsClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, headingData);
}

void VeskCompLoadCombinationFactorsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, headingData, "VeskCompLoadCombinationFactorsClass");
}

void VeskCompLoadCombinationFactorsClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // The restored set replaces the one made by the constructor, so a pointer got earlier from
  // workingStress() and its like is no longer valid. A child of another class is dropped.
  if (child->IsA(VeskCompWorkingStressFactorsClass::StaticClassInfo()))
    p_WorkingStress = TakeAs<VeskCompWorkingStressFactorsClass>(child);
  else if (child->IsA(VeskCompLSStrengthFactorsClass::StaticClassInfo()))
    p_LSStrength = TakeAs<VeskCompLSStrengthFactorsClass>(child);
  else if (child->IsA(VeskCompLSServiceabilityFactorsClass::StaticClassInfo()))
    p_LSServiceability = TakeAs<VeskCompLSServiceabilityFactorsClass>(child);
}

void VeskCompLoadCombinationFactorsClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // A plain record supplies the values that may be left out. The comparison is the same for
  // heading 1, so its 12.5 and 300 are written although they are that heading's defaults, and a
  // new heading reads them back without knowing its number.
  const VeskCompLoadCombinationFactorsSaveDataType defaults{};
  attributes.AddInteger(QStringLiteral("Number"), headingData.Number);
  attributes.AddRealIfNot(QStringLiteral("DeflLimit"), headingData.DeflLimit, defaults.DeflLimit);
  attributes.AddRealIfNot(QStringLiteral("DeflRatio"), headingData.DeflRatio, defaults.DeflRatio);
  attributes.AddRealIfNot(QStringLiteral("DeflLimitCan"), headingData.DeflLimitCan, defaults.DeflLimitCan);
  attributes.AddBooleanIfNot(QStringLiteral("ApplyToOther"), headingData.ApplyToOther, defaults.ApplyToOther);
  attributes.AddBooleanIfNot(QStringLiteral("ModifyByPitch"), headingData.ModifyByPitch, defaults.ModifyByPitch);
  attributes.AddBooleanIfNot(QStringLiteral("DeadLoadOnly"), headingData.DeadLoadOnly, defaults.DeadLoadOnly);
  attributes.AddIntegerIfNot(QStringLiteral("Color"), color(), GetDefaultColor());
}

void VeskCompLoadCombinationFactorsClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_WorkingStress->SaveToXML(writer);
  p_LSStrength->SaveToXML(writer);
  p_LSServiceability->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompLoadCombinationFactorsClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Number"))
    setNumber(XMLTextToInteger(value));
  else if (VeskSameText(name, u"DeflLimit"))
    headingData.DeflLimit = XMLTextToReal(value);
  else if (VeskSameText(name, u"DeflRatio"))
    headingData.DeflRatio = XMLTextToReal(value);
  else if (VeskSameText(name, u"DeflLimitCan"))
    headingData.DeflLimitCan = XMLTextToReal(value);
  else if (VeskSameText(name, u"ApplyToOther"))
    headingData.ApplyToOther = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ModifyByPitch"))
    headingData.ModifyByPitch = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"DeadLoadOnly"))
    headingData.DeadLoadOnly = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
