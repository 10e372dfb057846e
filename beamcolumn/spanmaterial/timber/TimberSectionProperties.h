#pragma once
// Section properties of the sawn, laminated or round timber of a span: one
// member, or a group side by side or one above the other, with the steel
// rods of composite timber. Millimetres and newtons; the span timber data
// store the result and hand it to the engine.
#include "VeskMaterialTypes.h"  // LaminationTypeSet

struct TimberSectionInput {
  double depth = 0;  // current depth and width sizes
  double width = 0;
  double depthUS = 0;  // undersizes
  double widthUS = 0;
  int numberOf = 1;
  bool canLaminate = true;
  LaminationTypeSet lamination = lt_None;  // lt_None also when no lamination is linked
  bool laminateHorizontally = true;
  double spacing = 0;  // gap between members side by side
  bool roundTimber = false;
  bool composite = false;  // laminated timber with two steel rods per member
  double steelDiameter = 0;
  double laminationThickness = 0;
  double eSteel = 0;
  double E = 0;  // of the grade
  double G = 0;
};

struct TimberSectionProperties {
  double Depth = 0, Width = 0;  // net depth and width of one member
  double CSA = 0, CSAV = 0;
  double Ixx = 0, Iyy = 0, Zxx = 0, Zyy = 0;
  double EIxx = 0, EIyy = 0, GJxx = 0, GJyy = 0;
  double CSAS = 0;  // rod area of the group: one rod per member
  double ns = 0;    // modular ratio of steel to timber
  double d1 = 0;    // distance between the rods of a member
  double I_steel = 0;
  double Qxx = 0;
};

// The number of members acting in the section: NumberOf when the material
// can laminate and a lamination joins them, else 1.
int TimberSectionMemberCount(const TimberSectionInput& in);

// laminated: the members act as one laminated section.
TimberSectionProperties CalculateTimberSectionProperties(const TimberSectionInput& in, bool laminated);

// Saint-Venant torsion constant of a solid rectangle, the same about either
// bending axis: b³d/3 (1 − 0.63 b/d), b the smaller side.
double RectangularTorsionConstant(double side1, double side2);
