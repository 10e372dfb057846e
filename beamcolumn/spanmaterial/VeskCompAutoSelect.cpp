#include "VeskCompAutoSelect.h"

#include <algorithm>

#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompAutoSelectItemClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompAutoSelectClass, VeskObjectClass)

std::span<const char* const> VeskEnumNames(AutoSelectTypeSet) {
  static const char* const names[] = {"ast_Timber", "ast_ITimber", "ast_RoundTimber",
                                      "ast_Steel",  "ast_Concrete", "ast_None"};
  return names;
}

std::span<const char* const> VeskEnumNames(AutoSelectItemTypeSet) {
  static const char* const names[] = {"asit_TimberDepth",    "asit_TimberWidth",    "asit_TimberGrade",
                                      "asit_TimberNumberOf", "asit_TimberRoundMin", "asit_TimberRoundMax",
                                      "asit_TimberICode",    "asit_SteelSize",      "asit_SteelGrade",
                                      "asit_SteelNumberOf",  "asit_ConcreteSize",   "asit_ConcreteGrade",
                                      "asit_ConcreteNumberOf", "asit_None"};
  return names;
}

QString AutoSelectItemCaptions(AutoSelectItemTypeSet item) {
  static const char* const captions[] = {"Depth",  "Width", "Grade", "Number of", "Min diameter",
                                         "Max diameter", "Code", "Size", "Grade", "Number of",
                                         "Size", "Grade", "Number of", "None"};
  return QString::fromLatin1(captions[item <= asit_None ? item : asit_None]);
}

// ---- one step ----

void VeskCompAutoSelectItemClass::setOrderIndex(std::int32_t value) {
  if (itemData.OrderIndex == value) return;
  itemData.OrderIndex = value;
  SetModified();
}

void VeskCompAutoSelectItemClass::setApply(bool value) {
  if (itemData.Apply == value) return;
  itemData.Apply = value;
  SetModified();
}

void VeskCompAutoSelectItemClass::setSelectType(AutoSelectItemTypeSet value) {
  if (itemData.SelectType == value) return;
  itemData.SelectType = value;
  SetModified();
}

void VeskCompAutoSelectItemClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompAutoSelectItemClass*>(target);
  if (!to) return;
  to->setOrderIndex(orderIndex());
  to->setApply(apply());
  to->setSelectType(selectType());
}

void VeskCompAutoSelectItemClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, itemData);
}

void VeskCompAutoSelectItemClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, itemData, "VeskCompAutoSelectItemClass");
}

void VeskCompAutoSelectItemClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompAutoSelectItemSaveDataTypeFields().SaveAttributes(&itemData, attributes);
}

void VeskCompAutoSelectItemClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskCompAutoSelectItemSaveDataTypeFields().RestoreAttribute(&itemData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- setup ----

VeskCompAutoSelectClass::VeskCompAutoSelectClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

std::unique_ptr<VeskCompAutoSelectClass> VeskCompAutoSelectClass::CreateAutoSelect(VeskObjectClass* parent,
                                                                                 AutoSelectTypeSet kind) {
  auto setup = std::make_unique<VeskCompAutoSelectClass>(parent);
  setup->autoData.SelectType = kind;
  std::vector<AutoSelectItemTypeSet> steps;
  switch (kind) {
    case ast_Timber:
      steps = {asit_TimberDepth, asit_TimberWidth, asit_TimberGrade, asit_TimberNumberOf};
      break;
    case ast_ITimber:
      steps = {asit_TimberICode, asit_TimberNumberOf};
      break;
    case ast_RoundTimber:
      steps = {asit_TimberRoundMin, asit_TimberRoundMax, asit_TimberGrade};
      break;
    case ast_Steel:
      steps = {asit_SteelSize, asit_SteelGrade, asit_SteelNumberOf};
      break;
    case ast_Concrete:
      steps = {asit_ConcreteSize, asit_ConcreteGrade, asit_ConcreteNumberOf};
      break;
    case ast_None:
      break;
  }
  for (AutoSelectItemTypeSet step : steps) {
    VeskCompAutoSelectItemClass* item = setup->CreateAndAddVeskCompAutoSelectItem();
    item->itemData.SelectType = step;
    item->saveData.Name.Assign(AutoSelectItemCaptions(step));
  }
  return setup;
}

VeskCompAutoSelectItemClass* VeskCompAutoSelectClass::CreateAndAddVeskCompAutoSelectItem() {
  return p_Items.Add(std::make_unique<VeskCompAutoSelectItemClass>(this));
}

VeskCompAutoSelectItemClass* VeskCompAutoSelectClass::GetAutoSelectItem(int index) const {
  return p_Items.GetItem(index);
}

void VeskCompAutoSelectClass::SwapItems(int i, int j) {
  if (i <= 0 || i > p_Items.count()) VeskListDetail::RaiseIndexOutOfBounds(i - 1);
  if (j <= 0 || j > p_Items.count()) VeskListDetail::RaiseIndexOutOfBounds(j - 1);
  if (i == j) return;
  const int a = std::min(i, j);
  const int b = std::max(i, j);
  p_Items.Move(a, b);      // the first goes to the later place, the rest move up
  p_Items.Move(b - 1, a);  // and the later one to the first place
}

void VeskCompAutoSelectClass::setSelectType(AutoSelectTypeSet value) { Store(autoData.SelectType, value); }
void VeskCompAutoSelectClass::setAllDepth(bool value) { Store(autoData.AllDepth, value); }
void VeskCompAutoSelectClass::setAllWidth(bool value) { Store(autoData.AllWidth, value); }
void VeskCompAutoSelectClass::setAllNumberOf(bool value) { Store(autoData.AllNumberOf, value); }
void VeskCompAutoSelectClass::setMinDepth(std::int32_t value) { Store(autoData.MinDepth, value); }
void VeskCompAutoSelectClass::setMinWidth(std::int32_t value) { Store(autoData.MinWidth, value); }
void VeskCompAutoSelectClass::setMinNumberOf(std::int32_t value) { Store(autoData.MinNumberOf, value); }
void VeskCompAutoSelectClass::setMaxDepth(std::int32_t value) { Store(autoData.MaxDepth, value); }
void VeskCompAutoSelectClass::setMaxWidth(std::int32_t value) { Store(autoData.MaxWidth, value); }
void VeskCompAutoSelectClass::setMaxNumberOf(std::int32_t value) { Store(autoData.MaxNumberOf, value); }

void VeskCompAutoSelectClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompAutoSelectClass*>(target);
  if (!to) return;
  to->setSelectType(selectType());
  to->setAllDepth(allDepth());
  to->setAllWidth(allWidth());
  to->setAllNumberOf(allNumberOf());
  to->setMinDepth(minDepth());
  to->setMinWidth(minWidth());
  to->setMinNumberOf(minNumberOf());
  to->setMaxDepth(maxDepth());
  to->setMaxWidth(maxWidth());
  to->setMaxNumberOf(maxNumberOf());
  for (const auto& item : p_Items) item->PastePropertiesTo(to->CreateAndAddVeskCompAutoSelectItem(), true);
}

void VeskCompAutoSelectClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Items.Clear();
}

void VeskCompAutoSelectClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& item : p_Items) item->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompAutoSelectClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, autoData);
}

void VeskCompAutoSelectClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, autoData, "VeskCompAutoSelectClass");
}

void VeskCompAutoSelectClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskFieldDetail::WriteEnumValue("SelectType", autoData.SelectType, ast_None, VeskEnumNames(AutoSelectTypeSet{}),
                                  VeskWriteRule::IfChanged, attributes);
  VeskCompAutoSelectSaveDataTypeFields().SaveAttributes(&autoData, attributes);
}

void VeskCompAutoSelectClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& item : p_Items) item->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompAutoSelectClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"SelectType")) {
    const int v = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(AutoSelectTypeSet{}));
    if (v >= 0) autoData.SelectType = AutoSelectTypeSet(v);
  } else if (!VeskCompAutoSelectSaveDataTypeFields().RestoreAttribute(&autoData, name, value)) {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

void VeskCompAutoSelectClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCompAutoSelectItemClass::StaticClassInfo())) {
    child->setParent(this);
    p_Items.Add(std::unique_ptr<VeskCompAutoSelectItemClass>(static_cast<VeskCompAutoSelectItemClass*>(child.release())));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}
