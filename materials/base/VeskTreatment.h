#pragma once
// Library treatments (preservative treatment of timber, painting or
// galvanising of steel, finishes of concrete) with a description and unit
// costs, and the links by which materials and element choices refer to them
// by name.
#include <cmath>
#include <cstdint>
#include <vector>

#include "VeskFieldTable.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialTypes.h"
#include "VeskObject.h"

class VeskMaterialTreatmentClass;

// The description keeps its line breaks as "#13#10" in memory.
#define VESK_FIELDS_VeskTreatment(X)                        \
  X(str255, Description, {}, "", Never)                     \
  X(double, CostPerMeter, 0.0, "CostPerMeter", IfChanged)   \
  X(double, CostPerMeter2, 0.0, "CostPerMeter2", IfChanged) \
  X(double, CostPerMeter3, 0.0, "CostPerMeter3", IfChanged) \
  X(double, CostPerTonne, 0.0, "CostPerTonne", IfChanged)
VESK_RECORD(VeskTreatmentSaveDataType, VESK_FIELDS_VeskTreatment)

class VeskTreatmentClass : public VeskObjectClass {
  VESK_CLASS(VeskTreatmentClass)
 public:
  explicit VeskTreatmentClass(VeskObjectClass* parent);
  // Links to the treatment lose it (and keep its name) when it goes.
  ~VeskTreatmentClass() override;

  QString description() const { return treatmentData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(treatmentData.Description, value); }
  double costPerMeter() const { return treatmentData.CostPerMeter; }
  void setCostPerMeter(double value) { if (std::abs(treatmentData.CostPerMeter - value) > 1e-6) { treatmentData.CostPerMeter = value; SetModified(); } }
  double costPerMeter2() const { return treatmentData.CostPerMeter2; }
  void setCostPerMeter2(double value) { if (std::abs(treatmentData.CostPerMeter2 - value) > 1e-6) { treatmentData.CostPerMeter2 = value; SetModified(); } }
  double costPerMeter3() const { return treatmentData.CostPerMeter3; }
  void setCostPerMeter3(double value) { if (std::abs(treatmentData.CostPerMeter3 - value) > 1e-6) { treatmentData.CostPerMeter3 = value; SetModified(); } }
  double costPerTonne() const { return treatmentData.CostPerTonne; }
  void setCostPerTonne(double value) { if (std::abs(treatmentData.CostPerTonne - value) > 1e-6) { treatmentData.CostPerTonne = value; SetModified(); } }

  // The description with real line breaks (CR LF), blank pieces dropped.
  QString GetDecodedDescription() const;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskTreatmentSaveDataType treatmentData;

 private:
  friend class VeskMaterialTreatmentClass;
  std::vector<VeskMaterialTreatmentClass*> p_Links;  // not owned
};

class VeskTimberTreatmentClass : public VeskTreatmentClass {
  VESK_CLASS(VeskTimberTreatmentClass)
 public:
  using VeskTreatmentClass::VeskTreatmentClass;
};
class VeskSteelTreatmentClass : public VeskTreatmentClass {
  VESK_CLASS(VeskSteelTreatmentClass)
 public:
  using VeskTreatmentClass::VeskTreatmentClass;
};
class VeskConcreteTreatmentClass : public VeskTreatmentClass {
  VESK_CLASS(VeskConcreteTreatmentClass)
 public:
  using VeskTreatmentClass::VeskTreatmentClass;
};

using VeskTimberTreatmentListClass = VeskOwningList<VeskTimberTreatmentClass>;
using VeskSteelTreatmentListClass = VeskOwningList<VeskSteelTreatmentClass>;
using VeskConcreteTreatmentListClass = VeskOwningList<VeskConcreteTreatmentClass>;
