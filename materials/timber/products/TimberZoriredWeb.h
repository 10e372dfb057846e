#pragma once
// The drawn web of a ZorIred, with its row of holes, for the members' 3D
// views: up to a left, a centre and a right piece. Transient, never saved.
#include "VeskSectionElement.h"

class TimberZorIredCodeClass;

class TimberZoriredWebElementClass : public VeskSelectableElementClass {
  VESK_CLASS(TimberZoriredWebElementClass)
 public:
  using VeskSelectableElementClass::VeskSelectableElementClass;

  double Offset = 0;  // mm
  bool IgnoreOffset = false;
  bool EndCut = false;
  TimberZorIredCodeClass* materialCode = nullptr;  // not owned

  bool UpdateDrawingPoints() override;
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;
};

class TimberZoriredWebClass : public VeskSelectableElementClass {
  VESK_CLASS(TimberZoriredWebClass)
 public:
  explicit TimberZoriredWebClass(VeskObjectClass* parent);
  ~TimberZoriredWebClass() override;

  bool UnitDraw = false;
  TimberZorIredCodeClass* materialCode = nullptr;  // not owned

  TimberZoriredWebElementClass* leftElement() const { return p_Left.get(); }
  TimberZoriredWebElementClass* centreElement() const { return p_Centre.get(); }
  TimberZoriredWebElementClass* rightElement() const { return p_Right.get(); }

  void SetToRedraw() override;
  bool UpdateDrawingPoints() override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

 private:
  TimberZoriredWebElementClass* Piece(std::unique_ptr<TimberZoriredWebElementClass>& piece);
  std::unique_ptr<TimberZoriredWebElementClass> p_Left;
  std::unique_ptr<TimberZoriredWebElementClass> p_Centre;
  std::unique_ptr<TimberZoriredWebElementClass> p_Right;
};
