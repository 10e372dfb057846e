#pragma once
// What the span material tests share: a beam/column member and span for
// the span materials to find above them (rotation, lengths and where the
// span lies along the member are set by the test), and a concrete size that
// passes its own checks.
#include "ConcreteMaterialSize.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskObject.h"

namespace beamcolumn_test {

class CompMemberStandInClass : public VeskObjectClass, public IVeskCompMember {
 public:
  explicit CompMemberStandInClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}
  DesignMethodTypeSet markDesignMethod() const override { return DesignMethodTypeSet{}; }
  int structuralApplication() const override { return 1; }
  bool hasCantilever() const override { return false; }
  bool hasNotchWallStud() const override { return false; }
  double notchEModifier() const override { return 1; }
  QString markName() const override { return QStringLiteral("B1"); }
  double memberRotation() const override { return rotation; }
  bool applyMaterialToAllSpans() const override { return false; }
  double GetWebbedBeamBlockingSpacing(const QString&) const override { return -1; }
  double memberLength() const override { return length; }
  void UpdateOnMaterialDataModified() override { ++materialChanges; }

  double rotation = 0;
  double length = 0;
  int materialChanges = 0;
};

class CompSpanStandInClass : public VeskObjectClass, public IVeskCompMemberSpan {
 public:
  explicit CompSpanStandInClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}
  void FixUpCrossingData() override {}
  double GetWebbedBeamBlockingSpacing(const QString&) const override { return -1; }
  double spanLength() const override { return end - start; }
  double IOnLength() const override { return start; }
  double JOnLength() const override { return end; }

  double start = 0;
  double end = 0;
};

// Gives the size every property its checks ask for, keeping depth and width.
inline void FillValidConcreteSize(ConcreteMaterialSizeClass& s) {
  using Size = ConcreteMaterialSizeClass;
  s.setD(1);
  s.setSp1(1);
  s.setMass(10);
  s.setFlange_thk(5);
  s.setWeb_thk(2);
  for (auto set :
       {&Size::setCsa,  &Size::setIxx,  &Size::setZxx, &Size::setSxx, &Size::setRxx,  &Size::setIefx, &Size::setZefx,
        &Size::setIyy,  &Size::setZyy,  &Size::setSyy, &Size::setRyy, &Size::setInn,  &Size::setZnn,  &Size::setSnn,
        &Size::setRnn,  &Size::setIpp,  &Size::setZpp, &Size::setSpp, &Size::setRpp,  &Size::setIeyL, &Size::setZeyL,
        &Size::setIeyR, &Size::setZeyR, &Size::setJxy, &Size::setIw,  &Size::setZmax, &Size::setZmin, &Size::setD1,
        &Size::setXs,   &Size::setAesa, &Size::setGJf, &Size::setAe})
    (s.*set)(1);
  s.setRw(1);
  s.setRo(3);
}

}  // namespace beamcolumn_test
