#pragma once
// The doubler plates beside the column web in 3D, with the holes of the
// bolts that pass them. Their records place them.
#include "JointElement.h"

class BoltDataClass;
class DoublerPlateDataClass;

class JointPlateElementClass : public JointElementClass {
  VESK_CLASS(JointPlateElementClass)
 public:
  using JointElementClass::JointElementClass;
  bool UpdateDrawingPoints() override;
  void UpdateElementData() override;

 protected:
  TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                    const VeskFaceClass* face) const override;
  // This plate's data and that of the plate at the other bolts.
  struct Side {
    const DoublerPlateDataClass* plate = nullptr;
    const BoltDataClass* bolts = nullptr;
    double first = 0, second = 0;  // the rafter end plate's end distances
  };
  virtual bool isTop() const { return true; }
  Side side(bool top) const;
  void AddHoles(VeskFaceClass& face);
};

class JointTopPlateElementClass : public JointPlateElementClass {
  VESK_CLASS(JointTopPlateElementClass)
 public:
  using JointPlateElementClass::JointPlateElementClass;
};

class JointBottomPlateElementClass : public JointPlateElementClass {
  VESK_CLASS(JointBottomPlateElementClass)
 public:
  using JointPlateElementClass::JointPlateElementClass;

 protected:
  bool isTop() const override { return false; }
};
