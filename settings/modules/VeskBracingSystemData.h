/*
 * Keeps the module's settings in one plain record generated from a field table and wraps it in a
 * class that saves, restores and copies it. Each table row gives a field its type, its default,
 * its stored name and whether it is written to settings files, so a setting is added in one place.
 * Fields are reached directly in the public record, except that the default wall definition name
 * has a setter, because a change to it has to mark the object modified. The class also owns a
 * screen position, two pens and the drawing-plane settings, and borrows a pointer to a wall
 * definition.
 */
#pragma once
// Settings of the wall-bracing module and of the plan editor it shares with
// the framing plan: design defaults, minimum lengths, the default wall
// definition, plan colours, the switches of the plan, the 3D view and the
// wall details, the last entries of the translate and paste dialogs, list
// sort orders, two pens, the drawing-plane view settings and the position of
// the model viewer.
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>

#include "VeskDrawingPlaneSystemData.h"
#include "VeskFieldTable.h"
#include "VeskPen.h"
#include "VeskSystemCommonData.h"
#include "VeskWindowState.h"

class VeskBracingWallDefinitionClass;

// How the plan draws walls.
enum ShowWallAsTypeSet : std::uint8_t {
  // Also the value after each start: ShowWallAsType is a Never field with this default, so a
  // session that ended on swat_WallLines (2) begins again here at 0.
  swat_WallDetails = 0,
  swat_WallLayout = 1,
  swat_WallLines = 2,
  // The values run from 0 without gaps, so each one is also the position of its name in the list
  // below: swat_WallLines is 2 and names[2] is its text.
  swat_WallCrossing = 3
};

// The argument has no name because its value is not used; its type alone picks this overload among
// the functions of the same name.
inline std::span<const char* const> VeskEnumNames(ShowWallAsTypeSet) {
  // Static storage keeps the array alive after the return, which the span needs because it only
  // points at the elements.
  static const char* const names[] = {"swat_WallDetails", "swat_WallLayout", "swat_WallLines",
                                      "swat_WallCrossing"};
  // Four names must match 3 + 1 = 4 values, so dropping a name stops the build. The check looks at
  // swat_WallCrossing only: an enumerator added after it has to take its place here, or the list
  // could be one name short and still compile.
  static_assert(std::size(names) == swat_WallCrossing + 1);
  return names;
}

// Fields written as Never live in memory and snapshots only: they return to
// their defaults at each start.
#define VESK_FIELDS_VeskBracingSystemData(X)                                                   \
  /* design and defaults */                                                                    \
  X(double, BracingCapacityOneSide, 0.45, "BracingCapacityOneSide", Always)                    \
  X(double, BracingCapacityTwoSides, 0.75, "BracingCapacityTwoSides", Always)                  \
  X(std::int32_t, EndFastenerOffset, 100, "EndFastenerOffset", Always)                         \
  X(std::int32_t, MinimumWallLength, 100, "MinimumWallLength", Always)                         \
  X(std::int32_t, MinimumItemLength, 100, "MinimumItemLength", Always)                         \
  X(str80, WallDefinitionName, {}, "WallDefinitionName", Always)                               \
  /* colours */                                                                                \
  X(TColor, BracingColor, 65535, "BracingColor", Always)                                       \
  X(TColor, ConstructionSpanColor, 16711680, "ConstructionSpanColor", Always)                  \
  X(TColor, DoorColor, 4227072, "DoorColor", Always)                                           \
  X(TColor, DraftSpanColor, 16711680, "DraftSpanColor", Always)                                \
  X(TColor, InsideWallColor, 4227072, "InsideWallColor", Always)                               \
  X(TColor, InsideWallFillColor, 5227072, "InsideWallFillColor", Always)                       \
  X(TColor, StudColor, 128, "StudColor", Always)                                               \
  X(TColor, TieDownColor, 255, "TieDownColor", Always)                                         \
  X(TColor, WallColor, 16711680, "WallColor", Always)                                          \
  X(TColor, WallFillColor, 15711680, "WallFillColor", Always)                                  \
  X(TColor, WindowColor, 12615680, "WindowColor", Always)                                      \
  X(TColor, FloorAboveColor, 8421504, "FloorAboveColor", Always)                               \
  X(TColor, FloorBelowColor, 12632256, "FloorBelowColor", Always)                              \
  X(TColor, NodeColor, 16711680, "NodeColor", Always)                                          \
  X(TColor, SpanGroupColor, 15793151, "SpanGroupColor", Always)                                \
  X(TColor, EndConditionColor, 255, "EndConditionColor", Always)                               \
  /* plan view */                                                                              \
  X(bool, FillWallsColor, false, "FillWallsColor", Always)                                     \
  X(bool, ShowWallNumbers, false, "ShowWallNumbers", Always)                                   \
  X(bool, ShowBracingLabels, true, "ShowBracingLabels", Always)                                \
  X(bool, ShowBracingLengthLabels, true, "ShowBracingLengthLabels", Always)                    \
  X(bool, ShowOpeningLabels, false, "ShowOpeningLabels", Always)                               \
  /* 3D view */                                                                                \
  X(bool, ShowNodeNumber3D, true, "ShowNodeNumber3D", Always)                                  \
  X(bool, ShowNode3D, true, "ShowNode3D", Always)                                              \
  X(bool, ShowDraftSpan3D, true, "ShowDraftSpan3D", Always)                                    \
  X(bool, ShowDraftSpanLabel3D, true, "ShowDraftSpanLabel3D", Always)                          \
  X(bool, ShowConstructionLine3D, true, "ShowConstructionLine3D", Always)                      \
  X(bool, ShowPipe3D, true, "ShowPipe3D", Always)                                              \
  X(bool, ShowSolidWall3D, true, "ShowSolidWall3D", Always)                                    \
  X(bool, ShowOutsideWall3D, true, "ShowOutsideWall3D", Always)                                \
  X(bool, ShowInsideWall3D, true, "ShowInsideWall3D", Always)                                  \
  X(bool, ShowDrawingPlane3D, true, "ShowDrawingPlane3D", Always)                              \
  X(bool, ShowFlooring3D, true, "ShowFlooring3D", Always)                                      \
  X(bool, ShowTexture3D, false, "ShowTexture3D", Always)                                       \
  X(bool, ShowWallDraftSpan3D, true, "ShowWallDraftSpan3D", Always)                            \
  X(bool, ShowDraftSpanFullLabel3D, true, "ShowDraftSpanFullLabel3D", Always)                  \
  X(bool, ShowSolidDraftSpan3D, true, "ShowSolidDraftSpan3D", Always)                          \
  X(bool, StartFrom3DView, false, "StartFrom3DView", Never)                                    \
  /* 2D plan */                                                                                \
  X(bool, ShowNodeNumbers2D, true, "ShowNodeNumbers2D", Always)                                \
  X(bool, ShowNodes2D, true, "ShowNodes2D", Always)                                            \
  X(bool, ShowWallNodesOnly2D, false, "ShowWallNodesOnly2D", Always)                           \
  X(bool, ShowDraftSpan2D, true, "ShowDraftSpan2D", Always)                                    \
  X(bool, ShowDraftSpanLabels2D, true, "ShowDraftSpanLabels2D", Always)                        \
  X(bool, ShowDraftSpanOutline2D, true, "ShowDraftSpanOutline2D", Always)                      \
  X(bool, ShowConstructionLine2D, true, "ShowConstructionLine2D", Always)                      \
  X(bool, ShowDraftNotes2D, true, "ShowDraftNotes2D", Always)                                  \
  X(bool, ShowEndCutWallSpans2D, false, "ShowEndCutWallSpans2D", Never)                        \
  X(bool, ViewDraftSpanOutline, false, "ViewDraftSpanOutline", Never)                          \
  /* wall details */                                                                           \
  X(bool, ShowBracingNumbers, true, "ShowBracingNumbers", Always)                              \
  X(bool, ShowOpeningNumbers, true, "ShowOpeningNumbers", Always)                              \
  X(bool, ShowStudNumbers, true, "ShowStudNumbers", Always)                                    \
  X(bool, ShowPlateNumbers, true, "ShowPlateNumbers", Always)                                  \
  X(bool, ShowFastenerLabels, true, "ShowFastenerLabels", Always)                              \
  X(bool, ShowFastenerLogos, true, "ShowFastenerLogos", Always)                                \
  X(bool, ShowSolidSpan, true, "ShowSolidSpan", Always)                                        \
  X(bool, ShowSolidSpanLabels, true, "ShowSolidSpanLabels", Always)                            \
  X(bool, ShowSolidSpanFullLabels, true, "ShowSolidSpanFullLabels", Always)                    \
  X(bool, ShowWallDetails, false, "ShowWallDetails", Always)                                   \
  X(ShowWallAsTypeSet, ShowWallAsType, swat_WallDetails, "ShowWallAsType", Never)              \
  X(bool, ShowModelView, false, "ShowModelView", Always)                                       \
  X(bool, ShowFloorAbove, false, "ShowFloorAbove", Never)                                      \
  X(bool, ShowFloorBelow, false, "ShowFloorBelow", Never)                                      \
  /* last entries of the translate and paste dialogs */                                        \
  X(double, OffsetX, 0.0, "OffsetX", Never)                                                    \
  X(double, OffsetY, 0.0, "OffsetY", Never)                                                    \
  X(bool, MoveUp, false, "MoveUp", Never)                                                      \
  X(bool, MoveLeft, false, "MoveLeft", Never)                                                  \
  X(bool, MoveIToNew, false, "MoveIToNew", Never)                                              \
  X(bool, MoveJToNew, false, "MoveJToNew", Never)                                              \
  X(bool, MovePerpendicular, false, "MovePerpendicular", Never)                                \
  X(bool, DrawPerpendicular, false, "DrawPerpendicular", Never)                                \
  X(double, PerpendicularDistance, 0.0, "PerpendicularDistance", Never)                        \
  X(double, OriginX, 0.0, "OriginX", Never)                                                    \
  X(double, OriginY, 0.0, "OriginY", Never)                                                    \
  X(double, OffsetXP, 0.0, "OffsetXP", Never)                                                  \
  X(double, OffsetYP, 0.0, "OffsetYP", Never)                                                  \
  X(double, OriginDistance, 0.0, "OriginDistance", Never)                                      \
  X(double, OffsetDistance, 0.0, "OffsetDistance", Never)                                      \
  X(bool, RedPoint, false, "RedPoint", Never)                                                  \
  X(bool, MoveLeftP, false, "MoveLeftP", Never)                                                \
  X(bool, PastePerpendicular, false, "PastePerpendicular", Never)                              \
  X(std::int32_t, NumberOff, 0, "NumberOff", Never)                                            \
  X(double, OriginDistancePerp, 0.0, "OriginDistancePerp", Never)                              \
  X(double, OffsetDistancePerp, 0.0, "OffsetDistancePerp", Never)                              \
  X(std::int32_t, NumberOffPerp, 0, "NumberOffPerp", Never)                                    \
  /* list sort orders: 0 ascending, 1 descending */                                            \
  X(std::int32_t, DisplaySpanMaterialInOrder, 0, "DisplaySpanMaterialInOrder", Always)         \
  X(std::int32_t, DisplayFlooringInOrder, 0, "DisplayFlooringInOrder", Always)                 \
  X(std::int32_t, DisplayFlooringMaterialInOrder, 0, "DisplayFlooringMaterialInOrder", Always) \
  X(std::int32_t, DisplaySpanGroupInOrder, 0, "DisplaySpanGroupInOrder", Always)
// Turns the table into the record type. The row for EndFastenerOffset, for example, yields a
// std::int32_t member that starts at 100 and is stored as "EndFastenerOffset"; a str80 row with {}
// starts empty. A new setting needs one row and no separate line for its default. The stored name
// is what ties saved text to the member, so changing that string cuts off the values saved before,
// while renaming only the member does not.
VESK_RECORD(VeskBracingSystemDataSaveDataType, VESK_FIELDS_VeskBracingSystemData)

class VeskBracingSystemDataClass : public VeskSystemCommonDataClass {
  VESK_CLASS(VeskBracingSystemDataClass)
 public:
  // Explicit, so that a pointer to another object is not silently turned into a settings object.
  // The record starts with the table's defaults and the wall definition pointer as null.
  explicit VeskBracingSystemDataClass(VeskObjectClass* parent);

  HotKeyTypes hotKeySet() const override { return HotKeyTypes::All(); }

  // Stored cut to 80 characters; a real change marks the object modified.
  // Every other field is read and written straight in bracingData.
  QString wallDefinitionName() const { return bracingData.WallDefinitionName.ToString(); }
  // Use this rather than writing bracingData.WallDefinitionName, since a direct write leaves the
  // modified mark alone. A name longer than 80 characters reads back shortened, so compare with
  // wallDefinitionName() and not with the text passed in.
  void setWallDefinitionName(const QString& value);

  // This getter and the three after it lend out a plain pointer while the unique_ptr keeps
  // ownership. Do not delete what they return, and fetch it again after a restore, which may put a
  // new object in the slot.
  VeskLastScreenPositionClass* viewModelPosition() const { return p_ViewModelPosition.get(); }
  VeskConstructionLinePenClass* constructionLinePen() const { return p_ConstructionLinePen.get(); }
  VeskPipePenClass* pipePen() const { return p_PipePen.get(); }
  VeskDrawingPlaneSystemDataClass* drawingPlaneSystemData() const { return p_DrawingPlaneSystemData.get(); }

  // The definition of the open bracing library picked as the default for new
  // walls; none until the plan editor or the import dialog sets it. Neither
  // owned, saved nor copied.
  VeskBracingWallDefinitionClass* wallDefinition() const { return p_WallDefinition; }
  // Stores the address and nothing else: no modified mark and no change to WallDefinitionName.
  // Whoever deletes the definition has to set this to nullptr first, or wallDefinition() would
  // hand out a dangling pointer.
  void setWallDefinition(VeskBracingWallDefinitionClass* value) { p_WallDefinition = value; }

  // Copies all but the wall-detail and floor switches, the way walls are
  // shown and the dialog entries, which belong to the running editor.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // RestoreIt has to read in the order in which SaveIt wrote, the base's part included, so a
  // change to one needs the same change in the other. Never fields take part here, unlike in the
  // XML attributes.
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // The order of the children is part of the format: RestoreObject recognises the model viewer's
  // position by its arriving first, so another position written before it would end up as the
  // viewer's.
  void SaveItObjects(VeskMemoryStream& stream) override;
  // Within one restore the first position child is the model viewer's; the
  // writer puts it before the base's five.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Writing a field here runs no code, so the caller has to mark the object modified when the
  // change counts as an edit.
  VeskBracingSystemDataSaveDataType bracingData;

 private:
  // Has the same class as the base's positions, so its class alone does not tell it from them
  // during a restore.
  std::unique_ptr<VeskLastScreenPositionClass> p_ViewModelPosition;
  std::unique_ptr<VeskConstructionLinePenClass> p_ConstructionLinePen;
  std::unique_ptr<VeskPipePenClass> p_PipePen;
  std::unique_ptr<VeskDrawingPlaneSystemDataClass> p_DrawingPlaneSystemData;
  // Starts as null, so a user of wallDefinition() has to test the result first.
  VeskBracingWallDefinitionClass* p_WallDefinition = nullptr;
  // Notes that the model viewer's position has arrived in the running restore, so that later
  // position children go to the base. It has to be false again when another restore begins, or
  // that restore's first position would be taken for one of the base's.
  bool p_ViewModelPositionRestored = false;
};
