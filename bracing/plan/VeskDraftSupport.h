#pragma once
// A point inside a framing span where it rests on something crossing it (a
// lower span or a supporting wall); owned by the span, named "Support n".
#include "VeskCompMemberTypes.h"
#include "VeskFieldTable.h"
#include "VeskNode.h"
#include "VeskObjectList.h"

class VeskSystemDataClass;

#define VESK_FIELDS_VeskDraftSupport(X)                               \
  X(std::int32_t, RefCount, 0, "", Never)                             \
  X(bool, IsDesigned, false, "", Never)                               \
  X(bool, ToIgnore, false, "", Never)                                 \
  X(MemberSupportTypeSet, SupportType, mst_Pin, "SupportType", IfChanged) \
  X(std::int32_t, Distance, 0, "Distance", Always)
VESK_RECORD(VeskDraftSupportSaveDataType, VESK_FIELDS_VeskDraftSupport)

class VeskDraftSupportClass : public VeskNodeClass {
  VESK_CLASS(VeskDraftSupportClass)
 public:
  using VeskNodeClass::VeskNodeClass;

  MemberSupportTypeSet supportType() const { return supportData.SupportType; }
  // A new value marks the support modified, to redraw and to calculate.
  void setSupportType(MemberSupportTypeSet value);
  // Whole mm from the owning span's I node; refreshed with the span's texts.
  std::int32_t distance() const { return supportData.Distance; }
  void setDistance(std::int32_t value) { supportData.Distance = value; }
  bool canMove() const { return true; }
  // A square of the node marker's radius turned with the owning span, in the
  // node's pen, outline only, not clickable; drawn by its span alone.
  using VeskNodeClass::DrawOnPlane;
  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskDraftSupportSaveDataType supportData;
};

using VeskDraftSupportListClass = VeskOwningList<VeskDraftSupportClass>;
