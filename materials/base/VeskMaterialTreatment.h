#pragma once
// The link of a library material to one library treatment, by name, with
// whether the treatment applies by default.
#include <cstdint>
#include <utility>
#include <vector>

#include <QStringList>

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

class VeskMaterialClass;

// The materials' treatment links across reading a library's treatments back
// from a snapshot. A renamed treatment comes back under its old name, so the
// links cannot go by the current name: each link notes the position its
// treatment had when the snapshot was taken (the library numbers its
// treatments then) and takes the name of the treatment read back at that
// position. A link whose treatment is not of the library, was added after
// the snapshot or shares its number keeps its stored name.
class VeskTreatmentLinkPositions {
 public:
  // Before the library's treatments go; Library owns the treatments.
  void Take(const VeskMaterialClass& material, const VeskObjectClass* library);
  // After the snapshot's treatments are read back in their order; sets the
  // stored names, which the links re-link by at the next FixUp.
  void Apply(const QStringList& restoredNames) const;

 private:
  struct Entry {
    VeskMaterialTreatmentClass* link;
    std::int32_t position;
  };
  std::vector<Entry> p_Entries;
  // The treatment holding each number, and the numbers held by two.
  std::vector<std::pair<std::int32_t, const VeskTreatmentClass*>> p_Holders;
  std::vector<std::int32_t> p_Shared;
};
