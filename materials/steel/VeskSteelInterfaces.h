#pragma once
// What steel sizes and grades read of the steel material that owns them.
// The steel material implements it; sizes and grades find it by walking
// their parents, so they build and test without the material itself.
#include "VeskCommonTypes.h"
#include "VeskMaterialTypes.h"

class VeskObjectClass;

class IVeskSteelMaterial {
 public:
  virtual ~IVeskSteelMaterial() = default;
  virtual SteelType typeOfSteel() const = 0;
  virtual double costPerTonne() const = 0;    // cost of one tonne
  virtual double embodiedEnergy() const = 0;  // per kilogram of mass
  // The residual stress class of the sections, for their slenderness limits.
  virtual ResidualStressTypeSet residualStressType() const = 0;
};

// The nearest ancestor of object (never object itself) that is a steel
// material; none when it has no such ancestor.
IVeskSteelMaterial* FindSteelMaterial(const VeskObjectClass* object);
// Its kind of section; NotDef without a steel material.
SteelType SteelTypeOf(const VeskObjectClass* object);
