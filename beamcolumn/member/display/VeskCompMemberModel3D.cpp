// The member in the model's 3D view: its spans, mark label, supports,
// rigid data, lateral restraints and holes, in metres.
#include <QFont>

#include <algorithm>
#include <cmath>

#include "MemberQuietModify.h"
#include "MemberRestraintData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompSystemData.h"
#include "VeskOpenGLInterface.h"

namespace member_model_3d {

// Black, smoothed, clockwise facing text at the current position.
void FacingText(IVeskOpenGL& gl, const TVeskDrawSettings& settings, const QString& text, double x, double y, double z,
                double size) {
  if (text.isEmpty()) return;
  gl.PushMatrix();
  gl.Translate(x * 0.001, y * 0.001, z * 0.001);
  gl.Color(0, 0, 0);
  gl.Enable(VeskGLCapability::PolygonSmooth);
  gl.ListBase(1000);
  gl.FrontFaceClockwise(true);
  gl.DrawFacingText(text, settings.SystemFont, size);
  gl.FrontFaceClockwise(false);
  gl.Disable(VeskGLCapability::PolygonSmooth);
  gl.PopMatrix();
}

}  // namespace member_model_3d

void VeskCompMemberClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  BuildModel3D(gl, settings, nullptr);
}

void VeskCompMemberClass::BuildModel3D(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                                       const VeskCompSystemDataClass* moduleSettings) {
  using member_model_3d::FacingText;
  static const VeskCompSystemDataClass defaults(nullptr);
  const VeskCompSystemDataSaveDataType& show = (moduleSettings ? *moduleSettings : defaults).compData;
  const MemberDrawing3DDataSaveDataType& placed = p_Drawing3DData->drawingData;
  if (numberOfMemberSpans() > 0) {
    member_core::QuietModify quiet(this);
    const double labelSize = 8 * gl.GetDotSize();
    const double turn = isColumn() ? compData.Pitch - 90 : compData.Pitch;
    const double width = crossSectionWidth(), depth = crossSectionDepth();
    const double elementSize = std::max(0.0, std::min(width, depth)) / 3;
    const bool holder = placed.DrawingMemberType != dmt_RestraintMember;

    for (int i = 1; i <= numberOfMemberSpans(); ++i) GetMemberSpan(i)->BuildOpenGL(gl, settings);

    // The mark at mid-length, beside the member.
    const bool markShown = placed.DrawingMemberType == dmt_RestraintMember ? show.ShowRestraintNumbers
                           : placed.DrawingMemberType == dmt_ReactionMember ? show.ShowReactionNumbers
                                                                           : show.ShowMemberNumbers;
    if (markShown && !(holder && placed.DrawForFrame)) {
      gl.PushMatrix();
      gl.Rotate(turn, 0, 0, 1);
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
          support->setDepth(elementSize);
          support->setWidth(elementSize);
          support->setLength(elementSize + 2);
          const double d = support->distance();
          const double below = x ? -depth / 2 : width / 2;
          gl.PushMatrix();
          if (placed.DrawingMemberType != dmt_ReactionMember) gl.Rotate(turn, 0, 0, 1);
          if (!x) gl.Rotate(-90, 1, 0, 0);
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
      for (int list : {1, 2}) {
        if (!(list == 1 ? show.ShowRestraintsX : show.ShowRestraintsY)) continue;
        if (list == 1 && placed.DrawingMemberType != dmt_BaseMember) continue;
        for (int i = 1; i <= GetNumberOfRestraints(list); ++i) {
          VeskCompMemberRestraintClass* r = GetRestraint(i, list);
          for (bool top : {true, false}) {
            if ((top ? r->topType() : r->bottomType()) == mrt_Unrestrained) continue;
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

    for (int i = 1; i <= numberOfMemberHoles(); ++i)
      if (GetMemberHole(i)->toApply()) GetMemberHole(i)->BuildOpenGL(gl, settings);
  }
  VeskMemberClass::BuildOpenGL(gl, settings);
}
