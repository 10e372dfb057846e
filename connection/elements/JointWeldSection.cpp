/*
 * Turns weld dimensions into a closed outline in the drawing plane and works out how long a weld
 * runs. QuarterDiscWeld and FlatWeld fill a plain shape record, AddWeldShape turns the record into
 * face points, and WeldOutline supplies the face for them. The run functions choose a formula by
 * the weld's place.
 */
#include "JointWeldSection.h"

#include "VeskFace.h"
#include "VeskMaths.h"
#include "WeldData.h"
#include "ZoziRuvururSystemData.h"

bool JointWeldIsWeb(JointWeldPlace p) { return p == jwp_WebL || p == jwp_WebR || p == jwp_Web; }
bool JointWeldIsFlangeTop(JointWeldPlace p) {
  return p == jwp_FlangeTop || p == jwp_FlangeTopLong || p == jwp_FlangeTopShort;
}
bool JointWeldIsLong(JointWeldPlace p) { return p == jwp_FlangeTopLong || p == jwp_FlangeBottomLong; }
bool JointWeldIsShort(JointWeldPlace p) { return p == jwp_FlangeTopShort || p == jwp_FlangeBottomShort; }

JointWeldShape QuarterDiscWeld(double s, double eps) {
  JointWeldShape w;
  w.draw = true;
  w.s = s;
  w.eps = eps;
  return w;
}

JointWeldShape FlatWeld(double s, bool apex, double h) {
  JointWeldShape w;
  w.draw = true;
  w.s = s;
  w.flat = true;
  w.apex = apex;
  w.h = h;
  return w;
}

void AddWeldShape(VeskFaceClass& face, const JointWeldShape& shape) {
  if (!shape.draw) return;
  const double s = shape.s;
  if (!shape.flat) {
    AddArcPointsToFace(face, false, false, 0, 0, 90, shape.eps, s, false, 10);
    face.CreateAndAddFacePoint(MakePoint3D(0, 0, 0));
    face.CreateAndAddFacePoint(MakePoint3D(0, s, 0));
    return;
  }
  // The chord lies at height s * sin(theta0) = s * (1 - flatRatio()), which leaves a segment s *
  // flatRatio() thick; a ratio of 0.5 would give theta0 = 30 and an arc from 150 to 30.
  const double theta0 = ArcSinDeg(1 - WeldDataClass::flatRatio());
  AddArcPointsToFace(face, false, false, 0, 0, 180 - theta0, theta0, s, false, 10);
  if (shape.apex) face.CreateAndAddFacePoint(MakePoint3D(0, shape.h, 0));
  face.CreateAndAddFacePoint(MakePoint3D(s * CosDeg(180 - theta0), s * SinDeg(180 - theta0), 0));
}

std::optional<double> MemberWeldRun(JointWeldPlace place, const JointSection& s, double c) {
  const double cosC = JointSafeCos(c);
  switch (place) {
    case jwp_WebL:
      // A channel's left weld takes the full depth; its right weld lies between the flanges and
      // stops short of both root radii.
      if (s.channel()) return s.D / cosC;
      if (s.rectang()) return (s.D - 2 * s.r) / cosC;
      return (s.D - 2 * s.tf) / cosC;
    case jwp_WebR:
      if (s.channel()) return (s.D - 2 * s.tf - 2 * s.r) / cosC;
      if (s.rectang()) return (s.D - 2 * s.r) / cosC;
      return (s.D - 2 * s.tf) / cosC;
    case jwp_FlangeTopLong:
    case jwp_FlangeBottomLong: return s.rectang() ? s.B - 2 * s.r : s.B;
    case jwp_FlangeTopShort:
    // A channel's outstand is all on one side, less the root radius; other sections halve it, so B
    // 150 and tw 6 give 72.
    case jwp_FlangeBottomShort: return s.channel() ? s.B - s.tw - s.r : (s.B - s.tw) / 2;
    default: return std::nullopt;
  }
}

std::optional<double> HaunchWeldRun(JointWeldPlace place, const JointSection& s, double endDepth, double angle) {
  if (JointWeldIsWeb(place)) return endDepth - s.tf / JointSafeCos(angle);
  if (JointWeldIsLong(place)) return s.B;
  if (JointWeldIsShort(place)) return (s.B - s.tw) / 2;
  return std::nullopt;
}

bool JointElementClass::WeldOutline(const JointWeldShape& shape) {
  // The face is created only for a drawn shape, so an undrawn weld leaves no empty face behind.
  if (shape.draw) AddWeldShape(*CreateAndAddFace(), shape);
  return true;
}

TColor JointWeldColor(const ZoziRuvururSystemDataClass* settings) {
  return settings ? settings->connectData.WeldColor : ZoziRuvururSystemDataSaveDataType{}.WeldColor;
}
