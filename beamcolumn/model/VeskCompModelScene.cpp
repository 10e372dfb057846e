// The private model the member drawing editor shows in 3D: the member, the
// members restraining it, and the axis cross sized to them.
#include <cmath>

#include "CommonRestraintData.h"
#include "SpanRestraintData.h"
#include "VeskCompCalcLoadCaseCollection.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskMaths.h"
#include "VeskCoordinateSystem.h"
#include "VeskOpenGLInterface.h"
#include "VeskSystemData.h"

namespace {

// A copy of source in the scene, in the given role.
VeskCompMemberClass* AddSceneMember(VeskCompModelClass& scene, VeskCompMemberClass& source,
                                    DrawingMemberTypeSet role) {
  // The properties are pasted first and the scene's own values set after them, so that the paste
  // cannot overwrite those values. The mark is carried over because Update3DDrawingData looks
  // neighbours up by it to avoid adding one twice.
  VeskCompMemberClass* copy = scene.CreateAndAddCompMember(false);
  source.PastePropertiesTo(copy, true);
  copy->setMarkName(source.markName());
  // Only the base member keeps its own type. A neighbour is given no pitch; the slope of a
  // reaction member comes later, from its load's end offset, in DrawReactionMember.
  if (role == dmt_BaseMember) copy->setMemberType(source.memberType());
  else copy->setPitch(0);
  copy->drawing3DData()->drawingData.DrawingMemberType = role;
  copy->FixUp();
  return copy;
}

// Neighbours may be seen through; concrete is seen through to its bars.
void ApplySceneTransparency(const std::vector<VeskCompMemberClass*>& members, const VeskSystemDataClass* settings) {
  // Without settings there is no wish to follow, and the members keep the transparency they have.
  if (!settings) return;
  for (VeskCompMemberClass* m : members) {
    const auto role = m->drawing3DData()->drawingData.DrawingMemberType;
    if (role == dmt_RestraintMember || role == dmt_ReactionMember) {
      if (!settings->systemData.DrawTransparentSM) continue;
      // The X and Y axes can have separate spans, supports and rigid parts, so both sets are
      // marked.
      for (bool x : {true, false}) {
        for (int i = 1; i <= m->GetNumberOfMemberXYSpans(x); ++i) m->GetMemberXYSpan(x, i)->setDrawTransparent(true);
        for (int i = 1; i <= m->GetNumberOfMemberXYSupports(x); ++i)
          m->GetMemberXYSupport(x, i)->setDrawTransparent(true);
        for (int i = 1; i <= m->GetNumberOfMemberXYRigidData(x); ++i)
          m->GetMemberXYRigidData(x, i)->setDrawTransparent(true);
      }
      // A neighbour is finished here, so a concrete one follows DrawTransparentSM alone and never
      // reaches the concrete test below.
      continue;
    }
    if (!settings->systemData.DrawTransparent) continue;
    auto concrete = [](const VeskCompMaterialDataClass* d) { return d && d->spanMaterialType() == smt_Concrete; };
    // With one material for all spans the whole member is marked or left. Otherwise each span is
    // judged by its own material, so a member of mixed materials is seen through only at its
    // concrete spans.
    if (m->applyMaterialToAllSpans()) {
      if (concrete(m->materialData())) m->setDrawTransparent(true);
      continue;
    }
    for (bool x : {true, false})
      for (int i = 1; i <= m->GetNumberOfMemberXYSpans(x); ++i)
        if (VeskCompMemberSpanClass* span = m->GetMemberXYSpan(x, i); concrete(span->materialData()))
          span->setDrawTransparent(true);
  }
}

}  // namespace

// Rebuilds the scene from nothing: restraining members first, then the member itself, then those
// whose reactions it carries. The base member is therefore not always the first in the list, and
// BuildOpenGL finds it by role. Transparency comes last because it needs the full list with the
// roles set. A null member leaves the scene empty.
void VeskCompModelClass::Update3DDrawingData(VeskCompMemberClass* member, VeskSystemDataClass* settings) {
  ClearAllMembers();
  if (!member) return;
  // Restraining members, each once whatever number of restraints it gives.
  for (bool x : {true, false}) {
    // When both axes share the same spans, the X pass has already seen them.
    if (!x && member->applySameSpan()) continue;
    for (bool top : {true, false})
      for (int i = 1; i <= member->GetNumberOfMemberXYSpans(x); ++i) {
        VeskCompMemberSpanClass* span = member->GetMemberXYSpan(x, i);
        const SpanRestraintDataClass* sets[] = {span->spanXRestraintData(), span->spanYRestraintData()};
        for (const SpanRestraintDataClass* set : sets) {
          if (!set) continue;
          // The cast gives both arms of the choice one pointer type, so the top and bottom rules
          // can be handled alike.
          const CommonRestraintDataClass* rule =
              top ? static_cast<const CommonRestraintDataClass*>(set->topData()) : set->bottomData();
          auto* restraining = rule ? dynamic_cast<VeskCompMemberClass*>(rule->member()) : nullptr;
          // The member itself must be ruled out by pointer, since it is not in the scene yet and a
          // search by mark would miss it. A beam that restrains three spans is added at the first
          // and found by its mark at the other two.
          if (!restraining || restraining == member || GetMemberByMarkName(restraining->markName())) continue;
          AddSceneMember(*this, *restraining, dmt_RestraintMember);
        }
      }
  }
  AddSceneMember(*this, *member, dmt_BaseMember);
  AddReactionMembers(*member);
  FixUp();
  ApplySceneTransparency(CompMembers(), settings);
}

// The members whose reactions the member carries through its "A" and "P"
// loads in the cases its current combination takes, each standing with its
// first node at the load's place.
void VeskCompModelClass::AddReactionMembers(VeskCompMemberClass& member) {
  for (const VeskCompCalculationDataClass* data : {member.calculationDataX(), member.calculationDataY()}) {
    const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
    const VeskCompCalcLoadCaseCollectionClass* calc = data ? data->calcLCCollection() : nullptr;
    // The index k below is used for both collections, so the calculated cases must reach at least
    // as far as the load cases. With five cases and only four calculated ones, the axis is
    // skipped.
    if (!cases || !calc || calc->numberOfLoadCases() < cases->numberOfLoadCases()) continue;
    const VeskCompLoadCombinationDataClass* comb = cases->GetLoadCombination(member.compData.currentLCIndex);
    if (!comb) continue;
    for (int k = 1; k <= cases->numberOfLoadCases(); ++k) {
      // A case with a factor of zero takes no part in the current combination, so its loads bring
      // no members into the scene.
      if (comb->GetFact(k) == 0) continue;
      const VeskCompCalcLoadCaseClass* lc = calc->GetLoadCase(k);
      for (int p = 1; p <= lc->numberOfPointLoads(); ++p) {
        CalcPointLoadClass* load = lc->GetPointLoad(p);
        // The list is brought up to date before its entries are counted and read below.
        load->UpdateReactionList();
        const QString type = load->loadType().toUpper();
        if (type != QLatin1String("A") && type != QLatin1String("P")) continue;
        // SameAxis does not change within the loop, so it acts as a gate: a case without it adds
        // no reaction members at all.
        for (int r = 1; r <= load->numberOfReactionData() && lc->calcData.SameAxis; ++r) {
          const VeskCompReactionDataClass* ref = load->GetReactionData(r);
          auto* source = dynamic_cast<VeskCompMemberClass*>(ref->reactionMember());
          if (!source) continue;
          // There is no search by mark here, unlike for restraints. Each reaction gets its own
          // copy, so one beam bearing at two places stands in the scene twice, each copy with its
          // own offsets and reaction index.
          VeskCompMemberClass* copy = AddSceneMember(*this, *source, dmt_ReactionMember);
          copy->compData.IsColumn = false;
          // The load's placing is kept on the copy, because drawing works from the scene alone:
          // ReactionMemberDrawingOffset reads the offset kinds, and DrawReactionMember the two
          // offsets and the reaction index.
          MemberDrawing3DDataSaveDataType& d = copy->drawing3DData()->drawingData;
          d.LoadHeightType = load->pointData.LoadHeightType;
          d.HOffsetType = std::uint8_t(load->pointData.HOffsetType);
          d.VOffsetType = std::uint8_t(load->pointData.VOffsetType);
          const TPoint3DF& g = load->pointData.GlobalOffset;
          const TPoint3DF& e = load->pointData.EndOffset;
          d.GlobalOffset = TPoint3D{g.x, g.y, g.z};
          d.EndOffset = TPoint3D{e.x, e.y, e.z};
          d.reactionIndex = ref->reactionIndex();
          copy->FixUp();
          if (const VeskNodeClass* i = copy->INode()) {
            // Worked out once, before the loop, because the first node is itself moved by it. With
            // that node at (100, 50, 0) and the load at 2400, the shift is (2300, -50, 0): the
            // node lands at (2400, 0, 0) and the others keep their distances from it.
            const TPoint3D shift = MakePoint3D(load->pointData.Ptloc - i->X(), -i->Y(), -i->Z());
            for (int n = 1; n <= copy->numberOfNodes(); ++n) {
              VeskNodeClass* node = copy->GetNode(n);
              node->setPoint(AddPoint3D(node->point(), shift));
            }
          }
        }
      }
    }
  }
}

// Where a reaction member sits across the main member at p: beside it by
// the horizontal offset, and on its top, centre or bottom by the height
// and vertical offset kinds.
TPoint3D ReactionMemberDrawingOffset(const VeskCompMemberClass& reaction, const VeskCompMemberClass& main,
                                     const TPoint3D& p) {
  // The caller subtracts the result, so a negative y raises the reaction member and a positive one
  // lowers it.
  const MemberDrawing3DDataSaveDataType& d = reaction.drawing3DData()->drawingData;
  const double halfWidth = main.crossSectionWidth() / 2;
  // For a main member 200 wide this gives 100 at the front, -100 at the back and 0 for other
  // kinds.
  const double x = d.HOffsetType == ho_Front ? halfWidth : d.HOffsetType == ho_Back ? -halfWidth : 0;
  const double half = reaction.crossSectionDepth() / 2;
  double y = 0;
  switch (d.LoadHeightType) {
    case lht_Top: {
      const double T = main.TopEdgeOnDistance(p);
      // Take T = 150 and a half depth of 100. Flush gives -50, so the centre is raised to 50 and
      // the two top edges meet at 150. Bearing gives -250, so the centre is at 250 and the
      // underside rests on the top edge. Other kinds put the centre on the edge.
      y = d.VOffsetType == vo_Flush ? half - T : d.VOffsetType == vo_Bearing ? -(half + T) : -T;
      break;
    }
    case lht_Bottom: {
      const double B = main.BottomEdgeOnDistance(p);
      // The edge distance is signed. With B = -150 and a half depth of 100, flush gives 50: the
      // centre drops to -50 and the bottom edges meet at -150. Bearing gives 250, so the member
      // hangs with its top against the bottom edge.
      y = d.VOffsetType == vo_Flush ? -(half + B) : d.VOffsetType == vo_Bearing ? half - B : -B;
      break;
    }
    default:
      // Measured from the main member's axis: flush brings the reaction member's top down to it,
      // bearing lifts its underside up to it.
      y = d.VOffsetType == vo_Flush ? half : d.VOffsetType == vo_Bearing ? -half : 0;
      break;
  }
  return MakePoint3D(x, y, 0);
}

TVeskVolumeF VeskCompModelClass::boundingVolume() const {
  TVeskVolumeF v = InitBoundingVolume();
  for (VeskCompMemberClass* m : CompMembers()) {
    // Neighbours do not widen the volume, so long restraining or reaction members have no effect
    // on the size of the axes.
    if (m->drawing3DData()->drawingData.DrawingMemberType != dmt_BaseMember) continue;
    const TVeskVolumeF b = m->boundingVolume();
    v.Top = std::max(v.Top, b.Top);
    v.Right = std::max(v.Right, b.Right);
    v.Front = std::max(v.Front, b.Front);
    v.Left = std::min(v.Left, b.Left);
    v.Bottom = std::min(v.Bottom, b.Bottom);
    v.Back = std::min(v.Back, b.Back);
    // Grid copies stand beside the member: left ones in front, right ones behind.
    if (m->HasGridElement(ha_Left))
      v.Front = std::max(v.Front, float(m->GetMaxGridElementDistance(ha_Left) / 1000));
    // A right-hand distance of 2400 mm becomes -2.4 m, since Back is the low side of the volume.
    if (m->HasGridElement(ha_Right))
      v.Back = std::min(v.Back, float(-m->GetMaxGridElementDistance(ha_Right) / 1000));
  }
  return v;
}

void VeskCompModelClass::UpdateCoordinateSystemSize() {
  // BuildOpenGL calls this while the flag is down; raising it keeps the sizes from being worked
  // out again at every draw.
  p_CoordinateSystemCalculated = true;
  VeskCompMemberClass* first = GetCompMember(1);
  if (!first) return;
  const TVeskVolumeF v = boundingVolume();
  // These tenths are lower limits that keep an axis visible where the member is thin in that
  // direction.
  const double tenthBottom = 0.1 * std::fabs(v.Bottom), tenthBack = 0.1 * std::fabs(v.Back);
  double x, y, z;
  if (first->isColumn()) {
    // A column of no width still gets axes one tenth of its height.
    x = std::fabs(v.Right) >= tenthBottom ? v.Right : tenthBottom;
    y = std::fabs(v.Top) >= tenthBottom ? v.Top : tenthBottom;
    // For Bottom -4, Back -0.1 and Front 0.1 the limits are 0.4 and 0.01. Front passes the second
    // but not the first, so z becomes 0.4.
    z = std::fabs(v.Front) < tenthBack ? tenthBack : std::fabs(v.Front) < tenthBottom ? tenthBottom : v.Front;
  } else {
    const double tenthRight = 0.1 * std::fabs(v.Right);
    x = v.Right;
    // A beam's Y axis takes the full height between its lowest and highest points, where a
    // column's takes only the part above zero.
    y = v.Top - v.Bottom;
    z = std::fabs(v.Front) < tenthBack ? tenthBack : std::fabs(v.Front) < tenthRight ? tenthRight : v.Front;
  }
  // The volume is in metres: the axes reach 1.1 times the extents, in mm.
  const std::int32_t d = p_CoordinateSystem->diameter();
  // An extent of 6 m gives 6600 mm, and the diameter of the axis is added to that.
  p_CoordinateSystem->setLengthX(std::int32_t(std::lround(1100 * x)) + d);
  p_CoordinateSystem->setLengthY(std::int32_t(std::lround(1100 * y)) + d);
  p_CoordinateSystem->setLengthZ(std::int32_t(std::lround(1100 * z)) + d);
}

// A reaction member drawn where it bears on the base member: turned along
// its own direction, its reacting support at the load's place.
void VeskCompModelClass::DrawReactionMember(IVeskOpenGL& gl, VeskCompMemberClass& s, const VeskCompMemberClass& main,
                                            const TVeskDrawSettings& draw) {
  const VeskNodeClass* mainStart = main.INode();
  const VeskNodeClass* start = s.INode();
  if (!mainStart || !start) return;
  const MemberDrawing3DDataSaveDataType& d = s.drawing3DData()->drawingData;
  const double ex = d.EndOffset.X, ey = d.EndOffset.Y, ez = d.EndOffset.Z;
  // EndOffset is used as a direction and split into a turn in plan and a rise. The rise is
  // measured against the horizontal run, so x = 3 and z = 4 give a run of 5.
  const double plan = AngleOfVector(ez, ex);
  const double elevation = AngleOfVector(ey, std::sqrt(ex * ex + ez * ez));
  // The load's distance along the main member, from the run of its place.
  const double cosP = CosDeg(main.pitch());
  // The start node's X is a horizontal run, so it is divided by the cosine to get the length along
  // the slope: 1000 at a pitch of 60 degrees is 2000 along the member. For an upright member the
  // cosine is practically zero, and X is used as it is to avoid the division.
  const double along = std::fabs(cosP) < 1e-12 ? start->X() : start->X() / cosP;
  const TPoint3D q = SphericalOffset3D(mainStart->point(), main.currentPitch(), 90, along);
  double before = 0;
  // The length from the member's start to its reacting support. Index 3 with spans of 4000 and
  // 5000 gives 9000. The first support, or an index past the last one, gives 0, and the range test
  // keeps GetMemberSpan within the spans.
  if (d.reactionIndex >= 2 && d.reactionIndex <= s.numberOfMemberSpans() + 1)
    for (int i = 1; i < d.reactionIndex; ++i) before += s.GetMemberSpan(i)->spanLength();
  const TPoint3D offset = ReactionMemberDrawingOffset(s, main, q);
  // The last transform acts on the member first. It is slid back until its reacting support is at
  // the origin, then tilted, turned in plan and finally carried to the load's place. In another
  // order it would swing about the wrong point. The factor 0.001 turns mm into metres.
  gl.PushMatrix();
  gl.Translate(d.GlobalOffset.X * 0.001, d.GlobalOffset.Y * 0.001, d.GlobalOffset.Z * 0.001);
  gl.Translate(q.X * 0.001, q.Y * 0.001, q.Z * 0.001);
  gl.Rotate(-plan, 0, 1, 0);
  gl.Rotate(elevation, 0, 0, 1);
  gl.Translate((-before - offset.X) * 0.001, -offset.Y * 0.001, -offset.Z * 0.001);
  s.BuildOpenGL(gl, draw);
  gl.PopMatrix();
}

// Draws the axes if wanted, then each base member at its own place and at its grid places, and
// each reaction member against the base member. Without settings the global axes are left out but
// reactions are shown.
void VeskCompModelClass::BuildOpenGL(IVeskOpenGL& gl, VeskSystemDataClass* settings) {
  if (!p_CoordinateSystemCalculated) UpdateCoordinateSystemSize();
  const TVeskDrawSettings draw = VeskDrawSettingsFrom(settings);
  p_CoordinateSystem->setDiameter(std::int32_t(std::lround(gl.GetDotSize() * 2000)));
  if (settings && settings->systemData.ShowGlobalCSystem) p_CoordinateSystem->BuildOpenGL(gl, draw);
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  const bool showReactions = !comp || comp->compData.ShowReactions;
  // Reaction members bear on the base member, not on a restraining member
  // that happens to stand first.
  const VeskCompMemberClass* main = nullptr;
  for (VeskCompMemberClass* s : CompMembers())
    if (s->drawing3DData()->drawingData.DrawingMemberType == dmt_BaseMember) main = main ? main : s;
  for (VeskCompMemberClass* s : CompMembers()) {
    const auto role = s->drawing3DData()->drawingData.DrawingMemberType;
    if (role == dmt_ReactionMember && showReactions && main) DrawReactionMember(gl, *s, *main, draw);
    // This relies on the order of the role values: dmt_RestraintMember and those after it go no
    // further, so only the roles before it are drawn at their own nodes and repeated on the grid.
    if (role >= dmt_RestraintMember) continue;
    const VeskNodeClass* i = s->INode();
    if (!i) continue;
    // The grid element is set on the member before it is built, so one member serves for all its
    // repeats, with only z differing. Null stands for the member itself.
    auto buildAt = [&](VeskCompMemberGridElementClass* grid, double z) {
      s->setDrawGridElement(grid);
      gl.PushMatrix();
      gl.Translate(i->X() * 0.001, i->Y() * 0.001, z * 0.001);
      s->BuildOpenGL(gl, draw);
      gl.PopMatrix();
    };
    buildAt(nullptr, i->Z());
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
    // The members the grid repeats, left ones in front and right ones behind;
    // a centred element stands on the member itself.
    for (HAlignementTypeSet side : {ha_Left, ha_Right})
      for (int g = 1; g <= s->numberOfGridElements(); ++g)
        if (VeskCompMemberGridElementClass* grid = s->GetGridElement(g); grid->HAlignement() == side)
          buildAt(grid, i->Z() + (side == ha_Left ? grid->distance() : -grid->distance()));
    // Clears the last grid element, which would otherwise stay set on the member after this draw.
    s->setDrawGridElement(nullptr);
  }
}

// Members of any frame model read from the same file count: a frame read
// again still shows the members designed from it.
VeskCompMemberClass* VeskCompModelClass::DesignedMemberOfFrameSpan(const QString& spanName,
                                                                   const VeskObjectClass* frameModel) const {
  const auto* fm = dynamic_cast<const VeskCompFrameModelClass*>(frameModel);
  if (!fm) return nullptr;
  for (VeskCompMemberClass* m : CompMembers()) {
    const auto* own = dynamic_cast<const VeskCompFrameModelClass*>(m->frameModel());
    if (!m->validToDraw() || !own || !own->HasSameSource(fm)) continue;
    // The span is looked up against the member's own frame model, not the one passed in, because
    // the two may be separate objects with the same source. Positions count from 1, so a result
    // above 0 means found, and the first such member is returned.
    if (m->IndexOfMemberSpanByNameAndFrameModel(spanName, own) > 0) return m;
  }
  return nullptr;
}

void VeskCompModelClass::ResetOpenGL() {
  VeskCommonModelClass::ResetOpenGL();
  // Members and frame models are reset one by one after the base class.
  for (const auto& m : memberList()) m->ResetOpenGL();
  for (const auto& fm : p_FrameModelList) fm->ResetOpenGL();
}

// ---- schedule picking ----

namespace {
bool OnSchedule(const VeskCompMemberClass& m, const VeskMemberScheduleClass* schedule,
                const VeskMemberScheduleClass* all) {
  // A member on the schedule that stands for all matches whichever one is asked for. The test of
  // all against null matters: without it, a member with no schedule would match every schedule
  // whenever that common one is missing.
  return m.printToSched() && (m.memberSchedule() == schedule || (all && m.memberSchedule() == all));
}
}  // namespace

// Finds the material whose picture covers the point. Page and rectangle must both agree, since the
// same coordinates occur on every page. The first hit wins, and a search for anything but pictures
// gives null.
VeskCompMaterialDataClass* VeskCompModelClass::MaterialDataAtDrawingLocation(
    int x, int y, int pageIndex, DrawingSearchTypeSet dst, const VeskMemberScheduleClass* schedule) const {
  if (dst != dst_Picture) return nullptr;
  const QPoint at(x, y);
  for (VeskCompMemberClass* m : CompMembers()) {
    if (!OnSchedule(*m, schedule, memberAllSchedules())) continue;
    if (m->applyMaterialToAllSpans()) {
      if (m->compData.PageIndex == pageIndex && m->pictRect.contains(at)) return m->materialData();
      // With a shared material only the member's own picture counts, so the rectangles of its
      // spans are not tried.
      continue;
    }
    for (int i = 1; i <= m->numberOfMemberSpans(); ++i) {
      const VeskCompMemberSpanClass* s = m->GetMemberSpan(i);
      if (s->spanData2.PageIndex == pageIndex && s->pictRect.contains(at)) return s->materialData();
    }
  }
  return nullptr;
}

// The counterpart for description texts: it gives the member rather than a material and tests
// descRect, again on the matching page and schedule.
VeskCompMemberClass* VeskCompModelClass::MemberAtDrawingLocation(int x, int y, int pageIndex,
                                                                 DrawingSearchTypeSet dst,
                                                                 const VeskMemberScheduleClass* schedule) const {
  if (dst != dst_Description) return nullptr;
  for (VeskCompMemberClass* m : CompMembers())
    if (OnSchedule(*m, schedule, memberAllSchedules()) && m->compData.PageIndex == pageIndex &&
        m->descRect.contains(QPoint(x, y)))
      return m;
  return nullptr;
}
