#pragma once
// An I section of depth d, flanges w x tf and web tw with root fillets.
#include "ConcreteMaterialSize.h"

class ConcreteMaterialUniversalBeamSizeClass : public ConcreteMaterialSizeClass {
  VESK_CLASS(ConcreteMaterialUniversalBeamSizeClass)
 public:
  using ConcreteMaterialSizeClass::ConcreteMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  void UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) override;
  void UpdateFaceListForHaunch(VeskFaceListClass& fl) override;
  void UpdateFaceListForJoint(VeskFaceListClass& fl) override;
};
