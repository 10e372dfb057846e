#pragma once
// A corner of a user-drawn section outline, in whole millimetres. The edges
// that meet at the node are in its reference list.
#include <cstdint>

#include <QPoint>

#include "VeskSelectableObject.h"

class TVeskPaintBox;

// A disc of 6 pixels radius about the world point, registered for clicks
// under the id and filled in the colour with a white rim. The pen and brush
// are kept.
void DrawOutlineNodeDisc(TVeskPaintBox& pb, double x, double y, TColor fill, std::int32_t id, int listIndex);

#pragma pack(push, 4)
struct OutlineNodeSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
};
#pragma pack(pop)

class OutlineNodeClass : public VeskSelectableObjectClass {
  VESK_CLASS(OutlineNodeClass)
 public:
  explicit OutlineNodeClass(VeskObjectClass* parent);

  std::int32_t X() const { return outlineNodeData.X; }
  std::int32_t Y() const { return outlineNodeData.Y; }
  void setX(std::int32_t value);
  void setY(std::int32_t value);
  QPoint P() const { return QPoint(outlineNodeData.X, outlineNodeData.Y); }
  void Translate(const QPoint& offset);
  // The disc when selected or the settings show nodes, then the number.
  void DrawOutlineToPaintBox(TVeskPaintBox& pb, VeskObjectClass* selectedObject, const TVeskDrawSettings& settings);

  int GetClickListIndex() const override { return 40; }
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  OutlineNodeSaveDataType outlineNodeData;
};

class OutlineNodeListClass : public VeskOwningList<OutlineNodeClass> {};
