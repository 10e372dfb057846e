/*
 * Declares a base class that owns the nodes, edge lines and drawing plane of an outline, and two
 * classes that add their own saved record and a link to a library material. Each level keeps its
 * saved values in a plain record, and its overrides call the base class first or hand on what they
 * do not handle. The node list is the source of the shape; lines and faces are derived from it and
 * have to be rebuilt after it changes. Setters mark the model as modified only when a value really
 * changes.
 */
#pragma once
// Areas of the framing plan bounded by a closed outline of nodes on a plane
// of their own: a flooring (a deck of a library flooring material, a slab
// of its thickness in 3D) and a span group (the rules by which parallel
// framing spans are laid over it).
#include <memory>

#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "VeskFieldTable.h"
#include "VeskObjectLink.h"
#include "VeskSelectableObject.h"

// Only declared here, so a caller that uses the picture returned by TextureImage must include the
// QImage header itself.
class QImage;
class VeskDraftFlooringMaterialDataClass;
class VeskDraftSpanMaterialDataClass;

#pragma pack(push, 4)
// DraftNodeCounter is the highest number given to a node name so far, not the number of nodes; it
// does not fall when nodes are removed.
struct VeskBracingCommonGroupSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t DraftNodeCounter = 0;
};
#pragma pack(pop)

// Nodes are counted from 1, and the outline closes from the last back to the first without a
// repeated node. It encloses an area only from three nodes on; with fewer, the filling and the 3D
// face are left out.
class VeskBracingCommonGroupClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBracingCommonGroupClass)
 public:
  explicit VeskBracingCommonGroupClass(VeskObjectClass* parent);
  ~VeskBracingCommonGroupClass() override;

  int numberOfNodes() const { return p_Nodes.count(); }
  // An index outside 1 to the count gives null, so a caller can probe without checking the count
  // first.
  VeskDraftNodeClass* GetNode(int i) const { return i >= 1 && i <= p_Nodes.count() ? p_Nodes.GetItem(i) : nullptr; }
  int numberOfLines() const { return p_Lines.count(); }
  // Reflects the outline as it was at the last UpdateLineList, and null before the first.
  VeskDraftLineClass* GetLine(int i) const { return i >= 1 && i <= p_Lines.count() ? p_Lines.GetItem(i) : nullptr; }
  // Owned by the group. Restoring a saved plane replaces the object, so do not keep this pointer
  // across a load.
  VeskDrawingPlaneClass* drawingPlane() const { return p_DrawingPlane.get(); }
  std::int32_t draftNodeCounter() const { return groupData.DraftNodeCounter; }

  // Appended, numbered by the count and named "N:" with the next counter.
  VeskDraftNodeClass* CreateAndAddNode(const TPoint3D& point);
  // Takes the node out of the list that owns it, so the pointer must not be used afterwards.
  void RemoveNode(VeskDraftNodeClass* node);
  // Turns the outline until the node comes first; its order stays.
  void SetAsFirstNode(VeskDraftNodeClass* node);
  void ClearAll();
  // One line per edge, the last back to the first.
  void UpdateLineList();

  // The outline hatched in the pen colour, and the nodes.
  void DrawOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCoordinateSystemClass& plane);
  // A selected outline filled in the span-group colour.
  void DrawEdgesOnPlane(TVeskPaintBox& pb, TColor spanGroupColor, VeskCoordinateSystemClass& plane);
  // Expects a drawing plane; an object of another class gives the empty starting rectangle.
  TVeskRectF GetBoundingRectOnPlane(VeskObjectClass* plane) const override;
  bool UpdateDrawingPoints() override;

  void CreateLists() override;
  void RenumberComponents() override;
  void FixUp() override;
  void SetToCalculate() override;
  void SetSelectedState(bool state) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskBracingCommonGroupSaveDataType groupData;

 private:
  // Leaves an empty list empty, and otherwise ends with a repeat of the first point.
  QList<TPointF> OutlineOnPlane(VeskCoordinateSystemClass& plane) const;
  // Owns the nodes; their order is the order of the outline.
  VeskDraftNodeListClass p_Nodes;
  VeskDraftLineListClass p_Lines;
  // Made in the constructor and only ever replaced by another plane, so the methods use it without
  // a null test.
  std::unique_ptr<VeskDrawingPlaneClass> p_DrawingPlane;
};

// A new saved value belongs in this list: the record, its default and its attribute name are all
// taken from here.
#define VESK_FIELDS_VeskBracingFlooring(X)                    \
  X(str80, MaterialDataName, {}, "MaterialDataName", IfChanged) \
  X(bool, Transparent, false, "Transparent", IfChanged)
VESK_RECORD(VeskBracingFlooringSaveDataType, VESK_FIELDS_VeskBracingFlooring)

class VeskBracingFlooringClass : public VeskBracingCommonGroupClass {
  VESK_CLASS(VeskBracingFlooringClass)
 public:
  using VeskBracingCommonGroupClass::VeskBracingCommonGroupClass;

  QString materialDataName() const { return flooringData.MaterialDataName.ToString(); }
  // Null when nothing is chosen, but also when materialDataName is not found in the library;
  // compare the two to tell these cases apart.
  VeskDraftFlooringMaterialDataClass* materialData() const { return p_MaterialData.get(); }
  void setMaterialData(VeskDraftFlooringMaterialDataClass* value);
  bool transparent() const { return flooringData.Transparent; }
  void setTransparent(bool value);
  // mm: the smaller of the section's depth and width; 100 without material.
  double thickness() const;
  void setVisible(bool value) override;

  // The texture picture of the material when it is safe to read: a regular
  // file below the size limit that decodes as an image; null otherwise.
  QImage TextureImage() const;

  // Has to run before BuildOpenGL, whose lift by the thickness assumes the slab was built
  // downwards from the plane.
  bool UpdateFacePoints() override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

  void StoreSaveData() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskBracingFlooringSaveDataType flooringData;

 private:
  // A link to an object that belongs to the library, not an owned one. It is not saved; FixUp sets
  // it again from the name.
  VeskObjectLink<VeskDraftFlooringMaterialDataClass> p_MaterialData;
};

// VeskEnumNames lists its texts in this same order, so a new direction needs its name added at the
// same place.
enum DirectionTypeSet : std::uint8_t {
  dt_BottomTop,
  dt_TopBottom,
  dt_TopAndBottom,
  dt_LeftRight,
  dt_RightLeft,
  dt_RightAndLeft
};
// The argument has no name because its value is not used: its type alone picks the right overload.
std::span<const char* const> VeskEnumNames(DirectionTypeSet);

// A new group starts from the defaults given here, such as a spacing of 450 and 10 for NumberOf.
// The material is kept by name, as the link itself cannot be saved.
#define VESK_FIELDS_VeskBracingSpanGroup(X)                                \
  X(str80, UniqueName, {}, "UniqueName", IfChanged)                        \
  X(std::int32_t, Spacing, 450, "Spacing", IfChanged)                      \
  X(double, Angle, 0.0, "Angle", IfChanged)                                \
  X(DirectionTypeSet, Direction, dt_BottomTop, "Direction", IfChanged)     \
  X(bool, FillIn, true, "FillIn", IfChanged)                               \
  X(std::int32_t, NumberOf, 10, "NumberOf", IfChanged)                     \
  X(bool, UserDescription, false, "UserDescription", IfChanged)            \
  X(str80, Description, {}, "Description", IfChanged)                      \
  X(bool, AddEndItem, false, "AddEndItem", IfChanged)                      \
  X(std::int32_t, MinimumOffset, 10, "MinimumOffset", IfChanged)           \
  X(str80, MaterialDataName, {}, "MaterialDataName", IfChanged)
VESK_RECORD(VeskBracingSpanGroupDataSaveDataType, VESK_FIELDS_VeskBracingSpanGroup)

class VeskBracingSpanGroupClass : public VeskBracingCommonGroupClass {
  // Holds the settings only; the methods of this class lay out no spans themselves.
  VESK_CLASS(VeskBracingSpanGroupClass)
 public:
  using VeskBracingCommonGroupClass::VeskBracingCommonGroupClass;

  QString uniqueName() const { return spanGroupData.UniqueName.ToString(); }
  // The text goes into a str80 field, so its length is limited by that record type.
  void setUniqueName(const QString& value) { SetText(spanGroupData.UniqueName, value); }
  TPoint originPoint() const { return p_OriginPoint; }
  void setOriginPoint(const TPoint& value);
  std::int32_t spacing() const { return spanGroupData.Spacing; }
  void setSpacing(std::int32_t value);
  double angle() const { return spanGroupData.Angle; }
  void setAngle(double value);
  DirectionTypeSet direction() const { return spanGroupData.Direction; }
  void setDirection(DirectionTypeSet value);
  bool fillIn() const { return spanGroupData.FillIn; }
  void setFillIn(bool value);
  std::int32_t numberOf() const { return spanGroupData.NumberOf; }
  void setNumberOf(std::int32_t value);
  bool userDescription() const { return spanGroupData.UserDescription; }
  void setUserDescription(bool value);
  QString description() const { return spanGroupData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(spanGroupData.Description, value); }
  bool addEndItem() const { return spanGroupData.AddEndItem; }
  void setAddEndItem(bool value);
  std::int32_t minimumOffset() const { return spanGroupData.MinimumOffset; }
  void setMinimumOffset(std::int32_t value);
  QString materialDataName() const { return spanGroupData.MaterialDataName.ToString(); }
  VeskDraftSpanMaterialDataClass* materialData() const { return p_MaterialData.get(); }
  void setMaterialData(VeskDraftSpanMaterialDataClass* value);

  void StoreSaveData() override;
  void FixUp() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  // Reads back the OriginPoint element written by SaveXMLObjects; other records go to the base
  // class.
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;

  VeskBracingSpanGroupDataSaveDataType spanGroupData;

 private:
  // Kept outside spanGroupData, which is why the stream and XML methods each handle it separately.
  TPoint p_OriginPoint{0, 0};
  // Set by the user's choice or by FixUp, and not owned: the material belongs to the library.
  VeskObjectLink<VeskDraftSpanMaterialDataClass> p_MaterialData;
};

using VeskBracingFlooringListClass = VeskOwningList<VeskBracingFlooringClass>;
using VeskBracingSpanGroupListClass = VeskOwningList<VeskBracingSpanGroupClass>;
