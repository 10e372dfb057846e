// A span's own 3D model while its member has no common material: the
// pieces that show its webs and timber with the span's holes, ZorIred webs,
// blocking and glue gaps, laid out across the section and placed with the
// span's body at the span's I node.
#include <cmath>
#include <vector>

#include "CommonSolidTimber.h"
#include "ManufacturedCode.h"
#include "MemberSectionPieces.h"
#include "SteelMaterialSize.h"
#include "SteelWeb.h"
#include "TimberCrossLamCode.h"
#include "TimberCrossLamGlueGap.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "TimberZorIredCode.h"
#include "TimberZoriredWeb.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompReinforcement.h"
#include "Dimension.h"
#include "VeskOpenGLInterface.h"

// Owns the extra pieces drawn beside the span's body. UpdateDrawingPoints makes each one when the
// material first needs it, so any pointer may be null. A piece made for an earlier material can
// stay here; BuildPiecesOpenGL picks by the present material and passes it over.
struct VeskCompMemberSpanClass::DrawingElements {
  std::unique_ptr<SteelWebClass> steelWeb;
  std::unique_ptr<SolidTimberClass> solidTimber;
  std::unique_ptr<TimberIBeamWebClass> iBeamWeb;
  std::unique_ptr<TimberZoriredWebClass> zoriredWeb;
  std::unique_ptr<TimberWebbedBeamBlockingElementClass> blocking;
  std::unique_ptr<TimberCrossLamGlueGapClass> glueGap;

  template <typename F>
  void ForEach(F&& f) const {
    // The shared base class lets one loop reach all kinds of piece, skipping those not made.
    for (VeskSelectableObjectClass* e : std::initializer_list<VeskSelectableObjectClass*>{
             steelWeb.get(), solidTimber.get(), iBeamWeb.get(), zoriredWeb.get(), blocking.get(), glueGap.get()})
      if (e) f(*e);
  }
};

// Placed after the struct's definition, because delete needs the complete type to run the
// destructors of the pieces it owns.
void VeskCompMemberSpanClass::DrawingElementsDeleter::operator()(DrawingElements* elements) const { delete elements; }

// This and the getters below lend a pointer that the span still owns. It is null when the piece
// was not made, and it dangles once UpdateDrawingPoints drops the piece, so callers should not
// keep it.
SteelWebClass* VeskCompMemberSpanClass::drawSteelWeb() const {
  return p_DrawingElements ? p_DrawingElements->steelWeb.get() : nullptr;
}
SolidTimberClass* VeskCompMemberSpanClass::drawSolidTimber() const {
  return p_DrawingElements ? p_DrawingElements->solidTimber.get() : nullptr;
}
TimberIBeamWebClass* VeskCompMemberSpanClass::drawIBeamWeb() const {
  return p_DrawingElements ? p_DrawingElements->iBeamWeb.get() : nullptr;
}
TimberZoriredWebClass* VeskCompMemberSpanClass::drawZoriredWeb() const {
  return p_DrawingElements ? p_DrawingElements->zoriredWeb.get() : nullptr;
}
TimberWebbedBeamBlockingElementClass* VeskCompMemberSpanClass::drawWebbedBeamBlocking() const {
  return p_DrawingElements ? p_DrawingElements->blocking.get() : nullptr;
}
TimberCrossLamGlueGapClass* VeskCompMemberSpanClass::drawCrossLamGlueGap() const {
  return p_DrawingElements ? p_DrawingElements->glueGap.get() : nullptr;
}

namespace {

// The span's timber material and its kind, or none.
const TimberMaterialClass* TimberOf(const VeskCompMaterialDataClass* m) {
  // The material type is tested before the timber data, so data belonging to another type is never
  // used. The result can still be null.
  return m && m->spanMaterialType() == smt_Timber && m->timberData() ? m->timberData()->material() : nullptr;
}

const SteelMaterialSizeClass* SteelSizeOf(const VeskCompMaterialDataClass* m) {
  return m && m->spanMaterialType() == smt_Steel && m->steelData() ? m->steelData()->materialSize() : nullptr;
}

bool IsSolidTimber(TimberType t) { return t == CST || t == GLB || t == LVL || t == SST; }

}  // namespace

bool VeskCompMemberSpanClass::UpdateDrawingPoints() {
  // The base class works first and its result is returned unchanged; the pieces have no say in it.
  const bool result = VeskSpanClass::UpdateDrawingPoints();
  VeskCompMemberClass* m = member();
  const VeskCompMaterialDataClass* material = materialData();
  if (!m || m->applyMaterialToAllSpans() || !material) {
    // The member draws the common section.
    p_DrawingElements.reset();
    return result;
  }
  if (!p_DrawingElements) p_DrawingElements.reset(new DrawingElements);
  DrawingElements& e = *p_DrawingElements;
  // The pieces' redraw would flag the span's drawing again.
  const bool self = modifySelf();
  setModifySelf(false);
  const SteelMaterialSizeClass* steel = SteelSizeOf(material);
  const TimberMaterialClass* timber = TimberOf(material);
  const TimberType timberType = timber ? timber->typeOfTimber() : NotDefTim;
  ManufacturedCodeClass* code = timber ? material->timberData()->materialCode() : nullptr;

  // Solid timber shows only the holes through its side.
  const bool alongZOnly = timber && IsSolidTimber(timberType);
  std::vector<const VeskCompMemberHoleClass*> holes;
  // The holes belong to the member and are numbered from 1. Each span keeps only those that apply
  // and whose position falls on it.
  for (int i = 1; i <= m->numberOfMemberHoles(); ++i) {
    const VeskCompMemberHoleClass* h = m->GetMemberHole(i);
    if (h->toApply() && (!alongZOnly || h->holeType() == ht_AlongZ) && IsDistanceOnSpan(h->actualPositionX()))
      holes.push_back(h);
  }
  // Finishes a piece whose sizes are already set: it takes the span's end cuts, then the hole
  // outlines, and is flagged for redraw last. The offsets are fields of the piece, filled through
  // the references. "lowered" is how far the piece's lower edge lies above the section's.
  auto place = [&](VeskSelectableElementClass& element, std::int32_t& leftOffset, std::int32_t& rightOffset,
                   VeskFaceClass& holeFace, double lowered) {
    element.setICuttingPlane(ICuttingPlane());
    element.setJCuttingPlane(JCuttingPlane());
    member_pieces::PlaceHoleOutlines(holes, IOnLength(), spanLength(), lowered, leftOffset, rightOffset, holeFace);
    element.SetToRedraw();
  };
  // Without holes the span's own faces show the web again: an element left
  // from earlier holes would draw it twice.
  if (holes.empty()) {
    e.steelWeb.reset();
    e.solidTimber.reset();
    e.iBeamWeb.reset();
  } else if (steel && member_pieces::IsWebHoleSteel(steel->typeOfSteel())) {
    if (!e.steelWeb) e.steelWeb = std::make_unique<SteelWebClass>(this);
    SteelWebClass& web = *e.steelWeb;
    // The setter takes a non-const pointer, while SteelSizeOf hands out a const one.
    web.setMaterialCode(const_cast<SteelMaterialSizeClass*>(steel));
    // In a piece, width runs along the span, depth is its height and length is its thickness
    // across the member. BuildPiecesOpenGL relies on this when it reads length() as the thickness.
    web.setWidth(spanLength());
    web.setDepth(steel->webDepth());
    web.setLength(steel->web_thk());
    // The web starts half the depth difference above the section's bottom: a depth of 200 with a
    // web of 180 gives 10.
    place(web, web.webData.HoleLeftOffset, web.webData.HoleRightOffset, web.holeFace(),
          (steel->depth() - steel->webDepth()) / 2);
  } else if (timber && IsSolidTimber(timberType)) {
    const MemberSpanTimberDataClass* t = material->timberData();
    if (!e.solidTimber) e.solidTimber = std::make_unique<SolidTimberClass>(this);
    SolidTimberClass& piece = *e.solidTimber;
    piece.setWidth(spanLength());
    piece.setDepth(t->materialDepth() ? t->materialDepth()->size() : 0);
    piece.setLength(t->materialWidth() ? t->materialWidth()->size() : 0);
    // A solid piece fills the whole section depth, so its holes need no lowering.
    place(piece, piece.HoleLeftOffset, piece.HoleRightOffset, *piece.holeFace(), 0);
  } else if (auto* ibeam = timberType == MIB ? dynamic_cast<CommonManufacturedCodeClass*>(code) : nullptr) {
    if (!e.iBeamWeb) e.iBeamWeb = std::make_unique<TimberIBeamWebClass>(this);
    TimberIBeamWebClass& web = *e.iBeamWeb;
    web.materialCode = ibeam;
    web.setWidth(spanLength());
    web.setDepth(ibeam->webDepth());
    web.setLength(ibeam->webThick());
    const double bottom = ibeam->flangeDepthBottom();
    // Half the bottom flange's depth, but at most 12, is taken off: a flange of 45 gives 45 - 12 =
    // 33, one of 20 gives 20 - 10 = 10.
    place(web, web.HoleLeftOffset, web.HoleRightOffset, *web.holeFace(), bottom - std::min(bottom / 2, 12.0));
  }

  // A separate chain, because these pieces are needed with or without holes. None of them is given
  // the hole outlines.
  if (auto* zorired = timberType == MTB ? dynamic_cast<TimberZorIredCodeClass*>(code) : nullptr) {
    if (!e.zoriredWeb) e.zoriredWeb = std::make_unique<TimberZoriredWebClass>(this);
    TimberZoriredWebClass& web = *e.zoriredWeb;
    web.materialCode = zorired;
    web.setWidth(spanLength());
    web.setDepth(zorired->depth());
    web.setLength(zorired->webThick());
    web.setICuttingPlane(ICuttingPlane());
    web.setJCuttingPlane(JCuttingPlane());
    web.SetToRedraw();
  } else if (auto* webbed = timberType == PWB ? dynamic_cast<TimberWebbedBeamCodeClass*>(code) : nullptr) {
    if (!e.blocking) e.blocking = std::make_unique<TimberWebbedBeamBlockingElementClass>(this);
    // No sizes or positions are set here; the blocking positions are worked out from the code's
    // spacing at drawing time.
    e.blocking->setMaterialCode(webbed);
    e.blocking->SetToRedraw();
  } else if (auto* panel = timberType == MCL ? dynamic_cast<TimberCrossLamCodeClass*>(code) : nullptr) {
    const MemberSpanTimberDataClass* t = material->timberData();
    if (!e.glueGap) e.glueGap = std::make_unique<TimberCrossLamGlueGapClass>(this);
    TimberCrossLamGlueGapClass& gap = *e.glueGap;
    gap.setPanel(panel);
    gap.setLength(spanLengthExt());
    gap.setDepth(t->userDepth());
    gap.setWidth(t->userWidth());
    // The panel starts at the start cut, not at the node: an offset of 50 places it at -50, which
    // goes with the extended length set above.
    gap.setOffsetX(-ICuttingPlane()->offset());
    gap.SetToRedraw();
  }
  setModifySelf(self);
  return result;
}

void VeskCompMemberSpanClass::ResetOpenGL() {
  VeskSpanClass::ResetOpenGL();
  // The pieces are separate objects, so the reset has to be passed on to each of them.
  if (p_DrawingElements) p_DrawingElements->ForEach([](VeskSelectableObjectClass& e) { e.ResetOpenGL(); });
}

void VeskCompMemberSpanClass::ApplyOpenGLRotation(IVeskOpenGL& gl) {
  VeskSpanClass::ApplyOpenGLRotation(gl);
  // Applied after the base class's rotation, so the member turns about the X axis of the frame
  // already set up.
  if (const VeskCompMemberClass* m = member()) gl.Rotate(m->memberRotation(), 1, 0, 0);
}

// Moves the drawing to the span's place in the member. It returns true only if it pushed a matrix,
// and the caller must then pop it; on false the matrix stack is untouched.
bool VeskCompMemberSpanClass::PushSpanFrame(IVeskOpenGL& gl) const {
  const VeskCompMemberClass* m = member();
  if (spanData2.Draw3DLocally || !m) return false;
  // A column is measured from the vertical: a pitch of 90 gives no turn, and 80 gives -10.
  const double pitch = m->isColumn() ? -(90 - m->pitch()) : m->pitch();
  const TPoint3D from = m->INode() ? m->INode()->point() : TPoint3D{};
  const TPoint3D at = INode() ? INode()->point() : from;
  gl.PushMatrix();
  // Model lengths are scaled by 0.001 for the scene, so a node 3000 along the member moves the
  // span by 3.
  gl.Translate((double(at.X) - from.X) * 0.001, (double(at.Y) - from.Y) * 0.001, (double(at.Z) - from.Z) * 0.001);
  gl.Rotate(pitch, 0, 0, 1);
  // Done after the turn, so the offset acts square to the pitched member and not straight up.
  gl.Translate(0, verticalOffset() * 0.001, 0);
  return true;
}

// Draws in the frame the caller has set with PushSpanFrame. Each group of pieces pushes and pops
// its own matrix, so the span's body drawn afterwards is not affected.
void VeskCompMemberSpanClass::BuildPiecesOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskCompMaterialDataClass* material = materialData();
  const VeskCompMemberClass* m = member();
  if (!material || !m) return;
  const double rotation = m->memberRotation();
  if (material->spanMaterialType() == smt_Concrete) {
    // Seen through, the member draws the bars before all bodies.
    if (spanData2.DrawSingle || !settings.DrawTransparent) BuildReinforcementOpenGL(gl, settings);
    return;
  }
  // Must come before the pieces are read, since an update can create or drop them and would leave
  // earlier pointers dangling.
  RecalculateDrawingData();
  if (!p_DrawingElements) return;
  const DrawingElements& e = *p_DrawingElements;
  const SteelMaterialSizeClass* steel = SteelSizeOf(material);
  const TimberMaterialClass* timber = TimberOf(material);
  const VeskCommonMaterialDataClass* family =
      steel ? static_cast<const VeskCommonMaterialDataClass*>(material->steelData()) : material->timberData();
  // Nailed, bolted or connected timber pieces touch; the others keep their
  // spacing apart.
  double gap = material->spacing();
  if (timber && timber->canLaminate())
    switch (material->timberData()->laminationType()) {
      case lt_Nailed: case lt_Bolted: case lt_Connected: gap = 0; break;
      default: break;
    }
  member_pieces::PieceLayout layout;
  // A count below one still draws a single piece.
  layout.count = std::max(1, int(material->numberOf()));
  // The pitch is the step from one piece to the next: an X offset of 45 with a gap of 10 gives 55,
  // and 45 when the pieces are nailed.
  layout.pitch = gap + (family ? family->offsetPoint().X : 0);
  layout.horizontal = material->laminateHorizontally();
  // The piece of this section and its thickness across the member.
  VeskSelectableElementClass* piece = nullptr;
  if (steel && member_pieces::IsWebHoleSteel(steel->typeOfSteel())) {
    // Null when the span has no holes; the block below is then skipped and the span's own faces
    // show the web.
    piece = e.steelWeb.get();
    layout.channel = steel->typeOfSteel() == CH;
    layout.sectionWidth = steel->width();
  } else if (timber && IsSolidTimber(timber->typeOfTimber())) {
    piece = e.solidTimber.get();
  } else if (timber && timber->typeOfTimber() == MIB) {
    piece = e.iBeamWeb.get();
  } else if (timber && timber->typeOfTimber() == MTB) {
    piece = e.zoriredWeb.get();
  }
  if (piece) {
    layout.thickness = piece->length();
    gl.PushMatrix();
    gl.Rotate(rotation, 1, 0, 0);
    // OpenGL applies the last rotation first, so the piece makes its quarter turn about Y, which
    // swaps its X and Z directions, before it turns with the member.
    gl.Rotate(-90, 0, 1, 0);
    member_pieces::BuildPiecesOpenGL(gl, settings, *piece, layout);
    gl.PopMatrix();
  }
  const MemberSpanTimberDataClass* t = timber ? material->timberData() : nullptr;
  if (const auto* code = t ? dynamic_cast<const TimberWebbedBeamCodeClass*>(t->materialCode()) : nullptr;
      code && e.blocking && timber->typeOfTimber() == PWB) {
    // Worked out once, as all the laminations share the same blocking positions.
    const QString positions = GetWebbedBeamBlockingPositions(code->spacing());
    gl.PushMatrix();
    // The rows are centred on the member's axis: two pieces at a pitch of 55 lie at -27.5 and
    // 27.5, three at -55, 0 and 55. Dividing by 2.0 keeps the half that integer division would
    // lose.
    for (int k = 0; k < layout.count; ++k)
      member_pieces::BuildBlockingOpenGL(gl, settings, *e.blocking, *code, positions,
                                         (k - (layout.count - 1) / 2.0) * layout.pitch);
    gl.PopMatrix();
  }
  if (e.glueGap && timber && timber->typeOfTimber() == MCL) {
    // Drawn once for the whole panel and not once per piece, with the member's rotation but no
    // quarter turn.
    gl.PushMatrix();
    gl.Rotate(rotation, 1, 0, 0);
    e.glueGap->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}

// Reached from BuildPiecesOpenGL for a normal drawing and from BuildOpenGLReinforcement for a
// separate pass. Both set the span's frame first; only the member's rotation is added here.
void VeskCompMemberSpanClass::BuildReinforcementOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  const VeskCompMaterialDataClass* material = materialData();
  const VeskCompMemberClass* m = member();
  VeskCompReinforcementClass* bars =
      material && material->concreteData() ? material->concreteData()->reinforcement() : nullptr;
  if (!bars || !m) return;
  gl.PushMatrix();
  if (m->memberRotation() != 0) gl.Rotate(m->memberRotation(), 1, 0, 0);
  // The bars run the span's whole length.
  bars->SetBarsUnitLength(0);
  bars->BuildOpenGL(gl, settings);
  gl.PopMatrix();
}

void VeskCompMemberSpanClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  // Named before it draws, so that a pick finds the span itself.
  gl.LoadName(displayListName());
  const bool pushed = PushSpanFrame(gl);
  // The pieces go before the body and inside the same frame, so both move together. With a common
  // material the member draws them, and this step is left out.
  if (const VeskCompMemberClass* m = member(); m && !m->applyMaterialToAllSpans()) BuildPiecesOpenGL(gl, settings);
  VeskSpanClass::BuildOpenGL(gl, settings);
  if (pushed) gl.PopMatrix();
}

// The separate pass for bars when bodies are seen through. It does not test the settings itself,
// so calling it when BuildOpenGL also draws the bars would draw them twice.
void VeskCompMemberSpanClass::BuildOpenGLReinforcement(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  const bool pushed = PushSpanFrame(gl);
  const VeskCompMemberClass* m = member();
  const VeskCompMaterialDataClass* material = materialData();
  if (m && !m->applyMaterialToAllSpans() && material && material->spanMaterialType() == smt_Concrete)
    BuildReinforcementOpenGL(gl, settings);
  if (pushed) gl.PopMatrix();
}
