// What the member brings up to date before it is drawn: the vertical
// offsets of its spans and supports, and the whole-member web or timber
// piece with the member's holes cut into it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CommonSolidTimber.h"
#include "ManufacturedCode.h"
#include "MemberSectionPieces.h"
#include "SteelMaterialSize.h"
#include "SteelWeb.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskFace.h"
#include "Dimension.h"
#include "VeskCompSystemData.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

// The whole-member pieces that carry the holes, owned here and made on first need by
// UpdateDrawingPoints. The getters below lend plain pointers, null before that or after a reset,
// so a caller must not keep one across an update.
struct VeskCompMemberClass::DrawingElements {
  std::unique_ptr<SteelWebClass> steelWeb;
  std::unique_ptr<SolidTimberClass> solidTimber;
  std::unique_ptr<TimberIBeamWebClass> iBeamWeb;
};

// Defined where DrawingElements is a complete type: deleting it while incomplete would not run the
// destructors of the pieces it owns.
void VeskCompMemberClass::DrawingElementsDeleter::operator()(DrawingElements* elements) const { delete elements; }

SteelWebClass* VeskCompMemberClass::drawSteelWeb() const {
  return p_DrawingElements ? p_DrawingElements->steelWeb.get() : nullptr;
}
SolidTimberClass* VeskCompMemberClass::drawSolidTimber() const {
  return p_DrawingElements ? p_DrawingElements->solidTimber.get() : nullptr;
}
TimberIBeamWebClass* VeskCompMemberClass::drawIBeamWeb() const {
  return p_DrawingElements ? p_DrawingElements->iBeamWeb.get() : nullptr;
}

// Places each span against the one before it, with Y upwards. With a previous span from 150 to
// -150 at offset 0 and the next from 100 to -100, aligned tops give an offset of 50, aligned
// bottoms -50 and aligned centres 0.
void VeskCompMemberClass::RecalculateSpanOffsets() {
  const int n = numberOfMemberSpans();
  double previousOffset = 0;
  TVeskRectF previous{};
  for (int i = 1; i <= n; ++i) {
    VeskCompMemberSpanClass* span = GetMemberSpan(i);
    TVeskRectF r = span->boundingRect();
    // A span that draws no section yet lies on the axis, not at the empty
    // rectangle's sentinels.
    if (r.Left > r.Right || r.Bottom > r.Top) r = TVeskRectF{0, 0, 0, 0};
    double offset = 0;
    // The first span is the reference and keeps offset 0. The rectangles are without offsets, so
    // previousOffset has to be added to carry earlier shifts along.
    if (i > 1) switch (span->spanAlignementType()) {
        case sat_TotToTop: offset = previousOffset + (previous.Top - r.Top); break;
        case sat_CenterToCenter: offset = previousOffset; break;
        case sat_BottomToBottom: offset = previousOffset + (previous.Bottom - r.Bottom); break;
      }
    span->setVerticalOffset(offset);
    span->spanData2.BottomEdge = r.Bottom + offset;
    // A support under two spans sits at the higher of their bottoms.
    if (VeskCompMemberSupportClass* support = GetMemberSupport(i))
      support->setVerticalOffset(i == 1 ? r.Bottom : std::max(previous.Bottom + previousOffset, r.Bottom + offset));
    previous = r;
    previousOffset = offset;
  }
  // n spans stand on n + 1 supports. The last one has a span on one side only and is not reached
  // by the loop.
  if (n > 0)
    if (VeskCompMemberSupportClass* last = GetMemberSupport(n + 1)) last->setVerticalOffset(previous.Bottom + previousOffset);
  compData.UpdateSpanOffsets = false;
}

bool VeskCompMemberClass::UpdateDrawingPoints() {
  // Held off until the end of the method and then put back as found. A return added in between
  // would have to restore it too.
  const bool modifySelf = this->modifySelf();
  setModifySelf(false);
  const bool result = VeskMemberClass::UpdateDrawingPoints();
  if (compData.ApplyMaterialToAllSpans && materialData()) materialData()->UpdateFaceList(faceList());
  RecalculateSpanOffsets();
  for (int i = 1; i <= numberOfMemberHoles(); ++i) GetMemberHole(i)->UpdateDrawingPoints();
  // The spans' own pieces follow the member's holes: rebuilt when drawn next.
  for (int i = 1; i <= numberOfMemberSpans(); ++i) {
    VeskCompMemberSpanClass* span = GetMemberSpan(i);
    span->setModifyParent(false);
    span->SetToRedraw();
    span->setModifyParent(true);
  }
  if (!p_DrawingElements) p_DrawingElements.reset(new DrawingElements);
  DrawingElements& e = *p_DrawingElements;
  const VeskCompMaterialDataClass* material = materialData();
  // A whole-member piece needs one material over the full length. Where that does not hold,
  // earlier pieces are dropped and the getters return null again.
  if (!compData.ApplyMaterialToAllSpans || !material) {
    e.steelWeb.reset();
    e.solidTimber.reset();
    e.iBeamWeb.reset();
  } else {
    const double length = memberLength();
    // Holes through the section's side that lie on the member.
    std::vector<const VeskCompMemberHoleClass*> holes;
    for (int i = 1; i <= numberOfMemberHoles(); ++i) {
      const VeskCompMemberHoleClass* h = GetMemberHole(i);
      const double p = h->actualPositionX();
      // The slack of 1e-6 keeps a hole placed exactly at an end from being lost to rounding.
      if (!h->toApply() || h->holeType() != ht_AlongZ || p < -1e-6 || p > length + 1e-6) continue;
      holes.push_back(h);
    }
    const VeskCompMemberSpanClass* first = GetMemberSpan(1);
    const VeskCompMemberSpanClass* last = GetMemberSpan(numberOfMemberSpans());
    // Common last step for the three kinds of piece, run once their sizes are set. The end cuts
    // come from the outer spans; lowered is how far the piece's lower edge lies above the
    // section's, which the hole outlines must allow for.
    auto place = [&](VeskSelectableElementClass& element, std::int32_t& leftOffset, std::int32_t& rightOffset,
                     VeskFaceClass& holeFace, double lowered) {
      element.setICuttingPlane(first ? first->ICuttingPlane() : nullptr);
      element.setJCuttingPlane(last ? last->JCuttingPlane() : nullptr);
      member_pieces::PlaceHoleOutlines(holes, 0, length, lowered, leftOffset, rightOffset, holeFace);
      element.SetToRedraw();
    };
    const SteelMaterialSizeClass* steel =
        material->spanMaterialType() == smt_Steel && material->steelData() ? material->steelData()->materialSize() : nullptr;
    const MemberSpanTimberDataClass* timber =
        material->spanMaterialType() == smt_Timber && material->timberData() && material->timberData()->material()
            ? material->timberData()
            : nullptr;
    // SST is a mere filler when there is no timber. The branches below test timber first, so it is
    // not acted on.
    const TimberType timberType = timber ? timber->material()->typeOfTimber() : SST;
    if (holes.empty()) {
      // Without such holes the element stays as it was.
    } else if (steel && member_pieces::IsWebHoleSteel(steel->typeOfSteel())) {
      if (!e.steelWeb) e.steelWeb = std::make_unique<SteelWebClass>(this);
      SteelWebClass& web = *e.steelWeb;
      web.setMaterialCode(const_cast<SteelMaterialSizeClass*>(steel));
      // The piece's width runs along the member, its depth up the section, and its length is the
      // thickness. The timber and I-beam pieces are turned the same way.
      web.setWidth(length);
      web.setDepth(steel->webDepth());
      web.setLength(steel->web_thk());
      place(web, web.webData.HoleLeftOffset, web.webData.HoleRightOffset, web.holeFace(),
            (steel->depth() - steel->webDepth()) / 2);
    } else if (timber && (timberType == CST || timberType == GLB || timberType == LVL || timberType == SST)) {
      if (!e.solidTimber) e.solidTimber = std::make_unique<SolidTimberClass>(this);
      SolidTimberClass& piece = *e.solidTimber;
      piece.setWidth(length);
      piece.setDepth(timber->materialDepth() ? timber->materialDepth()->size() : 0);
      piece.setLength(timber->materialWidth() ? timber->materialWidth()->size() : 0);
      place(piece, piece.HoleLeftOffset, piece.HoleRightOffset, *piece.holeFace(), 0);
    } else if (timber && timberType == MIB) {
      if (const auto* code = dynamic_cast<const CommonManufacturedCodeClass*>(timber->materialCode())) {
        if (!e.iBeamWeb) e.iBeamWeb = std::make_unique<TimberIBeamWebClass>(this);
        TimberIBeamWebClass& web = *e.iBeamWeb;
        web.materialCode = const_cast<CommonManufacturedCodeClass*>(code);
        web.setWidth(length);
        web.setDepth(code->webDepth());
        web.setLength(code->webThick());
        // The web is taken to enter the bottom flange by half the flange's depth, but by no more
        // than 12: a flange of 45 gives 33, one of 20 gives 10.
        const double bottom = code->flangeDepthBottom();
        place(web, web.HoleLeftOffset, web.HoleRightOffset, *web.holeFace(), bottom - std::min(bottom / 2, 12.0));
      }
    }
  }
  setModifySelf(modifySelf);
  return result;
}

// Fits the box to the member while the view is at scale 1. Without both nodes the world rectangle
// stays as it was, but alignment and margins are still set.
void VeskCompMemberClass::SetPaintBox(TVeskPaintBox& pb, const VeskSystemDataClass* settings) const {
  // A zoomed view keeps what the user made of it.
  if (std::fabs(pb.zoom().scale - 1) > 1e-6) return;
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  const bool drawLoads = comp && comp->compData.DrawLoads;
  // Loads are stacked above a beam, so it is set low in the box when they are shown.
  pb.setVAlignement(!isColumn() && drawLoads ? va_Bottom : va_Center);
  pb.setHAlignement(ha_Center);
  const VeskNodeClass* start = INode();
  const VeskNodeClass* end = JNode();
  if (start && end) {
    TVeskRectF r = InitBoundingRect();
    for (const VeskNodeClass* node : {start, end}) {
      const TPoint3D p = node->point();
      // The section is read at both ends, so a member of varying depth gets the room each end
      // needs. The whole scaled depth goes to either side of the node: 300 gives -300 to 300,
      // where a centred section itself takes -150 to 150.
      const double along = node == start ? 0 : memberLength();
      const double depth = GetScaledDepth(pb, currentAxisIsX() ? CrossSectionDepthOnDistance(along)
                                                               : CrossSectionWidthOnDistance(along));
      r.Left = std::min(r.Left, p.X);
      r.Right = std::max(r.Right, p.X);
      r.Top = std::max(r.Top, float(p.Y + depth));
      r.Bottom = std::min(r.Bottom, float(p.Y - depth));
    }
    pb.setWorldRect(r);
  }
  if (!isColumn()) pb.setMargineSize(TRect{4, 5, 4, 5});
  else if (drawLoads) pb.setMargineSize(TRect{8, 4, 4, 4});
  else pb.setMargineSize(TRect{4, 2, 2, 2});
}
