/*
 * Links a steel choice to a material, size and grade of a library and keeps their names beside the
 * links, so the choice can be saved and found again. FixUp turns the stored names into links from
 * the top down, since a size is looked up in its material and a grade in its size, and notes what
 * was not found in p_MissingData. Setters, replacement and the missing-data methods then change
 * the links. StoreSaveData copies the linked names back into steelData, which is what SaveIt
 * writes, so it has to run before saving.
 */
#include "VeskCommonSteelData.h"

#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskMaterialLibraries.h"
#include "VeskSystemData.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonSteelDataClass, VeskSelectableObjectClass)

namespace common_steel {

// A linked part matches a set's name ignoring case; no part an empty name.
bool SteelPartMatches(const VeskObjectClass* linked, const QString& setName) {
  return linked ? VeskSameText(linked->name(), setName) : setName.isEmpty();
}

// A part found clears its missing name; a part not found records it.
void RecordSteelPart(const VeskObjectClass* linked, QString (MaterialDataSetClass::*get)() const,
                     void (MaterialDataSetClass::*set)(const QString&), MaterialDataSetClass& missing,
                     const QString& stored) {
  if (linked)
    (missing.*set)(QString());
  else
    missing.RecordMissing(get, set, stored);
}

}  // namespace common_steel

// Every snapshot of a choice carries its missing names: one it fills gets
// them from there.
VeskCommonSteelDataClass::VeskCommonSteelDataClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {
  // On this path p_MissingData stays null until RestoreObject hands over the streamed set, so
  // nothing that reads it may run before then.
  if (fillingFromSnapshot()) return;
  p_MissingData = std::make_unique<MaterialDataSetClass>(this);
  p_MissingData->setMaterialType(smt_Steel);
}

VeskCommonSteelDataClass::~VeskCommonSteelDataClass() = default;

// ---- links ----

void VeskCommonSteelDataClass::setMaterial(SteelMaterialClass* value) {
  if (value == material()) {
    // The same pointer can stand for changed values: a material edited in place still has to
    // trigger a new calculation and redraw, though the choice itself is not modified.
    if (value && value->modified()) {
      SetToCalculate();
      SetToRedraw();
    }
    return;
  }
  SteelMaterialSizeClass* before = materialSize();
  p_Material = value;
  if (value) {
    p_MissingData->setMaterialName(QString());
    steelData.MaterialName.Assign(value->name());
    // The new material is asked for a size near the old depth, so a choice 310 deep stays close to
    // 310 instead of jumping to the default. p_Size must be replaced here because the old size
    // belongs to the old material.
    p_Size = before ? value->GetClosestSize(before->depth()) : value->defaultSize();
  } else {
    // Clearing the material drops the links only; the names in steelData stay as they were.
    p_Size = nullptr;
  }
  RefreshSize();
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskCommonSteelDataClass::setMaterialSize(SteelMaterialSizeClass* value) {
  if (value == materialSize()) {
    if (value && value->modified()) {
      SetToCalculate();
      SetToRedraw();
    }
    return;
  }
  // The size has to be one of the current material, as it is not looked up here. RefreshSize must
  // follow, because the linked grade still belongs to the previous size.
  p_Size = value;
  RefreshSize();
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskCommonSteelDataClass::setMaterialGrade(SteelMaterialGradeClass* value) {
  if (value == materialGrade()) return;
  p_Grade = value;
  if (value) {
    p_MissingData->setGradeName(QString());
    steelData.MaterialGradeName.Assign(value->name());
  }
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// Brings the grade and the stored names into line with the current size. The grade is found again
// by its stored name within the new size; if that size has no such grade, its first set grade
// takes over and its name is stored. With "300" stored and a size offering only "350", the choice
// ends up with "350". Without a size there can be no grade.
void VeskCommonSteelDataClass::RefreshSize() {
  SteelMaterialSizeClass* size = materialSize();
  if (!size) {
    p_Grade = nullptr;
    return;
  }
  p_MissingData->setMaterialCodeName(QString());
  steelData.MaterialSizeName.Assign(size->name());
  p_Grade = size->GetGradeByName(materialGradeName());
  if (!materialGrade() && size->numberOfGrades() > 0) {
    p_Grade = size->GetFirstSetGrade();
    if (materialGrade()) {
      p_MissingData->setGradeName(QString());
      steelData.MaterialGradeName.Assign(materialGrade()->name());
    }
  }
}

bool VeskCommonSteelDataClass::calculated() const {
  // The linked material counts as an input: once it is modified this choice is out of date too,
  // without being told. A choice without a material never counts as calculated.
  return VeskSelectableObjectClass::calculated() && material() && !material()->modified();
}

IVeskSteelMaterialLibrary* VeskCommonSteelDataClass::GetSteelLibrary() const {
  // An ancestor that is itself a steel library wins over one that merely holds the libraries. The
  // result is null when neither is found, so callers test it.
  if (auto* library = FindAncestorImplementing<IVeskSteelMaterialLibrary>(this)) return library;
  auto* libraries = FindAncestorImplementing<IVeskMaterialLibraries>(this);
  return libraries ? libraries->GetSteelMaterialLibrary() : nullptr;
}

SteelMaterialClass* VeskCommonSteelDataClass::FindMaterial(const QString& name) const {
  IVeskSteelMaterialLibrary* library = GetSteelLibrary();
  return library ? library->GetMaterialByName(name) : nullptr;
}

SteelMaterialClass* VeskCommonSteelDataClass::GetDefaultMaterial() const {
  IVeskSteelMaterialLibrary* library = GetSteelLibrary();
  // Materials are numbered from 1, so this is the first one. Derived classes can prefer another,
  // and UpdateDefaultMaterialData follows their choice.
  return library && library->numberOfMaterials() > 0 ? library->GetMaterial(1) : nullptr;
}

void VeskCommonSteelDataClass::GetDefaultMaterialNames(const VeskSystemDataClass*,
                                                       DefaultMaterialDataRecord& names) const {
  // Blank names mean the settings offer no default, which sends UpdateDefaultMaterialData on to
  // the library.
  names = DefaultMaterialDataRecord{};
}

bool VeskCommonSteelDataClass::hasMissingData() const { return p_MissingData->isSet(); }

// ---- validation ----

QString VeskCommonSteelDataClass::GetValidationText() const {
  // Returns the first problem found, in the order material, size, grade, and an empty text when
  // all three are linked and valid. The order matters because each later message uses the name of
  // a part already checked.
  SteelMaterialClass* m = material();
  if (!m) return QStringLiteral("No steel material has been selected.");
  if (!m->Validate(false))
    return QStringLiteral("Data entries for steel material '") + m->name() + QStringLiteral("' are not valid.");
  SteelMaterialSizeClass* size = materialSize();
  if (!size) return QStringLiteral("No steel material size for ") + m->name() + QStringLiteral(" has been selected.");
  if (!size->GetValidationMessage().isEmpty())
    return QStringLiteral("Data entries for steel material size '") + size->name() + QStringLiteral("' are not valid.");
  SteelMaterialGradeClass* grade = materialGrade();
  if (!grade) return QStringLiteral("No steel material grade for ") + m->name() + QStringLiteral(" has been selected.");
  if (!grade->GetValidationText().isEmpty())
    return QStringLiteral("Data entries for steel material grade '") + grade->name() +
           QStringLiteral("' are not valid.");
  return QString();
}

bool VeskCommonSteelDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                                        bool showError) {
  return ValidateAllData(owner, settings, prefixText, showError);
}

bool VeskCommonSteelDataClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings,
                                               const QString& prefixText, bool showError) {
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  // showError only decides whether the message appears; the result is the same either way.
  if (showError) ShowTimberError(owner, settings, prefixText + text);
  return false;
}

// ---- comparisons ----

bool VeskCommonSteelDataClass::HasSameMaterial(const VeskCommonSteelDataClass& other) const {
  // Links are compared, not names, so equally named materials of two libraries differ. Two choices
  // without a material are not the same either.
  return material() && material() == other.material() && materialSize() == other.materialSize() &&
         materialGrade() == other.materialGrade();
}

bool VeskCommonSteelDataClass::IsSameMissingData(const VeskCommonSteelDataClass& other) const {
  if (!p_MissingData->isSet() || !other.p_MissingData->isSet()) return false;
  // A part that is not missing must be linked to the same object in both choices before the
  // missing names are compared. Two choices lacking the same size name therefore differ if their
  // materials differ.
  if (p_MissingData->materialName().isEmpty() && material() != other.material()) return false;
  if (!p_MissingData->materialCodeName().isEmpty() || materialSize() == other.materialSize())
    return p_MissingData->IsSameAs(*other.p_MissingData, mds_SteelData);
  return false;
}

void VeskCommonSteelDataClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  set.setMaterialType(smt_Steel);
  // A part without a link leaves its field in the set untouched, so a caller that wants blanks
  // there passes a fresh set.
  if (material()) set.setMaterialName(material()->name());
  if (materialSize()) set.setMaterialCodeName(materialSize()->name());
  if (materialGrade()) set.setGradeName(materialGrade()->name());
}

bool VeskCommonSteelDataClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                                         const ReplaceMaterialDataRecord& replace) const {
  using common_steel::SteelPartMatches;
  if (set.materialType() != smt_Steel) return false;
  // The material name is compared with regard to case, the others without.
  const bool sameMaterial = material() && material()->name() == set.materialName();
  // The comparison goes only as deep as the replacement needs. Replacing the material looks at the
  // material alone, while replacing a grade also needs the size to match, because grades belong to
  // a size. With neither size nor grade to replace, the same material is enough.
  if (replace.ReplaceMaterial || !sameMaterial) return sameMaterial;
  const bool sameSize = SteelPartMatches(materialSize(), set.materialCodeName());
  if (replace.ReplaceCode && !sameSize) return false;
  if (replace.ReplaceGrade) return sameSize && SteelPartMatches(materialGrade(), set.gradeName());
  return true;
}

void VeskCommonSteelDataClass::ReplaceMaterialData(const MaterialDataSetClass& newSet,
                                                   const ReplaceMaterialDataRecord& replace) {
  // Parts that are not replaced are looked up again by name within the new
  // material, as loading the job again would: a size or grade of the old
  // material must not stay linked under the new one.
  const QString sizeName = materialSize() ? materialSize()->name() : materialSizeName();
  // Both names are taken before any link changes, since the lookups below overwrite the links they
  // come from.
  const QString gradeName = materialGrade() ? materialGrade()->name() : materialGradeName();
  if (replace.ReplaceMaterial && GetSteelLibrary()) {
    p_Material = FindMaterial(newSet.materialName());
    p_Size = material() ? material()->GetSizeByName(sizeName) : nullptr;
    p_Grade = materialSize() ? materialSize()->GetGradeByName(gradeName) : nullptr;
  }
  if (SteelMaterialClass* m = material()) {
    if (replace.ReplaceCode) {
      p_Size = m->GetSizeByName(newSet.materialCodeName());
      // A new size has its own grades, so the old grade is looked up again by name and becomes
      // null if the size lacks it. A grade replacement below then overrides this result.
      p_Grade = materialSize() ? materialSize()->GetGradeByName(gradeName) : nullptr;
    }
    if (materialSize() && replace.ReplaceGrade) p_Grade = materialSize()->GetGradeByName(newSet.gradeName());
  }
  SetModified();
  SetToCalculate();
}

// ---- missing data ----

void VeskCommonSteelDataClass::UpdateMissingData(const MaterialDataSetClass& set) {
  // Works down from material to grade, and each step needs the link above it, so one call can fill
  // in all three. A name that is not found stays recorded as missing.
  if (!GetSteelLibrary()) return;
  MaterialDataSetClass& missing = *p_MissingData;
  if (!missing.materialName().isEmpty() && !set.materialName().isEmpty()) {
    p_Material = FindMaterial(set.materialName());
    if (material()) missing.setMaterialName(QString());
  }
  if (material() && !missing.materialCodeName().isEmpty() && !set.materialCodeName().isEmpty()) {
    p_Size = material()->GetSizeByName(set.materialCodeName());
    if (materialSize()) missing.setMaterialCodeName(QString());
  }
  if (materialSize() && !missing.gradeName().isEmpty() && !set.gradeName().isEmpty()) {
    p_Grade = materialSize()->GetGradeByName(set.gradeName());
    if (materialGrade()) missing.setGradeName(QString());
  }
}

void VeskCommonSteelDataClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                         const MaterialDataSetClass& missingSet,
                                                         const MaterialDataSetClass& newSet) {
  if (currentSet.materialType() != smt_Steel) return;
  // A temporary set without a parent, holding only the linked names. If this choice has no
  // material its name is blank, and it matches only a current set whose material name is blank
  // too.
  MaterialDataSetClass own(nullptr);
  UpdateCurrentDataSet(own);
  if (own.materialName() == currentSet.materialName() && p_MissingData->IsSameAs(missingSet, mds_SteelData))
    UpdateMissingData(newSet);
}

void VeskCommonSteelDataClass::FixUpMissingData() {
  MaterialDataSetClass& missing = *p_MissingData;
  // Tries the recorded names again, for instance once the library has gained the material. Parts
  // already linked are left alone.
  if (GetSteelLibrary() && !missing.materialName().isEmpty() && !material()) {
    p_Material = FindMaterial(missing.materialName());
    if (material()) {
      missing.setMaterialName(QString());
      SetModified();
    }
  }
  if (!missing.materialCodeName().isEmpty() && !materialSize() && material()) {
    p_Size = material()->GetSizeByName(missing.materialCodeName());
    if (materialSize()) {
      missing.setMaterialCodeName(QString());
      SetModified();
    }
  }
  // The setter clears the missing name and marks the change. If the grade is still not found, it
  // receives null, equal to the present link, and returns at once, so the name stays recorded.
  if (!missing.gradeName().isEmpty() && !materialGrade() && materialSize())
    setMaterialGrade(materialSize()->GetGradeByName(missing.gradeName()));
  SetToCalculate();
  SetToRedraw();
}

void VeskCommonSteelDataClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  if (!settings) return;
  DefaultMaterialDataRecord names;
  GetDefaultMaterialNames(settings, names);
  IVeskSteelMaterialLibrary* library = GetSteelLibrary();
  // A stored name is kept if the library knows it or if there is no library to ask. Only an empty
  // or unknown name gets a default.
  if (!materialName().isEmpty() && !(library && !library->GetMaterialByName(materialName()))) return;
  if (!names.MaterialName.ToString().isEmpty()) {
    // All three names are taken together, so no size or grade of the former material remains. Only
    // names are set here; FixUp makes the links.
    steelData.MaterialName = names.MaterialName;
    steelData.MaterialSizeName = names.CodeName;
    steelData.MaterialGradeName = names.GradeName;
    return;
  }
  if (!library || library->numberOfMaterials() == 0) return;
  SteelMaterialClass* m = GetDefaultMaterial();
  if (!m) return;
  steelData.MaterialName.Assign(m->name());
  if (SteelMaterialSizeClass* size = m->defaultSize()) {
    steelData.MaterialSizeName.Assign(size->name());
    if (size->numberOfGrades() > 0)
      if (SteelMaterialGradeClass* grade = size->GetFirstSetGrade()) steelData.MaterialGradeName.Assign(grade->name());
  }
}

// ---- linking ----

void VeskCommonSteelDataClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  // Each lookup depends on the one before: without a material the size is null, and without a size
  // so is the grade. The results are recorded only after all three links are settled.
  p_Material = FindMaterial(materialName());
  p_Size = material() ? material()->GetSizeByName(materialSizeName()) : nullptr;
  p_Grade = materialSize() ? materialSize()->GetGradeByName(materialGradeName()) : nullptr;
  using common_steel::RecordSteelPart;
  MaterialDataSetClass& missing = *p_MissingData;
  RecordSteelPart(material(), &MaterialDataSetClass::materialName, &MaterialDataSetClass::setMaterialName, missing,
                  materialName());
  RecordSteelPart(materialSize(), &MaterialDataSetClass::materialCodeName, &MaterialDataSetClass::setMaterialCodeName,
                  missing, materialSizeName());
  RecordSteelPart(materialGrade(), &MaterialDataSetClass::gradeName, &MaterialDataSetClass::setGradeName, missing,
                  materialGradeName());
}

void VeskCommonSteelDataClass::StoreNames(VeskCommonSteelDataNames& names) const {
  // A null link leaves the stored name alone, so a choice whose material is not in the library
  // keeps that name when saved and can be linked later.
  if (material()) names.MaterialName.Assign(material()->name());
  if (materialSize()) names.MaterialSizeName.Assign(materialSize()->name());
  if (materialGrade()) names.MaterialGradeName.Assign(materialGrade()->name());
}

void VeskCommonSteelDataClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  StoreNames(steelData);
}

void VeskCommonSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* choice = dynamic_cast<VeskCommonSteelDataClass*>(target);
  if (!choice || choice == this) return;
  // The names are refreshed in a copy, leaving this object's steelData unchanged. The target
  // receives names only; its links follow when its FixUp runs.
  VeskCommonSteelDataNames names = steelData;
  StoreNames(names);
  choice->steelData = names;
}

// ---- persistence ----

void VeskCommonSteelDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_MissingData->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskCommonSteelDataClass::SaveIt(VeskMemoryStream& stream) {
  // The base part comes first and the names record after it. RestoreIt reads in the same order, so
  // the two must change together.
  VeskSelectableObjectClass::SaveIt(stream);
  VeskCommonSteelDataSaveDataType record;
  ToSaveRecord(steelData, record);
  WriteSaveRecord(stream, record);
}

void VeskCommonSteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  VeskCommonSteelDataSaveDataType record;
  ReadSaveRecord(stream, record, "VeskCommonSteelDataClass");
  FromSaveRecord(record, steelData);
}

void VeskCommonSteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  // A size or grade means nothing without its material, so none of the three attributes is written
  // when the material name is empty.
  if (materialName().isEmpty()) return;
  attributes.AddText(QStringLiteral("MaterialName"), materialName());
  attributes.AddTextIfNot(QStringLiteral("MaterialSizeName"), materialSizeName(), QString());
  attributes.AddTextIfNot(QStringLiteral("MaterialGradeName"), materialGradeName(), QString());
}

void VeskCommonSteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  const struct {
    const char16_t* attribute;
    VeskCutText<80>* field;
  } names[] = {{u"MaterialName", &steelData.MaterialName},
               {u"MaterialSizeName", &steelData.MaterialSizeName},
               {u"MaterialGradeName", &steelData.MaterialGradeName}};
  for (const auto& n : names) {
    // Attribute names are matched ignoring case, and those not in the table go to the base class.
    if (VeskSameText(name, QStringView(n.attribute))) {
      n.field->Assign(DecodeXMLText(value));
      return;
    }
  }
  VeskSelectableObjectClass::RestoreAttribute(name, value);
}

void VeskCommonSteelDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(MaterialDataSetClass::StaticClassInfo())) {
    child->setParent(this);
    // Ownership passes from child to p_MissingData, and a set made by the constructor is
    // destroyed. The cast is sound because the class was checked just above.
    p_MissingData.reset(static_cast<MaterialDataSetClass*>(child.release()));
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}
