#include "VeskFileUtils.h"
#include "VeskLoadCommonDataCollection.h"

#include <QFileInfo>

#include "DeadLoadCollection.h"
#include "LoadFileNames.h"
#include "VeskLegacyIniFile.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadMember.h"
#include "VeskMessageDialogs.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskLoadCommonDataCollectionClass, VeskCommonDataCollectionClass)

VeskLoadCommonDataCollectionClass::VeskLoadCommonDataCollectionClass(VeskObjectClass* parent)
    : VeskCommonDataCollectionClass(parent) {
  for (auto& list : p_Lists) list = std::make_unique<DeadLoadCollectionClass>(this);
}

VeskLoadCommonDataCollectionClass::~VeskLoadCommonDataCollectionClass() = default;

DeadLoadCollectionClass* VeskLoadCommonDataCollectionClass::DataForLoadType(const QString& loadType) const {
  if (loadType.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0) return pointData();
  if (loadType.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0) return momentData();
  return weightData();
}

void VeskLoadCommonDataCollectionClass::LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress,
                                                     VeskSystemDataClass* settings) {
  VeskCommonDataCollectionClass::LoadFromFile(databaseFolder, progress, settings);
  for (auto& list : p_Lists) list->ImportOldLoadList(databaseFolder, progress);
  const QString file = FindOldFile(databaseFolder, QStringLiteral("DEFAULTLOADLIST.DTA"));
  if (!QFileInfo(file).isFile()) return;
  static const char* const sections[LocationTypeCount] = {"roof", "wall", nullptr, "floor", nullptr};
  static const char* const groups[LocationTypeCount] = {"Roof", "Wall", "Lintel", "Floor", "Special"};
  const QString folder = QFileInfo(file).path() + QLatin1Char('/');
  try {
    const TLegacyIniFile ini(file);
    ForEachOldSectionKey(ini, sections, progress, [&](LocationTypeSet where, const QString&, const QString& key) {
      if (auto* m = dynamic_cast<VeskLoadMemberClass*>(CreateAndAddMember())) {
        m->LoadADefault(folder, key, true);
        m->setName(key);
        m->setLocationType(where);
        m->setModelGroupName(QString::fromLatin1(groups[where]));
      }
    });
  } catch (const EVeskException&) {
    ShowMessageNoDimmer(QStringLiteral("Error reading the Common Load Data."));
  }
}

void VeskLoadCommonDataCollectionClass::ResetImportFlag() {
  VeskCommonDataCollectionClass::ResetImportFlag();
  for (auto& list : p_Lists) list->ResetImportFlag();
}

std::unique_ptr<VeskMemberClass> VeskLoadCommonDataCollectionClass::CreateMember() {
  return std::make_unique<VeskLoadMemberClass>(this);
}

void VeskLoadCommonDataCollectionClass::SetModelGroupDefaults() {
  for (const char* name : {"Roof", "Wall", "Floor"}) CreateAndAddModelGroup()->setName(QString::fromLatin1(name));
}

void VeskLoadCommonDataCollectionClass::UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) {
  VeskCommonDataCollectionClass::UpdateToVersion30(settings, progress);
  SaveOldLibraryMembersAsModels(*this, LoadModuleLibraryNames(), settings, progress);
}

void VeskLoadCommonDataCollectionClass::CreateLists() {
  VeskCommonDataCollectionClass::CreateLists();
  p_ListsRead = 0;
}

void VeskLoadCommonDataCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (auto& list : p_Lists) list->SaveIt(stream);
  VeskCommonDataCollectionClass::SaveItObjects(stream);
}

void VeskLoadCommonDataCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (auto& list : p_Lists) list->SaveToXML(writer);
  VeskCommonDataCollectionClass::SaveXMLObjects(writer, progress);
}

void VeskLoadCommonDataCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(DeadLoadCollectionClass::StaticClassInfo())) {
    // The weight, point and moment lists in that order; a fourth is none
    // of them.
    if (p_ListsRead < 3) {
      child->setParent(this);
      p_Lists[p_ListsRead++] = TakeAs<DeadLoadCollectionClass>(child);
    }
    return;
  }
  VeskCommonDataCollectionClass::RestoreObject(std::move(child));
}

void VeskLoadCommonDataCollectionClass::RenumberComponents() {
  VeskCommonDataCollectionClass::RenumberComponents();
  for (auto& list : p_Lists) list->RenumberComponents();
}
