#pragma once
// The base plate under the axial support of a column: a material type, a
// length, and one timber and one steel base-plate choice, both kept at all
// times; the one of the current type counts.
#include <cstdint>
#include <memory>

#include "MaterialDataSet.h"
#include "VeskObject.h"

class QObject;
class VeskBasePlateSteelDataClass;
class VeskBasePlateTimberDataClass;
class VeskSystemDataClass;

#pragma pack(push, 4)
struct VeskCompAxialSupportMaterialDataSaveDataType {
  std::int32_t recordSize = 0;
  SpanMaterialTypeSet MaterialType = smt_Timber;
  double Length = 100;  // mm
};
#pragma pack(pop)

class VeskCompAxialSupportMaterialDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCompAxialSupportMaterialDataClass)
 public:
  explicit VeskCompAxialSupportMaterialDataClass(VeskObjectClass* parent);
  ~VeskCompAxialSupportMaterialDataClass() override;

  SpanMaterialTypeSet materialType() const { return plateData.MaterialType; }
  void setMaterialType(SpanMaterialTypeSet value);
  double length() const { return plateData.Length; }
  void setLength(double value);
  VeskBasePlateTimberDataClass* timber() const { return p_Timber.get(); }
  VeskBasePlateSteelDataClass* steel() const { return p_Steel.get(); }

  // That of the choice of the current type; false for another type.
  bool hasMissingData() const;
  // The owning member's mark; empty without one.
  QString memberName() const;
  // The plate as a page names it: "timber MGP Pine MGP10 70 x 35" or
  // "steel <material> <size> <grade>", each part it has; the type alone
  // without a material.
  QString description() const;

  // ---- holder protocol, through the choice of the current type ----
  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);
  bool HasSameMaterialDataForReplacement(const MaterialDataSetClass& set,
                                         const ReplaceMaterialDataRecord& replace) const;
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& replace) const {
    return HasSameMaterialDataForReplacement(set, replace);
  }
  // Only when HasSameMaterialDataForReplacement (set, replace) holds.
  void ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                           const ReplaceMaterialDataRecord& replace);
  // The replacement itself: the new set's type becomes the current one.
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& replace);
  bool HasSameMissingData(const VeskCompAxialSupportMaterialDataClass& other) const;
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  // The current choice's validation; false without a message for a type
  // that is neither timber nor steel.
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText, bool showError);

  // ---- change propagation ----
  // Also tells the owning member that its material data changed.
  void SetModified() override;
  void SetToRedraw() override;

  // ---- persistence ----
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Only the choice of the current type.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  // Both choices' linked names into their records.
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCompAxialSupportMaterialDataSaveDataType plateData;

 private:
  std::unique_ptr<VeskBasePlateTimberDataClass> p_Timber;
  std::unique_ptr<VeskBasePlateSteelDataClass> p_Steel;
};
