/*
 * Holds the bracing library: owned lists of wall definitions, fastener groups, bracings, openings,
 * materials and stud templates, with the replacements recorded for missing names.
 * LoadBracingCommonData is the way in: it reads the library file, or builds the library from the
 * two older files when there is none, and then renumbers it. While a file is read, RestoreObject
 * sorts the objects into the lists by class; SaveItObjects and SaveXMLObjects write the lists out
 * again. A failed read is remembered in the load state, which makes SaveToFile refuse and
 * FixUpAfterLoad do nothing. FixUpAfterLoad gives libraries of an older version the colours of the
 * settings.
 */
#include "VeskBracingCommonDataCollection.h"

#include <QFileInfo>

#include "BracingNamedLists.h"
#include "VeskBracingModelInterface.h"
#include "VeskBracingReadModel.h"
#include "VeskBracingSystemData.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskInterfaceCast.h"
#include "VeskLegacyIniFile.h"
#include "VeskMaterialLibrary.h"  // TellLoadFailure
#include "VeskStream.h"
#include "VeskOwnedChildren.h"
#include "VeskProgress.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingCommonDataCollectionClass, VeskCommonDataCollectionClass)

VeskBracingCommonDataCollectionClass::VeskBracingCommonDataCollectionClass(VeskObjectClass* parent)
    : VeskCommonDataCollectionClass(parent) {}

VeskBracingCommonDataCollectionClass::~VeskBracingCommonDataCollectionClass() = default;

namespace bracing_library {

using namespace bracing_names;

// An older file of the folder, found ignoring case; none reads as empty.
TLegacyIniFile OldIniFile(const QString& folder, const QString& name) {
  const QString file = FindFileIgnoringCase(folder, name);
  // Empty text stands in for a missing file, so the counts read from it take their default of 0
  // and the loops over them do not run.
  return file.isEmpty() ? TLegacyIniFile::FromText(QString()) : TLegacyIniFile(file);
}

template <class T>
T* Append(VeskOwningList<T>& list, std::unique_ptr<T> item, const QString& base) {
  // Name and number are settled before the item joins the list, so the search for a free name does
  // not meet the item itself, and with three items present the new one gets number 4. An empty
  // base leaves the item the name it was made with.
  if (!base.isEmpty()) item->setName(NextFreeName(list, base));
  item->setNumber(list.count() + 1);
  return list.Add(std::move(item));
}

template <class T>
int CountToImport(const VeskOwningList<T>& list) {
  int n = 0;
  for (const auto& item : list) n += item->import() ? 1 : 0;
  return n;
}

template <class T>
void NumberInOrder(const VeskOwningList<T>& list) {
  int n = 0;
  for (const auto& item : list) item->setNumber(++n);
}

template <class T>
void SaveUndo(const VeskOwningList<T>& list, VeskMemoryStream& stream) {
  // The zero follows the last item, and is written for an empty list too. The RestoreItUndoRedo
  // methods hand a stream of this layout to RestoreItUndoRedoItems, so both sides must change
  // together.
  VeskSaveItems(list, stream);
  stream.WriteInt32(0);
}

}  // namespace bracing_library

using namespace bracing_library;

// ---- the named lists ----

// One family of operations per list: make, name taken, next free name, by
// name, sort, remove.
#define BRACING_LIBRARY_LIST(Item, Type, list, marksSort)                                                         \
  bool VeskBracingCommonDataCollectionClass::Item##NameAlreadyExists(const QString& name, const Type* except)     \
      const {                                                                                                     \
    return VeskNameTaken(list, name, except);                                                                         \
  }                                                                                                               \
  QString VeskBracingCommonDataCollectionClass::GetNext##Item##Name(const QString& base) const {                 \
    return NextFreeName(list, base);                                                                              \
  }                                                                                                               \
  void VeskBracingCommonDataCollectionClass::Sort##Item##s(int sortIndex) {                                      \
    if (SortByName(list, sortIndex) && (marksSort)) SetModified();                                                \
  }                                                                                                               \
  void VeskBracingCommonDataCollectionClass::Remove##Item(Type* item) {                                          \
    if (list.Remove(item)) SetModified();                                                                         \
  }

// The last argument says whether a changed order counts as a change to the library; for the stud
// templates it does not. The macro calls SortByName before it looks at that flag, so the list is
// sorted either way. Remove marks the library only when the item was in the list. It leaves
// p_CurrentWallDefinition alone, which is why currentWallDefinition checks that pointer against
// the list.
BRACING_LIBRARY_LIST(WallDefinition, VeskBracingWallDefinitionClass, p_WallDefinitions, true)
BRACING_LIBRARY_LIST(FastenerGroup, VeskBracingFastenerGroupClass, p_FastenerGroups, true)
BRACING_LIBRARY_LIST(WallBracing, VeskBracingCommonWallBracingClass, p_WallBracings, true)
BRACING_LIBRARY_LIST(WallOpening, VeskBracingCommonWallOpeningClass, p_WallOpenings, true)
BRACING_LIBRARY_LIST(StudDefaultDataTemplate, VeskBracingStudDefaultDataCollectionTemplateClass,
                     p_StudDefaultDataTemplates, false)
#undef BRACING_LIBRARY_LIST

// The material lists are named "...Data" in the singular and plural alike.
bool VeskBracingCommonDataCollectionClass::SpanMaterialDataNameAlreadyExists(
    const QString& name, const VeskDraftSpanMaterialDataClass* except) const {
  return VeskNameTaken(p_SpanMaterialData, name, except);
}
QString VeskBracingCommonDataCollectionClass::GetNextSpanMaterialDataName(const QString& base) const {
  return NextFreeName(p_SpanMaterialData, base);
}
// Sorting a material list does not mark the library modified, unlike sorting walls, bracings,
// openings or fastener groups.
void VeskBracingCommonDataCollectionClass::SortSpanMaterialData(int sortIndex) {
  SortByName(p_SpanMaterialData, sortIndex);
}
void VeskBracingCommonDataCollectionClass::RemoveSpanMaterialData(VeskDraftSpanMaterialDataClass* item) {
  // The current pointer is dropped first, because the list owns the item and the pointer would
  // otherwise outlive it.
  if (p_CurrentSpanMaterialData == item) p_CurrentSpanMaterialData = nullptr;
  if (p_SpanMaterialData.Remove(item)) SetModified();
}
bool VeskBracingCommonDataCollectionClass::FlooringMaterialDataNameAlreadyExists(
    const QString& name, const VeskDraftFlooringMaterialDataClass* except) const {
  return VeskNameTaken(p_FlooringMaterialData, name, except);
}
QString VeskBracingCommonDataCollectionClass::GetNextFlooringMaterialDataName(const QString& base) const {
  return NextFreeName(p_FlooringMaterialData, base);
}
void VeskBracingCommonDataCollectionClass::SortFlooringMaterialData(int sortIndex) {
  SortByName(p_FlooringMaterialData, sortIndex);
}
void VeskBracingCommonDataCollectionClass::RemoveFlooringMaterialData(VeskDraftFlooringMaterialDataClass* item) {
  // Same order as for the span materials: forget the current item, then let the list remove it.
  if (p_CurrentFlooringMaterialData == item) p_CurrentFlooringMaterialData = nullptr;
  if (p_FlooringMaterialData.Remove(item)) SetModified();
}

// The pointers these lookups hand back still belong to the lists. They must not be kept across a
// Remove, a CreateLists or an undo of the list concerned.
VeskBracingWallDefinitionClass* VeskBracingCommonDataCollectionClass::GetWallDefinitionByName(
    const QString& name) const {
  return VeskFindByName(p_WallDefinitions, name);
}
VeskBracingFastenerGroupClass* VeskBracingCommonDataCollectionClass::GetFastenerGroupByName(
    const QString& name) const {
  return VeskFindByName(p_FastenerGroups, name);
}
VeskBracingCommonWallBracingClass* VeskBracingCommonDataCollectionClass::GetWallBracingByName(
    const QString& name) const {
  return VeskFindByName(p_WallBracings, name);
}
VeskBracingCommonWallOpeningClass* VeskBracingCommonDataCollectionClass::GetWallOpeningByName(
    const QString& name) const {
  return VeskFindByName(p_WallOpenings, name);
}
VeskDraftSpanMaterialDataClass* VeskBracingCommonDataCollectionClass::GetSpanMaterialDataByName(
    const QString& name) const {
  return VeskFindByName(p_SpanMaterialData, name);
}
VeskDraftFlooringMaterialDataClass* VeskBracingCommonDataCollectionClass::GetFlooringMaterialDataByName(
    const QString& name) const {
  return VeskFindByName(p_FlooringMaterialData, name);
}

VeskBracingWallDefinitionClass* VeskBracingCommonDataCollectionClass::CreateAndAddWallDefinition() {
  VeskBracingWallDefinitionClass* definition =
      Append(p_WallDefinitions, std::make_unique<VeskBracingWallDefinitionClass>(this), QStringLiteral("Wall definition"));
  // Its leaves in the plan's fill colours, not black: a 3D view shades them.
  const VeskBracingSystemDataSaveDataType defaults{};
  // These are the defaults of the settings structure, not the user's own colours, as no settings
  // record is passed in here.
  definition->setOutColor(defaults.WallFillColor);
  definition->setInColor(defaults.InsideWallFillColor);
  return definition;
}
VeskBracingFastenerGroupClass* VeskBracingCommonDataCollectionClass::CreateAndAddFastenerGroup() {
  return Append(p_FastenerGroups, std::make_unique<VeskBracingFastenerGroupClass>(this), QStringLiteral("Group"));
}
VeskBracingCommonWallBracingClass* VeskBracingCommonDataCollectionClass::CreateAndAddWallBracing() {
  return Append(p_WallBracings, std::make_unique<VeskBracingCommonWallBracingClass>(this),
                QStringLiteral("Bracing"));
}
VeskBracingCommonWallOpeningClass* VeskBracingCommonDataCollectionClass::CreateAndAddWallOpening() {
  return Append(p_WallOpenings, std::make_unique<VeskBracingCommonWallOpeningClass>(this),
                QStringLiteral("Opening"));
}
VeskDraftSpanMaterialDataClass* VeskBracingCommonDataCollectionClass::CreateAndAddSpanMaterialData() {
  // The empty base skips the naming in Append, so a new material keeps the name its factory gave
  // it. The same holds for flooring below.
  return Append(p_SpanMaterialData, VeskDraftSpanMaterialDataClass::CreateSpanMaterialData(this), QString());
}
VeskDraftFlooringMaterialDataClass* VeskBracingCommonDataCollectionClass::CreateAndAddFlooringMaterialData() {
  return Append(p_FlooringMaterialData, VeskDraftFlooringMaterialDataClass::CreateFlooringMaterialData(this),
                QString());
}
VeskBracingStudDefaultDataCollectionTemplateClass*
VeskBracingCommonDataCollectionClass::CreateAndAddStudDefaultDataTemplate() {
  // This method marks the library modified itself; the other CreateAndAdd methods here make no
  // such call.
  SetModified();
  return Append(p_StudDefaultDataTemplates, std::make_unique<VeskBracingStudDefaultDataCollectionTemplateClass>(this),
                QStringLiteral("Stud description template"));
}

VeskBracingWallDefinitionClass* VeskBracingCommonDataCollectionClass::currentWallDefinition() const {
  // Positions count from 1, so a result above 0 means the remembered definition is still in the
  // list. A null or removed one falls back to the first definition.
  if (p_CurrentWallDefinition && p_WallDefinitions.IndexOf(p_CurrentWallDefinition) > 0)
    return p_CurrentWallDefinition;
  return p_WallDefinitions.GetItem(1);
}

// ---- fastener labels ----

bool VeskBracingCommonDataCollectionClass::FastenerLabelNameAlreadyExists(
    const QString& label, const VeskBracingFastenerClass* fastener) const {
  const auto* model = VeskFindAncestorImplementing<IVeskBracingModel>(this);
  // Whether a fastener is used is known only to the model above the library. A library without
  // such an ancestor reports no label as taken.
  if (!model) return false;
  for (const auto& group : p_FastenerGroups)
    for (int j = 1; j <= group->numberOfFasteners(); ++j) {
      const VeskBracingFastenerClass* other = group->GetFastener(j);
      // Only fasteners in use block a label, so an unused one may carry the same text. The
      // fastener passed in is left out, so it does not clash with its own label.
      if (other != fastener && other->fastenerLabel() == label && model->FastenerIsUsed(other)) return true;
    }
  return false;
}

QString VeskBracingCommonDataCollectionClass::GetUniqueFastenerLabelName() const {
  // Tries F1, F2 and so on: with F1 and F2 on used fasteners the answer is F3, and without a model
  // it is F1. Nothing is reserved, so two calls in a row give the same label until a used fastener
  // carries it.
  for (int n = 1;; ++n) {
    const QString candidate = QStringLiteral("F") + QString::number(n);
    if (!FastenerLabelNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

// ---- replacements ----

MatchMissingClass* VeskBracingCommonDataCollectionClass::CreateAndAddMatchMissingData(const QString& name) {
  // The entry gets no parent, though the list owns it; RestoreObject keeps to the same rule for
  // entries read from a file.
  auto entry = std::make_unique<MatchMissingClass>(nullptr);
  entry->setOrigName(name);
  return p_MatchMissingData.Add(std::move(entry));
}

MatchMissingClass* VeskBracingCommonDataCollectionClass::FindMatchMissingData(const QString& name, bool create) {
  // The search is shared by both kinds of entry. The lambda gives it the means to add one, so that
  // a new entry goes through the method above and carries the name looked for.
  return FindMatchMissingIn(p_MatchMissingData, name, create,
                            [this](const QString& n) { return CreateAndAddMatchMissingData(n); });
}

MatchMissingfastenerGroupClass* VeskBracingCommonDataCollectionClass::CreateAndAddMatchMissingFastenerData(
    const QString& name) {
  auto entry = std::make_unique<MatchMissingfastenerGroupClass>(nullptr);
  entry->setOrigName(name);
  return p_MatchMissingFastenerData.Add(std::move(entry));
}

MatchMissingfastenerGroupClass* VeskBracingCommonDataCollectionClass::FindMatchMissingFastenerData(
    const QString& name, bool create) {
  // As for the plain entries, but over the fastener list, so one name can have an entry in each.
  return FindMatchMissingIn(p_MatchMissingFastenerData, name, create,
                            [this](const QString& n) { return CreateAndAddMatchMissingFastenerData(n); });
}

// ---- import ----

void VeskBracingCommonDataCollectionClass::ResetImportFlag() {
  VeskCommonDataCollectionClass::ResetImportFlag();
  // Everything starts out chosen for import. These four lists are the ones the numberOf...ToImport
  // methods below count, so right after this call each count equals the size of its list.
  for (const auto& item : p_WallDefinitions) item->setImport(true);
  for (const auto& item : p_WallBracings) item->setImport(true);
  for (const auto& item : p_WallOpenings) item->setImport(true);
  for (const auto& item : p_SpanMaterialData) item->setImport(true);
}

int VeskBracingCommonDataCollectionClass::numberOfWallDefinitionsToImport() const {
  return CountToImport(p_WallDefinitions);
}
int VeskBracingCommonDataCollectionClass::numberOfWallBracingsToImport() const { return CountToImport(p_WallBracings); }
int VeskBracingCommonDataCollectionClass::numberOfWallOpeningsToImport() const { return CountToImport(p_WallOpenings); }
int VeskBracingCommonDataCollectionClass::numberOfSpanMaterialDataToImport() const {
  return CountToImport(p_SpanMaterialData);
}

// ---- undo of the material lists ----

void VeskBracingCommonDataCollectionClass::SaveItUndoRedoSpanMaterialData(VeskMemoryStream& stream) {
  SaveUndo(p_SpanMaterialData, stream);
}
void VeskBracingCommonDataCollectionClass::SaveItUndoRedoFlooringMaterialData(VeskMemoryStream& stream) {
  SaveUndo(p_FlooringMaterialData, stream);
}
void VeskBracingCommonDataCollectionClass::RestoreItUndoRedoSpanMaterialData(VeskMemoryStream& stream) {
  // Clear destroys the items, so the pointer to the current one goes first. It stays null after
  // the restore, and the caller has to choose a current item again.
  p_CurrentSpanMaterialData = nullptr;
  p_SpanMaterialData.Clear();
  // The list must be empty at this point, or the restored items would join the old ones. FixUp
  // runs only when all are back.
  RestoreItUndoRedoItems(stream);
  for (const auto& item : p_SpanMaterialData) item->FixUp();
}
void VeskBracingCommonDataCollectionClass::RestoreItUndoRedoFlooringMaterialData(VeskMemoryStream& stream) {
  // The same steps as for the span materials, in the same order.
  p_CurrentFlooringMaterialData = nullptr;
  p_FlooringMaterialData.Clear();
  RestoreItUndoRedoItems(stream);
  for (const auto& item : p_FlooringMaterialData) item->FixUp();
}

// ---- persistence ----

void VeskBracingCommonDataCollectionClass::CreateLists() {
  VeskCommonDataCollectionClass::CreateLists();
  // The current pointers point into lists that are emptied below, so they are nulled before their
  // targets are destroyed. A new list has to be added here, in SaveItObjects, in SaveXMLObjects
  // and in RestoreObject, or its items are kept, lost or misplaced on the next load.
  p_CurrentVoid = nullptr;
  p_CurrentWallDefinition = nullptr;
  p_CurrentSpanMaterialData = nullptr;
  p_CurrentFlooringMaterialData = nullptr;
  p_WallDefinitions.Clear();
  p_FastenerGroups.Clear();
  p_WallBracings.Clear();
  p_WallOpenings.Clear();
  p_SpanMaterialData.Clear();
  p_FlooringMaterialData.Clear();
  p_StudDefaultDataTemplates.Clear();
  p_MatchMissingData.Clear();
  p_MatchMissingFastenerData.Clear();
}

void VeskBracingCommonDataCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  // The library's own lists go out first and the base class's objects last. RestoreObject goes by
  // class and not by position, so the order of the lists does not decide where an object lands,
  // but the order within a list is the order it is read back in.
  VeskSaveItems(p_FastenerGroups, stream);
  VeskSaveItems(p_WallBracings, stream);
  VeskSaveItems(p_WallOpenings, stream);
  VeskSaveItems(p_WallDefinitions, stream);
  VeskSaveItems(p_SpanMaterialData, stream);
  VeskSaveItems(p_FlooringMaterialData, stream);
  VeskSaveItems(p_StudDefaultDataTemplates, stream);
  VeskSaveItems(p_MatchMissingFastenerData, stream);
  VeskSaveItems(p_MatchMissingData, stream);
  VeskCommonDataCollectionClass::SaveItObjects(stream);
}

void VeskBracingCommonDataCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Same order of lists as in SaveItObjects.
  for (const auto& item : p_FastenerGroups) item->SaveToXML(writer);
  for (const auto& item : p_WallBracings) item->SaveToXML(writer);
  for (const auto& item : p_WallOpenings) item->SaveToXML(writer);
  for (const auto& item : p_WallDefinitions) item->SaveToXML(writer);
  for (const auto& item : p_SpanMaterialData) item->SaveToXML(writer);
  for (const auto& item : p_FlooringMaterialData) item->SaveToXML(writer);
  for (const auto& item : p_StudDefaultDataTemplates) item->SaveToXML(writer);
  for (const auto& item : p_MatchMissingFastenerData) item->SaveToXML(writer);
  for (const auto& item : p_MatchMissingData) item->SaveToXML(writer);
  VeskCommonDataCollectionClass::SaveXMLObjects(writer, progress);
}

// Each VeskTakeChild tries one list and takes the object over when its class fits, and the chain
// stops at the first that does. The two kinds of match entry are handled apart because they are
// kept without a parent.
void VeskBracingCommonDataCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The fastener match entry derives from the plain one: it is tested first.
  if (VeskTakeChild(p_FastenerGroups, child, this) || VeskTakeChild(p_WallBracings, child, this) ||
      VeskTakeChild(p_WallOpenings, child, this) || VeskTakeChild(p_WallDefinitions, child, this) ||
      VeskTakeChild(p_SpanMaterialData, child, this) || VeskTakeChild(p_FlooringMaterialData, child, this) ||
      VeskTakeChild(p_StudDefaultDataTemplates, child, this))
    return;
  if (child && child->IsA(MatchMissingfastenerGroupClass::StaticClassInfo())) {
    // Matches CreateAndAddMatchMissingFastenerData, which makes its entries without a parent.
    child->setParent(nullptr);
    p_MatchMissingFastenerData.Add(TakeAs<MatchMissingfastenerGroupClass>(child));
    return;
  }
  if (child && child->IsA(MatchMissingClass::StaticClassInfo())) {
    child->setParent(nullptr);
    p_MatchMissingData.Add(TakeAs<MatchMissingClass>(child));
    return;
  }
  // What fits none of these lists, a null object included, is passed on to the base class.
  VeskCommonDataCollectionClass::RestoreObject(std::move(child));
}

void VeskBracingCommonDataCollectionClass::RenumberComponents() {
  VeskCommonDataCollectionClass::RenumberComponents();
  int n = 0;
  // Groups are numbered in a loop of their own because each must also renumber the fasteners
  // inside it.
  for (const auto& group : p_FastenerGroups) {
    group->setNumber(++n);
    group->RenumberComponents();
  }
  NumberInOrder(p_WallBracings);
  NumberInOrder(p_WallOpenings);
}

void VeskBracingCommonDataCollectionClass::FixUp() {
  VeskCommonDataCollectionClass::FixUp();
  // Fasteners are marked for redrawing, and materials and templates run their own FixUp, after the
  // base class has finished its part.
  for (const auto& group : p_FastenerGroups)
    for (int j = 1; j <= group->numberOfFasteners(); ++j) group->GetFastener(j)->SetToRedraw();
  for (const auto& item : p_SpanMaterialData) item->FixUp();
  for (const auto& item : p_FlooringMaterialData) item->FixUp();
  for (const auto& item : p_StudDefaultDataTemplates) item->FixUp();
}

// ---- loading and saving ----

void VeskBracingCommonDataCollectionClass::MarkLoadFailed(BracingLibraryLoadState state, const QString& fileName,
                                                          const QString& reason) {
  // The file and reason are kept for later messages; SaveToFile names the file when it refuses to
  // write.
  p_LoadState = state;
  p_LoadFailureFile = fileName;
  p_LoadFailureReason = reason;
}

void VeskBracingCommonDataCollectionClass::SaveToFile(const QString& fileName, VeskProgressClass* progress) {
  // The check stands before the base class opens anything, so a library that is empty because its
  // file could not be read does not overwrite that file. Both names go into one arg call, which
  // fills the places in a single pass, so a "%2" inside a file name is not replaced.
  if (!loaded())
    throw EFileWriteError(QStringLiteral("Cannot save file \"%1\": the bracing library could not be read from "
                                         "\"%2\", so it is not saved.")
                              .arg(fileName, p_LoadFailureFile));
  VeskCommonDataCollectionClass::SaveToFile(fileName, progress);
}

// Builds the lists from the two older files. Nothing is cleared first, so it expects a fresh
// library, as LoadBracingCommonData gives it; a second call would add the entries again. The
// settings are not used.
void VeskBracingCommonDataCollectionClass::LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress,
                                                        VeskSystemDataClass* /*settings*/) {
  StartProgress(progress, QStringLiteral("Loading fasteners data"), 0, 100);
  const TLegacyIniFile fasteners = OldIniFile(databaseFolder, QStringLiteral("Fasteners.dta"));
  const QString f = QStringLiteral("FLD0_FC1");
  // The section names are glued together from prefixes; this one reads
  // "FLD0_FC1FastenerCollectionClass". A missing count reads as 0 groups.
  const int groups = fasteners.ReadInteger(f + QStringLiteral("FastenerCollectionClass"),
                                           QStringLiteral("numberOfFastenerGroups"), 0);
  const QString g = QStringLiteral("FG") + f;
  for (int i = 1; i <= groups; ++i) {
    // A count beyond what the file holds reads only what it holds.
    const QString own = g + QString::number(i);
    if (!fasteners.SectionExists(IniSectionName(own, i)) &&
        !fasteners.SectionExists(own + QStringLiteral("FastenerGroupClass")))
      break;
    auto group = std::make_unique<VeskBracingFastenerGroupClass>(this);
    // The number is set before the load, because LoadFromIniFile gets the prefix shared by all
    // groups and has only the group's number to find its own section by.
    group->setNumber(i);
    group->LoadFromIniFile(fasteners, g);
    p_FastenerGroups.Add(std::move(group));
  }
  StartProgress(progress, QStringLiteral("Loading void data"), 0, 100);
  const TLegacyIniFile voids = OldIniFile(databaseFolder, QStringLiteral("VoidInitialData.VID"));
  const QString v = QStringLiteral("VID0");
  const QString prefix = v + QStringLiteral("_WV");
  const int count = voids.ReadInteger(v + QStringLiteral("VoidInitialDataClass"), QStringLiteral("NumberOfWallVoids"), 0);
  for (int j = 1; j <= count; ++j) {
    // The third void, for example, is read from "VID0_WV3WallVoidClass".
    const QString section = prefix + QString::number(j) + QStringLiteral("WallVoidClass");
    if (!voids.SectionExists(IniSectionName(prefix, j)) && !voids.SectionExists(section)) break;
    // A section without this key reads as kind 0, which falls in the bracing range.
    const int kind = voids.ReadInteger(section, QStringLiteral("WallVoidType"), 0);
    std::unique_ptr<VeskBracingCommonVoidClass> type;
    // Kinds 0 to 4 brace (3 is the diagonal timber lining), 5 to 7 are openings.
    if (kind >= bvt_DiagonalLeft && kind <= bvt_Playwood) {
      type = std::make_unique<VeskBracingCommonWallBracingClass>(this);
    } else if (kind >= bvt_Door && kind <= bvt_Opening) {
      type = std::make_unique<VeskBracingCommonWallOpeningClass>(this);
    } else {
      // An unknown kind is passed over and the loop goes on, while a missing section ends it.
      continue;
    }
    // The number is that of the file's section, which the load needs, not the place in the list.
    // With bracings in sections 1 and 3 and an opening in 2, the bracings carry 1 and 3 until
    // RenumberComponents makes them 1 and 2.
    type->setNumber(j);
    type->LoadFromIniFile(voids, prefix);
    if (auto* bracing = dynamic_cast<VeskBracingCommonWallBracingClass*>(type.get())) {
      // Ownership passes from the base pointer to one of the list's type: the cast has succeeded,
      // so the raw pointer is released and wrapped again at once. The other branch may use a
      // static cast, since only these two classes are made above.
      type.release();
      p_WallBracings.Add(std::unique_ptr<VeskBracingCommonWallBracingClass>(bracing));
    } else {
      p_WallOpenings.Add(std::unique_ptr<VeskBracingCommonWallOpeningClass>(
          static_cast<VeskBracingCommonWallOpeningClass*>(type.release())));
    }
  }
}

void VeskBracingCommonDataCollectionClass::UpdateLibraryColors(const VeskBracingSystemDataClass& settings) {
  // Overwrites the colour of every type, including one the user picked. Windows have a colour of
  // their own; doors and plain openings share the door colour.
  for (const auto& type : p_WallBracings) type->setColor(settings.bracingData.BracingColor);
  for (const auto& type : p_WallOpenings)
    type->setColor(type->bracingVoidType() == bvt_Window ? settings.bracingData.WindowColor
                                                         : settings.bracingData.DoorColor);
}

void VeskBracingCommonDataCollectionClass::FixUpAfterLoad(const QString& databaseFolder, VeskProgressClass* progress,
                                                          bool autoSave, VeskSystemDataClass* settings) {
  // An empty library after a failed read is no old library: nothing to
  // convert, and it must never replace the file that could not be read.
  if (!loaded()) return;
  // Read before the base class runs, so the test below sees the version the library came with,
  // whatever that call does to it.
  const std::int32_t version = versionNumber();
  VeskCommonDataCollectionClass::FixUpAfterLoad(databaseFolder, progress, autoSave, settings);
  // Newer libraries keep the colours they hold. An older one that is not saved below is still old
  // on disk, so its colours are set again at the next load.
  if (version >= LibraryColorsVersion) return;
  if (settings && settings->bracingSystemData()) UpdateLibraryColors(*settings->bracingSystemData());
  if (autoSave && !IsFolderReadOnly(databaseFolder)) {
    SaveToFile(FolderWithSeparator(databaseFolder) + QString::fromLatin1(FileName), progress);
    baseModelData.VersionNumber = ModelVersionTable::Newest;
  }
}

std::unique_ptr<VeskBracingCommonDataCollectionClass> LoadBracingCommonData(VeskObjectClass* parent,
                                                                            const QString& databaseFolder,
                                                                            VeskProgressClass* progress,
                                                                            bool saveAllowed) {
  // Made before anything is read, so the caller gets a library in each case: empty after a failure
  // or without a folder, otherwise filled.
  auto library = std::make_unique<VeskBracingCommonDataCollectionClass>(parent);
  // Without a database folder nothing is read, and nothing may be written
  // into the working folder.
  if (databaseFolder.trimmed().isEmpty()) return library;
  const QString folder = FolderWithSeparator(databaseFolder);
  const QString file = folder + QString::fromLatin1(VeskBracingCommonDataCollectionClass::FileName);
  // Marks whichever library is held at the time, which is the empty one as long as the file's own
  // has not been accepted. The user is told in the same step.
  auto fail = [&](BracingLibraryLoadState state, const QString& reason) {
    library->MarkLoadFailed(state, file, reason);
    material_library::TellLoadFailure(
        file, state == bls_NewerVersion ? fmk_SystemFileNewerVersion : fmk_SystemFileCannotOpen, reason);
  };
  if (QFileInfo::exists(file)) {
    StartProgress(progress, QStringLiteral("Loading Bracing Common data"), 0, 100);
    try {
      std::unique_ptr<VeskReadObjectClass> reader =
          LoadModelFile(file, &VeskMakeReader<VeskBracingReadModelClass>, nullptr, progress, parent);
      // The object is taken out of the reader, so it belongs to this function from here on. A
      // missing reader is tested first below, since top is null then too and would give the wrong
      // reason.
      std::unique_ptr<VeskObjectClass> top = reader ? reader->TakeTopObject() : nullptr;
      if (!reader) {
        fail(bls_CannotOpen, QStringLiteral("The file cannot be opened."));
      } else if (!top || !top->IsA(VeskBracingCommonDataCollectionClass::StaticClassInfo())) {
        fail(bls_CannotOpen, QStringLiteral("The file holds no bracing library."));
      } else {
        auto read = TakeAs<VeskBracingCommonDataCollectionClass>(top);
        read->setParent(parent);
        // A newer file without entries never reaches the reader's version check.
        if (read->versionNumber() > ModelVersionTable::Newest) {
          // The library just read is dropped here and the empty one is kept, marked as failed.
          fail(bls_NewerVersion, QString());
        } else {
          // Only now does the file's library replace the empty one, after its class and version
          // have been accepted.
          library = std::move(read);
          library->RenumberComponents();
          // What the file holds is the library: no default model group is added.
          library->KeepGroupsAsRead();
          // Comes last, so that the renumbering does not leave a library just loaded looking
          // changed.
          library->ReSetModified();
        }
      }
    } catch (const EWrongVersionNumberException&) {
      // Handlers are tried in order, so the wrong version stands before the general cases and gets
      // its own state.
      fail(bls_NewerVersion, QString());
    } catch (const EVeskException& e) {
      fail(bls_CannotOpen, e.message());
    } catch (const std::exception&) {
      // Other standard exceptions end here too, so a damaged file gives a marked, empty library
      // and not an exception in the caller.
      fail(bls_CannotOpen, QStringLiteral("The file cannot be read."));
    }
  } else {
    // With neither older file in the folder this gives an empty library, which is then saved like
    // any other.
    library->LoadFromFile(folder, progress, nullptr);
    library->RenumberComponents();
    // Built now, so nothing in it is old.
    library->baseModelData.VersionNumber = ModelVersionTable::Newest;
    library->ReSetModified();
    // Writing the new file lets the next load take the branch above. Only a write error is caught
    // here; other exceptions reach the caller.
    if (saveAllowed && !IsFolderReadOnly(folder)) {
      try {
        library->SaveToFile(file, progress);
      } catch (const EFileWriteError&) {
        // A folder that cannot take the file keeps the library in memory,
        // marked unsaved, so the next save by an editor tries again.
        library->SetModified();
      }
    }
  }
  // Set after both branches and also after a failed read, because the library held here may by now
  // be the one from the file.
  library->setDataBaseSystemPath(folder);
  library->setDataPath(QString());
  library->setFileName(QString());
  return library;
}
