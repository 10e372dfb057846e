#pragma once
// What the span material choices need of the beam/column member and span
// that own them. The member and span classes implement these; a choice
// finds them up its parent links, so it works before they exist.
#include <QString>

#include "VeskCommonModelSystemData.h"  // DesignMethodTypeSet

class IVeskCompMember {
 public:
  virtual ~IVeskCompMember() = default;
  virtual DesignMethodTypeSet markDesignMethod() const = 0;
  virtual int structuralApplication() const = 0;
  // Either end free.
  virtual bool hasCantilever() const = 0;
  virtual bool hasNotchWallStud() const = 0;
  virtual double notchEModifier() const = 0;
  virtual QString markName() const = 0;
  // Rotation of the section about the member's axis, degrees.
  virtual double memberRotation() const = 0;
  virtual bool applyMaterialToAllSpans() const = 0;
  // Length along the member, mm. Not pure, so the stand-ins of other
  // holders need not answer it.
  virtual double memberLength() const { return 0; }
  // The blocking spacing of webbed beams: the text evaluated with the
  // member's design variables.
  virtual double GetWebbedBeamBlockingSpacing(const QString& spacingText) const = 0;
};

class IVeskCompMemberSpan {
 public:
  virtual ~IVeskCompMemberSpan() = default;
  // Re-links the span's crossing-member data after a material change.
  virtual void FixUpCrossingData() = 0;
  // "NONE" gives none (-1), else the text evaluated as an equation.
  virtual double GetWebbedBeamBlockingSpacing(const QString& spacingText) const = 0;
  virtual double spanLength() const = 0;
  // Distances of the span's start and end from the member's start, mm.
  virtual double IOnLength() const { return 0; }
  virtual double JOnLength() const { return 0; }
};
