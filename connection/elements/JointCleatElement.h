#pragma once
// The cleat of a joint in 3D: the base of its pieces and welds, drawn in
// the cleat section's colour.
#include "JointElement.h"

class JointCleatElementClass : public JointElementClass {
  VESK_CLASS(JointCleatElementClass)
 public:
  using JointElementClass::JointElementClass;

 protected:
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
  // The cleat section's larger and smaller side and leg thickness.
  struct Legs {
    bool ok = false;
    double larger = 0, smaller = 0, tc = 0;
  };
  Legs legs() const;
  // The leg's rectangle with the cleat's bolt holes.
  void AddLegOutline(bool rafterLeg);
};

// The cleat's root fillets along its length.
class JointCleatSingleElementClass : public JointCleatElementClass {
  VESK_CLASS(JointCleatSingleElementClass)
 public:
  using JointCleatElementClass::JointCleatElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
};

// The leg against the rafter web.
class JointCleatRafterElementClass : public JointCleatElementClass {
  VESK_CLASS(JointCleatRafterElementClass)
 public:
  using JointCleatElementClass::JointCleatElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
};

// The leg against the column.
class JointCleatColumnElementClass : public JointCleatElementClass {
  VESK_CLASS(JointCleatColumnElementClass)
 public:
  using JointCleatElementClass::JointCleatElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;
};
