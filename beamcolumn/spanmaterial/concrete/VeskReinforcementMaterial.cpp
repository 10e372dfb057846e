/*
 * Ties an object to one steel material, bar size and grade, held both as pointers into the steel
 * library and as names in the save record. Restoring fills only the names; FixUp then looks them
 * up, size within material and grade within size, and notes those not found in the missing data
 * set. The repair methods turn such noted names into links once a match exists. StoreSaveData
 * copies the names of linked parts back to the record and must run before the record is written,
 * since some paths change a link alone. The pointers are not owned here.
 */
#include "VeskReinforcementMaterial.h"

#include "VeskCompMaterialLookup.h"
#include "VeskMaterialLibraries.h"
#include "VeskStream.h"
#include "VeskTimberText.h"
#include "VeskClassRegistry.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskReinforcementMaterialClass, VeskSelectableObjectClass)

VeskReinforcementMaterialClass::VeskReinforcementMaterialClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent), p_MissingData(std::make_unique<MaterialDataSetClass>(this)) {
  p_MissingData->setMaterialType(smt_Steel);
}

VeskReinforcementMaterialClass::~VeskReinforcementMaterialClass() = default;

IVeskMaterialLibraries* VeskReinforcementMaterialClass::materialCollection() const {
  return FindAncestorImplementing<IVeskMaterialLibraries>(this);
}

// Call this after p_MaterialSize has been changed. The grade is looked up by its stored name, so a
// grade "500" carries over to a new size that also has one; otherwise the first set grade of the
// new size takes its place and its name. Without a size the grade link goes too, since a grade
// belongs to a size, but the stored names stay.
void VeskReinforcementMaterialClass::RelinkGradeToSize() {
  if (!p_MaterialSize) {
    p_MaterialGrade = nullptr;
    return;
  }
  p_MissingData->setMaterialCodeName(QString());
  VeskStoreText(reinforcementMaterialData.MaterialSizeName, p_MaterialSize->name());
  p_MaterialGrade = p_MaterialSize->GetGradeByName(reinforcementMaterialData.MaterialGradeName.ToString());
  if (!p_MaterialGrade && p_MaterialSize->numberOfGrades() > 0) {
    p_MaterialGrade = p_MaterialSize->GetFirstSetGrade();
    if (p_MaterialGrade) {
      p_MissingData->setGradeName(QString());
      VeskStoreText(reinforcementMaterialData.MaterialGradeName, p_MaterialGrade->name());
    }
  }
}

// Picks a size of the new material to go with it: the one closest in depth to the old size, so a
// 20 deep bar stays as near to 20 as the material allows, or the default size when none was
// linked. Passing null drops all three links and keeps the stored names.
void VeskReinforcementMaterialClass::setMaterial(SteelMaterialClass* value) {
  if (p_Material == value) return;
  SteelMaterialSizeClass* before = p_MaterialSize;
  p_Material = value;
  if (value) {
    p_MissingData->setMaterialName(QString());
    VeskStoreText(reinforcementMaterialData.MaterialName, value->name());
    p_MaterialSize = before ? value->GetClosestSize(before->depth()) : value->defaultSize();
  } else {
    p_MaterialSize = nullptr;
  }
  RelinkGradeToSize();
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskReinforcementMaterialClass::setMaterialSize(SteelMaterialSizeClass* value) {
  if (p_MaterialSize == value) return;
  p_MaterialSize = value;
  RelinkGradeToSize();
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskReinforcementMaterialClass::setMaterialGrade(SteelMaterialGradeClass* value) {
  if (p_MaterialGrade == value) return;
  p_MaterialGrade = value;
  if (value) {
    p_MissingData->setGradeName(QString());
    VeskStoreText(reinforcementMaterialData.MaterialGradeName, value->name());
  }
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskReinforcementMaterialClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  set.setMaterialType(smt_Steel);
  if (p_Material) set.setMaterialName(p_Material->name());
  if (p_MaterialSize) set.setMaterialCodeName(p_MaterialSize->name());
  if (p_MaterialGrade) set.setGradeName(p_MaterialGrade->name());
}

// Reads the stored names because they outlive a failed lookup; one absent link is enough to give
// the text, with all three names in it.
QString VeskReinforcementMaterialClass::missingBarText() const {
  if (isSet()) return QString();
  const auto& d = reinforcementMaterialData;
  return QLatin1Char('"') + d.MaterialName.ToString() + QStringLiteral("\" ") + d.MaterialSizeName.ToString() +
         QStringLiteral(" of grade \"") + d.MaterialGradeName.ToString() + QLatin1Char('"');
}

// Tests run from material to size to grade and the first that fails gives the message, so each
// later test can rely on the links the earlier ones proved.
bool VeskReinforcementMaterialClass::Validate(QObject* owner, const VeskSystemDataClass* settings,
                                              const QString& prefix, bool showError) {
  QString text;
  const auto& d = reinforcementMaterialData;
  // Names the library does not hold are named, not read as nothing chosen.
  const QString name = d.MaterialName.ToString(), size = d.MaterialSizeName.ToString();
  // The library is searched again to tell a name it lacks from a part that is simply not linked: a
  // stored "Bars" that the library does hold, with no link to it, gives the "No Steel Section"
  // message.
  const bool noMaterial = !name.isEmpty() && !FindSteelMaterialByName(materialCollection(), name);
  const bool noSize = p_Material && !size.isEmpty() && !p_Material->GetSizeByName(size);
  if (!p_Material && noMaterial)
    text = QStringLiteral("The steel library holds no bars ") + missingBarText() + QLatin1Char('.');
  else if (!p_Material)
    text = QStringLiteral("No Steel Section has been selected.");
  else if (!p_MaterialSize && noSize)
    text = QStringLiteral("The steel library holds no bars ") + missingBarText() + QLatin1Char('.');
  else if (!p_Material->Validate(false))
    text = "Data entries for steel material '" + p_Material->name() + "' are not valid.";
  else if (!p_MaterialSize)
    text = "No size for " + p_Material->name() + " has been selected.";
  else if (!p_MaterialSize->Validate(false))
    text = "Data entries for steel material size '" + p_MaterialSize->name() + "' are not valid.";
  else if (!p_MaterialGrade && !d.MaterialGradeName.ToString().isEmpty() &&
           !p_MaterialSize->GetGradeByName(d.MaterialGradeName.ToString()))
    text = QStringLiteral("The steel library holds no bars ") + missingBarText() + QLatin1Char('.');
  else if (!p_MaterialGrade)
    text = "No grade for " + p_Material->name() + " has been selected.";
  if (text.isEmpty()) return true;
  if (showError) ShowTimberError(owner, settings, prefix + text);
  return false;
}

// Each lookup needs the link before it, so one unknown material leaves all three links null. With
// "Bars", "N20" and "500" stored, no "Bars" in the library and nothing recorded yet, all three
// names go into the missing set, though size and grade were never searched for.
void VeskReinforcementMaterialClass::FixUpMaterialData() {
  p_Material = FindSteelMaterialByName(materialCollection(), reinforcementMaterialData.MaterialName.ToString());
  p_MaterialSize =
      p_Material ? p_Material->GetSizeByName(reinforcementMaterialData.MaterialSizeName.ToString()) : nullptr;
  p_MaterialGrade =
      p_MaterialSize ? p_MaterialSize->GetGradeByName(reinforcementMaterialData.MaterialGradeName.ToString())
                     : nullptr;
  // Names are recorded once and not cleared here; an empty name records nothing.
  MaterialDataSetClass& missing = *p_MissingData;
  const auto record = [](const VeskObjectClass* link, QString current, const QString& stored, auto set) {
    if (!link && current.isEmpty() && !stored.isEmpty()) set(stored);
  };
  record(p_Material, missing.materialName(), reinforcementMaterialData.MaterialName.ToString(),
         [&](const QString& v) { missing.setMaterialName(v); });
  record(p_MaterialSize, missing.materialCodeName(), reinforcementMaterialData.MaterialSizeName.ToString(),
         [&](const QString& v) { missing.setMaterialCodeName(v); });
  record(p_MaterialGrade, missing.gradeName(), reinforcementMaterialData.MaterialGradeName.ToString(),
         [&](const QString& v) { missing.setGradeName(v); });
}

void VeskReinforcementMaterialClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  FixUpMaterialData();
}

// A part without a link keeps its stored name, so a material the library lacks is still named
// after a save. Linked parts take the current library name, which also picks up a renaming.
void VeskReinforcementMaterialClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  if (p_Material) VeskStoreText(reinforcementMaterialData.MaterialName, p_Material->name());
  if (p_MaterialSize) VeskStoreText(reinforcementMaterialData.MaterialSizeName, p_MaterialSize->name());
  if (p_MaterialGrade) VeskStoreText(reinforcementMaterialData.MaterialGradeName, p_MaterialGrade->name());
}

// Hands over names, not pointers: the target's links still point at its old steel until
// FixUpMaterialData runs on it. Running StoreSaveData on the target before that would write the
// old linked names over the pasted ones.
void VeskReinforcementMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskReinforcementMaterialClass*>(target);
  if (!to) return;
  const auto linkedOr = [](const VeskObjectClass* link, const str80& stored) {
    return link ? link->name() : stored.ToString();
  };
  VeskStoreText(to->reinforcementMaterialData.MaterialName, linkedOr(p_Material, reinforcementMaterialData.MaterialName));
  VeskStoreText(to->reinforcementMaterialData.MaterialSizeName,
                linkedOr(p_MaterialSize, reinforcementMaterialData.MaterialSizeName));
  VeskStoreText(to->reinforcementMaterialData.MaterialGradeName,
                linkedOr(p_MaterialGrade, reinforcementMaterialData.MaterialGradeName));
}

void VeskReinforcementMaterialClass::CreateLists() { VeskSelectableObjectClass::CreateLists(); }

void VeskReinforcementMaterialClass::SaveItObjects(VeskMemoryStream& stream) {
  p_MissingData->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskReinforcementMaterialClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, reinforcementMaterialData);
}

void VeskReinforcementMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, reinforcementMaterialData, "VeskReinforcementMaterialClass");
}

// Writes the stored names, not those of the links, so StoreSaveData has to come first. Empty names
// are left out.
void VeskReinforcementMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  attributes.AddTextIfNot(QStringLiteral("MaterialName"), reinforcementMaterialData.MaterialName.ToString(), QString());
  attributes.AddTextIfNot(QStringLiteral("MaterialSizeName"), reinforcementMaterialData.MaterialSizeName.ToString(),
                          QString());
  attributes.AddTextIfNot(QStringLiteral("MaterialGradeName"), reinforcementMaterialData.MaterialGradeName.ToString(),
                          QString());
}

void VeskReinforcementMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"MaterialName"))
    reinforcementMaterialData.MaterialName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"MaterialSizeName"))
    reinforcementMaterialData.MaterialSizeName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"MaterialGradeName"))
    reinforcementMaterialData.MaterialGradeName.Assign(DecodeXMLText(value));
  else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

void VeskReinforcementMaterialClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(MaterialDataSetClass::StaticClassInfo())) {
    // The restored set replaces the one made in the constructor, which reset deletes; release
    // hands the child over without destroying it. The type test above is what makes the
    // static_cast valid.
    p_MissingData.reset(static_cast<MaterialDataSetClass*>(child.release()));
    p_MissingData->setParent(this);
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

// ---- defaults, replacement and repair ----

void VeskReinforcementMaterialClass::GetDefaultMaterialNames(const VeskSystemDataClass*,
                                                             DefaultMaterialDataRecord& record) const {
  record = DefaultMaterialDataRecord{};
}

// Changes the stored names only, so links appear with the next FixUpMaterialData. Without settings
// nothing happens, not even the search of the library.
void VeskReinforcementMaterialClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  if (!settings) return;
  DefaultMaterialDataRecord names;
  GetDefaultMaterialNames(settings, names);
  IVeskSteelMaterialLibrary* library = SteelLibraryOf(materialCollection());
  const QString stored = reinforcementMaterialData.MaterialName.ToString();
  // A stored name is replaced only when a library is there and lacks it. With no library the name
  // cannot be judged and stays.
  if (!stored.isEmpty() && !(library && !library->GetMaterialByName(stored))) return;
  VeskReinforcementMaterialSaveDataType& d = reinforcementMaterialData;
  if (!names.MaterialName.ToString().isEmpty()) {
    d.MaterialName.Assign(names.MaterialName.ToString());
    d.MaterialSizeName.Assign(names.CodeName.ToString());
    d.MaterialGradeName.Assign(names.GradeName.ToString());
    return;
  }
  if (!library) return;
  SteelMaterialClass* bar = nullptr;
  for (int i = 1; i <= library->numberOfMaterials() && !bar; ++i)
    if (SteelMaterialClass* m = library->GetMaterial(i); m && m->typeOfSteel() == RB) bar = m;
  if (!bar) return;
  d.MaterialName.Assign(bar->name());
  SteelMaterialSizeClass* size = bar->defaultSize();
  if (!size) return;
  d.MaterialSizeName.Assign(size->name());
  if (size->numberOfGrades() > 0)
    if (SteelMaterialGradeClass* grade = size->GetFirstSetGrade()) d.MaterialGradeName.Assign(grade->name());
}

// Decides whether a replacement applies to this object. Take an object with "Bars", N16 and 500
// and a set naming "Bars", N20 and 500: it matches when the material is to be replaced, as size
// and grade are then ignored, but not when only the size or only the grade is. An object without a
// linked material never matches.
bool VeskReinforcementMaterialClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                                               const ReplaceMaterialDataRecord& record) const {
  if (set.materialType() != smt_Steel) return false;
  if (!p_Material || p_Material->name() != set.materialName()) return false;
  if (record.ReplaceMaterial) return true;
  const auto matches = [](const VeskObjectClass* linked, const QString& name) {
    return linked ? VeskSameText(linked->name(), name) : name.isEmpty();
  };
  const bool sizeMatches = matches(p_MaterialSize, set.materialCodeName());
  if (record.ReplaceCode && !sizeMatches) return false;
  // The size must agree even if only the grade is replaced, as grades of the same name can exist
  // under different sizes.
  if (record.ReplaceGrade) return sizeMatches && matches(p_MaterialGrade, set.gradeName());
  return true;
}

// Works downwards from material to size to grade, since each name is looked up inside the part
// above it. A size or grade name that is not found leaves that link null.
void VeskReinforcementMaterialClass::ReplaceMaterialData(const MaterialDataSetClass& newSet,
                                                         const ReplaceMaterialDataRecord& record) {
  if (record.ReplaceMaterial && materialCollection()) {
    // A new material brings its own closest size; a name the library lacks
    // leaves nothing linked and the stored names as they were.
    if (SteelMaterialClass* m = FindSteelMaterialByName(materialCollection(), newSet.materialName())) {
      setMaterial(m);
    } else {
      p_Material = nullptr;
      p_MaterialSize = nullptr;
      p_MaterialGrade = nullptr;
    }
  }
  if (p_Material && record.ReplaceCode) {
    // Grades belong to their size: the new size's grade of the same name.
    p_MaterialSize = p_Material->GetSizeByName(newSet.materialCodeName());
    RelinkGradeToSize();
  }
  // Runs last because RelinkGradeToSize may just have chosen a grade by the old name, which the
  // requested one must override.
  if (p_MaterialSize && record.ReplaceGrade) p_MaterialGrade = p_MaterialSize->GetGradeByName(newSet.gradeName());
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

// Fills only parts recorded as missing for which the new set has a name; a part with nothing
// recorded is left alone. The recorded name is cleared once its replacement is linked, so after a
// failed choice another can be tried.
void VeskReinforcementMaterialClass::UpdateMissingData(const MaterialDataSetClass& newSet) {
  MaterialDataSetClass& missing = *p_MissingData;
  VeskReinforcementMaterialSaveDataType& d = reinforcementMaterialData;
  if (!missing.materialName().isEmpty() && !newSet.materialName().isEmpty()) {
    p_Material = FindSteelMaterialByName(materialCollection(), newSet.materialName());
    if (p_Material) {
      missing.setMaterialName(QString());
      VeskStoreText(d.MaterialName, p_Material->name());
    }
  }
  if (!p_Material) return;
  if (!missing.materialCodeName().isEmpty() && !newSet.materialCodeName().isEmpty()) {
    p_MaterialSize = p_Material->GetSizeByName(newSet.materialCodeName());
    if (p_MaterialSize) {
      missing.setMaterialCodeName(QString());
      VeskStoreText(d.MaterialSizeName, p_MaterialSize->name());
    }
  }
  if (!p_MaterialSize) return;
  if (!missing.gradeName().isEmpty() && !newSet.gradeName().isEmpty()) {
    p_MaterialGrade = p_MaterialSize->GetGradeByName(newSet.gradeName());
    if (p_MaterialGrade) {
      missing.setGradeName(QString());
      VeskStoreText(d.MaterialGradeName, p_MaterialGrade->name());
    }
  }
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

// Like PastePropertiesTo, this leaves the target's links alone, and it does not mark the target as
// changed; both are left to the caller.
void VeskReinforcementMaterialClass::PasteMaterialPropertiesTo(VeskReinforcementMaterialClass* target) const {
  if (!target) return;
  const auto linkedOr = [](const VeskObjectClass* link, const str80& stored) {
    return link ? link->name() : stored.ToString();
  };
  VeskReinforcementMaterialSaveDataType& to = target->reinforcementMaterialData;
  VeskStoreText(to.MaterialName, linkedOr(p_Material, reinforcementMaterialData.MaterialName));
  VeskStoreText(to.MaterialSizeName, linkedOr(p_MaterialSize, reinforcementMaterialData.MaterialSizeName));
  VeskStoreText(to.MaterialGradeName, linkedOr(p_MaterialGrade, reinforcementMaterialData.MaterialGradeName));
}

// One call can link all three parts: with "Bars", "N20" and "500" recorded, finding "Bars" lets
// the size be searched for in it and then the grade in that size. Parts already linked are
// skipped.
void VeskReinforcementMaterialClass::FixUpMissingData() {
  MaterialDataSetClass& missing = *p_MissingData;
  VeskReinforcementMaterialSaveDataType& d = reinforcementMaterialData;
  // The missing name, else the stored one, of each part not linked yet.
  const auto wanted = [](const QString& missingName, const str80& stored) {
    return missingName.isEmpty() ? stored.ToString() : missingName;
  };
  bool linked = false;
  if (!p_Material && !missing.materialName().isEmpty()) {
    p_Material = FindSteelMaterialByName(materialCollection(), missing.materialName());
    if (p_Material) {
      missing.setMaterialName(QString());
      VeskStoreText(d.MaterialName, p_Material->name());
      linked = true;
    }
  }
  if (p_Material && !p_MaterialSize) {
    p_MaterialSize = p_Material->GetSizeByName(wanted(missing.materialCodeName(), d.MaterialSizeName));
    if (p_MaterialSize) {
      missing.setMaterialCodeName(QString());
      VeskStoreText(d.MaterialSizeName, p_MaterialSize->name());
      linked = true;
    }
  }
  if (p_MaterialSize && !p_MaterialGrade) {
    p_MaterialGrade = p_MaterialSize->GetGradeByName(wanted(missing.gradeName(), d.MaterialGradeName));
    if (p_MaterialGrade) {
      missing.setGradeName(QString());
      VeskStoreText(d.MaterialGradeName, p_MaterialGrade->name());
      linked = true;
    }
  }
  // The object counts as modified only if a link was made, but recalculation and redrawing are
  // asked for either way.
  if (linked) SetModified();
  SetToCalculate();
  SetToRedraw();
}

// Depends on the material's own modified flag, so it must run before that flag is reset.
void VeskReinforcementMaterialClass::UpdateOnMaterialDataChanged() {
  if (!p_Material || !p_Material->modified()) return;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// Compares the links, not the stored names. Two parts that are both unlinked count as the same; a
// linked and an unlinked one differ. Equal names suffice, so objects linked to different libraries
// can match.
bool VeskReinforcementMaterialClass::HasSameMaterial(const VeskReinforcementMaterialClass& other) const {
  const auto same = [](const VeskObjectClass* a, const VeskObjectClass* b) {
    return a == b || (a && b && VeskSameText(a->name(), b->name()));
  };
  return same(p_Material, other.p_Material) && same(p_MaterialSize, other.p_MaterialSize) &&
         same(p_MaterialGrade, other.p_MaterialGrade);
}
