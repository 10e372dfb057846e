#pragma once
// The column of a connection member in 3D: its two flange plates, its web,
// the crop pieces at both ends and the single piece (the whole section, or
// only its root fillets when the plates are drawn). The column steel data
// owns and places them; they read the member's column.
#include "JointElement.h"

class ColumnSteelDataClass;

class JointColumnElementClass : public JointElementClass {
  VESK_CLASS(JointColumnElementClass)
 public:
  using JointElementClass::JointElementClass;

 protected:
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
  ColumnSteelDataClass* column() const;
  // The section in force; unset without a member.
  JointSection section() const;
  // The bolt holes of the member's joints of one kind, nearest the column
  // top first, equal distances in list order.
  void AddJointHoles(VeskFaceClass& face, JointTypeSet type, PositionTypeSet position, bool anyPosition);
  // t / cos(alpha) of the first flange joint with a cap plate on top; 0
  // without one.
  double CapPlateStiffenerDrop() const;
  // The flange plates: B wide, tf thick, the column's length.
  void FlangePlateData();
  // Their outline from yt down to yb, with the holes of the flange joints
  // at one end of the column.
  void FlangePlateOutline(double yt, double yb, PositionTypeSet holesOf);
};

// The flange plate on the right (top-crop side) of the column.
class JointColumnTopElementClass : public JointColumnElementClass {
  VESK_CLASS(JointColumnTopElementClass)
 public:
  using JointColumnElementClass::JointColumnElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
};

class JointColumnBottomElementClass : public JointColumnElementClass {
  VESK_CLASS(JointColumnBottomElementClass)
 public:
  using JointColumnElementClass::JointColumnElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
};

class JointColumnWebElementClass : public JointColumnElementClass {
  VESK_CLASS(JointColumnWebElementClass)
 public:
  using JointColumnElementClass::JointColumnElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
};

class JointColumnTopCutElementClass : public JointColumnElementClass {
  VESK_CLASS(JointColumnTopCutElementClass)
 public:
  using JointColumnElementClass::JointColumnElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;
};

class JointColumnBottomCutElementClass : public JointColumnElementClass {
  VESK_CLASS(JointColumnBottomCutElementClass)
 public:
  using JointColumnElementClass::JointColumnElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override;
};

class JointColumnSingleElementClass : public JointColumnElementClass {
  VESK_CLASS(JointColumnSingleElementClass)
 public:
  using JointColumnElementClass::JointColumnElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;
};
