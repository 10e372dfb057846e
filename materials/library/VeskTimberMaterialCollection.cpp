/*
 * Keeps the timber materials of a job with their treatments, laminations and replacements for
 * missing names, and moves them between memory, undo streams and files.
 * LoadTimberMaterialCollection reads a library file or imports an old species file, and
 * RestoreObject puts each restored child in its list by class. Links and the current material do
 * not survive a restore as pointers: StoreSaveData records them before a save, and FixUp finds
 * them again once the lists are filled. A library whose file could not be read is marked as such,
 * and both save methods then refuse to write it.
 */
#include "VeskTimberMaterialCollection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "VeskFileUtils.h"
#include "VeskLegacyIniFile.h"
#include "VeskMaterialCollection.h"
#include "VeskMessages.h"
#include "VeskProgress.h"
#include "VeskReadMaterialModel.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskTimberMaterialCollectionClass, VeskBaseModelClass)

VeskTimberMaterialCollectionClass::VeskTimberMaterialCollectionClass(VeskObjectClass* parent)
    : VeskBaseModelClass(parent) {}

// Materials link to treatments; the treatments must outlive them.
VeskTimberMaterialCollectionClass::~VeskTimberMaterialCollectionClass() {
  // The destructor body runs while the member lists still exist, so the materials go first
  // whatever order the members are declared in. The pointer is dropped before its target.
  currentMaterial = nullptr;
  p_Materials.Clear();
}

// Timber is answered here; other families are passed to the nearest ancestor that holds the
// material libraries. Without such an ancestor the result is null, so callers must check it.
IVeskTreatmentLibrary* VeskTimberMaterialCollectionClass::GetTreatmentLibrary(SpanMaterialTypeSet family) const {
  if (family == smt_Timber) return const_cast<VeskTimberMaterialCollectionClass*>(this);
  IVeskMaterialLibraries* holder = FindAncestorImplementing<IVeskMaterialLibraries>(this);
  return holder ? holder->GetTreatmentLibrary(family) : nullptr;
}

QString VeskTimberMaterialCollectionClass::FileName(MaterialCodeTypeSet code) {
  // Every code other than New Zealand shares the second name.
  return code == mct_NewZealand ? QStringLiteral("VeskTimberMaterialNZ.3dta") : QStringLiteral("VeskTimberMaterial.3dta");
}

// ---- materials ----

TimberMaterialClass* VeskTimberMaterialCollectionClass::GetMaterial(int i) const {
  // Positions start at 1, as in the other getters here; a position outside the list gives null
  // instead of reaching GetItem.
  return i >= 1 && i <= p_Materials.count() ? p_Materials.GetItem(i) : nullptr;
}

int VeskTimberMaterialCollectionClass::numberOfMaterialsToImport() const {
  int n = 0;
  for (const auto& m : p_Materials)
    if (m->import()) ++n;
  return n;
}

TimberMaterialClass* VeskTimberMaterialCollectionClass::GetMaterialByName(const QString& name) const {
  for (const auto& m : p_Materials)
    if (VeskSameText(m->name(), name)) return m.get();
  return nullptr;
}

// The material being renamed is passed in and skipped, so keeping its own name is no clash. With
// null every material is compared.
bool VeskTimberMaterialCollectionClass::MaterialNameAlreadyExists(const QString& name,
                                                                  const TimberMaterialClass* material) const {
  for (const auto& m : p_Materials)
    if (m.get() != material && VeskSameText(m->name(), name)) return true;
  return false;
}

TimberMaterialClass* VeskTimberMaterialCollectionClass::GetFirstMaterialByType(TimberType kind) const {
  for (const auto& m : p_Materials)
    if (m->typeOfTimber() == kind) return m.get();
  return nullptr;
}

TimberMaterialClass* VeskTimberMaterialCollectionClass::CreateAndAddMaterial() {
  TimberMaterialClass* material = p_Materials.Add(TimberMaterialClass::CreateMaterial(this));
  // The count already includes the new material, so the first one gets 1. Sorting by index 2 uses
  // this number to bring back the order of creation.
  material->setSortNumber(p_Materials.count());
  SetModified();
  return material;
}

void VeskTimberMaterialCollectionClass::RemoveMaterial(TimberMaterialClass* material) {
  // IndexOf gives 0 for a material that is not in this list, since positions start at 1; such a
  // call changes nothing and does not mark the library modified.
  if (!material || p_Materials.IndexOf(material) == 0) return;
  // The list owns its materials, so the current one must be forgotten before it is removed.
  if (currentMaterial == material) currentMaterial = nullptr;
  p_Materials.Remove(material);
  SetModified();
}

// ---- treatments ----

VeskTimberTreatmentClass* VeskTimberMaterialCollectionClass::CreateAndAddTreatment() {
  VeskTimberTreatmentClass* treatment = p_Treatments.Add(std::make_unique<VeskTimberTreatmentClass>(this));
  SetModified();
  return treatment;
}

void VeskTimberMaterialCollectionClass::RemoveTreatment(VeskTreatmentClass* treatment) {
  // The treatment arrives as a base class pointer and is found by address, not by name. The loop
  // has to end right after the removal, because removing an item invalidates the iteration.
  for (const auto& t : p_Treatments)
    if (t.get() == treatment) {
      p_Treatments.Remove(t.get());
      SetModified();
      return;
    }
}

VeskTreatmentClass* VeskTimberMaterialCollectionClass::GetTreatment(int i) const {
  return i >= 1 && i <= p_Treatments.count() ? p_Treatments.GetItem(i) : nullptr;
}

bool VeskTimberMaterialCollectionClass::TreatmentNameAlreadyExists(const QString& name,
                                                                   const VeskTreatmentClass* treatment) const {
  for (const auto& t : p_Treatments)
    if (t.get() != treatment && VeskSameText(t->name(), name)) return true;
  return false;
}

// A number is always appended, even when the plain name is free: "Oil" gives "Oil_1", or "Oil_3"
// when "Oil_1" and "Oil_2" are taken.
QString VeskTimberMaterialCollectionClass::GetNextTreatmentName(const QString& name) const {
  int n = 1;
  QString next = name + QStringLiteral("_") + QString::number(n);
  while (GetTreatmentByName(next)) next = name + QStringLiteral("_") + QString::number(++n);
  return next;
}

void VeskTimberMaterialCollectionClass::UpdateMaterialsTreatmentList() {
  for (const auto& m : p_Materials) m->UpdateTreatmentList();
}

void VeskTimberMaterialCollectionClass::StoreSaveTreatmentData() {
  for (const auto& m : p_Materials) m->StoreSaveTreatmentData();
}

void VeskTimberMaterialCollectionClass::FixUpTreatmentData() {
  for (const auto& m : p_Materials) m->FixUpTreatmentData();
}

// ---- laminations ----

VeskTimberLaminationClass* VeskTimberMaterialCollectionClass::CreateAndAddLamination() {
  // Unlike the material and treatment versions, this does not call SetModified itself. FixUp
  // reaches it when a restored library holds no laminations.
  return p_Laminations.Add(std::make_unique<VeskTimberLaminationClass>(this));
}

VeskTimberLaminationClass* VeskTimberMaterialCollectionClass::GetLamination(int i) const {
  return i >= 1 && i <= p_Laminations.count() ? p_Laminations.GetItem(i) : nullptr;
}

VeskTimberLaminationClass* VeskTimberMaterialCollectionClass::GetLaminationByType(LaminationTypeSet type) const {
  for (const auto& l : p_Laminations)
    if (l->laminationType() == type) return l.get();
  return nullptr;
}

// Appends one lamination for each value from lt_None to lt_Composite without looking at what the
// list holds. Callers must start from an empty list, or each type would appear twice and
// GetLaminationByType would find only the first.
void VeskTimberMaterialCollectionClass::CreateLaminations() {
  for (int t = lt_None; t <= lt_Composite; ++t) {
    VeskTimberLaminationClass* lamination = CreateAndAddLamination();
    lamination->setLaminationType(LaminationTypeSet(t));
    lamination->setLaminationFactor(VeskTimberLaminationClass::StandardFactor(LaminationTypeSet(t)));
  }
}

// ---- missing names ----

MatchMissingTimberMaterialClass* VeskTimberMaterialCollectionClass::FindMatchMissingMaterial(const QString& missingName,
                                                                                             bool createNew) {
  // The cast holds because both places here that fill this list, the code below and RestoreObject,
  // add only entries of the timber class.
  for (const auto& m : p_MatchMissingMaterials)
    if (VeskSameText(m->origName(), missingName)) return static_cast<MatchMissingTimberMaterialClass*>(m.get());
  if (!createNew) return nullptr;
  // Entries for missing names have no parent, here and in RestoreObject alike.
  auto entry = std::make_unique<MatchMissingTimberMaterialClass>(nullptr);
  entry->setOrigName(missingName);
  // The plain pointer is taken before the move, which leaves the unique pointer empty.
  auto* result = entry.get();
  p_MatchMissingMaterials.Add(std::move(entry));
  return result;
}

MatchMissingMaterialClass* VeskTimberMaterialCollectionClass::GetMatchMissingMaterial(int i) const {
  return i >= 1 && i <= p_MatchMissingMaterials.count() ? p_MatchMissingMaterials.GetItem(i) : nullptr;
}

MatchMissingMaterialClass* VeskTimberMaterialCollectionClass::GetMatchMissingSupportMaterial(int i) const {
  return i >= 1 && i <= p_MatchMissingSupportMaterials.count() ? p_MatchMissingSupportMaterials.GetItem(i) : nullptr;
}

// ---- sorting and maintenance ----

namespace {
// Webbed beams rank after every other kind, because they are built from other materials. All the
// rest, cross-laminated timber included, share one rank.
int TimberKindRank(const TimberMaterialClass* m) { return m->typeOfTimber() == PWB ? 11 : 1; }
}  // namespace

void VeskTimberMaterialCollectionClass::SortMaterials(std::int32_t index) {
  // The index is remembered even when it matches no case below; the order then stays as it is.
  timberCollectionData.LastSortingIndex = index;
  using M = const TimberMaterialClass*;
  // CompareNaturalText(a, b) is true when a sorts after b.
  switch (index) {
    // Swapping the arguments turns "sorts after" into the "comes before" that Sort expects, so
    // index 0 is ascending and index 1 descending.
    case 0: p_Materials.Sort([](M a, M b) { return CompareNaturalText(b->name(), a->name()); }); break;
    case 1: p_Materials.Sort([](M a, M b) { return CompareNaturalText(a->name(), b->name()); }); break;
    case 2: p_Materials.Sort([](M a, M b) { return a->sortNumber() < b->sortNumber(); }); break;
    case 3: p_Materials.Sort([](M a, M b) { return TimberKindRank(a) < TimberKindRank(b); }); break;
    case 4: p_Materials.Sort([](M a, M b) { return TimberKindRank(b) < TimberKindRank(a); }); break;
    default: break;
  }
}

// Only 0 and 1 are known here. Other values leave the order alone, and the index is not remembered
// as it is for materials.
void VeskTimberMaterialCollectionClass::SortTreatments(std::int32_t index) {
  using T = const VeskTimberTreatmentClass*;
  // CompareNaturalText(a, b) is true when a sorts after b.
  if (index == 0)
    p_Treatments.Sort([](T a, T b) { return CompareNaturalText(b->name(), a->name()); });
  else if (index == 1)
    p_Treatments.Sort([](T a, T b) { return CompareNaturalText(a->name(), b->name()); });
}

void VeskTimberMaterialCollectionClass::SortTimberSizes(std::int32_t index) {
  for (const auto& m : p_Materials) m->SortTimberSizes(index);
}

void VeskTimberMaterialCollectionClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state) {
  for (const auto& m : p_Materials) {
    // The flag of the material itself changes only for rift_All; narrower kinds are left to the
    // material's own method, which is called in each case.
    if (kind == rift_All) m->setImport(state);
    m->ResetImportFlag(kind, state);
  }
}

// Materials that are not marked modified are skipped, unlike in the upgrade of old files in FixUp,
// which updates them all.
void VeskTimberMaterialCollectionClass::UpdateTimberSizes() {
  for (const auto& m : p_Materials)
    if (m->modified()) m->UpdateTimberSizes();
}

void VeskTimberMaterialCollectionClass::RecalculateProperties(const LoadMaterialCollectionRecord& record) {
  // The index must be read first, because SortMaterials(3) overwrites it. Webbed beams then come
  // last and are calculated after the materials they are made of; the last call restores the order
  // the user had.
  const std::int32_t last = lastSortingIndex();
  SortMaterials(3);
  for (const auto& m : p_Materials) m->RecalculateProperties(&record);
  SortMaterials(last);
}

void VeskTimberMaterialCollectionClass::ClearAllLists() {
  // This leaves 3 as the remembered sorting index of the emptied library.
  SortMaterials(3);
  currentMaterial = nullptr;
  // Materials go before the treatments they link to. The two lists of missing names are kept here,
  // whereas CreateLists empties them as well.
  p_Materials.Clear();
  p_Treatments.Clear();
  p_Laminations.Clear();
}

// ---- files ----

void VeskTimberMaterialCollectionClass::MarkLoadFailed(VeskLibraryLoadState state, const QString& fileName,
                                                       const QString& reason) {
  p_LoadState = state;
  // SaveToFile quotes this file name when it refuses to write, so the user learns which file
  // caused the refusal.
  p_LoadFailureFile = fileName;
  p_LoadFailureReason = reason;
}

bool VeskTimberMaterialCollectionClass::SaveCollection(const QString& folder, MaterialCodeTypeSet code,
                                                       VeskProgressClass* progress) {
  // A library that could not be read is reported by false here, while SaveToFile throws for it.
  // Failures of the write itself still reach the caller as exceptions.
  if (readOnly()) return false;
  SaveToFile(QDir(folder).filePath(FileName(code)), progress);
  return true;
}

void VeskTimberMaterialCollectionClass::SaveToFile(const QString& fileName, VeskProgressClass* progress) {
  // After a failed load the library is empty, and writing it could replace the user's data with
  // nothing. The test sits in the override so that direct calls are stopped too.
  if (readOnly())
    throw EFileWriteError(QStringLiteral("Cannot save file \"%1\": the timber library could not be read from \"%2\", "
                                         "so it is not saved.")
                              .arg(fileName, p_LoadFailureFile));
  VeskBaseModelClass::SaveToFile(fileName, progress);
}

// ---- undo ----

void VeskTimberMaterialCollectionClass::SaveItUndoRedoMaterials(VeskMemoryStream& stream) {
  // Numbers and saved positions are refreshed before streaming, because the snapshot has to
  // describe the list as it stands now.
  RenumberComponents();
  StoreSaveData();
  for (const auto& m : p_Materials) m->SaveIt(stream);
  // No item count is written; the zero after the last item closes the list. The other undo
  // snapshots end the same way.
  stream.WriteInt32(0);
}

void VeskTimberMaterialCollectionClass::RestoreItUndoRedoMaterials(VeskMemoryStream& stream) {
  // The pointer refers to a material that the next line destroys. FixUp sets it again by name, or
  // to null when no restored material has that name.
  currentMaterial = nullptr;
  p_Materials.Clear();
  RestoreItUndoRedoItems(stream);
  RenumberComponents();
  // The restored materials are new objects, so their links have to be found again before anything
  // is redrawn.
  FixUp();
  for (const auto& m : p_Materials) m->SetToRedraw();
}

void VeskTimberMaterialCollectionClass::SaveItUndoRedoMatchMissing(VeskMemoryStream& stream) {
  for (const auto& m : p_MatchMissingMaterials) m->SaveIt(stream);
  for (const auto& m : p_MatchMissingSupportMaterials) m->SaveIt(stream);
  stream.WriteInt32(0);
}

void VeskTimberMaterialCollectionClass::RestoreItUndoRedoMatchMissing(VeskMemoryStream& stream) {
  // Both lists are emptied because the snapshot holds both, one after the other; keeping either
  // would double its entries.
  p_MatchMissingMaterials.Clear();
  p_MatchMissingSupportMaterials.Clear();
  RestoreItUndoRedoItems(stream);
}

void VeskTimberMaterialCollectionClass::SaveItUndoRedoTreatments(VeskMemoryStream& stream) {
  RenumberComponents();
  StoreSaveData();
  for (const auto& t : p_Treatments) t->SaveIt(stream);
  stream.WriteInt32(0);
}

void VeskTimberMaterialCollectionClass::RestoreItUndoRedoTreatments(VeskMemoryStream& stream) {
  // The materials' links follow their treatments back by position: a
  // treatment renamed since the snapshot returns under its old name.
  StoreSaveTreatmentData();
  // Positions are taken while the old treatments still exist. Say treatment 2 was "Oil" at the
  // snapshot and is now "Wax": a material linked to "Wax" is noted at position 2, the restored
  // list has "Oil" there, and Apply moves the link to that name. FixUp must come after this, as it
  // works from the names.
  VeskTreatmentLinkPositions positions;
  for (const auto& m : p_Materials) positions.Take(*m, this);
  p_Treatments.Clear();
  RestoreItUndoRedoItems(stream);
  QStringList restoredNames;
  for (const auto& t : p_Treatments) restoredNames << t->name();
  positions.Apply(restoredNames);
  RenumberComponents();
  FixUp();
}

// ---- persistence ----

void VeskTimberMaterialCollectionClass::CreateLists() {
  // The base class prepares its own lists first. All five lists are emptied, materials ahead of
  // the treatments they link to.
  VeskBaseModelClass::CreateLists();
  currentMaterial = nullptr;
  p_Materials.Clear();
  p_Treatments.Clear();
  p_Laminations.Clear();
  p_MatchMissingMaterials.Clear();
  p_MatchMissingSupportMaterials.Clear();
}

// Materials are streamed before the treatments they refer to, so a reader cannot resolve the links
// on the way; they wait for FixUp.
void VeskTimberMaterialCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& m : p_Materials) m->SaveIt(stream);
  for (const auto& t : p_Treatments) t->SaveIt(stream);
  for (const auto& l : p_Laminations) l->SaveIt(stream);
  for (const auto& m : p_MatchMissingMaterials) m->SaveIt(stream);
  for (const auto& m : p_MatchMissingSupportMaterials) m->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskTimberMaterialCollectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskBaseModelClass::SaveIt(stream);
  // The record follows everything the base class writes. RestoreIt reads in the same order, and a
  // change to one needs the same change in the other.
  WriteSaveRecord(stream, timberCollectionData);
}

void VeskTimberMaterialCollectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBaseModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, timberCollectionData, "VeskTimberMaterialCollectionClass");
}

void VeskTimberMaterialCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("SortingIndex"), lastSortingIndex());
  // The newest version is written whatever version was loaded, because FixUp brings older data up
  // to date in memory.
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

void VeskTimberMaterialCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // The progress range starts afresh for each of the three main lists. The missing names further
  // down are written without progress steps.
  StartProgress(progress, QStringLiteral("Saving timber material data"), 0, p_Materials.count());
  for (const auto& m : p_Materials) {
    m->SaveToXML(writer);
    StepProgress(progress);
  }
  StartProgress(progress, QStringLiteral("Saving timber treatment data"), 0, p_Treatments.count());
  for (const auto& t : p_Treatments) {
    t->SaveToXML(writer);
    StepProgress(progress);
  }
  StartProgress(progress, QStringLiteral("Saving laminations data"), 0, p_Laminations.count());
  for (const auto& l : p_Laminations) {
    l->SaveToXML(writer);
    StepProgress(progress);
  }
  for (const auto& m : p_MatchMissingMaterials) m->SaveToXML(writer);
  for (const auto& m : p_MatchMissingSupportMaterials) m->SaveToXML(writer);
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

void VeskTimberMaterialCollectionClass::RestoreAttribute(const QString& name, const QString& value) {
  // Only the sorting index is handled here; every other attribute, the version number included,
  // goes to the base class.
  if (VeskSameText(name, u"SortingIndex"))
    timberCollectionData.LastSortingIndex = XMLTextToInteger(value);
  else
    VeskBaseModelClass::RestoreAttribute(name, value);
}

void VeskTimberMaterialCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(TimberMaterialClass::StaticClassInfo())) {
    // The parent is set while the pointer still owns the child, since TakeAs hands ownership over
    // to the list.
    child->setParent(this);
    p_Materials.Add(TakeAs<TimberMaterialClass>(child));
  } else if (child->IsA(VeskTimberTreatmentClass::StaticClassInfo())) {
    child->setParent(this);
    p_Treatments.Add(TakeAs<VeskTimberTreatmentClass>(child));
  } else if (child->IsA(MatchMissingTimberMaterialClass::StaticClassInfo())) {
    // Entries for missing names stand alone, as FindMatchMissingMaterial creates them, so any
    // parent from reading is removed.
    child->setParent(nullptr);
    p_MatchMissingMaterials.Add(TakeAs<MatchMissingMaterialClass>(child));
  } else if (child->IsA(MatchMissingSupportMaterialClass::StaticClassInfo())) {
    child->setParent(nullptr);
    p_MatchMissingSupportMaterials.Add(TakeAs<MatchMissingMaterialClass>(child));
  } else if (child->IsA(VeskTimberLaminationClass::StaticClassInfo())) {
    child->setParent(this);
    p_Laminations.Add(TakeAs<VeskTimberLaminationClass>(child));
  } else {
    // Classes unknown here are left to the base class together with their ownership.
    VeskBaseModelClass::RestoreObject(std::move(child));
  }
}

// Each list is numbered separately from 1 in its present order, so sorting or removing items makes
// the numbers stale until this runs again. Entries for missing names get no numbers.
void VeskTimberMaterialCollectionClass::RenumberComponents() {
  VeskBaseModelClass::RenumberComponents();
  int i = 0;
  for (const auto& m : p_Materials) {
    m->setNumber(++i);
    m->RenumberComponents();
  }
  i = 0;
  for (const auto& t : p_Treatments) t->setNumber(++i);
  i = 0;
  for (const auto& l : p_Laminations) l->setNumber(++i);
}

void VeskTimberMaterialCollectionClass::FixUp() {
  VeskBaseModelClass::FixUp();
  // The test is needed because FixUp runs more than once and CreateLaminations only appends.
  if (p_Laminations.isEmpty()) CreateLaminations();
  // Older files are brought up to date once; later fix-ups (undo, the
  // holder's second pass) find the data converted already.
  if (!p_Upgraded) {
    p_Upgraded = true;
    // Data of version 3020 goes through both upgrades, version 3030 only through the second, and
    // version 3036 or later through neither.
    if (versionNumber() < 3021)
      for (const auto& m : p_Materials) m->UpdateTimberSizes();
    if (versionNumber() < 3036)
      for (const auto& m : p_Materials) {
        m->UpdateGradeGr();
        m->UpdateZorIredCodes();
        m->CheckNormalisationData();
        m->UpdateNormalisationData();
      }
  }
  // Cross-laminated and webbed-beam codes link to other materials, so
  // those come after the materials they use.
  for (const auto& m : p_Materials)
    if (m->typeOfTimber() != MCL && m->typeOfTimber() != PWB) m->FixUp();
  for (const auto& m : p_Materials)
    if (m->typeOfTimber() == MCL) m->FixUp();
  for (const auto& m : p_Materials)
    if (m->typeOfTimber() == PWB) m->FixUp();
  // This comes last and replaces whatever was current before; a name that matches no material
  // leaves none current.
  currentMaterial = GetMaterialByName(timberCollectionData.CurrentMaterialName.ToString());
}

void VeskTimberMaterialCollectionClass::StoreSaveData() {
  VeskBaseModelClass::StoreSaveData();
  // The materials keep their default grade and code by position, which
  // FixUp reads back.
  for (const auto& m : p_Materials) m->StoreSaveData();
  if (currentMaterial) timberCollectionData.CurrentMaterialName.Assign(DecodeXMLText(currentMaterial->name()));
}

void VeskTimberMaterialCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskTimberMaterialCollectionClass*>(target);
  // A target of another class receives only what the base class pastes. Pasting onto itself must
  // stop here, since ClearAllLists would delete the source.
  if (!t || t == this) return;
  t->ClearAllLists();
  for (const auto& m : p_Materials) {
    // A bare material: the copy takes its source's grades and no defaults
    // besides, so no grade appears twice.
    auto* copy = t->p_Materials.Add(std::make_unique<TimberMaterialClass>(t));
    copy->setSortNumber(t->p_Materials.count());
    m->PastePropertiesTo(copy, true);
  }
  // The target's laminations were cleared above, so each type arrives once and with the factor of
  // the source.
  for (const auto& l : p_Laminations) l->PastePropertiesTo(t->CreateAndAddLamination(), true);
  t->SetModified();
}

// ---- loading ----

bool VeskTimberMaterialCollectionClass::ImportOldTimberFiles(const QString& folder, bool useSystemFile,
                                                             VeskProgressClass* progress) {
  const QString fileName =
      QDir(folder).filePath(useSystemFile ? QStringLiteral("TimbProp.dta") : QStringLiteral("Timber.dta"));
  // No old file is not an error: true means that nothing went wrong, not that materials were
  // added.
  if (!QFileInfo(fileName).isFile()) return true;
  // The temporary file object closes again at the end of this statement. The trial open separates
  // a file that cannot be read from one without species, which get different messages below.
  const bool readable = QFile(fileName).open(QIODevice::ReadOnly);
  QStringList names;
  if (readable) TLegacyIniFile(fileName).ReadSection(QStringLiteral("Species List"), names);
  if (names.isEmpty()) {
    // A species file that exists but gives nothing is damaged or cut short.
    material_library::TellLoadFailure(fileName, fmk_SystemFileCannotOpen,
                                      readable ? QStringLiteral("The file holds no timber species.")
                                               : QStringLiteral("The file cannot be read."));
    return false;
  }
  StartProgress(progress, QStringLiteral("Loading timber material data"), 0, int(names.size()));
  int done = 0;
  // A failed import removes materials from the end until this count is reached. With 3 present
  // before and the third species failing, positions 6, 5 and 4 go, the failing one included,
  // because it is added before its values are read.
  const int before = p_Materials.count();
  for (const QString& name : names) {
    TimberMaterialClass* material = CreateAndAddMaterial();
    material->setName(name);
    try {
      material->LoadFromFile(fileName);
    } catch (const EVeskException& e) {
      // A value that does not convert would leave a grade at made-up values:
      // nothing of the file is taken.
      while (p_Materials.count() > before) RemoveMaterial(p_Materials.GetItem(p_Materials.count()));
      material_library::TellLoadFailure(fileName, fmk_SystemFileCannotOpen,
                                        QStringLiteral("Timber species \"%1\": %2").arg(name, e.message()));
      return false;
    }
    SetProgressPosition(progress, ++done);
  }
  return true;
}

std::unique_ptr<VeskTimberMaterialCollectionClass> LoadTimberMaterialCollection(VeskMaterialCollectionClass* holder,
                                                                                const QString& folder,
                                                                                const LoadMaterialCollectionRecord& record,
                                                                                VeskProgressClass* progress) {
  // The empty library serves three ends: the reader works with it, a failed load returns it
  // marked, and the import fills it.
  auto library = std::make_unique<VeskTimberMaterialCollectionClass>(holder);
  const QString primaryName = VeskTimberMaterialCollectionClass::FileName(record.MaterialCodeType);
  const QDir dir(folder);
  QString fileName = dir.filePath(primaryName);
  // The combined file is tried only when the code's own file is missing. If neither exists, the
  // block below is skipped and the old species file is imported.
  if (!QFileInfo(fileName).isFile()) fileName = dir.filePath(VeskTimberMaterialCollectionClass::CombinedFileName());

  if (QFileInfo(fileName).isFile()) {
    StartProgress(progress, QStringLiteral("Loading Timber Material data"), 0, 100);
    // The lambda gives the library away, leaving the outer variable empty, so every call has to be
    // returned at once.
    auto fail = [&](VeskLibraryLoadState state, const QString& reason) {
      library->MarkLoadFailed(state, fileName, reason);
      material_library::TellLoadFailure(
          fileName, state == lls_NewerVersion ? fmk_SystemFileNewerVersion : fmk_SystemFileCannotOpen, reason);
      return std::move(library);
    };
    // Declared outside the try block so that the loaded object outlives the reader it is taken
    // from.
    std::unique_ptr<VeskObjectClass> top;
    try {
      auto reader =
          LoadModelFile(fileName, &VeskMakeReader<VeskReadMaterialModelClass>, library.get(), progress, holder);
      if (!reader) return fail(lls_CannotOpen, QStringLiteral("The file cannot be opened."));
      top = reader->TakeTopObject();
    } catch (const EWrongVersionNumberException&) {
      // A version that is too new has its own state and message; the handlers below treat other
      // errors as a file that cannot be opened.
      return fail(lls_NewerVersion, QString());
    } catch (const EVeskException& e) {
      return fail(lls_CannotOpen, e.message());
    } catch (const std::exception&) {
      return fail(lls_CannotOpen, QStringLiteral("The file cannot be read."));
    }
    // The class must be checked before the static_cast that follows, because the file decides what
    // the top object is.
    if (!top || !top->IsA(VeskTimberMaterialCollectionClass::StaticClassInfo()))
      return fail(lls_CannotOpen, QStringLiteral("The file holds no timber library."));
    // A newer file without entries never reaches the reader's version check.
    if (static_cast<VeskTimberMaterialCollectionClass*>(top.get())->versionNumber() > ModelVersionTable::Newest)
      return fail(lls_NewerVersion, QString());
    // The loaded library replaces the empty one, which is destroyed only now that the reader has
    // finished with it.
    library = TakeAs<VeskTimberMaterialCollectionClass>(top);
    library->setParent(holder);
    library->RenumberComponents();
    // The next save writes the file of the job's code, also after a fall-back.
    library->SetDataPaths(folder, folder, primaryName);
    // This comes after the steps above, so a library that has just been loaded does not count as
    // changed.
    library->ReSetModified();
    return library;
  }

  const bool imported = library->ImportOldTimberFiles(folder, record.UseSystemFile, progress);
  // Laminations are created even when the import failed, so the library has its standard factors
  // either way; a later FixUp finds them and adds no second set.
  library->CreateLaminations();
  library->RenumberComponents();
  // Positions are recorded after numbering and before the save, so the file is written from
  // current data.
  library->StoreSaveData();
  library->SetDataPaths(folder, folder, primaryName);
  // A damaged species file is not replaced by an empty library file: the
  // import runs again once the file is mended.
  if (record.AutoSave && imported) library->SaveCollection(folder, record.MaterialCodeType, progress);
  return library;
}
