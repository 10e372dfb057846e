#include "VeskBracingSystemData.h"

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingSystemDataClass, VeskSystemCommonDataClass)

namespace {
template <class T>
std::unique_ptr<T> Take(std::unique_ptr<VeskObjectClass>& child) {
  return std::unique_ptr<T>(static_cast<T*>(child.release()));
}
}  // namespace

VeskBracingSystemDataClass::VeskBracingSystemDataClass(VeskObjectClass* parent)
    : VeskSystemCommonDataClass(parent),
      p_ViewModelPosition(std::make_unique<VeskLastScreenPositionClass>(this)),
      p_ConstructionLinePen(std::make_unique<VeskConstructionLinePenClass>(this)),
      p_PipePen(std::make_unique<VeskPipePenClass>(this)),
      p_DrawingPlaneSystemData(std::make_unique<VeskDrawingPlaneSystemDataClass>(this)) {}

void VeskBracingSystemDataClass::setWallDefinitionName(const QString& value) {
  SetText(bracingData.WallDefinitionName, value);
}

void VeskBracingSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSystemCommonDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingSystemDataClass*>(target);
  if (!to) return;
  const VeskBracingSystemDataSaveDataType kept = to->bracingData;
  to->bracingData = bracingData;
  to->bracingData.recordSize = kept.recordSize;
  // The name goes through the setter so that a change marks the target.
  to->bracingData.WallDefinitionName = kept.WallDefinitionName;
  to->setWallDefinitionName(wallDefinitionName());
  auto& d = to->bracingData;
  d.ShowEndCutWallSpans2D = kept.ShowEndCutWallSpans2D;
  d.ViewDraftSpanOutline = kept.ViewDraftSpanOutline;
  d.ShowWallDetails = kept.ShowWallDetails;
  d.ShowWallAsType = kept.ShowWallAsType;
  d.ShowFloorAbove = kept.ShowFloorAbove;
  d.ShowFloorBelow = kept.ShowFloorBelow;
  d.OffsetX = kept.OffsetX;
  d.OffsetY = kept.OffsetY;
  d.MoveUp = kept.MoveUp;
  d.MoveLeft = kept.MoveLeft;
  d.MoveIToNew = kept.MoveIToNew;
  d.MoveJToNew = kept.MoveJToNew;
  d.MovePerpendicular = kept.MovePerpendicular;
  d.DrawPerpendicular = kept.DrawPerpendicular;
  d.PerpendicularDistance = kept.PerpendicularDistance;
  d.OriginX = kept.OriginX;
  d.OriginY = kept.OriginY;
  d.OffsetXP = kept.OffsetXP;
  d.OffsetYP = kept.OffsetYP;
  d.OriginDistance = kept.OriginDistance;
  d.OffsetDistance = kept.OffsetDistance;
  d.RedPoint = kept.RedPoint;
  d.MoveLeftP = kept.MoveLeftP;
  d.PastePerpendicular = kept.PastePerpendicular;
  d.NumberOff = kept.NumberOff;
  d.OriginDistancePerp = kept.OriginDistancePerp;
  d.OffsetDistancePerp = kept.OffsetDistancePerp;
  d.NumberOffPerp = kept.NumberOffPerp;
  p_ViewModelPosition->PastePropertiesTo(to->p_ViewModelPosition.get(), true);
  p_ConstructionLinePen->PastePropertiesTo(to->p_ConstructionLinePen.get(), true);
  p_PipePen->PastePropertiesTo(to->p_PipePen.get(), true);
  p_DrawingPlaneSystemData->PastePropertiesTo(to->p_DrawingPlaneSystemData.get(), true);
}

void VeskBracingSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskSystemCommonDataClass::SaveIt(stream);
  WriteSaveRecord(stream, bracingData);
}

void VeskBracingSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  p_ViewModelPositionRestored = false;
  VeskSystemCommonDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, bracingData, "VeskBracingSystemDataClass");
}

void VeskBracingSystemDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_ViewModelPosition->SaveIt(stream);
  p_ConstructionLinePen->SaveIt(stream);
  p_PipePen->SaveIt(stream);
  p_DrawingPlaneSystemData->SaveIt(stream);
  VeskSystemCommonDataClass::SaveItObjects(stream);
}

void VeskBracingSystemDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(VeskConstructionLinePenClass::StaticClassInfo())) {
    p_ConstructionLinePen = Take<VeskConstructionLinePenClass>(child);
  } else if (child->IsA(VeskPipePenClass::StaticClassInfo())) {
    p_PipePen = Take<VeskPipePenClass>(child);
  } else if (child->IsA(VeskDrawingPlaneSystemDataClass::StaticClassInfo())) {
    p_DrawingPlaneSystemData = Take<VeskDrawingPlaneSystemDataClass>(child);
  } else if (!p_ViewModelPositionRestored && child->IsA(VeskLastScreenPositionClass::StaticClassInfo())) {
    p_ViewModelPosition = Take<VeskLastScreenPositionClass>(child);
    p_ViewModelPositionRestored = true;
  } else {
    VeskSystemCommonDataClass::RestoreObject(std::move(child));
  }
}

void VeskBracingSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSystemCommonDataClass::SaveXMLAttributes(attributes);
  VeskBracingSystemDataSaveDataTypeFields().SaveAttributes(&bracingData, attributes);
}

void VeskBracingSystemDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_ViewModelPosition->SaveToXML(writer);
  p_ConstructionLinePen->SaveToXML(writer);
  p_PipePen->SaveToXML(writer);
  p_DrawingPlaneSystemData->SaveToXML(writer);
  VeskSystemCommonDataClass::SaveXMLObjects(writer, progress);
}

void VeskBracingSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskBracingSystemDataSaveDataTypeFields().RestoreAttribute(&bracingData, name, value))
    VeskSystemCommonDataClass::RestoreAttribute(name, value);
}
