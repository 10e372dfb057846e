/*
 * Holds a weld type's values in one record and moves that record whole to snapshots and field by
 * field to XML attributes. The setters here act only on a real change: they mark the weld
 * modified, and those for strength, style and category also ask for recalculation. The second
 * class carries just a weld name in the same snapshot form. Destroying a weld reports its address
 * to the open library watches, so a link to it can be told from a link to a newer weld.
 */
#include "VeskWeld.h"

#include "VeskLibraryItemWatch.h"
#include "VeskMessageDialogs.h"
#include "VeskXMLWriter.h"
#include "WeldDataSet.h"

VESK_CLASS_IMPL(VeskWeldClass, VeskObjectClass)
VESK_CLASS_IMPL(WeldDataSetClass, VeskObjectClass)

VeskWeldClass::~VeskWeldClass() { VeskLibraryItemWatch::Freed(this); }

VeskWeldClass::VeskWeldClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // The starting values come from the field table: strength 410 and sizes 2 to 20, which
  // GetValidationText accepts as they stand.
  ResetRecordBytes(weldData, [](auto& r) { VeskWeldSaveDataTypeFields().ResetToDefaults(&r); });
}

void VeskWeldClass::setTensileStress(std::int32_t value) {
  if (weldData.TensileStress == value) return;
  weldData.TensileStress = value;
  SetModified();
  SetToCalculate();
}

void VeskWeldClass::setStyle(WeldStyleTypeSet value) {
  if (weldData.Style == value) return;
  weldData.Style = value;
  SetModified();
  SetToCalculate();
}

// A size limit, like the sort number, marks the weld modified but asks for no recalculation.
void VeskWeldClass::setMinSize(std::int32_t value) {
  if (weldData.MinSize == value) return;
  weldData.MinSize = value;
  SetModified();
}

void VeskWeldClass::setMaxSize(std::int32_t value) {
  if (weldData.MaxSize == value) return;
  weldData.MaxSize = value;
  SetModified();
}

void VeskWeldClass::setCategory(WeldCategoryTypeSet value) {
  if (weldData.Category == value) return;
  weldData.Category = value;
  SetModified();
  SetToCalculate();
}

void VeskWeldClass::setSortNumber(std::int32_t value) {
  if (weldData.SortNumber == value) return;
  weldData.SortNumber = value;
  SetModified();
}

QString VeskWeldClass::GetValidationText() const {
  const VeskWeldSaveDataType& w = weldData;
  // Strength 10 is refused; 11 and 1000 pass.
  if (w.TensileStress <= 10 || w.TensileStress > 1000)
    return QStringLiteral("The value for Tensile Stress must be greater than 10 and less or equal 1000.");
  // Tested before the single ranges, so a minimum of 21 with a maximum of 20 yields this message
  // and not the one about the minimum.
  if (w.MaxSize < w.MinSize)
    return QStringLiteral("The value for Maximum weld size must be greater than or equal to Minimum weld size.");
  if (w.MinSize < 2 || w.MinSize > 20)
    return QStringLiteral("The value for Minimum weld size must be greater than 1 and less or equal 20.");
  if (w.MaxSize < 2 || w.MaxSize > 20)
    return QStringLiteral("The value for Maximum weld size must be greater than 1 and less or equal 20.");
  return QString();
}

bool VeskWeldClass::ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  if (showError) ShowMessageDialog(owner, systemData, text);
  return false;
}

void VeskWeldClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskWeldClass*>(target);
  if (!t || t == this) return;
  // Sort number and import mark are not copied, so the target keeps its place in the user's order.
  t->setDescription(description());
  t->setTensileStress(tensileStress());
  t->setStyle(style());
  t->setMinSize(minSize());
  t->setMaxSize(maxSize());
  t->setCategory(category());
}

void VeskWeldClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, weldData);
}

// Reads in the order SaveIt writes: base part first, then the record.
void VeskWeldClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, weldData, "VeskWeldClass");
}

void VeskWeldClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskWeldSaveDataTypeFields().SaveAttributes(&weldData, attributes);
}

void VeskWeldClass::RestoreAttribute(const QString& name, const QString& value) {
  // The field table gets the first try; a name it does not know goes to the base class.
  if (!VeskWeldSaveDataTypeFields().RestoreAttribute(&weldData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- data set ----

WeldDataSetClass::WeldDataSetClass(VeskObjectClass* parent) : VeskObjectClass(parent) { setModifySelf(false); }

bool WeldDataSetClass::IsSameAs(const WeldDataSetClass* other) const {
  // A null other compares as different.
  return other && VeskSameText(weldName(), other->weldName());
}

void WeldDataSetClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<WeldDataSetClass*>(target)) t->setWeldName(weldName());
}

void WeldDataSetClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, dataSetData);
}

void WeldDataSetClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, dataSetData, "WeldDataSetClass");
}
