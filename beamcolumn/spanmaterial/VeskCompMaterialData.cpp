/*
 * Holds a span's material as up to three family objects, timber, steel and concrete, with
 * holderData.SpanMaterialType saying which is in force. WithCurrent reaches the data in force,
 * WithCurrentPair the matching data of two holders, and ForEachData each family that exists, in
 * force or not. Family data is made on demand and kept when the type changes, so its pointers may
 * be null and are tested, or the data created, before use. Changes climb to the member through
 * SetModified, redraw requests go down to the families, and a separate candidate list serves one
 * family at a time.
 */
#include "VeskCompMaterialData.h"

#include <algorithm>
#include <cmath>

#include "FaciaData.h"
#include "TimberMaterial.h"
#include "VeskCADData.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompReinforcement.h"
#include "VeskFieldTable.h"
#include "VeskLibraryFile.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialSystemData.h"
#include "VeskPaintBox.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompMaterialDataClass, VeskObjectClass)

VeskCompMaterialDataClass::VeskCompMaterialDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VeskCompMaterialDataClass::~VeskCompMaterialDataClass() = default;

// The constructor alone makes no family data. The type is set directly because setSpanMaterialType
// returns at once for an unchanged type and would then create nothing.
std::unique_ptr<VeskCompMaterialDataClass> VeskCompMaterialDataClass::CreateMaterialData(VeskObjectClass* parent) {
  auto holder = std::make_unique<VeskCompMaterialDataClass>(parent);
  holder->holderData.SpanMaterialType = smt_Timber;
  holder->CreateFamilyData(smt_Timber);
  return holder;
}

// Calls f with the data of the family in force, or returns none without calling it when that data
// is absent or the type is no family. The lambda is compiled for all three classes, so it may use
// only members they share. Callers with nothing to return pass 0 and return 0, as R cannot be
// void.
template <class R, class F>
R VeskCompMaterialDataClass::WithCurrent(R none, F&& f) const {
  switch (holderData.SpanMaterialType) {
    case smt_Timber:
      return p_TimberData ? R(f(*p_TimberData)) : none;
    case smt_Steel:
      return p_SteelData ? R(f(*p_SteelData)) : none;
    case smt_Concrete:
      return p_ConcreteData ? R(f(*p_ConcreteData)) : none;
    default:
      return none;
  }
}

// The type test up front guarantees that both arguments of f are of the same class. If either
// holder lacks its data, none comes back, so a comparison built on this with false as none treats
// two empty holders as different.
template <class R, class F>
R VeskCompMaterialDataClass::WithCurrentPair(const VeskCompMaterialDataClass& other, R none, F&& f) const {
  if (other.spanMaterialType() != spanMaterialType()) return none;
  switch (holderData.SpanMaterialType) {
    case smt_Timber:
      return p_TimberData && other.p_TimberData ? R(f(*p_TimberData, *other.p_TimberData)) : none;
    case smt_Steel:
      return p_SteelData && other.p_SteelData ? R(f(*p_SteelData, *other.p_SteelData)) : none;
    case smt_Concrete:
      return p_ConcreteData && other.p_ConcreteData ? R(f(*p_ConcreteData, *other.p_ConcreteData)) : none;
    default:
      return none;
  }
}

// Visits families not in force as well, in the fixed order timber, steel, concrete, which is also
// the order SaveItObjects writes them in.
template <class F>
void VeskCompMaterialDataClass::ForEachData(F&& f) const {
  if (p_TimberData) f(*p_TimberData);
  if (p_SteelData) f(*p_SteelData);
  if (p_ConcreteData) f(*p_ConcreteData);
}

// Creates only what is absent: a family that already has data keeps its choice, and a type outside
// the three does nothing.
void VeskCompMaterialDataClass::CreateFamilyData(SpanMaterialTypeSet family) {
  switch (family) {
    case smt_Timber:
      if (!p_TimberData) p_TimberData = std::make_unique<MemberSpanTimberDataClass>(this);
      break;
    case smt_Steel:
      if (!p_SteelData) p_SteelData = std::make_unique<MemberSpanSteelDataClass>(this);
      break;
    case smt_Concrete:
      if (!p_ConcreteData) p_ConcreteData = std::make_unique<MemberSpanConcreteDataClass>(this);
      break;
    default:
      break;
  }
}

void VeskCompMaterialDataClass::setSpanMaterialType(SpanMaterialTypeSet value) {
  if (value == holderData.SpanMaterialType) return;
  holderData.SpanMaterialType = value;
  // Comes before the two marks, so that whatever reacts to them already finds data for the new
  // type. The former family's data stays and is found again on switching back.
  CreateFamilyData(value);
  SetModified();
  SetToCalculate();
}

// Gives the shared base class, for callers that need no family detail; null when nothing is in
// force.
VeskMaterialDataClass* VeskCompMaterialDataClass::currentData() const {
  return WithCurrent<VeskMaterialDataClass*>(nullptr, [](VeskMaterialDataClass& d) { return &d; });
}

std::int32_t VeskCompMaterialDataClass::numberOf() const {
  const VeskMaterialDataClass* d = currentData();
  return d ? d->numberOf() : 1;
}

std::int32_t VeskCompMaterialDataClass::spacing() const {
  const VeskMaterialDataClass* d = currentData();
  return d ? d->spacing() : 0;
}

bool VeskCompMaterialDataClass::laminateHorizontally() const {
  const VeskMaterialDataClass* d = currentData();
  return d ? d->laminateHorizontally() : true;
}

// Pieces laid one above the other add to the depth only when not laminated horizontally: three of
// 90 with spacing 10 give 90 * 3 + 2 * 10 = 290. Laminated horizontally, the depth stays 90.
double VeskCompMaterialDataClass::actualDepth() const {
  const double d = WithCurrent(0.0, [](auto& data) { return data.actualDepth(); });
  if (laminateHorizontally()) return d;
  const int n = numberOf();
  return d * n + (n - 1) * spacing();
}

// The counterpart of actualDepth, so the number of pieces enlarges exactly one of the two: two
// pieces 35 wide side by side without spacing give 35 * 2 + 1 * 0 = 70.
double VeskCompMaterialDataClass::actualWidth() const {
  const double w = WithCurrent(0.0, [](auto& data) { return data.actualWidth(); });
  if (!laminateHorizontally()) return w;
  const int n = numberOf();
  return w * n + (n - 1) * spacing();
}

TVeskRectF VeskCompMaterialDataClass::boundingRect() const {
  return WithCurrent(InitBoundingRect(), [](auto& data) { return data.boundingRect(); });
}

TVeskRectF VeskCompMaterialDataClass::boundingRectR() const {
  return WithCurrent(InitBoundingRect(), [](auto& data) { return data.boundingRectR(); });
}

TVeskVolumeF VeskCompMaterialDataClass::boundingVolume() const {
  return WithCurrent(InitBoundingVolume(), [](auto& data) { return data.boundingVolume(); });
}

// Looks at the name stored in the record and not at the linked material, so a choice whose name is
// set counts even when no material is linked to it. UpdateDefaultMaterialData relies on this to
// leave such a choice alone.
bool VeskCompMaterialDataClass::hasChosenMaterial() const {
  switch (spanMaterialType()) {
    case smt_Timber:
      return p_TimberData && !p_TimberData->timberData.TimberMaterialName.IsEmpty();
    case smt_Steel:
      return p_SteelData && !p_SteelData->steelData.MaterialName.IsEmpty();
    case smt_Concrete:
      return p_ConcreteData && !p_ConcreteData->concreteData.ConcreteMaterialName.IsEmpty();
    default:
      return false;
  }
}

// Only the family in force is asked; gaps in data kept from an earlier family do not count.
bool VeskCompMaterialDataClass::hasMissingData() const {
  return WithCurrent(false, [](auto& data) { return data.hasMissingData(); });
}

bool VeskCompMaterialDataClass::hasMissingBuildUpData() const {
  switch (spanMaterialType()) {
    case smt_Timber:
      return p_TimberData && p_TimberData->hasMissingBuildUpData();
    case smt_Steel:
      return p_SteelData && p_SteelData->hasMissingBuildUpData();
    default:
      return false;  // concrete has no built-up pieces
  }
}

bool VeskCompMaterialDataClass::hasReinforcement() const {
  // The type test matters because concrete data outlives a switch to another family: its bars must
  // not count for a span that is now steel.
  return holderData.SpanMaterialType == smt_Concrete && p_ConcreteData && p_ConcreteData->reinforcement() &&
         p_ConcreteData->reinforcement()->numberOfBarGroups() > 0;
}

// Steel, concrete and other types pass at once. Timber passes only with a linked material that is
// no I-beam, so a timber span without a material is refused.
bool VeskCompMaterialDataClass::canApplyLateralLoad() const {
  if (holderData.SpanMaterialType != smt_Timber) return true;
  const TimberMaterialClass* m = p_TimberData ? p_TimberData->material() : nullptr;
  return m && !m->timberIBeam();
}

// ---- cross-section drawing ----

void VeskCompMaterialDataClass::setCrossSectionPath(const QString& value) {
  // Marks the holder only when VeskStoreText reports a change, so storing the same path again
  // leaves it unmarked.
  if (VeskStoreText(holderData.CrossSectionPath, value)) SetModified();
}

void VeskCompMaterialDataClass::setCrossSectionName(const QString& value) {
  if (VeskStoreText(holderData.CrossSectionName, value)) SetModified();
}

void VeskCompMaterialDataClass::setCrossSectionSize(const QString& value) {
  if (VeskStoreText(holderData.CrossSectionSize, value)) SetModified();
}

bool VeskCompMaterialDataClass::hasCrossSectionFile() const {
  // Path and name are both needed, and text made of blanks counts as empty.
  return !crossSectionPath().trimmed().isEmpty() && !crossSectionName().trimmed().isEmpty();
}

// Goes through the setters, so the holder is marked only if something was there to clear. The
// cross-section size is kept.
void VeskCompMaterialDataClass::ClearCrossSection() {
  setCrossSectionPath(QString());
  setCrossSectionName(QString());
}

void VeskCompMaterialDataClass::DrawCrossSection(TVeskPaintBox& box, const VeskSystemDataClass*) {
  const int w = box.width(), h = box.height();
  // Five percent of the longer side, but at least 4: a box of 400 x 200 gets 20, one of 60 x 40
  // would get 3 and takes 4.
  const int margin = std::max(4, int(std::lround(0.05 * std::max(w, h))));
  TVeskCanvas& canvas = box.canvas();
  const TVeskPen pen = canvas.pen();
  // A pen in the brush colour lets the background rectangle show no outline. The caller's pen is
  // put back before the drawing, which must not inherit the background colour.
  TVeskPen fill = pen;
  fill.Color = canvas.brush().Color;
  canvas.setPen(fill);
  canvas.Rectangle(0, 0, w, h);
  canvas.setPen(pen);
  TVeskRect r;
  r.Create(margin, margin, w - margin, h - margin);
  DrawCrossSectionToCanvas(canvas, r);
}

// Draws the picture file if it can, otherwise a two-line hint. The return after a successful
// drawing keeps the hint off it; an ECADFileError falls through to the hint, while other
// exceptions leave the method.
void VeskCompMaterialDataClass::DrawCrossSectionToCanvas(TVeskCanvas& canvas, const TVeskRect& rect) {
  const QString file = crossSectionFile();
  // A name that is no readable drawing (a FIFO, a folder, a huge file) is told like a missing one.
  if (hasCrossSectionFile() && IsReadableNamedFile(file)) {
    try {
      DrawPictureFile(canvas, TRect{rect.Left, rect.Top, rect.Right, rect.Bottom}, file);
      return;
    } catch (const ECADFileError&) {
      // a damaged drawing is told like a missing one, never thrown out of a paint or a print
    }
  }
  // The two lines centred in the rectangle, wherever it stands on the canvas.
  const QString first = QStringLiteral("Can not find CAD file");
  const QString second = QStringLiteral("Click Right button to select");
  const int w = rect.Width(), h = rect.Bottom - rect.Top;
  // The first line ends at mid-height and the second starts there. In a rectangle with Top 0 and
  // height 100 and a text height of 12 they begin at 38 and 50.
  canvas.TextOut(rect.Left + (w - canvas.TextWidth(first)) / 2, rect.Top + h / 2 - canvas.TextHeight(first), first);
  canvas.TextOut(rect.Left + (w - canvas.TextWidth(second)) / 2, rect.Top + h / 2, second);
}

// ---- holder protocol ----

bool VeskCompMaterialDataClass::HasSameMaterial(const VeskCompMaterialDataClass* other) const {
  if (!other) return false;
  bool same = WithCurrentPair(*other, false, [](auto& a, auto& b) { return a.HasSameMaterial(b); });
  // A section drawn from a file is only the same as one drawn from the same file.
  if (same && hasCrossSectionFile())
    same = crossSectionFile().compare(other->crossSectionFile(), Qt::CaseInsensitive) == 0;
  return same;
}

// Compares which material object is linked, so spans of different size or grade still match.
// Holders of different families do not.
bool VeskCompMaterialDataClass::HasSameMaterialType(const VeskCompMaterialDataClass* other) const {
  // The same linked material; two without one count as the same.
  return other && WithCurrentPair(*other, false, [](auto& a, auto& b) { return a.material() == b.material(); });
}

// Absent data for the type in force fails like invalid data, but without a message from here.
bool VeskCompMaterialDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                                         bool showError) {
  switch (spanMaterialType()) {
    // Timber and concrete messages stand without the caller's prefix.
    case smt_Timber:
      return p_TimberData && p_TimberData->Validate(owner, settings, QString(), showError);
    case smt_Steel:
      return p_SteelData && p_SteelData->Validate(owner, settings, prefix, showError);
    case smt_Concrete:
      return p_ConcreteData && p_ConcreteData->Validate(owner, settings, QString(), showError);
    default:
      return false;
  }
}

// Timber runs the same Validate as above; steel and concrete have a material check of their own,
// and neither is given a prefix.
bool VeskCompMaterialDataClass::ValidateMaterial(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  switch (spanMaterialType()) {
    case smt_Timber:
      return p_TimberData && p_TimberData->Validate(owner, settings, QString(), showError);
    case smt_Steel:
      return p_SteelData && p_SteelData->ValidateMaterial(showError);
    case smt_Concrete:
      return p_ConcreteData && p_ConcreteData->ValidateMaterial(owner, settings, showError);
    default:
      return false;
  }
}

bool VeskCompMaterialDataClass::ValidateReinforcement(QObject* owner, const VeskSystemDataClass* settings,
                                                      const QString& prefix, bool showError) {
  // Other families have no reinforcement to check and pass. A concrete span whose data is absent
  // fails.
  if (spanMaterialType() != smt_Concrete) return true;
  return p_ConcreteData && p_ConcreteData->ValidateReinforcement(owner, settings, prefix, showError);
}

void VeskCompMaterialDataClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  // Without data in force the set is left as it came.
  WithCurrent(0, [&](auto& data) {
    data.UpdateCurrentDataSet(set);
    return 0;
  });
}

bool VeskCompMaterialDataClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                                          const ReplaceMaterialDataRecord& record) const {
  // Each family's data refuses a set of another family itself.
  return WithCurrent(false, [&](auto& data) { return data.HasSameDataForReplacement(set, record); });
}

// Makes no match test itself; HasSameDataForReplacement is the separate question. This method does
// not switch the family either: it hands the new set to the data in force.
void VeskCompMaterialDataClass::ReplaceMaterialData(const MaterialDataSetClass& newSet,
                                                    const ReplaceMaterialDataRecord& record) {
  WithCurrent(0, [&](auto& data) {
    data.ReplaceMaterialData(newSet, record);
    return 0;
  });
}

void VeskCompMaterialDataClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  // Only a new or emptied choice takes the default family: switching a
  // chosen span would drop its choice from the file at the next save.
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  // Must run before the loop below: switching may create the data of the default family, which
  // then gets its own defaults in the same call.
  if (m && !hasChosenMaterial()) setSpanMaterialType(m->defaultSpanMaterialType());
  ForEachData([&](auto& data) { data.UpdateDefaultMaterialData(settings); });
}

void VeskCompMaterialDataClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                          const MaterialDataSetClass& missingSet,
                                                          const MaterialDataSetClass& newSet) {
  // A set of another family is turned away here, before the data in force sees it.
  if (currentSet.materialType() != spanMaterialType()) return;
  WithCurrent(0, [&](auto& data) {
    data.UpdateMissingMaterialData(currentSet, missingSet, newSet);
    return 0;
  });
}

// The result says whether the request reached timber or steel data of the new set's family, not
// whether a piece was changed. Concrete gives false.
bool VeskCompMaterialDataClass::ReplaceMaterialBuildUpData(const MaterialDataSetClass& set,
                                                           const MaterialDataSetClass& newSet,
                                                           const ReplaceMaterialDataRecord& record) {
  if (newSet.materialType() != spanMaterialType()) return false;
  if (spanMaterialType() == smt_Timber && p_TimberData) {
    p_TimberData->ReplaceMaterialBuildUpData(set, newSet, record);
    return true;
  }
  if (spanMaterialType() != smt_Steel || !p_SteelData) return false;
  p_SteelData->ReplaceMaterialBuildUpData(set, newSet, record);
  return true;
}

void VeskCompMaterialDataClass::UpdateMissingMaterialBuildUpData(const MaterialDataSetClass& currentSet,
                                                                 const MaterialDataSetClass& missingSet,
                                                                 const MaterialDataSetClass& newSet) {
  // Timber pieces count as missing data, so they must be repairable too.
  if (spanMaterialType() == smt_Timber && currentSet.materialType() == smt_Timber && p_TimberData) {
    p_TimberData->UpdateMissingMaterialBuildUpData(currentSet, missingSet, newSet);
    return;
  }
  if (spanMaterialType() != smt_Steel || currentSet.materialType() != smt_Steel || !p_SteelData) return;
  // The pieces are numbered from 1, so the count itself is the last valid index. Each piece gets
  // the same three sets.
  for (int i = 1; i <= p_SteelData->numberOfCompositeSteelData(); ++i)
    p_SteelData->GetCompositeSteelData(i)->UpdateMissingMaterialData(currentSet, missingSet, newSet);
}

// The record carries a timber and a steel part side by side and both are applied whatever the
// type, so both data objects must exist before the pointers are used below.
void VeskCompMaterialDataClass::SetPropertiesFromRecord(const TBeamDetails& record) {
  CreateFamilyData(smt_Timber);
  CreateFamilyData(smt_Steel);
  // Only one family gets its piece count here: timber when it is in force, otherwise steel.
  if (spanMaterialType() != smt_Timber)
    p_SteelData->setNumberOf(record.SteelRecord.NumberOf);
  else
    p_TimberData->setNumberOf(record.TimberRecord.NumberOf);
  p_TimberData->SetPropertiesFromRecord(record);
  // The facia data hangs on the timber data and may be absent.
  if (FaciaDataClass* facia = p_TimberData->faciaData()) facia->SetPropertiesFromRecord(record, false);
  p_SteelData->SetPropertiesFromRecord(record.SteelRecord);
}

// Only the data in force is told; a family kept in the background is not.
void VeskCompMaterialDataClass::UpdateOnMaterialDataChanged() {
  WithCurrent(0, [](auto& data) {
    data.UpdateOnMaterialDataChanged();
    return 0;
  });
}

void VeskCompMaterialDataClass::FixUpTreatmentData() {
  // Treatment is handled for each family that exists, in force or not, as are the storing and list
  // updates below, so a later switch needs no catching up.
  ForEachData([](auto& data) { data.FixUpTreatmentData(); });
}

// Apart from StoreSaveData, which calls it, so that the families can be stored without the base
// class's part.
void VeskCompMaterialDataClass::StoreSaveMaterialData() {
  ForEachData([](auto& data) { data.StoreSaveData(); });
}

void VeskCompMaterialDataClass::StoreSaveTreatmentData() {
  ForEachData([](auto& data) { data.StoreSaveTreatmentData(); });
}

void VeskCompMaterialDataClass::UpdateTreatmentList() {
  ForEachData([](auto& data) { data.UpdateTreatmentList(); });
}

void VeskCompMaterialDataClass::ResetOpenGL() {
  // A family switched away from keeps its data, so it is reset along with the one in force.
  ForEachData([](auto& data) { data.ResetOpenGL(); });
}

// Unlike ResetOpenGL this asks only the data in force, since only that family makes up the span's
// shape.
void VeskCompMaterialDataClass::UpdateFaceList(VeskFaceListClass& faces) {
  WithCurrent(0, [&](auto& data) {
    data.UpdateFaceList(faces);
    return 0;
  });
}

// ---- candidates ----

namespace comp_material_candidates {

// Sorts a candidate list ascending by one of the five keys; any other order
// leaves it. A pair without a grade on either side counts as equal, which is
// no strict order: an insertion sort never needs one.
template <class List>
void SortCandidates(List& list, int order) {
  // An order such as 5 or -1 returns here, so the switch's default branch stands for 4, the cost,
  // alone.
  if (order < 0 || order > 4) return;
  const auto before = [order](const auto* a, const auto* b) {
    switch (order) {
      case 0:
        return a->actualDepth() < b->actualDepth();
      case 1:
        return a->actualWidth() < b->actualWidth();
      case 2:
        if (!a->materialGrade() || !b->materialGrade()) return false;
        return CompareNaturalText(b->materialGrade()->name(), a->materialGrade()->name());
      case 3:
        return a->numberOf() < b->numberOf();
      default:
        return a->materialCost() < b->materialCost();
    }
  };
  // List positions start at 1. Depths 240, 90, 140 become 90, 240, 140 at i = 2 and 90, 140, 240
  // at i = 3. A candidate stops at the first neighbour it is not before, so equal ones keep their
  // order.
  for (int i = 2; i <= list.count(); ++i) {
    int j = i;
    // The test j > 1 must stand first, or GetItem would be asked for position 0.
    while (j > 1 && before(list.GetItem(j), list.GetItem(j - 1))) {
      list.Move(j, j - 1);
      --j;
    }
  }
}

}  // namespace comp_material_candidates

// All three lists are dropped first, so at most one exists afterwards, and calling it again for
// the same family empties that list. Candidate pointers taken earlier end here. A type outside the
// three leaves no list at all.
void VeskCompMaterialDataClass::SetAutoDataList(SpanMaterialTypeSet family) {
  p_AutoTimber.reset();
  p_AutoSteel.reset();
  p_AutoConcrete.reset();
  if (family == smt_Timber) p_AutoTimber = std::make_unique<MemberSpanAutoTimberDataListClass>();
  if (family == smt_Steel) p_AutoSteel = std::make_unique<MemberSpanAutoSteelDataListClass>();
  if (family == smt_Concrete) p_AutoConcrete = std::make_unique<MemberSpanAutoConcreteDataListClass>();
}

// Works only after SetAutoDataList with timber; otherwise nothing is created and null comes back.
// The list owns the candidate, while this holder is its parent.
MemberSpanAutoTimberDataClass* VeskCompMaterialDataClass::CreateAndAddAutoTimberData() {
  if (!p_AutoTimber) return nullptr;
  return p_AutoTimber->Add(std::make_unique<MemberSpanAutoTimberDataClass>(this));
}

MemberSpanAutoTimberDataClass* VeskCompMaterialDataClass::GetAutoTimberData(int index) const {
  return p_AutoTimber ? p_AutoTimber->GetItem(index) : nullptr;
}

void VeskCompMaterialDataClass::SortAutoTimberData(int order) {
  if (p_AutoTimber) comp_material_candidates::SortCandidates(*p_AutoTimber, order);
}

// Needs the steel list in place. A caller that works through the families must set the list anew
// for each, since setting one drops the others.
MemberSpanAutoSteelDataClass* VeskCompMaterialDataClass::CreateAndAddAutoSteelData() {
  if (!p_AutoSteel) return nullptr;
  return p_AutoSteel->Add(std::make_unique<MemberSpanAutoSteelDataClass>(this));
}

// Null means that no steel list is set; with a list, the index goes to GetItem unchanged.
MemberSpanAutoSteelDataClass* VeskCompMaterialDataClass::GetAutoSteelData(int index) const {
  return p_AutoSteel ? p_AutoSteel->GetItem(index) : nullptr;
}

void VeskCompMaterialDataClass::SortAutoSteelData(int order) {
  if (p_AutoSteel) comp_material_candidates::SortCandidates(*p_AutoSteel, order);
}

// Follows the same rule for concrete: without its list the call returns null, so the result needs
// a test before use.
MemberSpanAutoConcreteDataClass* VeskCompMaterialDataClass::CreateAndAddAutoConcreteData() {
  if (!p_AutoConcrete) return nullptr;
  return p_AutoConcrete->Add(std::make_unique<MemberSpanAutoConcreteDataClass>(this));
}

MemberSpanAutoConcreteDataClass* VeskCompMaterialDataClass::GetAutoConcreteData(int index) const {
  return p_AutoConcrete ? p_AutoConcrete->GetItem(index) : nullptr;
}

// Without a concrete list the call does nothing. The keys are the same numbers for the three
// families, for example 0 for depth.
void VeskCompMaterialDataClass::SortAutoConcreteData(int order) {
  if (p_AutoConcrete) comp_material_candidates::SortCandidates(*p_AutoConcrete, order);
}

// ---- copying and change ----

void VeskCompMaterialDataClass::PasteMaterialPropertiesTo(VeskCompMaterialDataClass* target) {
  if (!target) return;
  // The target takes the type first, which creates its data on a switch, so that the pair call
  // finds the same family on both sides. Only the family in force is copied; others held by the
  // target stay as they were.
  target->setSpanMaterialType(spanMaterialType());
  WithCurrentPair(*target, 0, [](auto& from, auto& to) {
    from.PastePropertiesTo(&to, true);
    return 0;
  });
}

void VeskCompMaterialDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompMaterialDataClass*>(target);
  if (!to) return;
  // The copyName flag governs the base class's part only: the family data is pasted with its name
  // in any case. The cross-section texts go through the setters, so the target marks itself for
  // each one that differs.
  PasteMaterialPropertiesTo(to);
  to->setCrossSectionPath(crossSectionPath());
  to->setCrossSectionName(crossSectionName());
  to->setCrossSectionSize(crossSectionSize());
}

void VeskCompMaterialDataClass::SetModified() {
  if (!modifySelf()) return;
  VeskObjectClass::SetModified();
  // The member is found by interface, so the holder need not know its class. Without such an
  // ancestor only the holder itself is marked.
  if (auto* member = FindCompAncestor<IVeskCompMember>(this)) member->UpdateOnMaterialDataModified();
}

void VeskCompMaterialDataClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskObjectClass::SetToRedraw();
  // The data objects pass their request up to here: not twice.
  setModifySelf(false);
  ForEachData([](auto& data) { data.SetToRedraw(); });
  // Switched on again last: SetModified tests the same flag, so leaving it off would silence later
  // edits.
  setModifySelf(true);
}

// ---- persistence ----

void VeskCompMaterialDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Each family that exists goes into the stream, so data kept in the background is included,
  // unlike in SaveXMLObjects.
  ForEachData([&](auto& data) { data.SaveIt(stream); });
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompMaterialDataClass::SaveIt(VeskMemoryStream& stream) {
  // The base part goes first and the record second, in the order RestoreIt reads them.
  VeskObjectClass::SaveIt(stream);
  VeskCompMaterialDataSaveDataType record;
  // holderData is converted to a separate record for the stream, and RestoreIt converts back; a
  // field added to one side must be carried by both conversions.
  ToSaveRecord(holderData, record);
  WriteSaveRecord(stream, record);
}

void VeskCompMaterialDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  VeskCompMaterialDataSaveDataType record;
  ReadSaveRecord(stream, record, "VeskCompMaterialDataClass");
  FromSaveRecord(record, holderData);
}

void VeskCompMaterialDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // Timber is the default for the IfChanged rule. The three texts are given an empty default, so a
  // span without a drawing adds none of them.
  VeskFieldDetail::WriteEnumValue("SpanMaterialType", holderData.SpanMaterialType, smt_Timber,
                                  VeskEnumNames(SpanMaterialTypeSet{}), VeskWriteRule::IfChanged, attributes);
  attributes.AddTextIfNot(QStringLiteral("CrossSectionPath"), crossSectionPath(), QString());
  attributes.AddTextIfNot(QStringLiteral("CrossSectionName"), crossSectionName(), QString());
  attributes.AddTextIfNot(QStringLiteral("CrossSectionSize"), crossSectionSize(), QString());
}

void VeskCompMaterialDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Only the family in force goes into the file.
  WithCurrent(0, [&](auto& data) {
    data.SaveToXML(writer);
    return 0;
  });
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompMaterialDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"SpanMaterialType")) {
    const int v = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(SpanMaterialTypeSet{}));
    // A negative result keeps the present type. Only the type is set, and no family data is
    // created here: that comes in through RestoreObject.
    if (v >= 0) holderData.SpanMaterialType = SpanMaterialTypeSet(v);
  } else if (VeskSameText(name, u"CrossSectionPath")) {
    // The texts are assigned directly and not through the setters, so reading does not mark the
    // holder modified.
    holderData.CrossSectionPath.Assign(DecodeXMLText(value));
  } else if (VeskSameText(name, u"CrossSectionName")) {
    holderData.CrossSectionName.Assign(DecodeXMLText(value));
  } else if (VeskSameText(name, u"CrossSectionSize")) {
    holderData.CrossSectionSize.Assign(DecodeXMLText(value));
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

void VeskCompMaterialDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A null child is dropped here, which lets the tests below use the pointer freely.
  if (!child) return;
  if (child->IsA(MemberSpanTimberDataClass::StaticClassInfo())) {
    // The parent is set while child still holds the object, since TakeAs then moves it out. Data
    // of the same family held before is deleted by the assignment. The type in force is not
    // consulted, so data of another family is accepted too.
    child->setParent(this);
    p_TimberData = TakeAs<MemberSpanTimberDataClass>(child);
  } else if (child->IsA(MemberSpanSteelDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_SteelData = TakeAs<MemberSpanSteelDataClass>(child);
  } else if (child->IsA(MemberSpanConcreteDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_ConcreteData = TakeAs<MemberSpanConcreteDataClass>(child);
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void VeskCompMaterialDataClass::FixUp() {
  VeskObjectClass::FixUp();
  // Families not in force are included, because setSpanMaterialType can bring one back later
  // without a further FixUp.
  ForEachData([](auto& data) { data.FixUp(); });
}

void VeskCompMaterialDataClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  // Covers each family that exists, matching SaveItObjects, which writes them all; treatment data
  // has its own call in StoreSaveTreatmentData.
  StoreSaveMaterialData();
}
