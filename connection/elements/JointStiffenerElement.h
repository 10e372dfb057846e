#pragma once
// The web stiffeners of a joint's column panel in 3D: the top and bottom
// plates across the panel, square or cut to the column faces when they lie
// on the rafter's slope. Their record places the copies either side of the
// web.
#include "JointElement.h"

class JointStiffenerElementClass : public JointElementClass {
  VESK_CLASS(JointStiffenerElementClass)
 public:
  using JointElementClass::JointElementClass;
  bool UpdateDrawingPoints() override;

 protected:
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
  // Across the panel from the web: the stiffeners' TransPoint.Z.
  double sideOffset() const;
  // The top stiffener under a cap plate carries the cap plate's column bolts.
  virtual bool underCapPlate() const { return false; }
};

// The top and bottom stiffeners: their ends are cut square to the column
// faces when they slope.
class JointTBStiffenerElementClass : public JointStiffenerElementClass {
  VESK_CLASS(JointTBStiffenerElementClass)
 public:
  using JointStiffenerElementClass::JointStiffenerElementClass;
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;

 protected:
  // Length, turn and cuts of a plate across a clear length l at angle θ.
  void SetAcross(double l, double theta);
};

class JointTopStiffenerElementClass : public JointTBStiffenerElementClass {
  VESK_CLASS(JointTopStiffenerElementClass)
 public:
  using JointTBStiffenerElementClass::JointTBStiffenerElementClass;
  void UpdateElementData() override;

 protected:
  bool underCapPlate() const override;
};

class JointBottomStiffenerElementClass : public JointTBStiffenerElementClass {
  VESK_CLASS(JointBottomStiffenerElementClass)
 public:
  using JointTBStiffenerElementClass::JointTBStiffenerElementClass;
  void UpdateElementData() override;
};

// The diagonal across the web panel between the top and bottom stiffeners,
// its ends square, fitted into the panel's corners. A panel with no room
// for it (the search for its ends runs out within the panel's diagonal)
// gets none.
class JointDiagonalStiffenerElementClass : public JointStiffenerElementClass {
  VESK_CLASS(JointDiagonalStiffenerElementClass)
 public:
  using JointStiffenerElementClass::JointStiffenerElementClass;
  void UpdateElementData() override;
  bool UpdateDrawingPoints() override;
  // False when the diagonal does not fit: it is not drawn.
  bool found() const { return p_Found; }
  // The corners it fits into: under the top stiffener at the far flange
  // (x1, y1) and over the bottom stiffener at the near flange (x2, y2), off
  // that flange by the doubler plate the bottom stiffener clashes with.
  struct Corners {
    bool ok = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Slopes of the top stiffener's lower face and the bottom one's upper face.
    double m = 0, o = 0;
  };
  Corners PanelCorners() const;

 private:
  bool p_Found = false;
};
