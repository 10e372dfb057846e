#pragma once
// The rafter of a joint in 3D: its flange plates, web, the crop pieces at
// the sloped ends and the single piece (whole section or root fillets). The
// rafter steel data owns and places them; they read the joint.
#include "JointElement.h"

class RafterSteelDataClass;

class JointRafterElementClass : public JointElementClass {
  VESK_CLASS(JointRafterElementClass)
 public:
  using JointElementClass::JointElementClass;

 protected:
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
  RafterSteelDataClass* rafter() const;
  JointSection section() const;  // in force
  double alpha() const;          // the full rafter angle
  // tan(alpha) x the rafter end plate's thickness when the joint has one.
  double lift() const;
  // A flange plate's outline, with the cap plate's rafter bolt holes when
  // asked.
  void FlangePlateOutline(bool capPlateHoles);
};

class JointRafterTopElementClass : public JointRafterElementClass {
  VESK_CLASS(JointRafterTopElementClass)
 public:
  using JointRafterElementClass::JointRafterElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
};

class JointRafterBottomElementClass : public JointRafterElementClass {
  VESK_CLASS(JointRafterBottomElementClass)
 public:
  using JointRafterElementClass::JointRafterElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
};

class JointRafterWebElementClass : public JointRafterElementClass {
  VESK_CLASS(JointRafterWebElementClass)
 public:
  using JointRafterElementClass::JointRafterElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
};

class JointRafterTopCutElementClass : public JointRafterElementClass {
  VESK_CLASS(JointRafterTopCutElementClass)
 public:
  using JointRafterElementClass::JointRafterElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override;
};

class JointRafterBottomCutElementClass : public JointRafterElementClass {
  VESK_CLASS(JointRafterBottomCutElementClass)
 public:
  using JointRafterElementClass::JointRafterElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;
};

class JointRafterSingleElementClass : public JointRafterElementClass {
  VESK_CLASS(JointRafterSingleElementClass)
 public:
  using JointRafterElementClass::JointRafterElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;
};
