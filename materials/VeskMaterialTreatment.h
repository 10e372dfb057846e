#pragma once
// The link of a library material to one library treatment, by name, with
// whether the treatment applies by default.
#include <cstdint>

#include "VeskFieldTable.h"
#include "VeskTreatment.h"

#define VESK_FIELDS_VeskMaterialTreatment(X)                         \
  X(str80, TreatmentName, {}, "TreatmentName", IfChanged)            \
  X(bool, ToApply, false, "ToApply", IfChanged)                      \
  X(SpanMaterialTypeSet, MaterialType, smt_Timber, "MaterialType", IfChanged)
VESK_RECORD(VeskMaterialTreatmentSaveDataType, VESK_FIELDS_VeskMaterialTreatment)

class VeskMaterialTreatmentClass : public VeskObjectClass {
  VESK_CLASS(VeskMaterialTreatmentClass)
 public:
  explicit VeskMaterialTreatmentClass(VeskObjectClass* parent);
  ~VeskMaterialTreatmentClass() override;

  // The linked library treatment; none while no treatment of the stored
  // name is known (never one that has been freed).
  VeskTreatmentClass* treatment() const { return p_Treatment; }
  // Links the treatment and stores its name (cleared for none).
  void setTreatment(VeskTreatmentClass* value);
  // The linked treatment's current name; empty without a link.
  QString treatmentName() const { return p_Treatment ? p_Treatment->name() : QString(); }
  // The name kept for re-linking.
  QString storedTreatmentName() const { return linkData.TreatmentName.ToString(); }
  bool toApply() const { return linkData.ToApply; }
  void setToApply(bool value);
  SpanMaterialTypeSet materialType() const { return linkData.MaterialType; }
  void setMaterialType(SpanMaterialTypeSet value);

  // Re-links by the stored name in the library of the material type.
  void FixUp() override;
  // The stored name follows the linked treatment's current name.
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskMaterialTreatmentSaveDataType linkData;

 protected:
  // The libraries the link looks its name up in.
  virtual IVeskMaterialLibraries* FindLibraries() const;
  void Relink(IVeskMaterialLibraries* libraries);

 private:
  friend class VeskTreatmentClass;
  void Attach(VeskTreatmentClass* treatment);
  VeskTreatmentClass* p_Treatment = nullptr;
};

// The same link in an element's material choice: it finds the libraries
// through the choice.
class VeskMaterialDataTreatmentClass : public VeskMaterialTreatmentClass {
  VESK_CLASS(VeskMaterialDataTreatmentClass)
 public:
  using VeskMaterialTreatmentClass::VeskMaterialTreatmentClass;

 protected:
  IVeskMaterialLibraries* FindLibraries() const override;
};

using VeskMaterialTreatmentListClass = VeskOwningList<VeskMaterialTreatmentClass>;
using VeskMaterialDataTreatmentListClass = VeskOwningList<VeskMaterialDataTreatmentClass>;
