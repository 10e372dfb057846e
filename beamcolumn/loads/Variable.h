/*
 * Declares one record shared by both kinds of variable, the classes that give it a unit, and the
 * collection that owns them. Callers create variables through the collection and fill them with
 * the setters, which mark changes, or from a legacy record, which does not. Variables refer to the
 * design-variable table by code, and the collection offers queries to find a code already in use
 * but does not refuse duplicates itself.
 */
#pragma once
// The design variables a member's user gives values to: dimension variables
// (lengths, spacings, areas, angles) and load variables, each naming a code
// of the design-variable table.
#include "VeskCompLoadTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

// Both units have an empty name and Never because the derived classes write them to XML by hand.
// VariableClass::RestoreAttribute reads them back under "DimensionUnit" and "LoadUnit".
#define VESK_FIELDS_Variable(X)                                                       \
  X(Variables, Code, SPN, "Code", IfChanged)                                               \
  X(str255, Description, str255(), "Description", IfChanged)                          \
  X(double, VariableValue, 0.0, "VariableValue", IfChanged)                           \
  X(TDimensionUnits, DimensionUnit, TDimensionUnits::degrees, "", Never)              \
  X(TLoadUnits, LoadUnit, TLoadUnits::kPa, "", Never)
VESK_RECORD(VariableSaveDataType, VESK_FIELDS_Variable)

// A variable record of the older program's variable files.
struct TLegacyDimensionVariableRec {
  Variables Code = SPN;
  QString Description;
  double value = 0;
  TDimensionUnits Units = TDimensionUnits::degrees;
};
// Units and value stand in the opposite order to the dimension record, so a positional initialiser
// cannot be carried from one to the other.
struct TLegacyLoadVariableRec {
  Variables Code = SPN;
  QString Description;
  TLoadUnits Units = TLoadUnits::kPa;
  double value = 0;
};

// Holds what both kinds share. It has no unit accessor, though its record has both unit fields.
class VariableClass : public VeskObjectClass {
  VESK_CLASS(VariableClass)
 public:
  explicit VariableClass(VeskObjectClass* parent);

  Variables code() const { return variableData.Code; }
  void setCode(Variables value);
  QString description() const { return variableData.Description.ToString(); }
  void setDescription(const QString& value);
  double value() const { return variableData.VariableValue; }
  // Marks the variable modified and due for calculation when the value differs; the unit is
  // neither consulted nor converted.
  void setValue(double value);
  // The code's name in the design-variable table ("LW2").
  QString codeName() const;
  bool hasChanged() const override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Public, so code that writes here directly must raise the modified and calculate marks itself
  // if they are wanted.
  VariableSaveDataType variableData;
};

class DimensionVariableClass : public VariableClass {
  VESK_CLASS(DimensionVariableClass)
 public:
  using VariableClass::VariableClass;
  TDimensionUnits units() const { return variableData.DimensionUnit; }
  // Changes the unit alone: 5 stays 5 and is now read in the new unit.
  void setUnits(TDimensionUnits value);
  void SetPropertiesFromRecord(const TLegacyDimensionVariableRec& record);
  // Adds the unit to the base test: anything but degrees counts as a change.
  bool hasChanged() const override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
};

class LoadVariableClass : public VariableClass {
  VESK_CLASS(LoadVariableClass)
 public:
  using VariableClass::VariableClass;
  TLoadUnits units() const { return variableData.LoadUnit; }
  void setUnits(TLoadUnits value);
  void SetPropertiesFromRecord(const TLegacyLoadVariableRec& record);
  // Here the unit that counts as unchanged is kPa.
  bool hasChanged() const override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
};

// Keeps dimensions and loads apart, so a code is checked for reuse within its own list.
class VariableCollectionClass : public VeskObjectClass {
  VESK_CLASS(VariableCollectionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  DimensionVariableClass* CreateAndAddDimensionVariable();
  LoadVariableClass* CreateAndAddLoadVariable();
  // The list owns the variable, so the caller's pointer should not be used after removal.
  void RemoveDimensionVariable(DimensionVariableClass* variable) { p_Dimensions.Remove(variable); }
  void RemoveLoadVariable(LoadVariableClass* variable) { p_Loads.Remove(variable); }
  // Positions start at 1, as the paste loop and the numbering use them.
  DimensionVariableClass* GetDimensionVariable(int i) const { return p_Dimensions.GetItem(i); }
  LoadVariableClass* GetLoadVariable(int i) const { return p_Loads.GetItem(i); }
  int numberOfDimensionVariables() const { return p_Dimensions.count(); }
  int numberOfLoadVariables() const { return p_Loads.count(); }
  int IndexOfDimensionVariable(const DimensionVariableClass* variable) const { return p_Dimensions.IndexOf(variable); }
  bool DimensionVariableDefined(Variables code) const;
  // Another variable of the list than the given one has the code.
  bool DimensionVariableAlreadyUsed(Variables code, const DimensionVariableClass* variable) const;
  // Pass the variable being edited so that its own code is not reported as a clash.
  bool LoadVariableAlreadyUsed(Variables code, const LoadVariableClass* variable) const;
  // By the code's name in the variable table, ignoring case.
  DimensionVariableClass* GetDimensionVariableByName(const QString& name) const;
  bool hasChanged() const override;

  void RenumberComponents() override;
  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  // Takes ownership of the child; null is ignored.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

 private:
  VeskOwningList<DimensionVariableClass> p_Dimensions;
  VeskOwningList<LoadVariableClass> p_Loads;
};
