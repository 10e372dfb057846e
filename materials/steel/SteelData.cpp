/*
 * Holds an object's steel choice as three links, material, size and grade, where each is looked up
 * in the one above it. Beside the links stand the stored names in steelData, which are what is
 * saved, and a set of names the library could not supply. Choosing a new material or size
 * refreshes the links below it and marks the object for calculation and drawing. FixUp goes from
 * names to links after loading, and StoreSaveData goes from links back to names. The queries about
 * the section read the links and fall back to fixed values when one is null.
 */
#include "SteelData.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskFace.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(SteelDataClass, VeskMaterialDataClass)

namespace {

// No material reads as NotDef, so the kind tests below need no null check of their own.
SteelType SteelKind(const SteelMaterialClass* m) { return m ? m->typeOfSteel() : NotDef; }

}  // namespace

SteelDataClass::SteelDataClass(VeskObjectClass* parent)
    : VeskMaterialDataClass(parent), p_MissingData(std::make_unique<MaterialDataSetClass>(this)) {
  // The set exists from construction on, and the methods below use it without a null check.
  p_MissingData->setMaterialType(smt_Steel);
}

SteelDataClass::~SteelDataClass() = default;

IVeskSteelMaterialLibrary* SteelDataClass::GetSteelLibrary() const {
  // A library among the ancestors goes before the shared collection. The result is null when there
  // is neither, and the callers here test for that.
  if (auto* library = FindAncestorImplementing<IVeskSteelMaterialLibrary>(this)) return library;
  IVeskMaterialLibraries* libraries = materialCollection();
  return libraries ? libraries->GetSteelMaterialLibrary() : nullptr;
}

SteelMaterialClass* SteelDataClass::FindMaterial(const QString& name) const {
  IVeskSteelMaterialLibrary* library = GetSteelLibrary();
  return library ? library->GetMaterialByName(name) : nullptr;
}

// ---- links ----

void SteelDataClass::setMaterial(SteelMaterialClass* value) {
  // Choosing the same material again keeps size and grade; it only asks for calculation and
  // redrawing when the material is marked modified.
  if (value == material()) {
    if (value && value->modified()) {
      SetToCalculate();
      SetToRedraw();
    }
    return;
  }
  p_Material = value;
  MaterialChanged();
  UpdateTreatmentList();
}

void SteelDataClass::setMaterialSize(SteelMaterialSizeClass* value) {
  if (value == materialSize()) {
    if (value && value->modified()) {
      SetToCalculate();
      SetToRedraw();
    }
    return;
  }
  p_Size = value;
  // The grade belongs to a size, so it is looked up again in the new size once p_Size is set.
  UpdateForSize();
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void SteelDataClass::setMaterialGrade(SteelMaterialGradeClass* value) {
  if (value == materialGrade()) return;
  p_Grade = value;
  // A null grade only drops the link; the stored name stays, and UpdateForSize can find a grade by
  // it again later.
  if (value) {
    p_MissingData->setGradeName(QString());
    steelData.MaterialGradeName.Assign(value->name());
  }
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

QString SteelDataClass::materialGradeName() const { return materialGrade() ? materialGrade()->name() : QString(); }

void SteelDataClass::setMaterialGradeName(const QString& value) {
  p_Grade = materialSize() ? materialSize()->GetGradeByName(value) : nullptr;
  if (materialGrade()) {
    p_MissingData->setGradeName(QString());
    steelData.MaterialGradeName.Assign(materialGrade()->name());
  }
  SetToCalculate();
}

QString SteelDataClass::materialMSGName() const {
  // Parts not chosen stay empty but keep their separators: with nothing chosen the text is ", , ".
  // The setter below relies on the position of each part.
  return (material() ? material()->name() : QString()) + QStringLiteral(", ") +
         (materialSize() ? materialSize()->name() : QString()) + QStringLiteral(", ") + materialGradeName();
}

void SteelDataClass::setMaterialMSGName(const QString& value) {
  const QString separator = QStringLiteral(",");
  // The text is split at its commas into items 1 to 3, so the names themselves must be free of
  // commas. Each lookup uses the link set on the line before, so a part that is not found clears
  // those after it.
  p_Material = FindMaterial(GetItem(value, separator, 1).trimmed());
  p_Size = material() ? material()->GetSizeByName(GetItem(value, separator, 2).trimmed()) : nullptr;
  p_Grade = materialSize() ? materialSize()->GetGradeByName(GetItem(value, separator, 3).trimmed()) : nullptr;
  SetToCalculate();
  SetToRedraw();
}

QString SteelDataClass::materialSGName() const {
  return (materialSize() ? materialSize()->name() : QString()) + QStringLiteral(", ") + materialGradeName();
}

void SteelDataClass::setMaterialSGName(const QString& value) {
  const QString separator = QStringLiteral(",");
  p_Size = material() ? material()->GetSizeByName(GetItem(value, separator, 1).trimmed()) : nullptr;
  p_Grade = materialSize() ? materialSize()->GetGradeByName(GetItem(value, separator, 2).trimmed()) : nullptr;
  SetToCalculate();
  SetToRedraw();
}

void SteelDataClass::MaterialChanged() {
  UpdateForMaterial();
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void SteelDataClass::UpdateForMaterial() {
  // On entry p_Size still holds the previous material's size, whose depth steers the new choice;
  // without one the default size is taken. With no material all three links end up null, while the
  // stored names are left as they are.
  if (SteelMaterialClass* m = material()) {
    p_MissingData->setMaterialName(QString());
    steelData.MaterialName.Assign(m->name());
    // The new material's size nearest in depth to the one chosen before.
    p_Size = materialSize() ? m->GetClosestSize(materialSize()->depth()) : m->defaultSize();
  } else {
    p_Size = nullptr;
  }
  UpdateForSize();
}

void SteelDataClass::UpdateForSize() {
  SteelMaterialSizeClass* size = materialSize();
  if (!size) {
    p_Grade = nullptr;
    return;
  }
  // The set's code name carries the steel size name.
  p_MissingData->setMaterialCodeName(QString());
  steelData.MaterialSizeName.Assign(size->name());
  // The grade chosen before is kept when the new size has one of that name. Otherwise the first
  // set grade is taken and its name stored. A size without grades leaves the link null and the old
  // name in place.
  p_Grade = size->GetGradeByName(storedGradeName());
  if (!materialGrade() && size->numberOfGrades() > 0) {
    p_Grade = size->GetFirstSetGrade();
    if (materialGrade()) {
      p_MissingData->setGradeName(QString());
      steelData.MaterialGradeName.Assign(materialGrade()->name());
    }
  }
}

// ---- properties ----

bool SteelDataClass::hasMissingData() const { return p_MissingData->isSet(); }
bool SteelDataClass::isChannel() const { return SteelKind(material()) == CH; }
bool SteelDataClass::isCircle() const { return SteelKind(material()) == CHS || SteelKind(material()) == RB; }
bool SteelDataClass::isIBeam() const {
  const SteelType k = SteelKind(material());
  return k == UB || k == UC || k == TFB;
}
bool SteelDataClass::isInvertT() const { return SteelKind(material()) == IT; }
bool SteelDataClass::isRectang() const { return SteelKind(material()) == RHS || SteelKind(material()) == SHS; }

double SteelDataClass::holeOffset() const {
  return isIBeam() && materialSize() ? materialSize()->flangeDepth() : 10;
}

double SteelDataClass::fyldweb() const {
  const SteelMaterialGradeClass* g = materialGrade();
  if (!g) return 0;
  // A web value of 0 counts as not given: a grade of 300 with web 320 returns 320, and with web 0
  // it returns 300.
  return g->gradeValuesWeb() == 0 ? g->gradeValues() : g->gradeValuesWeb();
}

double SteelDataClass::Zex() const { return materialGrade() ? materialGrade()->Zex() * 1000 : 0; }
double SteelDataClass::Zey() const { return materialGrade() ? materialGrade()->Zey() * 1000 : 0; }

bool ColdFormedSteelKind(SteelType kind) { return kind == ZPR || kind == CPR || kind == LSB || kind == TH; }

double SteelDataClass::GetZe(LoadAxisTypeSet axis) const {
  // For the cold-formed kinds the modulus comes from the size, for all others from the grade.
  const bool ownValue = ColdFormedSteelKind(SteelKind(material()));
  const SteelMaterialSizeClass* size = materialSize();
  switch (axis) {
    case lat_XAxis:
      if (ownValue) return size ? size->Zxx_u() : 0;
      return Zex();
    case lat_YAxis:
      // The smaller of the left and right values counts: 9 and 12 give 9.
      if (ownValue) return size ? std::min(size->ZeyL_u(), size->ZeyR_u()) : 0;
      return Zey();
    default: return 0;
  }
}

bool SteelDataClass::calculated() const {
  // A material marked modified counts as not calculated, and so does having none, whatever the
  // base class says.
  return VeskMaterialDataClass::calculated() && material() && !material()->modified();
}

double SteelDataClass::GetactualDepth() const { return materialSize() ? materialSize()->depth() : 0; }
double SteelDataClass::GetactualWidth() const { return materialSize() ? materialSize()->width() : 0; }
TPoint3D SteelDataClass::GetoffsetPoint() const {
  return materialSize() ? materialSize()->offsetPoint() : TPoint3D{};
}

double SteelDataClass::minCopeStartDepth() const {
  return SteelKind(material()) == MSF ? 5 : VeskMaterialDataClass::minCopeStartDepth();
}

double SteelDataClass::minCopeEndDepth() const {
  return SteelKind(material()) == MSF ? 5 : VeskMaterialDataClass::minCopeEndDepth();
}

std::int32_t SteelDataClass::maxNumberOf() const {
  switch (SteelKind(material())) {
    case EA:
    case CH:
    case ZPR:
    case CPR:
    case UA:
    case LSB:
    case TH: return 2;
    default: return 4;
  }
}

bool SteelDataClass::HasSameMaterial(const SteelDataClass& other) const {
  // Compares the links themselves, not the names, so two choices with nothing selected are the
  // same.
  return material() == other.material() && materialSize() == other.materialSize() &&
         materialGrade() == other.materialGrade();
}

void SteelDataClass::UpdateOnMaterialDataChanged() {
  if (materialSize() && materialSize()->modified()) {
    SetModified();
    SetToCalculate();
    SetToRedraw();
  }
}

void SteelDataClass::ClearAllData() {
  // The names go with the links, as FixUp would otherwise link the old choice again.
  steelData.MaterialName.Clear();
  steelData.MaterialSizeName.Clear();
  steelData.MaterialGradeName.Clear();
  p_Material = nullptr;
  p_Size = nullptr;
  p_Grade = nullptr;
}

// ---- treatments ----

void SteelDataClass::UpdateTreatmentList() { SelectTreatmentsOf(material(), smt_Steel); }

// ---- validation ----

bool SteelDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                              bool showError) {
  // The first failing test decides the message, from the material down to the grade. Each test may
  // use its object because the ones before it have ruled out null. The parts are validated with
  // false so that the message is shown once, from here.
  QString message;
  if (!material()) {
    message = QStringLiteral("No Steel Section has been selected.");
  } else if (!material()->Validate(false)) {
    message = QStringLiteral("Data entries for steel material '") + material()->name() + QStringLiteral("' are not valid.");
  } else if (!materialSize()) {
    message = QStringLiteral("No size for ") + material()->name() + QStringLiteral(" has been selected.");
  } else if (!materialSize()->Validate(false)) {
    message =
        QStringLiteral("Data entries for steel material size '") + materialSize()->name() + QStringLiteral("' are not valid.");
  } else if (!materialGrade()) {
    message = QStringLiteral("No grade for ") + material()->name() + QStringLiteral(" has been selected.");
  } else if (!materialGrade()->Validate(false)) {
    message = QStringLiteral("Data entries for steel material grade '") + materialGrade()->name() +
              QStringLiteral("' are not valid.");
  }
  if (message.isEmpty()) return true;
  // The owner and settings are used only here, so a caller passing showError as false may give
  // null for both, as UpdateDrawingPoints does.
  if (showError) ShowTimberError(owner, settings, prefixText + message);
  return false;
}

bool SteelDataClass::ValidateMaterial(bool showError) {
  QString message;
  if (!material())
    message = QStringLiteral("No steel has been selected.");
  else if (!material()->Validate(false))
    message = QStringLiteral("Data entries for steel material '") + material()->name() + QStringLiteral("' are not valid.");
  if (message.isEmpty()) return true;
  if (showError) ShowMessageNoDimmer(message);
  return false;
}

// ---- defaults, replacement and missing data ----

void SteelDataClass::GetDefaultMaterialNames(const VeskSystemDataClass*, DefaultMaterialDataRecord& names) const {
  // The names come back empty, and with an empty material name UpdateDefaultMaterialData goes on
  // to the library's first material.
  names = DefaultMaterialDataRecord{};
}

SteelMaterialClass* SteelDataClass::GetDefaultMaterial() const {
  IVeskSteelMaterialLibrary* library = GetSteelLibrary();
  return library && library->numberOfMaterials() > 0 ? library->GetMaterial(1) : nullptr;
}

void SteelDataClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  if (!settings) return;
  DefaultMaterialDataRecord names;
  GetDefaultMaterialNames(settings, names);
  IVeskSteelMaterialLibrary* library = GetSteelLibrary();
  // Defaults are applied only when no material name is stored or the library does not know it.
  // With no library a stored name cannot be checked and is left alone.
  const bool apply = materialName().isEmpty() || (library && !library->GetMaterialByName(materialName()));
  if (!apply) return;
  if (!names.MaterialName.ToString().isEmpty()) {
    steelData.MaterialName = names.MaterialName;
    steelData.MaterialSizeName = names.CodeName;
    steelData.MaterialGradeName = names.GradeName;
    return;
  }
  if (!library) return;
  SteelMaterialClass* m = GetDefaultMaterial();
  if (!m) return;
  // Only names are written from here on; FixUp makes the links from them.
  steelData.MaterialName.Assign(m->name());
  SteelMaterialSizeClass* size = m->defaultSize();
  if (!size) return;
  steelData.MaterialSizeName.Assign(size->name());
  if (size->numberOfGrades() > 0)
    if (SteelMaterialGradeClass* grade = size->GetFirstSetGrade()) steelData.MaterialGradeName.Assign(grade->name());
}

void SteelDataClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  set.setMaterialType(smt_Steel);
  if (material()) set.setMaterialName(material()->name());
  if (materialSize()) set.setMaterialCodeName(materialSize()->name());
  if (materialGrade()) set.setGradeName(materialGrade()->name());
}

bool SteelDataClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                               const ReplaceMaterialDataRecord& replace) const {
  // The material has to match in every case. When the material itself is to be replaced, that is
  // enough; otherwise the size must match for a size replacement, and both size and grade for a
  // grade replacement. An unset size or grade matches only an empty name.
  if (!material() || material()->name() != set.materialName()) return false;
  if (replace.ReplaceMaterial) return true;
  auto sizeMatches = [&] {
    return materialSize() ? VeskSameText(materialSize()->name(), set.materialCodeName())
                          : set.materialCodeName().isEmpty();
  };
  if (replace.ReplaceCode && !sizeMatches()) return false;
  if (replace.ReplaceGrade) {
    if (!sizeMatches()) return false;
    return materialGrade() ? VeskSameText(materialGrade()->name(), set.gradeName()) : set.gradeName().isEmpty();
  }
  return true;
}

void SteelDataClass::ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& replace) {
  // The library test keeps the current material when there is no library; FindMaterial would
  // return null and clear it.
  if (replace.ReplaceMaterial && GetSteelLibrary()) p_Material = FindMaterial(newSet.materialName());
  if (SteelMaterialClass* m = material()) {
    if (replace.ReplaceCode) p_Size = m->GetSizeByName(newSet.materialCodeName());
    if (materialSize() && replace.ReplaceGrade) p_Grade = materialSize()->GetGradeByName(newSet.gradeName());
  }
  SetModified();
  SetToCalculate();
}

bool SteelDataClass::HasSameMissingData(const SteelDataClass& other) const {
  // Two objects match only if both lack something. A material or size that is not recorded as
  // missing here has to be the same object in both, and then the sets of missing names are
  // compared.
  if (!p_MissingData->isSet() || !other.p_MissingData->isSet()) return false;
  if (p_MissingData->materialName().isEmpty() && material() != other.material()) return false;
  if (!p_MissingData->materialCodeName().isEmpty() || materialSize() == other.materialSize())
    return p_MissingData->IsSameAs(*other.p_MissingData, mds_SteelData);
  return false;
}

void SteelDataClass::UpdateMissingData(const MaterialDataSetClass& set) {
  MaterialDataSetClass& missing = *p_MissingData;
  // Only gaps are filled: a part must be recorded as missing and be named in the new set. Its
  // record is cleared once the lookup succeeds and stays otherwise. The order runs from material
  // to grade, as each lookup needs the link above it.
  if (!missing.materialName().isEmpty() && !set.materialName().isEmpty() && GetSteelLibrary()) {
    p_Material = FindMaterial(set.materialName());
    if (material()) missing.setMaterialName(QString());
  }
  SteelMaterialClass* m = material();
  if (!m) return;
  if (!missing.materialCodeName().isEmpty() && !set.materialCodeName().isEmpty()) {
    p_Size = m->GetSizeByName(set.materialCodeName());
    if (materialSize()) missing.setMaterialCodeName(QString());
  }
  if (materialSize() && !missing.gradeName().isEmpty() && !set.gradeName().isEmpty()) {
    p_Grade = materialSize()->GetGradeByName(set.gradeName());
    if (materialGrade()) missing.setGradeName(QString());
  }
}

void SteelDataClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                               const MaterialDataSetClass& missingSet,
                                               const MaterialDataSetClass& newSet) {
  // The new names are used only when the current set is for steel, names the material linked here,
  // and the missing set equals this object's own.
  if (currentSet.materialType() != smt_Steel) return;
  MaterialDataSetClass own(nullptr);
  UpdateCurrentDataSet(own);
  if (own.materialName() != currentSet.materialName()) return;
  if (!p_MissingData->IsSameAs(missingSet, mds_SteelData)) return;
  UpdateMissingData(newSet);
}

void SteelDataClass::SetNamesFromRecord(const QString& sectionName, const QString& sizeName,
                                        const QString& gradeName) {
  steelData.MaterialName.Assign(sectionName);
  steelData.MaterialSizeName.Assign(sizeName);
  steelData.MaterialGradeName.Assign(gradeName);
}

void SteelDataClass::FixUpMissingData() {
  MaterialDataSetClass& missing = *p_MissingData;
  // Tries the recorded names again, which succeeds once the library has the entries. Parts already
  // linked are skipped, and a size can be found in a material linked just above.
  if (!missing.materialName().isEmpty() && !material() && GetSteelLibrary()) {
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
  // setMaterialGrade clears the record and marks the object itself. When the lookup gives null,
  // the link is null already and the call returns without a change.
  if (!missing.gradeName().isEmpty() && !materialGrade() && materialSize())
    setMaterialGrade(materialSize()->GetGradeByName(missing.gradeName()));
  SetToCalculate();
  SetToRedraw();
}

// ---- linking ----

void SteelDataClass::FixUp() {
  VeskMaterialDataClass::FixUp();
  // Names are resolved from the top down: a size is searched only in a found material, and a grade
  // only in a found size.
  p_Material = FindMaterial(materialName());
  SteelMaterialClass* m = material();
  p_Size = m ? m->GetSizeByName(materialSizeName()) : nullptr;
  p_Grade = materialSize() ? materialSize()->GetGradeByName(storedGradeName()) : nullptr;
  MaterialDataSetClass& missing = *p_MissingData;
  missing.setMaterialType(smt_Steel);
  // What is not chosen yet names nothing the libraries lack, nor does what
  // lies below it (a grade of no size).
  if (!m && materialName().trimmed().isEmpty()) return;
  if (m && !materialSize() && materialSizeName().trimmed().isEmpty()) {
    missing.setMaterialName(QString());
    return;
  }
  // Take stored names A, B and C, where material A has no size B. The record for A is cleared, B
  // is recorded, and so is C, since a grade cannot be looked up without its size.
  if (m)
    missing.setMaterialName(QString());
  else
    missing.RecordMissing(&MaterialDataSetClass::materialName, &MaterialDataSetClass::setMaterialName, materialName());
  if (materialSize())
    missing.setMaterialCodeName(QString());
  else
    missing.RecordMissing(&MaterialDataSetClass::materialCodeName, &MaterialDataSetClass::setMaterialCodeName,
                          materialSizeName());
  if (materialGrade())
    missing.setGradeName(QString());
  else
    missing.RecordMissing(&MaterialDataSetClass::gradeName, &MaterialDataSetClass::setGradeName, storedGradeName());
}

void SteelDataClass::StoreChoiceNames(SteelDataNames& names) const {
  // A null link leaves its stored name alone, so a name the library could not supply is saved
  // again unchanged.
  if (material()) names.MaterialName.Assign(material()->name());
  if (materialSize()) names.MaterialSizeName.Assign(materialSize()->name());
  if (materialGrade()) names.MaterialGradeName.Assign(materialGrade()->name());
}

void SteelDataClass::StoreSaveData() {
  VeskMaterialDataClass::StoreSaveData();
  StoreChoiceNames(steelData);
}

void SteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMaterialDataClass::PastePropertiesTo(target, copyName);
  auto* choice = dynamic_cast<SteelDataClass*>(target);
  // A target of another class, or this object itself, gets the base properties only. Any other
  // target receives the names here, not the links.
  if (!choice || choice == this) return;
  StoreChoiceNames(choice->steelData);
}

// ---- drawing ----

bool SteelDataClass::UpdateDrawingPoints() {
  const bool result = VeskMaterialDataClass::UpdateDrawingPoints();
  // A valid choice has a size, which the lines below use without a test.
  if (!Validate(nullptr, nullptr, QString(), false)) return false;
  VeskFaceListClass faces;
  materialSize()->UpdateFaceList(faces);
  // The size fills a local list that ends with this method, so each face is copied into a new one
  // created on this object.
  for (const auto& f : faces) f->PastePropertiesTo(CreateAndAddFace(), true);
  return result;
}

// ---- persistence ----

void SteelDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_MissingData->SaveIt(stream);
  VeskMaterialDataClass::SaveItObjects(stream);
}

void SteelDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskMaterialDataClass::SaveIt(stream);
  // The working data is converted to a separate record for the stream; RestoreIt reads the base
  // part and the record in the same order.
  SteelDataSaveDataType record;
  ToSaveRecord(steelData, record);
  WriteSaveRecord(stream, record);
}

void SteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskMaterialDataClass::RestoreIt(parent, stream);
  SteelDataSaveDataType record;
  ReadSaveRecord(stream, record, "SteelDataClass");
  FromSaveRecord(record, steelData);
}

void SteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskMaterialDataClass::SaveXMLAttributes(attributes);
  // Without a material name, the size and grade names are not written either.
  if (materialName().isEmpty()) return;
  attributes.AddText(QStringLiteral("MaterialName"), materialName());
  attributes.AddTextIfNot(QStringLiteral("MaterialSizeName"), materialSizeName(), QString());
  attributes.AddTextIfNot(QStringLiteral("MaterialGradeName"), storedGradeName(), QString());
}

void SteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"MaterialName"))
    steelData.MaterialName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"MaterialSizeName"))
    steelData.MaterialSizeName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"MaterialGradeName"))
    steelData.MaterialGradeName.Assign(DecodeXMLText(value));
  else
    VeskMaterialDataClass::RestoreAttribute(name, value);
}

void SteelDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(MaterialDataSetClass::StaticClassInfo())) {
    child->setParent(this);
    // Takes the place of the set made by the constructor, which is freed.
    p_MissingData = TakeAs<MaterialDataSetClass>(child);
    return;
  }
  VeskMaterialDataClass::RestoreObject(std::move(child));
}
