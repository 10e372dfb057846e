/*
 * Keeps the depths and widths of a timber material in two owning lists and keeps the factors that
 * the material's grades hold per dimension in step with them. Emptying, removing from or sorting a
 * list also reaches the grades through OwnerGrades, which yields none unless this is the
 * material's current collection. Grades refer to dimensions by link and, while unlinked, by stored
 * position, so they must let go before a dimension is freed and store positions again after a
 * removal. Positions count from 1, and 0 means not found.
 */
#include "VeskDimensionsCollection.h"

#include <cmath>

#include "TimberMaterial.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskDimensionsCollectionClass, VeskObjectClass)

namespace {

// Returns the first entry whose size differs by less than 1e-6, so rounding in a computed size
// does not prevent a match; null when there is none. The cast is unchecked: T must be the class
// the list really holds, which the callers ensure by pairing p_Depths with depths and p_Widths
// with widths.
template <class T>
T* Exact(const DimensionListClass& list, double size) {
  for (const auto& d : list)
    if (std::fabs(d->size() - size) < 1e-6) return static_cast<T*>(d.get());
  return nullptr;
}

template <class T>
T* Closest(const DimensionListClass& list, double size) {
  T* result = nullptr;
  // The start value doubles as the search limit, and as the comparison is strict an entry exactly
  // 10000 away is not found. With sizes 90 and 120 a request for 105 is 15 from both and yields
  // whichever comes first in the list, since an equal distance does not replace it.
  double best = 10000;
  for (const auto& d : list) {
    const double distance = std::fabs(d->size() - size);
    if (distance < best) {
      best = distance;
      result = static_cast<T*>(d.get());
    }
  }
  return result;
}

template <class T>
T* Next(const DimensionListClass& list, const DimensionClass* item) {
  const int i = list.IndexOf(item);
  // IndexOf gives 0 for an unknown item. With three entries, item 2 leads to entry 3, while item 3
  // and an unknown item both give null.
  if (i == 0 || i >= list.count()) return nullptr;
  return static_cast<T*>(list.GetItem(i + 1));
}

// The entry itself is skipped by address, so a dimension being edited does not clash with its own
// size.
bool SizeExists(const DimensionListClass& list, const DimensionClass* item, double size) {
  for (const auto& d : list)
    if (d.get() != item && std::fabs(d->size() - size) < 1e-6) return true;
  return false;
}

double MaximumSize(const DimensionListClass& list) {
  // Starting at 0 makes an empty list report 0.
  double result = 0;
  for (const auto& d : list) result = std::max(result, d->size());
  return result;
}

void SortBySize(DimensionListClass& list) {
  list.Sort([](const DimensionClass* a, const DimensionClass* b) { return a->size() < b->size(); });
}

}  // namespace

VeskDimensionsCollectionClass::VeskDimensionsCollectionClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskDimensionsCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // Must come before the lists are cleared, or the grades' factors would point at freed
  // dimensions. The selection is reset for the same reason.
  UnlinkGradeFactors();
  currentDepth = nullptr;
  currentWidth = nullptr;
  p_Depths.Clear();
  p_Widths.Clear();
}

void VeskDimensionsCollectionClass::ClearLists() {
  VeskObjectClass::ClearLists();
  // The factors keep their positions here, so a later FixUp can tie them to the entries that
  // replace these.
  UnlinkGradeFactors();
  currentDepth = nullptr;
  currentWidth = nullptr;
  p_Depths.Clear();
  p_Widths.Clear();
}

DepthDimensionClass* VeskDimensionsCollectionClass::CreateAndAddDepth() {
  auto* depth = static_cast<DepthDimensionClass*>(p_Depths.Add(std::make_unique<DepthDimensionClass>(this)));
  SetModified();
  return depth;
}

WidthDimensionClass* VeskDimensionsCollectionClass::CreateAndAddWidth() {
  auto* width = static_cast<WidthDimensionClass*>(p_Widths.Add(std::make_unique<WidthDimensionClass>(this)));
  SetModified();
  return width;
}

void VeskDimensionsCollectionClass::RemoveDepth(DepthDimensionClass* depth) {
  // A depth that is not in this list is left alone, and so are the grades.
  if (!depth || p_Depths.IndexOf(depth) == 0) return;
  if (currentDepth == depth) currentDepth = nullptr;
  const std::vector<TimberGradeClass*> grades = OwnerGrades();
  // The factors go first, while the depth they refer to still exists; Remove then frees it.
  for (TimberGradeClass* grade : grades) grade->RemoveNormalisationsOf(depth);
  p_Depths.Remove(depth);
  // The depths after it moved up one place.
  for (TimberGradeClass* grade : grades) grade->StoreDimensionPositions();
  SetModified();
}

void VeskDimensionsCollectionClass::RemoveWidth(WidthDimensionClass* width) {
  if (!width || p_Widths.IndexOf(width) == 0) return;
  // Each depth keeps the sizes of its other preferred widths and re-links
  // them after the width is gone.
  for (int i = 1; i <= numberOfDepths(); ++i) {
    DepthDimensionClass* depth = GetDepth(i);
    // Dropping the width before storing the text keeps it out of the text, so the relinking
    // further down does not look for it.
    if (depth->IsPreferredWidth(width)) depth->RemovePreferredWidth(width);
    depth->StorePreferredWidthsText();
  }
  if (currentWidth == width) currentWidth = nullptr;
  const std::vector<TimberGradeClass*> grades = OwnerGrades();
  for (TimberGradeClass* grade : grades) grade->RemoveNormalisationsOf(width);
  p_Widths.Remove(width);
  for (TimberGradeClass* grade : grades) grade->StoreDimensionPositions();
  for (int i = 1; i <= numberOfDepths(); ++i) {
    // Relinking starts from an empty set of preferred widths and uses the text stored in the first
    // loop.
    GetDepth(i)->RemoveAllPreferredWidths();
    GetDepth(i)->RelinkPreferredWidths();
  }
  SetModified();
}

int VeskDimensionsCollectionClass::PositionOf(const DimensionClass* dimension) const {
  // A listed depth has a position of at least 1, so 0 here means the dimension is not a depth and
  // the widths are searched.
  if (const int i = p_Depths.IndexOf(dimension)) return i;
  return p_Widths.IndexOf(dimension);
}

double VeskDimensionsCollectionClass::maximumDepthSize() const { return MaximumSize(p_Depths); }
double VeskDimensionsCollectionClass::maximumWidthSize() const { return MaximumSize(p_Widths); }

DepthDimensionClass* VeskDimensionsCollectionClass::GetExactDepth(double size) const {
  return Exact<DepthDimensionClass>(p_Depths, size);
}
WidthDimensionClass* VeskDimensionsCollectionClass::GetExactWidth(double size) const {
  return Exact<WidthDimensionClass>(p_Widths, size);
}
DepthDimensionClass* VeskDimensionsCollectionClass::GetClosestDepth(double size) const {
  return Closest<DepthDimensionClass>(p_Depths, size);
}
WidthDimensionClass* VeskDimensionsCollectionClass::GetClosestWidth(double size) const {
  return Closest<WidthDimensionClass>(p_Widths, size);
}
DepthDimensionClass* VeskDimensionsCollectionClass::GetClosestDepth(const QString& text) const {
  double size = 0;
  // Text that does not read as a number gives null before any distance is measured.
  return TextToReal(text, size) ? GetClosestDepth(size) : nullptr;
}
WidthDimensionClass* VeskDimensionsCollectionClass::GetClosestWidth(const QString& text) const {
  double size = 0;
  return TextToReal(text, size) ? GetClosestWidth(size) : nullptr;
}
DepthDimensionClass* VeskDimensionsCollectionClass::GetNextDepth(const DepthDimensionClass* depth) const {
  return Next<DepthDimensionClass>(p_Depths, depth);
}
WidthDimensionClass* VeskDimensionsCollectionClass::GetNextWidth(const WidthDimensionClass* width) const {
  return Next<WidthDimensionClass>(p_Widths, width);
}
bool VeskDimensionsCollectionClass::DepthSizeAlreadyExists(const DepthDimensionClass* depth, double size) const {
  return SizeExists(p_Depths, depth, size);
}
bool VeskDimensionsCollectionClass::WidthSizeAlreadyExists(const WidthDimensionClass* width, double size) const {
  return SizeExists(p_Widths, width, size);
}

void VeskDimensionsCollectionClass::SortDepthsList() {
  // The list is sorted first, so the grades put their factors in order against the final sequence.
  SortBySize(p_Depths);
  AfterDimensionsSorted(true);
}

void VeskDimensionsCollectionClass::SortWidthsList() {
  SortBySize(p_Widths);
  AfterDimensionsSorted(false);
}

void VeskDimensionsCollectionClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state) {
  if (kind == rift_All || kind == rift_Depth)
    for (const auto& d : p_Depths) d->setImport(state);
  if (kind == rift_All || kind == rift_Width)
    for (const auto& w : p_Widths) w->setImport(state);
}

// The file name is not used; the call comes down to SetDefaults, which a derived collection can
// override.
void VeskDimensionsCollectionClass::LoadFromFile(const QString&) { SetDefaults(); }

void VeskDimensionsCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  // Entries are saved in list order, which is also what the grades' stored positions count in.
  for (const auto& d : p_Depths) d->SaveIt(stream);
  for (const auto& w : p_Widths) w->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskDimensionsCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& d : p_Depths) d->SaveToXML(writer);
  for (const auto& w : p_Widths) w->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskDimensionsCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // The class of the child decides its list, and anything else goes to the base class. The list
  // takes over ownership through release, so the child never has two owners.
  if (child->IsA(DepthDimensionClass::StaticClassInfo())) {
    child->setParent(this);
    p_Depths.Add(std::unique_ptr<DimensionClass>(static_cast<DimensionClass*>(child.release())));
  } else if (child->IsA(WidthDimensionClass::StaticClassInfo())) {
    child->setParent(this);
    p_Widths.Add(std::unique_ptr<DimensionClass>(static_cast<DimensionClass*>(child.release())));
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void VeskDimensionsCollectionClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  // Depths and widths are numbered separately, each from 1.
  int n = 0;
  for (const auto& d : p_Depths) d->setNumber(++n);
  n = 0;
  for (const auto& w : p_Widths) w->setNumber(++n);
}

void VeskDimensionsCollectionClass::FixUp() {
  VeskObjectClass::FixUp();
  // Factors let go when the lists were restored link again by position.
  for (TimberGradeClass* grade : OwnerGrades()) grade->RelinkUnlinkedNormalisations();
  // Sorting has to wait until the factors are linked, because their positions count in the
  // restored order. If 120 was restored before 90, position 1 means 120 now but would mean 90
  // after the sort.
  SortDepthsList();
  SortWidthsList();
  for (const auto& d : p_Depths) d->FixUp();
}

void VeskDimensionsCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* collection = dynamic_cast<VeskDimensionsCollectionClass*>(target);
  if (!collection || collection == this) return;
  // The target's dimensions are replaced, not merged, and its ClearLists also unlinks the factors
  // of its own grades. The dimensions are pasted with their names whatever copyName says.
  collection->ClearLists();
  for (const auto& d : p_Depths) d->PastePropertiesTo(collection->CreateAndAddDepth(), true);
  for (const auto& w : p_Widths) w->PastePropertiesTo(collection->CreateAndAddWidth(), true);
}

void VeskDimensionsCollectionClass::PastePropertiesToImport(VeskDimensionsCollectionClass* target, bool copyName) {
  if (!target || target == this) return;
  if (copyName) target->setName(name());
  for (const auto& d : p_Depths) {
    if (!d->import()) continue;
    // A flagged depth overwrites the target's entry of the same size and is added only when none
    // lies within 1e-6. Importing 90 and 140 into a target that holds 90 updates the first and
    // adds the second.
    DimensionClass* into = target->GetExactDepth(d->size());
    if (!into) into = target->CreateAndAddDepth();
    d->PastePropertiesTo(into, true);
  }
  for (const auto& w : p_Widths) {
    if (!w->import()) continue;
    DimensionClass* into = target->GetExactWidth(w->size());
    if (!into) into = target->CreateAndAddWidth();
    w->PastePropertiesTo(into, true);
  }
}

void VeskDimensionsCollectionClass::AfterDimensionsSorted(bool depths) {
  for (TimberGradeClass* grade : OwnerGrades()) {
    if (depths)
      grade->SortDepthNormalisationList();
    else
      grade->SortWidthNormalisationList();
  }
}

std::vector<TimberGradeClass*> VeskDimensionsCollectionClass::OwnerGrades() const {
  std::vector<TimberGradeClass*> grades;
  // Without a timber material as parent the result is empty, so the loops over it do nothing.
  auto* material = dynamic_cast<TimberMaterialClass*>(parent());
  // Only the material's own collection: one being replaced is no longer it.
  if (!material || material->dimensionsCollection() != this) return grades;
  for (int i = 1; i <= material->numberOfGrades(); ++i) grades.push_back(material->GetGrade(i));
  return grades;
}

void VeskDimensionsCollectionClass::UnlinkGradeFactors() {
  for (TimberGradeClass* grade : OwnerGrades()) grade->UnlinkNormalisations();
}
