// The column's 3D build: its pieces and the welds of the base and cap
// joints, placed in the member's frame.
#include <vector>

#include "ColumnSteelData.h"
#include "JointCircleWeldElement.h"
#include "JointColumnElement.h"
#include "JointColumnWeldElement.h"
#include "JointElementPlacement.h"
#include "RafterSteelData.h"
#include "VeskMaths.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

// Defaulted in this file, where the element headers are included, because destroying a unique_ptr
// needs the complete type of what it holds.
ColumnSteelDataClass::~ColumnSteelDataClass() = default;

// Each assignment destroys the piece the slot held before, so a raw pointer taken from a slot
// earlier is dangling after this call. The weld slots are left alone; BuildEndWelds fills those on
// demand.
void ColumnSteelDataClass::CreatePieces() {
  p_ColumnTopElement = std::make_unique<JointColumnTopElementClass>(this);
  p_ColumnTopCutElement = std::make_unique<JointColumnTopCutElementClass>(this);
  p_ColumnBottomCutElement = std::make_unique<JointColumnBottomCutElementClass>(this);
  p_ColumnWebElement = std::make_unique<JointColumnWebElementClass>(this);
  p_ColumnBottomElement = std::make_unique<JointColumnBottomElementClass>(this);
  p_ColumnSingleElement = std::make_unique<JointColumnSingleElementClass>(this);
}

void ColumnSteelDataClass::DoAfterRestoreItUndoRedo() {
  ConnectCommonSteelDataClass::DoAfterRestoreItUndoRedo();
  CreatePieces();
}

namespace {
// Visits the seven weld slots of one end and skips the empty ones. A slot is empty until its weld
// is first needed and again after a reset, so callers need no null checks of their own.
template <class F>
void ForEachPiece(const ColumnSteelDataClass::EndWelds& w, F f) {
  for (JointElementClass* e : std::initializer_list<JointElementClass*>{
           w.webL.get(), w.webR.get(), w.flangeTopLong.get(), w.flangeTopShort.get(), w.flangeBotLong.get(),
           w.flangeBotShort.get(), w.circle.get()})
    if (e) f(e);
}
}  // namespace

// The flag is cleared while the pieces are marked, so a piece that calls back into this method
// returns at the first test instead of recursing. It must be set again at the end, or later redraw
// requests would be ignored.
void ColumnSteelDataClass::SetToRedraw() {
  if (!modifySelf()) return;
  ConnectCommonSteelDataClass::SetToRedraw();
  setModifySelf(false);
  for (JointElementClass* e : std::initializer_list<JointElementClass*>{
           p_ColumnTopElement.get(), p_ColumnTopCutElement.get(), p_ColumnBottomCutElement.get(),
           p_ColumnWebElement.get(), p_ColumnBottomElement.get(), p_ColumnSingleElement.get()})
    if (e) e->SetToRedraw();
  ForEachPiece(p_TopWelds, [](JointElementClass* e) { e->SetToRedraw(); });
  ForEachPiece(p_BottomWelds, [](JointElementClass* e) { e->SetToRedraw(); });
  setModifySelf(true);
}

void ColumnSteelDataClass::ResetOpenGL() {
  ConnectCommonSteelDataClass::ResetOpenGL();
  for (JointElementClass* e : std::initializer_list<JointElementClass*>{
           p_ColumnTopElement.get(), p_ColumnTopCutElement.get(), p_ColumnBottomCutElement.get(),
           p_ColumnWebElement.get(), p_ColumnBottomElement.get(), p_ColumnSingleElement.get()})
    if (e) e->ResetOpenGL();
  ForEachPiece(p_TopWelds, [](JointElementClass* e) { e->ResetOpenGL(); });
  ForEachPiece(p_BottomWelds, [](JointElementClass* e) { e->ResetOpenGL(); });
}

// Places the steel first, then the welds of both ends. In this frame the column's top is at y = 0
// and its bottom at y = -L, and the outer flange faces lie at x = -d/2 and x = d/2. One piece
// object may be placed several times in a build.
void ColumnSteelDataClass::BuildColumnOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings) {
  const ZoziRuvururMemberClass* m = GetParent<ZoziRuvururMemberClass>();
  if (!m) return;
  const JointSection s = JointSectionOf(m->columnSteelDataToApply());
  const double d = s.D, b = s.B, tf = s.tf, tw = s.tw, L = columnLength();
  if (drawSingleElement()) {
    PlaceJointElement(gl, p_ColumnSingleElement.get(), settings, {JRz(90), JT(-L, -d / 2, 0)});
  } else {
    // Here the single element serves as one flat part of a built-up column, next to the cut
    // pieces, the flange and the web, rather than as the whole column.
    PlaceJointElement(gl, p_ColumnSingleElement.get(), settings, {JT(-d / 2, 0, 0), JRz(-90)});
    PlaceJointElement(gl, p_ColumnTopCutElement.get(), settings, {JT(d / 2 - tf, rightTopOffset() - 2 * tf, 0), JRz(90)});
    PlaceJointElement(gl, p_ColumnBottomCutElement.get(), settings,
                      {JT(d / 2 - tf, -rightBottomOffset() - L, 0), JRz(90)});
    PlaceJointElement(gl, p_ColumnTopElement.get(), settings,
                      {JT(d / 2, p_ColumnTopElement->topExtension(), 0), JRy(180)});
    const double z = s.channel() || s.rectang() ? b / 2 : tw / 2;
    PlaceJointElement(gl, p_ColumnWebElement.get(), settings, {JT(0, p_ColumnWebElement->topExtension(), z), JRy(90)});
    // An inverted T has no flange at x = -d/2, so the second placing of the cut pieces and the
    // bottom element are left out.
    if (!isInvertT()) {
      const double tT = TanDeg(actualTopCropAngle()), tB = TanDeg(actualBottomCropAngle());
      // The sloped crop shifts the cut by its rise over one flange thickness, with the sign set by
      // the side it starts from. With tf = 10, no offset and a 45 degree crop, yT is -20 - 10 =
      // -30 from the left and -20 + 10 = -10 otherwise.
      const double yT = leftTopOffset() - 2 * tf + (actualTopCropFromLeft() ? -tT * tf : tT * tf);
      const double yB = -leftBottomOffset() - L + (actualBottomCropFromLeft() ? -tB * tf : tB * tf);
      PlaceJointElement(gl, p_ColumnTopCutElement.get(), settings, {JT(-d / 2, yT, 0), JRz(90)});
      PlaceJointElement(gl, p_ColumnBottomCutElement.get(), settings, {JT(-d / 2, yB, 0), JRz(90)});
      PlaceJointElement(gl, p_ColumnBottomElement.get(), settings,
                        {JT(-d / 2 + tf, p_ColumnBottomElement->topExtension(), 0), JRy(180)});
    }
  }
  BuildEndWelds(gl, settings, true);
  BuildEndWelds(gl, settings, false);
}

// Expects the parent member to exist; BuildColumnOpenGL has already returned without one. The
// method finds the joint at this end, derives the slope of the cut, and then frees or places the
// web and flange welds separately.
void ColumnSteelDataClass::BuildEndWelds(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings, bool top) {
  const ZoziRuvururMemberClass* m = GetParent<ZoziRuvururMemberClass>();
  const PositionTypeSet end = top ? pt_Top : pt_Bottom;
  const ZoziRuvururJointClass* j = nullptr;
  // Joints are numbered from 1, and the loop ends at the first one of a fitting type at this end,
  // so later matches have no effect.
  for (int i = 1; i <= m->numberOfConnectJoints() && !j; ++i) {
    const ZoziRuvururJointClass* k = m->GetConnectJoint(i);
    const JointTypeSet type = k->jointType();
    if (k->positionType() == end && (type == jt_Simple || type == jt_ApexSquare || type == jt_ApexEqual)) j = k;
  }
  // A cleated end has no welds of its own; its weld pieces stay as they are.
  if (!j || j->connectionType() == ct_Cleat) return;
  const JointSection s = JointSectionOf(m->columnSteelDataToApply());
  const double d = s.D, b = s.B, tf = s.tf, tw = s.tw, r = s.r, L = columnLength();
  const bool simple = j->jointType() == jt_Simple;
  const bool fromLeft = top ? topCropFromLeft() : bottomCropFromLeft();
  // c is the signed angle of the end cut and stays 0 for a square apex. An equal apex shares the
  // rafter angle, so 10 gives 5; a simple joint's crop of 10 gives 10 from the left and -10 from
  // the right.
  double c = 0;
  if (j->jointType() == jt_ApexEqual)
    c = j->rafterSteelData()->rafterAngle() / 2;
  else if (simple)
    c = (top ? topCropAngle() : bottomCropAngle()) * (fromLeft ? 1 : -1);
  const double t = TanDeg(c);
  const bool S = simple && !fromLeft, F = simple && fromLeft;
  EndWelds& w = top ? p_TopWelds : p_BottomWelds;
  auto weld = [&](std::unique_ptr<JointColumnWeldElementClass>& slot, JointWeldPlace place) {
    return NeedJointElement(slot, this, place, top);
  };

  // Round and flat-sided sections use different slots, and each branch resets the other's, so a
  // change of section leaves no old web weld behind.
  if (j->toApplyColWebWeld()) {
    if (s.circle()) {
      NeedJointElement(w.circle, this, false);
      w.webL.reset();
      w.webR.reset();
      PlaceJointElement(gl, w.circle.get(), settings, top ? std::vector<JointGLStep>{JT(0, 0, 0), JRx(180)}
                                                          : std::vector<JointGLStep>{JT(0, -L, 0)});
    } else {
      // A channel gets a separate weld for the outer side of its web. Other sections place webR
      // twice, once for each side, and need no webL.
      if (s.channel())
        weld(w.webL, jwp_WebL);
      else
        w.webL.reset();
      JointColumnWeldElementClass* R = weld(w.webR, jwp_WebR);
      w.circle.reset();
      // The weld starts inside the left flange, and its height is that distance times the slope.
      // With d = 300, tf = 10, r = 12 and t = 0.1, x1 is -140 and y1 is 1; a channel starts past
      // the root radius, at x1 = -128 and y1 = 2.2.
      double x1 = -d / 2 + tf, y1 = tf * t, z1 = -tw / 2;
      if (s.channel()) {
        x1 = -d / 2 + tf + r;
        y1 = (r + tf) * t;
        z1 = b / 2 - tw;
      } else if (s.rectang()) {
        x1 = -d / 2 + r;
        y1 = r * t;
        z1 = -b / 2;
      }
      const double zOther = s.rectang() ? b / 2 : tw / 2;
      if (top) {
        // A crop from the right has its zero height at the right face, and t is negative, so this
        // raises the start. With t = -0.1, d = 300 and tf = 10, y1 goes from -1 to 29, which is
        // 290 times 0.1.
        if (S) y1 -= t * d;
        PlaceJointElement(gl, R, settings, {JT(x1, y1, z1), JRz(c), JRx(-90)});
        if (s.channel())
          PlaceJointElement(gl, w.webL.get(), settings, {JT(-d / 2, S ? -t * d : 0, b / 2), JRz(c), JRx(180)});
        else
          PlaceJointElement(gl, R, settings, {JT(x1, y1, zOther), JRz(c), JRx(180)});
      } else {
        double yb = y1 - L;
        // Moves the zero point of the slope to the right face. For an equal apex with t = 0.1, d =
        // 300 and tf = 10, yb becomes -L + 1 - 30 = -L - 29.
        if (j->jointType() == jt_ApexEqual || S) yb -= t * d;
        PlaceJointElement(gl, R, settings, {JT(x1, yb, z1), JRz(c)});
        if (s.channel())
          PlaceJointElement(gl, w.webL.get(), settings, {JT(-d / 2, -L - (S ? t * d : 0), b / 2), JRz(c), JRx(90)});
        else
          PlaceJointElement(gl, R, settings, {JT(x1, yb, zOther), JRz(c), JRx(90)});
      }
    }
  } else {
    w.webL.reset();
    w.webR.reset();
    w.circle.reset();
  }

  if (!j->toApplyColFlangeWeld()) {
    w.flangeTopLong.reset();
    w.flangeTopShort.reset();
    w.flangeBotLong.reset();
    w.flangeBotShort.reset();
    return;
  }
  if (s.circle()) return;
  // All four welds are made whatever the section; the tests below decide which are placed. The
  // long ones go on the outer flange faces, the short ones on the inner faces beside the web.
  JointColumnWeldElementClass* topLong = weld(w.flangeTopLong, jwp_FlangeTopLong);
  JointColumnWeldElementClass* topShort = weld(w.flangeTopShort, jwp_FlangeTopShort);
  JointColumnWeldElementClass* botLong = weld(w.flangeBotLong, jwp_FlangeBottomLong);
  JointColumnWeldElementClass* botShort = weld(w.flangeBotShort, jwp_FlangeBottomShort);
  const bool I = s.iBeam(), CH = s.channel(), IT = s.invertT(), RH = s.rectang();
  if (top) {
    // o is the cut's height at the inner face of the right flange, D at that of the left. With d =
    // 300, tf = 10 and t = 0.1 they are 29 and 1; a crop from the right with t = -0.1 swaps them
    // to 1 and 29.
    const double o = S ? -t * tf : t * (d - tf);
    const double D = S ? -t * (d - tf) : t * tf;
    if (!IT) PlaceJointElement(gl, topLong, settings, {JT(-d / 2, S ? -t * d : 0, RH ? -b / 2 + r : -b / 2), JRy(-90), JRx(180)});
    if (I || CH || IT) PlaceJointElement(gl, topShort, settings, {JT(d / 2 - tf, o, -b / 2), JRy(-90), JRx(180)});
    if (I || IT) PlaceJointElement(gl, topShort, settings, {JT(d / 2 - tf, o, tw / 2), JRy(-90), JRx(180)});
    PlaceJointElement(gl, botLong, settings, {JT(d / 2, S ? 0 : t * d, RH ? b / 2 - r : b / 2), JRy(90), JRx(180)});
    if (I || CH)
      PlaceJointElement(gl, botShort, settings, {JT(-d / 2 + tf, D, I ? b / 2 : b / 2 - tw - r), JRy(90), JRx(180)});
    if (I) PlaceJointElement(gl, botShort, settings, {JT(-d / 2 + tf, D, -tw / 2), JRy(90), JRx(180)});
  } else {
    // At the base u belongs to the left flange and D to the right. With L = 3000, d = 300, tf = 10
    // and t = 0.1, a crop from the left gives -2999 and -2971, an equal apex -3029 and -3001.
    const double u = F ? t * tf - L : -L - t * (d - tf);
    const double D = F ? t * (d - tf) - L : -L - t * tf;
    PlaceJointElement(gl, topLong, settings, {JT(d / 2, F ? t * d - L : -L, RH ? -b / 2 + r : -b / 2), JRy(-90)});
    if (I || CH) PlaceJointElement(gl, topShort, settings, {JT(-d / 2 + tf, u, -b / 2), JRy(-90)});
    if (I) PlaceJointElement(gl, topShort, settings, {JT(-d / 2 + tf, u, tw / 2), JRy(-90)});
    // The long welds change sides at the base: this one is on the left flange, so it is the one an
    // inverted T goes without.
    if (!IT) PlaceJointElement(gl, botLong, settings, {JT(-d / 2, F ? -L : -L - t * d, RH ? b / 2 - r : b / 2), JRy(90)});
    if (I || CH || IT)
      PlaceJointElement(gl, botShort, settings, {JT(d / 2 - tf, D, CH ? b / 2 - tw - r : -tw / 2), JRy(90)});
    if (I || IT) PlaceJointElement(gl, botShort, settings, {JT(d / 2 - tf, D, b / 2), JRy(90)});
  }
}
