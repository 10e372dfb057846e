#pragma once
// The haunches of a joint in 3D: the wedge cut from a section (its flange
// and root) and its web, for the rafter haunch and the column haunch. A
// haunch longer than its member is cut at the member's end.
#include "JointElement.h"

class HaunchSteelDataClass;

// What a haunch piece reads of its joint, in millimetres and degrees.
struct JointHaunchFrame {
  bool ok = false;
  const HaunchSteelDataClass* haunch = nullptr;
  JointSection own;  // the haunch's own size
  double beta = 0;   // the slope of the member the haunch runs along
  double D = 0;      // depth of that member's section in force
  double end = 0;    // b: the member's end along the haunch
  double endPlumb = 0;  // b': the same without the depth term
  double y = 0;      // lift of the placement (rafter end plate or both end plates)
  double x = 0;      // shift of a column haunch off the end plates
};

class JointHaunchElementClass : public JointElementClass {
  VESK_CLASS(JointHaunchElementClass)
 public:
  using JointElementClass::JointElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;

 protected:
  virtual bool columnSide() const { return false; }
  JointHaunchFrame frame() const;
};

class JointHaunchWebElementClass : public JointElementClass {
  VESK_CLASS(JointHaunchWebElementClass)
 public:
  using JointElementClass::JointElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;

 protected:
  virtual bool columnSide() const { return false; }
  JointHaunchFrame frame() const;
};

class JointRafterHaunchElementClass : public JointHaunchElementClass {
  VESK_CLASS(JointRafterHaunchElementClass)
 public:
  using JointHaunchElementClass::JointHaunchElementClass;

 protected:
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
};

// Drawn in the colours of its faces' materials.
class JointColumnHaunchElementClass : public JointHaunchElementClass {
  VESK_CLASS(JointColumnHaunchElementClass)
 public:
  using JointHaunchElementClass::JointHaunchElementClass;

 protected:
  bool columnSide() const override { return true; }
};

class JointRafterHaunchWebElementClass : public JointHaunchWebElementClass {
  VESK_CLASS(JointRafterHaunchWebElementClass)
 public:
  using JointHaunchWebElementClass::JointHaunchWebElementClass;

 protected:
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
};

class JointColumnHaunchWebElementClass : public JointHaunchWebElementClass {
  VESK_CLASS(JointColumnHaunchWebElementClass)
 public:
  using JointHaunchWebElementClass::JointHaunchWebElementClass;

 protected:
  bool columnSide() const override { return true; }
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
};
