/*
 * Pairs a plain record, which is what gets saved, with an object that adds live links to the two
 * walls. The lock and apply flags live in the record alone and are changed through SetFlag, which
 * marks the object. The walls exist twice, as links and as numbers in the record, and the two
 * agree only after StoreSaveData or FixUp has run.
 */
#pragma once
// Where two walls meet at a wall node: which wall's leaves run through and
// which are cut against the other when the outlines are trimmed.
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskObjectLink.h"
#include "VeskObjectList.h"

class VeskBracingWallDataClass;

// By default both leaves of the first wall are locked and both of the second are not, so which
// wall is passed as first matters for a new intersection. The wall numbers at the end are as old
// as the last StoreSaveData; running code should ask firstWall and secondWall.
#define VESK_FIELDS_VeskBracingIntersection(X)                          \
  X(bool, FirstInLocked, true, "FirstInLocked", IfChanged)              \
  X(bool, FirstOutLocked, true, "FirstOutLocked", IfChanged)            \
  X(bool, SecondInLocked, false, "SecondInLocked", IfChanged)           \
  X(bool, SecondOutLocked, false, "SecondOutLocked", IfChanged)         \
  X(bool, INodeOnLine, false, "INodeOnLine", IfChanged)                 \
  X(bool, JNodeOnLine, false, "JNodeOnLine", IfChanged)                 \
  X(bool, ToApply, true, "ToApply", IfChanged)                          \
  X(std::int32_t, FirstWallNumber, 0, "FirstWallNumber", IfChanged)     \
  X(std::int32_t, SecondWallNumber, 0, "SecondWallNumber", IfChanged)
VESK_RECORD(VeskBracingIntersectionSaveDataType, VESK_FIELDS_VeskBracingIntersection)

class VeskBracingIntersectionClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingIntersectionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Null until a wall is set, and after a FixUp that found no wall for the stored number.
  VeskBracingWallDataClass* firstWall() const { return p_FirstWall.get(); }
  // Changes the link only: nothing is marked, and FirstWallNumber keeps its old value until
  // StoreSaveData.
  void setFirstWall(VeskBracingWallDataClass* value);
  VeskBracingWallDataClass* secondWall() const { return p_SecondWall.get(); }
  void setSecondWall(VeskBracingWallDataClass* value);
  // Each marks the intersection modified and to calculate on a change.
  bool firstInLocked() const { return intersectionData.FirstInLocked; }
  void setFirstInLocked(bool value) { SetFlag(intersectionData.FirstInLocked, value); }
  bool firstOutLocked() const { return intersectionData.FirstOutLocked; }
  void setFirstOutLocked(bool value) { SetFlag(intersectionData.FirstOutLocked, value); }
  bool secondInLocked() const { return intersectionData.SecondInLocked; }
  void setSecondInLocked(bool value) { SetFlag(intersectionData.SecondInLocked, value); }
  bool secondOutLocked() const { return intersectionData.SecondOutLocked; }
  void setSecondOutLocked(bool value) { SetFlag(intersectionData.SecondOutLocked, value); }
  bool toApply() const { return intersectionData.ToApply; }
  void setToApply(bool value) { SetFlag(intersectionData.ToApply, value); }
  bool INodeOnLine() const { return intersectionData.INodeOnLine; }
  // Goes straight into the record, so a change here marks nothing. The node's
  // UpdateIntersectionList sets it from the end of the wall that lies at the node.
  void setINodeOnLine(bool value) { intersectionData.INodeOnLine = value; }
  bool JNodeOnLine() const { return intersectionData.JNodeOnLine; }
  void setJNodeOnLine(bool value) { intersectionData.JNodeOnLine = value; }
  // The two walls, in either order.
  bool Joins(const VeskBracingWallDataClass* a, const VeskBracingWallDataClass* b) const;

  void StoreSaveData() override;
  // In a model, the walls of the stored numbers (none out of range).
  void FixUp() override;
  // The flags; the target keeps its walls.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Public, so the node can preset lock flags on a new intersection without the marking that
  // SetFlag does.
  VeskBracingIntersectionSaveDataType intersectionData;

 private:
  // The reference must be to a flag inside intersectionData, since it is this object that gets
  // marked.
  void SetFlag(bool& field, bool value);
  VeskObjectLink<VeskBracingWallDataClass> p_FirstWall, p_SecondWall;
};

using VeskBracingIntersectionListClass = VeskOwningList<VeskBracingIntersectionClass>;
