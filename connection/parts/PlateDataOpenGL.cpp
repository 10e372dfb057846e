// The end plates and doubler plates in 3D: each owns its plate piece and
// places it in the joint's frame.
#include <cmath>
#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "JointCircleWeldElement.h"
#include "JointColumnEndPlateElement.h"
#include "JointEndPlateWeldElement.h"
#include "JointElementPlacement.h"
#include "JointPlateElement.h"
#include "JointRafterCapPlateElement.h"
#include "JointRafterCapPlateWeldElement.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "RafterCapPlateData.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "WeldData.h"
#include "ZoziRuvururSystemData.h"
#include "JointStiffenerElement.h"
#include "StiffenerData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "SteelData.h"
#include "SteelMaterialSize.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

// ---- end plates ----

EndPlateDataClass::~EndPlateDataClass() = default;

// Called from plateElement() on first use and not from a constructor, so a column end plate gets
// the piece chosen by its own version of this method.
std::unique_ptr<JointElementClass> EndPlateDataClass::NewPlateElement() {
  return std::make_unique<JointRafterEndPlateElementClass>(this);
}

std::unique_ptr<JointElementClass> ColumnEndPlateDataClass::NewPlateElement() {
  return std::make_unique<JointColumnEndPlateElementClass>(this);
}

// Builds the piece on the first call and returns the same one afterwards. p_Element keeps
// ownership, so callers must not delete the pointer.
JointElementClass* EndPlateDataClass::plateElement() {
  if (!p_Element) p_Element = NewPlateElement();
  return p_Element.get();
}

// Marks this object first, then the pieces that exist. modifySelf is off during the loop, so a
// mark that comes back here from a piece stops at the guard and cannot start the loop again.
void EndPlateDataClass::SetToRedraw() {
  VeskObjectClass::SetToRedraw();
  if (!modifySelf()) return;
  setModifySelf(false);
  for (JointElementClass* e : {p_Element.get(), p_SideWeld.get(), p_EndWeld.get(), p_CircleWeld.get()})
    if (e) e->SetToRedraw();
  setModifySelf(true);
}

// The pieces are reset but not destroyed, so the next BuildOpenGL works with the same objects.
void EndPlateDataClass::ResetOpenGL() {
  for (JointElementClass* e : {p_Element.get(), p_SideWeld.get(), p_EndWeld.get(), p_CircleWeld.get()})
    if (e) e->ResetOpenGL();
}

void EndPlateDataClass::BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData) {
  JointElementClass* e = plateElement();
  // The place comes with the sizes: read them before moving there.
  e->UpdateElementData();
  const TPoint3D p = e->transPoint();
  // Welds and plate are both drawn between this push and the pop, so the weld positions are
  // measured from the plate's own origin.
  gl.PushMatrix();
  ApplyJointSteps(gl, {JT(p.X, p.Y, p.Z)});
  const ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  const bool column = dynamic_cast<ColumnEndPlateDataClass*>(this) != nullptr;
  // A rafter end plate gets its welds in any joint type, a column end plate just in a simple
  // joint. The test on j also protects BuildWeldsToColumn, which uses the joint without checking
  // it; without a joint the plate is still drawn.
  if (j && (!column || j->jointType() == jt_Simple)) BuildWeldsToColumn(gl, systemData);
  e->BuildOpenGL(gl, systemData);
  gl.PopMatrix();
}

// Needs a joint above this object, while the member may be null: wide is then false and the
// column's size plays no part in the placing. Pieces that no longer apply are dropped, so later
// redraws and resets skip them.
void EndPlateDataClass::BuildWeldsToColumn(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData) {
  const ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  const ZoziRuvururMemberClass* m = GetParent<ZoziRuvururMemberClass>();
  if (!weldToColumn()) {
    p_SideWeld.reset();
    p_EndWeld.reset();
    p_CircleWeld.reset();
    return;
  }
  const bool column = dynamic_cast<ColumnEndPlateDataClass*>(this) != nullptr;
  const JointSection col = JointSectionOf(m ? m->columnSteelDataToApply() : nullptr);
  const JointTypeSet jt = j->jointType();
  // A rafter plate on a column face as wide as the face or wider.
  const bool wide = !column && m &&
                    (jt == jt_Flange || (jt == jt_Web && col.rectang()) ||
                     (jt == jt_Web && j->positionType() == pt_Top && col.channel()));
  // The column face the plate meets: its flange width B in a flange joint, otherwise its depth D.
  const double C = jt == jt_Flange ? col.B : col.D;
  const double W = width();
  // With C = 250, a plate of W = 300 is wider and its welds follow the column's edges at 125
  // either side of the middle. A plate of W = 200 has them on its own edges at 100.
  const bool wider = wide && W > C;
  const bool equal = wide && std::fabs(W - C) < 1e-6;
  // The shape is read from the joint's column end plate even when this object is the rafter's
  // plate, so both plates follow the same choice.
  const bool circular = j->columnEndPlateData()->plateShape() == pst_Circle;
  if (weldSideToColumn()) {
    if (circular) {
      p_SideWeld.reset();
      if (!p_CircleWeld) p_CircleWeld = std::make_unique<JointCircleWeldElementClass>(this, true);
      // The origin lies at the top of the plate, so the circle's centre is half a diameter down: a
      // diameter of 300 gives y = -150. The circle weld and the side weld exclude each other, and
      // each branch drops the other's piece.
      PlaceJointElement(gl, p_CircleWeld.get(), systemData, {JT(0, -j->columnEndPlateData()->diameter() / 2.0, 0), JRz(-90)});
    } else {
      p_CircleWeld.reset();
      if (!p_SideWeld) p_SideWeld = std::make_unique<JointEndPlateWeldElementClass>(this, true);
      double z = wider ? -C / 2 : -W / 2;
      // When plate and column are equally wide there is no ledge for the weld to sit on, so z
      // shifts by the part of the weld size that flatRatio() leaves over. With W = 200, size 6 and
      // a ratio of 0.5, z goes from -100 to -97.
      if (equal) z += (1 - WeldDataClass::flatRatio()) * weldData()->size();
      // Each weld fills the corner outside both pieces: along the plate's
      // edge on the column face, or along the flange tip on a wider plate.
      // Turned down the plate, the section's legs run towards the rafter
      // and across; the turn about X sends them off the plate and the
      // column on either side.
      const double firstTurn = wider ? 180 : -90;
      const std::vector<JointGLStep> first{JT(0, 0, z), JRz(-90), JRx(firstTurn)};
      // The opposite edge is the same distance on the other side of the middle. The extra turn
      // about X is added just for a wider or equal plate; on a narrower one the section stays as
      // it is.
      std::vector<JointGLStep> second{JT(0, 0, -z), JRz(-90)};
      if (wider || equal) second.push_back(JRx(90));
      // One piece is drawn twice, so both edges share its data and differ in their steps alone.
      PlaceJointElement(gl, p_SideWeld.get(), systemData, first);
      PlaceJointElement(gl, p_SideWeld.get(), systemData, second);
    }
  } else {
    p_SideWeld.reset();
    p_CircleWeld.reset();
  }
  // A round plate has no straight ends, so it takes the else branch, which also clears an end weld
  // left from an earlier shape.
  if (weldEndToColumn() && !circular) {
    if (!p_EndWeld) p_EndWeld = std::make_unique<JointEndPlateWeldElementClass>(this, false);
    double z = wider ? -C / 2 : -W / 2;
    if (equal) z += (1 - WeldDataClass::flatRatio()) * weldData()->size();
    // Across the plate's ends, up and down the column face and along the
    // plate's top and foot.
    PlaceJointElement(gl, p_EndWeld.get(), systemData, {JT(0, 0, z), JRy(-90), JRx(-90)});
    // The foot lies depth() below the origin. This copy starts from the opposite side and is
    // turned the other way about Y, so it runs back across the same width.
    PlaceJointElement(gl, p_EndWeld.get(), systemData, {JT(0, -depth(), -z), JRy(90), JRx(90)});
  } else {
    p_EndWeld.reset();
  }
}

// ---- doubler plates ----

DoublerPlateDataClass::~DoublerPlateDataClass() = default;

// The object's real type picks the piece once: a bottom plate gets the bottom piece, anything else
// the top piece. The piece is then kept for later calls.
JointElementClass* DoublerPlateDataClass::plateElement() {
  if (!p_Element) {
    if (dynamic_cast<DoublerPlateBottomDataClass*>(this))
      p_Element = std::make_unique<JointBottomPlateElementClass>(this);
    else
      p_Element = std::make_unique<JointTopPlateElementClass>(this);
  }
  return p_Element.get();
}

// With no piece built yet there is nothing below to mark, so the mark on this object is enough.
// Otherwise modifySelf is off while the piece is marked, to stop the mark from coming back round.
void DoublerPlateDataClass::SetToRedraw() {
  VeskObjectClass::SetToRedraw();
  if (!modifySelf() || !p_Element) return;
  setModifySelf(false);
  p_Element->SetToRedraw();
  setModifySelf(true);
}

void DoublerPlateDataClass::ResetOpenGL() {
  if (p_Element) p_Element->ResetOpenGL();
}

// Works out one position from the column section, the bolt layout and the haunch, then draws the
// plate there, with a second copy on the other side of the web or box where the column has two
// sides.
void DoublerPlateDataClass::BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData) {
  const ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  const ZoziRuvururMemberClass* m = GetParent<ZoziRuvururMemberClass>();
  if (!j || !m) return;
  const bool top = dynamic_cast<DoublerPlateTopDataClass*>(this) != nullptr;
  const BoltDataClass& bolts = top ? static_cast<const BoltDataClass&>(*j->boltTopData())
                                   : static_cast<const BoltDataClass&>(*j->boltBottomData());
  // No plate where no bolts pull on the flange.
  if (bolts.boltCountType() == bct_None || !toApply()) return;
  JointElementClass* e = plateElement();
  // Must come before length() and width() are read below, since both feed the position.
  e->UpdateElementData();
  const JointSection col = JointSectionOf(m->columnSteelDataToApply());
  const double tREP = j->rafterEndPlateThickness(), tCEP = j->columnEndPlateThickness();
  // The piece's length lies along x, through the thickness of the joint, so t is what the plate
  // takes up behind the flange or web.
  const double t = e->length(), w = e->width();
  double x;
  // x goes back from the joint's origin through the rafter end plate, then through the column part
  // behind it, then by the plate itself. With tREP = 20, tf = 12 and t = 10 a flange joint gives x
  // = -42. A hollow column counts its end plate instead of a wall.
  if (col.rectang())
    x = -tCEP - tREP - t;
  else if (j->jointType() == jt_Web)
    x = -tREP - col.tw - t;
  else
    x = -tREP - col.tf - t;

  const auto& ep = j->rafterEndPlateData()->plateData;
  const BoltDataClass& topBolts = *j->boltTopData();
  const double L = plateLength();
  double y;
  if (top) {
    // With four or five bolts, offSet 50, L = 200 and edge distances 100 and 40 give y = 50 + 200
    // - 30 = 220. Two inside bolts with an extension of 80 give 100 - 100 + 80 = 80. The remaining
    // layouts centre the plate on offSet: 100 + 50 = 150.
    switch (bolts.boltCountType()) {
      case bct_Four:
      case bct_Five: y = topBolts.offSet() + L - (ep.TopEndEdgeDistance2 - ep.TopEndEdgeDistance) / 2.0; break;
      case bct_TwoInside: y = L / 2 - ep.TopEndEdgeDistance2 + ep.TopExtension; break;
      default: y = L / 2 + topBolts.offSet(); break;
    }
  } else {
    const BoltCountTypeSet tc = topBolts.boltCountType();
    // b is the height of the end plate's top edge, from which the bottom cases measure down by
    // Depth. It comes from the top bolts when there are some outside, otherwise from the
    // extension. With b = 90, Depth 500, edge distance 40 and L = 120 the default case gives 90 -
    // 500 + 40 + 60 = -310.
    const double b = tc != bct_None && tc != bct_TwoInside ? topBolts.offSet() + ep.TopEndEdgeDistance : ep.TopExtension;
    switch (bolts.boltCountType()) {
      case bct_Four:
      case bct_Five:
        y = b - ep.Depth + ep.BottomEndEdgeDistance2 + L - (ep.BottomEndEdgeDistance2 - ep.BottomEndEdgeDistance) / 2.0;
        break;
      case bct_TwoInside: y = b - ep.Depth + ep.BottomEndEdgeDistance2 + L / 2; break;
      default: y = b - ep.Depth + ep.BottomEndEdgeDistance + L / 2; break;
    }
  }
  // Added after the cases, so top and bottom plates rise by the same amount and the formulas above
  // stay free of the haunch.
  y += JointColumnFaceHaunchRise(*j);

  // f is the sideways distance from the column's centre line to the plate's. A channel's sign
  // depends on whether the joint is at the bottom, because its single plate has just one side to
  // go to.
  double f = 0;
  if (col.channel()) {
    f = j->positionType() == pt_Bottom ? -col.tw / 2 : col.tw / 2;
  } else if (col.iBeam() || col.invertT()) {
    const SteelMaterialSizeClass* size = m->columnSteelDataToApply()->materialSize();
    // Clears half the web and the root radius, then half the plate: radius 12, w = 80 and tw = 8
    // give 12 + 40 + 4 = 56. Without a material size the radius counts as 0.
    f = (size ? size->toeRadius() : 0) + w / 2 + col.tw / 2;
  } else if (col.rectang()) {
    // A hollow column takes its plates outside the box, so half the column and half the plate add
    // up: B = 200 and w = 80 give 140 in a flange joint.
    f = j->jointType() == jt_Flange ? col.B / 2 + w / 2 : j->jointType() == jt_Web ? w / 2 + col.D / 2 : 0;
  }
  PlaceJointElement(gl, e, systemData, {JT(x, y, -f)});
  // The half turn about Y also reverses the plate's thickness, so the copy starts at x + t. With x
  // = -42 and t = 10 both copies fill -42 to -32.
  if (col.iBeam() || col.invertT() || col.rectang()) PlaceJointElement(gl, e, systemData, {JT(x + t, y, f), JRy(180)});
}

// ---- stiffeners ----

StiffenerDataClass::~StiffenerDataClass() = default;

JointTopStiffenerElementClass* StiffenerDataClass::topElement() {
  return NeedJointElement(p_Top, this);
}

JointBottomStiffenerElementClass* StiffenerDataClass::bottomElement() {
  return NeedJointElement(p_Bottom, this);
}

JointDiagonalStiffenerElementClass* StiffenerDataClass::diagonalElement() {
  return NeedJointElement(p_Diagonal, this);
}

// Same guard as the end plates use: the pieces are marked with modifySelf off, and those not yet
// built are skipped.
void StiffenerDataClass::SetToRedraw() {
  VeskObjectClass::SetToRedraw();
  if (!modifySelf()) return;
  setModifySelf(false);
  if (p_Top) p_Top->SetToRedraw();
  if (p_Bottom) p_Bottom->SetToRedraw();
  if (p_Diagonal) p_Diagonal->SetToRedraw();
  setModifySelf(true);
}

void StiffenerDataClass::ResetOpenGL() {
  if (p_Top) p_Top->ResetOpenGL();
  if (p_Bottom) p_Bottom->ResetOpenGL();
  if (p_Diagonal) p_Diagonal->ResetOpenGL();
}

void StiffenerDataClass::BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData) {
  const ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  const ZoziRuvururMemberClass* m = GetParent<ZoziRuvururMemberClass>();
  if (!j || !m) return;
  const JointSection col = JointSectionOf(m->columnSteelDataToApply());
  // No column, no panel to stiffen; a channel has its web on one side only.
  if (!col.isSet) return;
  const int copies = col.channel() ? 1 : 2;
  // Refreshes the piece before reading its position, then draws n copies. The first goes to -t.Z
  // and the second to +t.Z, so a single copy is on the negative side.
  auto place = [&](JointElementClass* e, int n) {
    e->UpdateElementData();
    const TPoint3D t = e->transPoint();
    for (int i = 0; i < n; ++i)
      PlaceJointElement(gl, e, systemData, {JT(t.X, t.Y, i == 0 ? -t.Z : t.Z), JRz(e->rotationAngle())});
  };
  // A needed cap plate comes before the top web setting, which is then not looked at, and it is
  // drawn once even where the web has two sides.
  if (j->needCapPlateOnTop())
    place(topElement(), 1);
  else if (applyTopWeb())
    place(topElement(), copies);
  if (applyBottomWeb()) place(bottomElement(), copies);
  if (applyDiagonalWeb()) {
    JointDiagonalStiffenerElementClass* d = diagonalElement();
    d->UpdateElementData();
    // No diagonal could be worked out, so there is no position to draw at. The return leaves the
    // whole method, so a step added after this block would be skipped as well.
    if (!d->found()) return;
    const TPoint3D t = d->transPoint();
    // Kept apart from place() because the diagonal needs one more shift after its turn, by its
    // depth along its own turned y axis.
    for (int i = 0; i < copies; ++i)
      PlaceJointElement(gl, d, systemData,
                        {JT(t.X, t.Y, i == 0 ? -t.Z : t.Z), JRz(d->rotationAngle()), JT(0, d->depth(), 0)});
  }
}

// ---- rafter cap plate ----

RafterCapPlateDataClass::~RafterCapPlateDataClass() = default;

JointElementClass* RafterCapPlateDataClass::plateElement() { return NeedJointElement(p_Plate, this); }

// Null until BuildOpenGL has made that weld, and null again once its side is bolted or, for a cut
// weld, its cut is gone. Callers must test it.
JointElementClass* RafterCapPlateDataClass::weldElement(WeldPiece w) const { return p_Welds[w].get(); }

void RafterCapPlateDataClass::RedrawPieces() {
  if (p_Plate) p_Plate->SetToRedraw();
  for (auto& w : p_Welds)
    if (w) w->SetToRedraw();
}

void RafterCapPlateDataClass::ResetOpenGL() {
  if (p_Plate) p_Plate->ResetOpenGL();
  for (auto& w : p_Welds)
    if (w) w->ResetOpenGL();
}

// Draws in the plate's own frame: y runs down the plate from the column end at 0 to
// -totalLength(), z runs across it with 0 in the middle. Welds and bolts of both sides rely on
// this frame until the pop.
void RafterCapPlateDataClass::BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData) {
  const ZoziRuvururJointClass* j = GetParent<ZoziRuvururJointClass>();
  const ZoziRuvururMemberClass* m = GetParent<ZoziRuvururMemberClass>();
  if (!j || !m) return;
  JointElementClass* plate = plateElement();
  plate->UpdateElementData();
  const TPoint3D tp = plate->transPoint();
  gl.PushMatrix();
  ApplyJointSteps(gl, {JT(tp.X, tp.Y, tp.Z), JRz(plate->rotationAngle() + 90)});
  plate->BuildOpenGL(gl, systemData);

  const JointSection col = JointSectionOf(m->columnSteelDataToApply());
  const double W = width(), Bc = col.B;
  // The width the column offers under the plate. A hollow column is extended by a stiffener plate
  // on both sides: Bc = 200 and a plate depth of 50 give 300.
  const double Fc = col.rectang() ? Bc + 2 * j->stiffenerData()->plateDepth() : Bc;
  const double Br = JointSectionOf(j->rafterSteelDataToApply()).B;
  const double tco = topColumnOff(), bro = botRafterOff(), tl = totalLength();
  const double Lc = p_Column->plateLength();
  auto weld = [&](WeldPiece w, JointCapPlateWeldPlace place) { return NeedJointElement(p_Welds[w], this, place); };
  // The shift goes in front of the turns so that the piece turns about its own starting point. The
  // vector is taken by value because it is changed here.
  auto at = [&](JointElementClass* e, double y, double z, std::vector<JointGLStep> turns) {
    turns.insert(turns.begin(), JT(0, y, z));
    PlaceJointElement(gl, e, systemData, turns);
  };
  const bool showBolts = systemData && systemData->connectData.ShowBolt;

  // The column side.
  const CapPlateDataClass& c = *p_Column;
  if (c.weldTo()) {
    const double lc = c.cutLength(), dc = c.cutDepth(), s = c.weldData()->size();
    const bool cut = c.applyCut();
    const double phi = AngleOfVector(lc, dc);
    JointElementClass* side = weld(ColumnSide, jcw_ColumnSide);
    if (W >= Fc) {
      // Starts the side weld where the cut edge has opened out to the flange edge plus the weld
      // size. With W = 300, Bc = 200, s = 6 and a cut of 100 by 100, phi is 45 degrees and y =
      // -100 + 44 = -56, where half the plate's width is 106.
      const double y = cut ? (lc < tco ? -tco : -lc + (W - Bc - 2 * s) / 2 / TanDeg(phi)) : -tco;
      at(side, y, cut ? -Bc / 2 : -Fc / 2, {JRz(-90), JRx(-90)});
      at(side, y, cut ? Bc / 2 : Fc / 2, {JRz(-90), JRx(180)});
    } else {
      // The weld follows the plate's own edge here, which begins where the cut ends, lc from the
      // top.
      const double y = cut ? -lc : -tco;
      at(side, y, -W / 2, {JRz(-90)});
      at(side, y, W / 2, {JRz(-90), JRx(90)});
    }
    JointElementClass* top = weld(ColumnTop, jcw_ColumnTop);
    // The uncut case below centres the weld by its length(), so the piece must be up to date
    // first.
    top->UpdateElementData();
    double z;
    if (W >= Fc)
      z = cut ? (dc >= (W - Bc) / 2 ? -W / 2 + dc : -Bc / 2) : -top->length() / 2;
    else
      z = cut ? -W / 2 + dc : -W / 2;
    at(top, 0, z, {JRy(-90)});
    if (cut) {
      JointElementClass* cw = weld(ColumnCut, jcw_ColumnCut);
      // mm is how far the cut edge has moved outwards at y = -tco. With tco = 20 and a cut of 100
      // by 100, mm is 20, so on a plate 300 wide the weld starts at z = -150 + 100 - 20 = -70.
      const double mm = tco * dc / lc;
      at(cw, -tco, -W / 2 + dc - mm, {JRx(phi), JRz(-90)});
      at(cw, -tco, mm + W / 2 - dc, {JRx(-phi), JRz(-90), JRx(90)});
    } else {
      p_Welds[ColumnCut].reset();
    }
  } else {
    // A bolted side drops its welds, so weldElement() gives null for them, and draws its bolts if
    // they are switched on.
    for (WeldPiece w : {ColumnSide, ColumnTop, ColumnCut}) p_Welds[w].reset();
    if (showBolts) c.boltData()->BuildOpenGL(gl, systemData);
  }

  // The rafter side.
  const CapPlateDataClass& r = *p_Rafter;
  if (r.weldTo()) {
    const double lc = r.cutLength(), dc = r.cutDepth(), s = r.weldData()->size();
    const bool cut = r.applyCut();
    const double phi = AngleOfVector(lc, dc);
    JointElementClass* side = weld(RafterSide, jcw_RafterSide);
    if (Br <= W) {
      // The rafter's part begins after the column's length and the thickness of the end plate
      // along the slope: Lc = 250 and bro = 21 give y = -271.
      at(side, -Lc - bro, -Br / 2, {JRz(-90), JRx(-90)});
      at(side, -Lc - bro, Br / 2, {JRz(-90), JRx(180)});
    } else {
      at(side, -Lc - bro, -W / 2, {JRz(-90)});
      at(side, -Lc - bro, W / 2, {JRz(-90), JRx(90)});
    }
    double z;
    if (Br <= W)
      z = cut && dc >= (W - Br) / 2 ? -W / 2 + dc : -Br / 2;
    else
      z = cut ? -W / 2 + dc : -W / 2;
    at(weld(RafterTop, jcw_RafterTop), -tl, z, {JRy(-90), JRx(-90)});
    if (cut) {
      JointElementClass* cw = weld(RafterCut, jcw_RafterCut);
      double y, z1, z2;
      if (Br <= W) {
        // Starts the cut weld one weld size inside the rafter's flange edge. With W = 300, Br =
        // 200, s = 6 and a cut of 100 by 100, mm is 44, so y = -tl + 44 and z1 = -94, which is -Br
        // / 2 + s.
        const double mm = dc - (W - Br + 2 * s) / 2;
        y = -tl + mm / TanDeg(phi);
        z1 = -W / 2 + dc - mm;
        z2 = mm + W / 2 - dc;
      } else {
        // On a wider rafter the whole cut edge lies on the flange, so the weld starts where the
        // cut leaves the plate's side, lc before the far end.
        y = lc - tl;
        z1 = -W / 2;
        z2 = W / 2;
      }
      // The signs of phi are the reverse of the column side's, because the plate narrows towards
      // the opposite end here.
      at(cw, y, z1, {JRx(-phi), JRz(-90)});
      at(cw, y, z2, {JRx(phi), JRz(-90), JRx(90)});
    } else {
      p_Welds[RafterCut].reset();
    }
  } else {
    for (WeldPiece w : {RafterSide, RafterTop, RafterCut}) p_Welds[w].reset();
    if (showBolts) r.boltData()->BuildOpenGL(gl, systemData);
  }
  gl.PopMatrix();
}
