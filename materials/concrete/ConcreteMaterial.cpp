/*
 * Manages the sizes of one concrete material: creating, finding, sorting, copying, checking and
 * saving them. The size list owns its sizes, and the default and current size are plain pointers
 * into it, so code that deletes sizes has to clear or find those pointers again. In saved data the
 * two are names: StoreSizeNames writes them before saving, and FixUp turns them back into pointers
 * once the sizes are restored. The concrete type decides which class new sizes get, so it must be
 * set before sizes are added.
 */
#include "ConcreteMaterial.h"

#include <cmath>

#include "ConcreteMaterialChannelsSize.h"
#include "ConcreteMaterialCirculiarHollowSectionSize.h"
#include "ConcreteMaterialEqualAnglesSize.h"
#include "ConcreteMaterialInvertTSize.h"
#include "ConcreteMaterialMildFlatPlateSize.h"
#include "ConcreteMaterialRectangularHollowSectionSize.h"
#include "ConcreteMaterialSquareHollowSectionSize.h"
#include "ConcreteMaterialTaperedFlangeBeamSize.h"
#include "ConcreteMaterialUnEqualAnglesSize.h"
#include "ConcreteMaterialUniversalBeamSize.h"
#include "ConcreteMaterialUserDefinedOutlineSize.h"
#include "VeskInputCheck.h"
#include "VeskMaterialLibraries.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ConcreteMaterialClass, VeskMaterialClass)

namespace {

// Ignores case for the letters a to z only: "ub1" equals "UB1", but accented letters must match
// exactly.
bool SameAsciiCase(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
    if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
    if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
    if (x != y) return false;
  }
  return true;
}

// The numeric key of row k of the sort table (rows 1..31); row 0 is the name.
double SortKey(const ConcreteMaterialSizeClass* s, int row) {
  // SortSizes gets the row by halving its sort index, so renumbering a case changes what existing
  // indexes sort by. An unknown row gives 0 for every size, which makes them all equal.
  switch (row) {
    case 1: return s->depth();
    case 2: return s->width();
    case 3: return s->d();
    case 4: return s->sp1();
    case 5: return s->mass();
    case 6: return s->flange_thk();
    case 7: return s->web_thk();
    case 8: return s->ymod();
    case 9: return s->csa();
    case 10: return s->cost();
    case 11: return s->Ixx();
    case 12: return s->Zxx();
    case 13: return s->Sxx();
    case 14: return s->Rxx();
    case 15: return s->Cx();
    case 16: return s->Iyy();
    case 17: return s->Zyy();
    case 18: return s->Syy();
    case 19: return s->Ryy();
    case 20: return s->Cy();
    case 21: return s->Jxy();
    case 22: return s->Iw();
    case 23: return s->Zmax();
    case 24: return s->Zmin();
    case 25: return s->Rw();
    case 26: return s->Ro();
    case 27: return s->d1();
    case 28: return s->Xs();
    case 29: return s->Aesa();
    case 30: return s->GJf();
    case 31: return s->Ae();
    default: return 0;
  }
}

}  // namespace

ConcreteMaterialClass::ConcreteMaterialClass(VeskObjectClass* parent) : VeskMaterialClass(parent) {}

ConcreteMaterialClass::~ConcreteMaterialClass() {
  p_DefaultSize = p_CurrentSize = nullptr;
}

std::unique_ptr<ConcreteMaterialClass> ConcreteMaterialClass::CreateMaterial(VeskObjectClass* parent) {
  auto material = std::make_unique<ConcreteMaterialClass>(parent);
  material->SetDefaultSizeFormatList();
  material->concreteData.DisplayMaterialSizeInOrder = 0;
  return material;
}

// The size formats are cleared and filled again with the defaults. Sizes already in the list keep
// their old class until UpdateSizes rebuilds them.
void ConcreteMaterialClass::setTypeOfConcrete(ConcreteType value) {
  if (value == concreteData.TypeOfConcrete) return;
  concreteData.TypeOfConcrete = value;
  ClearSizeFormatLists();
  SetDefaultSizeFormatList();
  SetModified();
}

void ConcreteMaterialClass::setDisplaySizeInOrder(std::int32_t value) {
  if (value == concreteData.DisplayMaterialSizeInOrder) return;
  concreteData.DisplayMaterialSizeInOrder = value;
  SetModified();
}

// ---------------------------------------------------------------------------
// Sizes

const VeskClassInfo& ConcreteMaterialClass::SizeClassOf(ConcreteType kind) {
  // A kind without its own case gets the plain size class, so a new kind with a special size class
  // needs a case here.
  switch (kind) {
    case ct_EA: return ConcreteMaterialEqualAnglesSizeClass::StaticClassInfo();
    case ct_UB: return ConcreteMaterialUniversalBeamSizeClass::StaticClassInfo();
    case ct_CH: return ConcreteMaterialChannelsSizeClass::StaticClassInfo();
    case ct_CHS: return ConcreteMaterialCirculiarHollowSectionSizeClass::StaticClassInfo();
    case ct_RHS: return ConcreteMaterialRectangularHollowSectionSizeClass::StaticClassInfo();
    case ct_SHS: return ConcreteMaterialSquareHollowSectionSizeClass::StaticClassInfo();
    case ct_IT: return ConcreteMaterialInvertTSizeClass::StaticClassInfo();
    case ct_UA: return ConcreteMaterialUnEqualAnglesSizeClass::StaticClassInfo();
    case ct_MSF: return ConcreteMaterialMildFlatPlateSizeClass::StaticClassInfo();
    case ct_TFB: return ConcreteMaterialTaperedFlangeBeamSizeClass::StaticClassInfo();
    case ct_UDO: return ConcreteMaterialUserDefinedOutlineSizeClass::StaticClassInfo();
    default: return ConcreteMaterialSizeClass::StaticClassInfo();
  }
}

std::unique_ptr<ConcreteMaterialSizeClass> ConcreteMaterialClass::NewSize() {
  auto object = CreateInstance(SizeClassOf(typeOfConcrete()), this);
  // Ownership moves from the general pointer to the typed one. The unchecked cast relies on
  // SizeClassOf naming only ConcreteMaterialSizeClass or classes derived from it.
  return std::unique_ptr<ConcreteMaterialSizeClass>(static_cast<ConcreteMaterialSizeClass*>(object.release()));
}

// The list owns the new size; the returned pointer is only borrowed and ends with RemoveSize,
// UpdateSizes or a clearing of the lists.
ConcreteMaterialSizeClass* ConcreteMaterialClass::CreateAndAddSize() {
  ConcreteMaterialSizeClass* size = p_SizeList.Add(NewSize());
  SetModified();
  return size;
}

void ConcreteMaterialClass::RemoveSize(ConcreteMaterialSizeClass* size) {
  const int index = p_SizeList.IndexOf(size);
  // List positions start at 1, so a lower index means the size is not in this material and nothing
  // is changed.
  if (index < 1) return;
  // No link may outlive its size.
  if (p_DefaultSize == size) p_DefaultSize = nullptr;
  if (p_CurrentSize == size) p_CurrentSize = nullptr;
  p_SizeList.Delete(index);
  SetModified();
}

ConcreteMaterialSizeClass* ConcreteMaterialClass::GetSizeByName(const QString& name) const {
  for (const auto& size : p_SizeList)
    if (SameAsciiCase(size->name(), name)) return size.get();
  return nullptr;
}

// Compares exactly, unlike GetSizeByName: "A1" and "a1" count as different names here. The given
// size is left out, so it does not clash with itself.
bool ConcreteMaterialClass::SizeNameAlreadyExists(const QString& name, const ConcreteMaterialSizeClass* size) const {
  for (const auto& other : p_SizeList)
    if (other.get() != size && other->name() == name) return true;
  return false;
}

ConcreteMaterialSizeClass* ConcreteMaterialClass::GetNextSize(const ConcreteMaterialSizeClass* size) const {
  const int index = p_SizeList.IndexOf(size);
  // Without the test, an index of 0 for an unlisted size would lead to the first size.
  return index >= 1 ? GetSize(index + 1) : nullptr;
}

ConcreteMaterialSizeClass* ConcreteMaterialClass::GetClosestSize(double depth) const {
  ConcreteMaterialSizeClass* best = nullptr;
  // Also the search limit: a size 10000 or more away is not chosen, and the result is null when
  // none is nearer. The strict comparison below lets the earlier size win a tie, so for a depth of
  // 250 with 200 listed before 300, the size of 200 is returned.
  double bestDistance = 10000;
  for (const auto& size : p_SizeList) {
    const double distance = std::fabs(size->depth() - depth);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = size.get();
    }
  }
  return best;
}

ConcreteMaterialSizeClass* ConcreteMaterialClass::defaultSize() const {
  // The first size stands in without being stored as the default, so the saved default name does
  // not change because of this call.
  return p_DefaultSize ? p_DefaultSize : GetSize(1);
}

void ConcreteMaterialClass::setDefaultSize(ConcreteMaterialSizeClass* size) {
  if (size == p_DefaultSize) return;
  p_DefaultSize = size;
  SetModified();
}

// An index from 0 to 63 holds the row times two, plus one for descending order. Index 17 gives row
// 8 and is odd, so it sorts by ymod from high to low; 0 and 1 sort by name. Index 80 is a case of
// its own: actual depth, then actual width. Other values leave the order as it is.
void ConcreteMaterialClass::SortSizes(int sortIndex) {
  if (sortIndex == 80) {
    p_SizeList.Sort([](const ConcreteMaterialSizeClass* a, const ConcreteMaterialSizeClass* b) {
      if (a->actualDepth() != b->actualDepth()) return a->actualDepth() < b->actualDepth();
      return a->actualWidth() < b->actualWidth();
    });
    return;
  }
  if (sortIndex < 0 || sortIndex > 63) return;
  const int row = sortIndex / 2;
  const bool descending = sortIndex % 2 == 1;
  if (row == 0) {
    p_SizeList.Sort([descending](const ConcreteMaterialSizeClass* a, const ConcreteMaterialSizeClass* b) {
      // Descending order swaps the arguments instead of negating the result; negation would make
      // equal names each come before the other, which a sort comparison must not do.
      return descending ? NaturalTextLess(b->name(), a->name()) : NaturalTextLess(a->name(), b->name());
    });
    return;
  }
  p_SizeList.Sort([row, descending](const ConcreteMaterialSizeClass* a, const ConcreteMaterialSizeClass* b) {
    const double ka = SortKey(a, row), kb = SortKey(b, row);
    return descending ? ka > kb : ka < kb;
  });
}

// Rebuilds every size as the class that fits the present concrete type, keeping order and
// properties. The linked names are read first, because the old sizes they come from are destroyed
// on the way.
void ConcreteMaterialClass::UpdateSizes() {
  const QString defaultName = p_DefaultSize ? p_DefaultSize->name() : QString();
  const QString currentName = p_CurrentSize ? p_CurrentSize->name() : QString();
  std::vector<std::unique_ptr<ConcreteMaterialSizeClass>> fresh;
  for (const auto& size : p_SizeList) {
    // NewSize does not add to the list, so the list being walked stays unchanged while the copies
    // gather in fresh.
    auto copy = NewSize();
    size->PastePropertiesTo(copy.get(), true);
    fresh.push_back(std::move(copy));
  }
  // Cleared before the list, so that neither pointer refers to a destroyed size.
  p_DefaultSize = p_CurrentSize = nullptr;
  p_SizeList.Clear();
  for (auto& size : fresh) p_SizeList.Add(std::move(size));
  // The links follow their sizes by name.
  if (!defaultName.isNull()) p_DefaultSize = GetSizeByName(defaultName);
  if (!currentName.isNull()) p_CurrentSize = GetSizeByName(currentName);
  SetModified();
}

// Fills the names in the given record, which may be this material's own or that of a copy's
// target. Where no size is linked, the name already stored is used, so a name that could not be
// resolved is not lost. Names are cut to 80 characters.
void ConcreteMaterialClass::StoreSizeNames(ConcreteMaterialSaveDataType& record) const {
  auto store = [](str80& field, const ConcreteMaterialSizeClass* size, const str80& own) {
    if (size)
      field.Assign(DecodeXMLText(size->name()).left(80));
    else
      field = own;
  };
  store(record.DefaultConcreteMaterialSizeName, p_DefaultSize, concreteData.DefaultConcreteMaterialSizeName);
  store(record.CurrentConcreteMaterialSizeName, p_CurrentSize, concreteData.CurrentConcreteMaterialSizeName);
}

// ---------------------------------------------------------------------------
// Material operations

void ConcreteMaterialClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state) {
  // Of the reset kinds only these two concern sizes; the others leave every import mark as it was.
  if (kind != rift_All && kind != rift_Size) return;
  for (const auto& size : p_SizeList) size->setImport(state);
}

void ConcreteMaterialClass::SetDefaultSizeFormatList() {
  VeskMaterialClass::SetDefaultSizeFormatList();
  AddSizeFormat(QStringLiteral("Size"), QStringLiteral("<SIZE>"));
  AddSizeFormat(QStringLiteral("Grade"), QStringLiteral("<GRADE>"));
  AddSizeFormat(QStringLiteral("Material name"), QStringLiteral("<MATERIAL_NAME>"));
}

void ConcreteMaterialClass::UpdateTreatmentList() {
  UpdateTreatmentListFrom(FindAncestorImplementing<IVeskTreatmentLibrary>(this), smt_Concrete);
}

void ConcreteMaterialClass::CopyNamesAndKind(ConcreteMaterialClass* target) {
  // The target gets names, not pointers, because the pointers refer to sizes owned by this
  // material. Its own FixUp finds the matching sizes.
  StoreSizeNames(target->concreteData);
  target->setTypeOfConcrete(typeOfConcrete());
}

void ConcreteMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMaterialClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ConcreteMaterialClass*>(target);
  // Onto itself there is nothing to copy; adding sizes would grow the list
  // being walked.
  if (!t || t == this) return;
  // Must come before the sizes are added: CreateAndAddSize picks the class from the target's
  // concrete type.
  CopyNamesAndKind(t);
  for (const auto& size : p_SizeList) size->PastePropertiesTo(t->CreateAndAddSize(), true);
  t->setDisplaySizeInOrder(displaySizeInOrder());
}

void ConcreteMaterialClass::PastePropertiesToImport(VeskMaterialClass* target, bool copyName) {
  VeskMaterialClass::PastePropertiesToImport(target, copyName);
  auto* t = dynamic_cast<ConcreteMaterialClass*>(target);
  if (!t || t == this) return;
  CopyNamesAndKind(t);
  for (const auto& size : p_SizeList) {
    // Only marked sizes are imported. If the target already has A, and A and B are marked, A is
    // overwritten in place and B is added.
    if (!size->import()) continue;
    ConcreteMaterialSizeClass* into = t->GetSizeByName(size->name());
    if (!into) into = t->CreateAndAddSize();
    size->PastePropertiesTo(into, true);
  }
}

bool ConcreteMaterialClass::ValidateDynamicFactors(QObject*, const VeskDimmerSettings*, bool) {
  // The old warning is removed first, so a check that now passes leaves none behind. The base
  // check runs without an owner or error display, and a failure is recorded as the concrete
  // warning code.
  InputValidationCodes.Exclude(icc_ConcreteDynamicFactors);
  if (VeskMaterialClass::ValidateDynamicFactors(nullptr, nullptr, false)) return true;
  RegisterInputWarning(icc_ConcreteDynamicFactors);
  return false;
}

bool ConcreteMaterialClass::ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  return ValidateSizes(owner, systemData, showError);
}

bool ConcreteMaterialClass::ValidateSizes(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  // Stops at the first size that fails, so later ones are not checked in that run; a material
  // without sizes passes.
  for (const auto& size : p_SizeList)
    if (!size->ValidateAllData(owner, systemData, showError)) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Persistence

void ConcreteMaterialClass::CreateLists() {
  VeskMaterialClass::CreateLists();
  p_DefaultSize = p_CurrentSize = nullptr;
  p_SizeList.Clear();
}

void ConcreteMaterialClass::ClearLists() {
  VeskMaterialClass::ClearLists();
  // The pointers go first, since clearing the list destroys the sizes they refer to.
  p_DefaultSize = p_CurrentSize = nullptr;
  p_SizeList.Clear();
}

void ConcreteMaterialClass::SaveItObjects(VeskMemoryStream& stream) {
  // Sizes go into the stream ahead of the base class's objects; changing this order changes the
  // saved layout.
  for (const auto& size : p_SizeList) size->SaveIt(stream);
  VeskMaterialClass::SaveItObjects(stream);
}

void ConcreteMaterialClass::SaveIt(VeskMemoryStream& stream) {
  // The record is written as it stands, so the names must be brought up to date first.
  StoreSizeNames(concreteData);
  VeskMaterialClass::SaveIt(stream);
  WriteSaveRecord(stream, concreteData);
}

void ConcreteMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskMaterialClass::RestoreIt(parent, stream);
  // Only the names return here; the size pointers are set in FixUp, after the sizes themselves
  // have been restored.
  ReadSaveRecord(stream, concreteData, "ConcreteMaterialClass");
}

void ConcreteMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskMaterialClass::SaveXMLAttributes(attributes);
  StoreSizeNames(concreteData);
  attributes.AddText(QStringLiteral("TypeOfConcrete"),
                     QString::fromLatin1(VeskEnumNames(ConcreteType{})[concreteData.TypeOfConcrete]));
  attributes.AddText(QStringLiteral("DefaultConcreteMaterialSizeName"),
                     EncodeXMLText(concreteData.DefaultConcreteMaterialSizeName.ToString()));
  attributes.AddText(QStringLiteral("CurrentConcreteMaterialSizeName"),
                     EncodeXMLText(concreteData.CurrentConcreteMaterialSizeName.ToString()));
  attributes.AddInteger(QStringLiteral("DisplayMaterialSizeInOrder"), concreteData.DisplayMaterialSizeInOrder);
}

void ConcreteMaterialClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& size : p_SizeList) size->SaveToXML(writer);
  VeskMaterialClass::SaveXMLObjects(writer, progress);
}

void ConcreteMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"TypeOfConcrete")) {
    const auto names = VeskEnumNames(ConcreteType{});
    // A text that matches no name leaves the type unchanged. The value is written straight to the
    // record, so unlike setTypeOfConcrete this neither resets the size formats nor marks the
    // material as modified.
    for (size_t i = 0; i < names.size(); ++i)
      if (VeskSameText(value, QString::fromLatin1(names[i]))) concreteData.TypeOfConcrete = ConcreteType(i);
  } else if (VeskSameText(name, u"DefaultConcreteMaterialSizeName")) {
    // Decoding comes before the cut, so the limit of 80 counts real characters and not their
    // escaped form.
    concreteData.DefaultConcreteMaterialSizeName.Assign(DecodeXMLText(value).left(80));
  } else if (VeskSameText(name, u"CurrentConcreteMaterialSizeName")) {
    concreteData.CurrentConcreteMaterialSizeName.Assign(DecodeXMLText(value).left(80));
  } else if (VeskSameText(name, u"DisplayMaterialSizeInOrder")) {
    concreteData.DisplayMaterialSizeInOrder = XMLTextToInteger(value);
  } else {
    VeskMaterialClass::RestoreAttribute(name, value);
  }
}

void ConcreteMaterialClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The class is tested before ownership is released, so any other child, or a null one, passes
  // intact to the base class.
  if (child && child->IsA(ConcreteMaterialSizeClass::StaticClassInfo())) {
    child->setParent(this);
    p_SizeList.Add(std::unique_ptr<ConcreteMaterialSizeClass>(static_cast<ConcreteMaterialSizeClass*>(child.release())));
    return;
  }
  VeskMaterialClass::RestoreObject(std::move(child));
}

void ConcreteMaterialClass::RenumberComponents() {
  VeskMaterialClass::RenumberComponents();
  int i = 0;
  for (const auto& size : p_SizeList) {
    // Numbers start at 1, like the list positions.
    size->setNumber(++i);
    size->RenumberComponents();
  }
}

void ConcreteMaterialClass::FixUp() {
  VeskMaterialClass::FixUp();
  for (const auto& size : p_SizeList) size->FixUp();
  // A name without a matching size gives a null pointer, and defaultSize then falls back to the
  // first size. The stored name remains in the record.
  p_DefaultSize = GetSizeByName(concreteData.DefaultConcreteMaterialSizeName.ToString());
  p_CurrentSize = GetSizeByName(concreteData.CurrentConcreteMaterialSizeName.ToString());
}

void ConcreteMaterialClass::StoreSaveData() {
  VeskMaterialClass::StoreSaveData();
  for (const auto& size : p_SizeList) size->StoreSaveData();
  StoreSizeNames(concreteData);
}

void ConcreteMaterialClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskMaterialClass::SetToRedraw();
  // Switched off while the sizes are redrawn, so a size that calls back into this method returns
  // at the first test instead of starting an endless round.
  setModifySelf(false);
  for (const auto& size : p_SizeList) size->SetToRedraw();
  setModifySelf(true);
}

ConcreteMaterialClass* IVeskConcreteMaterialLibrary::GetMaterialByName(const QString& name) const {
  for (int i = 1; i <= numberOfMaterials(); ++i) {
    ConcreteMaterialClass* m = GetMaterial(i);
    if (m && VeskSameText(m->name(), name)) return m;
  }
  return nullptr;
}
