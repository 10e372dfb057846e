#include "VeskCompCommonDataCollection.h"
#include "FreeNumberedName.h"

#include <QDir>
#include <QFileInfo>

#include "VeskCompCommonModelCollection.h"
#include "VeskCompMember.h"
#include "VeskCompMemberModel.h"
#include "CompModelListItem.h"
#include "VeskCompReadModel.h"
#include "VeskCompSteelWebStiffnerDimensionsCollection.h"
#include "VeskCompTimberWebStiffnerDimensionsCollection.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskLegacyIniFile.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"

VESK_CLASS_IMPL(VeskCompCommonDataCollectionClass, VeskCommonDataCollectionClass)

namespace {

constexpr int kAutoSelectDefaultCount = 5;

struct OldDeflectionProfile {
  QString name;
  QString note;
  std::vector<std::pair<double, double>> rows;  // limit and ratio per default row
};

// The profiles of an old "Deflection Limit Profiles.DTA", all read before
// any is added: a value that is no number refuses the whole file.
std::vector<OldDeflectionProfile> ReadOldDeflectionProfiles(const QString& databaseFolder) {
  const QString fileName = QDir(databaseFolder).filePath(QStringLiteral("Deflection Limit Profiles.DTA"));
  std::vector<OldDeflectionProfile> profiles;
  if (!QFileInfo::exists(fileName)) return profiles;
  const TLegacyIniFile ini(fileName);
  QStringList names;
  ini.ReadSection(QStringLiteral("Deflection Profiles"), names);
  const std::unique_ptr<VeskCompDeflectionClass> defaults = VeskCompDeflectionClass::CreateDeflection(nullptr);
  for (const QString& name : names) {
    OldDeflectionProfile profile{name, ini.ReadString(name, QStringLiteral("Notes"), QString()), {}};
    for (int i = 1; i <= defaults->numberOfDeflectionData(); ++i) {
      const QString k1 = QString::number(defaults->GetDeflectionData(i)->K1(), 'f', 2);
      profile.rows.emplace_back(load_heading_file::HeadingFileReal(ini, name, k1 + QStringLiteral("Limit"), 0),
                                load_heading_file::HeadingFileReal(ini, name, k1 + QStringLiteral("Ratio"), 0));
    }
    profiles.push_back(std::move(profile));
  }
  return profiles;
}

}  // namespace

VeskCompCommonDataCollectionClass::VeskCompCommonDataCollectionClass(VeskObjectClass* parent)
    : VeskCommonDataCollectionClass(parent),
      p_LCFactorsCollection(std::make_unique<VeskCompLCFactorsCollectionClass>(nullptr)),
      p_TimberWebStiffnerDimensionsCollection(std::make_unique<VeskCompTimberWebStiffnerDimensionsCollectionClass>(this)),
      p_SteelWebStiffnerDimensionsCollection(std::make_unique<VeskCompSteelWebStiffnerDimensionsCollectionClass>(this)) {}

VeskCompCommonDataCollectionClass::~VeskCompCommonDataCollectionClass() = default;

std::unique_ptr<VeskMemberClass> VeskCompCommonDataCollectionClass::CreateMember() {
  return VeskCompMemberClass::CreateMember(this);
}

VeskMemberModelGroupClass* VeskCompCommonDataCollectionClass::CreateAndAddModelGroup() {
  auto* g = p_ModelGroupList.Add(std::make_unique<VeskCompMemberModelGroupClass>(this));
  g->setNumber(p_ModelGroupList.count());
  SetModified();
  return g;
}

void VeskCompCommonDataCollectionClass::SetModelGroupDefaults() {
  for (const char* name : {"Roof", "Wall", "Lintel", "Floor", "Special"})
    CreateAndAddModelGroup()->setName(QString::fromLatin1(name));
}

void VeskCompCommonDataCollectionClass::LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress,
                                                     VeskSystemDataClass* settings) {
  VeskCommonDataCollectionClass::LoadFromFile(databaseFolder, progress, settings);
  ImportOldCompLibraryMembers(*this, databaseFolder, progress, settings);
  p_TimberWebStiffnerDimensionsCollection->SetDefaults();
  p_SteelWebStiffnerDimensionsCollection->SetDefaults();
  if (p_LCFactorsCollection) p_LCFactorsCollection->LoadFromFile(databaseFolder, progress);
  const std::vector<OldDeflectionProfile> profiles = ReadOldDeflectionProfiles(databaseFolder);
  StartProgress(progress, QStringLiteral("Loading deflection data"), 0, int(profiles.size()));
  for (const OldDeflectionProfile& profile : profiles) {
    VeskCompDeflectionClass* table = CreateAndAddDeflection();
    table->setName(profile.name);
    for (int i = 1; i <= table->numberOfDeflectionData() && i <= int(profile.rows.size()); ++i) {
      table->GetDeflectionData(i)->setDeflLimit(profile.rows[i - 1].first);
      table->GetDeflectionData(i)->setDeflRatio(profile.rows[i - 1].second);
    }
    table->setNote(profile.note);
    StepProgress(progress);
  }
}

bool VeskCompCommonDataCollectionClass::HasChangesToSave() const {
  return modified() || (p_LCFactorsCollection && p_LCFactorsCollection->modified());
}

VeskCompLCFactorsCollectionTemplateClass* VeskCompCommonDataCollectionClass::GetLCFactorsTemplate(int i) const {
  return CompModelListItem(p_LCFactorsTemplateList, i);
}
VeskCompDeflectionClass* VeskCompCommonDataCollectionClass::GetDeflection(int i) const {
  return CompModelListItem(p_DeflectionList, i);
}
VeskCompAutoSelectClass* VeskCompCommonDataCollectionClass::GetAutoSelect(int i) const {
  return CompModelListItem(p_AutoSelectList, i);
}

// ---- templates ----

VeskCompLCFactorsCollectionTemplateClass* VeskCompCommonDataCollectionClass::CreateAndAddLCFactorsTemplate() {
  auto* t = p_LCFactorsTemplateList.Add(std::make_unique<VeskCompLCFactorsCollectionTemplateClass>(this));
  t->SetDefaultsLC();
  t->setName(GetNextLCFactorsTemplateName(QStringLiteral("LC template")));
  SetModified();
  return t;
}

void VeskCompCommonDataCollectionClass::RemoveLCFactorsTemplate(VeskCompLCFactorsCollectionTemplateClass* t) {
  if (p_LCFactorsTemplateList.Remove(t)) SetModified();
}

bool VeskCompCommonDataCollectionClass::LCFactorsTemplateNameAlreadyExists(
    const QString& name, const VeskCompLCFactorsCollectionTemplateClass* skip) const {
  for (const auto& t : p_LCFactorsTemplateList)
    if (t.get() != skip && VeskSameText(t->name(), name)) return true;
  return false;
}

QString VeskCompCommonDataCollectionClass::GetNextLCFactorsTemplateName(const QString& baseText) const {
  return FreeNumberedName(baseText, [this](const QString& name) { return LCFactorsTemplateNameAlreadyExists(name, nullptr); });
}

void VeskCompCommonDataCollectionClass::SortLCFactorsTemplates(int index) {
  using T = VeskCompLCFactorsCollectionTemplateClass;
  if (index == 0)
    p_LCFactorsTemplateList.Sort([](const T* a, const T* b) { return CompareNaturalText(b->name(), a->name()); });
  else if (index == 1)
    p_LCFactorsTemplateList.Sort([](const T* a, const T* b) { return CompareNaturalText(a->name(), b->name()); });
}

// ---- deflection profiles ----

VeskCompDeflectionClass* VeskCompCommonDataCollectionClass::CreateAndAddDeflection() {
  auto* d = p_DeflectionList.Add(VeskCompDeflectionClass::CreateDeflection(this));
  d->setName(GetNextDeflectionName(QStringLiteral("Deflection ")));
  d->setNumber(p_DeflectionList.count());
  return d;
}

void VeskCompCommonDataCollectionClass::RemoveDeflection(VeskCompDeflectionClass* d) { p_DeflectionList.Remove(d); }

bool VeskCompCommonDataCollectionClass::DeflectionNameAlreadyExists(const QString& name,
                                                                    const VeskCompDeflectionClass* skip) const {
  for (const auto& d : p_DeflectionList)
    if (d.get() != skip && VeskSameText(d->name(), name)) return true;
  return false;
}

QString VeskCompCommonDataCollectionClass::GetNextDeflectionName(const QString& baseText) const {
  return FreeNumberedName(baseText, [this](const QString& name) { return DeflectionNameAlreadyExists(name, nullptr); });
}

VeskCompDeflectionClass* VeskCompCommonDataCollectionClass::GetDeflectionByName(const QString& name) const {
  for (const auto& d : p_DeflectionList)
    if (VeskSameText(d->name(), name)) return d.get();
  return nullptr;
}

// ---- automatic selection ----

VeskCompAutoSelectClass* VeskCompCommonDataCollectionClass::CreateAndAddVeskCompAutoSelect() {
  return p_AutoSelectList.Add(std::make_unique<VeskCompAutoSelectClass>(this));
}

VeskCompAutoSelectClass* VeskCompCommonDataCollectionClass::GetAutoSelectByType(AutoSelectTypeSet kind) const {
  for (const auto& a : p_AutoSelectList)
    if (a->selectType() == kind) return a.get();
  return nullptr;
}

void VeskCompCommonDataCollectionClass::SetDefaults() {
  for (AutoSelectTypeSet kind : {ast_Timber, ast_ITimber, ast_RoundTimber, ast_Steel, ast_Concrete})
    p_AutoSelectList.Add(VeskCompAutoSelectClass::CreateAutoSelect(this, kind));
}

void VeskCompCommonDataCollectionClass::ClearCompLists() {
  p_LCFactorsTemplateList.Clear();
  p_DeflectionList.Clear();
  p_AutoSelectList.Clear();
}

// ---- object framework ----

void VeskCompCommonDataCollectionClass::CreateLists() {
  VeskCommonDataCollectionClass::CreateLists();
  ClearCompLists();
}

void VeskCompCommonDataCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& t : p_LCFactorsTemplateList) t->SaveIt(stream);
  if (p_LCFactorsCollection) p_LCFactorsCollection->SaveIt(stream);
  for (const auto& d : p_DeflectionList) d->SaveIt(stream);
  for (const auto& a : p_AutoSelectList) a->SaveIt(stream);
  p_TimberWebStiffnerDimensionsCollection->SaveIt(stream);
  p_SteelWebStiffnerDimensionsCollection->SaveIt(stream);
  VeskCommonDataCollectionClass::SaveItObjects(stream);
}

void VeskCompCommonDataCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  StartProgress(progress, QStringLiteral("Saving LC template data"), 0, numberOfLCFactorsTemplates());
  for (const auto& t : p_LCFactorsTemplateList) t->SaveToXML(writer);
  if (p_LCFactorsCollection) p_LCFactorsCollection->SaveToXML(writer);
  StartProgress(progress, QStringLiteral("Saving deflection data"), 0, numberOfDeflections());
  for (const auto& d : p_DeflectionList) d->SaveToXML(writer);
  StartProgress(progress, QStringLiteral("Saving auto select data"), 0, numberOfAutoSelects());
  for (const auto& a : p_AutoSelectList) a->SaveToXML(writer);
  p_TimberWebStiffnerDimensionsCollection->SaveToXML(writer);
  p_SteelWebStiffnerDimensionsCollection->SaveToXML(writer);
  VeskCommonDataCollectionClass::SaveXMLObjects(writer, progress);
}

void VeskCompCommonDataCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // Templates derive from the headings' base, not from the headings.
  if (child->IsA(VeskCompLCFactorsCollectionClass::StaticClassInfo())) {
    child->setParent(nullptr);
    p_LCFactorsCollection = TakeAs<VeskCompLCFactorsCollectionClass>(child);
  } else if (child->IsA(VeskCompTimberWebStiffnerDimensionsCollectionClass::StaticClassInfo())) {
    child->setParent(this);
    p_TimberWebStiffnerDimensionsCollection = TakeAs<VeskCompTimberWebStiffnerDimensionsCollectionClass>(child);
  } else if (child->IsA(VeskCompSteelWebStiffnerDimensionsCollectionClass::StaticClassInfo())) {
    child->setParent(this);
    p_SteelWebStiffnerDimensionsCollection = TakeAs<VeskCompSteelWebStiffnerDimensionsCollectionClass>(child);
  } else if (child->IsA(VeskCompLCFactorsCollectionTemplateClass::StaticClassInfo())) {
    child->setParent(this);
    p_LCFactorsTemplateList.Add(TakeAs<VeskCompLCFactorsCollectionTemplateClass>(child));
  } else if (child->IsA(VeskCompDeflectionClass::StaticClassInfo())) {
    child->setParent(this);
    p_DeflectionList.Add(TakeAs<VeskCompDeflectionClass>(child));
  } else if (child->IsA(VeskCompAutoSelectClass::StaticClassInfo())) {
    child->setParent(this);
    p_AutoSelectList.Add(TakeAs<VeskCompAutoSelectClass>(child));
  } else {
    VeskCommonDataCollectionClass::RestoreObject(std::move(child));
  }
}

void VeskCompCommonDataCollectionClass::RenumberComponents() {
  VeskCommonDataCollectionClass::RenumberComponents();
  if (p_LCFactorsCollection) p_LCFactorsCollection->RenumberComponents();
  int i = 0;
  for (const auto& d : p_DeflectionList) d->setNumber(++i);
}

void VeskCompCommonDataCollectionClass::FixUp() {
  VeskCommonDataCollectionClass::FixUp();
  for (const auto& t : p_LCFactorsTemplateList) t->FixUp();
  p_TimberWebStiffnerDimensionsCollection->FixUp();
  p_SteelWebStiffnerDimensionsCollection->FixUp();
  if (p_AutoSelectList.count() < kAutoSelectDefaultCount) {
    p_AutoSelectList.Clear();
    SetDefaults();
  }
}

void VeskCompCommonDataCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonDataCollectionClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompCommonDataCollectionClass*>(target);
  if (!t || t == this) return;
  t->ClearCompLists();
  for (const auto& s : p_LCFactorsTemplateList) s->PastePropertiesTo(t->CreateAndAddLCFactorsTemplate(), true);
  for (const auto& s : p_DeflectionList) s->PastePropertiesTo(t->CreateAndAddDeflection(), true);
  for (const auto& s : p_AutoSelectList) s->PastePropertiesTo(t->CreateAndAddVeskCompAutoSelect(), true);
  if (p_LCFactorsCollection && t->p_LCFactorsCollection)
    p_LCFactorsCollection->PastePropertiesTo(t->p_LCFactorsCollection.get(), true);
  p_TimberWebStiffnerDimensionsCollection->PastePropertiesTo(t->p_TimberWebStiffnerDimensionsCollection.get(), true);
  p_SteelWebStiffnerDimensionsCollection->PastePropertiesTo(t->p_SteelWebStiffnerDimensionsCollection.get(), true);
}

// ---- loading ----

std::unique_ptr<VeskCompCommonDataCollectionClass> LoadCompCommonData(VeskObjectClass* owner,
                                                                      const QString& databaseFolder,
                                                                      VeskProgressClass* progress,
                                                                      VeskSystemDataClass* settings,
                                                                      bool saveConverted) {
  std::unique_ptr<VeskObjectClass> library =
      LoadModuleCommonData(CompModuleLibraryNames(), owner, databaseFolder, progress, settings, saveConverted);
  return TakeAs<VeskCompCommonDataCollectionClass>(library);
}
