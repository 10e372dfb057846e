#pragma once
// The reaction of a linked beam/column support for one load combination,
// named after the combination. The link rebuilds them from the member's
// results; they travel in snapshots and never reach the model file.
#include "VeskObject.h"
#include "VeskObjectList.h"

#pragma pack(push, 4)
struct ReactioDataSaveDataType {
  std::int32_t recordSize = 0;
  double Axial = 0;    // kN
  double ShearX = 0;   // kN, from the X-axis results
  double ShearY = 0;   // kN, from the Y-axis results
  double MomentX = 0;  // kN m
  double MomentY = 0;  // kN m
};
#pragma pack(pop)

class ReactioDataClass : public VeskObjectClass {
  VESK_CLASS(ReactioDataClass)
 public:
  explicit ReactioDataClass(VeskObjectClass* parent);

  double axial() const { return reactionData.Axial; }
  void setAxial(double v) { reactionData.Axial = v; }
  double shearX() const { return reactionData.ShearX; }
  void setShearX(double v) { reactionData.ShearX = v; }
  double shearY() const { return reactionData.ShearY; }
  void setShearY(double v) { reactionData.ShearY = v; }
  double momentX() const { return reactionData.MomentX; }
  void setMomentX(double v) { reactionData.MomentX = v; }
  double momentY() const { return reactionData.MomentY; }
  void setMomentY(double v) { reactionData.MomentY = v; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ReactioDataSaveDataType reactionData;
};

using ReactioDataListClass = VeskOwningList<ReactioDataClass>;
