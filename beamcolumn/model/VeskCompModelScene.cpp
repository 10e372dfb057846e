// The private model the member drawing editor shows in 3D: the member, the
// members restraining it, and the axis cross sized to them.
#include <cmath>

#include "CommonRestraintData.h"
#include "SpanRestraintData.h"
#include "VeskCompModel.h"
#include "VeskCoordinateSystem.h"
#include "VeskOpenGLInterface.h"
#include "VeskSystemData.h"

namespace {

// A copy of source in the scene, in the given role.
VeskCompMemberClass* AddSceneMember(VeskCompModelClass& scene, VeskCompMemberClass& source,
                                    DrawingMemberTypeSet role) {
  VeskCompMemberClass* copy = scene.CreateAndAddCompMember(false);
  source.PastePropertiesTo(copy, true);
  copy->setMarkName(source.markName());
  if (role == dmt_BaseMember) copy->setMemberType(source.memberType());
  else copy->setPitch(0);
  copy->drawing3DData()->drawingData.DrawingMemberType = role;
  copy->FixUp();
  return copy;
}

}  // namespace

void VeskCompModelClass::Update3DDrawingData(VeskCompMemberClass* member, VeskSystemDataClass*) {
  ClearAllMembers();
  if (!member) return;
  // Restraining members, each once whatever number of restraints it gives.
  for (bool x : {true, false}) {
    if (!x && member->applySameSpan()) continue;
    for (bool top : {true, false})
      for (int i = 1; i <= member->GetNumberOfMemberXYSpans(x); ++i) {
        VeskCompMemberSpanClass* span = member->GetMemberXYSpan(x, i);
        const SpanRestraintDataClass* sets[] = {span->spanXRestraintData(), span->spanYRestraintData()};
        for (const SpanRestraintDataClass* set : sets) {
          if (!set) continue;
          const CommonRestraintDataClass* rule =
              top ? static_cast<const CommonRestraintDataClass*>(set->topData()) : set->bottomData();
          auto* restraining = rule ? dynamic_cast<VeskCompMemberClass*>(rule->member()) : nullptr;
          if (!restraining || restraining == member || GetMemberByMarkName(restraining->markName())) continue;
          AddSceneMember(*this, *restraining, dmt_RestraintMember);
        }
      }
  }
  AddSceneMember(*this, *member, dmt_BaseMember);
  FixUp();
}

TVeskVolumeF VeskCompModelClass::boundingVolume() const {
  TVeskVolumeF v = InitBoundingVolume();
  for (VeskCompMemberClass* m : CompMembers()) {
    if (m->drawing3DData()->drawingData.DrawingMemberType != dmt_BaseMember) continue;
    const TVeskVolumeF b = m->boundingVolume();
    v.Top = std::max(v.Top, b.Top);
    v.Right = std::max(v.Right, b.Right);
    v.Front = std::max(v.Front, b.Front);
    v.Left = std::min(v.Left, b.Left);
    v.Bottom = std::min(v.Bottom, b.Bottom);
    v.Back = std::min(v.Back, b.Back);
  }
  return v;
}

void VeskCompModelClass::UpdateCoordinateSystemSize() {
  p_CoordinateSystemCalculated = true;
  VeskCompMemberClass* first = GetCompMember(1);
  if (!first) return;
  const TVeskVolumeF v = boundingVolume();
  const double tenthBottom = 0.1 * std::fabs(v.Bottom), tenthBack = 0.1 * std::fabs(v.Back);
  double x, y, z;
  if (first->isColumn()) {
    // A column of no width still gets axes one tenth of its height.
    x = std::fabs(v.Right) >= tenthBottom ? v.Right : tenthBottom;
    y = std::fabs(v.Top) >= tenthBottom ? v.Top : tenthBottom;
    z = std::fabs(v.Front) < tenthBack ? tenthBack : std::fabs(v.Front) < tenthBottom ? tenthBottom : v.Front;
  } else {
    const double tenthRight = 0.1 * std::fabs(v.Right);
    x = v.Right;
    y = v.Top - v.Bottom;
    z = std::fabs(v.Front) < tenthBack ? tenthBack : std::fabs(v.Front) < tenthRight ? tenthRight : v.Front;
  }
  // The volume is in metres: the axes reach 1.1 times the extents, in mm.
  const std::int32_t d = p_CoordinateSystem->diameter();
  p_CoordinateSystem->setLengthX(std::int32_t(std::lround(1100 * x)) + d);
  p_CoordinateSystem->setLengthY(std::int32_t(std::lround(1100 * y)) + d);
  p_CoordinateSystem->setLengthZ(std::int32_t(std::lround(1100 * z)) + d);
}

void VeskCompModelClass::BuildOpenGL(IVeskOpenGL& gl, VeskSystemDataClass*) {
  if (!p_CoordinateSystemCalculated) UpdateCoordinateSystemSize();
  const TVeskDrawSettings draw{};
  for (VeskCompMemberClass* s : CompMembers()) {
    const auto role = s->drawing3DData()->drawingData.DrawingMemberType;
    if (role >= dmt_RestraintMember) continue;
    const VeskNodeClass* i = s->INode();
    if (!i) continue;
    gl.PushMatrix();
    gl.Translate(i->X() * 0.001, i->Y() * 0.001, i->Z() * 0.001);
    s->BuildOpenGL(gl, draw);
    gl.PopMatrix();
    const VeskNodeClass* j = s->JNode();
    if (role == dmt_BaseMember && s->pitch() != 0 && j) {
      // The rise and run of a pitched member.
      const bool upright = s->isColumn() || s->pitch() <= 0;
      const double cx = upright ? i->X() : j->X(), cy = upright ? j->Y() : i->Y();
      gl.Begin(VeskGLPrimitive::LineStrip);
      gl.Vertex(i->X() * 0.001, i->Y() * 0.001, i->Z() * 0.001);
      gl.Vertex(cx * 0.001, cy * 0.001, j->Z() * 0.001);
      gl.Vertex(j->X() * 0.001, j->Y() * 0.001, j->Z() * 0.001);
      gl.End();
    }
  }
}

void VeskCompModelClass::ResetOpenGL() {
  VeskCommonModelClass::ResetOpenGL();
  for (const auto& m : memberList()) m->ResetOpenGL();
  for (const auto& fm : p_FrameModelList) fm->ResetOpenGL();
}
