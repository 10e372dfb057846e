// The frame model's working selection and the geometry of the members
// taken from it: chains of spans, their validation, the classification of
// a direction into beam or column, supports from the frame's nodes.
#include <QStringList>
#include <cmath>

#include "FrameDirection.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskMessageDialogs.h"
#include "SteelData.h"

namespace {

// Both nodes must exist. Coordinates are widened before subtracting, so the differences are worked
// in double.
double FrameNodeDistance(const VeskNodeClass* a, const VeskNodeClass* b) {
  const TPoint3D p = a->point(), q = b->point();
  const double dx = double(p.X) - q.X, dy = double(p.Y) - q.Y, dz = double(p.Z) - q.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The distance of p from the line through a and b; from a when they meet.
double FrameLineDistance(const VeskNodeClass* p, const VeskNodeClass* a, const VeskNodeClass* b) {
  const TPoint3D P = p->point(), A = a->point(), B = b->point();
  const double u[3] = {double(B.X) - A.X, double(B.Y) - A.Y, double(B.Z) - A.Z};
  const double v[3] = {double(P.X) - A.X, double(P.Y) - A.Y, double(P.Z) - A.Z};
  // The length of the cross product is the area spanned by both vectors, and dividing it by the
  // base gives the height. For a line from 0 to 1000 along X and a point at (400, 12, 0) that is
  // 12000 / 1000 = 12.
  const double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  if (lu <= 1e-9) return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / lu;
}

double FrameCosDeg(double degrees) {
  // Exact at multiples of 90 degrees.
  const double r = std::fmod(std::fabs(degrees), 360.0);
  // std::cos of 90 degrees in radians gives a tiny remainder instead of 0. The sign was dropped
  // above, which is harmless because cosine is even.
  if (r == 90 || r == 270) return 0;
  if (r == 0) return 1;
  if (r == 180) return -1;
  return std::cos(degrees * M_PI / 180);
}

QStringList FrameSpanNames(const QString& list) { return list.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

}  // namespace

// Takes an angle from 0 up to 360, as CalculatePitch gives it, and turns it into column, reversed
// and a pitch of -45 to 45 degrees from the nearest axis. 20 is a beam at 20, 200 a reversed beam
// at 20, 90 a reversed column at 0 and 300 a column at 30. The diagonals 45, 135, 225 and 315 all
// count as beams.
FrameDirection ClassifyFrameDirection(double p) {
  if (p <= 45) return {false, false, p};
  if (p < 135) return {true, true, p - 90};
  if (p <= 225) return {false, true, p - 180};
  if (p < 315) return {true, false, p - 270};
  return {false, false, p - 360};
}

// Rounds the length to a whole number before projecting it and the product again after: 5000.4 at
// 30 degrees is 5000 * 0.8660 = 4330.1, so "4330". For a column the pitch is taken from the
// vertical, so an upright one keeps its full length.
QString FrameProjectedLength(double length, double pitch) {
  return QString::number(std::nearbyint(std::nearbyint(length) * FrameCosDeg(pitch)), 'f', 0);
}

// Rebuilds the selected spans and nodes from the spans' selected flags, then puts the nodes in
// order along the chain. UpdateMemberData depends on that order, because it looks for spans
// between neighbouring nodes in the list.
void VeskCompFrameModelClass::UpdateSelectedItems() {
  ClearSelectedItems();
  const auto addNode = [this](VeskNodeClass* n) {
    auto* fn = static_cast<VeskCompFrameNodeClass*>(n);
    // Adjoining spans share a node, which must be listed once, or the node count and the neighbour
    // pairs would be wrong.
    if (fn && std::find(p_SelectedNodeList.begin(), p_SelectedNodeList.end(), fn) == p_SelectedNodeList.end())
      p_SelectedNodeList.push_back(fn);
  };
  for (const auto& s : p_MemberSpanList) {
    if (!s->selected()) continue;
    if (std::find(p_SelectedSpanList.begin(), p_SelectedSpanList.end(), s.get()) == p_SelectedSpanList.end())
      p_SelectedSpanList.push_back(s.get());
    addNode(s->INode());
    addNode(s->JNode());
  }
  // Two nodes or fewer keep the order in which their spans gave them, and p_SortingOffset is not
  // assigned.
  if (p_SelectedNodeList.size() < 3) return;
  VeskCompFrameNodeClass* far = p_SelectedNodeList.front();
  double best = 0;
  for (size_t a = 0; a < p_SelectedNodeList.size(); ++a)
    for (size_t b = a + 1; b < p_SelectedNodeList.size(); ++b)
      if (const double d = FrameNodeDistance(p_SelectedNodeList[a], p_SelectedNodeList[b]); d > best) {
        best = d;
        // Of the two nodes furthest apart, the one earlier in the list becomes the origin. For
        // nodes at 3000, 6000 and 0 in that order the widest pair is 6000 and 0, so sorting starts
        // at 6000 and gives 6000, 3000, 0.
        far = p_SelectedNodeList[a];
      }
  p_SortingOffset = far->point();
  // Distance from one end gives the order along the chain only if the nodes lie nearly in line,
  // which ValidateSelecton checks separately.
  std::stable_sort(p_SelectedNodeList.begin(), p_SelectedNodeList.end(),
                   [far](const VeskCompFrameNodeClass* a, const VeskCompFrameNodeClass* b) {
                     return FrameNodeDistance(a, far) < FrameNodeDistance(b, far);
                   });
}

// Fills the lists from the member's own span list and not from the selected flags. The nodes are
// not sorted: they follow the order of the span names, which UpdateMemberDataToReverse turns
// round. Names unknown to this frame are passed over.
void VeskCompFrameModelClass::UpdateSelectedItemsForMember(const VeskCompMemberClass& member) {
  ClearSelectedItems();
  for (const QString& name : FrameSpanNames(member.spanList())) {
    VeskCompFrameMemberSpanClass* s = GetMemberSpanByName(name);
    if (!s) continue;
    if (std::find(p_SelectedSpanList.begin(), p_SelectedSpanList.end(), s) == p_SelectedSpanList.end())
      p_SelectedSpanList.push_back(s);
    for (VeskNodeClass* n : {s->INode(), s->JNode()}) {
      auto* fn = static_cast<VeskCompFrameNodeClass*>(n);
      if (fn && std::find(p_SelectedNodeList.begin(), p_SelectedNodeList.end(), fn) == p_SelectedNodeList.end())
        p_SelectedNodeList.push_back(fn);
    }
  }
}

void VeskCompFrameModelClass::SelectSpansOfMember(const VeskMemberClass* member) {
  // Flags are cleared before the member is checked, so a null member or one of another type leaves
  // no span selected. Only flags change here; the selected lists are not rebuilt.
  SetSpansSelected(false);
  const auto* m = dynamic_cast<const VeskCompMemberClass*>(member);
  if (!m || m->memberType() != mt_CompFrameAltGeo) return;
  for (const QString& name : FrameSpanNames(m->spanList()))
    if (VeskCompFrameMemberSpanClass* s = GetMemberSpanByName(name)) s->setSelected(true);
}

void VeskCompFrameModelClass::SelectCurrentMemberSpans() {
  auto* model = GetParent<VeskCommonBaseModelClass>();
  SelectSpansOfMember(model ? model->currentMember() : nullptr);
}

void VeskCompFrameModelClass::SelectMemberSpans(const QString& markName) {
  auto* model = GetParent<VeskCommonBaseModelClass>();
  SelectSpansOfMember(model ? model->GetMemberByMarkName(markName) : nullptr);
}

void VeskCompFrameModelClass::SelectNodesWithCompMembersForConnect() {
  SetNodesSelected(false);
  auto* model = GetParent<VeskCommonBaseModelClass>();
  if (!model) return;
  for (const auto& m : model->memberList()) {
    const auto* cm = dynamic_cast<const VeskCompMemberClass*>(m.get());
    // The member must belong to this very model object. UpdateMemberSpansProperties is wider and
    // accepts any model of the same source.
    if (!cm || cm->memberType() != mt_CompFrameAltGeo || cm->frameModel() != this || !cm->hasSteel()) continue;
    // A support finds its node by the grid node name, which FillMemberSupport wrote.
    for (int i = 1; i <= cm->numberOfMemberSupports(); ++i)
      if (VeskCompFrameNodeClass* n = GetNodeByName(cm->GetMemberSupport(i)->gridNode())) n->setSelected(true);
  }
}

// Adds to the current selection, since spans already selected keep their flag. The lists are
// rebuilt once at the end to match the flags.
void VeskCompFrameModelClass::SelectSpansForSelectedSections() {
  for (const auto& section : p_SectionList)
    if (section->selected())
      for (const auto& s : p_MemberSpanList)
        if (s->sectionNumber() == section->sectionNumber()) s->setSelected(true);
  UpdateSelectedItems();
}

// Only informs and rejects nothing. spansUsed holds span numbers, unlike a member's span list,
// which holds names; items that are not numbers are skipped.
void VeskCompFrameModelClass::SectionSizeWarning(const QString& spansUsed,
                                                 const std::vector<VeskCompFrameMemberSpanClass*>& spans) const {
  for (const VeskCompFrameMemberSpanClass* s : spans)
    for (const QString& item : FrameSpanNames(spansUsed)) {
      bool ok = false;
      const int v = item.toInt(&ok);
      const VeskCompFrameMemberSpanClass* used = ok ? GetMemberSpan(v) : nullptr;
      if (used && used != s && used->isDesigned() && used->sectionSize() != s->sectionSize()) {
        ShowMessageNoDimmer(QStringLiteral(
            "Warning: Some of the selected spans have different a Section Size \r\nthan spans already designed."));
        // One differing pair is enough, so the user sees at most one box.
        return;
      }
    }
}

// Accepts a selection that forms one straight run of equal section rotation. It works on the lists
// and not the flags, so they must have been rebuilt first. A single span has just two nodes and
// needs no check for links or line.
bool VeskCompFrameModelClass::ValidateSelecton(const QString& spansUsed, bool showMessage) {
  const size_t n = p_SelectedNodeList.size();
  if (n < 2) return false;
  if (n > 2) {
    // The count is kept on the nodes, so a value left from an earlier call has to be cleared
    // first.
    for (VeskCompFrameNodeClass* nd : p_SelectedNodeList) nd->setRefCount(0);
    for (const VeskCompFrameMemberSpanClass* s : p_SelectedSpanList)
      for (VeskNodeClass* e : {s->INode(), s->JNode()})
        if (auto* fn = static_cast<VeskCompFrameNodeClass*>(e)) fn->setRefCount(fn->refCount() + 1);
    const auto ends = std::count_if(p_SelectedNodeList.begin(), p_SelectedNodeList.end(),
                                    [](const VeskCompFrameNodeClass* nd) { return nd->refCount() < 2; });
    // An inner node joins two selected spans and an end node one. Spans A-B and B-C give 1, 2, 1
    // and so two ends, while two separate spans give four ends and fail.
    if (ends != 2) {
      if (showMessage) ShowMessageNoDimmer(QStringLiteral("Some of the selected spans are not linked."));
      return false;
    }
    // The two nodes furthest apart serve as the reference line, so the result does not depend on
    // the list being sorted.
    const VeskCompFrameNodeClass *a = p_SelectedNodeList[0], *b = p_SelectedNodeList[1];
    double best = 0;
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n; ++j)
        if (const double d = FrameNodeDistance(p_SelectedNodeList[i], p_SelectedNodeList[j]); d > best) {
          best = d;
          a = p_SelectedNodeList[i];
          b = p_SelectedNodeList[j];
        }
    // Every node must lie less than 10 mm from that line.
    for (const VeskCompFrameNodeClass* nd : p_SelectedNodeList)
      if (const double off = FrameLineDistance(nd, a, b); off >= 10) {
        if (showMessage)
          ShowMessageNoDimmer(QStringLiteral("Selected spans are not making straight line by ") +
                              QString::number(off, 'f', 2) + QStringLiteral(" mm."));
        return false;
      }
  }
  // All pairs are compared, so no span serves as the reference.
  for (size_t i = 0; i < p_SelectedSpanList.size(); ++i)
    for (size_t j = i + 1; j < p_SelectedSpanList.size(); ++j)
      if (std::fabs(p_SelectedSpanList[i]->sectionRotation() - p_SelectedSpanList[j]->sectionRotation()) >= 1e-6) {
        if (showMessage)
          ShowMessageNoDimmer(QStringLiteral("Some of the selected spans have different Section Rotation."));
        return false;
      }
  // A refresh validates without messages: no box may stop it.
  if (showMessage) SectionSizeWarning(spansUsed, p_SelectedSpanList);
  return true;
}

// Needs only one selected span: links, line and rotation are not checked, and the size warning
// does not depend on the unnamed flag.
bool VeskCompFrameModelClass::ValidateSelectonMC(const QString& spansUsed, bool) {
  if (p_SelectedSpanList.empty()) return false;
  SectionSizeWarning(spansUsed, p_SelectedSpanList);
  return true;
}

// Gives the angle from nd1 to nd2, from 0 up to but not including 360, with Y as the vertical.
// Swapping the nodes can turn the direction round, so their order matters.
double VeskCompFrameModelClass::CalculatePitch(const VeskNodeClass* nd1, const VeskNodeClass* nd2) {
  if (!nd1 || !nd2) return 0;
  const TPoint3D p = nd1->point(), q = nd2->point();
  const double dx = double(q.X) - p.X, dy = double(q.Y) - p.Y, dz = double(q.Z) - p.Z;
  double h = std::sqrt(dx * dx + dz * dz);
  // The run in the XZ plane has no sign of its own, so it takes that of dx. From the origin to
  // (-3000, 3000, 0) h is -3000 and the angle 135, where an unsigned run would give 45.
  if (dx < 0) h = -h;
  if (std::fabs(h) < 1e-12 && std::fabs(dy) < 1e-12) return 0;
  double angle = std::atan2(dy, h) * 180 / M_PI;
  if (angle < 0) angle += 360;
  // Adding 360 to a tiny negative angle can round to exactly 360, which is brought back to 0 to
  // keep the range.
  return angle >= 360 ? 0 : angle;
}

// Copies a node's name and support types to one support of the member, for both axes. An axis
// without a support of that number is skipped.
void VeskCompFrameModelClass::FillMemberSupport(VeskCompMemberClass& member, int support,
                                                const VeskCompFrameNodeClass* node) const {
  for (bool x : {true, false}) {
    VeskCompMemberSupportClass* s = member.GetMemberXYSupport(x, support);
    if (!s || !node) continue;
    const MemberSupportTypeSet t = x ? node->supportTypeX() : node->supportTypeY();
    s->setGridNode(node->name());
    if (s->node()) s->node()->setName(node->name());
    // The support type is reduced to pinned or free, and the node's full type is kept beside it as
    // the actual type.
    s->setSupportType(t != mst_Free ? mst_Pin : mst_Free);
    s->setActualSupportType(t);
  }
}

// Writes the selection into a member in one of two ways. With doMultiple each call takes the first
// selected span as a member of its own and removes it from the list, so repeated calls work
// through the selection. Otherwise the whole chain becomes one member and the selection is
// cleared.
void VeskCompFrameModelClass::UpdateMemberData(VeskObjectClass* object, bool doMultiple) {
  auto* member = dynamic_cast<VeskCompMemberClass*>(object);
  if (!member) return;
  if (doMultiple) {
    if (p_SelectedSpanList.empty()) return;
    VeskCompFrameMemberSpanClass* span = p_SelectedSpanList.front();
    auto* n1 = static_cast<VeskCompFrameNodeClass*>(span->INode());
    auto* n2 = static_cast<VeskCompFrameNodeClass*>(span->JNode());
    if (n1 && n2) {
      FrameDirection d = ClassifyFrameDirection(CalculatePitch(n1, n2));
      // The member's own flag flips the direction found from the geometry, so an order the user
      // reversed survives an update.
      if (member->reverseSpanOrder()) d.reversed = !d.reversed;
      const QString length = FrameProjectedLength(span->spanLength(), d.pitch);
      member->setBM_lengthXAxis(length);
      member->setBM_lengthYAxis(length);
      member->setSpanList(span->name());
      member->setPitch(d.pitch);
      member->setIsColumn(d.column);
      const int last = member->GetNumberOfMemberXYSupports(true);
      FillMemberSupport(*member, d.reversed ? last : 1, n1);
      FillMemberSupport(*member, d.reversed ? last - 1 : 2, n2);
      member->RecalculateSupportRigidData(lat_XAxis);
      member->RecalculateSupportRigidData(lat_YAxis);
    }
    // The span is removed even if one of its nodes is absent, so a caller repeating until the list
    // is empty comes to an end.
    p_SelectedSpanList.erase(p_SelectedSpanList.begin());
    return;
  }
  if (p_SelectedNodeList.size() >= 2) {
    FrameDirection d = ClassifyFrameDirection(CalculatePitch(p_SelectedNodeList[0], p_SelectedNodeList[1]));
    if (member->reverseSpanOrder()) d.reversed = !d.reversed;
    QStringList names, lengths;
    for (size_t i = 0; i + 1 < p_SelectedNodeList.size(); ++i)
      for (const auto& s : p_MemberSpanList) {
        // A span may be drawn either way round between two neighbouring nodes, so both directions
        // are tried.
        const bool joins = (s->INode() == p_SelectedNodeList[i] && s->JNode() == p_SelectedNodeList[i + 1]) ||
                           (s->JNode() == p_SelectedNodeList[i] && s->INode() == p_SelectedNodeList[i + 1]);
        if (!joins) continue;
        const QString length = FrameProjectedLength(s->spanLength(), d.pitch);
        // Names and lengths are turned round together, so that item k of one always belongs to
        // item k of the other.
        if (d.reversed) {
          names.prepend(s->name());
          lengths.prepend(length);
        } else {
          names.append(s->name());
          lengths.append(length);
        }
      }
    // If no span joins neighbouring nodes the member keeps its data, though the selection is still
    // cleared below.
    if (!lengths.isEmpty()) {
      member->setBM_lengthXAxis(lengths.join(QLatin1Char(' ')));
      member->setBM_lengthYAxis(lengths.join(QLatin1Char(' ')));
      member->setSpanList(names.join(QLatin1Char(' ')));
      member->setPitch(d.pitch);
      member->setApplySameSpan(false);
      member->setIsColumn(d.column);
      const int n = member->GetNumberOfMemberXYSupports(true);
      // Supports mirror the span order: with three of them and a reversed member, nodes 1, 2, 3 go
      // to supports 3, 2, 1.
      for (int i = 1; i <= int(p_SelectedNodeList.size()); ++i)
        FillMemberSupport(*member, d.reversed ? n - i + 1 : i, p_SelectedNodeList[size_t(i - 1)]);
      // Done once the support types are in place for both axes.
      member->RecalculateSupportRigidData(lat_XAxis);
      member->RecalculateSupportRigidData(lat_YAxis);
    }
  }
  ClearSelectedItems();
}

// Expects the selected lists in the member's present order, as UpdateSelectedItemsForMember leaves
// them, and writes them back from the far end.
void VeskCompFrameModelClass::UpdateMemberDataToReverse(VeskCompMemberClass& member) {
  if (p_SelectedSpanList.empty()) return;
  QStringList names, lengths;
  for (const VeskCompFrameMemberSpanClass* s : p_SelectedSpanList) {
    names.prepend(s->name());
    // Unlike FrameProjectedLength, the projected value is not rounded to a whole number: 5000 at
    // 30 degrees gives "4330.1270".
    lengths.prepend(QString::number(std::nearbyint(s->spanLength()) * FrameCosDeg(member.pitch()), 'f', 4));
  }
  member.setBM_lengthXAxis(lengths.join(QLatin1Char(' ')));
  member.setBM_lengthYAxis(lengths.join(QLatin1Char(' ')));
  member.setSpanList(names.join(QLatin1Char(' ')));
  member.setPitch(member.pitch());
  const int n = member.GetNumberOfMemberXYSupports(true);
  for (int j = 1; j <= int(p_SelectedNodeList.size()); ++j)
    for (bool x : {true, false})
      if (VeskCompMemberSupportClass* s = member.GetMemberXYSupport(x, n - j + 1))
        s->setGridNode(p_SelectedNodeList[size_t(j - 1)]->name());
}

// The lists must be filled from the old span list before it is overwritten. The flag is flipped
// last, and UpdateMemberData reads it to keep the new order.
void VeskCompFrameModelClass::ReverseSpanOrder(VeskCompMemberClass& member) {
  UpdateSelectedItemsForMember(member);
  UpdateMemberDataToReverse(member);
  member.setReverseSpanOrder(!member.reverseSpanOrder());
}

// Works out afresh which spans and nodes are designed and which spans passed. Everything is reset
// first, so marks of members since removed or changed do not remain. Without a parent model the
// reset state stands.
void VeskCompFrameModelClass::UpdateMemberSpansProperties() {
  for (const auto& s : p_MemberSpanList) {
    s->setIsDesigned(false);
    s->setCalculatedOk(true);
  }
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->setIsDesigned(false);
  auto* model = GetParent<VeskCommonBaseModelClass>();
  if (!model) return;
  // Only members of a frame model of this source mark its spans.
  for (const auto& m : model->memberList()) {
    const auto* cm = dynamic_cast<const VeskCompMemberClass*>(m.get());
    if (!cm || cm->memberType() != mt_CompFrameAltGeo) continue;
    const auto* own = dynamic_cast<const VeskCompFrameModelClass*>(cm->frameModel());
    if (!own || !HasSameSource(own)) continue;
    for (const QString& item : FrameSpanNames(cm->spanList())) {
      VeskCompFrameMemberSpanClass* s = GetMemberSpanByName(item.trimmed());
      if (!s) continue;
      s->setIsDesigned(true);
      // The flag is only ever lowered here, so a span shared by several members is good only if
      // all of them passed, in whatever order they come.
      if (cm->calculationStatus() != cst_CalculationPass) s->setCalculatedOk(false);
      for (VeskNodeClass* e : {s->INode(), s->JNode()})
        if (auto* fn = static_cast<VeskCompFrameNodeClass*>(e)) fn->setIsDesigned(true);
    }
  }
}

// Names the spans whose designed size differs from the size in the frame file. An empty string
// means that no difference was found.
QString VeskCompFrameModelClass::SizesNotDesigned(const VeskObjectClass& object) const {
  const auto* member = dynamic_cast<const VeskCompMemberClass*>(&object);
  if (!member) return QString();
  // Blanks and case aside, the designed size text starts with the file's
  // size ("391x82" of "391x82 GL18 Glulam").
  const auto plain = [](QString text) { return text.remove(QLatin1Char(' ')).toLower(); };
  QStringList differing;
  const QStringList names = FrameSpanNames(member->spanList());
  for (int k = 0; k < names.size(); ++k) {
    const VeskCompFrameMemberSpanClass* s = GetMemberSpanByName(names[k].trimmed());
    const QString size = s ? s->sectionSize().trimmed() : QString();
    // A name without a span, or a span without a size, has nothing to compare with.
    if (size.isEmpty()) continue;
    // Span names and member spans run in parallel, from 0 and from 1. k also advances over skipped
    // names, which keeps the two in step. Where the member has no such span, its overall size is
    // used.
    const VeskCompMemberSpanClass* designed = member->GetMemberSpan(k + 1);
    const QString section = designed ? designed->GetSizeString() : member->GetSizeString(QStringLiteral(" "));
    if (!plain(section).startsWith(plain(size))) differing << s->name() + QLatin1Char(' ') + size;
  }
  if (differing.isEmpty()) return QString();
  // Both texts go in through one arg() call, so a "%2" inside a mark name is not taken for a place
  // marker.
  return QStringLiteral("%1 is not the size its frame file was analysed with (%2)")
      .arg(member->markName(), differing.join(QStringLiteral(", ")));
}
