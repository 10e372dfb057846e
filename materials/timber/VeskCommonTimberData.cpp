/*
 * Keeps an element's timber choice in two forms, stored names and links into the library, and
 * moves data between them. FixUp turns names into links after a load and records what stays
 * unlinked in the missing-data set; StoreSaveData turns links back into names before saving. In
 * between, the setters change links and names together, and a material change carries the
 * dependent parts over to the new material. The validation, comparison and replacement methods
 * work from the links, so they give meaningful answers once FixUp has run. The material is
 * resolved first throughout, because codes, grades and sizes are looked up within it.
 */
#include "VeskCommonTimberData.h"

#include <cmath>

#include "Dimension.h"
#include "ManufacturedCode.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskMaterialLibraries.h"
#include "VeskSystemData.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonTimberDataClass, VeskSelectableObjectClass)

// Every snapshot of a choice carries its missing names: one it fills gets
// them from there.
VeskCommonTimberDataClass::VeskCommonTimberDataClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent),
      p_MissingData(fillingFromSnapshot() ? nullptr : std::make_unique<MaterialDataSetClass>(this)) {}

VeskCommonTimberDataClass::~VeskCommonTimberDataClass() = default;

// ---- links ----

void VeskCommonTimberDataClass::setMaterial(TimberMaterialClass* value) {
  // Choosing the same material again must stop here: going on would run UpdateDependentChoices,
  // which may replace an unlinked grade or size by a default.
  if (value == material()) return;
  p_Material = value;
  // Must follow the assignment, since it reads the new material back through material().
  UpdateDependentChoices();
  SetModified();
  SetToCalculate();
}

// Null unlinks the grade but leaves the stored and missing names as they were. A real grade clears
// the missing code name as well, since a graded material has no manufactured code.
void VeskCommonTimberDataClass::setMaterialGrade(TimberGradeClass* value) {
  if (value == materialGrade()) return;
  p_Grade = value;
  if (value) {
    p_MissingData->setGradeName(QString());
    p_MissingData->setMaterialCodeName(QString());
    timberData.GradeName.Assign(value->name());
  }
  SetModified();
  SetToCalculate();
}

void VeskCommonTimberDataClass::setMaterialCode(ManufacturedCodeClass* value) {
  if (value == materialCode()) return;
  p_Code = value;
  if (value) {
    p_MissingData->setMaterialCodeName(QString());
    timberData.CodeName.Assign(value->name());
  }
  SetModified();
  SetToCalculate();
}

// Shared by depth and width. The caller passes the link, the stored name and the missing-data
// setter that belong together; mixing them would clear one dimension's missing name while naming
// the other.
template <class D>
void VeskCommonTimberDataClass::SetMaterialSize(VeskObjectLink<D>& link, D* value,
                                                void (MaterialDataSetClass::*clearMissing)(const QString&),
                                                VeskCutText<80>& storedName) {
  // The same dimension object can come back with a different size after an edit in the library.
  // The link still holds, so results and drawing are refreshed but the choice is not marked as
  // changed; the stored text catches up in StoreNames.
  if (value == link.get()) {
    if (value && value->modified()) {
      SetToCalculate();
      SetToRedraw();
    }
    return;
  }
  link = value;
  if (value) {
    (p_MissingData.get()->*clearMissing)(QString());
    storedName.Assign(SizeText(value->size()));
  }
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskCommonTimberDataClass::setMaterialDepth(DepthDimensionClass* value) {
  SetMaterialSize(p_Depth, value, &MaterialDataSetClass::setDepthDimensionName, timberData.DepthName);
}

void VeskCommonTimberDataClass::setMaterialWidth(WidthDimensionClass* value) {
  SetMaterialSize(p_Width, value, &MaterialDataSetClass::setWidthDimensionName, timberData.WidthName);
}

// For a manufactured material the depth link is ignored even if it is set, because the size
// belongs to the code.
double VeskCommonTimberDataClass::actualDepth() const {
  if (!material()) return 0;
  if (material()->manufactured()) return materialCode() ? materialCode()->actualDepth() : 0;
  return materialDepth() ? materialDepth()->size() : 0;
}

double VeskCommonTimberDataClass::actualWidth() const {
  if (!material()) return 0;
  if (material()->manufactured()) return materialCode() ? materialCode()->actualWidth() : 0;
  return materialWidth() ? materialWidth()->size() : 0;
}

// One formatter for every size turned into a name here. HasSameDataForReplacement compares sizes
// as text, so a second format would make equal sizes look different.
QString VeskCommonTimberDataClass::SizeText(double size) { return XMLRealText(size); }

// The nearest library up the parents wins, so a choice held inside a library resolves its names
// there and not in the job's library.
IVeskTimberMaterialLibrary* VeskCommonTimberDataClass::GetTimberLibrary() const {
  if (auto* library = FindAncestorImplementing<IVeskTimberMaterialLibrary>(this)) return library;
  auto* libraries = FindAncestorImplementing<IVeskMaterialLibraries>(this);
  return libraries ? libraries->GetTimberMaterialLibrary() : nullptr;
}

TimberMaterialClass* VeskCommonTimberDataClass::FindMaterial(const QString& name) const {
  IVeskTimberMaterialLibrary* library = GetTimberLibrary();
  return library ? library->GetMaterialByName(name) : nullptr;
}

// Library items are numbered from 1, so the count is checked before item 1 is asked for.
TimberMaterialClass* VeskCommonTimberDataClass::GetDefaultMaterial() const {
  IVeskTimberMaterialLibrary* library = GetTimberLibrary();
  return library && library->numberOfMaterials() > 0 ? library->GetMaterial(1) : nullptr;
}

// The base class offers no names and leaves the record untouched. An override that fills in a
// material name takes precedence over the library's first material in UpdateDefaultMaterialData.
void VeskCommonTimberDataClass::GetDefaultMaterialNames(const VeskSystemDataClass*, DefaultMaterialDataRecord&) const {}

bool VeskCommonTimberDataClass::hasMissingData() const { return p_MissingData->isSet(); }

// ---- material change ----

void VeskCommonTimberDataClass::UpdateDependentChoices() {
  // Carries as much of the old choice as possible over to the new material: stored names are tried
  // first, and defaults fill in where they find nothing. With no material the links are dropped
  // but the stored names stay.
  TimberMaterialClass* m = material();
  if (!m) {
    p_Grade = nullptr;
    p_Code = nullptr;
    p_Depth = nullptr;
    p_Width = nullptr;
    return;
  }
  p_MissingData->setMaterialName(QString());
  timberData.MaterialName.Assign(m->name());
  if (m->manufactured()) {
    // A code of the same name in the new material is kept; otherwise its default code is taken,
    // which may be none.
    ManufacturedCodeClass* code = m->GetCodeByName(codeName());
    if (!code) code = m->defaultCode();
    p_Code = code;
    if (code) {
      p_MissingData->setMaterialCodeName(QString());
      timberData.CodeName.Assign(code->name());
    }
    // The links go, but the stored grade and size names stay for now. Switching back to a graded
    // material before the next FixUp can therefore find the former grade and sizes again.
    p_Grade = nullptr;
    p_Depth = nullptr;
    p_Width = nullptr;
    return;
  }
  TimberGradeClass* grade = m->GetGradeByName(gradeName());
  // A grade of the right name still does not fit when its useInGrade differs from the material's;
  // it is dropped so that the default takes its place.
  if (grade && grade->useInGrade() != m->useInGrade()) grade = nullptr;
  if (!grade) grade = m->defaultGrade();
  p_Grade = grade;
  if (grade) {
    p_MissingData->setGradeName(QString());
    timberData.GradeName.Assign(grade->name());
  }
  const VeskDimensionsCollectionClass* sizes = m->dimensionsCollection();
  // Sizes go to the closest one the new material offers, not to an exact match, so a change of
  // material keeps the dimensions near what they were. The first listed size is the fallback when
  // no closest one is found.
  DepthDimensionClass* depth = m->GetClosestDepth(depthName());
  if (!depth && sizes && sizes->numberOfDepths() > 0) depth = sizes->GetDepth(1);
  WidthDimensionClass* width = m->GetClosestWidth(widthName());
  if (!width && sizes && sizes->numberOfWidths() > 0) width = sizes->GetWidth(1);
  p_Depth = depth;
  p_Width = width;
  // The missing and stored names change only when a size was found; a material without depths
  // leaves both as they were.
  if (depth) {
    p_MissingData->setDepthDimensionName(QString());
    timberData.DepthName.Assign(SizeText(depth->size()));
  }
  if (width) {
    p_MissingData->setWidthDimensionName(QString());
    timberData.WidthName.Assign(SizeText(width->size()));
  }
  p_Code = nullptr;
}

// ---- validation ----

QString VeskCommonTimberDataClass::GetValidationText() const {
  // Checks run from the material down and stop at the first problem, so each later check can rely
  // on the links tested before it. An empty text means valid, which is what ValidateAllData tests
  // for.
  TimberMaterialClass* m = material();
  if (!m) return QStringLiteral("No material has been selected.");
  if (!m->ValidateCommonData(false))
    return QStringLiteral("Data entries for timber material '") + m->name() + QStringLiteral("' are not valid.");
  // A manufactured material is judged by its code alone; grade, depth and width are not looked at.
  if (m->manufactured()) {
    ManufacturedCodeClass* code = materialCode();
    if (!code) return QStringLiteral("No manufactured code has been selected.");
    if (!code->Validate(nullptr, nullptr, false))
      return QStringLiteral("Data entries for manufactured code '") + code->name() + QStringLiteral("' are not valid.");
    return QString();
  }
  TimberGradeClass* grade = materialGrade();
  if (!grade) return QStringLiteral("No timber grade has been selected.");
  if (!grade->Validate(nullptr, nullptr, false))
    return QStringLiteral("Data entries for timber grade '") + grade->name() + QStringLiteral("' are not valid.");
  // Round timber uses the depth link for the left end diameter and the width link for the right
  // end diameter, so just the wording differs.
  const bool round = m->roundTimber();
  if (!materialDepth())
    return (round ? QStringLiteral("No left end diameter for '") : QStringLiteral("No depth for '")) + m->name() +
           QStringLiteral("' has been selected.");
  if (!materialDepth()->Validate(false))
    return round ? QStringLiteral("Data entries for left end diameter are not valid.")
                 : QStringLiteral("Data entries for depth are not valid.");
  if (!materialWidth())
    return (round ? QStringLiteral("No right end diameter for '") : QStringLiteral("No width for '")) + m->name() +
           QStringLiteral("' has been selected.");
  if (!materialWidth()->Validate(false))
    return round ? QStringLiteral("Data entries for right end diameter are not valid.")
                 : QStringLiteral("Data entries for width are not valid.");
  return QString();
}

bool VeskCommonTimberDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                                         bool showError) {
  // Forwards to the other virtual, so a subclass that overrides ValidateAllData changes this entry
  // point too.
  return ValidateAllData(owner, settings, prefixText, showError);
}

bool VeskCommonTimberDataClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings,
                                                const QString& prefixText, bool showError) {
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  // The prefix is added for display only. With showError false the caller gets the result without
  // a message.
  if (showError) ShowTimberError(owner, settings, prefixText + text);
  return false;
}

// ---- comparisons ----

bool VeskCommonTimberDataClass::HasSameMaterial(const VeskCommonTimberDataClass& other) const {
  // Links are compared by identity, not by name. Two choices without a material do not count as
  // the same, whereas two that share a material and both lack a grade do agree on the grade.
  if (!material() || material() != other.material()) return false;
  switch (material()->typeOfTimber()) {
    case CST:
    case GLB:
    case LVL:
    case RT:
    case SST:
      return materialDepth() == other.materialDepth() && materialWidth() == other.materialWidth() &&
             materialGrade() == other.materialGrade();
    case MIB:
    case MIBCST:
    case MCL:
    case MTB: return materialCode() == other.materialCode();
    // Here PWB and NotDefTim remain, for which the shared material is enough.
    default: return true;
  }
}

bool VeskCommonTimberDataClass::HasSameMissingTimberData(const VeskCommonTimberDataClass& other) const {
  if (!p_MissingData->isSet() || !other.p_MissingData->isSet()) return false;
  // Missing parts are comparable when the material itself is missing or both choices link to the
  // same one. The same missing grade name under two different materials is therefore not the same
  // missing data.
  if (!p_MissingData->materialName().isEmpty() || material() == other.material())
    return p_MissingData->IsSameAs(*other.p_MissingData, mds_TimberData);
  return false;
}

void VeskCommonTimberDataClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  // Writes the names of linked parts and leaves the others in the set untouched, so a set used
  // before keeps its earlier names for parts this choice lacks.
  set.setMaterialType(smt_Timber);
  if (material()) set.setMaterialName(material()->name());
  if (materialDepth()) set.setDepthDimensionName(SizeText(materialDepth()->size()));
  if (materialWidth()) set.setWidthDimensionName(SizeText(materialWidth()->size()));
  if (materialGrade()) set.setGradeName(materialGrade()->name());
  if (materialCode()) set.setMaterialCodeName(materialCode()->name());
}

bool VeskCommonTimberDataClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                                          const ReplaceMaterialDataRecord& replace) const {
  // The material must agree by name whichever parts are to be replaced. If the material itself is
  // being replaced, that is enough and the remaining parts are not compared.
  if (!material() || material()->name() != set.materialName()) return false;
  if (replace.ReplaceMaterial) return true;
  // Nothing chosen matches an empty name; otherwise the names must agree.
  auto same = [](const QString* chosen, const QString& wanted) {
    return chosen ? *chosen == wanted : wanted.isEmpty();
  };
  if (material()->manufactured()) {
    // Just the code can rule out a manufactured material; the grade and size flags have no effect
    // on it.
    if (replace.ReplaceCode) {
      const QString name = materialCode() ? materialCode()->name() : QString();
      if (!same(materialCode() ? &name : nullptr, set.materialCodeName())) return false;
    }
    return true;
  }
  // Parts not marked for replacement do not narrow the match. With ReplaceGrade alone and a wanted
  // grade of F7, every choice of this material graded F7 matches, whatever its depth and width.
  if (replace.ReplaceGrade) {
    const QString name = materialGrade() ? materialGrade()->name() : QString();
    if (!same(materialGrade() ? &name : nullptr, set.gradeName())) return false;
  }
  if (replace.ReplaceDepth) {
    const QString text = materialDepth() ? SizeText(materialDepth()->size()) : QString();
    if (!same(materialDepth() ? &text : nullptr, set.depthDimensionName())) return false;
  }
  if (replace.ReplaceWidth) {
    const QString text = materialWidth() ? SizeText(materialWidth()->size()) : QString();
    if (!same(materialWidth() ? &text : nullptr, set.widthDimensionName())) return false;
  }
  return true;
}

void VeskCommonTimberDataClass::ReplaceMaterialData(const MaterialDataSetClass& newSet,
                                                    const ReplaceMaterialDataRecord& replace) {
  // The material comes first so that the lookups below search the new one. Code and grade are
  // looked up by name and may end up unlinked, while sizes take the closest available.
  if (replace.ReplaceMaterial) p_Material = FindMaterial(newSet.materialName());
  if (TimberMaterialClass* m = material()) {
    if (replace.ReplaceCode) p_Code = m->GetCodeByName(newSet.materialCodeName());
    if (replace.ReplaceGrade) p_Grade = m->GetGradeByName(newSet.gradeName());
    if (replace.ReplaceDepth) p_Depth = m->GetClosestDepth(newSet.depthDimensionName());
    if (replace.ReplaceWidth) p_Width = m->GetClosestWidth(newSet.widthDimensionName());
  }
  SetModified();
  SetToCalculate();
}

// ---- missing data ----

void VeskCommonTimberDataClass::UpdateMissingData(const MaterialDataSetClass& set) {
  MaterialDataSetClass& missing = *p_MissingData;
  // A part is replaced when its name is recorded as missing and the set offers a name for it. The
  // missing name is cleared only once the lookup succeeds, so a failed attempt can be repeated
  // with another set.
  if (!missing.materialName().isEmpty() && !set.materialName().isEmpty()) {
    p_Material = FindMaterial(set.materialName());
    if (material()) missing.setMaterialName(QString());
  }
  TimberMaterialClass* m = material();
  // Codes, grades and sizes exist only within a material, so without one the rest stays missing.
  if (!m) return;
  if (!missing.materialCodeName().isEmpty() && !set.materialCodeName().isEmpty()) {
    p_Code = m->GetCodeByName(set.materialCodeName());
    if (materialCode()) missing.setMaterialCodeName(QString());
  }
  if (!missing.gradeName().isEmpty() && !set.gradeName().isEmpty()) {
    p_Grade = m->GetGradeByName(set.gradeName());
    // A grade settles the question of the code too, as in setMaterialGrade.
    if (materialGrade()) {
      missing.setGradeName(QString());
      missing.setMaterialCodeName(QString());
    }
  }
  if (!missing.depthDimensionName().isEmpty() && !set.depthDimensionName().isEmpty()) {
    p_Depth = m->GetClosestDepth(set.depthDimensionName());
    if (materialDepth()) missing.setDepthDimensionName(QString());
  }
  if (!missing.widthDimensionName().isEmpty() && !set.widthDimensionName().isEmpty()) {
    p_Width = m->GetClosestWidth(set.widthDimensionName());
    if (materialWidth()) missing.setWidthDimensionName(QString());
  }
}

void VeskCommonTimberDataClass::FixUpMissingData() {
  MaterialDataSetClass& missing = *p_MissingData;
  // Tries the recorded names again, for a library that has gained them since. The link is set
  // directly because setMaterial would run UpdateDependentChoices, which could put default parts
  // in place of the missing ones still to be looked up below.
  if (!missing.materialName().isEmpty() && !material()) {
    p_Material = FindMaterial(missing.materialName());
    if (material()) {
      missing.setMaterialName(QString());
      SetModified();
    }
  }
  if (TimberMaterialClass* m = material()) {
    // A lookup that again finds nothing passes null to a setter whose link is already null, so it
    // returns early and the missing name survives.
    if (!missing.materialCodeName().isEmpty() && !materialCode())
      setMaterialCode(m->GetCodeByName(missing.materialCodeName()));
    if (!missing.gradeName().isEmpty() && !materialGrade()) setMaterialGrade(m->GetGradeByName(missing.gradeName()));
  }
  SetToCalculate();
  SetToRedraw();
}

void VeskCommonTimberDataClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  if (!settings) return;
  // A stored material name the library knows is left alone, along with its other names. Without a
  // library nothing can be found, so the defaults are applied even over a stored name.
  if (!materialName().isEmpty() && FindMaterial(materialName())) return;
  DefaultMaterialDataRecord names;
  GetDefaultMaterialNames(settings, names);
  // All five names are taken together, empty ones included, so no grade or size of the former
  // material remains. They are not checked against the library here; any it lacks come to light at
  // FixUp.
  if (!names.MaterialName.ToString().isEmpty()) {
    timberData.MaterialName = names.MaterialName;
    timberData.GradeName = names.GradeName;
    timberData.DepthName = names.DepthName;
    timberData.WidthName = names.WidthName;
    timberData.CodeName = names.CodeName;
    return;
  }
  IVeskTimberMaterialLibrary* library = GetTimberLibrary();
  if (!library || library->numberOfMaterials() == 0) return;
  TimberMaterialClass* m = GetDefaultMaterial();
  if (!m) return;
  timberData.MaterialName.Assign(m->name());
  TimberGradeClass* grade = m->defaultGrade();
  // The default grade is passed over when its useInGrade differs from the material's, in favour of
  // the first grade that agrees. If there is none, the stored grade name stays.
  if (!grade || grade->useInGrade() != m->useInGrade()) grade = m->GetFirstGrade(m->useInGrade());
  if (grade) timberData.GradeName.Assign(grade->name());
  if (m->manufactured()) {
    if (m->numberOfCodes() > 0) timberData.CodeName.Assign(m->GetCode(1)->name());
  } else if (const VeskDimensionsCollectionClass* sizes = m->dimensionsCollection()) {
    if (sizes->numberOfDepths() > 0) timberData.DepthName.Assign(SizeText(sizes->GetDepth(1)->size()));
    if (sizes->numberOfWidths() > 0) timberData.WidthName.Assign(SizeText(sizes->GetWidth(1)->size()));
  }
}

// ---- linking ----

void VeskCommonTimberDataClass::FixUp() {
  // The order matters: RelinkNames needs the material link, and RecordMissingNames decides what is
  // missing by testing the links RelinkNames has just set.
  VeskSelectableObjectClass::FixUp();
  p_Material = FindMaterial(materialName());
  RelinkNames();
  if (materialCode()) materialCode()->SetToRedraw();
  RecordMissingNames();
}

void VeskCommonTimberDataClass::RelinkNames() {
  TimberMaterialClass* m = material();
  if (!m) {
    p_Grade = nullptr;
    p_Code = nullptr;
    p_Depth = nullptr;
    p_Width = nullptr;
    return;
  }
  p_MissingData->setMaterialName(QString());
  // Names that do not apply to this kind of material are erased before the lookups, so a leftover
  // grade on a manufactured material cannot be linked or saved again.
  if (m->manufactured()) {
    timberData.GradeName.Clear();
    timberData.DepthName.Clear();
    timberData.WidthName.Clear();
  } else {
    timberData.CodeName.Clear();
  }
  p_Grade = m->GetGradeByName(gradeName());
  p_Code = m->GetCodeByName(codeName());
  // Looks the stored size up by GetDepthBySize, not by GetClosestDepth as a material change does.
  // A loaded size is meant to link to itself or be reported missing, not to slide to a
  // neighbouring one.
  p_Depth = m->GetDepthBySize(depthName());
  p_Width = m->GetWidthBySize(widthName());
}

void VeskCommonTimberDataClass::RecordMissingNames() {
  MaterialDataSetClass* missing = p_MissingData.get();
  using M = MaterialDataSetClass;
  // Each helper hands RecordMissing the getter and setter of one missing name together with the
  // stored name, which is the text that could not be linked.
  auto code = [&] { missing->RecordMissing(&M::materialCodeName, &M::setMaterialCodeName, codeName()); };
  auto grade = [&] { missing->RecordMissing(&M::gradeName, &M::setGradeName, gradeName()); };
  auto depth = [&] { missing->RecordMissing(&M::depthDimensionName, &M::setDepthDimensionName, depthName()); };
  auto width = [&] { missing->RecordMissing(&M::widthDimensionName, &M::setWidthDimensionName, widthName()); };
  missing->setMaterialType(smt_Timber);
  TimberMaterialClass* m = material();
  // No material chosen yet: nothing below it can be looked up, nor lacked.
  if (!m && materialName().trimmed().isEmpty()) return;
  // A named material that was not found makes all its parts unresolvable, so their stored names
  // are recorded along with it.
  if (!m) {
    missing->RecordMissing(&M::materialName, &M::setMaterialName, materialName());
    code();
    grade();
    depth();
    width();
    return;
  }
  // Linked parts and parts that do not apply are cleared, so names from an earlier FixUp do not
  // linger. For a manufactured material just the code can be missing.
  if (m->manufactured()) {
    if (materialCode())
      missing->setMaterialCodeName(QString());
    else
      code();
    missing->setGradeName(QString());
    missing->setDepthDimensionName(QString());
    missing->setWidthDimensionName(QString());
    return;
  }
  if (materialGrade())
    missing->setGradeName(QString());
  else
    grade();
  if (materialDepth())
    missing->setDepthDimensionName(QString());
  else
    depth();
  if (materialWidth())
    missing->setWidthDimensionName(QString());
  else
    width();
  missing->setMaterialCodeName(QString());
}

void VeskCommonTimberDataClass::StoreNames(VeskCommonTimberDataNames& names) const {
  // Skipping unlinked parts is what lets a missing name survive saving: a grade the library lacks
  // is written out under its old name and can link again once the library has it.
  if (material()) names.MaterialName.Assign(material()->name());
  if (materialGrade()) names.GradeName.Assign(materialGrade()->name());
  if (materialCode()) names.CodeName.Assign(materialCode()->name());
  if (materialDepth()) names.DepthName.Assign(SizeText(materialDepth()->size()));
  if (materialWidth()) names.WidthName.Assign(SizeText(materialWidth()->size()));
}

void VeskCommonTimberDataClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  // Refreshes the names from the links, which picks up a material renamed or a dimension resized
  // in the library since it was chosen.
  StoreNames(timberData);
}

void VeskCommonTimberDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* choice = dynamic_cast<VeskCommonTimberDataClass*>(target);
  // A target of another class has received the base properties and takes no timber names.
  if (!choice || choice == this) return;
  // Works on a copy so that the source's own stored names stay as they are. The target receives
  // names, not links; its links follow when its FixUp runs.
  VeskCommonTimberDataNames names = timberData;
  StoreNames(names);
  choice->timberData = names;
}

// ---- persistence ----

void VeskCommonTimberDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // The missing-data set travels as a child object ahead of the base class's children, and
  // RestoreObject picks it out again by its class.
  p_MissingData->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskCommonTimberDataClass::SaveIt(VeskMemoryStream& stream) {
  // The base part comes first and the names second. RestoreIt must read in this same order, or the
  // record would be taken from the wrong place in the stream.
  VeskSelectableObjectClass::SaveIt(stream);
  VeskCommonTimberDataSaveDataType record;
  ToSaveRecord(timberData, record);
  WriteSaveRecord(stream, record);
}

void VeskCommonTimberDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  VeskCommonTimberDataSaveDataType record;
  ReadSaveRecord(stream, record, "VeskCommonTimberDataClass");
  FromSaveRecord(record, timberData);
}

void VeskCommonTimberDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  // Without a material name the other names have nothing to be looked up in, so none of them is
  // written.
  if (materialName().isEmpty()) return;
  attributes.AddText(QStringLiteral("MaterialName"), materialName());
  attributes.AddTextIfNot(QStringLiteral("GradeName"), gradeName(), QString());
  attributes.AddTextIfNot(QStringLiteral("CodeName"), codeName(), QString());
  attributes.AddTextIfNot(QStringLiteral("DepthName"), depthName(), QString());
  attributes.AddTextIfNot(QStringLiteral("WidthName"), widthName(), QString());
}

void VeskCommonTimberDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Ties each attribute name to the field it fills. A new stored name needs an entry here as well
  // as a line in SaveXMLAttributes, or it would be lost on reading.
  const struct {
    const char16_t* attribute;
    VeskCutText<80>* field;
  } names[] = {{u"MaterialName", &timberData.MaterialName},
               {u"GradeName", &timberData.GradeName},
               {u"DepthName", &timberData.DepthName},
               {u"WidthName", &timberData.WidthName},
               {u"CodeName", &timberData.CodeName}};
  for (const auto& n : names) {
    if (VeskSameText(name, QStringView(n.attribute))) {
      n.field->Assign(DecodeXMLText(value));
      return;
    }
  }
  VeskSelectableObjectClass::RestoreAttribute(name, value);
}

void VeskCommonTimberDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The IsA test is what makes the static_cast below valid. Ownership passes from child to
  // p_MissingData, replacing the set made by the constructor or filling the empty pointer left
  // when the object is filled from a snapshot.
  if (child && child->IsA(MaterialDataSetClass::StaticClassInfo())) {
    child->setParent(this);
    p_MissingData.reset(static_cast<MaterialDataSetClass*>(child.release()));
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}
