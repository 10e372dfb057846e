// The rafter's 3D build: its pieces and its end welds, placed in the
// joint's frame.
#include <vector>

#include "JointElementPlacement.h"
#include "JointRafterElement.h"
#include "JointRafterWeldElement.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "VeskMaths.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"

// Defined here because a unique_ptr needs the full type to delete what it holds, and the header
// just forward declares the pieces and welds.
RafterSteelDataClass::~RafterSteelDataClass() = default;

void RafterSteelDataClass::CreatePieces() {
  p_RafterTopElement = std::make_unique<JointRafterTopElementClass>(this);
  p_RafterTopCutElement = std::make_unique<JointRafterTopCutElementClass>(this);
  p_RafterBottomElement = std::make_unique<JointRafterBottomElementClass>(this);
  p_RafterBottomCutElement = std::make_unique<JointRafterBottomCutElementClass>(this);
  p_RafterWebElement = std::make_unique<JointRafterWebElementClass>(this);
  p_RafterSingleElement = std::make_unique<JointRafterSingleElementClass>(this);
}

// The six pieces are made anew and the assignment frees the old ones, so pointers from
// rafterWebElement() and its like must be fetched again. The welds in p_Welds stay as they are.
void RafterSteelDataClass::DoAfterRestoreItUndoRedo() { CreatePieces(); }

namespace {
std::vector<JointElementClass*> PiecesOf(const RafterSteelDataClass::EndWelds& w, std::vector<JointElementClass*> all) {
  for (JointElementClass* e : std::vector<JointElementClass*>{w.webL.get(), w.webR.get(), w.flangeTopLong.get(),
                                                              w.flangeTopShort.get(), w.flangeBotLong.get(),
                                                              w.flangeBotShort.get()})
    if (e) all.push_back(e);
  return all;
}
}  // namespace

void RafterSteelDataClass::SetToRedraw() {
  if (!modifySelf()) return;
  ConnectCommonSteelDataClass::SetToRedraw();
  // With the flag off, a call that comes back here from a piece returns at the first line, so a
  // redraw cannot go round in circles. The flag must be on again at the end or later redraws would
  // be ignored.
  setModifySelf(false);
  for (JointElementClass* e : PiecesOf(p_Welds, {p_RafterTopElement.get(), p_RafterTopCutElement.get(),
                                                 p_RafterBottomElement.get(), p_RafterBottomCutElement.get(),
                                                 p_RafterWebElement.get(), p_RafterSingleElement.get()}))
    if (e) e->SetToRedraw();
  setModifySelf(true);
}

void RafterSteelDataClass::ResetOpenGL() {
  ConnectCommonSteelDataClass::ResetOpenGL();
  for (JointElementClass* e : PiecesOf(p_Welds, {p_RafterTopElement.get(), p_RafterTopCutElement.get(),
                                                 p_RafterBottomElement.get(), p_RafterBottomCutElement.get(),
                                                 p_RafterWebElement.get(), p_RafterSingleElement.get()}))
    if (e) e->ResetOpenGL();
}

void RafterSteelDataClass::BuildJointOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings) {
  const ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  if (!j) return;
  const double alpha = rafterAngle();
  const double a = j->jointType() == jt_ApexEqual ? alpha / 2 : alpha;
  // The owner reads each piece's own place, so the pieces compute it first.
  auto place = [&](JointElementClass* e, double dx, double dy, std::vector<JointGLStep> after) {
    e->UpdateElementData();
    const TPoint3D tp = e->transPoint();
    std::vector<JointGLStep> steps{JT(tp.X + dx, tp.Y + dy, tp.Z), JRz(e->rotationAngle())};
    steps.insert(steps.end(), after.begin(), after.end());
    PlaceJointElement(gl, e, settings, steps);
  };
  const JointSection s = JointSectionOf(j->rafterSteelDataToApply());
  if (drawSingleElement()) {
    place(p_RafterSingleElement.get(), 0, 0, {});
  } else {
    // The pieces of a cut rafter move by the set back and, downwards, by tan(a) times it: 50 at 45
    // degrees moves them 50 across and 50 down. The single piece stays unshifted.
    const double sb = rafterSetBack(), k = TanDeg(a) * sb;
    place(p_RafterSingleElement.get(), 0, 0, {});
    if (!s.invertT()) {
      place(p_RafterTopElement.get(), sb, -k, {});
      place(p_RafterTopCutElement.get(), sb, -k, {});
      place(p_RafterBottomCutElement.get(), sb, -k, {});
    }
    place(p_RafterBottomElement.get(), sb, -k, {});
    const JointSection own = JointSectionOf(this);
    // Vertical distance between the flanges, from this rafter's own section and not the one in
    // force: D 300 and tf 10 give 290 on the flat and 580 at 60 degrees. The cut pieces placed
    // above serve again that much lower; for an inverted T this is their sole place.
    const double h = (own.D - own.tf) / JointSafeCos(a);
    place(p_RafterTopCutElement.get(), sb, -h - k, {});
    place(p_RafterBottomCutElement.get(), sb, -h - k, {});
    place(p_RafterWebElement.get(), sb, -k, {JRy(-90)});
  }

  if (j->connectionType() != ct_EndPlate && j->connectionType() != ct_Welded) return;
  // With both a cap plate and a rafter end plate the welds are raised by tan(alpha) times the end
  // plate's thickness: 20 thick at 45 degrees gives 20.
  const double e = j->needCapPlate() && j->needRafterEndPlate() ? TanDeg(alpha) * j->rafterEndPlateData()->thickness() : 0;
  const bool apex = j->jointType() == jt_ApexSquare || j->jointType() == jt_ApexEqual;
  const bool W = j->connectionType() == ct_Welded && apex;
  const double flat = 1 - WeldDataClass::flatRatio();
  const double sw = webWeldData()->size(), sf = flangeWeldData()->size();
  const double d = s.D, b = s.B, tf = s.tf, tw = s.tw, r = s.r, cosA = JointSafeCos(a);
  auto weld = [&](std::unique_ptr<JointRafterWeldElementClass>& slot, JointWeldPlace p) {
    return NeedJointElement(slot, this, p);
  };

  if (!webWeldData()->toApply() || s.circle()) {
    p_Welds.webL.reset();
    p_Welds.webR.reset();
  } else {
    if (s.channel())
      weld(p_Welds.webL, jwp_WebL);
    else
      p_Welds.webL.reset();
    JointRafterWeldElementClass* R = weld(p_Welds.webR, jwp_WebR);
    const double shift = W ? sw * flat : 0;
    double y1 = e - tf / cosA, z1 = -tw / 2 + shift;
    if (s.rectang()) {
      y1 = e - r / cosA;
      z1 = -b / 2 + shift;
    } else if (s.channel()) {
      y1 = e - tf - r / cosA;
      z1 = b / 2 - tw - shift;
    }
    std::vector<JointGLStep> first{JT(0, y1, z1), JRz(-90)};
    if (W) first.push_back(JRx(-90));
    PlaceJointElement(gl, R, settings, first);
    if (s.channel())
      PlaceJointElement(gl, p_Welds.webL.get(), settings, {JT(0, e, b / 2 - shift), JRz(-90), JRx(90)});
    else
      PlaceJointElement(gl, R, settings, {JT(0, y1, -z1), JRz(-90), JRx(90)});
  }

  if (!flangeWeldData()->toApply()) {
    p_Welds.flangeTopLong.reset();
    p_Welds.flangeTopShort.reset();
    p_Welds.flangeBotLong.reset();
    p_Welds.flangeBotShort.reset();
    return;
  }
  if (s.circle()) return;
  JointRafterWeldElementClass* topLong = weld(p_Welds.flangeTopLong, jwp_FlangeTopLong);
  JointRafterWeldElementClass* topShort = weld(p_Welds.flangeTopShort, jwp_FlangeTopShort);
  JointRafterWeldElementClass* botLong = weld(p_Welds.flangeBotLong, jwp_FlangeBottomLong);
  JointRafterWeldElementClass* botShort = weld(p_Welds.flangeBotShort, jwp_FlangeBottomShort);
  double q = 0, q2 = 0, rho = 0;
  // Both apex kinds end up with the tangent of half the slope. For an equal apex a is halved
  // already and is used as it stands, while a square one halves it here: a slope of 20 gives 10 in
  // both. Other joints keep all three values at 0.
  if (W && j->jointType() == jt_ApexSquare) {
    q = sf * flat - sf * TanDeg(a / 2);
    q2 = sf * TanDeg(a / 2) + sf * flat;
    rho = a / 2;
  } else if (W) {
    q = sf * flat - sf * TanDeg(a);
    q2 = sf * TanDeg(a) + sf * flat;
  }
  const bool I = s.iBeam(), CH = s.channel(), IT = s.invertT(), RH = s.rectang();
  // Away from an apex the long top weld is drawn if its size is below the rafter's distance: size
  // 8 is drawn at a distance of 10 but not at 8.
  const bool longTop = apex || sf < rafterDistance();
  if (longTop && !IT)
    PlaceJointElement(gl, topLong, settings, {JT(0, e - q, RH ? -b / 2 + r : -b / 2), JRy(-90), JRx(rho)});
  const double yShort = e - (d - tf) / cosA - q;
  if (I || IT) PlaceJointElement(gl, topShort, settings, {JT(0, yShort, tw / 2), JRy(-90), JRx(rho)});
  if (I || CH || IT) PlaceJointElement(gl, topShort, settings, {JT(0, yShort, -b / 2), JRy(-90), JRx(rho)});
  PlaceJointElement(gl, botLong, settings, {JT(0, e - d / cosA + q2, RH ? b / 2 - r : b / 2), JRy(90), JRx(180 - rho)});
  // Inner face of the top flange, in spite of the name. An inverted T and a rectangular section
  // get no weld there.
  const double yBot = e - tf / cosA + q2;
  if (I) PlaceJointElement(gl, botShort, settings, {JT(0, yBot, b / 2), JRy(90), JRx(180 - rho)});
  if (I || CH)
    PlaceJointElement(gl, botShort, settings, {JT(0, yBot, CH ? b / 2 - tw - r : -tw / 2), JRy(90), JRx(180 - rho)});
}
