/*
 * Keeps five separate lists of client records, one per kind, and moves them between memory, the
 * library file and undo streams. Callers pass a kind number that goes through one range check, so
 * a bad kind gives null, zero, false or no action instead of a bad index. Loading takes the
 * current file when it exists, otherwise builds the lists from the older ini file, and in both
 * cases numbers the records before fixing them up. Restoring sorts each record back into its list
 * by its class, since no kind number is saved by the code here.
 */
#include "VeskClientCollection.h"

#include <QFileInfo>

#include "VeskFileUtils.h"
#include "VeskJobFiles.h"
#include "VeskLegacyIniFile.h"
#include "VeskMessages.h"
#include "VeskProgress.h"
#include "VeskReadClientModel.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskClientCollectionClass, VeskBaseModelClass)

namespace {

// The way from kind to class; RestoreObject goes the other way. A new kind needs an entry in both,
// otherwise its records are created as plain client records or come back in the clients' list. The
// default covers cdt_Client.
const VeskClassInfo& ClassOfKind(int kind) {
  switch (kind) {
    case cdt_Architect: return VeskArchitectClass::StaticClassInfo();
    case cdt_Geologist: return VeskGeologistClass::StaticClassInfo();
    case cdt_Builder: return VeskBuilderClass::StaticClassInfo();
    case cdt_BuildingSurveyor: return VeskBuildingSurveyorClass::StaticClassInfo();
    default: return VeskClientDataClass::StaticClassInfo();
  }
}

// The list section of each kind in the older file ("Architect " ends in a blank).
const char* const OldSectionNames[ClientDataTypeCount] = {"Client", "Architect ", "Geologist", "Builder",
                                                          "BuildingSurveyor"};

}  // namespace

VeskClientCollectionClass::VeskClientCollectionClass(VeskObjectClass* parent) : VeskBaseModelClass(parent) {}

// The gate for the methods that take a kind from outside: 0 to 4 give a list, -1 or 5 give null.
// It is const yet hands out a list that can be changed, which works because p_Lists is mutable.
VeskClientDataListClass* VeskClientCollectionClass::List(int kind) const {
  if (kind < 0 || kind >= ClientDataTypeCount) return nullptr;
  return &p_Lists[kind];
}

void VeskClientCollectionClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  for (auto& list : p_Lists) list.Clear();
}

// The list takes ownership, so the pointer returned is only borrowed and ends when the record is
// removed or the list is cleared. The cast relies on ClassOfKind naming nothing but
// VeskClientDataClass and classes derived from it.
VeskClientDataClass* VeskClientCollectionClass::CreateAndAddClientData(int kind) {
  VeskClientDataListClass* list = List(kind);
  if (!list) return nullptr;
  auto object = CreateInstance(ClassOfKind(kind), this);
  return list->Add(std::unique_ptr<VeskClientDataClass>(static_cast<VeskClientDataClass*>(object.release())));
}

void VeskClientCollectionClass::RemoveClientData(int kind, VeskClientDataClass* record) {
  if (VeskClientDataListClass* list = List(kind)) list->Remove(record);
}

VeskClientDataClass* VeskClientCollectionClass::GetClientData(int kind, int i) const {
  VeskClientDataListClass* list = List(kind);
  return list ? list->GetItem(i) : nullptr;
}

int VeskClientCollectionClass::GetNumberOfClientData(int kind) const {
  VeskClientDataListClass* list = List(kind);
  return list ? list->count() : 0;
}

VeskClientDataClass* VeskClientCollectionClass::GetClientDataByName(const QString& name, int kind) const {
  if (VeskClientDataListClass* list = List(kind))
    for (const auto& r : *list)
      if (r->name() == name) return r.get();
  return nullptr;
}

// Passing the record being edited keeps its own name from counting as a clash; with null, each
// record of the kind is compared. Case matters here: "Hill" and "HILL" are different names.
bool VeskClientCollectionClass::ClientDataNameAlreadyExists(const QString& name, int kind,
                                                            const VeskClientDataClass* record) const {
  if (VeskClientDataListClass* list = List(kind))
    for (const auto& r : *list)
      if (r.get() != record && r->name() == name) return true;
  return false;
}

int VeskClientCollectionClass::GetNumberOfClientDataToImport(int kind) const {
  int n = 0;
  if (VeskClientDataListClass* list = List(kind))
    for (const auto& r : *list)
      if (r->import()) ++n;
  return n;
}

void VeskClientCollectionClass::ResetImportFlag() {
  for (auto& list : p_Lists)
    for (const auto& r : list) r->setImport(true);
}

void VeskClientCollectionClass::SetClientsSelected(int kind, bool state) {
  if (VeskClientDataListClass* list = List(kind))
    for (const auto& r : *list) r->SetSelectedState(state);
}

void VeskClientCollectionClass::SetClientsVisible(int kind, bool state) {
  if (VeskClientDataListClass* list = List(kind))
    for (const auto& r : *list) r->setVisible(state);
}

// Only index 0 sorts; other indexes leave the order alone, and the answer is true either way, even
// for a bad kind. Names are compared in upper case so that case does not affect the order.
bool VeskClientCollectionClass::SortClientList(int index, int kind) {
  VeskClientDataListClass* list = List(kind);
  if (index == 0 && list)
    list->Sort([](const VeskClientDataClass* a, const VeskClientDataClass* b) {
      return CompareNaturalText(b->name().toUpper(), a->name().toUpper());
    });
  return true;
}

bool VeskClientCollectionClass::SortClients(int index) {
  for (int kind = 0; kind < ClientDataTypeCount; ++kind) SortClientList(index, kind);
  return true;
}

void VeskClientCollectionClass::SaveCollection(const QString& dataBaseFolder, VeskProgressClass* progress) {
  SaveToFile(JobFilePath(dataBaseFolder, FileNameOf()), progress);
}

// Records go out kind by kind in list order. RestoreObject appends, so the order within a kind
// survives a round trip, while the order of the kinds themselves does not matter.
void VeskClientCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (auto& list : p_Lists)
    for (const auto& r : list) r->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskClientCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

void VeskClientCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (auto& list : p_Lists)
    for (const auto& r : list) r->SaveToXML(writer);
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

// Takes ownership of the child in each case: one that is no client record is destroyed on return.
// Specific classes are tested before falling back to cdt_Client, as the first test accepts them
// all. The parent is set before the record enters its list.
void VeskClientCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child || !child->IsA(VeskClientDataClass::StaticClassInfo())) return;
  int kind = cdt_Client;
  if (child->IsA(VeskArchitectClass::StaticClassInfo()))
    kind = cdt_Architect;
  else if (child->IsA(VeskGeologistClass::StaticClassInfo()))
    kind = cdt_Geologist;
  else if (child->IsA(VeskBuilderClass::StaticClassInfo()))
    kind = cdt_Builder;
  else if (child->IsA(VeskBuildingSurveyorClass::StaticClassInfo()))
    kind = cdt_BuildingSurveyor;
  child->setParent(this);
  p_Lists[kind].Add(std::unique_ptr<VeskClientDataClass>(static_cast<VeskClientDataClass*>(child.release())));
}

// Numbers restart at 1 for each kind: two clients and three builders get 1, 2 and 1, 2, 3. A
// number identifies a record only together with its kind.
void VeskClientCollectionClass::RenumberComponents() {
  for (auto& list : p_Lists) {
    int n = 0;
    for (const auto& r : list) r->setNumber(++n);
  }
}

void VeskClientCollectionClass::FixUp() {
  VeskBaseModelClass::FixUp();
  for (auto& list : p_Lists)
    for (const auto& r : list) r->FixUp();
}

// The target's lists are replaced, not merged, so pointers to its old records become invalid.
// Without the test for this object, copying onto itself would clear the source first. copyName
// applies to the collection alone; records take their names along regardless.
void VeskClientCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskClientCollectionClass*>(target);
  if (!t || t == this) return;
  for (int kind = 0; kind < ClientDataTypeCount; ++kind) {
    t->p_Lists[kind].Clear();
    for (const auto& r : p_Lists[kind]) r->PastePropertiesTo(t->CreateAndAddClientData(kind), true);
  }
}

void ReadOldClientFile(VeskClientCollectionClass& collection, const QString& folder, VeskProgressClass* progress) {
  const QString fileName = JobFilePath(folder, QStringLiteral("ZuviVeduvDataBase.dta"));
  if (!QFileInfo(fileName).isFile()) return;
  try {
    const TLegacyIniFile ini(fileName);
    for (int kind = 0; kind < ClientDataTypeCount; ++kind) {
      const QString section = QString::fromLatin1(OldSectionNames[kind]);
      QStringList names;
      ini.ReadSection(section, names);
      StartProgress(progress, QStringLiteral("Loading ") + section + QStringLiteral(" data"), 0, int(names.size()));
      int position = 0;
      for (const QString& name : names) {
        // Each key of the section is a record's name, handed on to find its properties. The new
        // record cannot be null, as the loop stays within the valid kinds.
        collection.CreateAndAddClientData(kind)->SetPropertiesFromFile(ini, name);
        SetProgressPosition(progress, ++position);
      }
    }
  } catch (const std::exception&) {
    ShowErrorMessage(QStringLiteral("Error reading Client data."));
  }
}

std::unique_ptr<VeskClientCollectionClass> LoadClientCollection(const QString& dataBaseFolder,
                                                                VeskProgressClass* progress, bool autoSave) {
  auto result = std::make_unique<VeskClientCollectionClass>(nullptr);
  const QString fileName = JobFilePath(dataBaseFolder, VeskClientCollectionClass::FileNameOf());
  if (QFileInfo::exists(fileName)) {
    if (progress) progress->setCaption(QStringLiteral("Loading Client data"));
    try {
      auto reader = LoadModelFile(fileName, &VeskMakeReader<VeskReadClientModelClass>, nullptr, progress);
      // A library that exists but cannot be opened is not replaced by an
      // empty one: the next save would write the empty one over it.
      if (!reader) throw EJobFileReadError(fileName, QStringLiteral("The file cannot be opened."));
      auto top = reader->TakeTopObject();
      // The class is checked before the cast below, which does no check of its own.
      if (!top || !top->IsA(VeskClientCollectionClass::StaticClassInfo()))
        throw EJobFileReadError(fileName, QStringLiteral("The file holds no client library."));
      result.reset(static_cast<VeskClientCollectionClass*>(top.release()));
    } catch (const std::exception&) {
      ShowFileErrorMessage(fileName, fmk_SystemFileCannotOpen);
      throw;
    }
    // Also done for the older file below, so callers get a numbered and fixed-up library whichever
    // file it came from.
    result->RenumberComponents();
    result->FixUp();
    return result;
  }
  ReadOldClientFile(*result, dataBaseFolder, progress);
  result->RenumberComponents();
  result->FixUp();
  // Reached only when no current file exists. With neither file present, this writes an empty
  // library, and the next load then takes the first branch.
  if (autoSave && !IsFolderReadOnly(dataBaseFolder)) result->SaveCollection(dataBaseFolder, progress);
  return result;
}
