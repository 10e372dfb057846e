// The member in the model's 3D view: its spans, mark label, supports,
// rigid data, lateral restraints and holes, in metres.
#include <QFont>

#include <algorithm>
#include <cmath>

#include "CommonSolidTimber.h"
#include "MemberQuietModify.h"
#include "MemberSectionPieces.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterialSize.h"
#include "SteelWeb.h"
#include "TimberCrossLamGlueGap.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "TimberZoriredWeb.h"
#include "VeskCompMaterialData.h"
#include "MemberRestraintData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompReinforcement.h"
#include "VeskCompSystemData.h"
#include "VeskOpenGLInterface.h"

namespace member_model_3d {

// Black, smoothed, clockwise facing text at the current position.
void FacingText(IVeskOpenGL& gl, const TVeskDrawSettings& settings, const QString& text, double x, double y, double z,
                double size) {
  // Leaving before PushMatrix keeps the matrix stack balanced for an empty text.
  if (text.isEmpty()) return;
  gl.PushMatrix();
  // Positions come in millimetres and are drawn in metres; size is passed on as it is and must
  // already be in metres.
  gl.Translate(x * 0.001, y * 0.001, z * 0.001);
  gl.Color(0, 0, 0);
  gl.Enable(VeskGLCapability::PolygonSmooth);
  gl.ListBase(1000);
  gl.FrontFaceClockwise(true);
  gl.DrawFacingText(text, settings.SystemFont, size);
  // The matrix stack doesn't hold the winding or smoothing state, so both are put back by hand.
  // Otherwise solids drawn after a label would take over its clockwise front faces.
  gl.FrontFaceClockwise(false);
  gl.Disable(VeskGLCapability::PolygonSmooth);
  gl.PopMatrix();
}

// The element that shows one material for all spans in 3D, with its
// thickness across the member; none when the spans show the section.
struct SectionElement {
  // Points to an element held by the member or its timber data; this struct doesn't own it. Null
  // means that no element stands for the section, and the other fields then keep their defaults.
  VeskSelectableObjectClass* element = nullptr;
  double thickness = 0;
  bool channel = false;
};

}  // namespace member_model_3d

namespace {
// An element counts only when the common material is of its own kind, so a steel web is passed
// over while the material is timber. For timber the solid piece goes before the I-beam web, and
// that before the zoriredWeb. The thickness is the element's length(), because BuildModel3D turns
// the element to lie across the member.
member_model_3d::SectionElement SectionElementOf(const VeskCompMemberClass& m) {
  member_model_3d::SectionElement e;
  const VeskCompMaterialDataClass* data = m.materialData();
  if (!m.applyMaterialToAllSpans() || !data) return e;
  if (SteelWebClass* web = m.drawSteelWeb(); web && data->spanMaterialType() == smt_Steel) {
    e.element = web;
    e.thickness = web->length();
    const SteelMaterialSizeClass* size = data->steelData() ? data->steelData()->materialSize() : nullptr;
    e.channel = size && size->typeOfSteel() == CH;
  } else if (SolidTimberClass* piece = m.drawSolidTimber(); piece && data->spanMaterialType() == smt_Timber) {
    e.element = piece;
    e.thickness = piece->length();
  } else if (TimberIBeamWebClass* web = m.drawIBeamWeb(); web && data->spanMaterialType() == smt_Timber) {
    e.element = web;
    e.thickness = web->length();
  } else if (const MemberSpanTimberDataClass* t = data->spanMaterialType() == smt_Timber ? data->timberData() : nullptr;
             t && t->zoriredWeb()) {
    e.element = t->zoriredWeb();
    e.thickness = t->zoriredWeb()->length();
  }
  return e;
}

// A batten reaches halfway to the grid neighbours of the copy being drawn,
// and never less than twice the member's width.
double RestraintLength(const VeskCompMemberClass& m) {
  // The offset of the copy being drawn is signed: negative for left alignment, positive otherwise,
  // and 0 without a grid element.
  double at = 0;
  if (const VeskCompMemberGridElementClass* g = m.drawGridElement())
    at = g->HAlignement() == ha_Left ? -g->distance() : g->distance();
  double left = 0, right = 0;
  m.FindGridElementOffsets(left, right, at);
  // Each side counts as at least 1 before the mean is taken. With 600 to the left, nothing to the
  // right and a width of 45, the mean is (600 + 1) / 2 = 300.5, which beats 2 * 45 = 90.
  return std::max((std::max(1.0, left) + std::max(1.0, right)) / 2, 2 * m.crossSectionWidth());
}

// One material of these kinds for all spans: the member shows the section.
bool SectionShownByMember(const VeskCompMemberClass& m) {
  // Steel without a chosen size and timber without a chosen material give false, as does a type
  // outside the two lists. BuildModel3D then lets the spans draw their own bodies.
  const VeskCompMaterialDataClass* data = m.materialData();
  if (!m.applyMaterialToAllSpans() || !data) return false;
  if (data->spanMaterialType() == smt_Steel) {
    const SteelMaterialSizeClass* size = data->steelData() ? data->steelData()->materialSize() : nullptr;
    if (!size) return false;
    switch (size->typeOfSteel()) {
      case UB: case UC: case CH: case ZPR: case CPR: case MSF: return true;
      default: return false;
    }
  }
  const TimberMaterialClass* t =
      data->spanMaterialType() == smt_Timber && data->timberData() ? data->timberData()->material() : nullptr;
  if (!t) return false;
  switch (t->typeOfTimber()) {
    case CST: case GLB: case LVL: case MIB: case MTB: case SST: return true;
    default: return false;
  }
}
}  // namespace

// The spans of both axes are set, not just those of the current axis, so the flag still holds for
// all of them after a change of axis.
void VeskCompMemberClass::setDrawTransparent(bool value) {
  VeskMemberClass::setDrawTransparent(value);
  for (bool x : {true, false})
    for (int i = 1; i <= GetNumberOfMemberXYSpans(x); ++i) GetMemberXYSpan(x, i)->setDrawTransparent(value);
}

// Passing no module settings makes BuildModel3D use the default display switches.
void VeskCompMemberClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  BuildModel3D(gl, settings, nullptr);
}

// Draws from the inside out: the common section, bars, blocking and glue gaps, then the spans,
// mark, supports, rigid data, restraints and holes, and last any see-through concrete bodies.
// Blocks that place something themselves do so between their own PushMatrix and PopMatrix, so no
// placement leaks into the next. The spans' DrawSingle flag is changed on the way and set back at
// the end.
void VeskCompMemberClass::BuildModel3D(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                                       const VeskCompSystemDataClass* moduleSettings) {
  using member_model_3d::FacingText;
  // Built once on first use and only read after that, so it can serve all members.
  static const VeskCompSystemDataClass defaults(nullptr);
  const VeskCompSystemDataSaveDataType& show = (moduleSettings ? *moduleSettings : defaults).compData;
  const MemberDrawing3DDataSaveDataType& placed = p_Drawing3DData->drawingData;
  if (numberOfMemberSpans() > 0) {
    // Drawing writes sizes, lengths and sides into the supports and restraints below. The guard
    // covers those writes and lasts to the end of this block.
    member_core::QuietModify quiet(this);
    // In metres, like the size FacingText takes. Where it is added to a position in millimetres it
    // is multiplied by 1000.
    const double labelSize = 8 * gl.GetDotSize();
    // Rotating by this angle about z lays the x axis along the member, so distances along it can
    // be used directly as x. A column of Pitch 0 gets -90, a beam of Pitch 0 no turn.
    const double turn = isColumn() ? compData.Pitch - 90 : compData.Pitch;
    const double width = crossSectionWidth(), depth = crossSectionDepth();
    // A third of the smaller side, and never negative: a section of 90 by 240 gives 30. Supports
    // take their size from it and column restraints their clearance.
    const double elementSize = std::max(0.0, std::min(width, depth)) / 3;
    const bool holder = placed.DrawingMemberType != dmt_RestraintMember;

    // One material for all spans: its pieces side by side (or stacked), each
    // through the element that shows its holes.
    if (const member_model_3d::SectionElement e = SectionElementOf(*this); e.element) {
      // Not null here, since SectionElementOf returns an element only when there is a common
      // material.
      const VeskCompMaterialDataClass* data = materialData();
      const int n = std::max(1, int(data->numberOf()));
      // Steel and timber data are different types, so one branch is cast to their common base to
      // give the conditional a single type.
      const VeskCommonMaterialDataClass* family =
          data->spanMaterialType() == smt_Steel ? static_cast<const VeskCommonMaterialDataClass*>(data->steelData())
                                                : data->timberData();
      member_pieces::PieceLayout layout;
      layout.count = n;
      // Spacing from piece to piece, widened by the horizontal offset of the steel or timber data
      // when there is any.
      layout.pitch = data->spacing() + (family ? family->offsetPoint().X : 0);
      layout.thickness = e.thickness;
      layout.sectionWidth = width;
      layout.channel = e.channel;
      layout.horizontal = data->laminateHorizontally();
      gl.PushMatrix();
      gl.Rotate(turn, 0, 0, 1);
      if (compData.MemberRotation != 0) gl.Rotate(compData.MemberRotation, 1, 0, 0);
      // The rotation given last acts first on the element. It sends the element's x to z, across
      // the member, and its z to -x, along the member. Only then come the member's rotation about
      // its own length and the slope, so the order of the three calls matters.
      gl.Rotate(-90, 0, 1, 0);
      member_pieces::BuildPiecesOpenGL(gl, settings, *e.element, layout);
      gl.PopMatrix();
    }

    // One concrete section for all spans: its bars over the whole member.
    if (const VeskCompMaterialDataClass* data = materialData();
        compData.ApplyMaterialToAllSpans && data && data->spanMaterialType() == smt_Concrete && data->concreteData())
      if (VeskCompReinforcementClass* bars = data->concreteData()->reinforcement()) {
        gl.PushMatrix();
        gl.Rotate(turn, 0, 0, 1);
        if (compData.MemberRotation != 0) gl.Rotate(compData.MemberRotation, 1, 0, 0);
        bars->SetBarsUnitLength(0);
        bars->BuildOpenGL(gl, settings);
        gl.PopMatrix();
      }

    // Webbed-beam blocking at its positions, a cross-laminated panel's glue gaps.
    if (const MemberSpanTimberDataClass* t = compData.ApplyMaterialToAllSpans && materialData() &&
                                                     materialData()->spanMaterialType() == smt_Timber
                                                 ? materialData()->timberData()
                                                 : nullptr) {
      // The spacing of the blocking comes from the webbed-beam code. With a material code of
      // another kind the cast gives null and no blocking is drawn.
      const auto* code = dynamic_cast<const TimberWebbedBeamCodeClass*>(t->materialCode());
      if (TimberWebbedBeamBlockingElementClass* blocking = t->webbedBeamBlocking(); blocking && code) {
        gl.PushMatrix();
        gl.Rotate(turn, 0, 0, 1);
        member_pieces::BuildBlockingOpenGL(gl, settings, *blocking, *code,
                                           GetWebbedBeamBlockingPositions(code->spacing()), 0);
        gl.PopMatrix();
      }
      if (TimberCrossLamGlueGapClass* gap = t->crossLamGlueGap()) {
        gl.PushMatrix();
        gl.Rotate(turn, 0, 0, 1);
        if (compData.MemberRotation != 0) gl.Rotate(compData.MemberRotation, 1, 0, 0);
        gap->BuildOpenGL(gl, settings);
        gl.PopMatrix();
      }
    }

    // Each span places its own body and pieces; drawn here, not on its own.
    for (int i = 1; i <= numberOfMemberSpans(); ++i) GetMemberSpan(i)->spanData2.DrawSingle = false;
    // Concrete seen through gives only its bars here; its bodies come last,
    // blended over everything inside and behind them.
    const auto seenThrough = [&](const VeskCompMemberSpanClass* s) {
      // A span without material data counts as solid and is drawn in the first pass.
      const VeskCompMaterialDataClass* d = s->materialData();
      return settings.DrawTransparent && d && d->spanMaterialType() == smt_Concrete;
    };
    // The member's element exists only once a hole needed it: until then
    // the spans show the section, else a member without holes drew no body.
    if (!SectionShownByMember(*this) || !SectionElementOf(*this).element)
      for (int i = 1; i <= numberOfMemberSpans(); ++i) {
        // A see-through span gives only its bars in this pass and its body in the last loop; other
        // spans are drawn whole here and skipped there, so no body is drawn twice.
        VeskCompMemberSpanClass* span = GetMemberSpan(i);
        if (seenThrough(span)) span->BuildOpenGLReinforcement(gl, settings);
        else span->BuildOpenGL(gl, settings);
      }

    // The mark at mid-length, beside the member.
    const bool markShown = placed.DrawingMemberType == dmt_RestraintMember ? show.ShowRestraintNumbers
                           : placed.DrawingMemberType == dmt_ReactionMember ? show.ShowReactionNumbers
                                                                           : show.ShowMemberNumbers;
    // A frame's drawing leaves out the marks of members and reactions, but still shows those of
    // restraint members.
    if (markShown && !(holder && placed.DrawForFrame)) {
      gl.PushMatrix();
      gl.Rotate(turn, 0, 0, 1);
      // Set out along z, clear of the side face by one label size. With a width of 90 and a label
      // size of 0.08 that is 45 + 80 = 125 mm from the axis.
      FacingText(gl, settings, markName(), memberLength() / 2, 0, width / 2 + labelSize * 1000, labelSize);
      gl.PopMatrix();
    }

    // Supports below the member, except the one this drawing stands for.
    if (holder)
      for (bool x : {true, false}) {
        if (!(x ? show.ShowSupportsX : show.ShowSupportsY)) continue;
        for (int i = 1; i <= GetNumberOfMemberXYSupports(x); ++i) {
          if (i == placed.reactionIndex) continue;
          VeskCompMemberSupportClass* support = GetMemberXYSupport(x, i);
          if (support->isActualFree()) continue;
          // The size follows the section, so it is written again at each drawing, before the
          // support builds itself.
          support->setDepth(elementSize);
          support->setWidth(elementSize);
          support->setLength(elementSize + 2);
          const double d = support->distance();
          // For the Y axis the quarter turn about x below sends local +y to -z. The positive half
          // width therefore puts the support on the -z face, just as the negative half depth puts
          // an X support on the underside.
          const double below = x ? -depth / 2 : width / 2;
          gl.PushMatrix();
          if (placed.DrawingMemberType != dmt_ReactionMember) gl.Rotate(turn, 0, 0, 1);
          if (!x) gl.Rotate(-90, 1, 0, 0);
          // Comes after the rotations, so the distance is measured along the turned member and not
          // along the model's x axis.
          gl.Translate(d * 0.001, below * 0.001, 0);
          support->BuildOpenGL(gl, settings);
          if (show.ShowSupportNumbers)
            FacingText(gl, settings, support->showString(), 0, -elementSize - labelSize * 1000, 0, labelSize);
          gl.PopMatrix();
        }
      }

    if (holder && show.ShowRigidData)
      for (bool x : {true, false})
        for (int i = 1; i <= GetNumberOfMemberXYRigidData(x); ++i) GetMemberXYRigidData(x, i)->BuildOpenGL(gl, settings);

    // Restraints: none on a frame's drawing; each side only where held.
    if (!placed.DrawForFrame) {
      // Depends on the grid copy being drawn, so the length is worked out for each drawing and
      // given to all four lists before any restraint is built.
      const double battenLength = RestraintLength(*this);
      for (int list = 1; list <= 4; ++list)
        for (int i = 1; i <= GetNumberOfRestraints(list); ++i) GetRestraint(i, list)->setLength(battenLength);
      for (int list : {1, 2}) {
        if (!(list == 1 ? show.ShowRestraintsX : show.ShowRestraintsY)) continue;
        // Restraints of the first list appear only on a base member's own drawing, not where the
        // member stands for a reaction or a restraint.
        if (list == 1 && placed.DrawingMemberType != dmt_BaseMember) continue;
        for (int i = 1; i <= GetNumberOfRestraints(list); ++i) {
          VeskCompMemberRestraintClass* r = GetRestraint(i, list);
          for (bool top : {true, false}) {
            if ((top ? r->topType() : r->bottomType()) == mrt_Unrestrained) continue;
            // One restraint object serves both sides and must know which one it shows before
            // BuildOpenGL. A restraint held at top and bottom is built twice, once with each
            // value.
            r->setDrawingTop(top);
            gl.PushMatrix();
            gl.Rotate(turn, 0, 0, 1);
            if (list == 2) gl.Rotate(90, 1, 0, 0);
            gl.Translate(r->distance() * 0.001, (top ? depth / 2 : -depth / 2) * 0.001, 0);
            r->BuildOpenGL(gl, settings);
            if (show.ShowRestraintNumbers) FacingText(gl, settings, r->name(), 0, 0, 0, labelSize);
            gl.PopMatrix();
          }
        }
      }
    }

    // Column restraints each side of the section, three element sizes out.
    if (!placed.DrawForFrame && holder && placed.DrawingMemberType != dmt_ReactionMember)
      for (int list : {3, 4}) {
        if (!(list == 3 ? show.ShowColumnRestraintsX : show.ShowColumnRestraintsY)) continue;
        const double edge = list == 3 ? depth / 2 : width / 2;
        for (int i = 1; i <= GetNumberOfRestraints(list); ++i) {
          VeskCompMemberRestraintClass* r = GetRestraint(i, list);
          for (double side : {-90.0, 90.0}) {
            gl.PushMatrix();
            gl.Rotate(turn, 0, 0, 1);
            if (list == 3) {
              gl.Translate(r->distance() * 0.001, (edge + 3 * elementSize) * 0.001, 0);
              gl.Rotate(side, 0, 0, 1);
            } else {
              gl.Translate(r->distance() * 0.001, 0, (edge + 3 * elementSize) * 0.001);
              gl.Rotate(side, 0, 1, 0);
            }
            r->BuildOpenGL(gl, settings);
            if (show.ShowRestraintNumbers) FacingText(gl, settings, r->name(), 0, 0, 0, labelSize);
            gl.PopMatrix();
          }
        }
      }

    for (int i = 1; i <= numberOfMemberHoles(); ++i)
      if (GetMemberHole(i)->toApply()) GetMemberHole(i)->BuildOpenGL(gl, settings);

    for (int i = 1; i <= numberOfMemberSpans(); ++i)
      if (VeskCompMemberSpanClass* span = GetMemberSpan(i); seenThrough(span)) span->BuildOpenGL(gl, settings);
  }
  // Runs for a member without spans too, and after the guard above has ended.
  VeskMemberClass::BuildOpenGL(gl, settings);
  // Spans draw on their own again from here. A return added between the loop that clears the flag
  // and this line would leave them in the state meant for drawing within the member.
  for (int i = 1; i <= numberOfMemberSpans(); ++i) GetMemberSpan(i)->spanData2.DrawSingle = true;
}
