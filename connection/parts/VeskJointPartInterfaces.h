#pragma once
// What the joint parts read of the joint and the connection member that own
// them. The parts find them up their parent chain; the joint and the member
// implement them, tests use small stand-ins. Thicknesses in mm, angles in
// degrees.
#include <QString>

#include "ConnectionPartTypes.h"
#include "VeskCommonTypes.h"

class VeskObjectClass;

// The sizes of a section in force (the linked member's when a link applies
// it, else the joint's own steel data).
struct ConnectionSectionSizes {
  bool isSet = false;
  SteelType kind = NotDef;
  double depth = 0;
  double flangeThickness = 0;
  double webThickness = 0;
  double width = 0;
  // RHS or SHS: no flange to pass through.
  bool isRectangularHollow() const { return kind == RHS || kind == SHS; }
  bool isHollow() const { return kind == CHS || isRectangularHollow(); }
};

class IVeskConnectionJointParts;

class IVeskConnectionMemberParts {
 public:
  virtual ~IVeskConnectionMemberParts() = default;
  virtual ConnectionSectionSizes columnSection() const = 0;
  virtual QString columnDescription() const = 0;
  // The member's joints, 1-based; none outside.
  virtual int numberOfJoints() const = 0;
  virtual const IVeskConnectionJointParts* joint(int i) const = 0;
  // The joint objects themselves, for the links that name them.
  virtual VeskObjectClass* GetJointObject(int i) const = 0;
  // The section kinds a joint can be designed for, and their names for the
  // message that lists them.
  virtual bool steelKindAllowed(SteelType kind) const = 0;
  virtual QString steelSetString() const = 0;
};

class IVeskConnectionJointParts {
 public:
  virtual ~IVeskConnectionJointParts() = default;
  virtual JointTypeSet jointType() const = 0;
  virtual ConnectionTypeSet connectionType() const = 0;
  virtual PositionTypeSet positionType() const = 0;
  // The thickness of the support of a simple joint.
  virtual double supportThickness() const = 0;
  virtual ConnectionSectionSizes rafterSection() const = 0;
  virtual QString rafterDescription() const = 0;
  virtual double rafterAngle() const = 0;
  virtual double rafterLength() const = 0;
  // The leg of the cleat the bolts pass.
  virtual double cleatLegThickness() const = 0;
  // The joint's need predicates the parts and the steel data ask.
  virtual bool needBolts() const = 0;
  virtual bool needCleat() const = 0;
  virtual bool needCleatColBolt() const = 0;
  virtual bool needCleatRafBolt() const = 0;
  virtual bool needCapPlateRafBolt() const = 0;
  // A simple joint's welds of the column end.
  virtual bool toApplyColFlangeWeld() const = 0;
  virtual bool toApplyColWebWeld() const = 0;
  virtual bool needDoublerPlateTop() const = 0;
  virtual bool needStiffener() const = 0;
  virtual bool needRafterEndPlate() const = 0;
  // Thicknesses of the joint's own plates; a doubler plate that is not
  // fitted is 0 thick.
  virtual double columnEndPlateThickness() const = 0;
  virtual double rafterEndPlateThickness() const = 0;
  virtual double doublerPlateThickness(bool top) const = 0;
  virtual double stiffenerThickness() const = 0;
  virtual double capPlateThickness() const = 0;
  // An apex joint's column end plate follows the rafter end plate.
  virtual bool rafterEndPlateWeldToColumn() const = 0;
};

IVeskConnectionMemberParts* FindConnectionMember(const VeskObjectClass* part);
IVeskConnectionJointParts* FindConnectionJoint(const VeskObjectClass* part);
