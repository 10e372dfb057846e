// The haunches' 3D build: the wedge and its web, and the welds of the
// haunch's end, placed in the joint's frame.
#include <vector>

#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "JointColumnHaunchWeldElement.h"
#include "JointElementPlacement.h"
#include "JointHaunchElement.h"
#include "JointRafterHaunchWeldElement.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskMaths.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

namespace {

// The owner reads the piece's own place and turn, so the piece computes
// them first; then T(TP) and the turns.
void PlaceAtOwnPoint(IVeskOpenGL& gl, JointElementClass* e, const ZoziRuvururSystemDataClass* settings,
                     double turnZ, bool turnZFirst, const std::vector<JointGLStep>& turns) {
  e->UpdateElementData();
  const TPoint3D tp = e->transPoint();
  std::vector<JointGLStep> steps{JT(tp.X, tp.Y, tp.Z)};
  // turnZ is a factor on the piece's own rotation, not an angle: for a rotation of 12 the rafter
  // wedge turns by 12 and the column wedge by -12. The webs pass false and skip this turn.
  if (turnZFirst) steps.push_back(JRz(turnZ * e->rotationAngle()));
  steps.insert(steps.end(), turns.begin(), turns.end());
  PlaceJointElement(gl, e, settings, steps);
}

// Makes the weld on first use and then returns the same one, so repeated builds reuse it. The
// place matters only at creation; a filled slot keeps the place it was made with.
template <class Weld>
JointElementClass* Need(std::unique_ptr<JointElementClass>& slot, VeskObjectClass* owner, JointWeldPlace place) {
  if (!slot) slot = std::make_unique<Weld>(owner, place);
  return slot.get();
}

// Shared by both haunch kinds when the flange weld is switched off. The web weld has its own
// switch and is not touched.
void FreeFlangeWelds(HaunchSteelDataClass::Welds& w) {
  w.flangeTopLong.reset();
  w.flangeTopShort.reset();
  w.flangeBotLong.reset();
  w.flangeBotShort.reset();
}

}  // namespace

// ---- rafter haunch ----

RafterHaunchSteelDataClass::RafterHaunchSteelDataClass(VeskObjectClass* parent) : HaunchSteelDataClass(parent) {
  // The base leaves the piece slots empty because the element classes depend on the kind of
  // haunch, so each derived constructor fills them.
  CreatePieces();
}

void RafterHaunchSteelDataClass::CreatePieces() {
  p_HaunchElement = std::make_unique<JointRafterHaunchElementClass>(this);
  p_HaunchWebElement = std::make_unique<JointRafterHaunchWebElementClass>(this);
}

// The base restores first, then new pieces replace the old ones, so element pointers held from
// before an undo or redo must not be used.
void RafterHaunchSteelDataClass::DoAfterRestoreItUndoRedo() {
  HaunchSteelDataClass::DoAfterRestoreItUndoRedo();
  CreatePieces();
}

void RafterHaunchSteelDataClass::BuildJointOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings) {
  const ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  if (!j || !applyHaunch()) return;
  const bool bottom = applyBottom();
  // The wedge is modelled for a haunch below the rafter; one above it is the same piece turned
  // over by 180 degrees about x.
  PlaceAtOwnPoint(gl, p_HaunchElement.get(), settings, 1, true,
                  bottom ? std::vector<JointGLStep>{} : std::vector<JointGLStep>{JRx(180)});
  PlaceAtOwnPoint(gl, p_HaunchWebElement.get(), settings, 0, false,
                  bottom ? std::vector<JointGLStep>{JRy(-90)} : std::vector<JointGLStep>{JRy(-90), JRz(180)});

  const ConnectionTypeSet ct = j->connectionType();
  // Other connection types show the wedge and its web without placing haunch welds.
  if (ct != ct_EndPlate && ct != ct_Welded) return;
  const double alpha = j->rafterSteelData()->rafterAngle();
  // The rise of the rafter's slope across the end plate: with 10 degrees and a 20 thick plate, e0
  // is about 3.53. A welded joint has no plate here and gets 0.
  const double e0 = ct == ct_EndPlate ? TanDeg(alpha) * j->rafterEndPlateData()->thickness() : 0;
  // At an equal apex the cut takes half the rafter angle. It lengthens the rafter's depth along
  // the cut: 300 deep at c = 10 measures about 304.6.
  const double c = j->jointType() == jt_ApexEqual ? alpha / 2 : alpha;
  const double D = JointSectionOf(j->rafterSteelDataToApply()).D, ED = endDepth(), HA = haunchData.HaunchAngle;
  const bool W = ct == ct_Welded && (j->jointType() == jt_ApexSquare || j->jointType() == jt_ApexEqual);
  const JointSection own = JointSectionOf(this);
  const double tf = own.tf, tw = own.tw, b = own.B, flat = 1 - WeldDataClass::flatRatio();
  const double cosC = JointSafeCos(c), cosH = JointSafeCos(HA);

  if (webWeldData()->toApply()) {
    JointElementClass* web = Need<JointRafterHaunchWeldElementClass>(p_Welds.web, this, jwp_Web);
    // Below the rafter the web weld starts at the rafter's underside; above, it starts under the
    // haunch's own flange. With e0 = 3.53, D = 300 and c = 10 the first is about -301.1; with ED =
    // 200, tf = 10 and HA = 15 the second is about 193.2.
    const double y = bottom ? e0 - D / cosC : e0 + ED - tf / cosH;
    // At a welded apex both web welds move towards the middle of the web by delta, hence the
    // opposite signs in the two placements. Elsewhere delta is 0 and they sit on the web's faces.
    const double delta = W ? webWeldData()->size() * flat : 0;
    std::vector<JointGLStep> first{JT(0, y, -tw / 2 + delta), JRz(-90)};
    if (W) first.push_back(JRx(-90));
    PlaceJointElement(gl, web, settings, first);
    PlaceJointElement(gl, web, settings, {JT(0, y, tw / 2 - delta), JRz(-90), JRx(90)});
  } else {
    p_Welds.web.reset();
  }

  if (!flangeWeldData()->toApply()) {
    FreeFlangeWelds(p_Welds);
    return;
  }
  const double sf = flangeWeldData()->size();
  // These stay 0 except at a welded apex, so the formulas below reduce to the plain flange faces.
  double eps = 0, h = 0, g = 0;
  // A square apex tilts the welds by eps and uses half the haunch angle; an equal apex has no tilt
  // and uses the full angle. With sf = 6 and HA = 20 at a square apex, h and g differ by 2 * 6 *
  // tan(10), about 2.1.
  if (W && j->jointType() == jt_ApexSquare) {
    eps = c / 2;
    h = sf * TanDeg(HA / 2) + sf * flat;
    g = sf * flat - sf * TanDeg(HA / 2);
  } else if (W) {
    h = sf * TanDeg(HA) + sf * flat;
    g = sf * flat - sf * TanDeg(HA);
  }
  if (bottom) {
    // A haunch below uses one pair of flange welds and a haunch above the other. Freeing the
    // unused pair keeps old welds from surviving a change of applyBottom.
    p_Welds.flangeTopLong.reset();
    p_Welds.flangeBotShort.reset();
    JointElementClass* topShort = Need<JointRafterHaunchWeldElementClass>(p_Welds.flangeTopShort, this, jwp_FlangeTopShort);
    JointElementClass* botLong = Need<JointRafterHaunchWeldElementClass>(p_Welds.flangeBotLong, this, jwp_FlangeBottomLong);
    // u is the height of the flange's inner face. With e0 = 0, D / cosC = 300, ED = 200, tf = 10,
    // HA = 0 and g = 0, the outer face is at -500 and u is -490.
    const double u = e0 - D / cosC - ED + tf / cosH - g;
    PlaceJointElement(gl, botLong, settings, {JT(0, e0 - D / cosC - ED + h, b / 2), JRy(90), JRx(180 - eps)});
    PlaceJointElement(gl, topShort, settings, {JT(0, u, tw / 2), JRy(-90), JRx(eps)});
    PlaceJointElement(gl, topShort, settings, {JT(0, u, -b / 2), JRy(-90), JRx(eps)});
  } else {
    p_Welds.flangeTopShort.reset();
    p_Welds.flangeBotLong.reset();
    JointElementClass* topLong = Need<JointRafterHaunchWeldElementClass>(p_Welds.flangeTopLong, this, jwp_FlangeTopLong);
    JointElementClass* botShort =
        Need<JointRafterHaunchWeldElementClass>(p_Welds.flangeBotShort, this, jwp_FlangeBottomShort);
    PlaceJointElement(gl, topLong, settings, {JT(0, e0 + ED - g, -b / 2), JRy(-90), JRx(eps)});
    // Both inner welds sit at the same height beside the web.
    const double y = e0 + ED - tf / cosH + h;
    // The turn of 90 about y reverses the weld's run compared with -90, so the two halves start at
    // b/2 and -tw/2 instead of -b/2 and tw/2.
    PlaceJointElement(gl, botShort, settings, {JT(0, y, b / 2), JRy(90), JRx(180 - eps)});
    PlaceJointElement(gl, botShort, settings, {JT(0, y, -tw / 2), JRy(90), JRx(180 - eps)});
  }
}

// ---- column haunch ----

ColumnHaunchSteelDataClass::ColumnHaunchSteelDataClass(VeskObjectClass* parent) : HaunchSteelDataClass(parent) {
  CreatePieces();
}

void ColumnHaunchSteelDataClass::CreatePieces() {
  p_HaunchElement = std::make_unique<JointColumnHaunchElementClass>(this);
  p_HaunchWebElement = std::make_unique<JointColumnHaunchWebElementClass>(this);
}

void ColumnHaunchSteelDataClass::DoAfterRestoreItUndoRedo() {
  HaunchSteelDataClass::DoAfterRestoreItUndoRedo();
  CreatePieces();
}

void ColumnHaunchSteelDataClass::BuildJointOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings) {
  const ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  const ZoziRuvururMemberClass* m = j ? j->owningMember() : nullptr;
  // The owning member is needed as well as the joint, since the column's depth is read from the
  // section that member applies.
  if (!j || !m || !applyHaunch()) return;
  const bool bottom = applyBottom();
  // The negative factor and the extra half turn about y mirror the rafter's placement, because
  // this wedge lies on the other side of the joint.
  PlaceAtOwnPoint(gl, p_HaunchElement.get(), settings, -1, true,
                  bottom ? std::vector<JointGLStep>{JRy(180)} : std::vector<JointGLStep>{JRx(180), JRy(180)});
  PlaceAtOwnPoint(gl, p_HaunchWebElement.get(), settings, 0, false,
                  bottom ? std::vector<JointGLStep>{JRy(90)} : std::vector<JointGLStep>{JRy(90), JRz(180)});

  // Only an end plate joint welds the column haunch.
  if (j->connectionType() != ct_EndPlate) return;
  // Anything but an equal apex gives 0, so cosA is 1, tanA is 0 and the heights below lose their
  // slope terms.
  const double a = j->jointType() == jt_ApexEqual ? j->rafterSteelData()->rafterAngle() / 2 : 0;
  const double D = JointSectionOf(m->columnSteelDataToApply()).D;
  // Both end plates lie between the joint's origin and the column, so its welds start at x =
  // -sigma: plates of 20 and 15 give -35.
  const double sigma = j->rafterEndPlateData()->thickness() + j->columnEndPlateData()->thickness();
  // The column haunch's own end depth: its welds sit at its own end.
  const double ED = endDepth();
  const JointSection own = JointSectionOf(this);
  const double tf = own.tf, tw = own.tw, b = own.B, cosA = JointSafeCos(a), tanA = TanDeg(a);

  if (webWeldData()->toApply()) {
    JointElementClass* web = Need<JointColumnHaunchWeldElementClass>(p_Welds.web, this, jwp_Web);
    // With D = 300, a = 5 and sigma = 35 the slope adds about 3.06, so a haunch below starts at
    // about -298.1. One above with ED = 200 and tf = 10 starts at about 193.1, under its flange.
    const double h = bottom ? -D / cosA + tanA * sigma : tanA * sigma + ED - tf;
    PlaceJointElement(gl, web, settings, {JT(-sigma, h, -tw / 2), JRz(-90), JRx(-90)});
    PlaceJointElement(gl, web, settings, {JT(-sigma, h, tw / 2), JRz(-90), JRx(180)});
  } else {
    p_Welds.web.reset();
  }

  if (!flangeWeldData()->toApply()) {
    FreeFlangeWelds(p_Welds);
    return;
  }
  if (bottom) {
    p_Welds.flangeTopLong.reset();
    p_Welds.flangeBotShort.reset();
    JointElementClass* topShort = Need<JointColumnHaunchWeldElementClass>(p_Welds.flangeTopShort, this, jwp_FlangeTopShort);
    JointElementClass* botLong = Need<JointColumnHaunchWeldElementClass>(p_Welds.flangeBotLong, this, jwp_FlangeBottomLong);
    // y0 is the outer face of the haunch's flange, and y0 + tf the inner one where the short welds
    // go. With a = 0, D = 300, ED = 200 and tf = 10 these are -500 and -490.
    const double y0 = -D / cosA + tanA * sigma - ED;
    PlaceJointElement(gl, botLong, settings, {JT(-sigma, y0, -b / 2), JRy(-90), JRx(180)});
    PlaceJointElement(gl, topShort, settings, {JT(-sigma, y0 + tf, -tw / 2), JRy(90)});
    PlaceJointElement(gl, topShort, settings, {JT(-sigma, y0 + tf, b / 2), JRy(90)});
  } else {
    p_Welds.flangeTopShort.reset();
    p_Welds.flangeBotLong.reset();
    JointElementClass* topLong = Need<JointColumnHaunchWeldElementClass>(p_Welds.flangeTopLong, this, jwp_FlangeTopLong);
    JointElementClass* botShort =
        Need<JointColumnHaunchWeldElementClass>(p_Welds.flangeBotShort, this, jwp_FlangeBottomShort);
    // Above, the outer face is the higher one, so tf is subtracted for the short welds: with a =
    // 0, ED = 200 and tf = 10 they sit at 190, below the long weld at 200.
    const double y1 = tanA * sigma + ED;
    PlaceJointElement(gl, topLong, settings, {JT(-sigma, y1, b / 2), JRy(90)});
    PlaceJointElement(gl, botShort, settings, {JT(-sigma, y1 - tf, tw / 2), JRy(-90), JRx(180)});
    PlaceJointElement(gl, botShort, settings, {JT(-sigma, y1 - tf, -b / 2), JRy(-90), JRx(180)});
  }
}
