/*
 * Holds one width or depth of a material with its undersize and preference, and for a depth also
 * links to the widths preferred with it. The links are pointers and cannot be saved, so they are
 * written as a text of sizes and turned back into links in FixUp, once the collection has its
 * widths. Setters report a modification only for a real change. Saving and restoring handle the
 * base class first and must keep the same order.
 */
#include "Dimension.h"

#include <cmath>

#include "VeskDimensionsCollection.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(DimensionClass, VeskObjectClass)
VESK_CLASS_IMPL(WidthDimensionClass, DimensionClass)
VESK_CLASS_IMPL(DepthDimensionClass, DimensionClass)

namespace {
// Differences up to 0.000001 count as no change, so rounding noise, such as 90 becoming
// 90.0000005, does not mark the object as modified.
bool RealChanged(double a, double b) { return std::fabs(a - b) > 1e-6; }
}  // namespace

DimensionClass::DimensionClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void DimensionClass::setSize(double value) {
  if (!RealChanged(dimensionData.Size, value)) return;
  dimensionData.Size = value;
  SetModified();
}

void DimensionClass::setUnderSize(double value) {
  if (!RealChanged(dimensionData.UnderSize, value)) return;
  dimensionData.UnderSize = value;
  SetModified();
}

void DimensionClass::setPreference(bool value) {
  if (dimensionData.Preference == value) return;
  dimensionData.Preference = value;
  SetModified();
}

// Zero and negative sizes fail. The warning is recorded even when showError is false, so a silent
// check still leaves its trace. The undersize plays no part.
bool DimensionClass::Validate(bool showError) {
  if (dimensionData.Size > 0) return true;
  if (showError) ShowMessageNoDimmer(QStringLiteral("Dimension size must be set to the value greater than 0."));
  RegisterInputWarning(icc_TimberMaterial);
  return false;
}

void DimensionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another type still receives the base properties. The values go through the
  // setters, so a target that already has them is not marked as modified by them.
  auto* dimension = dynamic_cast<DimensionClass*>(target);
  if (!dimension) return;
  dimension->setSize(size());
  dimension->setUnderSize(underSize());
  dimension->setPreference(preference());
}

void DimensionClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, dimensionData);
}

void DimensionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, dimensionData, "DimensionClass");
}

void DimensionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  DimensionSaveDataTypeFields().SaveAttributes(&dimensionData, attributes);
}

void DimensionClass::RestoreAttribute(const QString& name, const QString& value) {
  // The dimension's own fields are tried first, and a name they do not know goes on to the base
  // class.
  if (!DimensionSaveDataTypeFields().RestoreAttribute(&dimensionData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- depths ----

DepthDimensionClass::DepthDimensionClass(VeskObjectClass* parent) : DimensionClass(parent) {}

void DepthDimensionClass::CreateLists() {
  DimensionClass::CreateLists();
  p_PreferredWidths.Clear();
}

void DepthDimensionClass::AddPreferredWidth(WidthDimensionClass* width) {
  // Null and repeated widths are ignored without a modification, which also makes relinking the
  // same text twice harmless.
  if (!width || IsPreferredWidth(width)) return;
  p_PreferredWidths.Add(width);
  SortPreferredWidthsList();
  SetModified();
}

void DepthDimensionClass::RemovePreferredWidth(WidthDimensionClass* width) {
  p_PreferredWidths.Remove(width);
  SetModified();
}

void DepthDimensionClass::SortPreferredWidthsList() {
  std::vector<WidthDimensionClass*> widths(p_PreferredWidths.begin(), p_PreferredWidths.end());
  // The stable sort keeps widths of equal size in the order in which they were added.
  std::stable_sort(widths.begin(), widths.end(),
                   [](const WidthDimensionClass* a, const WidthDimensionClass* b) { return a->size() < b->size(); });
  // Clearing the list and adding the same pointers again works only because the list does not own
  // the widths.
  p_PreferredWidths.Clear();
  for (auto* w : widths) p_PreferredWidths.Add(w);
}

void DepthDimensionClass::StorePreferredWidthsText() {
  QString text;
  for (const auto* width : p_PreferredWidths) {
    const QString item = XMLRealText(width->size()) + QLatin1Char(' ');
    // Stops before the first size that no longer fits, so a number is never cut in half. As the
    // list is sorted by size, the widths left out are the largest. The trailing space counts
    // towards the length.
    if (text.size() + item.size() > qsizetype(str128::MaxLength)) break;
    text += item;
  }
  depthData.PreferredWidths.Assign(text);
}

void DepthDimensionClass::RelinkPreferredWidths() {
  auto* collection = dynamic_cast<VeskDimensionsCollectionClass*>(parent());
  if (!collection) return;
  const bool modifySelf = saveData.ModifySelf;
  // AddPreferredWidth calls SetModified; with ModifySelf off, relinking is not treated as an edit.
  // The previous value is put back at the end, since a caller may have switched it off already.
  saveData.ModifySelf = false;
  const QStringList parts = preferredWidthsText().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    double size = 0;
    // A part that is not a number, or a size the collection does not have, is skipped and the rest
    // are still linked.
    if (!TextToReal(part, size)) continue;
    if (auto* width = collection->GetExactWidth(size)) AddPreferredWidth(width);
  }
  saveData.ModifySelf = modifySelf;
}

// SaveIt writes the text as it stands, so it has to be refreshed here before the record is saved.
void DepthDimensionClass::StoreSaveData() {
  DimensionClass::StoreSaveData();
  StorePreferredWidthsText();
}

void DepthDimensionClass::FixUp() {
  DimensionClass::FixUp();
  // This cannot happen while reading, because the widths a depth refers to may not have been
  // restored by then.
  RelinkPreferredWidths();
}

void DepthDimensionClass::SaveIt(VeskMemoryStream& stream) {
  DimensionClass::SaveIt(stream);
  WriteSaveRecord(stream, depthData);
}

void DepthDimensionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  DimensionClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, depthData, "DepthDimensionClass");
}

void DepthDimensionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  DimensionClass::SaveXMLAttributes(attributes);
  // The XML path refreshes the text itself and does not rely on StoreSaveData having run.
  StorePreferredWidthsText();
  attributes.AddText(QStringLiteral("PreferredWidths"), preferredWidthsText());
}

// Only the text is taken over here; the links follow in FixUp.
void DepthDimensionClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"PreferredWidths"))
    depthData.PreferredWidths.Assign(DecodeXMLText(value));
  else
    DimensionClass::RestoreAttribute(name, value);
}
