/*
 * Keeps an owned, 1-based list of labels and matches voids to them by type name and length. The
 * selected flag of the labels is shared working state: RestoreBracingVoidLabel sets it on the
 * label it uses, ClearOrphanBracingVoidLabels deletes labels without it, and ValidateInput uses it
 * to mark overlaps. To drop unused labels, clear the flags, restore a label for each void, then
 * clear the orphans. The selection data collection supplies the ranges from which new labels are
 * made, and is loaded from and saved to its own file.
 */
#include "VeskBracingVoidLabelCollection.h"

#include <QFileInfo>

#include "VeskBracingReadModel.h"
#include "VeskBracingVoid.h"
#include "VeskExceptions.h"
#include "VeskOwnedChildren.h"
#include "VeskReadObject.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingVoidLabelCollectionClass, VeskBaseModelClass)
VESK_CLASS_IMPL(VeskBracingLabelCollectionClass, VeskBracingVoidLabelCollectionClass)
VESK_CLASS_IMPL(VeskOpeningLabelCollectionClass, VeskBracingVoidLabelCollectionClass)
VESK_CLASS_IMPL(VeskBracingVoidLabelSelectionDataCollectionClass, VeskBracingVoidLabelCollectionClass)

VeskBracingVoidLabelClass* VeskBracingVoidLabelCollectionClass::GetBracingVoidLabel(int i) const {
  return i >= 1 && i <= p_Labels.count() ? p_Labels.GetItem(i) : nullptr;
}

VeskBracingVoidLabelClass* VeskBracingVoidLabelCollectionClass::CreateAndAddBracingVoidLabel() {
  VeskBracingVoidLabelClass* label = p_Labels.Add(std::make_unique<VeskBracingVoidLabelClass>(this));
  // The count after adding is the new label's own position, so the first label gets number 1.
  label->setNumber(p_Labels.count());
  return label;
}

void VeskBracingVoidLabelCollectionClass::RemoveBracingVoidLabel(VeskBracingVoidLabelClass* label) {
  const int i = p_Labels.IndexOf(label);
  if (i > 0) p_Labels.Delete(i);
}

// Several labels can share a type name, one per range; the first in list order is returned.
VeskBracingVoidLabelClass* VeskBracingVoidLabelCollectionClass::GetVoidLabelByName(const QString& name) const {
  for (const auto& label : p_Labels)
    if (VeskSameText(label->name(), name)) return label.get();
  return nullptr;
}

bool VeskBracingVoidLabelCollectionClass::BracingVoidLabelNameAlreadyExists(
    const QString& text, const VeskBracingVoidLabelClass* except) const {
  // This compares label texts, not type names. Passing the label being edited as the exception
  // keeps its own present text from counting as a clash.
  for (const auto& label : p_Labels)
    if (label.get() != except && label->voidLabel() == text) return true;
  return false;
}

void VeskBracingVoidLabelCollectionClass::SetBracingVoidLabelsState(bool state) {
  for (const auto& label : p_Labels) label->setSelected(state);
}

// Run straight after ValidateInput this would delete the labels without overlaps, since both work
// on the same flag.
void VeskBracingVoidLabelCollectionClass::ClearOrphanBracingVoidLabels() {
  p_Labels.RemoveIf([](const VeskBracingVoidLabelClass* label) { return !label->selected(); });
}

void VeskBracingVoidLabelCollectionClass::SortLabelList(int index) {
  const auto upper = [](const QString& s) { return NaturalTextKey(s.toUpper()); };
  if (index == 1) {
    // The test asks whether b sorts after a, so equal texts are not placed before each other, as a
    // sort needs. In natural order B2 comes before B10.
    p_Labels.SortByKey([&](const VeskBracingVoidLabelClass* l) { return upper(l->voidLabel()); },
                       [](const NaturalTextKey& a, const NaturalTextKey& b) { return b.SortsAfter(a); });
  } else if (index == 2) {
    p_Labels.Sort([&](const VeskBracingVoidLabelClass* a, const VeskBracingVoidLabelClass* b) {
      // The names are swapped for the same reason as above. Names that differ only in case count
      // as equal and fall through to the minimum length.
      if (!VeskSameText(a->name(), b->name())) return CompareNaturalText(b->name().toUpper(), a->name().toUpper());
      return a->minimumLength() < b->minimumLength();
    });
  }
}

// Two passes make a range label win over a no-range label wherever they stand in the list. With a
// range of 600 to 1200, a 900 panel gets the range label and a 1500 panel the no-range one. Where
// ranges touch, as 600 to 900 and 900 to 1200, a 900 panel fits both and gets the first in the
// list, so sorting can change the result.
void VeskBracingVoidLabelCollectionClass::UpdateBracingVoidLabel(VeskBracingVoidClass& v) const {
  v.setVoidLabel(nullptr);
  for (const auto& label : p_Labels)
    if (!label->isNoRange() && label->IsInRange(v)) return v.setVoidLabel(label.get());
  for (const auto& label : p_Labels)
    if (label->isNoRange() && VeskSameText(label->name(), v.name())) return v.setVoidLabel(label.get());
}

bool VeskBracingVoidLabelCollectionClass::VoidLabelTextExists(const QString& text) const {
  return BracingVoidLabelNameAlreadyExists(text, nullptr);
}

QString VeskBracingVoidLabelCollectionClass::GetNextVoidLabelText(const QString& prefix) const {
  // Gaps are filled: with B1, B2 and B4 in use the next text is B3.
  for (int n = 1;; ++n) {
    const QString text = prefix + QString::number(n);
    if (!VoidLabelTextExists(text)) return text;
  }
}

// Tries four sources in turn: a label here whose range holds the void, a new label copied from a
// matching selection range, a no-range label of the type, and last a new no-range label. The
// selection comes before the existing no-range label, so adding a range there can give a void its
// own label.
void VeskBracingVoidLabelCollectionClass::RestoreBracingVoidLabel(
    const VeskBracingVoidLabelSelectionDataCollectionClass* selection, VeskBracingVoidClass& v) {
  const auto use = [](VeskBracingVoidLabelClass* label) {
    label->setSelected(true);
    label->SetModified();
  };
  // No-range labels take part too, through the lengths stored in them. One made below for a 900
  // panel is found here by the next 900 panel of that type.
  for (const auto& label : p_Labels)
    if (label->IsInRange(v)) return use(label.get());
  // A new label keeps the text the void had while no label here bears it.
  const auto text = [&]() {
    // The void's former label is read here, so it must still exist when this method is called.
    const VeskBracingVoidLabelClass* had = v.voidLabel();
    if (had && !had->voidLabel().isEmpty() && !VoidLabelTextExists(had->voidLabel())) return had->voidLabel();
    return GetNextVoidLabelText(v.isBracing() ? QStringLiteral("B") : QStringLiteral("O"));
  };
  if (selection)
    for (int i = 1; i <= selection->numberOfBracingVoidLabels(); ++i) {
      VeskBracingVoidLabelClass* range = selection->GetBracingVoidLabel(i);
      if (!range->IsInRange(v)) continue;
      const QString t = text();
      VeskBracingVoidLabelClass* label = CreateAndAddBracingVoidLabel();
      // The paste brings type, range, fonts and pen but no text, which is why the text is set
      // afterwards. The no-range flag stays false, so the copy acts as a range label.
      range->PastePropertiesTo(label, true);
      label->setVoidLabel(t);
      return use(label);
    }
  for (const auto& label : p_Labels)
    if (label->isNoRange() && VeskSameText(label->name(), v.name())) return use(label.get());
  const QString t = text();
  VeskBracingVoidLabelClass* label = CreateAndAddBracingVoidLabel();
  label->setName(v.name());
  label->setIsNoRange(true);
  label->setBracingVoidType(v.bracingVoidType());
  // Both ends take this void's length. A later panel of another length misses the first search and
  // reaches this label through the no-range search.
  label->setMinimumLength(v.length());
  label->setMaximumLength(v.length());
  label->setVoidLabel(t);
  use(label);
}

void VeskBracingVoidLabelCollectionClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  p_Labels.Clear();
}

void VeskBracingVoidLabelCollectionClass::RenumberComponents() {
  VeskBaseModelClass::RenumberComponents();
  int n = 0;
  for (const auto& label : p_Labels) label->setNumber(++n);
}

void VeskBracingVoidLabelCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Labels, stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskBracingVoidLabelCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

void VeskBracingVoidLabelCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& label : p_Labels) label->SaveToXML(writer);
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

void VeskBracingVoidLabelCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!VeskTakeChild(p_Labels, child, this)) VeskBaseModelClass::RestoreObject(std::move(child));
}

// ---- selection data ----

void VeskBracingVoidLabelSelectionDataCollectionClass::SaveToFile(const QString& fileName,
                                                                 VeskProgressClass* progress) {
  // The ending is added whatever the name holds, so the name is passed without it.
  VeskBaseModelClass::SaveToFile(fileName + QStringLiteral(".3BLD"), progress);
}

void VeskBracingVoidLabelSelectionDataCollectionClass::ImportData(
    const VeskBracingVoidLabelSelectionDataCollectionClass& source) {
  // Importing from itself would add to the list while the loop walks it.
  if (&source == this) return;
  // Labels already present stay, and the copies do not receive the source's label texts.
  for (const auto& label : source.p_Labels) label->PastePropertiesTo(CreateAndAddBracingVoidLabel(), true);
}

bool VeskBracingVoidLabelSelectionDataCollectionClass::ValidateInput() {
  SetBracingVoidLabelsState(false);
  bool valid = true;
  for (const auto& i : p_Labels)
    for (const auto& j : p_Labels) {
      if (i.get() == j.get() || !VeskSameText(i->name(), j->name())) continue;
      // Both comparisons are strict: 600 to 900 beside 900 to 1200 passes, while 600 to 1000
      // beside 900 to 1200 fails because 900 lies inside the first. Each pair is visited both ways
      // round, so a range wholly inside another is found from the inner one.
      const auto straddles = [&](double at) { return j->minimumLength() < at && j->maximumLength() > at; };
      if (straddles(i->minimumLength()) || straddles(i->maximumLength())) {
        i->setSelected(true);
        j->setSelected(true);
        valid = false;
      }
    }
  return valid;
}

std::unique_ptr<VeskBracingVoidLabelSelectionDataCollectionClass> LoadBracingVoidLabelSelectionData(
    const QString& fileName, VeskObjectClass* parent) {
  const QFileInfo info(fileName);
  const QString suffix = info.suffix();
  // "ranges.txt" and "ranges" both lead to "ranges.3BLD"; the extra 1 removes the dot.
  const QString file =
      (suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1)) + QStringLiteral(".3BLD");
  std::unique_ptr<VeskBracingVoidLabelSelectionDataCollectionClass> result;
  if (QFileInfo::exists(file)) {
    std::unique_ptr<VeskReadObjectClass> reader =
        LoadModelFile(file, &VeskMakeReader<VeskBracingReadModelClass>, nullptr, nullptr, parent);
    if (reader) {
      std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
      // The class is checked before TakeAs treats the object as a selection collection.
      if (!top || !top->IsA(VeskBracingVoidLabelSelectionDataCollectionClass::StaticClassInfo()))
        throw EReadError(QStringLiteral("The file \"%1\" holds no label selection.").arg(file));
      result = TakeAs<VeskBracingVoidLabelSelectionDataCollectionClass>(top);
      result->setParent(parent);
    }
  }
  if (!result) result = std::make_unique<VeskBracingVoidLabelSelectionDataCollectionClass>(parent);
  // Loaded and empty collections both pass through here, so callers get labels numbered from 1 in
  // list order.
  result->RenumberComponents();
  result->FixUp();
  return result;
}
