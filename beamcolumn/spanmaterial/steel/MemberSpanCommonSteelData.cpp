/*
 * Holds the steel choice of a span with its design factor overrides and hands both to the engine
 * as plain numbers. A changed override marks the object modified and calls SetToCalculate, which
 * drops the cached section; the next read of Ixx or neutralAxis works it out again. Automatic
 * selection steps through candidate sizes and grades kept beside the chosen ones until
 * SetAutoMaterialProperty adopts them. UpdateSpanDataProperties fills the engine record and notes
 * a missing library value instead of showing it. Saving, loading, comparing and pasting let the
 * base class do its part first.
 */
#include "MemberSpanCommonSteelData.h"

#include <algorithm>
#include <cmath>

#include "BuiltUpSteelProperties.h"
#include "SpanHandOverUnits.h"
#include "SpanMaterialData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TBeamDetails.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompMaterialLookup.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskInputCheck.h"
#include "VeskStream.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MemberSpanCommonSteelDataClass, SteelDataClass)

MemberSpanCommonSteelDataClass::MemberSpanCommonSteelDataClass(VeskObjectClass* parent) : SteelDataClass(parent) {
  // Taken from the record itself, so the stored size follows when a field is added.
  spanSteelData.recordSize = sizeof(spanSteelData);
}

// ---- overrides of the design factors ----

void MemberSpanCommonSteelDataClass::MarkOverrideChanged() {
  SetModified();
  SetToCalculate();
}

// The store comes before the marks so that a recalculation sees the new value.
#define VESK_SPAN_STEEL_REAL_SETTER(setter, field)                      \
  void MemberSpanCommonSteelDataClass::setter(double value) {           \
    if (std::abs(spanSteelData.field - value) <= 1e-6) return;          \
    spanSteelData.field = value;                                        \
    MarkOverrideChanged();                                              \
  }
// Flags are compared exactly, while the real setter ignores differences up to 1e-6, so entering
// the same number again starts no recalculation.
#define VESK_SPAN_STEEL_FLAG_SETTER(setter, field)                      \
  void MemberSpanCommonSteelDataClass::setter(bool value) {             \
    if (spanSteelData.field == value) return;                           \
    spanSteelData.field = value;                                        \
    MarkOverrideChanged();                                              \
  }
// A value and its Apply flag are set independently: storing a kt does not switch it on, and
// switching the flag off keeps the number for later.
VESK_SPAN_STEEL_REAL_SETTER(setOverRideKt, OverRideKt)
VESK_SPAN_STEEL_REAL_SETTER(setOverRideKl, OverRideKl)
VESK_SPAN_STEEL_REAL_SETTER(setOverRideKr, OverRideKr)
VESK_SPAN_STEEL_REAL_SETTER(setOverRideBm, OverRideBm)
VESK_SPAN_STEEL_REAL_SETTER(setOverRideAm, OverRideAm)
VESK_SPAN_STEEL_FLAG_SETTER(setApplyOverRideKt, ApplyOverRideKt)
VESK_SPAN_STEEL_FLAG_SETTER(setApplyOverRideKl, ApplyOverRideKl)
VESK_SPAN_STEEL_FLAG_SETTER(setApplyOverRideKr, ApplyOverRideKr)
VESK_SPAN_STEEL_FLAG_SETTER(setApplyOverRideBm, ApplyOverRideBm)
VESK_SPAN_STEEL_FLAG_SETTER(setApplyOverRideAm, ApplyOverRideAm)
#undef VESK_SPAN_STEEL_REAL_SETTER
#undef VESK_SPAN_STEEL_FLAG_SETTER

// ---- section ----

double MemberSpanCommonSteelDataClass::Ixx() const {
  // Worked out on first read and kept. Ixx and neutralAxis share one flag, so whichever is read
  // first fills both.
  if (!p_SectionValid) CalculateBuildUpProperties();
  return p_Ixx;
}

double MemberSpanCommonSteelDataClass::neutralAxis() const {
  if (!p_SectionValid) CalculateBuildUpProperties();
  return p_NeutralAxis;
}

// The only place that raises p_SectionValid in this class's code here. The flag covers both
// numbers, so they have to be stored together.
void MemberSpanCommonSteelDataClass::SetBuildUpProperties(double ixx, double neutralAxis) const {
  p_Ixx = ixx;
  p_NeutralAxis = neutralAxis;
  p_SectionValid = true;
}

// Treats the span as the chosen section alone, without plates or further pieces. Without a size,
// zeros are cached as a valid result and stay until the flag is dropped again, so a later change
// of size has to reach SetToCalculate or one of the fix-up methods.
void MemberSpanCommonSteelDataClass::CalculateBuildUpProperties() const {
  const SteelMaterialSizeClass* size = materialSize();
  if (!size) {
    SetBuildUpProperties(0, 0);
    return;
  }
  SetBuildUpProperties(size->Ixx(), BuiltUpCentroidHeight(size->Ixx_u(), size->Zxx_u(), size->depth()));
}

void MemberSpanCommonSteelDataClass::SetToCalculate() {
  // When modifySelf() is false nothing is done at all, and the cached section stays in use.
  if (!modifySelf()) return;
  SteelDataClass::SetToCalculate();
  p_SectionValid = false;
}

// The flag is dropped after the base call, so that a section read while the base is still at work
// does not outlive the fix-up.
void MemberSpanCommonSteelDataClass::FixUp() {
  SteelDataClass::FixUp();
  p_SectionValid = false;
}

void MemberSpanCommonSteelDataClass::FixUpMissingData() {
  SteelDataClass::FixUpMissingData();
  p_SectionValid = false;
}

// The libraries of the model this object belongs to win; the base class is asked only when none
// are found.
IVeskMaterialLibraries* MemberSpanCommonSteelDataClass::materialCollection() const {
  if (IVeskMaterialLibraries* libraries = FindModelMaterialCollection(this)) return libraries;
  return SteelDataClass::materialCollection();
}

// ---- automatic size selection ----

void MemberSpanCommonSteelDataClass::AutoResetMaterialProperty(AutoSelectItemTypeSet item) {
  // Starts the candidates from the present choice. The number of sections has no candidate of its
  // own, since it is stepped directly in the choice data.
  if (item == asit_SteelSize) p_AutoSize = materialSize();
  if (item == asit_SteelGrade) p_AutoGrade = materialGrade();
}

bool MemberSpanCommonSteelDataClass::ResetMaterialProperty(const VeskCompAutoSelectClass& selection,
                                                           AutoSelectItemTypeSet item) {
  // An item type not listed here reports success, while SetNextMaterialProperty reports no further
  // value for it, so it counts as having just one candidate.
  switch (item) {
    case asit_SteelSize: return FirstAutoSize(selection);
    case asit_SteelGrade: return FirstAutoGrade();
    case asit_SteelNumberOf: return ResetAutoNumberOf(selection);
    default: return true;
  }
}

bool MemberSpanCommonSteelDataClass::SetNextMaterialProperty(const VeskCompAutoSelectClass& selection,
                                                             AutoSelectItemTypeSet item) {
  // False means that the item has no further value; the candidate reached last is then left in
  // place.
  switch (item) {
    case asit_SteelSize: return NextAutoSize(selection);
    case asit_SteelGrade: return NextAutoGrade();
    case asit_SteelNumberOf: return NextAutoNumberOf(selection);
    default: return false;
  }
}

// Size before grade, because grades belong to a size: the grade methods below read them from
// materialSize().
void MemberSpanCommonSteelDataClass::SetAutoMaterialProperty() {
  setMaterialSize(autoMaterialSize());
  setMaterialGrade(autoMaterialGrade());
}

bool MemberSpanCommonSteelDataClass::FirstAutoSize(const VeskCompAutoSelectClass& selection) {
  SteelMaterialClass* m = material();
  if (!m) return false;
  // Sorting has to come before the scan, as NextAutoSize carries on from the found size in the
  // order of the list.
  m->SortSizes(80);
  for (int i = 1; i <= m->numberOfSizes(); ++i) {
    SteelMaterialSizeClass* s = m->GetSize(i);
    if (!s->Validate(false)) continue;
    // Only the lower limits are tested here. With a minimum depth of 200, valid sizes of 150, 180
    // and 250 deep give the one of 250, provided its width fits too.
    const bool deep = selection.allDepth() || s->actualDepth() >= selection.minDepth();
    const bool wide = selection.allWidth() || s->actualWidth() >= selection.minWidth();
    if (deep && wide) {
      p_AutoSize = s;
      return true;
    }
  }
  return false;
}

bool MemberSpanCommonSteelDataClass::NextAutoSize(const VeskCompAutoSelectClass& selection) {
  SteelMaterialClass* m = material();
  // Needs a candidate to go on from, so FirstAutoSize or AutoResetMaterialProperty has to have set
  // one.
  if (!m || !autoMaterialSize()) return false;
  for (SteelMaterialSizeClass* s = m->GetNextSize(autoMaterialSize()); s; s = m->GetNextSize(s)) {
    if (!s->Validate(false)) continue;
    const bool deep = selection.allDepth() || s->actualDepth() <= selection.maxDepth();
    const bool wide = selection.allWidth() || s->actualWidth() <= selection.maxWidth();
    // Invalid sizes are skipped, but the first valid one above an upper limit ends the search and
    // leaves p_AutoSize alone. With a maximum depth of 300, a step from 250 to 310 returns false
    // without looking at the sizes behind it.
    if (!deep || !wide) return false;
    p_AutoSize = s;
    return true;
  }
  return false;
}

bool MemberSpanCommonSteelDataClass::FirstAutoGrade() {
  // The grades come from the chosen size, not from p_AutoSize, so a new size candidate has no
  // effect here until it has been adopted.
  SteelMaterialSizeClass* s = materialSize();
  if (!s) return false;
  for (int i = 1; i <= s->numberOfGrades(); ++i) {
    SteelMaterialGradeClass* g = s->GetGrade(i);
    if (g->isSet() && g->Validate(false)) {
      p_AutoGrade = g;
      return true;
    }
  }
  return false;
}

bool MemberSpanCommonSteelDataClass::NextAutoGrade() {
  SteelMaterialSizeClass* s = materialSize();
  // Goes on from the grade candidate within the chosen size; without either there is nothing to
  // step through.
  if (!s || !autoMaterialGrade()) return false;
  for (SteelMaterialGradeClass* g = s->GetNextGrade(autoMaterialGrade()); g; g = s->GetNextGrade(g)) {
    if (g->Validate(false)) {
      p_AutoGrade = g;
      return true;
    }
  }
  return false;
}

bool MemberSpanCommonSteelDataClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                                               const ReplaceMaterialDataRecord& replace) const {
  // The type test comes first, so the base comparison runs only for a set that holds steel.
  return set.materialType() == smt_Steel && SteelDataClass::HasSameDataForReplacement(set, replace);
}

bool MemberSpanCommonSteelDataClass::ResetAutoNumberOf(const VeskCompAutoSelectClass& selection) {
  // Written straight into the choice data, as there is no candidate field for the number.
  choiceData.NumberOf = AutoNumberOfFirst(selection.allNumberOf(), selection.minNumberOf());
  return true;
}

bool MemberSpanCommonSteelDataClass::NextAutoNumberOf(const VeskCompAutoSelectClass& selection) {
  const std::int32_t next = AutoNumberOfAfter(numberOf(), selection.allNumberOf(), selection.maxNumberOf());
  // 0 stands for no further number; the present one is then kept.
  if (next == 0) return false;
  setNumberOf(next);
  return true;
}

// ---- engine hand-over ----

void MemberSpanCommonSteelDataClass::UpdateSpanDataProperties(int loadAxis, SpanMaterialDataClass& r,
                                                              bool limitState) const {
  const SteelMaterialClass* m = material();
  const SteelMaterialSizeClass* s = materialSize();
  const SteelMaterialGradeClass* g = materialGrade();
  // Cleared before the early return, so a problem from an earlier hand-over is not reported again
  // for a choice that is now incomplete. In that case r keeps what it came with.
  p_HandOverProblem.clear();
  if (!m || !s || !g) return;
  const SteelType kind = m->typeOfSteel();
  r.spanData.TypeOfSteel = kind;
  r.spanData.ResidualStressType = m->residualStressType();
  // The engine's x fields describe the axis that is loaded, so loading about the other axis puts
  // the library's y values into them. For axis 0 the second moment is this object's own Ixx_u(),
  // otherwise it is that of the library size.
  if (loadAxis == 0) {
    r.basicData.EIxx = s->Ixx_u() * s->ymod();
    r.basicData.Zxx = s->Zxx_u();
    r.setIxx(Ixx_u());
  } else {
    r.basicData.EIxx = s->Iyy_u() * s->ymod();
    r.basicData.Zxx = s->Zyy_u();
    r.setIxx(s->Iyy_u());
  }
  r.basicData.Depth = s->depth();
  r.basicData.Width = s->width();
  r.basicData.CSA = s->csa();
  r.spanData.CSA = s->csa();
  r.spanData.Moisture = 0;
  r.basicData.YMod = s->ymod();
  // NumVertLams, NumHoriLams and Spacing are read from r and not set here, so the caller has to
  // fill them in beforehand.
  r.spanData.EffectiveDepth = r.basicData.NumVertLams * r.basicData.Depth;
  r.spanData.EffectiveWidth = r.basicData.NumHoriLams * r.basicData.Width;
  // Gaps lie only between sections, hence one fewer than the sections: two of width 100 with a
  // spacing of 10 give 2 * 100 + 1 * 10 = 210.
  if (numberOf() > 1) r.spanData.EffectiveWidth += (r.basicData.NumHoriLams - 1) * r.basicData.Spacing;
  r.spanData.PhiMoment = r.spanData.PhiTens = r.spanData.PhiShear = 0.9;
  // Cold-formed kinds take lower factors for compression and bearing; moment, tension and shear
  // stay at 0.9 for both groups.
  if (ColdFormedSteelKind(kind)) {
    r.spanData.Phicomp = 0.85;
    r.spanData.PhiBear = 0.75;
  } else {
    r.spanData.Phicomp = 0.9;
    r.spanData.PhiBear = 0.9;
  }
  r.basicData.DesSW = SelfWeightFromMass(s->Mass_u() * r.basicData.NumberOf);
  // An applied 0 for kt, kl or kr means "let the check determine it": a
  // zero factor would give le = 0, an infinite Mo and no lateral buckling.
  if (applyOverRideKr() && overRideKr() > 0) {
    r.spanData.OverRideKr = overRideKr();
    r.spanData.ApplyOverRideKr = true;
  }
  if (applyOverRideKl() && overRideKl() > 0) {
    r.spanData.OverRideKl = overRideKl();
    r.spanData.ApplyOverRideKl = true;
  }
  if (applyOverRideKt() && overRideKt() > 0) {
    r.spanData.OverRideKt = overRideKt();
    r.spanData.ApplyOverRideKt = true;
  }
  // Handed over whenever applied, without the test for a positive value used for kt, kl and kr,
  // because beta-m can rightly be 0 or negative. The Apply flags in r are only raised here, never
  // cleared, so r has to arrive with them off.
  if (applyOverRideBm()) {
    r.spanData.OverRideBM = overRideBm();
    r.spanData.ApplyOverRideBM = true;
  }
  if (applyOverRideAm()) {
    r.spanData.OverRideAM = overRideAm();
    r.spanData.ApplyOverRideAM = true;
  }
  r.setName(m->name());
  r.spanData.d = s->d_u();
  r.spanData.sp1 = s->sp1();
  r.spanData.mass = s->Mass_u();
  r.spanData.Flange_thk = s->flange_thk();
  r.spanData.Web_thk = s->web_thk();
  r.spanData.RootRadius = s->rootRadius();
  // A section without a web thickness borrows that of its flange, so 0 and 8 give 8. If both are 0
  // the full depth is used, which keeps the thickness from being 0 as long as the section has a
  // depth.
  if (r.spanData.Web_thk == 0)
    r.spanData.Web_thk = r.spanData.Flange_thk != 0 ? r.spanData.Flange_thk : r.basicData.Depth;
  r.spanData.Jxy = s->Jxy_u();
  r.spanData.Iw = s->Iw_u();
  r.spanData.GJf = s->GJf_u();
  r.spanData.Rxx = s->Rxx();
  r.spanData.Density = s->density();
  // The library's x-axis distance runs up the depth, its y-axis one across.
  r.spanData.Cx = s->Cy_u();
  r.spanData.Iyy = s->Iyy_u();
  r.spanData.Zyy = s->Zyy_u();
  r.spanData.ryy = s->Ryy();
  r.spanData.cy = s->Cx_u();
  r.spanData.Sxx = s->Sxx_u();
  r.spanData.Syy = s->Syy_u();
  r.spanData.Zexx = EngineZexx(s->Zefx(), s->Zxx_u());
  r.spanData.rnn = s->Rnn();
  r.spanData.cnn = s->Cnn();
  r.spanData.Snn = s->Snn();
  r.spanData.Znn = s->Znn();
  r.spanData.Inn = s->Inn();
  r.spanData.rpp = s->Rpp();
  r.spanData.cpp = s->Cpp();
  r.spanData.Spp = s->Spp();
  r.spanData.Zpp = s->Zpp();
  r.spanData.Ipp = s->Ipp();
  // An effective y modulus that is practically 0 counts as not given, and the elastic one takes
  // its place.
  r.spanData.Zeyy = std::abs(s->ZeyL_u()) < 1e-6 ? s->Zyy_u() : s->ZeyL_u();
  r.spanData.d1 = s->d1();
  r.spanData.IeyL = s->IeyL();
  r.spanData.IeyR = s->IeyR();
  r.spanData.ZeyL = s->ZeyL_u();
  r.spanData.ZeyR = s->ZeyR_u();
  // Has to stay below the general assignments, since it replaces the Zxx, Iyy and Zyy stored
  // there. A composite keeps the second moment set above.
  if (kind == EA || kind == UA) {
    // Angles bend about their principal n-n axis whichever way they are loaded.
    if (!isComposite()) r.setIxx(s->Inn_u());
    r.basicData.Zxx = s->Znn_u();
    r.spanData.Iyy = s->Inn_u();
    r.spanData.Zyy = s->Znn_u();
  }
  r.spanData.Ze = GetZe(loadAxis == 0 ? lat_XAxis : lat_YAxis);
  r.spanData.Ro = s->Ro();
  if (ColdFormedSteelKind(kind)) {
    r.spanData.ColdFormedD = s->d();
    r.spanData.Rw = s->Rw();
  }
  r.spanData.Fu = s->Fu();
  // For kinds other than IT this field carries the library's Zefx, so its meaning depends on
  // TypeOfSteel.
  r.spanData.Zmax = kind == IT ? s->Zmax() : s->Zefx();
  r.spanData.Zmin = s->Zmin();
  r.spanData.Rmax = s->Rmax();
  r.spanData.Rmin = s->Rmin_u();
  r.spanData.Ve = s->Ve();
  r.spanData.Ae = s->Ae();
  r.spanData.GradeValues = g->gradeValues();
  r.spanData.fyld = g->gradeValues();
  r.spanData.kf = g->Kf();
  r.setCompactX(g->compactX());
  r.setCompactY(g->compactY());
  r.spanData.fyldweb = fyldweb();
  r.basicData.NumberOf = numberOf();

  // A missing library value would give a wrong capacity: the member must not
  // count as designed. Recorded for the calculation loop, never shown here.
  if ((kind == EA || kind == UA) && s->Rmin_u() == 0)
    p_HandOverProblem = QStringLiteral("R min has not been set.\r\nSet this value before continuing.");
  else if (limitState && s->Sxx() == 0 && !ColdFormedSteelKind(kind))
    p_HandOverProblem = QStringLiteral(
        "Sxx has not been set.\r\nSet this value before continuing\r\nOR try use Working Stress Analysis");
  // One problem is recorded at a time: for an angle without R min the Sxx test is not reached. The
  // Sxx test itself applies only to limit state design of kinds that are not cold-formed. Both
  // cases lead to the same error code, as both values belong to the size.
  if (!p_HandOverProblem.isEmpty()) InputErrorCodes.Include(icc_SteelSize);
}

// ---- comparison, paste and legacy records ----

bool MemberSpanCommonSteelDataClass::HasSameMaterial(const SteelDataClass& other) const {
  // Overrides are compared even where their flag is off, so two spans with the same section but a
  // stored kt of 1.0 and 1.2 count as different although neither uses it. An object of another
  // steel class never matches.
  if (!SteelDataClass::HasSameMaterial(other)) return false;
  const auto* o = dynamic_cast<const MemberSpanCommonSteelDataClass*>(&other);
  if (!o) return false;
  const MemberSpanCommonSteelDataSaveDataType a = spanSteelData, b = o->spanSteelData;
  return a.ApplyOverRideKt == b.ApplyOverRideKt && a.ApplyOverRideKl == b.ApplyOverRideKl &&
         a.ApplyOverRideKr == b.ApplyOverRideKr && a.ApplyOverRideBm == b.ApplyOverRideBm &&
         a.ApplyOverRideAm == b.ApplyOverRideAm && std::abs(a.OverRideKt - b.OverRideKt) < 1e-6 &&
         std::abs(a.OverRideKl - b.OverRideKl) < 1e-6 && std::abs(a.OverRideKr - b.OverRideKr) < 1e-6 &&
         std::abs(a.OverRideBm - b.OverRideBm) < 1e-6 && std::abs(a.OverRideAm - b.OverRideAm) < 1e-6;
}

void MemberSpanCommonSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  SteelDataClass::PastePropertiesTo(target, copyName);
  // A target of another class still receives what the base pastes, only the overrides are left
  // out.
  auto* t = dynamic_cast<MemberSpanCommonSteelDataClass*>(target);
  if (!t || t == this) return;
  // Pasting goes through the setters rather than copying the record, so the target is marked and
  // recalculated only for values that really differ.
  t->setOverRideKt(overRideKt());
  t->setOverRideKl(overRideKl());
  t->setOverRideKr(overRideKr());
  t->setOverRideBm(overRideBm());
  t->setOverRideAm(overRideAm());
  t->setApplyOverRideKt(applyOverRideKt());
  t->setApplyOverRideKl(applyOverRideKl());
  t->setApplyOverRideKr(applyOverRideKr());
  t->setApplyOverRideBm(applyOverRideBm());
  t->setApplyOverRideAm(applyOverRideAm());
}

// A factor of 0 in the record leaves the present value and flag as they are; it does not switch an
// override off. Only on an object with its overrides still off does the result match the record
// alone.
void MemberSpanCommonSteelDataClass::SetPropertiesFromRecord(const TSteelRecord& record) {
  SetNamesFromRecord(record.SectionName, record.SectSize, record.SectGrade);
  // The old records have no alpha-m; 0 meant "not overridden".
  if (std::abs(record.OverRideKt) > 1e-6) {
    setOverRideKt(record.OverRideKt);
    setApplyOverRideKt(true);
  }
  if (std::abs(record.OverRideKl) > 1e-6) {
    setOverRideKl(record.OverRideKl);
    setApplyOverRideKl(true);
  }
  if (std::abs(record.OverRideKr) > 1e-6) {
    setOverRideKr(record.OverRideKr);
    setApplyOverRideKr(true);
  }
  if (std::abs(record.OverRideBM) > 1e-6) {
    setOverRideBm(record.OverRideBM);
    setApplyOverRideBm(true);
  }
}

// ---- validation ----

const IVeskCompMember* MemberSpanCommonSteelDataClass::OwningMember() const {
  return FindCompAncestor<const IVeskCompMember>(this);
}

// Returns the first problem found, or an empty text. The order matters: each step uses what the
// one before has shown to exist, such as the material's name in the messages about size and grade.
QString MemberSpanCommonSteelDataClass::ChoiceValidationMessage() const {
  const SteelMaterialClass* m = material();
  if (!m) return QStringLiteral("No Steel Section has been selected.");
  // The checks are called through a non-const pointer, although this method is const itself.
  auto* mutableMaterial = const_cast<SteelMaterialClass*>(m);
  if (!mutableMaterial->Validate(false))
    return QStringLiteral("Data entries for steel material '") + m->name() + QStringLiteral("' are not valid.");
  if (!mutableMaterial->ValidateDynamicFactors(nullptr, nullptr, false))
    return QStringLiteral("Data entries for steel material '") + m->name() +
           QStringLiteral("' dynamic factor are not valid.");
  SteelMaterialSizeClass* s = materialSize();
  if (!s) return QStringLiteral("No size for ") + m->name() + QStringLiteral(" has been selected.");
  if (!s->Validate(false))
    return QStringLiteral("Data entries for steel material size '") + s->name() + QStringLiteral("' are not valid.");
  SteelMaterialGradeClass* g = materialGrade();
  if (!g) return QStringLiteral("No grade for ") + m->name() + QStringLiteral(" has been selected.");
  if (!g->Validate(false))
    return QStringLiteral("Data entries for steel material grade '") + g->name() + QStringLiteral("' are not valid.");
  // Both ends are allowed: 1 and 4 pass, 0 and 5 are refused.
  if (numberOf() < 1 || numberOf() > 4)
    return QStringLiteral("The number of sections for ") + m->name() +
           QStringLiteral(" is outside the allowable range of 1 to 4.");
  return QString();
}

QString MemberSpanCommonSteelDataClass::ValidationMessage() const {
  // The choice is checked before the member, because the lines below use material() without
  // testing it; a missing material has already returned its message here.
  QString message = ChoiceValidationMessage();
  if (!message.isEmpty()) return message;
  const IVeskCompMember* member = OwningMember();
  // Without an owning member there is no haunch, built-up section or cope to compare with, so a
  // valid choice is enough.
  if (!member) return QString();
  const QString materialName = material()->name();
  const bool wholeMember = member->applyMaterialToAllSpans();
  // Null when the material applies to all spans, and possibly when no span is current; the tests
  // below allow for both.
  const IVeskCompMemberSpan* span = wholeMember ? nullptr : member->currentMemberSpan();
  // Haunches and built-up sections are only allowed with a single section, so a number of 1 skips
  // both questions.
  if (numberOf() > 1 && (wholeMember || span)) {
    const bool haunch = wholeMember ? member->hasHaunch() : span->hasHaunch();
    const bool builtUp = wholeMember ? member->hasBuildUpSection() : span->hasBuildUpSection();
    if (haunch)
      return QStringLiteral("The number of sections for ") + materialName +
             QStringLiteral(" must be equal to 1 when applying haunch.");
    if (builtUp)
      return QStringLiteral("The number of sections for ") + materialName +
             QStringLiteral(" must be equal to 1 when applying buildup section.");
  }
  // Without a current span the answer is no cope. A cope is otherwise accepted only for the steel
  // types in the member's own set, which the message lists.
  const bool cope = wholeMember ? member->hasCope() : span && span->hasCope();
  if (cope && !member->copeSteelSet().contains(material()->typeOfSteel()))
    return (wholeMember ? QStringLiteral("Can NOT apply cope for selected material type.")
                        : QStringLiteral("Can NOT apply cope for selected span material type.")) +
           QStringLiteral("\r\nYou CAN only select material type of either \r\n") + member->copeSteelSetString() +
           QStringLiteral(".");
  return QString();
}

bool MemberSpanCommonSteelDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings,
                                              const QString& prefixText, bool showError) {
  // The text is worked out without showing anything, so a call with showError false can simply ask
  // whether the data are valid.
  const QString message = ValidationMessage();
  if (message.isEmpty()) return true;
  if (showError) ShowTimberError(owner, settings, prefixText + message);
  return false;
}

// ---- persistence ----

void MemberSpanCommonSteelDataClass::SaveIt(VeskMemoryStream& stream) {
  // The base record goes first and RestoreIt reads in the same order; changing one without the
  // other would make each read the wrong bytes.
  SteelDataClass::SaveIt(stream);
  WriteSaveRecord(stream, spanSteelData);
}

void MemberSpanCommonSteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  SteelDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, spanSteelData, "MemberSpanCommonSteelDataClass");
}

void MemberSpanCommonSteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  SteelDataClass::SaveXMLAttributes(attributes);
  const MemberSpanCommonSteelDataSaveDataType d = spanSteelData;
  // Values equal to the default given here are left out of the file. RestoreAttribute sets only
  // what it is handed, so an omitted kl of 2.0 comes back only if a new record starts at 2.0:
  // these defaults and the record's initial values have to agree.
  attributes.AddRealIfNot(QStringLiteral("OverRideKt"), d.OverRideKt, 1.0);
  attributes.AddRealIfNot(QStringLiteral("OverRideKl"), d.OverRideKl, 2.0);
  attributes.AddRealIfNot(QStringLiteral("OverRideKr"), d.OverRideKr, 1.0);
  attributes.AddRealIfNot(QStringLiteral("OverRideBm"), d.OverRideBm, -0.8);
  attributes.AddRealIfNot(QStringLiteral("OverRideAm"), d.OverRideAm, 1.0);
  attributes.AddBooleanIfNot(QStringLiteral("ApplyOverRideKt"), d.ApplyOverRideKt, false);
  attributes.AddBooleanIfNot(QStringLiteral("ApplyOverRideKl"), d.ApplyOverRideKl, false);
  attributes.AddBooleanIfNot(QStringLiteral("ApplyOverRideKr"), d.ApplyOverRideKr, false);
  attributes.AddBooleanIfNot(QStringLiteral("ApplyOverRideBm"), d.ApplyOverRideBm, false);
  attributes.AddBooleanIfNot(QStringLiteral("ApplyOverRideAm"), d.ApplyOverRideAm, false);
}

void MemberSpanCommonSteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Writes into the record directly and not through the setters, so loading an override neither
  // marks the object modified nor asks for a recalculation. Names not known here go on to the base
  // class.
  MemberSpanCommonSteelDataSaveDataType& d = spanSteelData;
  if (VeskSameText(name, u"OverRideKt"))
    d.OverRideKt = XMLTextToReal(value);
  else if (VeskSameText(name, u"OverRideKl"))
    d.OverRideKl = XMLTextToReal(value);
  else if (VeskSameText(name, u"OverRideKr"))
    d.OverRideKr = XMLTextToReal(value);
  else if (VeskSameText(name, u"OverRideBm"))
    d.OverRideBm = XMLTextToReal(value);
  else if (VeskSameText(name, u"OverRideAm"))
    d.OverRideAm = XMLTextToReal(value);
  else if (VeskSameText(name, u"ApplyOverRideKt"))
    d.ApplyOverRideKt = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ApplyOverRideKl"))
    d.ApplyOverRideKl = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ApplyOverRideKr"))
    d.ApplyOverRideKr = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ApplyOverRideBm"))
    d.ApplyOverRideBm = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ApplyOverRideAm"))
    d.ApplyOverRideAm = XMLTextToBoolean(value);
  else
    SteelDataClass::RestoreAttribute(name, value);
}
