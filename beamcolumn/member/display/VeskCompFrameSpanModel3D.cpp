// A frame's member span in the 3D view: its line, or the member designed
// from it drawn in its place, with their labels.
#include <cmath>

#include "FrameSpanMembers.h"
#include "VeskCompFrameMemberSpan.h"
#include "VeskCompMember.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompSupport.h"
#include "VeskCompSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskFont.h"
#include "VeskMaths.h"
#include "VeskOpenGLAids.h"
#include "VeskOpenGLInterface.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace frame_span_3d {

// A label in the frame span font, lifted by its height along the span's
// local z and turned back to face the viewer.
void Label(IVeskOpenGL& gl, const VeskCompSystemDataClass& s, const TVeskDrawSettings& settings, const QString& text,
           const TPoint3D& at, const TPoint3D& angles) {
  if (text.isEmpty()) return;
  QFont font = settings.SystemFont;
  const VeskFrameSpanFontClass* f = s.frameSpanFont();
  if (f) f->PasteDataTo(font);
  const double size = f && f->size() > 0 ? f->size() : 8;
  const double height = settings.LabelSize * gl.GetDotSize() * size / 8;
  // Local z turned by the span's angles: about z it stays, about y it swings.
  const double ay = angles.Y * M_PI / 180;
  gl.PushMatrix();
  gl.Translate(at.X * 0.001 + height * std::sin(ay), at.Y * 0.001, at.Z * 0.001 + height * std::cos(ay));
  gl.Rotate(-angles.X, 1, 0, 0);
  gl.Rotate(-angles.Z, 0, 0, 1);
  gl.Rotate(-angles.Y, 0, 1, 0);
  GLColorFromRGB(gl, f ? f->color() : clBlack);
  gl.DrawFacingText(text, font, height);
  gl.PopMatrix();
}

}  // namespace frame_span_3d

void VeskCompFrameMemberSpanClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  using frame_span_3d::Label;
  VeskSpanClass::BuildOpenGL(gl, settings);
  const VeskNodeClass* n1 = INode();
  const VeskNodeClass* n2 = JNode();
  if (!n1 || !n2) return;
  const VeskCompSystemDataClass& s = compSettings();
  VeskCompMemberClass* designed = nullptr;
  if (s.compData.ShowFrameSolid && isDesigned())
    if (const auto* finder = FindCompAncestor<const IVeskCompFrameSpanMembers>(this))
      designed = finder->DesignedMemberOfFrameSpan(name(), dynamic_cast<const VeskObjectClass*>(
                                                               FindCompAncestor<const IVeskCompFrameModel>(this)));
  // A beam starts at its first support's node, a column at its lower end.
  bool fromSecond = false;
  if (designed) {
    if (designed->isColumn()) {
      fromSecond = n2->Y() > n1->Y();
    } else if (designed->numberOfMemberSupports() > 0) {
      const VeskNodeClass* first = designed->GetMemberSupport(1)->node();
      fromSecond = first && first->name().compare(n1->name(), Qt::CaseInsensitive) != 0;
    }
  }
  const VeskNodeClass* start = fromSecond ? n2 : n1;
  const TPoint3D angles = fromSecond && designed && !designed->isColumn() ? RotationAngles3D(n2->point(), n1->point())
                                                                         : RotationAngles3D(n1->point(), n2->point());
  if (!designed) {
    p_SolidLine->setSelected(selected());
    const auto* system = dynamic_cast<const VeskSystemDataClass*>(s.parent());
    const double diameter = system ? system->systemData.LineDiameter : 1.0;
    p_SolidLine->setDiameter(std::int32_t(std::lround(diameter * 1000 * gl.GetDotSize())));
    p_SolidLine->BuildOpenGL(gl, settings);
    const TPoint3D a = n1->point(), b = n2->point();
    if (s.compData.ShowFrameSpanNumbers)
      Label(gl, s, settings, name(), TPoint3D{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}, angles);
    return;
  }
  // Only the member's first member span draws it; the later ones draw nothing.
  if (designed->IndexOfMemberSpanByNameAndFrameModel(name(), designed->frameModel()) != 1) return;
  const bool wasForFrame = designed->drawing3DData()->drawingData.DrawForFrame;
  const bool wasSelected = designed->selected();
  designed->drawing3DData()->drawingData.DrawForFrame = true;
  designed->setSelected(selected());
  gl.PushMatrix();
  gl.Translate(start->X() * 0.001, start->Y() * 0.001, start->Z() * 0.001);
  gl.Rotate(angles.Y, 0, 1, 0);
  designed->BuildOpenGL(gl, settings);
  gl.PopMatrix();
  designed->setSelected(wasSelected);
  designed->drawing3DData()->drawingData.DrawForFrame = wasForFrame;
  if (s.compData.ShowFrameSpanMarks) {
    QString mark = designed->markName();
    if (!s.compData.ShowFrameSpanFullMarks)
      if (const auto* source = dynamic_cast<const VeskCompMemberClass*>(designed->sourceMember())) mark = source->markName();
    const double half = designed->memberLength() / 2;
    const double ay = angles.Y * M_PI / 180, az = angles.Z * M_PI / 180;
    const TPoint3D mid{float(start->X() + half * std::cos(az) * std::cos(ay)), float(start->Y() + half * std::sin(az)),
                       float(start->Z() - half * std::cos(az) * std::sin(ay))};
    Label(gl, s, settings, mark, mid, angles);
  }
}
