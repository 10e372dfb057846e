#pragma once
// A universal beam: flanges B x tf, a web tw centred at B/2, four root fillets.
// Its 2D outline is one face; the 3D view takes the flanges and the web apart.
#include "SteelMaterialCommonBeamSize.h"

class SteelMaterialUniversalBeamSizeClass : public SteelMaterialCommonBeamSizeClass {
  VESK_CLASS(SteelMaterialUniversalBeamSizeClass)
 public:
  using SteelMaterialCommonBeamSizeClass::SteelMaterialCommonBeamSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  double GetrootRadius() const override;
  void UpdateFaceListForRoots(VeskFaceListClass& fl) override;
  void UpdateFaceListForJoint(VeskFaceListClass& fl) override;
  void UpdateFaceListForHaunch(VeskFaceListClass& fl) override;
  void UpdateWebStiffnerFacePoints(double width, VeskFaceListClass& faceList) override;

 protected:
  virtual FaceMaterialTypeSet outlineKind() const;
  virtual FaceMaterialTypeSet webKind() const;
};
