/*
 * Keeps a timber choice and a steel choice side by side, the material type saying which one
 * counts. setData holds the names that are saved; the links point to the matching objects of the
 * job's material libraries. FixUp turns names into links, from the material down to code, size and
 * grade, and notes what it cannot find in two missing data sets, from which later calls try again.
 * The setters go the other way, from link to name, and ask for a new calculation. StoreSaveData
 * brings the names up to date with the links, and GetValidationText reports the gap that remains.
 */
#include "VeskCommonMaterialSet.h"

#include "ManufacturedCode.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialLookup.h"
#include "VeskFieldTable.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialSystemData.h"
#include "VeskStream.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonMaterialSetClass, VeskSelectableObjectClass)

namespace material_set {

// A linked part matches a set's name; an unlinked one an empty name.
bool NameMatches(const VeskObjectClass* linked, const QString& setName, bool ignoreCase) {
  if (!linked) return setName.isEmpty();
  // HasSameDataForReplacement compares timber codes and grades exactly, but steel sizes and grades
  // without regard to case.
  return ignoreCase ? VeskSameText(linked->name(), setName) : linked->name() == setName;
}

}  // namespace material_set

using material_set::NameMatches;

// Outside a snapshot both missing data sets exist from here on, and the setters, FixUp and
// SaveItObjects use them without a null test. In a snapshot they stay null until RestoreObject has
// taken them in.
VeskCommonMaterialSetClass::VeskCommonMaterialSetClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {
  // Every snapshot carries both sets: one it fills gets them from there.
  if (fillingFromSnapshot()) return;
  p_MissingTimberData = std::make_unique<MaterialDataSetClass>(this);
  p_MissingSteelData = std::make_unique<MaterialDataSetClass>(this);
  p_MissingTimberData->setMaterialType(smt_Timber);
  p_MissingSteelData->setMaterialType(smt_Steel);
}

VeskCommonMaterialSetClass::~VeskCommonMaterialSetClass() = default;

// ---- choice ----

void VeskCommonMaterialSetClass::setSpanMaterialType(SpanMaterialTypeSet value) {
  if (setData.SpanMaterialType == value) return;
  // The links and names of the other material are left alone, so switching back finds the earlier
  // choice again.
  setData.SpanMaterialType = value;
  SetModified();
  SetToCalculate();
}

void VeskCommonMaterialSetClass::setDepth(std::int32_t value) {
  if (setData.Depth == value) return;
  setData.Depth = value;
  SetModified();
  SetToCalculate();
}

void VeskCommonMaterialSetClass::setWidth(std::int32_t value) {
  if (setData.Width == value) return;
  setData.Width = value;
  SetModified();
  SetToCalculate();
}

// Asks for the material only. A steel without a size or a timber without a grade still counts as
// set; GetValidationText is the test for a complete choice.
bool VeskCommonMaterialSetClass::hasMaterialSet() const {
  return isTimber() ? p_TimberMaterial != nullptr : p_SteelMaterial != nullptr;
}

// Carries grade and code over to a new material by their stored names and falls back to the
// material's defaults. Without a material both links are dropped, while the stored names and the
// missing data stay as they were.
void VeskCommonMaterialSetClass::RelinkTimberMaterial() {
  TimberMaterialClass* m = p_TimberMaterial;
  if (!m) {
    p_TimberGrade = nullptr;
    p_ManufacturedCode = nullptr;
    return;
  }
  p_MissingTimberData->setMaterialName(QString());
  VeskStoreText(setData.TimberMaterialName, m->name());
  p_TimberGrade = m->GetGradeByName(setData.TimberGradeName.ToString());
  // A grade of the right name is refused when its in-grade flag differs from the material's, and
  // the default grade then takes its place.
  if (p_TimberGrade && p_TimberGrade->useInGrade() != m->useInGrade()) p_TimberGrade = nullptr;
  if (!p_TimberGrade) p_TimberGrade = m->defaultGrade();
  p_ManufacturedCode = m->GetCodeByName(setData.ManufacturedCodeName.ToString());
  // The name of a default grade or code is not written to setData here. Until StoreSaveData runs,
  // the stored name can differ from the linked object's, so ask the link first.
  if (!p_ManufacturedCode) p_ManufacturedCode = m->defaultCode();
}

void VeskCommonMaterialSetClass::setTimberMaterial(TimberMaterialClass* value) {
  if (p_TimberMaterial == value) return;
  p_TimberMaterial = value;
  // Must follow the assignment, since it reads p_TimberMaterial.
  RelinkTimberMaterial();
  SetModified();
  SetToCalculate();
}

// A timber is described by a grade or by a code, so a choice of either clears both missing names.
// A null grade drops the link but leaves the stored name.
void VeskCommonMaterialSetClass::setTimberGrade(TimberGradeClass* value) {
  if (p_TimberGrade == value) return;
  p_TimberGrade = value;
  p_MissingTimberData->setGradeName(QString());
  p_MissingTimberData->setMaterialCodeName(QString());
  if (value) VeskStoreText(setData.TimberGradeName, value->name());
  SetModified();
  SetToCalculate();
}

void VeskCommonMaterialSetClass::setManufacturedCode(ManufacturedCodeClass* value) {
  if (p_ManufacturedCode == value) return;
  p_ManufacturedCode = value;
  p_MissingTimberData->setMaterialCodeName(QString());
  p_MissingTimberData->setGradeName(QString());
  if (value) VeskStoreText(setData.ManufacturedCodeName, value->name());
  SetModified();
  SetToCalculate();
}

// Finds the grade for the size now linked; call it after p_SteelMaterialSize is set. A size
// belongs with its own grades, so without a size there is no grade either.
void VeskCommonMaterialSetClass::RelinkSteelGrade() {
  SteelMaterialSizeClass* size = p_SteelMaterialSize;
  if (!size) {
    p_SteelMaterialGrade = nullptr;
    return;
  }
  p_MissingSteelData->setMaterialCodeName(QString());
  VeskStoreText(setData.SteelMaterialSizeName, size->name());
  p_SteelMaterialGrade = size->GetGradeByName(setData.SteelMaterialGradeName.ToString());
  // The stored grade is unknown to this size: take its first set grade and store that name at
  // once, unlike the timber side. A size without grades ends with a null link and keeps the stored
  // grade name.
  if (!p_SteelMaterialGrade && size->numberOfGrades() > 0) {
    p_SteelMaterialGrade = size->GetFirstSetGrade();
    if (p_SteelMaterialGrade) {
      p_MissingSteelData->setGradeName(QString());
      VeskStoreText(setData.SteelMaterialGradeName, p_SteelMaterialGrade->name());
    }
  }
}

void VeskCommonMaterialSetClass::setSteelMaterial(SteelMaterialClass* value) {
  // The same material may have been edited in place. The pointer is then equal but the values are
  // not, so calculation and drawing are still asked for.
  if (p_SteelMaterial == value) {
    if (value && value->modified()) {
      SetToCalculate();
      SetToRedraw();
    }
    return;
  }
  SteelMaterialSizeClass* before = p_SteelMaterialSize;
  p_SteelMaterial = value;
  if (value) {
    p_MissingSteelData->setMaterialName(QString());
    VeskStoreText(setData.SteelMaterialName, value->name());
    // Keeps the new member close to the old one: a size 200 deep leads to GetClosestSize(200) in
    // the new material. With no size before, the default size is taken.
    p_SteelMaterialSize = before ? value->GetClosestSize(before->depth()) : value->defaultSize();
  } else {
    p_SteelMaterialSize = nullptr;
  }
  // Runs for null as well, where the size is null by now and the grade link is dropped with it.
  RelinkSteelGrade();
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskCommonMaterialSetClass::setSteelMaterialSize(SteelMaterialSizeClass* value) {
  if (p_SteelMaterialSize == value) {
    if (value && value->modified()) {
      SetToCalculate();
      SetToRedraw();
    }
    return;
  }
  p_SteelMaterialSize = value;
  // Grades are looked up within the size, so a new size always needs the grade linked again. A
  // null size clears the grade.
  RelinkSteelGrade();
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskCommonMaterialSetClass::setSteelMaterialGrade(SteelMaterialGradeClass* value) {
  if (p_SteelMaterialGrade == value) return;
  p_SteelMaterialGrade = value;
  // A null grade removes the link but leaves the stored name and the missing data untouched.
  if (value) {
    p_MissingSteelData->setGradeName(QString());
    VeskStoreText(setData.SteelMaterialGradeName, value->name());
  }
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// ---- holder protocol ----

MaterialDataSetClass* VeskCommonMaterialSetClass::currentMissingData() const {
  // Anything that isTimber() denies uses the steel set.
  return isTimber() ? p_MissingTimberData.get() : p_MissingSteelData.get();
}

// Looks at the current type only: a missing steel name goes unnoticed while timber is chosen.
bool VeskCommonMaterialSetClass::hasMissingData() const { return currentMissingData()->isSet(); }

TimberMaterialClass* VeskCommonMaterialSetClass::GetFirstTimberMaterial() const {
  IVeskTimberMaterialLibrary* library = TimberLibraryOf(GetModelMaterialCollection());
  // Materials are asked for by numbers starting at 1, hence the count test before GetMaterial(1).
  return library && library->numberOfMaterials() > 0 ? library->GetMaterial(1) : nullptr;
}

SteelMaterialClass* VeskCommonMaterialSetClass::GetFirstSteelMaterial() const {
  IVeskSteelMaterialLibrary* library = SteelLibraryOf(GetModelMaterialCollection());
  return library && library->numberOfMaterials() > 0 ? library->GetMaterial(1) : nullptr;
}

// The order of the types is their priority. For {A, B} a material of kind B is returned only when
// the library has none of kind A, wherever the two stand in the library.
TimberMaterialClass* VeskCommonMaterialSetClass::FirstTimberMaterialOf(std::initializer_list<TimberType> types) const {
  IVeskTimberMaterialLibrary* library = TimberLibraryOf(GetModelMaterialCollection());
  for (TimberType type : types)
    if (TimberMaterialClass* m = FirstTimberMaterialOfKind(library, type)) return m;
  return nullptr;
}

SteelMaterialClass* VeskCommonMaterialSetClass::FirstSteelMaterialOf(std::initializer_list<SteelType> types) const {
  IVeskSteelMaterialLibrary* library = SteelLibraryOf(GetModelMaterialCollection());
  for (SteelType type : types)
    if (SteelMaterialClass* m = FirstSteelMaterialOfKind(library, type)) return m;
  return nullptr;
}

void VeskCommonMaterialSetClass::RoleDefaultNames(const VeskDefaultTSMaterialClass* role, bool timber,
                                                  DefaultMaterialDataRecord& record) {
  if (timber)
    DefaultTimberNamesOf(role, record);
  else
    DefaultSteelNamesOf(role, record);
}

void VeskCommonMaterialSetClass::GetDefaultMaterialNames(const VeskSystemDataClass*,
                                                         DefaultMaterialDataRecord& record) const {
  // No names of its own: as long as the material name is empty, UpdateDefaultMaterialData goes on
  // to the library's first material.
  record = DefaultMaterialDataRecord{};
}

// Links both materials, whichever type is current, and replaces every link from the stored names.
// Call it after names have been read or changed directly, since neither RestoreAttribute nor
// UpdateDefaultMaterialData sets a link.
void VeskCommonMaterialSetClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  IVeskMaterialLibraries* libraries = GetModelMaterialCollection();
  p_TimberMaterial = FindTimberMaterialByName(libraries, setData.TimberMaterialName.ToString());
  p_SteelMaterial = FindSteelMaterialByName(libraries, setData.SteelMaterialName.ToString());

  MaterialDataSetClass& timber = *p_MissingTimberData;
  // Grades and codes can only be found inside a material, so without one all three stored names
  // are passed on as missing.
  if (!p_TimberMaterial) {
    p_TimberGrade = nullptr;
    p_ManufacturedCode = nullptr;
    timber.RecordMissing(&MaterialDataSetClass::materialName, &MaterialDataSetClass::setMaterialName,
                         setData.TimberMaterialName.ToString());
    timber.RecordMissing(&MaterialDataSetClass::gradeName, &MaterialDataSetClass::setGradeName,
                         setData.TimberGradeName.ToString());
    timber.RecordMissing(&MaterialDataSetClass::materialCodeName, &MaterialDataSetClass::setMaterialCodeName,
                         setData.ManufacturedCodeName.ToString());
  } else {
    timber.setMaterialName(QString());
    // A manufactured timber is described by its code and any other by its grade. The name that
    // does not apply is blanked, so that it is neither saved nor reported as missing.
    if (p_TimberMaterial->manufactured()) {
      setData.TimberGradeName.Assign(QString());
      p_TimberGrade = nullptr;
      p_ManufacturedCode = p_TimberMaterial->GetCodeByName(setData.ManufacturedCodeName.ToString());
      if (p_ManufacturedCode)
        timber.setMaterialCodeName(QString());
      else
        timber.RecordMissing(&MaterialDataSetClass::materialCodeName, &MaterialDataSetClass::setMaterialCodeName,
                             setData.ManufacturedCodeName.ToString());
    } else {
      setData.ManufacturedCodeName.Assign(QString());
      p_ManufacturedCode = nullptr;
      p_TimberGrade = p_TimberMaterial->GetGradeByName(setData.TimberGradeName.ToString());
      if (p_TimberGrade)
        timber.setGradeName(QString());
      else
        timber.RecordMissing(&MaterialDataSetClass::gradeName, &MaterialDataSetClass::setGradeName,
                             setData.TimberGradeName.ToString());
    }
  }

  MaterialDataSetClass& steel = *p_MissingSteelData;
  // Each level is searched inside the one above. If the material is not found, size and grade are
  // null too and all three names go to the missing set; if only the size is not found, size and
  // grade do.
  p_SteelMaterialSize =
      p_SteelMaterial ? p_SteelMaterial->GetSizeByName(setData.SteelMaterialSizeName.ToString()) : nullptr;
  p_SteelMaterialGrade =
      p_SteelMaterialSize ? p_SteelMaterialSize->GetGradeByName(setData.SteelMaterialGradeName.ToString()) : nullptr;
  if (p_SteelMaterial)
    steel.setMaterialName(QString());
  else
    steel.RecordMissing(&MaterialDataSetClass::materialName, &MaterialDataSetClass::setMaterialName,
                        setData.SteelMaterialName.ToString());
  if (p_SteelMaterialSize)
    steel.setMaterialCodeName(QString());
  else
    steel.RecordMissing(&MaterialDataSetClass::materialCodeName, &MaterialDataSetClass::setMaterialCodeName,
                        setData.SteelMaterialSizeName.ToString());
  if (p_SteelMaterialGrade)
    steel.setGradeName(QString());
  else
    steel.RecordMissing(&MaterialDataSetClass::gradeName, &MaterialDataSetClass::setGradeName,
                        setData.SteelMaterialGradeName.ToString());
}

// Only names with a link are overwritten. A material absent from the libraries keeps its stored
// name, so it is saved unchanged and a later FixUp can still find it.
void VeskCommonMaterialSetClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  if (p_TimberMaterial) VeskStoreText(setData.TimberMaterialName, p_TimberMaterial->name());
  if (p_TimberGrade) VeskStoreText(setData.TimberGradeName, p_TimberGrade->name());
  if (p_ManufacturedCode) VeskStoreText(setData.ManufacturedCodeName, p_ManufacturedCode->name());
  if (p_SteelMaterial) VeskStoreText(setData.SteelMaterialName, p_SteelMaterial->name());
  if (p_SteelMaterialSize) VeskStoreText(setData.SteelMaterialSizeName, p_SteelMaterialSize->name());
  if (p_SteelMaterialGrade) VeskStoreText(setData.SteelMaterialGradeName, p_SteelMaterialGrade->name());
}

// Writes only what is linked and leaves the rest of the set as it came. Pass a fresh set, as
// UpdateMissingMaterialData does, or old names remain in it.
void VeskCommonMaterialSetClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  if (isTimber()) {
    set.setMaterialType(smt_Timber);
    if (p_TimberMaterial) set.setMaterialName(p_TimberMaterial->name());
    if (p_TimberGrade) set.setGradeName(p_TimberGrade->name());
    if (p_ManufacturedCode) set.setMaterialCodeName(p_ManufacturedCode->name());
  } else {
    set.setMaterialType(smt_Steel);
    if (p_SteelMaterial) set.setMaterialName(p_SteelMaterial->name());
    if (p_SteelMaterialSize) set.setMaterialCodeName(p_SteelMaterialSize->name());
    if (p_SteelMaterialGrade) set.setGradeName(p_SteelMaterialGrade->name());
  }
}

// Tells whether this choice is one that a replacement is aimed at. The type and the material name
// must match in each case; the record's flags then decide how much more is compared.
bool VeskCommonMaterialSetClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                                           const ReplaceMaterialDataRecord& record) const {
  if (set.materialType() != spanMaterialType()) return false;
  if (isTimber()) {
    if (!p_TimberMaterial || p_TimberMaterial->name() != set.materialName()) return false;
    // When the whole material is to be replaced, its code, size or grade no longer matters.
    if (record.ReplaceMaterial) return true;
    if (p_TimberMaterial->manufactured())
      return !record.ReplaceCode || NameMatches(p_ManufacturedCode, set.materialCodeName(), false);
    return !record.ReplaceGrade || NameMatches(p_TimberGrade, set.gradeName(), false);
  }
  if (!p_SteelMaterial || p_SteelMaterial->name() != set.materialName()) return false;
  if (record.ReplaceMaterial) return true;
  const bool sizeMatches = NameMatches(p_SteelMaterialSize, set.materialCodeName(), true);
  if (record.ReplaceCode && !sizeMatches) return false;
  // A steel grade is identified together with its size, so replacing a grade needs the size to
  // match even when ReplaceCode is off. The same grade name on another size is not a match.
  if (record.ReplaceGrade && (!sizeMatches || !NameMatches(p_SteelMaterialGrade, set.gradeName(), true)))
    return false;
  return true;
}

// Sets links only, from the material downwards, because code, size and grade are searched in the
// material linked at that moment. The names in setData follow with StoreSaveData.
void VeskCommonMaterialSetClass::ReplaceMaterialData(const MaterialDataSetClass& newSet,
                                                     const ReplaceMaterialDataRecord& record) {
  IVeskMaterialLibraries* libraries = GetModelMaterialCollection();
  if (newSet.materialType() == smt_Timber) {
    if (record.ReplaceMaterial && libraries)
      p_TimberMaterial = FindTimberMaterialByName(libraries, newSet.materialName());
    if (p_TimberMaterial) {
      if (record.ReplaceCode) p_ManufacturedCode = p_TimberMaterial->GetCodeByName(newSet.materialCodeName());
      if (record.ReplaceGrade) p_TimberGrade = p_TimberMaterial->GetGradeByName(newSet.gradeName());
    }
    setData.SpanMaterialType = smt_Timber;
  } else if (newSet.materialType() == smt_Steel) {
    if (record.ReplaceMaterial && libraries)
      p_SteelMaterial = FindSteelMaterialByName(libraries, newSet.materialName());
    if (p_SteelMaterial && record.ReplaceCode)
      p_SteelMaterialSize = p_SteelMaterial->GetSizeByName(newSet.materialCodeName());
    if (p_SteelMaterialSize && record.ReplaceGrade)
      p_SteelMaterialGrade = p_SteelMaterialSize->GetGradeByName(newSet.gradeName());
    setData.SpanMaterialType = smt_Steel;
  } else {
    // Any other type, such as concrete, changes nothing and asks for no calculation.
    return;
  }
  SetModified();
  SetToCalculate();
}

// Compares links, not names, so both sides must be linked to the same library objects. Depth and
// width are left out: 90 × 45 and 140 × 45 of one timber and grade count as the same material.
bool VeskCommonMaterialSetClass::HasSameMaterial(const VeskCommonMaterialSetClass& other) const {
  const SpanMaterialTypeSet a = spanMaterialType();
  const SpanMaterialTypeSet b = other.spanMaterialType();
  // Concrete has no details here, so two concretes are always alike.
  if (a == smt_Concrete && b == smt_Concrete) return true;
  if ((a == smt_Timber) != (b == smt_Timber)) return false;
  if (a != smt_Timber)
    return p_SteelMaterial && p_SteelMaterial == other.p_SteelMaterial &&
           p_SteelMaterialSize == other.p_SteelMaterialSize && p_SteelMaterialGrade == other.p_SteelMaterialGrade;
  if (!p_TimberMaterial || p_TimberMaterial != other.p_TimberMaterial) return false;
  if (p_TimberMaterial->manufactured()) return p_ManufacturedCode == other.p_ManufacturedCode;
  // A material of no known type compares nothing further.
  return p_TimberMaterial->typeOfTimber() >= NotDefTim || p_TimberGrade == other.p_TimberGrade;
}

// True only when both sides lack something and lack the same thing; two complete choices give
// false.
bool VeskCommonMaterialSetClass::HasSameMissingTimberData(const VeskCommonMaterialSetClass& other) const {
  if (!p_MissingTimberData->isSet() || !other.p_MissingTimberData->isSet()) return false;
  // An empty missing name means that the material itself is not among the gaps. The gaps are then
  // comparable only within one material, since a missing grade of the same name in two timbers is
  // two different gaps.
  if (p_MissingTimberData->materialName().isEmpty() && p_TimberMaterial != other.p_TimberMaterial) return false;
  return p_MissingTimberData->IsSameAs(*other.p_MissingTimberData, mds_TimberData);
}

bool VeskCommonMaterialSetClass::HasSameMissingSteelData(const VeskCommonMaterialSetClass& other) const {
  if (!p_MissingSteelData->isSet() || !other.p_MissingSteelData->isSet()) return false;
  if (p_MissingSteelData->materialName().isEmpty() && p_SteelMaterial != other.p_SteelMaterial) return false;
  // The same rule one level down: a missing grade is comparable only when both sides have the same
  // size.
  if (p_MissingSteelData->materialCodeName().isEmpty() && p_SteelMaterialSize != other.p_SteelMaterialSize)
    return false;
  return p_MissingSteelData->IsSameAs(*other.p_MissingSteelData, mds_SteelData);
}

bool VeskCommonMaterialSetClass::HasSameMissingData(const VeskCommonMaterialSetClass& other) const {
  const SpanMaterialTypeSet a = spanMaterialType();
  if (a != other.spanMaterialType()) return false;
  if (a == smt_Concrete) return true;
  return a == smt_Timber ? HasSameMissingTimberData(other) : HasSameMissingSteelData(other);
}

// Fills gaps with the names of newSet. A link is replaced only where a name is missing here and
// newSet offers one, and the missing name is cleared only once the lookup succeeds, so a failed
// attempt can be repeated.
void VeskCommonMaterialSetClass::UpdateMissingData(const MaterialDataSetClass& newSet) {
  IVeskMaterialLibraries* libraries = GetModelMaterialCollection();
  if (!libraries) return;
  if (isTimber()) {
    MaterialDataSetClass& missing = *p_MissingTimberData;
    if (!missing.materialName().isEmpty() && !newSet.materialName().isEmpty()) {
      p_TimberMaterial = FindTimberMaterialByName(libraries, newSet.materialName());
      if (p_TimberMaterial) missing.setMaterialName(QString());
    }
    if (!p_TimberMaterial) return;
    if (!missing.materialCodeName().isEmpty() && !newSet.materialCodeName().isEmpty()) {
      p_ManufacturedCode = p_TimberMaterial->GetCodeByName(newSet.materialCodeName());
      if (p_ManufacturedCode) missing.setMaterialCodeName(QString());
    }
    if (!missing.gradeName().isEmpty() && !newSet.gradeName().isEmpty()) {
      p_TimberGrade = p_TimberMaterial->GetGradeByName(newSet.gradeName());
      // A timber needs a grade or a code, not both, so a found grade settles the missing code as
      // well.
      if (p_TimberGrade) {
        missing.setGradeName(QString());
        missing.setMaterialCodeName(QString());
      }
    }
    return;
  }
  MaterialDataSetClass& missing = *p_MissingSteelData;
  if (!missing.materialName().isEmpty() && !newSet.materialName().isEmpty()) {
    p_SteelMaterial = FindSteelMaterialByName(libraries, newSet.materialName());
    if (p_SteelMaterial) missing.setMaterialName(QString());
  }
  // Stop at the first level without a link: sizes are searched in the material and grades in the
  // size.
  if (!p_SteelMaterial) return;
  if (!missing.materialCodeName().isEmpty() && !newSet.materialCodeName().isEmpty()) {
    p_SteelMaterialSize = p_SteelMaterial->GetSizeByName(newSet.materialCodeName());
    if (p_SteelMaterialSize) missing.setMaterialCodeName(QString());
  }
  if (!p_SteelMaterialSize) return;
  if (!missing.gradeName().isEmpty() && !newSet.gradeName().isEmpty()) {
    p_SteelMaterialGrade = p_SteelMaterialSize->GetGradeByName(newSet.gradeName());
    if (p_SteelMaterialGrade) missing.setGradeName(QString());
  }
}

// Applies newSet only if this object has the type and material name of currentSet and the same
// gaps as missingSet, so one answer can be offered to many objects and changes just those with the
// same problem.
void VeskCommonMaterialSetClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                           const MaterialDataSetClass& missingSet,
                                                           const MaterialDataSetClass& newSet) {
  if (spanMaterialType() != currentSet.materialType()) return;
  // Starts fresh because UpdateCurrentDataSet skips whatever has no link; nothing from elsewhere
  // can then enter the comparison.
  MaterialDataSetClass own(nullptr);
  UpdateCurrentDataSet(own);
  if (own.materialName() != currentSet.materialName()) return;
  if (!currentMissingData()->IsSameAs(missingSet, isTimber() ? mds_TimberData : mds_SteelData)) return;
  UpdateMissingData(newSet);
}

// Tries the recorded missing names again, for timber and steel alike, for instance after the
// libraries have gained a material. Unlike UpdateMissingData it takes no substitute names, and it
// fills null links only, so an existing choice is never replaced.
void VeskCommonMaterialSetClass::FixUpMissingData() {
  IVeskMaterialLibraries* libraries = GetModelMaterialCollection();
  if (!libraries) return;
  MaterialDataSetClass& timber = *p_MissingTimberData;
  if (!p_TimberMaterial && !timber.materialName().isEmpty()) {
    p_TimberMaterial = FindTimberMaterialByName(libraries, timber.materialName());
    if (p_TimberMaterial) timber.setMaterialName(QString());
  }
  if (p_TimberMaterial) {
    // The code comes before the grade and wins. If both names are missing and the code is found,
    // both are cleared, so the grade step below finds an empty name and does nothing.
    if (!p_ManufacturedCode && !timber.materialCodeName().isEmpty()) {
      p_ManufacturedCode = p_TimberMaterial->GetCodeByName(timber.materialCodeName());
      if (p_ManufacturedCode) {
        timber.setMaterialCodeName(QString());
        timber.setGradeName(QString());
      }
    }
    if (!p_TimberGrade && !timber.gradeName().isEmpty()) {
      p_TimberGrade = p_TimberMaterial->GetGradeByName(timber.gradeName());
      if (p_TimberGrade) {
        timber.setGradeName(QString());
        timber.setMaterialCodeName(QString());
      }
    }
  }
  MaterialDataSetClass& steel = *p_MissingSteelData;
  if (!p_SteelMaterial && !steel.materialName().isEmpty()) {
    p_SteelMaterial = FindSteelMaterialByName(libraries, steel.materialName());
    if (p_SteelMaterial) steel.setMaterialName(QString());
  }
  // A material found just above already serves here, and a size found here serves the grade below,
  // so one pass can close all three gaps.
  if (p_SteelMaterial && !p_SteelMaterialSize && !steel.materialCodeName().isEmpty()) {
    p_SteelMaterialSize = p_SteelMaterial->GetSizeByName(steel.materialCodeName());
    if (p_SteelMaterialSize) steel.setMaterialCodeName(QString());
  }
  if (p_SteelMaterialSize && !p_SteelMaterialGrade && !steel.gradeName().isEmpty()) {
    p_SteelMaterialGrade = p_SteelMaterialSize->GetGradeByName(steel.gradeName());
    if (p_SteelMaterialGrade) steel.setGradeName(QString());
  }
}

// Gives the current type default names when it has no material name or one the libraries do not
// know. It writes names only; FixUp has to run afterwards to turn them into links.
void VeskCommonMaterialSetClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  if (!settings) return;
  DefaultMaterialDataRecord names;
  GetDefaultMaterialNames(settings, names);
  IVeskMaterialLibraries* libraries = GetModelMaterialCollection();
  const bool timber = isTimber();
  const QString stored = timber ? setData.TimberMaterialName.ToString() : setData.SteelMaterialName.ToString();
  // Without libraries nothing can be called lacking, so a stored name is then kept as it is.
  const bool lacking = libraries && (timber ? !FindTimberMaterialByName(libraries, stored)
                                            : !FindSteelMaterialByName(libraries, stored));
  if (!stored.isEmpty() && !lacking) return;
  // Names from the settings are taken over as a whole, even where the code or grade is empty, so
  // that no grade of the former material stays beside the new one. They are not looked up here.
  if (!names.MaterialName.ToString().isEmpty()) {
    if (timber) {
      setData.TimberMaterialName = names.MaterialName;
      setData.TimberGradeName = names.GradeName;
      setData.ManufacturedCodeName = names.CodeName;
    } else {
      setData.SteelMaterialName = names.MaterialName;
      // For steel the record's code name carries the size.
      setData.SteelMaterialSizeName = names.CodeName;
      setData.SteelMaterialGradeName = names.GradeName;
    }
    return;
  }
  if (timber) {
    IVeskTimberMaterialLibrary* library = TimberLibraryOf(libraries);
    if (!library || library->numberOfMaterials() == 0) return;
    TimberMaterialClass* m = GetFirstTimberMaterial();
    if (!m) return;
    VeskStoreText(setData.TimberMaterialName, m->name());
    TimberGradeClass* grade = m->defaultGrade();
    // The default grade is used only if its in-grade flag agrees with the material's; otherwise
    // the first grade with the right flag is taken. If there is none, the stored grade name stays.
    if (!grade || grade->useInGrade() != m->useInGrade()) grade = m->GetFirstGrade(m->useInGrade());
    if (grade) VeskStoreText(setData.TimberGradeName, grade->name());
    if (m->manufactured() && m->numberOfCodes() > 0) VeskStoreText(setData.ManufacturedCodeName, m->GetCode(1)->name());
    return;
  }
  IVeskSteelMaterialLibrary* library = SteelLibraryOf(libraries);
  if (!library || library->numberOfMaterials() == 0) return;
  SteelMaterialClass* m = GetFirstSteelMaterial();
  if (!m) return;
  VeskStoreText(setData.SteelMaterialName, m->name());
  // Without a default size, the stored size and grade names are left as they were.
  if (SteelMaterialSizeClass* size = m->defaultSize()) {
    VeskStoreText(setData.SteelMaterialSizeName, size->name());
    if (size->numberOfGrades() > 0)
      if (SteelMaterialGradeClass* grade = size->GetFirstSetGrade())
        VeskStoreText(setData.SteelMaterialGradeName, grade->name());
  }
}

// ---- validation ----

void VeskCommonMaterialSetClass::GetValidationText(QString& text) const {
  // Empty text means valid, so a former message must go first. At most one message is returned,
  // going from the material down to its details.
  text.clear();
  if (!isTimber()) {
    if (!p_SteelMaterial) {
      text = QStringLiteral("No steel material has been selected.");
      return;
    }
    const QString material = p_SteelMaterial->name();
    if (!p_SteelMaterialSize)
      text = QStringLiteral("No steel material size for ") + material + QStringLiteral(" has been selected.");
    else if (!p_SteelMaterialSize->GetValidationMessage().isEmpty())
      text = QStringLiteral("Data entries for steel material size '") + p_SteelMaterialSize->name() +
             QStringLiteral("' are not valid.");
    // A problem with the size hides any problem with the grade, which depends on it.
    if (!text.isEmpty()) return;
    if (!p_SteelMaterialGrade)
      text = QStringLiteral("No steel material grade for ") + material + QStringLiteral(" has been selected.");
    else if (!p_SteelMaterialGrade->GetValidationText().isEmpty())
      text = QStringLiteral("Data entries for steel material grade '") + p_SteelMaterialGrade->name() +
             QStringLiteral("' are not valid.");
    return;
  }
  if (!p_TimberMaterial) {
    text = QStringLiteral("No timber has been selected.");
    return;
  }
  // The entered depth and width are checked for ordinary timber only. With both at 0, only Depth
  // is reported.
  if (!p_TimberMaterial->manufactured()) {
    if (setData.Depth <= 0)
      text = QStringLiteral("The value for Depth must be greater than 0.");
    else if (setData.Width <= 0)
      text = QStringLiteral("The value for Width must be greater than 0.");
  }
  // Not an else branch: a data error of the material replaces a depth or width message. With Depth
  // 0 and faulty material data, the user reads about the material first.
  if (!p_TimberMaterial->GetCommonDataError().isEmpty())
    text = QStringLiteral("Data entries for timber material '") + p_TimberMaterial->name() +
           QStringLiteral("' are not valid.");
  if (!text.isEmpty()) return;
  if (p_TimberMaterial->manufactured()) {
    if (!p_ManufacturedCode)
      text = QStringLiteral("No manufactured code has been selected.");
    else if (!p_ManufacturedCode->CheckPositiveValues().isEmpty())
      text = QStringLiteral("Data entries for manufactured code '") + p_ManufacturedCode->name() +
             QStringLiteral("' are not valid.");
  } else if (!p_TimberGrade) {
    text = QStringLiteral("No timber grade has been selected.");
  } else if (!CheckGradeForMember(*p_TimberGrade, this).isEmpty()) {
    text = QStringLiteral("Data entries for timber grade '") + p_TimberGrade->name() +
           QStringLiteral("' are not valid.");
  }
}

bool VeskCommonMaterialSetClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings,
                                                 const QString& prefix, bool showError) {
  QString text;
  GetValidationText(text);
  if (text.isEmpty()) return true;
  // showError affects only the display; the result is the same either way, so a silent check can
  // decide as well.
  if (showError) ShowTimberError(owner, settings, prefix + text);
  return false;
}

bool VeskCommonMaterialSetClass::Validate(QObject* owner, const VeskSystemDataClass* settings,
                                          const QString& prefix, bool showError) {
  return ValidateAllData(owner, settings, prefix, showError);
}

// ---- persistence ----

void VeskCommonMaterialSetClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  // RestoreObject counts the restored sets from 0, so the count has to start again along with the
  // lists.
  p_RestoredSets = 0;
}

// Timber before steel, and both before the base's objects: RestoreObject tells the two sets apart
// by order alone. Swapping the lines would exchange the missing timber and steel data on restore.
void VeskCommonMaterialSetClass::SaveItObjects(VeskMemoryStream& stream) {
  p_MissingTimberData->SaveIt(stream);
  p_MissingSteelData->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskCommonMaterialSetClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, setData);
}

void VeskCommonMaterialSetClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The base part comes first, as in SaveIt; a different order would read the record from the
  // wrong place in the stream.
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, setData, "VeskCommonMaterialSetClass");
}

void VeskCommonMaterialSetClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(MaterialDataSetClass::StaticClassInfo())) {
    // Ownership moves from the base pointer to a typed one; the cast relies on the IsA test above.
    std::unique_ptr<MaterialDataSetClass> set(static_cast<MaterialDataSetClass*>(child.release()));
    set->setParent(this);
    // The first set is timber and the second steel, replacing any held before. A further one is
    // still counted but kept nowhere, and is deleted when set goes out of scope.
    if (p_RestoredSets == 0)
      p_MissingTimberData = std::move(set);
    else if (p_RestoredSets == 1)
      p_MissingSteelData = std::move(set);
    ++p_RestoredSets;
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

void VeskCommonMaterialSetClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  VeskFieldDetail::WriteEnumValue("SpanMaterialType", setData.SpanMaterialType, smt_Steel,
                                  VeskEnumNames(SpanMaterialTypeSet{}), VeskWriteRule::IfChanged, attributes);
  const QString timber = setData.TimberMaterialName.ToString();
  // Grade and code names mean nothing without their material, so they are written only along with
  // its name. Steel follows the same rule below.
  if (!timber.isEmpty()) {
    attributes.AddText(QStringLiteral("TimberMaterialName"), timber);
    attributes.AddTextIfNot(QStringLiteral("TimberGradeName"), setData.TimberGradeName.ToString(), QString());
    attributes.AddTextIfNot(QStringLiteral("ManufacturedCodeName"), setData.ManufacturedCodeName.ToString(),
                            QString());
  }
  // Zero is left out of the file, and RestoreAttribute is then simply not called for it.
  attributes.AddIntegerIfNot(QStringLiteral("Depth"), setData.Depth, 0);
  attributes.AddIntegerIfNot(QStringLiteral("Width"), setData.Width, 0);
  const QString steel = setData.SteelMaterialName.ToString();
  if (!steel.isEmpty()) {
    attributes.AddText(QStringLiteral("SteelMaterialName"), steel);
    attributes.AddTextIfNot(QStringLiteral("SteelMaterialSizeName"), setData.SteelMaterialSizeName.ToString(),
                            QString());
    attributes.AddTextIfNot(QStringLiteral("SteelMaterialGradeName"), setData.SteelMaterialGradeName.ToString(),
                            QString());
  }
}

// Fills setData directly, without the setters, so reading does not mark the object as modified or
// ask for a calculation. The links have to wait for FixUp.
void VeskCommonMaterialSetClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"SpanMaterialType")) {
    const int v = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(SpanMaterialTypeSet{}));
    // An unknown type name gives a negative value and leaves the current type in place.
    if (v >= 0) setData.SpanMaterialType = SpanMaterialTypeSet(v);
  } else if (VeskSameText(name, u"TimberMaterialName")) {
    setData.TimberMaterialName.Assign(DecodeXMLText(value));
  } else if (VeskSameText(name, u"TimberGradeName")) {
    setData.TimberGradeName.Assign(DecodeXMLText(value));
  } else if (VeskSameText(name, u"ManufacturedCodeName")) {
    setData.ManufacturedCodeName.Assign(DecodeXMLText(value));
  } else if (VeskSameText(name, u"Depth")) {
    setData.Depth = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"Width")) {
    setData.Width = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"SteelMaterialName")) {
    setData.SteelMaterialName.Assign(DecodeXMLText(value));
  } else if (VeskSameText(name, u"SteelMaterialSizeName")) {
    setData.SteelMaterialSizeName.Assign(DecodeXMLText(value));
  } else if (VeskSameText(name, u"SteelMaterialGradeName")) {
    setData.SteelMaterialGradeName.Assign(DecodeXMLText(value));
  } else {
    VeskSelectableObjectClass::RestoreAttribute(name, value);
  }
}

// Hands over names instead of links, so the target keeps its former links until its own FixUp
// finds the names in its own libraries.
void VeskCommonMaterialSetClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCommonMaterialSetClass*>(target);
  // A target of another class receives the base properties only.
  if (!to) return;
  const auto linkedOr = [](const VeskObjectClass* link, const auto& stored) {
    // The link's name goes first because the stored one can lag behind, as after
    // RelinkTimberMaterial has chosen a default grade. The stored name serves where nothing is
    // linked.
    return link ? link->name() : stored.ToString();
  };
  to->setData.TimberMaterialName.Assign(linkedOr(p_TimberMaterial, setData.TimberMaterialName));
  to->setData.TimberGradeName.Assign(linkedOr(p_TimberGrade, setData.TimberGradeName));
  to->setData.ManufacturedCodeName.Assign(linkedOr(p_ManufacturedCode, setData.ManufacturedCodeName));
  to->setData.SteelMaterialName.Assign(linkedOr(p_SteelMaterial, setData.SteelMaterialName));
  to->setData.SteelMaterialSizeName.Assign(linkedOr(p_SteelMaterialSize, setData.SteelMaterialSizeName));
  to->setData.SteelMaterialGradeName.Assign(linkedOr(p_SteelMaterialGrade, setData.SteelMaterialGradeName));
  // Type and dimensions go through the setters, so the target is marked modified only where one of
  // them differs. The names above are assigned without any such mark.
  to->setSpanMaterialType(setData.SpanMaterialType);
  to->setDepth(setData.Depth);
  to->setWidth(setData.Width);
}
