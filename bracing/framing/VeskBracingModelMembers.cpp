// Framing spans made into beam/column members: the builders, the refresh,
// the reversal, the designed state and the checks of a selection. The
// member and the plan know each other by names only.
#include <algorithm>
#include <cmath>

#include "FramingRun.h"
#include "PlanNodeOrder.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNode.h"
#include "VeskCompSupport.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"

using namespace framing_run;

namespace {

template <class F>
void ForEachCompMember(const VeskObjectClass* model, F f) {
  // Without a beam/column model nothing is visited, so callers behave as if the job had no
  // members.
  VeskCommonBaseModelClass* beams = BeamColumnModelAbove(model);
  if (!beams) return;
  for (int i = 1; i <= beams->numberOfMembers(); ++i)
    if (auto* m = dynamic_cast<VeskCompMemberClass*>(beams->GetMember(i))) f(*m);
}

bool IsPlanMemberType(MemberTypeSet t) { return t == mt_CompDraft || t == mt_CompDraftAltSize || t == mt_CompDraftAltGeo; }

QStringList SpanNames(const QString& spanList) { return spanList.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// The spans' nodes, each once, in the order the spans bring them.
std::vector<VeskDraftNodeClass*> NodesOf(const std::vector<VeskDraftSpanClass*>& spans) {
  // A node shared by two spans is listed once, at its first appearance: spans A-B and B-C give A,
  // B, C. The order is that of the spans, not the order along a line, so
  // UpdateContinuousCompMember sorts it afterwards.
  std::vector<VeskDraftNodeClass*> nodes;
  for (VeskDraftSpanClass* s : spans)
    for (VeskNodeClass* n : {s->INode(), s->JNode()})
      if (auto* d = dynamic_cast<VeskDraftNodeClass*>(n); d && std::find(nodes.begin(), nodes.end(), d) == nodes.end())
        nodes.push_back(d);
  return nodes;
}

}  // namespace

VeskDraftSpanClass* VeskBracingModelClass::GetDraftSpanByName(const QString& name) const {
  // The first span with a matching name wins, and null means the plan has none; member span lists
  // may name spans that no longer exist.
  for (const auto& s : p_DraftSpans)
    if (VeskSameText(s->name(), name)) return s.get();
  return nullptr;
}

// ---- building ----

void VeskBracingModelClass::UpdateCompMember(VeskCompMemberClass& member, bool initialise) {
  // Works from the selection lists, not from the flags, so the lists must be current when this is
  // called. The node list gives the run's order. With fewer than two nodes the geometry is left
  // alone, but the material below may still be set.
  if (!p_SelectedSpans.empty() && p_SelectedNodes.count() >= 2) {
    std::vector<VeskDraftNodeClass*> nodes;
    for (int i = 1; i <= p_SelectedNodes.count(); ++i)
      if (auto* n = dynamic_cast<VeskDraftNodeClass*>(p_SelectedNodes.GetItem(i))) nodes.push_back(n);
    RunOptions options;
    // When not initialising, the supports keep their names and types, and the material, rotation
    // and description are left as they are.
    options.initialise = initialise;
    options.copyMaterial = initialise;
    options.lengthOnlyWhenChanged = true;
    BuildRun(member, nodes, p_SelectedSpans, options);
  }
  VeskDraftSpanClass* first = GetSelectedSpan(1);
  if (initialise && first && first->materialData()) {
    bool same = true;
    // With fewer than three nodes there is just one stretch to supply, so the first span's
    // material stands for the whole member.
    if (p_SelectedNodes.count() >= 3)
      for (std::size_t i = 0; i < p_SelectedSpans.size() && same; ++i)
        for (std::size_t j = i + 1; j < p_SelectedSpans.size() && same; ++j) {
          const auto* a = p_SelectedSpans[i]->materialData();
          const auto* b = p_SelectedSpans[j]->materialData();
          // Two spans that both lack a material count as the same; one with and one without count
          // as different.
          same = a && b ? a->HasSameMaterial(b) : a == b;
        }
    member.setApplyMaterialToAllSpans(same);
    if (same) {
      if (VeskCompMaterialDataClass* target = member.materialData()) first->materialData()->PasteMaterialPropertiesTo(target);
    } else {
      // Member spans are found through the span list, so this has to follow BuildRun, which writes
      // that list.
      PasteSpanMaterialsByName(member, p_SelectedSpans);
    }
    member.FixUpMaterialProperties();
    member.setSpacing(first->spacing());
    member.setMemberRotation(first->spanRotation());
    member.setHasMaterialDataSet(true);
  }
  // The mark is what its span is called on the plan, whether or not the
  // span has a material yet.
  if (initialise && first) member.setDescription(first->description());
  // The lists are used up here, so a caller looping over members has to fill them again before
  // each call, as RefreshCompMembers does.
  ClearSelectedItems();
}

void VeskBracingModelClass::UpdateSingleSpanCompMember(VeskCompMemberClass& member) {
  // The list follows the selection flags; the editors loop on the flags.
  if (p_SelectedSpans.empty()) UpdateSelectedItems();
  if (p_SelectedSpans.empty()) return;
  VeskDraftSpanClass* span = p_SelectedSpans.front();
  auto* i = dynamic_cast<VeskDraftNodeClass*>(span->INode());
  auto* j = dynamic_cast<VeskDraftNodeClass*>(span->JNode());
  // A span of no length still leaves the selection, so that a caller making
  // one member per span comes to an end.
  if (i && j && std::llround(span->spanLength()) != 0) {
    // Default options write names, end types and length but no material, which is pasted below
    // along with the rotation.
    BuildRun(member, {i, j}, {span}, RunOptions{});
    member.setDescription(span->description());
    if (VeskDraftSpanMaterialDataClass* m = span->materialData(); m && member.materialData()) {
      m->PastePropertiesTo(member.materialData(), false);
      m->PasteMaterialPropertiesTo(member.materialData());
      member.FixUpMaterialProperties();
      member.setMemberRotation(span->spanRotation());
      member.setHasMaterialDataSet(true);
    }
  }
  // Flag and list entry both have to go. An empty list is refilled from the flags, so a flag left
  // on would bring the same span back and a loop over the selection would not end.
  span->setSelected(false);
  p_SelectedSpans.erase(p_SelectedSpans.begin());
}

void VeskBracingModelClass::UpdateContinuousCompMember(VeskCompMemberClass& member) {
  if (p_SelectedSpans.empty()) UpdateSelectedItems();
  if (p_SelectedSpans.empty()) return;
  VeskDraftSpanClass* first = p_SelectedSpans.front();
  // Grows a run from the first selected span. Spans that do not fit stay selected, so repeated
  // calls can make a member from each remaining run.
  std::vector<VeskDraftSpanClass*> taken{first};
  std::vector<VeskDraftNodeClass*> nodes = NodesOf(taken);
  if (first->INode() && first->JNode()) {
    const VeskLineClass line(nullptr, first->INode()->point(), first->JNode()->point());
    auto near = [&](const VeskNodeClass* n) { return n && line.PointDistanceFromLine(n->point()) < StraightTolerance; };
    auto known = [&](const VeskNodeClass* n) { return std::find(nodes.begin(), nodes.end(), n) != nodes.end(); };
    for (VeskDraftSpanClass* s : p_SelectedSpans) {
      if (std::find(taken.begin(), taken.end(), s) != taken.end()) continue;
      // A span has to touch the run as grown so far and have both nodes near the first span's
      // line. With A-B taken, B-C straight on is added, while B-D at a right angle is not.
      if (!(known(s->INode()) || known(s->JNode())) || !near(s->INode()) || !near(s->JNode())) continue;
      taken.push_back(s);
      // Listed again so that the next span can link to the far node just gained.
      nodes = NodesOf(taken);
    }
  }
  // BuildRun looks for a span between each two neighbouring nodes, so the nodes must stand in
  // order along the line.
  SortAlongFarthestPair(nodes);
  RunOptions options;
  // Only a plain plan member takes the span's material; an alternative keeps the one it has.
  options.copyMaterial = member.memberType() == mt_CompDraft;
  options.setSpacing = true;
  BuildRun(member, nodes, taken, options);
  member.setDescription(first->description());
  for (VeskDraftSpanClass* s : taken) {
    // The loop walks the separate list of taken spans, so erasing from the selection does not
    // disturb it.
    s->setSelected(false);
    p_SelectedSpans.erase(std::find(p_SelectedSpans.begin(), p_SelectedSpans.end(), s));
  }
}

void VeskBracingModelClass::RefreshCompMembers() {
  // The refresh selects each member's spans in turn; the user's selection
  // comes back after.
  std::vector<VeskDraftSpanClass*> selected;
  for (const auto& s : p_DraftSpans)
    if (s->selected()) selected.push_back(s.get());
  ForEachCompMember(this, [&](VeskCompMemberClass& m) {
    // Alternatives are left out, so their own size or geometry is not overwritten from the plan.
    if (m.memberType() != mt_CompDraft) return;
    // The order matters: the names set the flags, the flags fill the lists, and UpdateCompMember
    // reads the lists and empties them for the next member.
    SelectCurrentMemberSpans(m.spanList());
    UpdateSelectedItems();
    UpdateCompMember(m, false);
  });
  // Only the flags come back here; the single-span and continuous builders fill an empty list from
  // them.
  for (const auto& s : p_DraftSpans) s->setSelected(std::find(selected.begin(), selected.end(), s.get()) != selected.end());
}

// ---- reversal ----

void VeskBracingModelClass::ReverseSpanOrder(VeskCompMemberClass& member) {
  // The spans are listed first, then the member is rewritten, and the flag is turned last.
  // BuildRun reads that flag, so later refreshes keep the member turned, and a second reversal
  // turns it back.
  UpdateSelectedItemsForMember(member);
  UpdateMemberDataToReverse(member);
  member.setReverseSpanOrder(!member.reverseSpanOrder());
}

void VeskBracingModelClass::UpdateSelectedItemsForMember(const VeskCompMemberClass& member) {
  ClearSelectedItems();
  // Follows the member's span list rather than the plan's order, because ReverseRun walks the
  // spans from one to the next.
  for (const QString& name : SpanNames(member.spanList())) {
    VeskDraftSpanClass* s = GetDraftSpanByName(name);
    // Names missing from the plan are passed over, and a repeated name is taken once.
    if (!s || std::find(p_SelectedSpans.begin(), p_SelectedSpans.end(), s) != p_SelectedSpans.end()) continue;
    p_SelectedSpans.push_back(s);
  }
  for (VeskDraftNodeClass* n : NodesOf(p_SelectedSpans)) p_SelectedNodes.Add(n);
}

void VeskBracingModelClass::UpdateMemberDataToReverse(VeskCompMemberClass& member) {
  if (p_SelectedSpans.empty()) return;
  // The first support's grid name tells which node the member begins at now. If that gives no node
  // touching the first span, ReverseRun guesses.
  ReverseRun(member, p_SelectedSpans, FindNodeByName(FirstSupportGridNode(member)));
}

// ---- designed state ----

void VeskBracingModelClass::UpdateDraftSpansProperties() {
  // A span no member designs keeps the flags a new span has, so working
  // them out again after an Undo gives the plan back as it was.
  for (const auto& s : p_DraftSpans) {
    // All flags are cleared before any member is read, so a span whose member was deleted does not
    // stay designed.
    s->setIsDesigned(false);
    s->setCalculatedOk(false);
  }
  for (const auto& n : p_Nodes) n->setIsDesigned(false);
  ForEachCompMember(this, [&](VeskCompMemberClass& m) {
    if (!IsPlanMemberType(m.memberType())) return;
    const bool passes = m.calculationStatus() == cst_CalculationPass;
    for (const QString& name : SpanNames(m.spanList())) {
      VeskDraftSpanClass* s = GetDraftSpanByName(name.trimmed());
      if (!s) continue;
      // Shown as passing only while every member that designs it passes.
      s->setCalculatedOk((!s->isDesigned() || s->calculatedOk()) && passes);
      // Set only after the line above has read it, since that is how the first member is told from
      // later ones. With members that pass, fail and pass, the span goes true, false and stays
      // false.
      s->setIsDesigned(true);
      for (VeskNodeClass* n : {s->INode(), s->JNode()})
        if (auto* d = dynamic_cast<VeskDraftNodeClass*>(n)) d->setIsDesigned(true);
    }
  });
}

bool VeskBracingModelClass::SelectedDraftSpansUsedByComp() const {
  bool used = false;
  for (const auto& s : p_DraftSpans) {
    if (!s->selected()) continue;
    ForEachCompMember(this, [&](VeskCompMemberClass& m) {
      // An alternative's spans count too: converting one would leave it
      // naming a span that is gone.
      if (IsPlanMemberType(m.memberType()) && SpanNames(m.spanList()).contains(s->name(), Qt::CaseInsensitive))
        used = true;
    });
    // The walk over the members cannot stop early, so the search ends here, after the first
    // selected span found in use.
    if (used) return true;
  }
  return false;
}

// ---- intermediate supports ----

void VeskBracingModelClass::UpdateDraftSpanSupports() {
  // The supports' selected state serves as a mark for "still needed": cleared first, set for each
  // crossing found, and read at the end to remove the rest. The plan's own span selection does not
  // survive this.
  for (const auto& s : p_DraftSpans) s->SetSelectedState(false);
  auto support = [](VeskDraftSpanClass& x, const TPoint3D& a, const TPoint3D& b) {
    if (!x.INode() || !x.JNode()) return;
    const VeskLineClass mine(nullptr, x.INode()->point(), x.JNode()->point());
    const VeskLineClass other(nullptr, a, b);
    TPoint3D at;
    // Only segments that really meet count, within the crossing tolerance; lines that would cross
    // if extended make no support.
    if (!mine.LineSegmentIntersectionWithLineSegment(other, at, CrossingTolerance)) return;
    // Where it rests at its own end the member's end support holds it: a
    // support there would make a span of no length.
    if (Distance3D(at, x.INode()->point()) <= CrossingTolerance || Distance3D(at, x.JNode()->point()) <= CrossingTolerance)
      return;
    // A support already at the point is kept. Failing that, an unmarked one is moved there, and
    // only then is a new one made, so existing supports are used up before any are added.
    VeskDraftSupportClass* s = x.FindSupportAtPoint(at, NodeShareTolerance);
    if (!s && (s = x.FindSupportForState(false))) s->setPoint(at);
    if (!s) s = x.CreateAndAddSupport(at);
    // The mark keeps a later crossing from moving this support elsewhere.
    s->setSelected(true);
  };
  for (const auto& lower : p_DraftSpans) {
    // Bottom spans carry the centre ones that cross them; spans at other locations neither give
    // nor gain supports here.
    if (lower->locationType() != va_Bottom || !lower->INode() || !lower->JNode()) continue;
    for (const auto& x : p_DraftSpans)
      if (x.get() != lower.get() && x->locationType() == va_Center) support(*x, lower->INode()->point(), lower->JNode()->point());
  }
  // Support walls come after the bottom spans. Where both cross at one point, the support already
  // marked there is found again instead of doubled.
  for (const auto& wall : p_Walls) {
    if (!wall->isSupportWall() || !wall->INode() || !wall->JNode()) continue;
    for (const auto& x : p_DraftSpans)
      if (x->locationType() == va_Center) support(*x, wall->INode()->point(), wall->JNode()->point());
  }
  for (const auto& x : p_DraftSpans) {
    if (x->locationType() != va_Center) continue;
    // Counted downwards because removing a support shifts the numbers of those after it.
    for (int i = x->numberOfSupports(); i >= 1; --i)
      if (!x->GetSupport(i)->selected()) x->RemoveSupport(x->GetSupport(i));
  }
}

// ---- checks of the selection ----

bool VeskBracingModelClass::ValidateSelectonForComp(bool showMessages) {
  const int spans = numberOfSelectedSpans();
  const int nodes = p_SelectedNodes.count();
  auto fail = [&](const QString& text, bool dimmed) {
    if (dimmed)
      ShowMessageDialog(nullptr, nullptr, text);
    else
      ShowMessageNoDimmer(text);
    // Returning false lets a check show its message and give its answer in one statement.
    return false;
  };
  // Always told: the beam/column member has at most nine spans.
  if (spans > MaxMemberSpans) return fail(QStringLiteral("Number of selected spans cannot be greater than 9."), true);
  if (nodes > 2) {
    int ends = 0;
    for (int i = 1; i <= nodes; ++i) {
      auto* n = dynamic_cast<VeskDraftNodeClass*>(p_SelectedNodes.GetItem(i));
      if (!n) continue;
      n->setRefCount(int(std::count_if(p_SelectedSpans.begin(), p_SelectedSpans.end(), [&](const VeskDraftSpanClass* s) {
        return s->INode() == n || s->JNode() == n;
      })));
      // An open chain has exactly two nodes with a single span: A-B-C counts 1, 2, 1. Two separate
      // spans give four such ends and a closed triangle none, so both are refused.
      if (n->refCount() < 2) ++ends;
    }
    if (ends != 2) {
      if (showMessages) fail(QStringLiteral("Some of the selected spans are not linked."), true);
      return false;
    }
    // The first and last listed nodes fix the line, and the nodes between them must lie closer to
    // it than StraightTolerance.
    const VeskLineClass line(nullptr, p_SelectedNodes.GetItem(1)->point(), p_SelectedNodes.GetItem(nodes)->point());
    for (int i = 2; i < nodes; ++i)
      if (line.PointDistanceFromLine(p_SelectedNodes.GetItem(i)->point()) >= StraightTolerance) {
        if (showMessages) fail(QStringLiteral("Selected spans are not making straight line."), true);
        return false;
      }
  }
  if (spans > 1) {
    // One member has a single description, rotation and spacing, so each span is compared with the
    // first. Rotation allows a difference below 1e-6, while spacing has to be equal.
    const VeskDraftSpanClass* a = p_SelectedSpans.front();
    for (const VeskDraftSpanClass* b : p_SelectedSpans)
      if (!VeskSameText(a->description(), b->description()) ||
          std::fabs(a->spanRotation() - b->spanRotation()) >= 1e-6 || a->spacing() != b->spacing()) {
        if (showMessages)
          fail(QStringLiteral("Some of the selected spans have different properties (Description, Span Rotation or "
                              "Spacing)."),
               false);
        return false;
      }
    // Each pair is tested once. The checks above would let through two spans lying over each other
    // on the same line.
    for (std::size_t i = 0; i < p_SelectedSpans.size(); ++i)
      for (std::size_t j = i + 1; j < p_SelectedSpans.size(); ++j)
        if (p_SelectedSpans[i]->OverlapWithSpan(*p_SelectedSpans[j], CrossingTolerance)) {
          if (showMessages) fail(QStringLiteral("Some of the selected spans are overlapping."), false);
          return false;
        }
  }
  return true;
}

bool VeskBracingModelClass::SelectedDraftSpansOvelap(QString& message) {
  for (int i = 1; i <= p_DraftSpans.count(); ++i) {
    VeskDraftSpanClass* a = p_DraftSpans.GetItem(i);
    if (!a->selected()) continue;
    // Starts after the first span, so a span is not tested against itself. Only the first
    // overlapping pair is reported, and the message is left alone when there is none.
    for (int j = i + 1; j <= p_DraftSpans.count(); ++j) {
      VeskDraftSpanClass* b = p_DraftSpans.GetItem(j);
      if (!b->selected() || !a->OverlapWithSpan(*b, CrossingTolerance)) continue;
      message = QStringLiteral("Span number %1 and Span number %2 are overlaping.").arg(a->number()).arg(b->number());
      return true;
    }
  }
  return false;
}

// ---- selecting framing spans ----

void VeskBracingModelClass::SelectCurrentMemberSpans(const QString& spanList) {
  // Sets the flags only; a caller needing the selection lists has to call UpdateSelectedItems
  // next. An empty span list leaves no span selected.
  SetSelectedState(false);
  const QStringList names = SpanNames(spanList);
  for (const auto& s : p_DraftSpans)
    if (names.contains(s->name(), Qt::CaseInsensitive)) s->setSelected(true);
}

namespace {
bool OnPlane(const VeskDraftSpanClass& s, VeskCoordinateSystemClass* plane) {
  constexpr double tolerance = 2.0;  // mm
  // Without a plane every span counts as on it, even one lacking nodes. With a plane both end
  // nodes are needed, each within the tolerance.
  return !plane || (s.INode() && s.JNode() && plane->OnPlane(s.INode()->point(), tolerance) &&
                    plane->OnPlane(s.JNode()->point(), tolerance));
}
}  // namespace

void VeskBracingModelClass::SelectDraftSpansFromList(const VeskObjectListClass& list, VeskCoordinateSystemClass* plane) {
  SetSelectedState(false);
  for (const auto& object : list) {
    if (!object->selected()) continue;
    // With a plane, spans on it are chosen whether designed or not; without one, only those no
    // member designs yet. An entry's name stands for a description, so one entry can select many
    // spans.
    for (const auto& s : p_DraftSpans)
      if ((plane ? OnPlane(*s, plane) : !s->isDesigned()) && VeskSameText(s->description(), object->name()))
        s->setSelected(true);
  }
  UpdateSelectedItems();
}

void VeskBracingModelClass::SelectDraftSpansFromSelectedSpanGroup() {
  VeskBracingSpanGroupClass* group = nullptr;
  for (const auto& g : p_SpanGroups)
    if (g->selected()) {
      group = g.get();
      break;
    }
  // The group is looked up before the selection is cleared, as the clearing may take its flag too.
  // With no group selected, the present selection stays.
  if (!group) return;
  SetSelectedState(false);
  for (const auto& s : p_DraftSpans)
    if (s->spanGroup() == group) s->setSelected(true);
  UpdateSelectedItems();
}

void VeskBracingModelClass::UpdateUniqueDraftSpanList(VeskObjectListClass& list, VeskCoordinateSystemClass* plane) const {
  for (const auto& s : p_DraftSpans) {
    if (!OnPlane(*s, plane)) continue;
    // The list itself is searched, so names already in it on entry count as well. Spans described
    // J1, J1 and B2 add two entries to an empty list.
    const bool listed =
        std::any_of(list.begin(), list.end(), [&](const auto& o) { return VeskSameText(o->name(), s->description()); });
    if (listed) continue;
    auto named = std::make_unique<VeskObjectClass>(nullptr);
    named->setName(s->description());
    // Ownership passes to the list, so the new entry must not be used through this pointer
    // afterwards.
    list.Add(std::move(named));
  }
}
