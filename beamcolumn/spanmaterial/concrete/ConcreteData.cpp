/*
 * Links a member's concrete data to a material, a size and a grade in the concrete library, and
 * keeps their names beside the links for saving. The links drive validation, drawing and schedule
 * texts; p_MissingData holds names for which no link was found. After a restore only names exist,
 * and FixUp turns them into links; StoreSaveData later refreshes the names from the links. Setting
 * a material picks a new size, and setting a size picks a new grade. Automatic selection steps
 * through candidate sizes and grades in separate pointers, which SetAutoMaterialProperty finally
 * applies.
 */
#include "ConcreteData.h"

#include <QStringList>

#include "ConcreteScheduleText.h"
#include "MemberFacesSideBySide.h"
#include "VeskCompAutoSelect.h"
#include "VeskFieldTable.h"
#include "VeskMaterialSystemData.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ConcreteDataClass, VeskMaterialDataClass)

namespace concrete_data {

bool ConcreteNameMatches(const VeskObjectClass* linked, const QString& setName) {
  // With nothing linked, only an empty name in the set matches, so "no size" equals "no size".
  return linked ? VeskSameText(linked->name(), setName) : setName.isEmpty();
}

}  // namespace concrete_data

using namespace concrete_data;

// The missing set exists from construction on, and RestoreObject replaces it only with a non-null
// one, so the other methods use it without a null check.
ConcreteDataClass::ConcreteDataClass(VeskObjectClass* parent)
    : VeskMaterialDataClass(parent), p_MissingData(std::make_unique<MaterialDataSetClass>(this)) {
  p_MissingData->setMaterialType(smt_Concrete);
}

ConcreteDataClass::~ConcreteDataClass() = default;

IVeskConcreteMaterialLibrary* ConcreteDataClass::concreteLibrary() const {
  IVeskMaterialLibraries* libraries = materialCollection();
  // The result is null while there is no material collection, so callers test it before looking
  // anything up.
  return libraries ? libraries->GetConcreteMaterialLibrary() : nullptr;
}

// ---- choice ----

void ConcreteDataClass::RelinkGradeToSize() {
  // A grade belongs to a size, so without a size the grade link goes too. The stored size and
  // grade names stay, which lets them be saved or looked up again later.
  if (!p_MaterialSize) {
    p_MaterialGrade = nullptr;
    return;
  }
  p_MissingData->setMaterialCodeName(QString());
  VeskStoreText(concreteData.ConcreteMaterialSizeName, p_MaterialSize->name());
  // The stored grade name is tried first, so a change of size keeps the grade wherever the new
  // size offers one of that name.
  p_MaterialGrade = p_MaterialSize->GetGradeByName(concreteData.ConcreteMaterialGradeName.ToString());
  if (!p_MaterialGrade) {
    // The fallback is the size's default grade, then its first one, counted from 1. If the stored
    // name is "A" and the new size has only "B" and "C" with no default, "B" is linked and its
    // name replaces "A". A size without grades leaves the link null and the stored name unchanged.
    p_MaterialGrade = p_MaterialSize->defaultGrade() ? p_MaterialSize->defaultGrade() : p_MaterialSize->GetGrade(1);
    if (p_MaterialGrade) {
      p_MissingData->setGradeName(QString());
      VeskStoreText(concreteData.ConcreteMaterialGradeName, p_MaterialGrade->name());
    }
  }
}

void ConcreteDataClass::RelinkToMaterial(ConcreteMaterialSizeClass* before) {
  if (p_Material) {
    p_MissingData->setMaterialName(QString());
    VeskStoreText(concreteData.ConcreteMaterialName, p_Material->name());
    // A change of material keeps the member near its old depth by taking the closest size. The old
    // size belongs to the previous material and is used only for its depth; with no old size the
    // default is taken.
    p_MaterialSize = before ? p_Material->GetClosestSize(before->depth()) : p_Material->defaultSize();
  } else {
    p_MaterialSize = nullptr;
  }
  RelinkGradeToSize();
}

void ConcreteDataClass::setMaterial(ConcreteMaterialClass* value) {
  if (p_Material == value) {
    // The same material may have been edited since it was linked. Results and drawing then have to
    // be renewed, though the choice itself has not changed and this object is not marked modified.
    if (value && value->modified()) {
      SetToCalculate();
      SetToRedraw();
    }
    return;
  }
  ConcreteMaterialSizeClass* before = p_MaterialSize;
  p_Material = value;
  RelinkToMaterial(before);
  SetModified();
  SetToCalculate();
  SetToRedraw();
  // The treatments are selected from p_Material, so this has to follow the change of link.
  UpdateTreatmentList();
}

void ConcreteDataClass::setMaterialSize(ConcreteMaterialSizeClass* value) {
  if (p_MaterialSize == value) {
    if (value && value->modified()) {
      SetToCalculate();
      SetToRedraw();
    }
    return;
  }
  p_MaterialSize = value;
  // The linked grade still belongs to the old size. It is looked up again in the new one, or
  // cleared when the size is null.
  RelinkGradeToSize();
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void ConcreteDataClass::setMaterialGrade(ConcreteMaterialGradeClass* value) {
  if (p_MaterialGrade == value) return;
  p_MaterialGrade = value;
  // A null grade clears the link but keeps the stored name, which StoreMaterialNames falls back
  // on.
  if (value) {
    p_MissingData->setGradeName(QString());
    VeskStoreText(concreteData.ConcreteMaterialGradeName, value->name());
  }
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void ConcreteDataClass::setMaterialGradeName(const QString& name) {
  ConcreteMaterialGradeClass* grade = p_MaterialSize ? p_MaterialSize->GetGradeByName(name) : nullptr;
  // An unknown name, or a lookup without a size, leaves the grade link null and the stored grade
  // name as it was.
  p_MaterialGrade = grade;
  if (grade) {
    p_MissingData->setGradeName(QString());
    VeskStoreText(concreteData.ConcreteMaterialGradeName, grade->name());
  }
  SetToCalculate();
}

QString ConcreteDataClass::materialSGName() const {
  return (p_MaterialSize ? p_MaterialSize->name() : QString()) + ", " + materialGradeName();
}

QString ConcreteDataClass::materialMSGName() const {
  return (p_Material ? p_Material->name() : QString()) + ", " + materialSGName();
}

void ConcreteDataClass::setMaterialMSGName(const QString& text) {
  // Takes the form that materialMSGName builds: "Mat, 200, G1" splits at the commas, and trimming
  // removes the blank after each. A part left out reads as an empty string, because value()
  // returns a default beyond the end of the list.
  const QStringList items = text.split(',');
  IVeskConcreteMaterialLibrary* library = concreteLibrary();
  p_Material = library ? library->GetMaterialByName(items.value(0).trimmed()) : nullptr;
  // Each level is looked up in the one above it, so a material that is not found also clears size
  // and grade. No closest size or default grade is put in their place.
  p_MaterialSize = p_Material ? p_Material->GetSizeByName(items.value(1).trimmed()) : nullptr;
  p_MaterialGrade = p_MaterialSize ? p_MaterialSize->GetGradeByName(items.value(2).trimmed()) : nullptr;
  SetToCalculate();
  SetToRedraw();
}

void ConcreteDataClass::setMaterialSGName(const QString& text) {
  const QStringList items = text.split(',');
  // The same text without the material part: the size is searched for in the material already
  // linked.
  p_MaterialSize = p_Material ? p_Material->GetSizeByName(items.value(0).trimmed()) : nullptr;
  p_MaterialGrade = p_MaterialSize ? p_MaterialSize->GetGradeByName(items.value(1).trimmed()) : nullptr;
  SetToCalculate();
  SetToRedraw();
}

// Three concrete types allow 2 at most. The other types, and data without a material, allow 4.
std::int32_t ConcreteDataClass::maxNumberOf() const {
  const ConcreteType type = p_Material ? p_Material->typeOfConcrete() : ct_NotDef;
  return type == ct_EA || type == ct_CH || type == ct_UA ? 2 : 4;
}

bool ConcreteDataClass::HasSameMaterial(const ConcreteDataClass& other) const {
  // Links are compared, not names, so two objects with nothing linked count as having the same
  // material.
  return p_Material == other.p_Material && p_MaterialSize == other.p_MaterialSize &&
         p_MaterialGrade == other.p_MaterialGrade;
}

// ---- holder protocol ----

void ConcreteDataClass::GetDefaultMaterialNames(const VeskSystemDataClass*, DefaultMaterialDataRecord& record) const {
  // The settings are not read and the names come back empty, which sends UpdateDefaultMaterialData
  // on to the first material of the library.
  record = DefaultMaterialDataRecord{};
}

void ConcreteDataClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  set.setMaterialType(smt_Concrete);
  // Levels without a link leave the set's entry as it was. A caller that wants only this object's
  // names passes a new set, as UpdateMissingMaterialData does.
  if (p_Material) set.setMaterialName(p_Material->name());
  if (p_MaterialSize) set.setMaterialCodeName(p_MaterialSize->name());
  if (p_MaterialGrade) set.setGradeName(p_MaterialGrade->name());
}

bool ConcreteDataClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                                  const ReplaceMaterialDataRecord& record) const {
  if (set.materialType() != smt_Concrete) return false;
  const bool sameMaterial = p_Material && p_Material->name() == set.materialName();
  // When the material itself is to be replaced, its name alone decides and size and grade are not
  // compared. A different material rules out a match in any case.
  if (record.ReplaceMaterial || !sameMaterial) return sameMaterial;
  const bool sizeMatches = ConcreteNameMatches(p_MaterialSize, set.materialCodeName());
  if (record.ReplaceCode && !sizeMatches) return false;
  // A grade is replaced within its size, so both have to match: a member of size 200 is passed
  // over for a set naming size 250, even when the grade names are equal.
  if (record.ReplaceGrade) return sizeMatches && ConcreteNameMatches(p_MaterialGrade, set.gradeName());
  return true;
}

void ConcreteDataClass::ReplaceMaterialData(const MaterialDataSetClass& newSet,
                                            const ReplaceMaterialDataRecord& record) {
  IVeskConcreteMaterialLibrary* library = concreteLibrary();
  if (record.ReplaceMaterial && library) p_Material = library->GetMaterialByName(newSet.materialName());
  if (p_Material) {
    // Size and grade are looked up by the new name alone. A name that is not found leaves the link
    // null, without the fallback to a closest size or default grade that the setters use.
    if (record.ReplaceCode) p_MaterialSize = p_Material->GetSizeByName(newSet.materialCodeName());
    if (p_MaterialSize && record.ReplaceGrade) p_MaterialGrade = p_MaterialSize->GetGradeByName(newSet.gradeName());
  }
  SetModified();
  SetToCalculate();
}

void ConcreteDataClass::UpdateMissingData(const MaterialDataSetClass& newSet) {
  MaterialDataSetClass& missing = *p_MissingData;
  IVeskConcreteMaterialLibrary* library = concreteLibrary();
  // A level is filled only if its name is recorded as missing and the new set offers one. Once the
  // link is found, the record for that level is emptied.
  if (!missing.materialName().isEmpty() && !newSet.materialName().isEmpty() && library) {
    p_Material = library->GetMaterialByName(newSet.materialName());
    if (p_Material) missing.setMaterialName(QString());
  }
  // Sizes are searched for in the material and grades in the size, so the lower levels stay
  // missing until the level above is linked.
  if (!p_Material) return;
  if (!missing.materialCodeName().isEmpty() && !newSet.materialCodeName().isEmpty()) {
    p_MaterialSize = p_Material->GetSizeByName(newSet.materialCodeName());
    if (p_MaterialSize) missing.setMaterialCodeName(QString());
  }
  if (!p_MaterialSize) return;
  if (!missing.gradeName().isEmpty() && !newSet.gradeName().isEmpty()) {
    p_MaterialGrade = p_MaterialSize->GetGradeByName(newSet.gradeName());
    if (p_MaterialGrade) missing.setGradeName(QString());
  }
}

void ConcreteDataClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                  const MaterialDataSetClass& missingSet,
                                                  const MaterialDataSetClass& newSet) {
  if (currentSet.materialType() != smt_Concrete) return;
  // A temporary set collects the linked names for comparison. The new names are applied only where
  // the current material and the recorded gaps both agree with the sets passed in.
  MaterialDataSetClass own(nullptr);
  UpdateCurrentDataSet(own);
  if (own.materialName() != currentSet.materialName()) return;
  if (!p_MissingData->IsSameAs(missingSet, mds_ConcreteData)) return;
  UpdateMissingData(newSet);
}

void ConcreteDataClass::FixUpMissingData() {
  MaterialDataSetClass& missing = *p_MissingData;
  if (IVeskConcreteMaterialLibrary* library = concreteLibrary()) {
    // Only levels that have a missing name and no link are tried again, so a choice made in the
    // meantime is not overwritten.
    if (!missing.materialName().isEmpty() && !p_Material) {
      p_Material = library->GetMaterialByName(missing.materialName());
      if (p_Material) {
        missing.setMaterialName(QString());
        SetModified();
      }
    }
    if (p_Material) {
      // The size link is null here, so if the name is not found the setter sees no change and
      // returns at once. If it is found, the setter also links a grade and clears the missing size
      // name.
      if (!missing.materialCodeName().isEmpty() && !p_MaterialSize)
        setMaterialSize(p_Material->GetSizeByName(missing.materialCodeName()));
      // Runs only if the step above left no grade, which needs a size to search in.
      if (!missing.gradeName().isEmpty() && !p_MaterialGrade && p_MaterialSize)
        setMaterialGrade(p_MaterialSize->GetGradeByName(missing.gradeName()));
    }
  }
  SetToCalculate();
  SetToRedraw();
}

void ConcreteDataClass::UpdateOnMaterialDataChanged() {
  // The link is unchanged when a library size is edited, so the size's own modified mark shows
  // that the results are out of date.
  if (p_MaterialSize && p_MaterialSize->modified()) {
    SetModified();
    SetToCalculate();
    SetToRedraw();
  }
}

void ConcreteDataClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  if (!settings) return;
  DefaultMaterialDataRecord names;
  GetDefaultMaterialNames(settings, names);
  IVeskConcreteMaterialLibrary* library = concreteLibrary();
  const QString stored = concreteData.ConcreteMaterialName.ToString();
  // Leaves the stored names alone when a name is set and the library knows it, or when there is no
  // library to check it against. An empty or unknown name goes on to the defaults.
  if (!stored.isEmpty() && !(library && !library->GetMaterialByName(stored))) return;
  if (!names.MaterialName.ToString().isEmpty()) {
    // Only the stored names change here; the links follow when FixUp looks them up.
    concreteData.ConcreteMaterialName.Assign(names.MaterialName.ToString());
    concreteData.ConcreteMaterialSizeName.Assign(names.CodeName.ToString());
    concreteData.ConcreteMaterialGradeName.Assign(names.GradeName.ToString());
  } else if (library && library->numberOfMaterials() > 0) {
    ConcreteMaterialClass* first = library->GetMaterial(1);
    if (!first) return;
    concreteData.ConcreteMaterialName.Assign(first->name());
    if (ConcreteMaterialSizeClass* size = first->defaultSize()) {
      concreteData.ConcreteMaterialSizeName.Assign(size->name());
      if (ConcreteMaterialGradeClass* grade = size->defaultGrade())
        concreteData.ConcreteMaterialGradeName.Assign(grade->name());
    }
  }
}

bool ConcreteDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                                 bool showError) {
  QString text;
  // The chain runs from material to size to grade and reports the first failure. The order matters
  // because the later messages read p_Material->name(), which needs the null test before it.
  if (!p_Material)
    text = QStringLiteral("No Concrete Section has been selected.");
  else if (!p_Material->Validate(false))
    text = "Data entries for concrete material '" + p_Material->name() + "' are not valid.";
  else if (!p_MaterialSize)
    text = "No size for " + p_Material->name() + " has been selected.";
  else if (!p_MaterialSize->Validate(false))
    text = "Data entries for concrete material size '" + p_MaterialSize->name() + "' are not valid.";
  else if (!p_MaterialGrade)
    text = "No grade for " + p_Material->name() + " has been selected.";
  else if (!p_MaterialGrade->Validate(false))
    text = "Data entries for concrete material grade '" + p_MaterialGrade->name() + "' are not valid.";
  if (text.isEmpty()) return true;
  // Owner and settings are used only to show the error, so a silent check can pass null for both,
  // as UpdateDrawingPoints does.
  if (showError) ShowTimberError(owner, settings, prefix + text);
  return false;
}

// Checks the material alone, so data whose size or grade is still open passes.
bool ConcreteDataClass::ValidateMaterial(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  QString text;
  if (!p_Material)
    text = QStringLiteral("No concrete has been selected.");
  else if (!p_Material->Validate(false))
    text = "Data entries for concrete material '" + p_Material->name() + "' are not valid.";
  if (text.isEmpty()) return true;
  if (showError) ShowTimberError(owner, settings, text);
  return false;
}

// ---- drawing ----

bool ConcreteDataClass::UpdateDrawingPoints() {
  const bool result = VeskMaterialDataClass::UpdateDrawingPoints();
  // The qualified call runs this class's checks even if a derived class has its own. Passing them
  // guarantees that p_MaterialSize is not null in the lines below.
  if (!ConcreteDataClass::Validate(nullptr, nullptr, QString(), false)) return false;
  VeskFaceListClass faces;
  p_MaterialSize->UpdateFaceList(faces);
  AddFacesPerMember(*this, faces, p_MaterialSize->offsetPoint(), numberOf(), laminateHorizontally(), spacing());
  return result;
}

// ---- schedule texts ----

void ConcreteDataClass::UpdateScheduleDataRecord(SpanScheduleDataRecord& record) const {
  if (!p_Material) return;
  const QString size = p_MaterialSize ? p_MaterialSize->name() : QString();
  const QString grade = materialGradeName();
  // A size or grade that is not linked is passed as null, which keeps it distinct from one with an
  // empty name.
  ConcreteUpdateScheduleDataRecord(record, p_Material->name(), p_Material->typeOfConcrete(),
                                   p_MaterialSize ? &size : nullptr, p_MaterialGrade ? &grade : nullptr);
}

QString ConcreteDataClass::GetSizeString(const SpanScheduleDataRecord& record) const {
  // The caller's record is const, so gaps are filled in a copy. A record that already names a
  // material is used as it is.
  SpanScheduleDataRecord copy = record;
  if (copy.Material.isEmpty()) UpdateScheduleDataRecord(copy);
  return ConcreteSizeString(copy, p_Material ? p_Material->displayFormat() : QString());
}

QString ConcreteDataClass::GetSizeOnlyString(const SpanScheduleDataRecord& record) const {
  return ConcreteSizeOnlyString(record);
}

// ---- persistence ----

void ConcreteDataClass::StoreMaterialNames(ConcreteDataNames& names) const {
  // The link's present name comes first, so a renamed library item is saved under its new name.
  // Without a link the stored name is kept, so saving does not lose a choice that the library
  // lacks.
  const auto linkedOr = [](const VeskObjectClass* link, const VeskCutText<80>& stored) {
    return link ? link->name() : stored.ToString();
  };
  VeskStoreText(names.ConcreteMaterialName, linkedOr(p_Material, concreteData.ConcreteMaterialName));
  VeskStoreText(names.ConcreteMaterialSizeName, linkedOr(p_MaterialSize, concreteData.ConcreteMaterialSizeName));
  VeskStoreText(names.ConcreteMaterialGradeName, linkedOr(p_MaterialGrade, concreteData.ConcreteMaterialGradeName));
}

void ConcreteDataClass::CreateLists() { VeskMaterialDataClass::CreateLists(); }

void ConcreteDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_MissingData->SaveIt(stream);
  VeskMaterialDataClass::SaveItObjects(stream);
}

void ConcreteDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskMaterialDataClass::SaveIt(stream);
  // The names are written as they stand in concreteData. StoreSaveData has to run first, since
  // some setters change only the links.
  ConcreteDataSaveDataType record;
  ToSaveRecord(concreteData, record);
  WriteSaveRecord(stream, record);
}

void ConcreteDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskMaterialDataClass::RestoreIt(parent, stream);
  ConcreteDataSaveDataType record;
  ReadSaveRecord(stream, record, "ConcreteDataClass");
  // Restores names only. The links have to wait for FixUp, when the library can be searched.
  FromSaveRecord(record, concreteData);
}

void ConcreteDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskMaterialDataClass::SaveXMLAttributes(attributes);
  const QString material = concreteData.ConcreteMaterialName.ToString();
  // Without a material name, the size and grade names are not written either.
  if (material.isEmpty()) return;
  attributes.AddText(QStringLiteral("ConcreteMaterialName"), material);
  attributes.AddTextIfNot(QStringLiteral("ConcreteMaterialSizeName"), concreteData.ConcreteMaterialSizeName.ToString(),
                          QString());
  attributes.AddTextIfNot(QStringLiteral("ConcreteMaterialGradeName"),
                          concreteData.ConcreteMaterialGradeName.ToString(), QString());
}

void ConcreteDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"ConcreteMaterialName"))
    concreteData.ConcreteMaterialName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"ConcreteMaterialSizeName"))
    concreteData.ConcreteMaterialSizeName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"ConcreteMaterialGradeName"))
    concreteData.ConcreteMaterialGradeName.Assign(DecodeXMLText(value));
  else
    VeskMaterialDataClass::RestoreAttribute(name, value);
}

void ConcreteDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(MaterialDataSetClass::StaticClassInfo())) {
    // The restored set replaces the one made by the constructor, which reset deletes. release()
    // hands over ownership, so the set is not deleted along with child, and its parent must then
    // be set to this object.
    p_MissingData.reset(static_cast<MaterialDataSetClass*>(child.release()));
    p_MissingData->setParent(this);
    return;
  }
  VeskMaterialDataClass::RestoreObject(std::move(child));
}

void ConcreteDataClass::LinkStoredNames() {
  MaterialDataSetClass& missing = *p_MissingData;
  const QString sizeName = concreteData.ConcreteMaterialSizeName.ToString();
  const QString gradeName = concreteData.ConcreteMaterialGradeName.ToString();
  // The caller sets p_Material first. Old missing entries are cleared so that only names failing
  // in this pass are recorded.
  if (p_Material) {
    missing.setMaterialName(QString());
    missing.setMaterialCodeName(QString());
    missing.setGradeName(QString());
    // Stored names are matched without a fallback, so a restored choice is not exchanged for
    // another. If the material exists but its size "200" does not, size and grade both become null
    // and both names go to RecordMissing.
    p_MaterialSize = p_Material->GetSizeByName(sizeName);
    p_MaterialGrade = p_MaterialSize ? p_MaterialSize->GetGradeByName(gradeName) : nullptr;
  } else {
    p_MaterialSize = nullptr;
    p_MaterialGrade = nullptr;
    missing.RecordMissing(&MaterialDataSetClass::materialName, &MaterialDataSetClass::setMaterialName,
                          concreteData.ConcreteMaterialName.ToString());
  }
  if (p_MaterialSize)
    missing.setMaterialCodeName(QString());
  else
    missing.RecordMissing(&MaterialDataSetClass::materialCodeName, &MaterialDataSetClass::setMaterialCodeName,
                          sizeName);
  if (p_MaterialGrade)
    missing.setGradeName(QString());
  else
    missing.RecordMissing(&MaterialDataSetClass::gradeName, &MaterialDataSetClass::setGradeName, gradeName);
}

void ConcreteDataClass::FixUp() {
  VeskMaterialDataClass::FixUp();
  IVeskConcreteMaterialLibrary* library = concreteLibrary();
  // With no library the material stays null, and LinkStoredNames then passes all three names to
  // RecordMissing.
  p_Material = library ? library->GetMaterialByName(concreteData.ConcreteMaterialName.ToString()) : nullptr;
  LinkStoredNames();
}

void ConcreteDataClass::StoreSaveData() {
  VeskMaterialDataClass::StoreSaveData();
  StoreMaterialNames(concreteData);
}

void ConcreteDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMaterialDataClass::PastePropertiesTo(target, copyName);
  // Only names are pasted. The target keeps its present links until its own FixUp looks the names
  // up.
  if (auto* to = dynamic_cast<ConcreteDataClass*>(target)) StoreMaterialNames(to->concreteData);
}

// ---- automatic size selection ----

namespace {

// A size within the selection's limits on depth and width; the lower limits
// for the first size, the upper ones for the sizes after it.
bool ConcreteAutoSizeFits(const VeskCompAutoSelectClass& select, const ConcreteMaterialSizeClass& size, bool lower) {
  const bool depthOk = lower ? size.actualDepth() >= select.minDepth() : size.actualDepth() <= select.maxDepth();
  const bool widthOk = lower ? size.actualWidth() >= select.minWidth() : size.actualWidth() <= select.maxWidth();
  // A dimension set to "all" drops out of the test. With depths from 200 to 400 and all widths, a
  // first size 150 deep fails the lower test and 250 passes; a later one 450 deep fails the upper
  // test.
  if (select.allDepth() && select.allWidth()) return true;
  if (select.allDepth()) return widthOk;
  if (select.allWidth()) return depthOk;
  return depthOk && widthOk;
}

// The first grade past position from (1-based) that passes its check; none when none does.
ConcreteMaterialGradeClass* ConcreteAutoValidGradeAfter(const ConcreteMaterialSizeClass& size, int from) {
  for (int i = from + 1; i <= size.numberOfGrades(); ++i)
    if (ConcreteMaterialGradeClass* grade = size.GetGrade(i); grade->Validate(false)) return grade;
  return nullptr;
}

}  // namespace

// Starts the candidate at the present link, so an item that is not searched keeps its value when
// SetAutoMaterialProperty applies both.
void ConcreteDataClass::AutoResetMaterialProperty(AutoSelectItemTypeSet item) {
  if (item == asit_ConcreteSize)
    p_AutoMaterialSize = p_MaterialSize;
  else if (item == asit_ConcreteGrade)
    p_AutoMaterialGrade = p_MaterialGrade;
}

bool ConcreteDataClass::ResetMaterialProperty(const VeskCompAutoSelectClass& select, AutoSelectItemTypeSet item) {
  switch (item) {
    case asit_ConcreteSize: {
      if (!p_Material) return false;
      // The sort makes the first fit the smallest one. The steps in SetNextMaterialProperty also
      // follow this order, and so does their stop at the first size above the limits.
      p_Material->SortSizes(80);  // ascending depth, then width
      for (int i = 1; i <= p_Material->numberOfSizes(); ++i) {
        ConcreteMaterialSizeClass* size = p_Material->GetSize(i);
        if (size->Validate(false) && ConcreteAutoSizeFits(select, *size, true)) {
          p_AutoMaterialSize = size;
          return true;
        }
      }
      return false;
    }
    case asit_ConcreteGrade: {
      if (!p_MaterialSize) return false;
      ConcreteMaterialGradeClass* grade = ConcreteAutoValidGradeAfter(*p_MaterialSize, 0);
      if (!grade) return false;
      p_AutoMaterialGrade = grade;
      return true;
    }
    case asit_ConcreteNumberOf:
      setNumberOf(AutoNumberOfFirst(select.allNumberOf(), select.minNumberOf()));
      return true;
    // Items that do not concern concrete count as reset, so they do not stop the selection.
    default: return true;
  }
}

bool ConcreteDataClass::SetNextMaterialProperty(const VeskCompAutoSelectClass& select, AutoSelectItemTypeSet item) {
  switch (item) {
    case asit_ConcreteSize: {
      if (!p_Material) return false;
      // Steps on from the last candidate and skips sizes that fail their own check. With depths
      // 200, 250 and 300 and a maximum of 260, the step from 250 meets 300 and returns false,
      // leaving 250 as the candidate.
      for (ConcreteMaterialSizeClass* size = p_Material->GetNextSize(p_AutoMaterialSize); size;
           size = p_Material->GetNextSize(size)) {
        if (!size->Validate(false)) continue;
        // The first valid size decides, even when a later one would fit.
        if (!ConcreteAutoSizeFits(select, *size, false)) return false;
        p_AutoMaterialSize = size;
        return true;
      }
      return false;
    }
    case asit_ConcreteGrade: {
      if (!p_MaterialSize) return false;
      // Finds the position of the present candidate: from position 2 of 4, grades 3 and 4 are
      // tried. A candidate that is not in this size leaves 0, so the search begins at the first
      // grade.
      int from = 0;
      for (int i = 1; i <= p_MaterialSize->numberOfGrades(); ++i)
        if (p_MaterialSize->GetGrade(i) == p_AutoMaterialGrade) from = i;
      ConcreteMaterialGradeClass* grade = ConcreteAutoValidGradeAfter(*p_MaterialSize, from);
      if (!grade) return false;
      p_AutoMaterialGrade = grade;
      return true;
    }
    case asit_ConcreteNumberOf: {
      const std::int32_t next = AutoNumberOfAfter(numberOf(), select.allNumberOf(), select.maxNumberOf());
      // Zero means that no further number is allowed. Unlike size and grade, the number is set on
      // the object at once, with no separate candidate.
      if (next == 0) return false;
      setNumberOf(next);
      return true;
    }
    // Other items have no next value here, which ends their search.
    default: return false;
  }
}

void ConcreteDataClass::SetAutoMaterialProperty() {
  // The size has to come first, because setting it picks a grade of its own. In the reverse order
  // that pick could replace the selected grade.
  setMaterialSize(p_AutoMaterialSize);
  setMaterialGrade(p_AutoMaterialGrade);
}

void ConcreteDataClass::UpdateTreatmentList() { SelectTreatmentsOf(p_Material, smt_Concrete); }
