#pragma once
// A plan dimension between two nodes: horizontal, vertical and aligned, each
// with its extension lines, a dimension line with slash ticks and either the
// measured whole millimetres or the user's text.
#include <memory>
#include <vector>

#include "VeskFieldTable.h"
#include "VeskFont.h"
#include "VeskNode.h"
#include "VeskPen.h"
#include "VeskPlane.h"
#include "VeskSelectableObject.h"

class VeskSystemDataClass;

#define VESK_FIELDS_VeskDraftDimensionData(X)                                     \
  X(bool, ToApply, true, "ToApply", IfChanged)                                    \
  X(bool, ApplyOnTop, true, "ApplyOnTop", IfChanged)                              \
  X(bool, ApplyUserText, false, "ApplyUserText", IfChanged)                       \
  X(str80, UserText, {}, "UserText", Always)                                      \
  X(VAlignementTypeSet, VAlignementType, va_Bottom, "VAlignementType", IfChanged) \
  X(double, OffsetRatio, 3.0, "OffsetRatio", IfChanged)
VESK_RECORD(VeskDraftDimensionDataSaveDataType, VESK_FIELDS_VeskDraftDimensionData)

class VeskDraftDimensionDataClass : public VeskObjectClass {
  VESK_CLASS(VeskDraftDimensionDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  bool toApply() const { return dimensionData.ToApply; }
  void setToApply(bool value);
  // Above (horizontal), left (vertical) or left of the direction (aligned).
  bool applyOnTop() const { return dimensionData.ApplyOnTop; }
  void setApplyOnTop(bool value);
  bool applyUserText() const { return dimensionData.ApplyUserText; }
  void setApplyUserText(bool value);
  QString userText() const { return dimensionData.UserText.ToString(); }
  void setUserText(const QString& value) { SetText(dimensionData.UserText, value); }
  VAlignementTypeSet VAlignementType() const { return dimensionData.VAlignementType; }
  void setVAlignementType(VAlignementTypeSet value);
  // Distance of the dimension line from the points, in text heights.
  double offsetRatio() const { return dimensionData.OffsetRatio; }
  void setOffsetRatio(double value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskDraftDimensionDataSaveDataType dimensionData;
};

class VeskDraftDimensionHorizontalDataClass : public VeskDraftDimensionDataClass {
  VESK_CLASS(VeskDraftDimensionHorizontalDataClass)
 public:
  using VeskDraftDimensionDataClass::VeskDraftDimensionDataClass;
};
class VeskDraftDimensionVerticalDataClass : public VeskDraftDimensionDataClass {
  VESK_CLASS(VeskDraftDimensionVerticalDataClass)
 public:
  using VeskDraftDimensionDataClass::VeskDraftDimensionDataClass;
};
class VeskDraftDimensionAlignedDataClass : public VeskDraftDimensionDataClass {
  VESK_CLASS(VeskDraftDimensionAlignedDataClass)
 public:
  using VeskDraftDimensionDataClass::VeskDraftDimensionDataClass;
};

// One kind of dimension as laid out on the plane.
struct VeskDimensionLayout {
  enum Kind { Horizontal, Vertical, Aligned } kind = Horizontal;
  std::vector<std::pair<TPointF, TPointF>> lines;  // extension lines and ticks
  std::pair<TPointF, TPointF> dimensionLine;       // the clickable one
  TPointF textAt;
  double textAngle = 0;
  QString text;
};

#define VESK_FIELDS_VeskDraftDimension(X)                  \
  X(std::int32_t, INodeIndex, 0, "INodeIndex", Always)     \
  X(std::int32_t, JNodeIndex, 0, "JNodeIndex", Always)
VESK_RECORD(VeskDraftDimensionSaveDataType, VESK_FIELDS_VeskDraftDimension)

class VeskDraftDimensionClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskDraftDimensionClass)
 public:
  explicit VeskDraftDimensionClass(VeskObjectClass* parent);
  ~VeskDraftDimensionClass() override;

  VeskNodeClass* GetByIndex(int end) const;
  // Places the node at the end (1 or 2) and stores its number; none clears
  // the stored number.
  void SetByIndex(int end, VeskNodeClass* node);
  VeskPenClass* linePen() const { return p_LinePen.get(); }
  VeskFontClass* textFont() const { return p_TextFont.get(); }
  VeskDraftDimensionDataClass* horizontalData() const { return p_Horizontal.get(); }
  VeskDraftDimensionDataClass* verticalData() const { return p_Vertical.get(); }
  VeskDraftDimensionDataClass* alignedData() const { return p_Aligned.get(); }

  // Both end nodes on the plane; false while one is missing.
  bool IsOnPlane(const VeskPlaneClass* plane, double tolerance) const;
  // The dimensions between the projected points, h the text height and g
  // the gap under a text, in world units; none while an end is missing.
  std::vector<VeskDimensionLayout> Layout(VeskCoordinateSystemClass& plane, double h, double g) const;
  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane);
  int GetClickListIndex() const override { return 62; }

  void CreateLists() override;
  void StoreSaveData() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskDraftDimensionSaveDataType dimensionNodeData;

 private:
  VeskNodeReferenceListClass p_Nodes;
  std::unique_ptr<VeskPenClass> p_LinePen;
  std::unique_ptr<VeskFontClass> p_TextFont;
  std::unique_ptr<VeskDraftDimensionDataClass> p_Horizontal;
  std::unique_ptr<VeskDraftDimensionDataClass> p_Vertical;
  std::unique_ptr<VeskDraftDimensionDataClass> p_Aligned;
};

using VeskDraftDimensionListClass = VeskOwningList<VeskDraftDimensionClass>;
