// The cleat's 3D build: its legs, the corner of an angle, its welds and
// the bolts of the joint's two arrangements, side by side of the rafter web
// or, on a simple joint, turned by the cleat angle; and the holes of the
// bolted legs.
#include <algorithm>
#include <vector>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CleatSteelData.h"
#include "ColumnSteelData.h"
#include "JointCleatElement.h"
#include "JointCleatWeldElement.h"
#include "JointElementPlacement.h"
#include "RafterSteelData.h"
#include "SteelMaterialSize.h"
#include "VeskBolt.h"
#include "VeskFace.h"
#include "VeskOpenGLInterface.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururSystemData.h"

// Defined in this file because the header only forward-declares the piece classes, and the
// unique_ptr members need the complete types to delete them.
CleatSteelDataClass::~CleatSteelDataClass() = default;

// The two legs and the corner exist from here on, even if a flat never draws the corner. The weld
// slots are left empty and are filled only when a build asks for that weld, so weldElement() can
// return null and loops over p_Welds must test for it.
void CleatSteelDataClass::CreatePieces() {
  p_CleatColumnElement = std::make_unique<JointCleatColumnElementClass>(this);
  p_CleatRafterElement = std::make_unique<JointCleatRafterElementClass>(this);
  p_CleatSingleElement = std::make_unique<JointCleatSingleElementClass>(this);
  for (auto& w : p_Welds) w.reset();
}

void CleatSteelDataClass::DoAfterRestoreItUndoRedo() { CreatePieces(); }

// The modifySelf flag doubles as a re-entry guard. It is off while the pieces are being told, so a
// piece that calls back into this method returns at the first line instead of looping. An early
// return must not be added after the flag is cleared, or later redraw requests would be dropped.
void CleatSteelDataClass::SetToRedraw() {
  if (!modifySelf()) return;
  ConnectCommonSteelDataClass::SetToRedraw();
  setModifySelf(false);
  for (JointElementClass* e : std::initializer_list<JointElementClass*>{
           p_CleatColumnElement.get(), p_CleatRafterElement.get(), p_CleatSingleElement.get()})
    e->SetToRedraw();
  for (auto& w : p_Welds)
    if (w) w->SetToRedraw();
  setModifySelf(true);
}

void CleatSteelDataClass::ResetOpenGL() {
  ConnectCommonSteelDataClass::ResetOpenGL();
  for (JointElementClass* e : std::initializer_list<JointElementClass*>{
           p_CleatColumnElement.get(), p_CleatRafterElement.get(), p_CleatSingleElement.get()})
    e->ResetOpenGL();
  for (auto& w : p_Welds)
    if (w) w->ResetOpenGL();
}

namespace {
// Indexed by WeldPiece, so the order must stay that of the enum: ColVer, ColVerR, ColHor, RafVer,
// RafVerR, RafHor.
constexpr JointCleatWeldPlace kPlaces[6] = {jlw_ColumnVer, jlw_ColumnVerR, jlw_ColumnHor,
                                            jlw_RafterVer, jlw_RafterVerR, jlw_RafterHor};
}  // namespace

// In the joint's frame the rafter web is centred on z = 0: the left cleat starts at z = tw / 2 and
// the right one at -tw / 2. On joints other than simple ones y runs down from the cleat's top edge
// at -TO to its bottom edge at -(TO + CL). Nothing is drawn without both a parent joint and a
// parent member.
void CleatSteelDataClass::BuildJointOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings) {
  ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  ZoziRuvururMemberClass* m = GetParent<ZoziRuvururMemberClass>();
  if (!j || !m) return;
  const bool angle = cleatAsAngle();
  const double TO = topOffset(), CL = cleatLength(), CA = cleatAngle();
  const double tw = JointSectionOf(j->rafterSteelDataToApply()).tw;
  const double cf = cleatFlange(), lc = columnLength(), lr = rafterLength();
  const SteelMaterialSizeClass* own = materialSize();
  const double rr = own ? own->rootRadius() : 0;
  const double sc = flangeWeldData()->size(), sr = webWeldData()->size();
  const double SB = j->rafterSteelData()->rafterSetBack();
  JointCleatColumnElementClass* C = p_CleatColumnElement.get();
  JointCleatRafterElementClass* R = p_CleatRafterElement.get();
  JointCleatSingleElementClass* corner = p_CleatSingleElement.get();
  // The legs must be updated first, because the positions, angles and lengths read just below are
  // the elements' own results.
  C->UpdateElementData();
  R->UpdateElementData();
  const TPoint3D tc = C->transPoint(), tr = R->transPoint();
  const double raC = C->rotationAngle(), raR = R->rotationAngle(), lenC = C->length(), lenR = R->length();
  // One weld element may be placed several times in a build, since the two ends or sides of a leg
  // share the same shape.
  auto weld = [&](WeldPiece w) { return NeedJointElement(p_Welds[w], this, kPlaces[w]); };
  auto place = [&](JointElementClass* e, std::vector<JointGLStep> steps) { PlaceJointElement(gl, e, settings, steps); };
  // A leg with pieces placed in its own frame.
  auto within = [&](JointElementClass* leg, const std::vector<JointGLStep>& steps, auto&& inside) {
    // Whatever inside() places is relative to the leg, so its welds and corner follow the leg's
    // position and turn. The pop has to come after inside() for that reason.
    gl.PushMatrix();
    ApplyJointSteps(gl, steps);
    leg->BuildOpenGL(gl, settings);
    inside();
    gl.PopMatrix();
  };
  // Drops weld pieces kept from a time when this leg was welded. With both sides applied the
  // second call finds the slots already empty.
  auto freeColumnWelds = [&] {
    if (weldToColumn()) return;
    for (WeldPiece w : {ColVer, ColVerR, ColHor}) p_Welds[w].reset();
  };
  auto freeRafterWelds = [&] {
    if (weldToRafter()) return;
    for (WeldPiece w : {RafVer, RafVerR, RafHor}) p_Welds[w].reset();
  };
  const bool left = applyLeftSide(), right = applyRightSide();

  if (j->jointType() != jt_Simple) {
    // The rafter's end welds start where the rafter itself starts, but not inside the column leg
    // of an angle. With a set back of 5 and a leg thickness of 8 they start at 8; with a set back
    // of 10 they start at 10.
    const double x = angle ? std::max(SB, cf) : SB;
    if (left) {
      freeColumnWelds();
      freeRafterWelds();
      place(R, {JT(tr.X, tr.Y, tr.Z), JRy(raR)});
      // A flat on this kind of joint consists of the rafter element alone; the column element and
      // the corner belong to an angle.
      if (angle) {
        place(C, {JT(tc.X, tc.Y, tc.Z), JRy(raC)});
        place(corner, {JT(rr / 2 + cf, -TO, tw / 2 + cf), JRz(-90), JRx(90)});
      }
      if (weldToColumn() && weldSideToColumn()) {
        // Against the rafter web only while no cleat stands on the other side.
        if (!right) place(weld(ColVer), {JT(0, -TO, tw / 2 - sc / 2), JRz(-90)});
        place(weld(ColVer), {JT(sc / 2, -TO, tw / 2 + (angle ? lc : cf)), JRz(-90), JRx(90)});
      }
      if (weldToColumn() && weldEndToColumn() && angle) {
        place(weld(ColHor), {JT(sc / 2, -TO, tw / 2), JRy(-90)});
        // Centred half a weld size below the bottom edge: with TO 100, CL 100 and a weld of 6, y
        // is -203.
        place(weld(ColHor), {JT(0, -(sc / 2 + TO + CL), tw / 2), JRz(-90), JRy(-90)});
      }
      if (weldToRafter() && weldSideToRafter()) place(weld(RafVer), {JT(lr + sr / 2, -TO, tw / 2), JRz(-90), JRx(90)});
      if (weldToRafter() && weldEndToRafter()) {
        place(weld(RafHor), {JT(x, sr / 2 - TO, tw / 2), JRx(90)});
        place(weld(RafHor), {JT(x, -(TO + CL), tw / 2 + sr / 2), JRx(180)});
      }
    }
    if (right) {
      freeColumnWelds();
      freeRafterWelds();
      // The right leg keeps the left leg's rotation, so mirroring z is not enough: the element
      // still extends the same way and has to be shifted by its length lenR.
      place(R, {JT(tr.X, tr.Y, lenR - tr.Z), JRy(raR)});
      if (angle) {
        // The column leg is instead turned by a fixed 180 degrees, which makes it extend backwards
        // in x; starting at tc.X + lenC brings it back over the same range.
        place(C, {JT(tc.X + lenC, tc.Y, -tc.Z), JRy(180)});
        place(corner, {JT(cf, -TO, -(rr / 2 + tw / 2 + cf)), JRz(-90)});
      }
      if (weldToColumn() && weldSideToColumn()) {
        if (!left) place(weld(ColVer), {JT(sc / 2, -TO, -tw / 2), JRz(-90), JRx(90)});
        place(weld(ColVer), {JT(0, -TO, -(tw / 2 + sc / 2 + (angle ? lc : cf))), JRz(-90)});
      }
      if (weldToColumn() && weldEndToColumn() && angle) {
        place(weld(ColHor), {JT(sc / 2, -TO, -(tw / 2 + lc)), JRy(-90)});
        place(weld(ColHor), {JT(0, -(sc / 2 + TO + CL), -(tw / 2 + lc)), JRz(-90), JRy(-90)});
      }
      if (weldToRafter() && weldSideToRafter()) place(weld(RafVer), {JT(lr, -TO, -(tw / 2 + sr / 2)), JRz(-90)});
      if (weldToRafter()) {
        JointCleatWeldElementClass* hor = weld(RafHor);
        if (weldEndToRafter()) {
          place(hor, {JT(x, -TO, -(tw / 2 + sr / 2))});
          place(hor, {JT(x, -(sr / 2 + TO + CL), -tw / 2), JRx(-90)});
        }
      }
    }
    // Each arrangement is built once, from the left side's placement, even when both sides are
    // applied. A welded leg shows no bolts, and a flat has no bolted column leg here.
    if (settings && settings->connectData.ShowBolt && applyCleat()) {
      auto bolts = [&](BoltDataClass* b, const TPoint3D& t, double ra) {
        gl.PushMatrix();
        ApplyJointSteps(gl, {JT(t.X, t.Y, t.Z), JRz(CA), JRy(ra)});
        b->BuildOpenGL(gl, settings);
        gl.PopMatrix();
      };
      if (angle && !weldToColumn()) bolts(j->boltTopData(), tc, raC);
      if (!weldToRafter()) bolts(j->boltBottomData(), tr, raR);
    }
    return;
  }

  // A simple joint: every leg turned by the cleat angle.
  const double o = lc / 2, H = (lr - cf) / 2;
  if (left) {
    freeColumnWelds();
    freeRafterWelds();
    // These welds are in the leg's own frame, where the top edge is y = 0 and the bottom edge -CL,
    // so neither TO nor CA appears in them.
    within(C, {JT(tc.X, tc.Y, tc.Z), JRz(CA), JRy(raC)}, [&] {
      if (weldToColumn()) {
        if (weldEndToColumn()) place(weld(ColHor), {JT(0, 0, o), JRz(-90), JRx(90)});
        if (weldSideToColumn()) {
          place(weld(ColVer), {JT(0, 0, o), JRy(90), JRx(90)});
          place(weld(ColVerR), {JT(0, -CL, o), JRy(90), JRx(180)});
        }
      }
      // A flat on a simple joint is one plate drawn by the column element, so its rafter welds are
      // placed in that element's frame as well.
      if (weldToRafter() && !angle) {
        if (weldEndToRafter()) place(weld(RafHor), {JT(0, 0, -lr), JRz(-90)});
        if (weldSideToRafter()) {
          place(weld(RafVer), {JT(0, 0, -lr), JRy(-90)});
          place(weld(RafVerR), {JT(0, -CL, -lr), JRy(-90), JRx(-90)});
        }
      }
    });
    if (angle)
      within(R, {JT(tr.X, tr.Y, tr.Z), JRz(CA), JRy(raR)}, [&] {
        // Along the rafter leg z is counted from its middle, the leg being lr - cf long. With lr
        // 75, cf 8 and a root radius of 8, the free edge is at H = 33.5 and the corner at 4 - 33.5
        // = -29.5.
        place(corner, {JT(0, 0, rr / 2 - (lr - cf) / 2), JRz(-90), JRx(180)});
        if (weldToRafter()) {
          if (weldEndToRafter()) place(weld(RafHor), {JT(cf, 0, H), JRz(-90), JRx(180)});
          if (weldSideToRafter()) {
            weld(RafVerR);
            place(weld(RafVer), {JT(cf, 0, H), JRy(90)});
            place(weld(RafVer), {JT(cf, -CL, H), JRy(90), JRx(-90)});
          }
        }
      });
  }
  if (right) {
    freeColumnWelds();
    freeRafterWelds();
    // Mirrored to the other side of the web without changing the rotation, hence the extra shift
    // by lenC. The welds below therefore sit on the opposite face, at x = cf where the left side
    // has 0.
    within(C, {JT(tc.X, tc.Y, -tc.Z - lenC), JRz(CA), JRy(raC)}, [&] {
      if (weldToColumn()) {
        if (weldEndToColumn()) place(weld(ColHor), {JT(cf, 0, o), JRz(-90), JRx(-180)});
        if (weldSideToColumn()) {
          place(weld(ColVer), {JT(cf, 0, o), JRy(90)});
          place(weld(ColVerR), {JT(cf, -CL, o), JRy(90), JRx(-90)});
        }
      }
      if (weldToRafter() && !angle) {
        if (weldEndToRafter()) place(weld(RafHor), {JT(cf, 0, -lr), JRz(-90), JRx(-90)});
        if (weldSideToRafter()) {
          place(weld(RafVer), {JT(cf, 0, -lr), JRy(-90), JRx(90)});
          place(weld(RafVerR), {JT(cf, -CL, -lr), JRy(-90), JRx(180)});
        }
      }
    });
    if (angle)
      within(R, {JT(tr.X + lenR, tr.Y, -tr.Z), JRz(CA), JRy(180)}, [&] {
        // This leg is turned by 180 degrees rather than by raR, so its faces trade places: the
        // corner starts from cf and the welds lie at x = 0, the reverse of the left side.
        place(corner, {JT(rr / 2 + cf, 0, -(lr - cf) / 2), JRz(-90), JRx(90)});
        if (weldToRafter()) {
          if (weldEndToRafter()) place(weld(RafHor), {JT(0, 0, H), JRz(-90), JRx(90)});
          if (weldSideToRafter()) {
            weld(RafVerR);
            place(weld(RafVer), {JT(0, 0, H), JRy(90), JRx(90)});
            place(weld(RafVer), {JT(0, -CL, H), JRy(90), JRx(180)});
          }
        }
      });
  }
  // The bolts hang on the column leg's left placement whichever side is applied, and are left out
  // when that leg is welded.
  if (settings && settings->connectData.ShowBolt && applyCleat() && !weldToColumn()) {
    gl.PushMatrix();
    ApplyJointSteps(gl, {JT(tc.X, tc.Y, tc.Z), JRz(CA), JRy(raC)});
    j->boltTopData()->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}

void CleatSteelDataClass::UpdateFacePointsForHoles(VeskFaceClass& face, bool rafterCleat) const {
  ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  ZoziRuvururMemberClass* m = GetParent<ZoziRuvururMemberClass>();
  if (!j || !m) return;
  // The casts give both branches the common base type, which the conditional needs. The rafter leg
  // takes the bottom arrangement, the column leg the top one.
  const BoltDataClass& b = rafterCleat ? static_cast<const BoltDataClass&>(*j->boltBottomData())
                                       : static_cast<const BoltDataClass&>(*j->boltTopData());
  const int nR = b.numberOfRow(), nC = b.numberOfColumn();
  const double T0 = b.topOffSet(), S0 = b.sideOffSet(), g = b.gauge(), p = b.boltSpacing();
  const double d = b.bolt() ? b.bolt()->diameter() : 0;
  const double rho = d / 2;
  // Without a bolt d is 0, so the outline stays as it was.
  if (d <= 0 || nR <= 0 || nC <= 0) return;
  const bool simple = j->jointType() == jt_Simple;
  const double tf = JointSectionOf(this).tf;
  // Works from the top row down and, within a row, from c leftwards. With T0 30, p 40, g 50, c 65
  // and two rows of two, the holes are at x 65 and 15 for y -30, then again for y -70.
  auto rows = [&](double edge, double c) {
    for (int i = 0; i < nR; ++i) {
      std::vector<double> us;
      for (int k = 0; k < nC; ++k) us.push_back(c - k * g);
      j->CutHoleRow(face, edge, -T0 - i * p, d, us);
    }
  };
  if (cleatAsAngle()) {
    const double Lg = rafterCleat ? rafterLength() : columnLength();
    // Here the side offset counts from the centre of the adjoining member's web, while the leg's
    // heel lies half a web thickness away from it. With Lg 75, S0 50, tw 10 and tf 8 the hole is
    // at x 30, and the outline's edge is at 67 because the other leg covers the last tf.
    if (rafterCleat && simple)
      rows(Lg - tf, Lg - S0 + JointSectionOf(m->columnSteelDataToApply()).tw / 2);
    else if (!rafterCleat && (j->jointType() == jt_Flange || j->jointType() == jt_Web))
      rows(Lg - tf, Lg - S0 + JointSectionOf(j->rafterSteelData()).tw / 2);
    else
      rows(Lg, Lg - S0);
    return;
  }
  if (simple) {
    // A flat plate: the slits come down from the top edge, one per column.
    const double x0 = rafterCleat ? columnLength() + S0 : columnLength() - S0 - (nC - 1) * g;
    // The line x = columnLength() divides the plate. With a length of 100, S0 30, g 40 and two
    // columns, the column holes are at 30 and 70 and the rafter holes at 130 and 170.
    for (int k = 0; k < nC; ++k) {
      const double x = x0 + k * g;
      face.CreateAndAddFacePoint(MakePoint3D(x - rho, 0, 0))->setDummy(true);
      // Each circle starts and ends at its leftmost point, x - rho, so the path can run straight
      // on to the next row. The closing point returns to where the slit began, which leaves the
      // slit without width.
      for (int i = 0; i < nR; ++i) {
        const double y = -T0 - i * p;
        j->CutHoleIntoFaceOutline(face, x - rho, y, x, y, 180, -180, rho);
      }
      face.CreateAndAddFacePoint(MakePoint3D(x - rho, 0, 0));
    }
    return;
  }
  // The column leg of a flat on another joint is not bolted.
  if (rafterCleat) rows(rafterLength(), rafterLength() - S0);
}
