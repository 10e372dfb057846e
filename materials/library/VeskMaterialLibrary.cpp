/*
 * Implements the library shared by steel and concrete: owned lists of materials, treatments and
 * support grades, plus two tables of missing names. LoadMaterialLibrary builds a library from a
 * file, and SaveCollection writes it back unless the load failed. Objects read back are sorted
 * into the lists by class in RestoreObject. The undo methods write one kind of entry to a stream
 * and later replace the list from it. Materials hold links to treatments and the library holds a
 * pointer to its current material, so lists are emptied and refilled in a fixed order, and the
 * current material is found again by name.
 */
#include "VeskMaterialLibrary.h"

#include <QDir>
#include <QFileInfo>

#include "VeskConcreteMaterialCollection.h"
#include "VeskFileUtils.h"
#include "VeskMessages.h"
#include "VeskProgress.h"
#include "VeskReadMaterialModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskNamedLists.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

namespace material_library {

template <class T>
T* FindByName(const VeskOwningList<T>& list, const QString& name) {
  return VeskFindByName(list, name);
}

template <class T>
bool OtherHasName(const VeskOwningList<T>& list, const QString& name, const T* except) {
  return VeskNameTaken(list, name, except);
}

template <class T>
void SortByName(VeskOwningList<T>& list, bool ascending) {
  VeskSortByNaturalName<T>(list, ascending);
}

// Ownership moves only when the class matches. On false the child is untouched, so the caller can
// offer it to the next list.
template <class T>
bool TakeChild(VeskOwningList<T>& list, std::unique_ptr<VeskObjectClass>& child) {
  if (!child->IsA(T::StaticClassInfo())) return false;
  list.Add(std::unique_ptr<T>(static_cast<T*>(child.release())));
  return true;
}

// Missing-name entries are taken only of their exact class: the combined
// file of older versions holds those of every library, and the timber ones
// derive from the steel ones.
template <class T>
bool TakeExactChild(MatchMissingMaterialListClass& list, std::unique_ptr<VeskObjectClass>& child) {
  // Compares the address of the class info, so an object of a derived class is refused here, while
  // IsA in TakeChild goes by the class relation.
  if (&child->ClassInfo() != &T::StaticClassInfo()) return false;
  list.Add(std::unique_ptr<MatchMissingMaterialClass>(static_cast<T*>(child.release())));
  return true;
}

// Writes the entries in list order. Progress is optional: with three entries the bar runs from 0
// to 3 and moves after each one is written, and with null the entries are written silently.
template <class T>
void SaveGroup(const VeskOwningList<T>& list, VeskXMLWriter& writer, VeskProgressClass* progress,
               const QString& caption) {
  if (progress) StartProgress(progress, caption, 0, list.count());
  int done = 0;
  for (const auto& item : list) {
    item->SaveToXML(writer);
    if (progress) SetProgressPosition(progress, ++done);
  }
}

// Numbers follow the list position from 1, so they go stale when the list is sorted or an entry is
// removed, until the next renumbering.
template <class T>
void Renumber(const VeskOwningList<T>& list) {
  int n = 0;
  for (const auto& item : list) {
    item->setNumber(++n);
    item->RenumberComponents();
  }
}

}  // namespace material_library

template <class Traits>
VeskMaterialLibraryClass<Traits>::VeskMaterialLibraryClass(VeskObjectClass* parent) : VeskBaseModelClass(parent) {}

template <class Traits>
VeskMaterialLibraryClass<Traits>::~VeskMaterialLibraryClass() {
  // Without this call the members would be destroyed in reverse order of declaration, the
  // treatments before the materials that link to them.
  FreeLists();
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::FreeLists() {
  // The pointer does not own the material, so it is dropped before the list destroys what it
  // points to.
  p_CurrentMaterial = nullptr;
  // Materials first: their treatment links let go of the treatments.
  p_Materials.Clear();
  p_Treatments.Clear();
  p_Grades.Clear();
  p_MissingMaterials.Clear();
  p_MissingSupportMaterials.Clear();
}

// ---- files ----

template <class Traits>
QString VeskMaterialLibraryClass<Traits>::FileNameOf(MaterialCodeTypeSet code) {
  // Every code other than mct_NewZealand shares the general file name.
  return QString::fromUtf16(code == mct_NewZealand ? Traits::FileNameNZ : Traits::FileName);
}

template <class Traits>
bool VeskMaterialLibraryClass<Traits>::SaveCollection(const QString& folder, MaterialCodeTypeSet code,
                                                      VeskProgressClass* progress) {
  // Answers false where SaveToFile would throw, so a caller saving several libraries can pass over
  // this one without handling an exception.
  if (readOnly()) return false;
  SaveToFile(QDir(folder).filePath(FileNameOf(code)), progress);
  return true;
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::SaveToFile(const QString& fileName, VeskProgressClass* progress) {
  // Checked here as well as in SaveCollection because this override can be called directly. The
  // message names both the file to be written and the one that failed to load.
  if (readOnly())
    throw EFileWriteError(QStringLiteral("Cannot save file \"%1\": the %2 library could not be read from \"%3\", "
                                         "so it is not saved.")
                              .arg(fileName, QString::fromUtf16(Traits::Word).toLower(), p_LoadFailureFile));
  VeskBaseModelClass::SaveToFile(fileName, progress);
}

// Any state but lls_Loaded turns readOnly() on, which blocks both ways of saving. The file name is
// kept for the message that SaveToFile throws.
template <class Traits>
void VeskMaterialLibraryClass<Traits>::MarkLoadFailed(VeskLibraryLoadState state, const QString& fileName,
                                                      const QString& reason) {
  p_LoadState = state;
  p_LoadFailureFile = fileName;
  p_LoadFailureReason = reason;
}

// ---- materials ----

template <class Traits>
auto VeskMaterialLibraryClass<Traits>::CreateAndAddMaterial() -> Material* {
  Material* material = p_Materials.Add(Material::CreateMaterial(this));
  // The count already includes the new material, so the third one added gets sort number 3.
  // Sorting by index 2 relies on these numbers. The list owns the material and the caller gets a
  // plain pointer.
  material->setSortNumber(p_Materials.count());
  SetModified();
  return material;
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::RemoveMaterial(Material* material) {
  // Positions start at 1, so a result below 1 means the material is not in this library. Null and
  // foreign pointers are ignored and leave the library unmodified.
  if (!material || p_Materials.IndexOf(material) < 1) return;
  // Must come before Remove, which destroys the material; otherwise currentMaterial() would hand
  // out a dangling pointer.
  if (p_CurrentMaterial == material) p_CurrentMaterial = nullptr;
  p_Materials.Remove(material);
  SetModified();
}

template <class Traits>
auto VeskMaterialLibraryClass<Traits>::GetMaterialByName(const QString& name) const -> Material* {
  return material_library::FindByName(p_Materials, name);
}

template <class Traits>
bool VeskMaterialLibraryClass<Traits>::MaterialNameAlreadyExists(const QString& name, const Material* except) const {
  return material_library::OtherHasName(p_Materials, name, except);
}

template <class Traits>
int VeskMaterialLibraryClass<Traits>::numberOfMaterialsToImport() const {
  int n = 0;
  for (const auto& m : p_Materials)
    if (m->import()) ++n;
  return n;
}

// Only the list order changes here: the sort numbers stay as they were, so index 2 can bring back
// their order after a sort by name. SetModified is not called and the component numbers are not
// renewed.
template <class Traits>
void VeskMaterialLibraryClass<Traits>::SortMaterials(int index) {
  switch (index) {
    case 0:
    case 1:
      material_library::SortByName(p_Materials, index == 0);
      break;
    case 2:
      p_Materials.Sort([](const Material* a, const Material* b) { return a->sortNumber() < b->sortNumber(); });
      break;
    default:
      break;
  }
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::ResetImportFlag(ResetImportFlagTypeSet kind, bool state) {
  for (const auto& m : p_Materials) {
    // The material's own import flag changes only for rift_All. For every kind the call is passed
    // on, so that the material can deal with what it holds itself.
    if (kind == rift_All) m->setImport(state);
    m->ResetImportFlag(kind, state);
  }
}

// ---- treatments ----

template <class Traits>
auto VeskMaterialLibraryClass<Traits>::CreateAndAddTreatment() -> Treatment* {
  Treatment* treatment = p_Treatments.Add(std::make_unique<Treatment>(this));
  SetModified();
  return treatment;
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::RemoveTreatment(Treatment* treatment) {
  // Same rule as in RemoveMaterial: null, or a treatment of another library, changes nothing.
  if (!treatment || p_Treatments.IndexOf(treatment) < 1) return;
  p_Treatments.Remove(treatment);  // its links let go of it and keep its name
  SetModified();
}

template <class Traits>
auto VeskMaterialLibraryClass<Traits>::GetTreatmentByName(const QString& name) const -> Treatment* {
  return material_library::FindByName(p_Treatments, name);
}

template <class Traits>
bool VeskMaterialLibraryClass<Traits>::TreatmentNameAlreadyExists(const QString& name,
                                                                  const Treatment* except) const {
  return material_library::OtherHasName(p_Treatments, name, except);
}

// The bare name is never returned, even when it is free. With "Paint_1" and "Paint_3" taken,
// "Paint" gives "Paint_2", as the first gap wins. The list is finite, so the loop ends.
template <class Traits>
QString VeskMaterialLibraryClass<Traits>::GetNextTreatmentName(const QString& name) const {
  for (int counter = 1;; ++counter) {
    const QString candidate = name + QLatin1Char('_') + QString::number(counter);
    if (!TreatmentNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::SortTreatments(int index) {
  if (index == 0 || index == 1) material_library::SortByName(p_Treatments, index == 0);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::UpdateMaterialsTreatmentList() {
  for (const auto& m : p_Materials) m->UpdateTreatmentList();
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::FixUpTreatmentData() {
  for (const auto& m : p_Materials) m->FixUpTreatmentData();
}

// Has to run while the treatments still exist; RestoreItUndoRedoTreatments calls it before
// clearing them.
template <class Traits>
void VeskMaterialLibraryClass<Traits>::StoreSaveTreatmentData() {
  for (const auto& m : p_Materials) m->StoreSaveTreatmentData();
}

// ---- support grades ----

template <class Traits>
auto VeskMaterialLibraryClass<Traits>::CreateAndAddGrade() -> Grade* {
  Grade* grade = p_Grades.Add(std::make_unique<Grade>(this));
  SetModified();
  return grade;
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::RemoveGrade(Grade* grade) {
  // The library keeps no separate pointer to a grade, so unlike in RemoveMaterial nothing has to
  // be cleared first.
  if (!grade || p_Grades.IndexOf(grade) < 1) return;
  p_Grades.Remove(grade);
  SetModified();
}

template <class Traits>
auto VeskMaterialLibraryClass<Traits>::GetGradeByName(const QString& name) const -> Grade* {
  return material_library::FindByName(p_Grades, name);
}

template <class Traits>
bool VeskMaterialLibraryClass<Traits>::GradeNameAlreadyExists(const QString& name, const Grade* except) const {
  return material_library::OtherHasName(p_Grades, name, except);
}

// Works like GetNextTreatmentName but with a space: if "Prop 1" is taken, "Prop" gives "Prop 2".
template <class Traits>
QString VeskMaterialLibraryClass<Traits>::GetNextGradeName(const QString& name) const {
  for (int counter = 1;; ++counter) {
    const QString candidate = name + QLatin1Char(' ') + QString::number(counter);
    if (!GradeNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

// A library without grades is valid. Grades after the first failing one are not checked, so their
// errors come up only in a later run.
template <class Traits>
bool VeskMaterialLibraryClass<Traits>::ValidateGrades(QObject* owner, const VeskDimmerSettings* systemData,
                                                      bool showError) {
  for (const auto& g : p_Grades)
    if (!g->ValidateAllData(owner, systemData, showError)) return false;
  return true;
}

// ---- missing names ----

template <class Traits>
auto VeskMaterialLibraryClass<Traits>::CreateAndAddMatchMissingMaterial(const QString& name) -> MissingMaterial* {
  // Adds an entry without looking for one of the same name; FindMatchMissingMaterial is the way in
  // that avoids duplicates. The entry has no parent, and the library is not marked as modified.
  auto entry = std::make_unique<MissingMaterial>(nullptr);
  entry->setOrigName(name);
  return static_cast<MissingMaterial*>(p_MissingMaterials.Add(std::move(entry)));
}

// Returns the first entry recorded for the name. For an unknown name it adds one if createNew is
// set and otherwise returns null, so asking twice with createNew yields the same entry.
template <class Traits>
auto VeskMaterialLibraryClass<Traits>::FindMatchMissingMaterial(const QString& name, bool createNew)
    -> MissingMaterial* {
  for (const auto& entry : p_MissingMaterials)
    if (VeskSameText(entry->origName(), name)) return static_cast<MissingMaterial*>(entry.get());
  return createNew ? CreateAndAddMatchMissingMaterial(name) : nullptr;
}

template <class Traits>
auto VeskMaterialLibraryClass<Traits>::GetMatchMissingMaterial(int i) const -> MissingMaterial* {
  // The list is typed for the base class. The cast holds because entries enter only through
  // CreateAndAddMatchMissingMaterial and TakeExactChild, both with MissingMaterial; a new way of
  // adding must keep to that.
  return static_cast<MissingMaterial*>(p_MissingMaterials.GetItem(i));
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::ClearAllLists() {
  // Same order as in FreeLists: first the pointer, then the materials, then the treatments they
  // link to.
  p_CurrentMaterial = nullptr;
  p_Materials.Clear();
  p_Treatments.Clear();
  p_Grades.Clear();
}

// ---- undo ----

template <class Traits>
void VeskMaterialLibraryClass<Traits>::DoBeforeUndoRedo() {
  // Brings the numbers in line with the list order and puts the current material's name into
  // libraryData before anything is written to the snapshot.
  RenumberComponents();
  StoreSaveData();
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::DoAfterRestoreItUndoRedo() {
  RenumberComponents();
  // FixUp also sets the current material again, by the name that StoreSaveData recorded before the
  // list was cleared.
  FixUp();
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::SaveItUndoRedoMaterials(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  for (const auto& m : p_Materials) m->SaveIt(stream);
  // The zero follows the last material; an empty list writes nothing but this zero.
  stream.WriteInt32(0);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::RestoreItUndoRedoMaterials(VeskMemoryStream& stream) {
  // The current material is found again by its name.
  StoreSaveData();
  // From here until FixUp there is no current material. If the snapshot holds none of that name,
  // it stays that way.
  p_CurrentMaterial = nullptr;
  p_Materials.Clear();
  RestoreItUndoRedoItems(stream);
  DoAfterRestoreItUndoRedo();
  for (const auto& m : p_Materials) m->SetToRedraw();
}

// Both tables go into one stream with a single closing zero, which is enough because the class of
// an entry tells its table. There is no renumbering first, as these entries carry no component
// numbers.
template <class Traits>
void VeskMaterialLibraryClass<Traits>::SaveItUndoRedoMatchMissing(VeskMemoryStream& stream) {
  for (const auto& m : p_MissingMaterials) m->SaveIt(stream);
  for (const auto& m : p_MissingSupportMaterials) m->SaveIt(stream);
  stream.WriteInt32(0);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::RestoreItUndoRedoMatchMissing(VeskMemoryStream& stream) {
  // Each entry goes back to its table by its exact class.
  p_MissingMaterials.Clear();
  // Both tables are emptied before reading, so the snapshot replaces the entries instead of adding
  // to them.
  p_MissingSupportMaterials.Clear();
  RestoreItUndoRedoItems(stream);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::SaveItUndoRedoTreatments(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  for (const auto& t : p_Treatments) t->SaveIt(stream);
  stream.WriteInt32(0);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::RestoreItUndoRedoTreatments(VeskMemoryStream& stream) {
  // The materials' links follow their treatments back by position: a
  // treatment renamed since the snapshot returns under its old name.
  StoreSaveData();
  StoreSaveTreatmentData();
  VeskTreatmentLinkPositions positions;
  // Taken before the treatments are cleared, since clearing makes the links let go and their
  // positions would be lost.
  for (const auto& m : p_Materials) positions.Take(*m, this);
  p_Treatments.Clear();
  RestoreItUndoRedoItems(stream);
  // The names are listed in restored order to turn positions back into names. If a material links
  // to the second treatment, "B" in the snapshot and since renamed "C", the link is given "B"
  // again.
  QStringList restoredNames;
  for (const auto& t : p_Treatments) restoredNames << t->name();
  // Comes before DoAfterRestoreItUndoRedo, so that FixUp runs on materials whose links already
  // carry the restored names.
  positions.Apply(restoredNames);
  DoAfterRestoreItUndoRedo();
}

template <class Traits>
IVeskTreatmentLibrary* VeskMaterialLibraryClass<Traits>::GetTreatmentLibrary(SpanMaterialTypeSet family) const {
  // Every family other than timber and steel counts as concrete, so a concrete library answers for
  // those too.
  const SpanMaterialTypeSet asked = (family == smt_Timber || family == smt_Steel) ? family : smt_Concrete;
  // The interface hands out a changeable library from a const method, hence the cast.
  if (asked == Traits::Family) return const_cast<VeskMaterialLibraryClass*>(this);
  IVeskMaterialLibraries* above = FindAncestorImplementing<IVeskMaterialLibraries>(this);
  // Passes on the family as it was asked, not the reduced one. A library with no suitable ancestor
  // answers null, so callers must be ready for that.
  return above ? above->GetTreatmentLibrary(family) : nullptr;
}

// ---- persistence ----

template <class Traits>
void VeskMaterialLibraryClass<Traits>::CreateLists() {
  VeskBaseModelClass::CreateLists();
  // The lists are members and exist already, so creating them just means emptying them.
  FreeLists();
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::ClearLists() {
  VeskBaseModelClass::ClearLists();
  FreeLists();
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::SaveItObjects(VeskMemoryStream& stream) {
  // RestoreObject places entries by class, so the groups need no marks between them; within a
  // group the stream order becomes the list order.
  for (const auto& m : p_Materials) m->SaveIt(stream);
  for (const auto& t : p_Treatments) t->SaveIt(stream);
  for (const auto& g : p_Grades) g->SaveIt(stream);
  for (const auto& e : p_MissingMaterials) e->SaveIt(stream);
  for (const auto& e : p_MissingSupportMaterials) e->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::SaveIt(VeskMemoryStream& stream) {
  VeskBaseModelClass::SaveIt(stream);
  // The library's record follows that of the base class, and RestoreIt must read the two in the
  // same order.
  WriteSaveRecord(stream, libraryData);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBaseModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, libraryData, ClassInfo().className);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  // The file gets the newest version whatever version it was loaded from, and LoadMaterialLibrary
  // compares against the same constant.
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  const QString word = QString::fromUtf16(Traits::Word);
  material_library::SaveGroup(p_Materials, writer, progress, QStringLiteral("Saving %1 material data").arg(word));
  material_library::SaveGroup(p_Treatments, writer, progress, QStringLiteral("Saving %1 treatment data").arg(word));
  material_library::SaveGroup(p_Grades, writer, progress, QStringLiteral("Saving %1 support grade data").arg(word));
  // The missing names are written without progress, so the caption of the support grades stays in
  // view.
  material_library::SaveGroup(p_MissingMaterials, writer, nullptr, QString());
  material_library::SaveGroup(p_MissingSupportMaterials, writer, nullptr, QString());
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  using namespace material_library;
  if (!child) return;
  // The chain stops at the first list that takes the child, which leaves the pointer empty. Each
  // attempt that fails leaves it intact, and what no list wants goes to the base class.
  if (TakeChild(p_Materials, child) || TakeChild(p_Treatments, child) || TakeChild(p_Grades, child) ||
      TakeExactChild<MissingMaterial>(p_MissingMaterials, child) ||
      TakeExactChild<MatchMissingSupportMaterialClass>(p_MissingSupportMaterials, child))
    return;
  VeskBaseModelClass::RestoreObject(std::move(child));
}

// The tables of missing names are left out; their entries are not numbered.
template <class Traits>
void VeskMaterialLibraryClass<Traits>::RenumberComponents() {
  VeskBaseModelClass::RenumberComponents();
  material_library::Renumber(p_Materials);
  material_library::Renumber(p_Treatments);
  material_library::Renumber(p_Grades);
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::FixUp() {
  VeskBaseModelClass::FixUp();
  for (const auto& m : p_Materials) m->FixUp();
  // Done last and by name, because the pointer is never saved. It replaces whatever was current
  // before, so StoreSaveData must have run first if the choice is to survive.
  p_CurrentMaterial = GetMaterialByName(currentMaterialName());
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::StoreSaveData() {
  VeskBaseModelClass::StoreSaveData();
  // With no current material the stored name is left as it is, ready for FixUp to look up.
  if (p_CurrentMaterial) libraryData.CurrentMaterialName.Assign(DecodeXMLText(p_CurrentMaterial->name()));
}

template <class Traits>
void VeskMaterialLibraryClass<Traits>::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* library = dynamic_cast<VeskMaterialLibraryClass*>(target);
  // The cast succeeds only for a library with the same traits, so steel into concrete ends here.
  // Pasting into itself must stop too, as clearing the target would destroy the source.
  if (!library || library == this) return;
  library->ClearAllLists();
  // Each material is pasted with its name, whatever copyName says for the library itself.
  for (const auto& m : p_Materials) m->PastePropertiesTo(library->CreateAndAddMaterial(), true);
}

// The method bodies are only in this file, so a library with other traits needs its own line here,
// or its users will not link.
template class VeskMaterialLibraryClass<VeskSteelLibraryTraits>;
template class VeskMaterialLibraryClass<VeskConcreteLibraryTraits>;

// ---- loading ----

namespace material_library {

void TellLoadFailure(const QString& fileName, int kind, const QString& reason) {
  // The check goes by kind alone: after one file could not be opened, a second file failing the
  // same way raises no message, though its library is still marked as failed.
  if (FileMessageShown(kind)) return;
  MarkFileMessageShown(kind);
  QString text = FileErrorMessageText(fileName, kind);
  if (!reason.isEmpty()) text += QStringLiteral("\r\n") + reason;
  ShowInformationMessage(text);
}

}  // namespace material_library

// Every path that returns gives a library, never null. Callers tell the outcomes apart by noFile,
// which may be null, and by readOnly().
template <class Library>
std::unique_ptr<Library> LoadMaterialLibrary(VeskObjectClass* parent, const QString& folder,
                                             MaterialCodeTypeSet code, VeskProgressClass* progress,
                                             bool* noFile) {
  using Traits = typename Library::TraitsType;
  auto result = std::make_unique<Library>(parent);
  if (noFile) *noFile = false;
  const QDir dir(folder);
  const QString primaryName = Library::FileNameOf(code);
  QString fileName = dir.filePath(primaryName);
  if (!QFileInfo::exists(fileName)) fileName = dir.filePath(QString::fromUtf16(VeskCombinedMaterialFileName));
  if (!QFileInfo::exists(fileName)) {
    // A missing file is no failure: the state stays lls_Loaded, so this empty library can be saved
    // and thereby create the file.
    if (noFile) *noFile = true;
    return result;
  }

  const QString word = QString::fromUtf16(Traits::Word);
  if (progress) progress->setCaption(QStringLiteral("Loading %1 Material data").arg(word));
  // Marks the empty library, tells the user and gives the library away. As result is empty
  // afterwards, this may be called only in a return statement.
  auto fail = [&](VeskLibraryLoadState state, const QString& reason) {
    result->MarkLoadFailed(state, fileName, reason);
    material_library::TellLoadFailure(
        fileName, state == lls_NewerVersion ? fmk_SystemFileNewerVersion : fmk_SystemFileCannotOpen, reason);
    // The move is needed because result is captured by reference and a unique_ptr cannot be
    // copied.
    return std::move(result);
  };
  std::unique_ptr<Library> read;
  try {
    std::unique_ptr<VeskReadObjectClass> reader =
        LoadModelFile(fileName, &VeskMakeReader<VeskReadMaterialModelClass>, result.get(), progress, parent);
    if (!reader) return fail(lls_CannotOpen, QStringLiteral("The file cannot be opened."));
    std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
    // The class is checked before the cast below, so a readable file whose top object is of
    // another class counts as one that cannot be opened.
    if (!top || !top->IsA(Library::StaticClassInfo()))
      return fail(lls_CannotOpen, QStringLiteral("The file holds no %1 library.").arg(word.toLower()));
    read.reset(static_cast<Library*>(top.release()));
  } catch (const EWrongVersionNumberException&) {
    // No reason is passed, so the message consists of the standard text for a newer version.
    return fail(lls_NewerVersion, QString());
  } catch (const EVeskException& e) {
    return fail(lls_CannotOpen, e.message());
  } catch (const std::exception&) {
    return fail(lls_CannotOpen, QStringLiteral("The file cannot be read."));
  }
  // A newer file without entries never reaches the reader's version check.
  if (read->versionNumber() > ModelVersionTable::Newest) return fail(lls_NewerVersion, QString());
  read->RenumberComponents();
  // The library's own file name is recorded even if the combined file was read.
  read->SetDataPaths(folder, folder, primaryName);
  // Comes last, so that building and renumbering the library do not count as changes.
  read->ReSetModified();
  return read;
}

// As with the class itself, each library class that is to be loaded needs its instantiation here.
template std::unique_ptr<VeskSteelMaterialCollectionClass> LoadMaterialLibrary<VeskSteelMaterialCollectionClass>(
    VeskObjectClass*, const QString&, MaterialCodeTypeSet, VeskProgressClass*, bool*);
template std::unique_ptr<VeskConcreteMaterialCollectionClass>
LoadMaterialLibrary<VeskConcreteMaterialCollectionClass>(VeskObjectClass*, const QString&, MaterialCodeTypeSet,
                                                         VeskProgressClass*, bool*);
