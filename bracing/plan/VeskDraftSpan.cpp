#include "VeskDraftSpan.h"

#include <algorithm>
#include <cmath>

#include "CommonSolidTimber.h"
#include "VeskCompMaterialData.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallOpening.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCommonBaseModel.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskMaths.h"
#include "VeskModel.h"
#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"
#include "VeskTextUtils.h"

VESK_CLASS_IMPL(VeskDraftSpanClass, VeskDraftCommonSpanClass)
VESK_CLASS_IMPL(VeskDraftWallSpanClass, VeskDraftSpanClass)
VESK_CLASS_IMPL(VeskDraftWallUserSpanClass, VeskDraftWallSpanClass)

VeskDraftSpanClass::VeskDraftSpanClass(VeskObjectClass* parent) : VeskDraftCommonSpanClass(parent) {}

VeskDraftSpanClass::~VeskDraftSpanClass() = default;

// An equal value changes nothing. A new one also asks for a redraw, which the spacing and rotation
// setters below do not do themselves.
void VeskDraftSpanClass::setLocationType(VAlignementTypeSet value) {
  if (!VeskStoreValue(spanFieldData.LocationType, value)) return;
  SetModified();
  SetToRedraw();
}

void VeskDraftSpanClass::setSpacing(std::int32_t value) {
  if (VeskStoreValue(spanFieldData.Spacing, value)) SetModified();
}

// Infinite and NaN angles are refused, so later trigonometry gets a finite number. Changes up to
// 1e-6 count as none and leave the span unmodified.
void VeskDraftSpanClass::setSpanRotation(double value) {
  if (!std::isfinite(value) || std::fabs(value - spanFieldData.SpanRotation) <= 1e-6) return;
  spanFieldData.SpanRotation = value;
  SetModified();
}

// True unless the rotation, taken to the nearest whole degree, is a multiple of 180. Thus 90 gives
// true, while 0.3, 179.8 and -180 give false.
bool VeskDraftSpanClass::swapSides() const {
  const double degrees = std::nearbyint(spanRotation());
  return std::fmod(degrees, 180.0) != 0.0;
}

// Wall spans, and the user wall spans derived from them, stay fixed; other draft spans may be
// moved.
bool VeskDraftSpanClass::canMove() const { return dynamic_cast<const VeskDraftWallSpanClass*>(this) == nullptr; }

// Being a wall span by type is not enough: at least one reference must be a wall. A wall span that
// refers to nothing but an opening gives false.
bool VeskDraftSpanClass::isWallSpan() const {
  if (!dynamic_cast<const VeskDraftWallSpanClass*>(this)) return false;
  for (int i = 1; i <= numberOfReferences(); ++i)
    if (dynamic_cast<const VeskBracingWallDataClass*>(GetReference(i))) return true;
  return false;
}

// ---- links ----

VeskCompMemberClass* VeskDraftSpanClass::compMember() const {
  // An undesigned span uses the link set by hand or by FixUp. A designed one ignores that link and
  // searches the beam model on each call for the first member that has a span of this name, so
  // renaming the span can change the answer. Null means no beam model or no match.
  if (!isDesigned()) return p_CompMember.get();
  VeskCommonBaseModelClass* beams = BeamColumnModelAbove(this);
  if (!beams) return nullptr;
  for (int i = 1; i <= beams->numberOfMembers(); ++i) {
    auto* member = dynamic_cast<VeskCompMemberClass*>(beams->GetMember(i));
    if (member && member->GetMemberSpanByNameFromList(name())) return member;
  }
  return nullptr;
}

// Follows the same rule as compMember, so for a designed span the member and its span both come
// from the name and belong together.
VeskCompMemberSpanClass* VeskDraftSpanClass::compMemberSpan() const {
  if (!isDesigned()) return p_CompMemberSpan.get();
  VeskCompMemberClass* member = compMember();
  return member ? member->GetMemberSpanByNameFromList(name()) : nullptr;
}

void VeskDraftSpanClass::setCompMember(VeskCompMemberClass* value) {
  if (p_CompMember.get() == value) return;
  p_CompMember = value;
  SetModified();
}

void VeskDraftSpanClass::setCompMemberSpan(VeskCompMemberSpanClass* value) {
  if (p_CompMemberSpan.get() == value) return;
  p_CompMemberSpan = value;
  SetModified();
}

void VeskDraftSpanClass::setSpanGroup(VeskBracingSpanGroupClass* value) {
  if (p_SpanGroup.get() == value) return;
  p_SpanGroup = value;
  SetModified();
}

// ---- supports ----

VeskDraftSupportClass* VeskDraftSpanClass::CreateAndAddSupport(const TPoint3D& point) {
  // The support joins the list before it is numbered, so the count is its own 1-based number. The
  // name is chosen last, against the names of all supports in the list.
  auto* support = p_Supports.Add(std::make_unique<VeskDraftSupportClass>(this));
  support->setPoint(point);
  support->setNumber(p_Supports.count());
  support->setName(GetNextSupportName(QStringLiteral("Support")));
  return support;
}

void VeskDraftSpanClass::RemoveSupport(VeskDraftSupportClass* support) {
  if (p_Supports.Remove(support)) SetModified();
}

// Compares each axis separately and strictly, so the tolerance is a box and not a radius: with 10,
// a support off by 9 on all three axes matches although it is about 15.6 away. A tolerance of 0
// matches nothing. The first match in list order wins.
VeskDraftSupportClass* VeskDraftSpanClass::FindSupportAtPoint(const TPoint3D& point, double tolerance) const {
  for (const auto& support : p_Supports) {
    const TPoint3D q = support->point();
    if (std::fabs(q.X - point.X) < tolerance && std::fabs(q.Y - point.Y) < tolerance &&
        std::fabs(q.Z - point.Z) < tolerance)
      return support.get();
  }
  return nullptr;
}

VeskDraftSupportClass* VeskDraftSpanClass::FindSupportForState(bool selectedState) const {
  for (const auto& support : p_Supports)
    if (support->selected() == selectedState) return support.get();
  return nullptr;
}

// Passing a support as skip lets it keep its own name without clashing with itself.
bool VeskDraftSpanClass::SupportNameAlreadyExists(const QString& name, const VeskDraftSupportClass* skip) const {
  for (const auto& support : p_Supports)
    if (support.get() != skip && VeskSameText(support->name(), name)) return true;
  return false;
}

// Returns the lowest free number, filling gaps: with "Support 1" and "Support 3" present the
// result is "Support 2". The loop ends because a finite list cannot use up every number.
QString VeskDraftSpanClass::GetNextSupportName(const QString& prefix) const {
  for (int n = 1;; ++n) {
    const QString name = prefix + QLatin1Char(' ') + QString::number(n);
    if (!SupportNameAlreadyExists(name, nullptr)) return name;
  }
}

// ---- geometry ----

TPoint3D VeskDraftSpanClass::GetPoint3DOnSpan(bool fromI, double ratio) const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  // Without both nodes there is no line to interpolate on, so callers get the mid point whatever
  // the ratio.
  if (!i || !j) return midPoint();
  // The ratio counts from the chosen end: 0.25 from J becomes 0.75 from I. It is not clamped, so
  // values outside 0 to 1 give points beyond the ends.
  const double r = fromI ? ratio : 1.0 - ratio;
  const TPoint3D a = i->point(), b = j->point();
  return MakePoint3D(a.X + (double(b.X) - a.X) * r, a.Y + (double(b.Y) - a.Y) * r, a.Z + (double(b.Z) - a.Z) * r);
}

bool VeskDraftSpanClass::IsPointOnSpan(const TPoint3D& point, double tolerance) const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  if (!i || !j) return false;
  return VeskLineClass(nullptr, i->point(), j->point()).PointDistanceFromLineSegment(point) < tolerance;
}

TPoint3D VeskDraftSpanClass::PointProjectionOnSpan(const TPoint3D& point) const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  // A span lacking a node hands the point back unchanged, so the result alone does not show that a
  // projection took place.
  if (!i || !j) return point;
  return VeskLineClass(nullptr, i->point(), j->point()).PointProjectionOnLine(point);
}

bool VeskDraftSpanClass::OverlapWithSpan(const VeskDraftSpanClass& other, double tolerance) const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  const VeskNodeClass* oi = other.INode();
  const VeskNodeClass* oj = other.JNode();
  if (!i || !j || !oi || !oj) return false;
  const VeskLineClass line(nullptr, i->point(), j->point());
  const VeskLineClass otherLine(nullptr, oi->point(), oj->point());
  // Parallel within 1 mm: the other's ends lie within 1 mm of this line.
  if (line.PointDistanceFromLine(oi->point()) > 1 || line.PointDistanceFromLine(oj->point()) > 1) return false;
  // Lying on the same line is not enough; at least one end of the other span must also fall on
  // this span's segment.
  if (!line.OnLineSegment(oi->point(), tolerance) && !line.OnLineSegment(oj->point(), tolerance)) return false;
  // The largest distance between an end of one span and an end of the other. Spans on one line
  // that share a stretch have lengths adding up to more than this. Lengths 3000 and 2500 covering
  // 0 to 5000 give 5499 > 5000, an overlap. Lengths 3000 and 2000 that only touch give 4999 >
  // 5000, which is false, so the 1 mm allowance keeps end-to-end spans apart.
  double e = 0;
  for (const VeskNodeClass* a : {i, j})
    for (const VeskNodeClass* b : {oi, oj}) e = std::max(e, Distance3D(a->point(), b->point()));
  return trueSpanLength() + other.trueSpanLength() - 1 > e;
}

bool VeskDraftSpanClass::MeetingLines(const VeskDraftSpanClass& other, VeskCoordinateSystemClass& plane,
                                      TPointF& start, TPointF& far, TPointF& otherStart, TPointF& otherEnd) const {
  // Gives both spans as directed lines in the plane's local coordinates, each starting where they
  // meet. When a node is missing it returns false and leaves the four output points untouched, so
  // callers must test the result before using them.
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  VeskNodeClass* oi = other.INode();
  VeskNodeClass* oj = other.JNode();
  if (!i || !j || !oi || !oj) return false;
  // A common node is recognised by identity, not by position. Both lines then start at it and
  // point away from it.
  VeskNodeClass* shared = i == oi || i == oj ? i : j == oi || j == oj ? j : nullptr;
  VeskNodeClass* otherFrom = shared ? shared : oi;
  otherStart = plane.GlobalToLocal(otherFrom->point());
  otherEnd = plane.GlobalToLocal((otherFrom == oi ? oj : oi)->point());
  VeskNodeClass* from = shared;
  if (!from) {
    const VeskLineClass otherLine(nullptr, oi->point(), oj->point());
    from = otherLine.OnLineSegment(i->point(), 1) ? i : j;
  }
  start = plane.GlobalToLocal(from->point());
  far = plane.GlobalToLocal((from == i ? j : i)->point());
  return true;
}

double VeskDraftSpanClass::AngleWithSpan(const VeskDraftSpanClass& other, VeskCoordinateSystemClass& plane) const {
  TPointF s, f, os, oe;
  if (!MeetingLines(other, plane, s, f, os, oe)) return 0;
  const double ax = double(f.X) - s.X, ay = double(f.Y) - s.Y;
  const double bx = double(oe.X) - os.X, by = double(oe.Y) - os.Y;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  // A span seen end-on in the plane shrinks to a point; it has no direction, and dividing by its
  // length would fail.
  if (la <= 1e-6 || lb <= 1e-6) return 0;
  // Rounding can push the cosine slightly past 1 or -1, where acos returns NaN; the clamp prevents
  // that.
  const double angle = std::acos(std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0)) * 180.0 / M_PI;
  // The far end left of the other line's direction.
  const bool left = bx * (double(f.Y) - os.Y) - by * (double(f.X) - os.X) > 0;
  // The result is the deviation from square, signed by side. A span at 60 degrees to the other
  // gives 30 on its left and -30 on its right, and a perpendicular one gives 0. Callers cannot
  // tell that 0 from the one returned when no angle can be found.
  return left ? 90 - angle : angle - 90;
}

// Measures how much of this span, from its meeting end, lies within the other's outline, as a
// negative number. If the span is 3000 long and an edge crosses it 50 from the start, b becomes
// 2950 and the result is -50. With no crossing b stays at the full length and the result is zero.
double VeskDraftSpanClass::OffsetWithSpanOutline(VeskDraftSpanClass& other, VeskCoordinateSystemClass& plane) const {
  TPointF s, f, os, oe;
  if (!MeetingLines(other, plane, s, f, os, oe)) return 0;
  const double length = std::hypot(double(f.X) - s.X, double(f.Y) - s.Y);
  // The other span's outlines have to be rebuilt for this plane before they are read below, which
  // is why it is passed as non-const.
  other.RecalculateDrawingData();
  other.UpdateOutlines(plane);
  const VeskLineClass line(nullptr, TPoint3D{s.X, s.Y, 0}, TPoint3D{f.X, f.Y, 0});
  double b = length;
  for (int k = 1; k <= other.numberOfOutLines(); ++k) {
    TPoint3D at;
    if (!line.LineSegmentIntersectionWithLineSegment(*other.GetOutLine(k), at, 1)) continue;
    // Keeps the crossing nearest the far end, so of several edges the last one passed on the way
    // out counts.
    b = std::min(b, std::hypot(double(at.X) - f.X, double(at.Y) - f.Y));
  }
  return -(length - b);
}

double VeskDraftSpanClass::OutlineWidth(VeskCoordinateSystemClass& plane) {
  if (!INode() || !JNode()) return 0;
  const TPointF m = plane.GlobalToLocal(GetPoint3DOnSpan(true, 0.5));
  const TPointF p = plane.GlobalToLocal(GetPoint3DOnSpan(true, 0.6));
  // P turned a quarter each way about M: a line across the span.
  const double dx = double(p.X) - m.X, dy = double(p.Y) - m.Y;
  // For a span from (0, 0) to (1000, 0) in local coordinates, M is (500, 0) and P is (600, 0), so
  // this line runs from (500, -100) to (500, 100).
  const VeskLineClass across(nullptr, MakePoint3D(m.X + dy, m.Y - dx, 0), MakePoint3D(m.X - dy, m.Y + dx, 0));
  RecalculateDrawingData();
  UpdateOutlines(plane);
  bool any = false;
  TPoint3D first{}, last{};
  for (int k = 1; k <= numberOfOutLines(); ++k) {
    TPoint3D at;
    if (!across.IntersectionWithLineSegment(*GetOutLine(k), at, 1)) continue;
    // First and last follow the order of the outline list. Edges crossed at -60 and 60 give a
    // width of 120; a single crossing gives 0.
    if (!any) first = at;
    last = at;
    any = true;
  }
  return any ? Distance3D(first, last) : 0;
}

// ---- member texts ----

namespace {
// Whole millimetres, held within the stored range.
std::int32_t WholeMM(double length) {
  // Converting NaN or an out-of-range double to an integer is undefined in C++, so both cases are
  // dealt with before the cast. The limits are symmetric, so a result can always be negated.
  if (!std::isfinite(length)) return 0;
  return std::int32_t(std::clamp(std::nearbyint(length), -2147483647.0, 2147483647.0));
}
}  // namespace

std::vector<std::int64_t> VeskDraftSpanClass::SpanPieces(double pitch) {
  const double c = std::isfinite(pitch) ? std::cos(pitch * M_PI / 180.0) : 1.0;
  auto piece = [c](double length) { return std::int64_t(WholeMM(length * c)); };
  std::vector<std::int64_t> pieces;
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  if (!i || !j) return pieces;
  if (p_Supports.isEmpty()) {
    pieces.push_back(piece(spanLength()));
    return pieces;
  }
  for (const auto& support : p_Supports)
    support->setDistance(WholeMM(Distance3D(i->point(), support->point())));
  p_Supports.Sort([](const VeskDraftSupportClass* a, const VeskDraftSupportClass* b) {
    return a->distance() < b->distance();
  });
  // Distances are measured from I, so each piece is the difference to the support before it. This
  // relies on the sort above; unsorted supports would give negative pieces.
  std::int32_t previous = 0;
  for (const auto& support : p_Supports) {
    pieces.push_back(piece(double(support->distance()) - previous));
    previous = support->distance();
  }
  // The list counts from 1, so the item at count() is the support nearest J. This last piece is
  // measured directly to J and not taken as a remainder of the span length.
  pieces.push_back(piece(Distance3D(p_Supports.GetItem(p_Supports.count())->point(), j->point())));
  return pieces;
}

namespace {
QString JoinPieces(const std::vector<std::int64_t>& pieces) {
  QStringList texts;
  for (std::int64_t p : pieces) texts << QString::number(p);
  return texts.join(QLatin1Char(' '));
}
}  // namespace

QString VeskDraftSpanClass::ISpanStringForPitch(double pitch) { return JoinPieces(SpanPieces(pitch)); }

// The same pieces read from J, so "2000 1500 1500" becomes "1500 1500 2000". Only the local copy
// is reversed; the supports stay sorted from I.
QString VeskDraftSpanClass::JSpanStringForPitch(double pitch) {
  std::vector<std::int64_t> pieces = SpanPieces(pitch);
  std::reverse(pieces.begin(), pieces.end());
  return JoinPieces(pieces);
}

// ---- copying ----

void VeskDraftSpanClass::PasteDraftSpanPropertiesTo(VeskDraftSpanClass* target) const {
  if (!target || target == this) return;
  target->setSpacing(spacing());
  target->setMaterialData(materialData());
  target->setLocationType(locationType());
  // Set after the material on purpose to keep: ApplyMaterialDefaults replaces the rotation with
  // the material's, so a rotation copied before it ran would be lost.
  target->setSpanRotation(spanRotation());
  // Copies the stored links, not the result of compMember(), so a designed span does not pass on
  // the member found by its name.
  target->setCompMember(p_CompMember.get());
  target->setCompMemberSpan(p_CompMemberSpan.get());
}

// Copies just the properties whose bit is set in kinds. Some bits cover values that belong
// together: the member bit brings the member span and the first node flag, and the offset bit
// brings the global offset.
void VeskDraftSpanClass::PasteDraftSpanPropertiesTo(VeskDraftSpanClass* target, PasteSpanDataSet kinds) const {
  if (!target || target == this) return;
  auto has = [kinds](PasteSpanDataType kind) { return (kinds & PasteSpanBit(kind)) != 0; };
  if (has(psdt_Material)) target->setMaterialData(materialData());
  if (has(psdt_Description)) target->setDescription(description());
  if (has(psdt_HAlignement)) target->setHAlignementType(HAlignementType());
  if (has(psdt_VAlignement)) target->setVAlignementType(VAlignementType());
  if (has(psdt_LabelPositionRatio)) target->setLabelPositionRatio(labelPositionRatio());
  if (has(psdt_Spacing)) target->setSpacing(spacing());
  if (has(psdt_SpanRotation)) target->setSpanRotation(spanRotation());
  if (has(psdt_ICuttingPlane)) ICuttingPlane()->PastePropertiesTo(target->ICuttingPlane(), true);
  if (has(psdt_JCuttingPlane)) JCuttingPlane()->PastePropertiesTo(target->JCuttingPlane(), true);
  if (has(psdt_CompMember)) {
    target->setCompMember(p_CompMember.get());
    target->setCompMemberSpan(p_CompMemberSpan.get());
    target->setFirstNodeIsRed(firstNodeIsRed());
  }
  if (has(psdt_Offset)) {
    target->setOffset(offset());
    target->setGlobalOffset(globalOffset());
  }
  if (has(psdt_ShowLabel)) target->setShowLabel(showLabel());
  if (has(psdt_Color)) target->setColor(color());
}

// ---- hooks ----

void VeskDraftSpanClass::ApplyMaterialDefaults() {
  if (materialData()) setSpanRotation(materialData()->spanRotation());
}

void VeskDraftSpanClass::UpdateOutlineLines() {
  // The designed section when a member span is linked, else its own; the
  // linked member's rotation turns it.
  const VeskCompMemberSpanClass* memberSpan = compMemberSpan();
  // A linked member span counts only if it has a material; otherwise the span's own material is
  // drawn. With neither, old edge lines are cleared so that no stale section stays on the drawing.
  const bool linked = memberSpan && memberSpan->materialData();
  if (!linked && !materialData()) {
    ClearEdgeLines();
    return;
  }
  UpdateDrawingPoints();
  const VeskCompMemberClass* member = linked ? compMember() : nullptr;
  // The member's rotation enters with its sign turned, 30 becoming -30, while the span's own is
  // used as it is. Member and member span are linked separately, so the member can be null even
  // here; the span's own rotation then applies.
  BuildEdgeLines(sectionRect(), member ? -member->memberRotation() : spanRotation(), StudPlanAngle());
}

void VeskDraftSpanClass::UpdateFaceList(VeskFaceListClass& faceList) {
  // The base level goes first, then one material adds to the list: the linked member span's if it
  // has one, else the span's own.
  VeskSpanClass::UpdateFaceList(faceList);
  const VeskCompMemberSpanClass* memberSpan = compMemberSpan();
  if (memberSpan && memberSpan->materialData())
    memberSpan->materialData()->UpdateFaceList(faceList);
  else if (materialData())
    materialData()->UpdateFaceList(faceList);
}

// Selection outranks everything else. The span's own colour shows only while it has neither a
// member nor a material.
TColor VeskDraftSpanClass::GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const {
  if (DrawnSelected(settings, selected())) return settings.SelectedColor;
  return compMember() || materialData() ? VeskSpanClass::GetFaceColor(settings, face) : color();
}

// Supports follow the span here and in SetSelectedState. Both paths need the loop, or
// FindSupportForState would find supports that disagree with their span.
void VeskDraftSpanClass::setSelected(bool value) {
  VeskDraftCommonSpanClass::setSelected(value);
  for (const auto& support : p_Supports) support->setSelected(value);
}

void VeskDraftSpanClass::SetSelectedState(bool state) {
  VeskDraftCommonSpanClass::SetSelectedState(state);
  for (const auto& support : p_Supports) support->setSelected(state);
}

// ---- persistence ----

void VeskDraftSpanClass::CreateLists() {
  VeskDraftCommonSpanClass::CreateLists();
  p_Supports.Clear();
}

// A null link leaves the stored name alone, so a name that FixUp could not resolve is not wiped by
// the next save.
void VeskDraftSpanClass::StoreSaveData() {
  VeskDraftCommonSpanClass::StoreSaveData();
  if (spanGroup()) VeskStoreText(spanFieldData.SpanGroupName, spanGroup()->uniqueName());
  if (p_CompMember) VeskStoreText(spanFieldData.CompMemberMarkName, p_CompMember->markName());
  if (p_CompMemberSpan) VeskStoreText(spanFieldData.CompMemberSpanName, p_CompMemberSpan->name());
}

// Turns stored names back into pointers. The links are assigned directly and not through the
// setters, which would mark the span modified. A member span is looked up within its member, so
// without the member it becomes null too.
void VeskDraftSpanClass::FixUp() {
  VeskDraftCommonSpanClass::FixUp();
  VeskBracingModelClass* model = BracingModelAbove(this);
  p_SpanGroup = model ? model->FindSpanGroupByUniqueName(spanGroupName()) : nullptr;
  VeskCommonBaseModelClass* beams = BeamColumnModelAbove(this);
  auto* member = beams ? dynamic_cast<VeskCompMemberClass*>(beams->GetMemberByMarkName(compMemberMarkName())) : nullptr;
  p_CompMember = member;
  p_CompMemberSpan = member ? member->GetMemberSpanByName(compMemberSpanName()) : nullptr;
}

void VeskDraftSpanClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskDraftCommonSpanClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftSpanClass*>(target);
  if (!to || to == this) return;
  to->setLocationType(locationType());
  to->setSpacing(spacing());
  to->setSpanRotation(spanRotation());
  // Names are pasted here, not pointers, so the target's links change when its FixUp runs. If the
  // source has no resolved link, its stored name is passed on instead.
  VeskStoreText(to->spanFieldData.SpanGroupName, spanGroup() ? spanGroup()->uniqueName() : spanGroupName());
  VeskStoreText(to->spanFieldData.CompMemberMarkName, p_CompMember ? p_CompMember->markName() : compMemberMarkName());
  VeskStoreText(to->spanFieldData.CompMemberSpanName,
                p_CompMemberSpan ? p_CompMemberSpan->name() : compMemberSpanName());
}

void VeskDraftSpanClass::SaveItObjects(VeskMemoryStream& stream) {
  // Supports are written before the base level's objects, in the same order as in SaveXMLObjects.
  for (const auto& support : p_Supports) support->SaveIt(stream);
  VeskDraftCommonSpanClass::SaveItObjects(stream);
}

VESK_LEVEL_SNAPSHOT(VeskDraftSpanClass, VeskDraftCommonSpanClass, spanFieldData)
VESK_LEVEL_XML_FIELDS(VeskDraftSpanClass, VeskDraftCommonSpanClass, spanFieldData, VeskDraftSpanSaveDataType)

void VeskDraftSpanClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& support : p_Supports) support->SaveToXML(writer);
  VeskDraftCommonSpanClass::SaveXMLObjects(writer, progress);
}

// Takes over supports and makes this span their parent; whatever else arrives, null included, goes
// on to the base level. The type check must come before the static_cast, which does no check of
// its own.
void VeskDraftSpanClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskDraftSupportClass::StaticClassInfo())) {
    child->setParent(this);
    p_Supports.Add(std::unique_ptr<VeskDraftSupportClass>(static_cast<VeskDraftSupportClass*>(child.release())));
    return;
  }
  VeskDraftCommonSpanClass::RestoreObject(std::move(child));
}

// ---------------------------------------------------------------------------
// Wall spans

VESK_LEVEL_SNAPSHOT(VeskDraftWallSpanClass, VeskDraftSpanClass, wallSpanData)
VESK_LEVEL_XML_FIELDS(VeskDraftWallSpanClass, VeskDraftSpanClass, wallSpanData, VeskDraftWallSpanSaveDataType)

void VeskDraftWallSpanClass::StoreSaveData() {
  // Turns references into numbers. Walls 3 and 5 with opening 2 of wall 3 give the text " 3 5",
  // WallIndex 3 and OpeningIndex 2. Both indexes are reset to -1 first, so an opening no longer
  // referred to is not saved again.
  VeskDraftSpanClass::StoreSaveData();
  QString indexes;
  wallSpanData.WallIndex = -1;
  wallSpanData.OpeningIndex = -1;
  for (int i = 1; i <= numberOfReferences(); ++i) {
    VeskObjectClass* item = GetReference(i);
    if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(item)) {
      indexes += QLatin1Char(' ') + QString::number(wall->number());
    } else if (auto* opening = dynamic_cast<VeskBracingWallOpeningClass*>(item)) {
      const auto* wall = opening->GetParent<VeskBracingWallDataClass>();
      wallSpanData.WallIndex = wall ? wall->number() : -1;
      wallSpanData.OpeningIndex = opening->number();
    }
  }
  VeskStoreText(wallSpanData.WallIndexes, indexes);
}

void VeskDraftWallSpanClass::FixUp() {
  VeskDraftSpanClass::FixUp();
  VeskBracingModelClass* model = BracingModelAbove(this);
  if (!model) return;
  const int walls = model->numberOfWallData();
  const QStringList parts = wallSpanData.WallIndexes.ToString().trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    bool ok = false;
    const int index = part.toInt(&ok);
    // Text that is not a number and indexes outside 1 to the wall count are passed over, so an
    // index left from a deleted wall at the end of the list cannot reach past it.
    if (ok && index >= 1 && index <= walls) AddReference(model->GetWallData(index));
  }
  const std::int32_t wallIndex = wallSpanData.WallIndex;
  // Saves that named no opening have -1 here and stop. Otherwise the opening's wall is added as a
  // reference before the opening itself.
  if (wallIndex < 1 || wallIndex > walls) return;
  VeskBracingWallDataClass* wall = model->GetWallData(wallIndex);
  AddReference(wall);
  const std::int32_t openingIndex = wallSpanData.OpeningIndex;
  if (openingIndex >= 1 && openingIndex <= wall->numberOfWallOpenings()) AddReference(wall->GetWallOpening(openingIndex));
}

// Adds the plane and stud types to what the base level pastes. References to walls and openings
// are not copied at this level.
void VeskDraftWallSpanClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskDraftSpanClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftWallSpanClass*>(target);
  if (!to || to == this) return;
  to->setWallPlaneType(wallPlaneType());
  to->setWallStudType(wallStudType());
}

double VeskDraftWallSpanClass::StudPlanAngle() const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  // Only an upright span, with a slope of 90 or -90 within 1e-6, is turned in plan to suit its
  // wall; a slope of 89.9 gives 0. The first wall among the references decides the angle.
  if (!i || !j || std::fabs(std::fabs(spanSlope()) - 90.0) > 1e-6) return 0;
  for (int k = 1; k <= numberOfReferences(); ++k)
    if (auto* wall = dynamic_cast<VeskBracingWallDataClass*>(GetReference(k))) return wall->wallAngle2();
  return 0;
}

// ---------------------------------------------------------------------------
// User wall spans

VESK_LEVEL_SNAPSHOT(VeskDraftWallUserSpanClass, VeskDraftWallSpanClass, userSpanData)

void VeskDraftWallUserSpanClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  // The end points are pasted only between user spans. Another kind of target still receives what
  // the base levels copy.
  VeskDraftWallSpanClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftWallUserSpanClass*>(target);
  if (!to || to == this) return;
  to->setIPoint(IPoint());
  to->setJPoint(JPoint());
}
