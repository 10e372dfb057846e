/*
 * Lists the step's stored fields once in an X-macro, from which VESK_RECORD makes the save record
 * held as itemData. Getters read that record directly, while the setters, the stream pair and the
 * XML pair are methods of their own. The owning list at the end holds steps; OrderIndex is a
 * stored field, apart from a step's position there.
 */
#pragma once
// One step of an automatic size selection setup: the property it varies
// and whether it takes part.
#include "VeskFieldTable.h"
#include "VeskObject.h"

enum AutoSelectTypeSet : std::uint8_t { ast_Timber, ast_ITimber, ast_RoundTimber, ast_Steel, ast_Concrete, ast_None };
std::span<const char* const> VeskEnumNames(AutoSelectTypeSet);

// The kind sits in the record as a one-byte number, so a kind put in the middle shifts those after
// it: asit_SteelSize is 7 now and would become 8.
enum AutoSelectItemTypeSet : std::uint8_t {
  asit_TimberDepth,
  asit_TimberWidth,
  asit_TimberGrade,
  asit_TimberNumberOf,
  asit_TimberRoundMin,
  asit_TimberRoundMax,
  asit_TimberICode,
  asit_SteelSize,
  asit_SteelGrade,
  asit_SteelNumberOf,
  asit_ConcreteSize,
  asit_ConcreteGrade,
  asit_ConcreteNumberOf,
  asit_None
};
std::span<const char* const> VeskEnumNames(AutoSelectItemTypeSet);
// The caption a new step of the kind takes as its name.
QString AutoSelectItemCaptions(AutoSelectItemTypeSet item);

#define VESK_FIELDS_VeskCompAutoSelectItem(X)                 \
  X(std::int32_t, OrderIndex, 0, "OrderIndex", IfChanged)     \
  X(bool, Apply, false, "Apply", IfChanged)                   \
  X(AutoSelectItemTypeSet, SelectType, asit_None, "SelectType", IfChanged)
VESK_RECORD(VeskCompAutoSelectItemSaveDataType, VESK_FIELDS_VeskCompAutoSelectItem)

class VeskCompAutoSelectItemClass : public VeskObjectClass {
  VESK_CLASS(VeskCompAutoSelectItemClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Writers store a changed value and mark the step modified.
  std::int32_t orderIndex() const { return itemData.OrderIndex; }
  void setOrderIndex(std::int32_t value);
  bool apply() const { return itemData.Apply; }
  void setApply(bool value);
  AutoSelectItemTypeSet selectType() const { return itemData.SelectType; }
  void setSelectType(AutoSelectItemTypeSet value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Public: code that writes here directly goes past the setters and their modified mark.
  VeskCompAutoSelectItemSaveDataType itemData;
};

class VeskCompAutoSelectItemListClass : public VeskOwningList<VeskCompAutoSelectItemClass> {};
