/*
 * Holds the material a support is made of in two forms: names in supportData, which are saved, and
 * pointers to library objects, which validation and the bearing values use. FixUp turns the names
 * into pointers after a restore, and StoreNames turns pointers back into names before a save or a
 * paste. A name that finds no library object is recorded in the missing set of its family, from
 * which UpdateMissingData can link a substitute later. Names and links of the three families live
 * side by side, and the material type says which family is in force. Where a method switches on
 * the family, its default branch is concrete.
 */
#include "VeskCompSupportMaterial.h"

#include <algorithm>

#include "ConcreteMaterialGrade.h"
#include "SpanMaterialData.h"
#include "SteelSupportGrade.h"
#include "TBeamDetails.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "TimberRecordFill.h"
#include "VeskCompMaterialLookup.h"
#include "VeskExceptions.h"
#include "VeskFieldTable.h"
#include "VeskInputCheck.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialSystemData.h"
#include "VeskMember.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompSupportMaterialClass, VeskSelectableObjectClass)

std::span<const char* const> VeskEnumNames(SupportOrientationTypeSet) {
  // The position in this list stands for the enum value: RestoreAttribute casts the number found
  // back to the enum. The names must therefore keep the order of the enum.
  static const char* const names[] = {"sot_Parallel", "sot_Perpendicular"};
  return names;
}

namespace support_material {

// Input-check codes of the second set: nothing chosen, chosen data not valid.
constexpr int kSupportNotChosen = 16;
constexpr int kSupportDataNotValid = 17;

// A linked grade matches a set's name ignoring case; no grade an empty name.
bool GradeMatches(const VeskObjectClass* linked, const QString& setName) {
  return linked ? VeskSameText(linked->name(), setName) : setName.isEmpty();
}

// Both linked, with names equal ignoring case.
bool SameLinkedName(const VeskObjectClass* a, const VeskObjectClass* b) {
  // Two unlinked objects do not count as the same, so a support without a linked material does not
  // even match itself in HasSameMaterial.
  return a && b && VeskSameText(a->name(), b->name());
}

QString AxisText(LoadAxisTypeSet axis) {
  switch (axis) {
    case lat_XAxis: return QStringLiteral("X Axis");
    case lat_YAxis: return QStringLiteral("Y Axis");
    default: return QStringLiteral("Z Axis");
  }
}

}  // namespace support_material

using support_material::GradeMatches;

// Every snapshot of a support's material carries its three missing-name
// sets, the ones not made as the empty sets they would be: one it fills
// gets them from there.
VeskCompSupportMaterialClass::VeskCompSupportMaterialClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent) {}

VeskCompSupportMaterialClass::~VeskCompSupportMaterialClass() = default;

IVeskMaterialLibraries* VeskCompSupportMaterialClass::Libraries() const { return FindModelMaterialCollection(this); }

namespace support_material {

// Folds every value other than timber and steel into concrete, in step with the default branch of
// MissingSlot. Both must agree, or a set would carry a family other than that of its slot.
SpanMaterialTypeSet MissingFamily(SpanMaterialTypeSet family) {
  return family == smt_Timber || family == smt_Steel ? family : smt_Concrete;
}

// A new set of the family: a set made and the empty set write the same
// snapshot bytes.
void ResetMissingSet(MaterialDataSetClass& set, SpanMaterialTypeSet family) {
  set.setData = MaterialDataSetNames{};
  set.setMaterialType(MissingFamily(family));
}

// The empty set of each family, of static storage.
MaterialDataSetClass& EmptyMissingSet(SpanMaterialTypeSet family) {
  // Built on the first call and then shared by all supports that have no set of their own. Writing
  // a name into one of them would make it appear in all those supports, so changes go through
  // EditMissing. The reference is not const because SaveIt, which SaveItObjects calls on it, is
  // not a const method.
  static struct EmptySets {
    MaterialDataSetClass timber{nullptr}, steel{nullptr}, concrete{nullptr};
    EmptySets() {
      ResetMissingSet(timber, smt_Timber);
      ResetMissingSet(steel, smt_Steel);
      ResetMissingSet(concrete, smt_Concrete);
    }
  } sets;
  const SpanMaterialTypeSet f = MissingFamily(family);
  return f == smt_Timber ? sets.timber : f == smt_Steel ? sets.steel : sets.concrete;
}

}  // namespace support_material

// A const method that hands out a changeable slot, so that MissingOf and EditMissing, both const,
// can share it.
std::unique_ptr<MaterialDataSetClass>& VeskCompSupportMaterialClass::MissingSlot(SpanMaterialTypeSet family) const {
  switch (family) {
    case smt_Timber: return p_MissingTimber;
    case smt_Steel: return p_MissingSteel;
    default: return p_MissingConcrete;
  }
}

// Reading creates nothing: without an own set the shared empty one answers. A reference taken that
// way does not follow a later EditMissing, which makes a separate object, so ask again after
// recording a name.
const MaterialDataSetClass& VeskCompSupportMaterialClass::MissingOf(SpanMaterialTypeSet family) const {
  const std::unique_ptr<MaterialDataSetClass>& slot = MissingSlot(family);
  return slot ? *slot : support_material::EmptyMissingSet(family);
}

// The way to write a missing name: the set is made on first use, with this support as parent and
// its family set before anyone sees it. The const_cast is there because the method is const while
// a parent is passed as a changeable object.
MaterialDataSetClass& VeskCompSupportMaterialClass::EditMissing(SpanMaterialTypeSet family) const {
  std::unique_ptr<MaterialDataSetClass>& slot = MissingSlot(family);
  if (!slot) {
    slot = std::make_unique<MaterialDataSetClass>(const_cast<VeskCompSupportMaterialClass*>(this));
    support_material::ResetMissingSet(*slot, family);
  }
  return *slot;
}

// The member pointer picks which name is blanked, material or grade. A support without an own set
// has nothing to clear, so none is created, and the shared empty set is not touched.
void VeskCompSupportMaterialClass::ClearMissing(SpanMaterialTypeSet family,
                                                void (MaterialDataSetClass::*set)(const QString&)) {
  if (const std::unique_ptr<MaterialDataSetClass>& slot = MissingSlot(family)) ((*slot).*set)(QString());
}

// get and set must address the same name, both the material or both the grade, since the set reads
// through one and writes through the other.
void VeskCompSupportMaterialClass::RecordMissing(SpanMaterialTypeSet family, QString (MaterialDataSetClass::*get)() const,
                                                 void (MaterialDataSetClass::*set)(const QString&),
                                                 const QString& stored) {
  // A set not made is a new one: it records every name, "not defined" for an empty one.
  EditMissing(family).RecordMissing(get, set, stored);
}

SteelSupportGradeClass* VeskCompSupportMaterialClass::FindSteelGrade(const QString& name) const {
  return FindSteelSupportGradeByName(Libraries(), name);
}

ConcreteMaterialGradeClass* VeskCompSupportMaterialClass::FindConcreteGrade(const QString& name) const {
  return FindConcreteSupportGradeByName(Libraries(), name);
}

// ---- choice ----

void VeskCompSupportMaterialClass::setMaterialType(SpanMaterialTypeSet value) {
  // The names and links of the family left behind stay, so switching back finds them again.
  // Nothing is linked here: FixUp links just the family in force, so a family chosen later has its
  // pointers once a setter or another FixUp supplies them.
  if (value == supportData.MaterialType) return;
  supportData.MaterialType = value;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskCompSupportMaterialClass::setOrientationType(SupportOrientationTypeSet value) {
  if (value == supportData.OrientationType) return;
  supportData.OrientationType = value;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

// A stored 0, as in a new support, or a negative number reads as 1. XML leaves a 1 out; after
// reading, the field is still 0 and gives 1 here again.
std::int32_t VeskCompSupportMaterialClass::structuralApplication() const {
  return std::max<std::int32_t>(1, supportData.StructuralApplication);
}

// The engine's category runs from 1 to 3: a stored 0 gives 1, 2 stays 2 and 5 gives 3. The stored
// number itself is not changed.
std::int32_t VeskCompSupportMaterialClass::bearingCategory() const { return std::clamp(structuralApplication(), 1, 3); }

void VeskCompSupportMaterialClass::setStructuralApplication(std::int32_t value) {
  // Compares with the value as read, not as stored: setting 1 on a new support that holds 0
  // changes nothing and leaves the 0 in place.
  if (value == structuralApplication()) return;
  supportData.StructuralApplication = value;
  SetModified();
  SetToCalculate();
}

// Changes the stored name alone. The linked material stays until FixUp looks the new name up, and
// if StoreNames runs before that, it writes the linked material's name over this one.
void VeskCompSupportMaterialClass::setTimberMaterialName(const QString& value) {
  if (value == timberMaterialName()) return;
  supportData.TimberMaterialName.Assign(value);
  SetModified();
}

void VeskCompSupportMaterialClass::setTimberGradeName(const QString& value) {
  if (value == timberGradeName()) return;
  supportData.TimberGradeName.Assign(value);
  SetModified();
}

// Links a material and picks a matching grade with it, since grades belong to their material. Null
// removes both links but leaves the stored names, so a later FixUp looks for them again.
void VeskCompSupportMaterialClass::setTimberMaterial(TimberMaterialClass* value) {
  // The same material may have been edited in the library. The support's own data is then
  // unchanged, so it is not marked modified, but results and drawing based on the old values must
  // be renewed.
  if (value == timberMaterial()) {
    if (value && value->modified()) {
      SetToCalculate();
      SetToRedraw();
    }
    return;
  }
  p_TimberMaterial = value;
  if (value) {
    ClearMissing(smt_Timber, &MaterialDataSetClass::setMaterialName);
    supportData.TimberMaterialName.Assign(value->name());
    // Keep the grade when the new material has one of that name for its own
    // line (in-grade or not), else its default or its first of that line.
    TimberGradeClass* grade = value->GetGradeByName(timberGradeName());
    if (grade && grade->useInGrade() != value->useInGrade()) grade = nullptr;
    if (!grade) grade = value->defaultGrade() ? value->defaultGrade() : value->GetFirstGrade(value->useInGrade());
    // The stored grade name is left as it is until StoreNames runs. If it is F7 and this material
    // lacks F7, the default grade is linked; choosing a further material that has F7 before then
    // links F7 again.
    p_TimberGrade = grade;
  } else {
    p_TimberGrade = nullptr;
  }
  // Tested after both branches, because the grade may have come from the new material without
  // being asked for. With no grade linked, a recorded missing grade stays recorded.
  if (timberGrade()) ClearMissing(smt_Timber, &MaterialDataSetClass::setGradeName);
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// Null removes the link but keeps the stored name and any missing name, so the earlier grade can
// still be looked up by FixUp.
void VeskCompSupportMaterialClass::setTimberGrade(TimberGradeClass* value) {
  if (value == timberGrade()) return;
  p_TimberGrade = value;
  if (value) {
    ClearMissing(smt_Timber, &MaterialDataSetClass::setGradeName);
    supportData.TimberGradeName.Assign(value->name());
  }
  SetModified();
  SetToCalculate();
}

void VeskCompSupportMaterialClass::setSteelGrade(SteelSupportGradeClass* value) {
  if (value == steelGrade()) return;
  p_SteelGrade = value;
  if (value) {
    ClearMissing(smt_Steel, &MaterialDataSetClass::setGradeName);
    supportData.SteelGradeName.Assign(value->name());
  }
  SetModified();
  SetToCalculate();
}

void VeskCompSupportMaterialClass::setConcreteGrade(ConcreteMaterialGradeClass* value) {
  if (value == concreteGrade()) return;
  p_ConcreteGrade = value;
  if (value) {
    ClearMissing(smt_Concrete, &MaterialDataSetClass::setGradeName);
    supportData.ConcreteGradeName.Assign(value->name());
  }
  SetModified();
  SetToCalculate();
}

// Looks at the family in force alone: a name still missing in a family chosen earlier does not
// count until that family is chosen again.
bool VeskCompSupportMaterialClass::hasMissingData() const { return MissingOf(materialType()).isSet(); }

// ---- holder protocol ----

void VeskCompSupportMaterialClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  // Names come from linked objects only. Where nothing is linked, the field in set keeps what the
  // caller passed in, so a caller who wants to see a gap as an empty name must pass a new set.
  set.setMaterialType(materialType());
  switch (materialType()) {
    case smt_Timber:
      if (timberMaterial()) set.setMaterialName(timberMaterial()->name());
      if (timberGrade()) set.setGradeName(timberGrade()->name());
      break;
    case smt_Steel:
      if (steelGrade()) set.setGradeName(steelGrade()->name());
      break;
    default:
      if (concreteGrade()) set.setGradeName(concreteGrade()->name());
      break;
  }
}

// Compares names instead of pointers, so supports linked to different library objects of the same
// name still match. Both sides must be linked.
bool VeskCompSupportMaterialClass::HasSameMaterial(const VeskCompSupportMaterialClass& other) const {
  if (materialType() != other.materialType()) return false;
  using support_material::SameLinkedName;
  switch (materialType()) {
    case smt_Timber:
      // The bearing record carries the category too.
      return SameLinkedName(timberMaterial(), other.timberMaterial()) &&
             SameLinkedName(timberGrade(), other.timberGrade()) && bearingCategory() == other.bearingCategory();
    case smt_Steel: return SameLinkedName(steelGrade(), other.steelGrade());
    default: return SameLinkedName(concreteGrade(), other.concreteGrade());
  }
}

// Decides whether a replacement of the material described by set reaches this support. For timber
// the material name must match in any case; the grade counts only when the grade alone is being
// replaced. Steel and concrete have just a grade, so without ReplaceGrade a support matches by
// family.
bool VeskCompSupportMaterialClass::HasSameMaterialDataForReplacement(const MaterialDataSetClass& set,
                                                                     const ReplaceMaterialDataRecord& replace) const {
  if (materialType() != set.materialType()) return false;
  switch (materialType()) {
    case smt_Timber: {
      const bool sameMaterial = timberMaterial() && VeskSameText(timberMaterial()->name(), set.materialName());
      // When the material itself is replaced, its name settles the matter: a support of that
      // material is reached whatever its grade.
      if (replace.ReplaceMaterial || !sameMaterial) return sameMaterial;
      // A manufactured material is matched without its grade; FixUp clears the stored grade name
      // of such a material too.
      if (!timberMaterial()->manufactured() && replace.ReplaceGrade)
        return GradeMatches(timberGrade(), set.gradeName());
      return true;
    }
    // A steel support is matched by its grade like a concrete one, so a
    // replacement reaches only the supports of the grade being replaced.
    case smt_Steel: return !replace.ReplaceGrade || GradeMatches(steelGrade(), set.gradeName());
    default: return !replace.ReplaceGrade || GradeMatches(concreteGrade(), set.gradeName());
  }
}

void VeskCompSupportMaterialClass::ReplaceMaterialData(const MaterialDataSetClass& set,
                                                       const MaterialDataSetClass& newSet,
                                                       const ReplaceMaterialDataRecord& replace) {
  // The test and the change are separate: this overload checks the old set first, while the one
  // below applies the new set without asking what was there.
  if (!HasSameMaterialDataForReplacement(set, replace)) return;
  ReplaceMaterialData(newSet, replace);
}

void VeskCompSupportMaterialClass::ReplaceMaterialData(const MaterialDataSetClass& newSet,
                                                       const ReplaceMaterialDataRecord& replace) {
  // The family of the new set decides, so a timber support can become a steel one here. Pointers
  // are replaced but names are not; StoreNames brings those into line before a save.
  switch (newSet.materialType()) {
    case smt_Timber:
      if (replace.ReplaceMaterial) p_TimberMaterial = FindTimberMaterialByName(Libraries(), newSet.materialName());
      // The material comes first because the grade is looked up inside it. With ReplaceMaterial
      // off, the grade is sought in the material already linked.
      if (timberMaterial() && replace.ReplaceGrade)
        p_TimberGrade = timberMaterial()->GetGradeByName(newSet.gradeName());
      supportData.MaterialType = smt_Timber;
      break;
    case smt_Steel:
      if (replace.ReplaceGrade) p_SteelGrade = FindSteelGrade(newSet.gradeName());
      supportData.MaterialType = smt_Steel;
      break;
    default:
      if (replace.ReplaceGrade) p_ConcreteGrade = FindConcreteGrade(newSet.gradeName());
      supportData.MaterialType = smt_Concrete;
      break;
  }
  SetModified();
  SetToCalculate();
}

bool VeskCompSupportMaterialClass::HasSameMissingTimberData(const VeskCompSupportMaterialClass& other) const {
  if (materialType() != smt_Timber || other.materialType() != smt_Timber) return false;
  const MaterialDataSetClass& missing = MissingOf(smt_Timber);
  // Both supports must lack something: two complete supports are not a pair with the same missing
  // data.
  if (!missing.isSet() || !other.MissingOf(smt_Timber).isSet()) return false;
  // An empty missing material name means that only a grade is missing, and a grade has meaning
  // only within its material. Grade F7 missing from one material and F7 missing from another are
  // different gaps, so both supports must link the same material object.
  if (missing.materialName().isEmpty() && timberMaterial() != other.timberMaterial()) return false;
  return missing.IsSameAs(other.MissingOf(smt_Timber), mds_TimberData);
}

bool VeskCompSupportMaterialClass::HasSameMissingSteelData(const VeskCompSupportMaterialClass& other) const {
  if (materialType() != smt_Steel || other.materialType() != smt_Steel) return false;
  if (!MissingOf(smt_Steel).isSet() || !other.MissingOf(smt_Steel).isSet()) return false;
  return MissingOf(smt_Steel).IsSameAs(other.MissingOf(smt_Steel), mds_SteelData);
}

bool VeskCompSupportMaterialClass::HasSameMissingConcreteData(const VeskCompSupportMaterialClass& other) const {
  if (materialType() != smt_Concrete || other.materialType() != smt_Concrete) return false;
  if (!MissingOf(smt_Concrete).isSet() || !other.MissingOf(smt_Concrete).isSet()) return false;
  return MissingOf(smt_Concrete).IsSameAs(other.MissingOf(smt_Concrete), mds_ConcreteData);
}

bool VeskCompSupportMaterialClass::HasSameMissingData(const VeskCompSupportMaterialClass& other) const {
  // No comparison of the families is needed here: each of the three methods returns false unless
  // both supports are of its family.
  switch (materialType()) {
    case smt_Timber: return HasSameMissingTimberData(other);
    case smt_Steel: return HasSameMissingSteelData(other);
    default: return HasSameMissingConcreteData(other);
  }
}

// Fills gaps only: a name is looked up when it is recorded as missing and set offers one for it. A
// missing name is cleared once the lookup succeeds; if it fails, the gap stays recorded and can be
// filled by a later call.
void VeskCompSupportMaterialClass::UpdateMissingData(const MaterialDataSetClass& set) {
  IVeskMaterialLibraries* libraries = Libraries();
  switch (materialType()) {
    case smt_Timber: {
      const MaterialDataSetClass& missing = MissingOf(smt_Timber);
      // Without libraries the lookup would give null and drop the present link, so it is not
      // tried.
      if (!missing.materialName().isEmpty() && !set.materialName().isEmpty() && libraries) {
        p_TimberMaterial = FindTimberMaterialByName(libraries, set.materialName());
        if (timberMaterial()) ClearMissing(smt_Timber, &MaterialDataSetClass::setMaterialName);
      }
      // Runs after the material step, so the grade is sought in the material just linked. With
      // material A and grade F7 missing and a set naming B and F8, B is linked first and then F8
      // is looked up in B.
      if (timberMaterial() && !missing.gradeName().isEmpty() && !set.gradeName().isEmpty()) {
        p_TimberGrade = timberMaterial()->GetGradeByName(set.gradeName());
        if (timberGrade()) ClearMissing(smt_Timber, &MaterialDataSetClass::setGradeName);
      }
      break;
    }
    case smt_Steel:
      if (!MissingOf(smt_Steel).gradeName().isEmpty() && !set.gradeName().isEmpty()) {
        p_SteelGrade = FindSteelGrade(set.gradeName());
        if (steelGrade()) ClearMissing(smt_Steel, &MaterialDataSetClass::setGradeName);
      }
      break;
    default:
      if (!MissingOf(smt_Concrete).gradeName().isEmpty() && !set.gradeName().isEmpty()) {
        p_ConcreteGrade = FindConcreteGrade(set.gradeName());
        if (concreteGrade()) ClearMissing(smt_Concrete, &MaterialDataSetClass::setGradeName);
      }
      break;
  }
}

void VeskCompSupportMaterialClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                             const MaterialDataSetClass& missingSet,
                                                             const MaterialDataSetClass& newSet) {
  if (materialType() != currentSet.materialType()) return;
  // A new set, so that a name without a linked object shows as empty. A support whose material is
  // missing therefore matches a currentSet with an empty material name, and missingSet then tells
  // it from others.
  MaterialDataSetClass own(nullptr);
  UpdateCurrentDataSet(own);
  static constexpr MDSTypeSet kinds[] = {mds_TimberData, mds_SteelData, mds_ConcreteData};
  // The array is indexed by the family's number; the cap at 2 sends every higher value to the
  // concrete entry, as the default branches do. The material name is compared exactly here,
  // including case.
  if (own.materialName() == currentSet.materialName() &&
      MissingOf(materialType()).IsSameAs(missingSet, kinds[std::min<int>(materialType(), 2)]))
    UpdateMissingData(newSet);
  SetToCalculate();
}

void VeskCompSupportMaterialClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  if (!settings) return;
  const VeskMaterialSystemDataClass* defaults = settings->materialSystemData();
  // Without material settings the support keeps its family, and only its names are filled.
  UpdateDefaultMaterialData(settings, defaults ? defaults->defaultSupportMaterialType() : materialType());
}

// Fills the stored names of one family in a fixed order of preference: a usable name already
// there, then the default of the settings, then the first entry of the library. Neither links nor
// marks the support as changed, so FixUp must follow before the new names have pointers.
void VeskCompSupportMaterialClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings,
                                                            SpanMaterialTypeSet family) {
  if (!settings) return;
  const VeskMaterialSystemDataClass* defaults = settings->materialSystemData();
  supportData.MaterialType = family;
  IVeskMaterialLibraries* libraries = Libraries();
  switch (materialType()) {
    case smt_Timber: {
      IVeskTimberMaterialLibrary* library = TimberLibraryOf(libraries);
      // A material the job's library lacks is replaced as an empty one is.
      const bool lacking = library && !timberMaterialName().isEmpty() &&
                           !library->GetMaterialByName(timberMaterialName());
      // Whether a material is lacking can be told only with a library at hand, so without one a
      // stored name is kept. A grade name on its own also counts as a choice and is left alone.
      if (!lacking && (!timberMaterialName().isEmpty() || !timberGradeName().isEmpty())) return;
      if (defaults && !defaults->suppTimberMaterialName().isEmpty()) {
        // Taken without asking the job's library; should it lack them, FixUp records them as
        // missing.
        supportData.TimberMaterialName.Assign(defaults->suppTimberMaterialName());
        supportData.TimberGradeName.Assign(defaults->suppTimberGradeName());
        return;
      }
      if (!library || library->numberOfMaterials() == 0) return;
      const QString first = library->GetFirstSupportMaterialName();
      QString grade;
      // The grade must be of the material's own line, in-grade or not, as in setTimberMaterial. If
      // the material or such a grade is not found, the grade name is stored empty.
      if (TimberMaterialClass* m = library->GetMaterialByName(first))
        if (TimberGradeClass* g = m->GetFirstGrade(m->useInGrade())) grade = g->name();
      supportData.TimberMaterialName.Assign(first);
      supportData.TimberGradeName.Assign(grade);
      return;
    }
    case smt_Steel: {
      IVeskSteelMaterialLibrary* library = SteelLibraryOf(libraries);
      // Keeps a stored grade unless a library is there and lacks it. With F as the stored name: no
      // library keeps F, a library with F keeps F, and a library without F goes on to the
      // defaults.
      if (!steelGradeName().isEmpty() && !(library && !FindSteelGrade(steelGradeName()))) return;
      if (defaults && !defaults->suppSteelGradeName().isEmpty()) {
        supportData.SteelGradeName.Assign(defaults->suppSteelGradeName());
        return;
      }
      // Grades are numbered from 1, and the count is tested first so that entry 1 exists. With an
      // empty library the stored name stays unchanged.
      if (library && library->numberOfSupportGrades() > 0)
        supportData.SteelGradeName.Assign(library->GetSupportGrade(1)->name());
      return;
    }
    default: {
      IVeskConcreteMaterialLibrary* library = libraries ? libraries->GetConcreteMaterialLibrary() : nullptr;
      // The same test as for steel: the name is replaced only when it is empty or a library at
      // hand lacks it.
      if (!concreteGradeName().isEmpty() && !(library && !FindConcreteGrade(concreteGradeName()))) return;
      if (defaults && !defaults->suppConcreteGradeName().isEmpty()) {
        supportData.ConcreteGradeName.Assign(defaults->suppConcreteGradeName());
        return;
      }
      if (library && library->numberOfSupportGrades() > 0)
        supportData.ConcreteGradeName.Assign(library->GetSupportGrade(1)->name());
      return;
    }
  }
}

// ---- validation ----

QString VeskCompSupportMaterialClass::GetValidationText(LoadAxisTypeSet axis, int* code) const {
  using namespace support_material;
  // Reports the first problem found, from the general to the particular: nothing chosen, then the
  // data of the material, then a missing grade, then the data of the grade. Empty text goes with
  // code 0 and means that the support passes.
  const QString about = AxisText(axis);
  int found = 0;
  QString text;
  switch (materialType()) {
    case smt_Timber: {
      TimberMaterialClass* m = timberMaterial();
      if (!m) {
        found = kSupportNotChosen;
        text = QStringLiteral("No Material has been selected for Support about ") + about;
      } else if (!m->GetCommonDataError().isEmpty()) {
        found = kSupportDataNotValid;
        text = QStringLiteral("Data entries for timber material '") + m->name() +
               QStringLiteral("' are not valid for support about ") + about;
      } else if (!m->timberMCL()) {
        // Reached only when timberMCL() is false; a material for which it is true passes without
        // any grade.
        if (!timberGrade()) {
          found = kSupportNotChosen;
          text = QStringLiteral("No grade for '") + m->name() +
                 QStringLiteral("' has been selected for support about ") + about;
        } else if (!CheckGradeForMember(*timberGrade(), this).isEmpty()) {
          // The grade is checked for the design method of the member above this support, so the
          // same grade can pass in one member and fail in another.
          found = kSupportDataNotValid;
          text = QStringLiteral("Data entries for grade '") + timberGrade()->name() +
                 QStringLiteral("' are not valid.");
        }
      }
      break;
    }
    case smt_Steel:
      if (!steelGrade()) {
        found = kSupportNotChosen;
        text = QStringLiteral("No grade has been selected for support about ") + about;
      } else if (!steelGrade()->GetValidationText().isEmpty()) {
        found = kSupportDataNotValid;
        text = QStringLiteral("Data entries for grade '") + steelGrade()->name() + QStringLiteral("' are not valid.");
      }
      break;
    default:
      if (!concreteGrade()) {
        found = kSupportNotChosen;
        text = QStringLiteral("No grade has been selected for support about ") + about;
      } else if (!concreteGrade()->GetValidationText().isEmpty()) {
        found = kSupportDataNotValid;
        text = QStringLiteral("Data entries for grade '") + concreteGrade()->name() +
               QStringLiteral("' are not valid.");
      }
      break;
  }
  // Written on success as well, so the caller need not clear it; a caller interested in the text
  // alone passes null.
  if (code) *code = found;
  return text;
}

bool VeskCompSupportMaterialClass::Validate(bool showError, LoadAxisTypeSet axis) {
  int code = 0;
  const QString text = GetValidationText(axis, &code);
  if (text.isEmpty()) return true;
  if (showError) ShowMessageNoDimmer(text);
  // Registered whether or not the message is shown, so a silent check still leaves its code.
  RegisterInputWarning(code);
  return false;
}

// ---- the engine's bearing values ----

void VeskCompSupportMaterialClass::UpdateSpanDataProperties2(bool limitState, SpanMaterialDataClass& record) const {
  // Only timber supports write to the record; for steel and concrete it stays as the caller passed
  // it.
  if (materialType() != smt_Timber) return;
  TimberMaterialClass* m = timberMaterial();
  if (!m) {
    const VeskMemberClass* member = GetParent<VeskMemberClass>();
    const QString mark = member ? member->markName() : QString();
    // Thrown before the first write, so the record is not left half filled. For a member marked B1
    // the text starts with "B1: "; without a mark or a member above, the prefix is dropped.
    throw EVeskException(
        (mark.isEmpty() ? QString() : mark + QStringLiteral(": ")) +
        QStringLiteral("No timber material has been selected for a support, so its bearing cannot be calculated."));
  }
  // Sets every factor of every combination to 1.0 before the fill calls, so none from an earlier
  // use of the record survives. Both indexes start at 1 and include their upper limit.
  for (int combination = 1; combination <= SpanMaterialDataClass::KCombinations; ++combination)
    for (int factor = 1; factor <= SpanMaterialDataClass::KFactors; ++factor) record.SetK(combination, factor, 1.0);
  TimberGradeClass* grade = timberGrade();
  // Stays ahead of the steps below, which read the glulam flag, the camber ratio and the effective
  // depth out of the record. The grade passed here can be null.
  FillTimberKind(*m, grade, limitState, record);
  // The limited category is passed, not the stored number: a stored 5 reaches the engine as 3.
  record.basicData.StructuralApplication = bearingCategory();
  record.spanData.ApplyPreCamber = record.spanData.IsGLUELAM && record.spanData.CamberRatio != 0;
  record.basicData.UseInGrade = m->useInGrade();
  record.spanData.NoLam = false;
  // Without a grade the record keeps the grade name it came with, and the grade groups are not
  // filled here.
  if (grade) {
    FillTimberGradeGroups(grade, limitState, record);
    record.setGrade(grade->name());
  }
  record.basicData.ShearOffset = TimberShearOffset(record.spanData.EffectiveDepth);
}

void VeskCompSupportMaterialClass::SetPropertiesFromRecord(const TBeamDetails& record) {
  // The old record is read as a timber support in every case. Only names are stored, so FixUp must
  // run before the material and grade are linked.
  supportData.MaterialType = smt_Timber;
  if (!record.TimberRecord.SupportingMemberGrade.isEmpty()) {
    // The support takes the timber named for the span itself, combined with the grade given for
    // the supporting member.
    supportData.TimberMaterialName.Assign(record.TimberRecord.Timber);
    supportData.TimberGradeName.Assign(record.TimberRecord.SupportingMemberGrade);
  } else {
    // A record without a supporting grade gets this fixed pair; the timber of the span is not used
    // then.
    supportData.TimberMaterialName.Assign(QStringLiteral("MGP"));
    supportData.TimberGradeName.Assign(QStringLiteral("MGP10"));
  }
}

// ---- linking ----

void VeskCompSupportMaterialClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  // Links the family in force from its stored names and leaves the links of the other two alone.
  // It can be repeated: each run looks the names up again and either clears or records the missing
  // name. Without libraries the lookups give null, so the names end up recorded as missing.
  IVeskMaterialLibraries* libraries = Libraries();
  switch (materialType()) {
    case smt_Timber: {
      p_TimberMaterial = FindTimberMaterialByName(libraries, timberMaterialName());
      // Cleared before the grade lookup, so a grade name left over from an earlier material is not
      // sought in a manufactured one.
      if (timberMaterial() && timberMaterial()->manufactured()) supportData.TimberGradeName.Clear();
      // The grade depends on the material: if the library lacks MGP, a stored grade MGP10 cannot
      // be found either, and both names are recorded as missing below.
      p_TimberGrade = timberMaterial() ? timberMaterial()->GetGradeByName(timberGradeName()) : nullptr;
      if (timberMaterial())
        ClearMissing(smt_Timber, &MaterialDataSetClass::setMaterialName);
      else
        RecordMissing(smt_Timber, &MaterialDataSetClass::materialName, &MaterialDataSetClass::setMaterialName,
                      timberMaterialName());
      if (timberGrade())
        ClearMissing(smt_Timber, &MaterialDataSetClass::setGradeName);
      else
        RecordMissing(smt_Timber, &MaterialDataSetClass::gradeName, &MaterialDataSetClass::setGradeName,
                      timberGradeName());
      break;
    }
    case smt_Steel:
      // A steel support has no material of its own to link, just a grade from the library's list
      // of support grades.
      p_SteelGrade = FindSteelGrade(steelGradeName());
      if (steelGrade())
        ClearMissing(smt_Steel, &MaterialDataSetClass::setGradeName);
      else
        RecordMissing(smt_Steel, &MaterialDataSetClass::gradeName, &MaterialDataSetClass::setGradeName,
                      steelGradeName());
      break;
    default:
      p_ConcreteGrade = FindConcreteGrade(concreteGradeName());
      if (concreteGrade())
        ClearMissing(smt_Concrete, &MaterialDataSetClass::setGradeName);
      else
        RecordMissing(smt_Concrete, &MaterialDataSetClass::gradeName, &MaterialDataSetClass::setGradeName,
                      concreteGradeName());
      break;
  }
}

// Copies the current names of the linked objects, which also picks up a new name given in the
// library. An unlinked entry keeps its stored name, so a name the library lacks survives saving
// and can be linked later. All families are covered, not just the one in force.
void VeskCompSupportMaterialClass::StoreNames(VeskCompSupportMaterialData& record) const {
  if (timberMaterial()) record.TimberMaterialName.Assign(timberMaterial()->name());
  if (timberGrade()) record.TimberGradeName.Assign(timberGrade()->name());
  if (steelGrade()) record.SteelGradeName.Assign(steelGrade()->name());
  if (concreteGrade()) record.ConcreteGradeName.Assign(concreteGrade()->name());
}

void VeskCompSupportMaterialClass::StoreSaveData() {
  // Must run before SaveIt and SaveXMLAttributes, since both write supportData and do not look at
  // the links.
  VeskSelectableObjectClass::StoreSaveData();
  StoreNames(supportData);
}

void VeskCompSupportMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompSupportMaterialClass*>(target);
  if (!to || to == this) return;
  // Names are refreshed in a copy, so pasting does not alter the source.
  VeskCompSupportMaterialData names = supportData;
  StoreNames(names);
  // The target receives names but no pointers, because its job may have other libraries. It needs
  // a FixUp of its own to link them.
  to->supportData.TimberMaterialName = names.TimberMaterialName;
  to->supportData.TimberGradeName = names.TimberGradeName;
  to->supportData.SteelGradeName = names.SteelGradeName;
  to->supportData.ConcreteGradeName = names.ConcreteGradeName;
  to->setMaterialType(materialType());
  // Passes the value as read, so a source holding 0 hands over 1. A target that itself holds 0
  // already reads as 1 and keeps its 0.
  to->setStructuralApplication(structuralApplication());
  to->setOrientationType(orientationType());
}

// ---- persistence ----

void VeskCompSupportMaterialClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  // RestoreObject assigns sets by this count, so it has to start at 0 for each restore; if it
  // still stood at 3, all sets of the next one would be dropped.
  p_RestoredSets = 0;
}

void VeskCompSupportMaterialClass::SaveItObjects(VeskMemoryStream& stream) {
  // Writes three sets in this order, including those not made, because RestoreObject tells them
  // apart by position. If the timber set were skipped, the steel set would be restored as timber.
  for (SpanMaterialTypeSet family : {smt_Timber, smt_Steel, smt_Concrete}) {
    std::unique_ptr<MaterialDataSetClass>& slot = MissingSlot(family);
    (slot ? *slot : support_material::EmptyMissingSet(family)).SaveIt(stream);
  }
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskCompSupportMaterialClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  // The stream holds the save record, not the layout in memory. RestoreIt reads the same record
  // type back, so a change to it affects both directions.
  VeskCompSupportMaterialSaveDataType record;
  ToSaveRecord(supportData, record);
  WriteSaveRecord(stream, record);
}

void VeskCompSupportMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  VeskCompSupportMaterialSaveDataType record;
  ReadSaveRecord(stream, record, "VeskCompSupportMaterialClass");
  FromSaveRecord(record, supportData);
}

void VeskCompSupportMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  // A timber grade can be found only within its material, so without a material name the grade is
  // not written either.
  if (!timberMaterialName().isEmpty()) {
    attributes.AddText(QStringLiteral("TimberMaterialName"), timberMaterialName());
    attributes.AddTextIfNot(QStringLiteral("TimberGradeName"), timberGradeName(), QString());
  }
  attributes.AddTextIfNot(QStringLiteral("SteelGradeName"), steelGradeName(), QString());
  attributes.AddTextIfNot(QStringLiteral("ConcreteGradeName"), concreteGradeName(), QString());
  // A timber support leaves this attribute out, so the reader must start from timber for the value
  // to come back. The same holds for the perpendicular orientation below.
  VeskFieldDetail::WriteEnumValue("MaterialType", supportData.MaterialType, smt_Timber,
                                  VeskEnumNames(SpanMaterialTypeSet{}), VeskWriteRule::IfChanged, attributes);
  // The stored value, 0 for a new support, is written; only 1 is left out.
  attributes.AddIntegerIfNot(QStringLiteral("StructuralApplication"), supportData.StructuralApplication, 1);
  VeskFieldDetail::WriteEnumValue("OrientationType", supportData.OrientationType, sot_Perpendicular,
                                  VeskEnumNames(SupportOrientationTypeSet{}), VeskWriteRule::IfChanged, attributes);
}

void VeskCompSupportMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  // Holds addresses of this object's own fields, so it is built on each call and cannot be static.
  // All four fields must have the same text type to share the table.
  const struct {
    const char16_t* attribute;
    VeskCutText<80>* field;
  } names[] = {{u"TimberMaterialName", &supportData.TimberMaterialName},
               {u"TimberGradeName", &supportData.TimberGradeName},
               {u"SteelGradeName", &supportData.SteelGradeName},
               {u"ConcreteGradeName", &supportData.ConcreteGradeName}};
  for (const auto& n : names) {
    if (VeskSameText(name, QStringView(n.attribute))) {
      // Only the name is stored; the library object is linked by FixUp, when the whole support has
      // been read.
      n.field->Assign(DecodeXMLText(value));
      return;
    }
  }
  if (VeskSameText(name, u"MaterialType")) {
    const int v = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(SpanMaterialTypeSet{}));
    // A negative result means that the text is none of the known names; the value already held
    // then stays.
    if (v >= 0) supportData.MaterialType = SpanMaterialTypeSet(v);
  } else if (VeskSameText(name, u"StructuralApplication")) {
    // Stored as read, without limits; structuralApplication() and bearingCategory() apply those
    // when the value is used.
    supportData.StructuralApplication = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"OrientationType")) {
    const int v = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(SupportOrientationTypeSet{}));
    if (v >= 0) supportData.OrientationType = SupportOrientationTypeSet(v);
  } else {
    VeskSelectableObjectClass::RestoreAttribute(name, value);
  }
}

void VeskCompSupportMaterialClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Any other child, a null one included, goes on to the base class.
  if (child && child->IsA(MaterialDataSetClass::StaticClassInfo())) {
    // Timber, steel, concrete in this order; any further set is dropped.
    std::unique_ptr<MaterialDataSetClass>* restored[] = {&p_MissingTimber, &p_MissingSteel, &p_MissingConcrete};
    if (p_RestoredSets < 3) {
      child->setParent(this);
      // The cast relies on the IsA test above. Release hands ownership to the slot, and reset
      // frees a set that was there before.
      restored[p_RestoredSets]->reset(static_cast<MaterialDataSetClass*>(child.release()));
    }
    // Counted for dropped sets too, so the count stays past the last slot. A dropped set is freed
    // with child on return.
    ++p_RestoredSets;
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}
