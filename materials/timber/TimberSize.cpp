/*
 * Works out the section area, cost and embodied energy of one timber size, and saves and restores
 * its record. Rates and density come from the owning grade and the shape from the owning material,
 * both found through the parent chain at each call, so nothing is cached here. Cost and energy
 * both build on the area unless the user's values are applied.
 */
#include "TimberSize.h"

#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskMaths.h"
#include "VeskTimberSetters.h"

VESK_CLASS_IMPL(TimberSizeClass, VeskObjectClass)

TimberSizeClass::TimberSizeClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

#define CALC \
  SetModified();  \
  SetToCalculate()
VESK_REAL_SETTER(TimberSizeClass, setUserCost, sizeData, UserCost, CALC)
VESK_REAL_SETTER(TimberSizeClass, setUserEnergy, sizeData, UserEnergy, CALC)
VESK_VALUE_SETTER(TimberSizeClass, setApplyUserCost, bool, sizeData, ApplyUserCost, SetModified())

double TimberSizeClass::area() const {
  // A round size of depth 100 gives about 7854 mm²; its width is ignored.
  const auto* material = GetParent<TimberMaterialClass>();
  if (material && material->typeOfTimber() == RT) return double(sizeData.Depth * sizeData.Depth * VeskPi / 4);
  return sizeData.Depth * sizeData.Width;
}

double TimberSizeClass::cost() const {
  if (sizeData.ApplyUserCost) return sizeData.UserCost;
  const auto* grade = GetParent<TimberGradeClass>();
  if (!grade || !GetParent<TimberMaterialClass>()) return 0;
  // The division turns mm² into m²: 90 x 45 is 4050 mm², which at 600 per cubic metre costs 2.43
  // per metre.
  return grade->costPer() * area() / 1000000.0;
}

double TimberSizeClass::energy() const {
  // The one ApplyUserCost switch governs energy as well as cost.
  if (sizeData.ApplyUserCost) return sizeData.UserEnergy;
  const auto* grade = GetParent<TimberGradeClass>();
  if (!grade || !GetParent<TimberMaterialClass>()) return 0;
  return grade->embodiedEnergy() * (area() * grade->density()) / 1000000.0;
}

void TimberSizeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, sizeData);
}

void TimberSizeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // Base data first, then the record, the same order as SaveIt writes them.
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, sizeData, "TimberSizeClass");
}

void TimberSizeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  TimberSizeSaveDataTypeFields().SaveAttributes(&sizeData, attributes);
}

void TimberSizeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!TimberSizeSaveDataTypeFields().RestoreAttribute(&sizeData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
