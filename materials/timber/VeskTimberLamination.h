#pragma once
// The strength factor of one way of joining the laminations of a member.
// The timber library keeps one per joining type; an element's timber data
// links to the one of the type it uses.
#include "VeskMaterialTypes.h"
#include "VeskObject.h"

#pragma pack(push, 4)
struct VeskTimberLaminationSaveDataType {
  std::int32_t recordSize = 0;
  double LaminationFactor = 0.0;
  LaminationTypeSet LaminationType = lt_None;
};
#pragma pack(pop)

class VeskTimberLaminationClass : public VeskObjectClass {
  VESK_CLASS(VeskTimberLaminationClass)
 public:
  explicit VeskTimberLaminationClass(VeskObjectClass* parent);

  double laminationFactor() const { return laminationData.LaminationFactor; }
  void setLaminationFactor(double value);
  LaminationTypeSet laminationType() const { return laminationData.LaminationType; }
  void setLaminationType(LaminationTypeSet value);

  // The factor of the library's standard lamination of the type.
  static double StandardFactor(LaminationTypeSet type);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskTimberLaminationSaveDataType laminationData;
};

using VeskTimberLaminationListClass = VeskOwningList<VeskTimberLaminationClass>;
