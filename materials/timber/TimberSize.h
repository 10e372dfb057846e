#pragma once
// One depth by width size of a timber grade, with its cost and embodied
// energy per metre.
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_TimberSize(X)                       \
  X(double, Depth, 0.0, "Depth", Always)                \
  X(double, Width, 0.0, "Width", Always)                \
  X(double, UserCost, 0.0, "UserCost", Always)          \
  X(double, UserEnergy, 0.0, "UserEnergy", Always)      \
  X(bool, ApplyUserCost, false, "ApplyUserCost", Always)
VESK_RECORD(TimberSizeSaveDataType, VESK_FIELDS_TimberSize)

class TimberSizeClass : public VeskObjectClass {
  VESK_CLASS(TimberSizeClass)
 public:
  explicit TimberSizeClass(VeskObjectClass* parent);

  double depth() const { return sizeData.Depth; }  // for round timber the diameter
  void setDepth(double value) { sizeData.Depth = value; }
  double width() const { return sizeData.Width; }
  void setWidth(double value) { sizeData.Width = value; }
  double userCost() const { return sizeData.UserCost; }
  void setUserCost(double value);
  double userEnergy() const { return sizeData.UserEnergy; }
  void setUserEnergy(double value);
  bool applyUserCost() const { return sizeData.ApplyUserCost; }
  void setApplyUserCost(bool value);

  // Per metre of length: the user's values when applied, else the grade's
  // rate per cubic metre (cost) or per kilogram (energy) times the section
  // area; 0 without an owning material.
  double cost() const;
  double energy() const;
  // mm²: a circle of diameter Depth for round timber, else Depth x Width.
  double area() const;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  TimberSizeSaveDataType sizeData;
};

class TimberSizeListClass : public VeskOwningList<TimberSizeClass> {};
