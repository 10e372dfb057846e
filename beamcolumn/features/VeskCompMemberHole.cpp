/*
 * Models a hole or duct through a beam/column member, from its stored data and limits to its
 * effect on the section, its drawing and its persistence. Places are stored as entered, and the
 * actual... readers turn them into whole millimetres, on which the limits, validation, section
 * cuts and drawing all build. ValidationText reports the first check that fails, while
 * UpdateSpanDataPropertiesOfHoles takes several holes off one section record together.
 * UpdateDrawingPoints builds the outline and must run before UpdateFacePoints, which scales it
 * from an unscaled copy. Setters mark the hole as changed, whereas restoring writes the records
 * directly.
 */
#include "VeskCompMemberHole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FeatureDrawing.h"
#include "FeatureXML.h"
#include "ManufacturedCode.h"
#include "MemberSpanTimberData.h"
#include "SpanFeatureSupport.h"
#include "SpanMaterialData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "TimberData.h"
#include "TimberMaterial.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskCompMaterialData.h"
#include "VeskCompSystemData.h"
#include "VeskDrawRoutines.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskNode.h"
#include "VeskPaintBox.h"
#include "VeskSizeChecks.h"  // General
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompMemberHoleClass, VeskCompMemberElementClass)
VESK_CLASS_IMPL(VeskCompMemberDrawHoleClass, VeskCompMemberHoleClass)

std::span<const char* const> VeskEnumNames(HoleTypeSet) {
  static const char* const names[] = {"ht_AlongX", "ht_AlongY", "ht_AlongZ"};
  return names;
}

QString HoleTypeDisplayName(HoleTypeSet type) {
  switch (type) {
    case ht_AlongX: return QStringLiteral("Along X");
    case ht_AlongY: return QStringLiteral("Along Y");
    case ht_AlongZ: return QStringLiteral("Along Z");
  }
  // A value that matches none of the cases gives an empty name.
  return QString();
}

std::span<const char* const> VeskEnumNames(ElementShapeTypeSet) {
  static const char* const names[] = {"est_Circle", "est_Square", "est_Rectangle", "est_Oval", "est_Strip"};
  return names;
}

std::span<const char* const> VeskEnumNames(HoleSourceTypeSet) {
  static const char* const names[] = {"hst_User", "hst_Fastener"};
  return names;
}

namespace member_hole {

// Whole millimetres, halves to even (the default rounding mode).
double RoundMM(double v) { return std::nearbyint(v); }

// Doubles as a test of the family: a missing material or one of another family gives null, so
// callers need no null check of their own before asking.
const TimberDataClass* TimberOf(const VeskCompMaterialDataClass* m) {
  return m && m->spanMaterialType() == smt_Timber ? m->timberData() : nullptr;
}

const SteelDataClass* SteelOf(const VeskCompMaterialDataClass* m) {
  return m && m->spanMaterialType() == smt_Steel ? m->steelData() : nullptr;
}

// Gives NotDefTim when any link of the chain is missing. The lists passed to OneOf leave that
// value out, so a missing material never counts as a match.
TimberType TimberKind(const VeskCompMaterialDataClass* m) {
  const TimberDataClass* t = TimberOf(m);
  return t && t->material() ? t->material()->typeOfTimber() : NotDefTim;
}

SteelType SteelKind(const VeskCompMaterialDataClass* m) {
  const SteelDataClass* s = SteelOf(m);
  return s && s->material() ? s->material()->typeOfSteel() : NotDef;
}

bool OneOf(SteelType t, std::initializer_list<SteelType> kinds) {
  return std::find(kinds.begin(), kinds.end(), t) != kinds.end();
}

bool OneOf(TimberType t, std::initializer_list<TimberType> kinds) {
  return std::find(kinds.begin(), kinds.end(), t) != kinds.end();
}

// The names the material libraries give the kinds that take holes only
// through the web.
QString SectionTypeName(const VeskCompMaterialDataClass* m) {
  // A material belongs to one family, so the other family's kind comes back undefined and at most
  // one of the two switches finds a name. Each kind in the webOnly lists of ValidationText has a
  // case here; a kind added there needs one too, or its message would quote an empty name.
  switch (SteelKind(m)) {
    case UB: return QStringLiteral("Universal Beam");
    case UC: return QStringLiteral("Universal Column");
    case CH: return QStringLiteral("Parallel Flange Channel");
    case ZPR: return QStringLiteral("Cold Formed Z section");
    case CPR: return QStringLiteral("Cold Formed C section");
    case MSF: return QStringLiteral("Mild Steel Flat");
    default: break;
  }
  switch (TimberKind(m)) {
    case CST: return QStringLiteral("Composite steel/timber");
    case MIB: return QStringLiteral("Manufactured I beams");
    case MIBCST: return QStringLiteral("Manuf. I beams - composite steel/timber");
    case PWB: return QStringLiteral("Plywood Webbed Beam timber");
    default: break;
  }
  return QString();
}

// The flanged product chosen; none for other codes.
const CommonManufacturedCodeClass* FlangedProduct(const TimberDataClass& t) {
  // dynamic_cast passes a null code through as null, so the callers' single check covers both a
  // missing code and one of another class.
  return dynamic_cast<const CommonManufacturedCodeClass*>(t.materialCode());
}

// The edge distances of holes in a manufactured product: its flanges.
double ProductTopHoleOffset(const TimberDataClass& t) {
  // Without a flanged product the offset is 0, and the limit built on it then reaches to the edge
  // of the section.
  const CommonManufacturedCodeClass* p = FlangedProduct(t);
  return p ? p->flangeDepthTop() : 0;
}

double ProductBottomHoleOffset(const TimberDataClass& t) {
  const CommonManufacturedCodeClass* p = FlangedProduct(t);
  return p ? p->flangeDepthBottom() : 0;
}

// A second moment of a circle of radius r about a diameter.
double CircleSecondMoment(double r) { return std::numbers::pi * std::pow(r, 4) / 4; }

}  // namespace member_hole

// While a snapshot fills the hole, p_Reinforcement stays null until the child object is restored.
// SetToRedraw tests for that; the limits, validation, drawing and saving dereference the pointer
// directly, so they may run only once the restore is complete.
VeskCompMemberHoleClass::VeskCompMemberHoleClass(VeskObjectClass* parent)
    : VeskCompMemberElementClass(parent),
      // Every snapshot carries the reinforcement: a hole it fills gets it there.
      p_Reinforcement(fillingFromSnapshot() ? nullptr : std::make_unique<VeskCompHoleReinforcementClass>(this)) {
  holeData.recordSize = sizeof(holeData);
}

// Defined here, where the reinforcement's full type is included, because unique_ptr needs the
// complete type to delete it.
VeskCompMemberHoleClass::~VeskCompMemberHoleClass() = default;

// Writes the sizes straight into the record, in place of the -1 that means not set, so creating a
// hole marks nothing as modified. 10 is also the smallest width ValidationText accepts for a
// rectangle or an oval.
std::unique_ptr<VeskCompMemberHoleClass> VeskCompMemberHoleClass::CreateMemberHole(VeskObjectClass* parent) {
  auto hole = std::make_unique<VeskCompMemberHoleClass>(parent);
  hole->elementData.Depth = 10;
  hole->elementData.Width = 10;
  hole->elementData.Length = 10;
  return hole;
}

// ---- data ----

template <class T>
bool VeskCompMemberHoleClass::StoreHoleValue(T& field, T value, bool redraw) {
  // An equal value returns before anything is marked, so assigning what is already there, as
  // pasting between equal holes does, asks for no new calculation.
  if (!span_feature::FieldDiffers(field, value)) return false;
  field = value;
  span_feature::MarkFeatureChanged(*this, redraw);
  return true;
}

// The record is packed: each field goes through a copy.
#define VESK_HOLE_SETTER(setter, Type, Field, redraw) \
  void VeskCompMemberHoleClass::setter(Type value) {  \
    Type v = holeData.Field;                          \
    if (StoreHoleValue(v, value, redraw)) holeData.Field = v; \
  }

// The last argument goes to MarkFeatureChanged as its redraw flag. Shape, round corner and corner
// radius, which UpdateDrawingPoints reads to build the outline, pass true, and so does the source.
// The positions pass false: the outline is built without them, and UpdateFacePoints reads the
// height afresh each time it runs.
VESK_HOLE_SETTER(setToApply, bool, ToApply, false)
VESK_HOLE_SETTER(setHoleType, HoleTypeSet, HoleType, false)
VESK_HOLE_SETTER(setLocation, double, Location, false)
VESK_HOLE_SETTER(setSegments, std::int32_t, Segments, false)
VESK_HOLE_SETTER(setPositionX, double, PositionX, false)
VESK_HOLE_SETTER(setPositionY, double, PositionY, false)
VESK_HOLE_SETTER(setApplyTaper, bool, ApplyTaper, false)
VESK_HOLE_SETTER(setShapeType, ElementShapeTypeSet, ShapeType, true)
VESK_HOLE_SETTER(setSourceType, HoleSourceTypeSet, SourceType, true)
VESK_HOLE_SETTER(setRoundCorner, bool, RoundCorner, true)
VESK_HOLE_SETTER(setCornerRadius, double, CorneRradius, true)

#undef VESK_HOLE_SETTER

void VeskCompMemberHoleClass::setHoleLabel(const QString& value) {
  // The label holds eight characters, so the cut comes before the comparison: setting "HOLE-0012"
  // over a stored "HOLE-001" counts as no change. RestoreAttribute makes the same cut.
  const QString cut = value.left(8);
  if (cut == holeLabel()) return;
  holeData.HoleLabel.Assign(cut);
  // Marks the hole as modified without asking for a calculation, since neither the section figures
  // nor the outline read the label.
  SetModified();
}

// A square, and a circle without taper, answer with the depth whatever width is stored, so the two
// can't disagree. A tapered circle keeps its own width because that is the diameter at its far
// end, with depth as the diameter at its start.
double VeskCompMemberHoleClass::width() const {
  if (holeData.ShapeType == est_Square || (holeData.ShapeType == est_Circle && !holeData.ApplyTaper)) return depth();
  return VeskCompMemberElementClass::width();
}

// ---- the spans at the hole ----

IVeskCompMemberSpan* VeskCompMemberHoleClass::firstSpanAtHole() const {
  // Spans are counted from 1. Where two spans both claim the hole's place, this gives the earlier
  // one and lastSpanAtHole the later one. The limits and ValidationText take their material from
  // the first; actualPositionX, actualPositionY and actualLength take theirs from the last.
  // actualLocation must stay independent of the spans, since both searches start from it.
  const IVeskCompMember* m = member();
  if (!m) return nullptr;
  const double at = actualLocation();
  for (int i = 1; i <= m->GetNumberOfMemberXYSpans(true); ++i)
    if (IVeskCompMemberSpan* s = m->GetMemberXYSpan(true, i); s && s->IsDistanceOnSpan(at)) return s;
  return nullptr;
}

IVeskCompMemberSpan* VeskCompMemberHoleClass::lastSpanAtHole() const {
  const IVeskCompMember* m = member();
  if (!m) return nullptr;
  const double at = actualLocation();
  IVeskCompMemberSpan* found = nullptr;
  // Runs through to the end without stopping at a match, so the last span that claims the point
  // wins.
  for (int i = 1; i <= m->GetNumberOfMemberXYSpans(true); ++i)
    if (IVeskCompMemberSpan* s = m->GetMemberXYSpan(true, i); s && s->IsDistanceOnSpan(at)) found = s;
  return found;
}

// Searches for a given distance instead of the hole's own place. When no span holds that distance
// it falls back to the first span, so the section calculation can still look up a material.
IVeskCompMemberSpan* VeskCompMemberHoleClass::SpanForDistance(double distance) const {
  const IVeskCompMember* m = member();
  if (!m) return nullptr;
  for (int i = 1; i <= m->GetNumberOfMemberXYSpans(true); ++i)
    if (IVeskCompMemberSpan* s = m->GetMemberXYSpan(true, i); s && s->IsDistanceOnSpan(distance)) return s;
  return m->GetMemberXYSpan(true, 1);
}

VeskCompMaterialDataClass* VeskCompMemberHoleClass::MaterialAt(const IVeskCompMemberSpan* span,
                                                               bool memberMaterialFirst) const {
  // With memberMaterialFirst, a material the member applies to all its spans wins over the span's
  // own. The methods that turn fractions into millimetres ask for that; the limits and the section
  // calculation pass false and read the span's material. A null span then gives null, which
  // SectionTakesHoles answers with false.
  const IVeskCompMember* m = member();
  if (memberMaterialFirst && m && m->applyMaterialToAllSpans() && m->materialData()) return m->materialData();
  return span ? span->materialData() : nullptr;
}

bool VeskCompMemberHoleClass::SectionTakesHoles(const VeskCompMaterialDataClass* material) {
  using namespace member_hole;
  // True also promises that the material is not null and carries the data of its family. The limit
  // methods rely on this when they dereference the material without a further check, so the test
  // has to stay ahead of those lines.
  if (TimberOf(material))
    return OneOf(TimberKind(material), {CST, GLB, LVL, MIB, MIBCST, PWB, RT, SST});
  if (SteelOf(material)) return OneOf(SteelKind(material), {UB, UC, CH, ZPR, CPR, MSF});
  return false;
}

// ---- place ----

double VeskCompMemberHoleClass::actualLocation() const {
  // A duct starts at Location; the other kinds are placed along the member by PositionX. From 1
  // upwards the value is in millimetres, below 1 it is a fraction of the member's length: on a
  // 6000 mm member 0.25 gives 1500, while 1 means 1 mm and not the whole length. Without a member
  // the fraction itself is rounded, so 0.25 gives 0.
  const double v = holeData.HoleType == ht_AlongX ? holeData.Location : holeData.PositionX;
  if (v >= 1) return member_hole::RoundMM(v);
  const IVeskCompMember* m = member();
  return member_hole::RoundMM(m ? m->memberLength() * v : v);
}

double VeskCompMemberHoleClass::actualPositionX() const {
  // For a duct this is the place across the section's width, for the other kinds the place along
  // the member. A duct at 0.5 in a 45 mm wide section lies at 22.5, which rounds to the even 22.
  const double v = holeData.PositionX;
  if (v >= 1) return member_hole::RoundMM(v);
  const IVeskCompMember* m = member();
  if (!m) return member_hole::RoundMM(v);
  if (holeData.HoleType != ht_AlongX) return member_hole::RoundMM(m->memberLength() * v);
  const IVeskCompMemberSpan* span = lastSpanAtHole();
  const VeskCompMaterialDataClass* material = span ? MaterialAt(span, true) : nullptr;
  return member_hole::RoundMM(material ? material->actualWidth() * v : v);
}

double VeskCompMemberHoleClass::actualPositionY() const {
  // Below 1 the value is a fraction of the size the position runs across: the width for a hole
  // along Y, the depth for the others. 0.5 in a 240 mm deep section gives 120. With no member,
  // span or material to scale by, the stored value is rounded as it stands.
  const double v = holeData.PositionY;
  if (v >= 1 || !member()) return member_hole::RoundMM(v);
  const IVeskCompMemberSpan* span = lastSpanAtHole();
  const VeskCompMaterialDataClass* material = span ? MaterialAt(span, true) : nullptr;
  if (!material) return member_hole::RoundMM(v);
  return member_hole::RoundMM((holeData.HoleType == ht_AlongY ? material->actualWidth() : material->actualDepth()) * v);
}

double VeskCompMemberHoleClass::actualLength() const {
  // A hole along Y runs through the whole depth of the section, so the stored length serves only
  // when no material is found. A duct is cut off at the member's end: starting at 5500 in a 6000
  // mm member, a stored 800 becomes 500. A hole along Z keeps its stored length.
  const double stored = member_hole::RoundMM(length());
  const IVeskCompMember* m = member();
  if (!m) return stored;
  if (holeData.HoleType == ht_AlongY) {
    const IVeskCompMemberSpan* span = lastSpanAtHole();
    const VeskCompMaterialDataClass* material = span ? MaterialAt(span, true) : nullptr;
    return material ? member_hole::RoundMM(material->actualDepth()) : stored;
  }
  if (holeData.HoleType == ht_AlongX) return std::min(stored, member_hole::RoundMM(m->memberLength() - actualLocation()));
  return stored;
}

double VeskCompMemberHoleClass::DiameterOnDistance(double distance) const {
  // Only a tapered duct changes along its length.
  if (!holeData.ApplyTaper) return depth();
  // Uses the stored length and not actualLength, so a duct cut off at the member's end keeps the
  // slope it was given. Between the ends the diameter runs in a straight line: from 100 to 60 over
  // 1000 mm, a point 250 mm in has t = 0.25 and a diameter of 90. Points outside the duct take the
  // diameter of the nearer end.
  const double l = length();
  if (l <= 0) return 0;
  const double t = std::clamp((distance - actualLocation()) / l, 0.0, 1.0);
  return depth() + (width() - depth()) * t;
}

// Both ends count as on the hole. A duct covers its run from actualLocation; the other kinds are
// centred on their position, so a 200 mm wide hole at 1500 covers 1400 to 1600.
bool VeskCompMemberHoleClass::IsHoleOnDistance(double distance) const {
  if (holeData.HoleType == ht_AlongX) {
    const double start = actualLocation();
    return start <= distance && distance <= start + actualLength();
  }
  const double x = actualPositionX(), half = width() / 2;
  return x - half <= distance && distance <= x + half;
}

// Taper affects round ducts only, so an ApplyTaper flag set on another shape or direction leaves
// the size at the depth.
double VeskCompMemberHoleClass::SectionSizeOnDistance(double distance) const {
  return holeData.HoleType == ht_AlongX && isCircle() ? DiameterOnDistance(distance) : depth();
}

// The place along the member is left out, so two equal holes at different distances match.
// Positions can be compared exactly because they are already rounded to whole millimetres; the
// sizes are not, and get a tolerance.
bool VeskCompMemberHoleClass::HasSameProperties(const IVeskCompMemberHole& other) const {
  const auto* o = dynamic_cast<const VeskCompMemberHoleClass*>(&other);
  if (!o) return false;
  // A duct's place across the width is what bending about Y sees of it.
  if (holeType() == ht_AlongX && actualPositionX() != o->actualPositionX()) return false;
  return holeType() == o->holeType() && shapeType() == o->shapeType() && actualPositionY() == o->actualPositionY() &&
         std::fabs(depth() - o->depth()) <= 1e-6 && std::fabs(width() - o->width()) <= 1e-6;
}

// ---- limits ----

double VeskCompMemberHoleClass::cornerRadiusMax() const { return std::min(depth(), width()) / 2; }

// A round hole in a timber section 400 mm deep may be 160 mm, any other shape 140 mm, and
// reinforcement raises these to 180 and 160. In steel the limit is 0.8 of the depth. A hole along
// Y is measured against the section's width instead. A section that takes no holes, or none found,
// leaves 10.
double VeskCompMemberHoleClass::depthMax() const {
  const VeskCompMaterialDataClass* m = MaterialAt(firstSpanAtHole(), false);
  if (!SectionTakesHoles(m)) return 10;
  const bool timber = m->spanMaterialType() == smt_Timber;
  if (holeData.HoleType == ht_AlongY) return m->actualWidth() * (timber ? 0.8 : 0.5);
  if (!timber) return m->actualDepth() * 0.8;
  double c = isCircle() ? 0.4 : 0.35;
  if (p_Reinforcement->toApply()) c += 0.05;
  return m->actualDepth() * c;
}

double VeskCompMemberHoleClass::widthMax() const {
  const VeskCompMaterialDataClass* m = MaterialAt(firstSpanAtHole(), false);
  if (!SectionTakesHoles(m)) return 10;
  // The width of a duct lies across the section and is measured against the section's width; for
  // the other directions the depth is the measure. In timber 300 mm deep, a hole along Z may be
  // 240 mm wide.
  const double f = m->spanMaterialType() == smt_Timber ? 0.8 : 0.5;
  return (holeData.HoleType == ht_AlongX ? m->actualWidth() : m->actualDepth()) * f;
}

double VeskCompMemberHoleClass::positionXMin() const {
  const double w = width();
  // A duct keeps a tenth of the section's width clear on either side: 20 mm wide in a 90 mm
  // section, its centre may lie from 10 + 9 = 19 to 81 - 10 = 71. Without a material both limits
  // are 0.
  if (holeData.HoleType == ht_AlongX) {
    const VeskCompMaterialDataClass* m = MaterialAt(firstSpanAtHole(), false);
    return m ? w / 2 + 0.1 * m->actualWidth() : 0;
  }
  // Along the member the clear distance to the end is 0.75 of the hole's width, and the other half
  // width brings the limit to the hole's centre. A 200 mm wide hole therefore starts 150 + 100 =
  // 250 mm from the first span's outer end.
  const IVeskCompMember* mb = member();
  const IVeskCompMemberSpan* first = mb ? mb->GetMemberXYSpan(true, 1) : nullptr;
  if (!first) return 1.5 * w;
  return member_hole::RoundMM(first->IOnLengthExt() + 1.5 * w / 2 + w / 2);
}

double VeskCompMemberHoleClass::positionXMax() const {
  const double w = width();
  if (holeData.HoleType == ht_AlongX) {
    const VeskCompMaterialDataClass* m = MaterialAt(firstSpanAtHole(), false);
    return m ? m->actualWidth() * 0.9 - w / 2 : 0;
  }
  // Mirrors the minimum at the outer end of the last span: with that end at 6000, a 200 mm wide
  // hole may be centred no further along than 5750.
  const IVeskCompMember* mb = member();
  const int n = mb ? mb->GetNumberOfMemberXYSpans(true) : 0;
  const IVeskCompMemberSpan* last = n > 0 ? mb->GetMemberXYSpan(true, n) : nullptr;
  if (!last) return 1.5 * w + w;
  return member_hole::RoundMM(last->JOnLengthExt() - 1.5 * w / 2 - w / 2);
}

// The limit is for the hole's centre, hence the half depth added to the clear edge. The edge is
// the bottom flange in manufactured timber, a tenth of the size in other timber and for holes
// along Y, and the material's own offset in steel. A 100 mm hole along Z in 400 mm deep glued
// timber may start at 50 + 40 = 90.
double VeskCompMemberHoleClass::positionYMin() const {
  const double half = depth() / 2;
  const VeskCompMaterialDataClass* m = MaterialAt(firstSpanAtHole(), false);
  // positionYMax gives the same half + 10 in this case, so the range shrinks to a single value.
  if (!SectionTakesHoles(m)) return half + 10;
  if (holeData.HoleType == ht_AlongY) return half + 0.1 * m->actualWidth();
  if (const TimberDataClass* t = member_hole::TimberOf(m))
    return t->manufactured() ? half + member_hole::ProductBottomHoleOffset(*t) : half + 0.1 * m->actualDepth();
  // The steel data can't be null here: SectionTakesHoles has accepted the material and the timber
  // branch has already returned.
  return half + member_hole::SteelOf(m)->holeOffset();
}

// Counterpart of positionYMin, measured down from the top edge. Manufactured timber uses its top
// flange here, which may differ from the bottom one, so the two limits need not lie evenly about
// the middle. The 100 mm hole in 400 mm of glued timber may rise to 360 - 50 = 310.
double VeskCompMemberHoleClass::positionYMax() const {
  const double half = depth() / 2;
  const VeskCompMaterialDataClass* m = MaterialAt(firstSpanAtHole(), false);
  if (!SectionTakesHoles(m)) return half + 10;
  if (holeData.HoleType == ht_AlongY) return 0.9 * m->actualWidth() - half;
  if (const TimberDataClass* t = member_hole::TimberOf(m))
    return t->manufactured() ? m->actualDepth() - member_hole::ProductTopHoleOffset(*t) - half
                             : 0.9 * m->actualDepth() - half;
  return m->actualDepth() - member_hole::SteelOf(m)->holeOffset() - half;
}

// Without spans the greatest location is 0.
double VeskCompMemberHoleClass::locationMax() const {
  const IVeskCompMember* mb = member();
  const int n = mb ? mb->GetNumberOfMemberXYSpans(true) : 0;
  const IVeskCompMemberSpan* last = n > 0 ? mb->GetMemberXYSpan(true, n) : nullptr;
  return last ? member_hole::RoundMM(last->JOnLengthExt()) : 0;
}

// ---- validation ----

QString VeskCompMemberHoleClass::ValidationText() const {
  using namespace member_hole;
  const IVeskCompMember* mb = member();
  const int n = mb ? mb->GetNumberOfMemberXYSpans(true) : 0;
  // An empty text means valid, so a hole without a member, or on a member without spans, passes:
  // there is no section to check it against.
  if (n < 1) return QString();
  const IVeskCompMemberSpan* span = firstSpanAtHole();
  // A hole that lies on no span is judged by the last span's material in the checks made directly
  // here. The limit methods look up their own span and don't share this fallback.
  if (!span) span = mb->GetMemberXYSpan(true, n);
  const VeskCompMaterialDataClass* m = MaterialAt(span, false);
  const QString crlf = QStringLiteral("\r\n");
  const HoleTypeSet type = holeData.HoleType;
  // 1. Sections that take holes only through the web.
  const bool webOnly = OneOf(SteelKind(m), {UB, UC, CH, ZPR, CPR, MSF}) || OneOf(TimberKind(m), {CST, MIB, MIBCST, PWB});
  // Comes first because the later limits depend on the direction: for a section like these, a
  // message about a range in the wrong direction would mislead. The other timber kinds that
  // SectionTakesHoles accepts may be holed in any direction.
  if (webOnly && type != ht_AlongZ)
    return QStringLiteral("If span material is '") + SectionTypeName(m) +
           QStringLiteral("' then you can apply only Hole type '") + HoleTypeDisplayName(ht_AlongZ) +
           QStringLiteral("'.");
  // 2. Along.
  const double x = actualPositionX();
  // Compares the resolved position, so an entered 0.1 on a 6000 mm member is judged as 600. The
  // text also quotes that figure, because it may differ from what was typed.
  if (x < positionXMin() || x > positionXMax())
    return span_feature::RangeText(type == ht_AlongX ? QStringLiteral("Position Z") : QStringLiteral("Position X"),
                                   General(positionXMin()), General(positionXMax())) +
           crlf +
           QStringLiteral("(The bolt location is determined to be less than") + General(x) +
           QStringLiteral("mm from the left end the member)");
  // 3. Height.
  const double y = actualPositionY();
  if (y < positionYMin() || y > positionYMax())
    return span_feature::RangeText(QStringLiteral("Position Y"), General(positionYMin()), General(positionYMax())) +
           crlf +
           QStringLiteral("(The bolt location is determined to be ") + General(y) +
           QStringLiteral("mm from the bottom edge of the member)");
  // 4. Depth.
  if (depth() < depthMin() || depth() > depthMax())
    return span_feature::RangeText(isCircle() ? QStringLiteral("Diameter") : QStringLiteral("Depth"),
                                   General(depthMin()), General(depthMax()));
  // 5. Width.
  if ((shapeType() == est_Rectangle || shapeType() == est_Oval) && (width() < 10 || width() > widthMax()))
    return span_feature::RangeText(QStringLiteral("Width"), QStringLiteral("10"), General(widthMax()));
  // 6. Segments.
  if (type == ht_AlongX && (segments() < 1 || segments() > 8))
    return span_feature::RangeText(QStringLiteral("Segments"), QStringLiteral("1"), QStringLiteral("8"));
  // 7. Reinforcement.
  const VeskCompHoleReinforcementClass& r = *p_Reinforcement;
  // Everything below concerns the reinforcement, so a hole without it is finished here.
  if (!r.toApply()) return QString();
  // The cast is needed because Validate is not a const method. Its own message is switched off,
  // since the text returned here is what the caller shows.
  if (!const_cast<VeskCompHoleReinforcementClass&>(r).Validate(nullptr, nullptr, QString(), false))
    return QStringLiteral("Hole reinforcement is NOT valid.");
  if (SteelOf(m) && r.materialType() == smt_Timber)
    return QStringLiteral("If span material is Steel, then you can apply only Steel reinforcement.");
  const double a = r.actualDepth();
  // A penetrating reinforcement lies inside the hole, so its thickness is limited by the hole and
  // the checks on flanges and member ends below don't apply. The smaller side counts: a hole 200
  // wide and 120 deep allows up to 30. The unrounded quarter is compared; rounding is for the text
  // alone.
  if (r.penetration()) {
    double size = depth();
    QString name = QStringLiteral("Diameter");
    if (!isCircle()) {
      size = std::min(depth(), width());
      name = width() > depth() ? QStringLiteral("Depth") : QStringLiteral("Width");
    }
    if (a > size / 4)
      return QStringLiteral("The value for reinforcement Depth must be less than ") + General(member_hole::RoundMM(size / 4)) +
             QStringLiteral(" (1/4 of hole ") + name + QStringLiteral(").");
    return QString();
  }
  const double length = mb->memberLength();
  const double halfW = width() / 2, halfD = depth() / 2;
  // The flanges a side or end plate must keep clear of.
  const bool flanged = OneOf(SteelKind(m), {UB, UC}) || OneOf(TimberKind(m), {MIB, MIBCST});
  // Both are heights above the section's bottom edge, as y is: the underside of the top flange and
  // the upper side of the bottom one. A section 300 mm deep with 10 mm flanges gives 290 and 10.
  double top = 0, bottom = 0;
  if (flanged) {
    if (const SteelDataClass* s = SteelOf(m); s && s->materialSize()) {
      top = s->materialSize()->depth() - s->materialSize()->flangeDepth();
      bottom = s->materialSize()->flangeDepth();
    } else if (const TimberDataClass* t = TimberOf(m)) {
      top = t->GetactualDepth() - ProductTopHoleOffset(*t);
      bottom = ProductBottomHoleOffset(*t);
    }
  }
  const HoleReinforcementExtentTypeSet extent = r.extentType();
  if (extent != hret_End) {
    // Side plates run past the hole by the extension, and with end plates present by their
    // thickness as well. A 200 mm wide hole at 300 with an extension of 180 and 25 mm plates on
    // both needs 100 + 205 mm on the left, 5 mm more than there is, and is refused.
    const double e = r.extension() + (extent == hret_Both ? a : 0);
    if (x - halfW - e < 0) return QStringLiteral("The value for reinforcement Extension is too big (it exceeds LHE).");
    if (x + halfW + e > length)
      return QStringLiteral("The value for reinforcement Extension is too big (it exceeds RHE).");
    // Side plates lie above and below the hole, so in height they take up the plate thickness
    // beyond its half depth.
    if (flanged && y + halfD + a > top) return QStringLiteral("The Side reinforcement overlaps Top flange.");
    if (flanged && y - halfD - a < bottom) return QStringLiteral("The Side reinforcement overlaps Bottom flange.");
  }
  // End plates stand left and right of the hole, so along the member they need their thickness.
  // When there are end plates alone the extension lengthens them upwards and downwards, which is
  // why the flange checks apply to hret_End only; with both kinds it lengthens the side plates,
  // checked above.
  if (extent != hret_Side) {
    if (x - halfW - a < 0) return QStringLiteral("The End reinforcement overlaps LHE.");
    if (x + halfW + a > length) return QStringLiteral("The End reinforcement overlaps RHE.");
    if (flanged && extent == hret_End && y + halfD + r.extension() > top)
      return QStringLiteral("The End reinforcement overlaps Top flange.");
    if (flanged && extent == hret_End && y - halfD - r.extension() < bottom)
      return QStringLiteral("The End reinforcement overlaps Bottom flange.");
  }
  return QString();
}

// The result doesn't depend on showError, which only decides whether the text is shown, headed by
// the member's mark and the hole's name.
bool VeskCompMemberHoleClass::Validate(bool showError) {
  const QString text = ValidationText();
  if (text.isEmpty()) return true;
  if (showError) {
    const IVeskCompMember* m = member();
    ShowMessageNoDimmer((m ? m->markName() : QString()) + QStringLiteral(" - Member hole '") + name() +
                        QStringLiteral("' - ") + text);
  }
  return false;
}

bool VeskCompMemberHoleClass::ValidateReinforcement(QObject* owner, const VeskSystemDataClass* settings,
                                                    const QString& text, bool showError) {
  // A reinforcement that is not applied counts as valid without being asked, whatever its stored
  // values.
  return !p_Reinforcement->toApply() || p_Reinforcement->Validate(owner, settings, text, showError);
}

// ---- calculation ----

double VeskCompMemberHoleClass::CutArea(const SpanMaterialDataClass& data, SpanMaterialTypeSet family,
                                        double distance) const {
  // The area is what the member's cross-section loses at the given distance. A duct takes its own
  // shape out of it; a hole across the member takes a strip as deep or as wide as the hole,
  // through the material it passes.
  const double hd = depth();
  const int pieces = data.basicData.LaminateHorizontally ? data.basicData.NumHoriLams : data.basicData.NumVertLams;
  switch (holeData.HoleType) {
    case ht_AlongX: {
      // Any duct that is not round counts as its full rectangle, rounded corners and oval ends
      // included.
      if (!isCircle()) return hd * width();
      const double diameter = DiameterOnDistance(distance);
      return diameter * diameter * std::numbers::pi / 4;
    }
    case ht_AlongZ:
      if (family == smt_Concrete) return width() * hd;
      if (family == smt_Timber && !data.spanData.IsIBeam) return hd * data.basicData.Width * pieces;
      return hd * data.Web_thk() * pieces;
    case ht_AlongY: {
      if (!data.basicData.LaminateHorizontally) return hd * data.basicData.Depth * data.basicData.NumVertLams;
      // Pieces side by side with gaps: only what the hole crosses counts.
      const double m = actualPositionY() - hd / 2, t = actualPositionY() + hd / 2;
      const double w = data.basicData.Width, gap = data.basicData.Spacing, dd = data.designDepth();
      double a = 0;
      // Piece i runs from r to u across the section, and m to t is the hole. With 45 mm pieces 10
      // mm apart, the first two cover 0 to 45 and 55 to 100; a hole from 30 to 90 takes 15 from
      // the first and 35 from the second, so 50 of its 60 mm count. A piece lying wholly inside
      // the hole loses its full width.
      for (int i = 0; i < data.basicData.NumHoriLams; ++i) {
        const double r = (gap + w) * i, u = w * (i + 1) + gap * i;
        const bool mIn = m >= r && m <= u, tIn = t >= r && t <= u;
        // The whole hole lies within this piece, so no other piece can lose anything and the
        // search ends.
        if (mIn && tIn) return dd * hd;
        if (mIn)
          a += dd * (u - m);
        else if (tIn)
          a += dd * (t - r);
        else if (r >= m && u <= t)
          a += dd * (u - r);
      }
      return a;
    }
  }
  return 0;
}

// One hole takes the same path as several. Holes that share a distance should be passed in one
// list, not one call after another.
void VeskCompMemberHoleClass::UpdateSpanDataProperties(LoadAxisTypeSet axis, SpanMaterialDataClass& data,
                                                       double distance) const {
  UpdateSpanDataPropertiesOfHoles(axis, data, distance, {this});
}

namespace member_hole {

// What one hole takes from the section: its area, the height (or, about Y,
// the place across) of its centroid and its second moment about its own
// centroid.
struct HoleCut {
  double area = 0, at = 0, own = 0;
};

// The section left when every cut comes off at once: the area and first
// moment of what is left, then the second moment about its own centroid by
// parallel axes. `second` is taken about `centroid`, which it moves to.
bool RemoveCuts(const std::vector<HoleCut>& cuts, double& area, double& centroid, double& second) {
  // Take a section 100 wide and 200 deep: area 20000, centroid at 100. A cut of 4000 at height 150
  // leaves 16000 and a moment of 2000000 - 600000, so the centroid drops to 87.5. The second
  // moment first gains 20000 x 12.5² for the move to the new axis, then loses the cut's own value
  // and 4000 x 62.5².
  if (cuts.empty()) return true;
  double left = area, moment = area * centroid;
  for (const HoleCut& c : cuts) {
    left -= c.area;
    moment -= c.area * c.at;
  }
  // Written as a negated test so that a NaN area is refused too.
  if (!(left > 0)) return false;
  const double to = moment / left;
  double I = second + area * (centroid - to) * (centroid - to);
  for (const HoleCut& c : cuts) I -= c.own + c.area * (c.at - to) * (c.at - to);
  // The results are stored only here, so a refusal leaves the caller's values as they were.
  area = left;
  centroid = to;
  second = I;
  return true;
}

}  // namespace member_hole

void VeskCompMemberHoleClass::UpdateSpanDataPropertiesOfHoles(
    LoadAxisTypeSet axis, SpanMaterialDataClass& data, double distance,
    const std::vector<const VeskCompMemberHoleClass*>& holes) {
  using member_hole::HoleCut;
  // The first hole speaks for the whole list: its member supplies the span and material, and its
  // name goes into the message when no section is left.
  if (holes.empty() || !holes.front()) return;
  const VeskCompMemberHoleClass& first = *holes.front();
  const VeskCompMaterialDataClass* material = first.MaterialAt(first.SpanForDistance(distance), false);
  // The material decides the family; without one the record's own type fields do, with timber when
  // neither concrete nor steel is set.
  SpanMaterialTypeSet family = smt_Timber;
  if (material)
    family = material->spanMaterialType();
  else if (data.spanData.TypeOfConcrete != ct_NotDef)
    family = smt_Concrete;
  else if (data.spanData.TypeOfSteel != NotDef)
    family = smt_Steel;
  // Concrete records are left unchanged by holes.
  if (family == smt_Concrete) return;

  // Each use below comes before the branch stores its results, so a section that can't be
  // calculated leaves the record untouched.
  const auto halt = [&] {
    span_feature::HaltSectionChange(QStringLiteral("The hole '") + first.name() +
                                    QStringLiteral("' leaves no section to calculate."));
  };
  // Every hole at the point comes off the section together: a hole taken
  // from a section another already cut sees that section's centroid, not
  // the gross one. Worked out apart and stored only when what is left is a
  // section.
  std::vector<HoleCut> cuts;
  const double web = data.Web_thk();
  if (family == smt_Steel) {
    double csa = data.basicData.CSA;
    if (axis == lat_XAxis) {
      double cy = data.spanData.cy, ixx = data.Ixx();
      // A hole in steel goes through the web, so its own second moment is that of a strip as thick
      // as the web: 120 mm deep in a 10 mm web gives 10 x 120³ / 12 = 1440000.
      for (const VeskCompMemberHoleClass* h : holes)
        cuts.push_back(
            {h->CutArea(data, family, distance), double(h->actualPositionY()), web * std::pow(h->depth(), 3) / 12});
      // The centroid has to stay strictly between the bottom and the top, because the distances to
      // both edges are divisors in the modulus below.
      if (!member_hole::RemoveCuts(cuts, csa, cy, ixx) || !(cy > 0) || !(data.basicData.Depth - cy > 0) ||
          !span_feature::AllFinite({ixx, cy, csa}))
        return halt();
      data.setIxx(ixx);
      data.spanData.cy = cy;
      data.basicData.CSA = csa;
      data.spanData.CSA = csa;
      // The edge further from the centroid governs: in a 300 mm deep section with the centroid at
      // 140, the modulus is ixx / 160.
      data.spanData.Zexx = std::min(ixx / cy, ixx / (data.basicData.Depth - cy));
    } else {
      // About the vertical axis the web is taken as lying on the section's middle, so removing
      // part of it moves no centroid and needs no parallel axis term. Only the strip's own value
      // comes off: a 100 mm hole in a 10 mm web takes 100 x 10³ / 12, about 8333.
      const double cx = data.spanData.EffectiveWidth / 2;
      double iyy = data.spanData.Iyy;
      for (const VeskCompMemberHoleClass* h : holes) {
        csa -= h->CutArea(data, family, distance);
        iyy -= h->depth() * std::pow(web, 3) / 12;
      }
      if (!(cx > 0) || !span_feature::AllFinite({iyy, csa})) return halt();
      data.spanData.Cx = cx;
      data.basicData.CSA = csa;
      data.spanData.CSA = csa;
      data.spanData.Iyy = iyy;
      data.spanData.Zeyy = iyy / cx;
    }
    return;
  }

  // Timber. The record holds one counted piece where the pieces are not
  // joined (the checks multiply by NumberOf) and the whole where they are;
  // the holes come off the whole section, and the checks read the second
  // moment and modulus at a hole as NumHoriLams pieces.
  const int counted = std::max(data.basicData.NumberOf, 1);
  const int lams = std::max(data.basicData.NumHoriLams, 1);
  if (axis == lat_XAxis) {
    // Starts from the middle of the depth, not from a stored centroid, so the gross timber section
    // is taken as symmetrical.
    double cy = data.basicData.Depth / 2;
    // Scaled up to the whole section and divided again when stored. With NumberOf 3 and a recorded
    // area of 9000, the holes come off 27000; a cut of 6000 leaves 21000, stored as 7000.
    double csa = counted * data.basicData.CSA, ixx = counted * data.Ixx();
    for (const VeskCompMemberHoleClass* h : holes) {
      const double a = h->CutArea(data, family, distance), hd = h->depth();
      const double y = h->actualPositionY();
      switch (h->holeData.HoleType) {
        case ht_AlongX:
          // A circle's own second moment is pi r^4 / 4 (r at this distance
          // for a tapered duct).
          cuts.push_back({a, y,
                          h->isCircle() ? member_hole::CircleSecondMoment(h->DiameterOnDistance(distance) / 2)
                                        : h->width() * std::pow(hd, 3) / 12});
          break;
        case ht_AlongY: {
          // A strip 1.4 times the hole through the whole depth, about the
          // section's middle, where it moves no centroid.
          const double height = data.basicData.LaminateHorizontally
                                    ? data.designDepth()
                                    : data.basicData.Depth * std::max(data.basicData.NumVertLams, 1);
          // Comes straight off the totals and not through the list of cuts. RemoveCuts runs after
          // the loop, so it starts from totals already reduced by these strips, whatever the order
          // of the holes.
          csa -= 1.4 * a;
          ixx -= 1.4 * a * height * height / 12;
          break;
        }
        // For the other timber kinds a hole along Z removes nothing in this calculation, though
        // the values below are still stored.
        case ht_AlongZ:
          if (const TimberType kind = data.spanData.TypeOfTimber; kind == LVL || kind == MCL || kind == SST)
            cuts.push_back({a, y, data.spanData.EffectiveWidth * std::pow(hd, 3) / 12});
          break;
      }
    }
    // A hole that takes nothing still gives the net values the checks read.
    if (!member_hole::RemoveCuts(cuts, csa, cy, ixx) || !(cy > 0) || !(data.basicData.Depth - cy > 0) ||
        !span_feature::AllFinite({ixx, cy, csa}))
      return halt();
    data.spanData.cy = cy;
    data.spanData.Web_thk = data.spanData.EffectiveWidth;
    data.setIxx(ixx * lams / counted);
    data.basicData.CSA = csa / counted;
    data.spanData.Zexx = std::min(ixx / cy, ixx / (data.basicData.Depth - cy)) * lams / counted;
  } else {
    double cx = data.spanData.EffectiveWidth / 2;
    double iyy = data.spanData.Iyy, csa = data.basicData.CSA;
    // No stored value: the section taken as a round one of that width.
    if (std::fabs(iyy) <= 1e-6) iyy = member_hole::CircleSecondMoment(data.spanData.EffectiveWidth / 2);
    // Only ducts matter about this axis. If the list holds none, the function returns with the
    // record unchanged, self weight included.
    for (const VeskCompMemberHoleClass* h : holes) {
      if (h->holeData.HoleType != ht_AlongX) continue;
      // About the vertical axis a rectangular duct's own second moment is
      // depth x width^3 / 12 (its width lies across the bending).
      const double own = h->isCircle() ? member_hole::CircleSecondMoment(h->DiameterOnDistance(distance) / 2)
                                       : h->depth() * std::pow(h->width(), 3) / 12;
      // The lever arm is the place across the width, which is what actualPositionX gives for a
      // duct.
      cuts.push_back({h->CutArea(data, family, distance), double(h->actualPositionX()), own});
    }
    if (cuts.empty()) return;
    if (!member_hole::RemoveCuts(cuts, csa, cx, iyy) || !(cx > 0) || !(data.spanData.EffectiveWidth - cx > 0) ||
        !span_feature::AllFinite({iyy, cx, csa}))
      return halt();
    data.spanData.Cx = cx;
    data.spanData.Iyy = iyy;
    data.basicData.CSA = csa;
    // As about the other axis, the face further from the centroid gives the smaller modulus, and
    // that is the one kept.
    data.spanData.Zeyy = std::min(iyy / cx, iyy / (data.spanData.EffectiveWidth - cx));
  }
  // Every counted piece weighs, as in the record without the hole.
  if (material && material->timberData())
    data.basicData.DesSW = material->timberData()->DesignSelfWeight(1, counted * data.basicData.CSA);
}

// ---- drawing ----

bool VeskCompMemberHoleClass::UpdateDrawingPoints() {
  // The outline is built around (0, 0) from the hole's own sizes. Its height in the section is
  // added later by UpdateFacePoints, so a change of position needs no new outline.
  VeskCompMemberElementClass::UpdateDrawingPoints();
  const double d = depth(), w = width();
  VeskFaceClass* f = CreateAndAddFace();
  f->setFaceType(fct_For2DHole);
  if (shapeType() == est_Circle) {
    AddArcPointsToFace(*f, false, false, 0, 0, 360, 0, d / 2, false, 10);
  } else if (shapeType() == est_Oval) {
    AddEllipticArcToFace(*f, false, false, 0, 0, 360, 0, w / 2, d / 2, false, 10);
  } else if (roundCorner()) {
    // The clamp keeps neighbouring corners from overlapping: a hole 200 wide and 100 deep takes a
    // radius of at most 50, where its short sides become half circles.
    const double r = std::clamp(cornerRadius(), 0.0, cornerRadiusMax());
    // Starts at the lower end of the left edge. The four arcs follow from the upper left corner
    // round to the lower left one, which ends at this same point and closes the outline.
    f->CreateAndAddFacePoint(TPoint3D{float(-w / 2), float(-d / 2 + r), 0});
    AddArcPointsToFace(*f, false, false, -w / 2 + r, d / 2 - r, 180, 90, r, false, 10);
    AddArcPointsToFace(*f, false, false, w / 2 - r, d / 2 - r, 90, 0, r, false, 10);
    AddArcPointsToFace(*f, false, false, w / 2 - r, -d / 2 + r, 360, 270, r, false, 10);
    AddArcPointsToFace(*f, false, false, -w / 2 + r, -d / 2 + r, 270, 180, r, false, 10);
  } else {
    // The first corner is repeated at the end to close the outline.
    for (const TPointF& p : {TPointF{float(-w / 2), float(-d / 2)}, TPointF{float(-w / 2), float(d / 2)},
                             TPointF{float(w / 2), float(d / 2)}, TPointF{float(w / 2), float(-d / 2)},
                             TPointF{float(-w / 2), float(-d / 2)}})
      f->CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
  }
  // Has to follow the building of the faces: UpdateFacePoints pairs each face and point with its
  // copy by index, so the two lists must keep the same order.
  p_Unscaled.Clear();
  for (const auto& face : faceList()) {
    auto* copy = p_Unscaled.Add(std::make_unique<VeskFaceClass>(nullptr));
    face->PastePropertiesTo(copy, false);
  }
  return true;
}

void VeskCompMemberHoleClass::SetToRedraw() {
  // Also stops a request that comes back from the reinforcement while the flag is off below. As
  // the flag was on when this test passed, setting it to true at the end restores what was there.
  if (!modifySelf()) return;
  VeskCompMemberElementClass::SetToRedraw();
  // The reinforcement redraws without passing the request back up.
  setModifySelf(false);
  // Null while a snapshot is still filling the hole.
  if (p_Reinforcement) p_Reinforcement->SetToRedraw();
  setModifySelf(true);
}

// Each point is worked out from the unscaled copy, not from its present place, so repeated calls
// with new ratios don't add up. The height is scaled along with the shape: at a vertical ratio of
// 2 and no offset, a hole at 120 moves up by 240. Along the member nothing is added here.
void VeskCompMemberHoleClass::UpdateFacePoints(double verticalRatio, double horizontalRatio, double offset) {
  for (int i = 1; i <= faceList().count() && i <= p_Unscaled.count(); ++i) {
    VeskFaceClass& face = *faceList().GetItem(i);
    const VeskFaceClass& source = *p_Unscaled.GetItem(i);
    for (int j = 1; j <= face.numberOfFacePoints() && j <= source.numberOfFacePoints(); ++j) {
      VeskFacePointClass& p = *face.GetFacePoint(j);
      const VeskFacePointClass& s = *source.GetFacePoint(j);
      p.setX(float(horizontalRatio * s.X()));
      p.setY(float(verticalRatio * s.Y()));
    }
    face.Translate(TPoint3D{0, float(verticalRatio * (offset + actualPositionY())), 0});
  }
  // Keeps the ratios last used in the hole's record.
  holeData.HRatio = horizontalRatio;
  holeData.VRatio = verticalRatio;
}

TColor VeskCompMemberHoleClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  return compSettings().compData.HoleColor;
}

// In degrees from the member's start node to its end node, within -180 to 180: a member rising
// straight up gives 90. Missing nodes, or two nodes at the same place on the drawing, give 0.
double VeskCompMemberHoleClass::memberAngle() const {
  const IVeskCompMemberGeometry* g = memberGeometry();
  const VeskNodeClass* i = g ? g->INode() : nullptr;
  const VeskNodeClass* j = g ? g->JNode() : nullptr;
  if (!i || !j) return 0;
  const TPoint3D a = i->point(), b = j->point();
  if (std::fabs(b.X - a.X) <= 1e-6 && std::fabs(b.Y - a.Y) <= 1e-6) return 0;
  return std::atan2(double(b.Y - a.Y), double(b.X - a.X)) * 180 / std::numbers::pi;
}

void VeskCompMemberHoleClass::DrawReinforcementPlates(TVeskPaintBox& pb, const TVeskDrawSettings& settings) {
  const VeskCompHoleReinforcementClass& r = *p_Reinforcement;
  const IVeskCompMemberGeometry* g = memberGeometry();
  const VeskNodeClass* n = node();
  if (!g || !n) return;
  const double angle = memberAngle();
  const double c = r.actualDepth();
  // The distance from the node to the hole's centre, at right angles to the member. At an angle of
  // 0 the centre lies h above the node, at 90 degrees h to its left.
  const double h = g->BottomEdgeOnDistance(n->point()) + actualPositionY();
  const TPoint3D p = n->point();
  // The hole centre, moved across the member from its node.
  const double cx = p.X - SinDeg(angle) * h, cy = p.Y + CosDeg(angle) * h;
  // A plate on the back face is drawn in grey; one inside the hole has no back face and stays
  // black.
  const bool back = r.faceType() == hrft_Back && !r.penetration();
  const TColor colour = back ? TColor(0xC0C0C0) : clBlack;
  feature_drawing::PenAndBrushKeeper keep(pb);
  TVeskPen pen = pb.canvas().pen();
  pen.Color = colour;
  pb.canvas().setPen(pen);
  TVeskBrush hatch;
  hatch.Color = colour;
  // A PDF page takes no filled shapes.
  hatch.Style = settings.PrintToPDF ? bsClear : bsDiagCross;
  pb.canvas().setBrush(hatch);
  // A rectangle len long along u (degrees) and thick across, centred off
  // the hole centre by (along, across) in the member's frame.
  const auto plate = [&](double along, double across, double len, double thick, bool alongMember) {
    VeskFaceClass face(nullptr);
    const double hl = (alongMember ? len : thick) / 2, ht = (alongMember ? thick : len) / 2;
    for (const TPointF& q : {TPointF{float(-hl), float(-ht)}, TPointF{float(-hl), float(ht)}, TPointF{float(hl), float(ht)},
                             TPointF{float(hl), float(-ht)}, TPointF{float(-hl), float(-ht)}})
      face.CreateAndAddFacePoint(TPoint3D{q.X + float(along), q.Y + float(across), 0});
    // The corners are still relative to the hole's centre here, so the plate is turned first and
    // moved to its place afterwards.
    face.RotateZ(angle);
    face.Translate(TPoint3D{float(cx), float(cy), 0});
    DrawFaceOutlineOnPlane(pb, settings.PrintToPDF, face, number(), 0, nullptr);
    DrawFaceOnPaintBox(pb, false, face, number(), 0, nullptr);
  };
  const double hd = depth(), hw = width();
  if (isCircle() && r.penetration()) {
    // A ring: the hatched disc, then the hole inside it in the background.
    DrawEllipseOnPaintBox(pb, cx - hd / 2, cy + hd / 2, cx + hd / 2, cy - hd / 2);
    TVeskBrush paper;
    paper.Color = pb.color();
    paper.Style = hatch.Style == bsClear ? bsClear : bsSolid;
    pb.canvas().setBrush(paper);
    const double ri = std::max(0.0, (hd - c) / 2);
    DrawEllipseOnPaintBox(pb, cx - ri, cy + ri, cx + ri, cy - ri);
  } else {
    const HolePlateLengths l =
        HoleReinforcementPlateLengths(r.extentType(), r.penetration(), r.extension(), hd, hw, c);
    // A length of 0 means that the chosen extent has no plates of this kind.
    if (l.side > 0) {
      // The distance from the hole's centre to the middle of the plate. For a 200 mm deep hole and
      // 20 mm plates it is 110 outside, covering 100 to 120, and 90 for a penetrating plate,
      // covering 80 to 100.
      const double f = r.penetration() ? (hd - c) / 2 : (hd + c) / 2;
      plate(0, f, l.side, c, true);
      plate(0, -f, l.side, c, true);
    }
    if (l.end > 0) {
      const double f = r.penetration() ? (hw - c) / 2 : (hw + c) / 2;
      plate(f, 0, l.end, c, false);
      plate(-f, 0, l.end, c, false);
    }
  }
}

void VeskCompMemberHoleClass::DrawLinesAlongXY(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                               VeskObjectClass* selectedObject) {
  const IVeskCompMemberGeometry* g = memberGeometry();
  const VeskNodeClass* start = g ? g->INode() : nullptr;
  if (!g || !start) return;
  const TPointF origin{start->point().X, start->point().Y};
  const double angle = memberAngle();
  feature_drawing::PenAndBrushKeeper keep(pb);
  // The lines take the selected colour along with the first span at the hole.
  const bool highlight =
      feature_drawing::SpanShownSelected(dynamic_cast<const VeskObjectClass*>(firstSpanAtHole()), selectedObject);
  feature_drawing::SetLinePen(pb, feature_drawing::FeatureLineColour(settings, highlight), 1, psDot);
  // Points along and across the member, turned about its start.
  const auto line = [&](double x1, double y1, double x2, double y2) {
    const TPointF a = feature_drawing::TurnAbout(TPointF{float(origin.X + x1), float(origin.Y + y1)}, origin, angle);
    const TPointF b = feature_drawing::TurnAbout(TPointF{float(origin.X + x2), float(origin.Y + y2)}, origin, angle);
    DrawWorldLine(pb, nullptr, a.X, a.Y, b.X, b.Y);
  };
  // actualLocation serves both kinds: for a hole along Y it reads PositionX, so the edges are
  // taken at the hole's own place even where the member's depth changes.
  const TPoint3D at{float(actualLocation()), 0, 0};
  const double bottom = g->GetScaledDepth(pb, g->BottomEdgeOnDistance(at));
  const double top = g->GetScaledDepth(pb, g->TopEdgeOnDistance(at));
  if (holeType() == ht_AlongX) {
    const double h = bottom + g->GetScaledDepth(pb, actualPositionY());
    // d is half the size at the start and w half the size at the far end, so a tapered duct
    // appears as a trapezium. For a round duct without taper, width() returns the depth and the
    // two are equal.
    const double d = g->GetScaledDepth(pb, depth()) / 2, w = g->GetScaledDepth(pb, width()) / 2;
    const double x1 = actualLocation(), x2 = x1 + actualLength();
    line(x1, h + d, x2, h + w);
    line(x2, h + w, x2, h - w);
    line(x2, h - w, x1, h - d);
    line(x1, h - d, x1, h + d);
  } else {
    // Reads the depth for a circle even when it is tapered, where width() would give the diameter
    // of the other end.
    const double size = shapeType() == est_Circle || shapeType() == est_Square ? depth() : width();
    for (const double x : {actualPositionX() - size / 2, actualPositionX() + size / 2}) line(x, bottom, x, top);
  }
}

void VeskCompMemberHoleClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                     VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  // Holes along X or Y don't show their outline in this view, so the element's own DrawTo, which
  // draws the faces, is passed over in favour of the class above it, and dotted lines mark the
  // hole instead.
  if (holeType() != ht_AlongZ) {
    VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
    DrawLinesAlongXY(pb, settings, selectedObject);
    return;
  }
  // The plates are drawn first so that the hole's outline lies on top of them.
  if (p_Reinforcement->toApply() && compSettings().compData.ShowActualCrossSection)
    DrawReinforcementPlates(pb, settings);
  VeskCompMemberElementClass::DrawTo(pb, settings, selectedObject, cadData);
}

void VeskCompMemberHoleClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskCompMemberElementClass::BuildOpenGL(gl, settings);
  if (p_Reinforcement->toApply()) {
    // Recalculated at each build, so that the plates follow the hole's present sizes and place.
    p_Reinforcement->RecalculateDrawingData();
    p_Reinforcement->BuildOpenGL(gl, settings);
  }
}

// ---- persistence ----

void VeskCompMemberHoleClass::FixUp() {
  // The hole settles its link to its node before the reinforcement has its turn.
  VeskCompMemberElementClass::FixUp();
  p_Reinforcement->FixUp();
}

void VeskCompMemberHoleClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompMemberHoleClass*>(target);
  // A target of another class has received the general properties by now and gets nothing more;
  // pasting a hole onto itself stops here as well.
  if (!to || to == this) return;
  PasteElementDataFrom(to);
  // Goes through the setters so that the target is marked for whatever really changes. width() is
  // the effective width, so a square hole hands over its depth as the width.
  to->setToApply(toApply());
  to->setDepth(depth());
  to->setWidth(width());
  to->setLength(length());
  to->setPositionX(positionX());
  to->setPositionY(positionY());
  to->setLocation(location());
  to->setRotationAngle(rotationAngle());
  to->setHoleType(holeType());
  to->setShapeType(shapeType());
  to->setSourceType(sourceType());
  to->setHoleLabel(holeLabel());
  to->setSegments(segments());
  to->setApplyTaper(applyTaper());
  to->setRoundCorner(roundCorner());
  to->setCornerRadius(cornerRadius());
  p_Reinforcement->PastePropertiesTo(to->p_Reinforcement.get(), true);
}

void VeskCompMemberHoleClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Reinforcement->SaveIt(stream);
  VeskCompMemberElementClass::SaveItObjects(stream);
}

// The hole's record follows the element's in the stream, and RestoreIt reads them in the same
// order; changing one means changing the other.
void VeskCompMemberHoleClass::SaveIt(VeskMemoryStream& stream) {
  VeskCompMemberElementClass::SaveIt(stream);
  WriteSaveRecord(stream, holeData);
}

void VeskCompMemberHoleClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCompMemberElementClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, holeData, "VeskCompMemberHoleClass");
}

void VeskCompMemberHoleClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCompMemberElementClass::SaveXMLAttributes(attributes);
  using namespace feature_xml;
  // Values equal to their defaults are left out, and RestoreAttribute never sees a missing
  // attribute. The defaults named here must therefore match those a new hole starts with, or a
  // saved hole would come back different.
  if (!toApply()) attributes.AddBoolean(QStringLiteral("ToApply"), false);
  AddRealUnless(attributes, "PositionX", positionX(), 0.1);
  AddRealUnless(attributes, "PositionY", positionY(), 0.5);
  AddRealUnless(attributes, "Location", location(), 0);
  AddEnumUnless(attributes, "HoleType", holeType(), ht_AlongZ);
  AddEnumUnless(attributes, "ShapeType", shapeType(), est_Rectangle);
  AddEnumUnless(attributes, "SourceType", sourceType(), hst_User);
  if (!holeLabel().isEmpty()) attributes.AddText(QStringLiteral("HoleLabel"), holeLabel());
  if (segments() != 4) attributes.AddInteger(QStringLiteral("Segments"), segments());
  AddFlag(attributes, "ApplyTaper", applyTaper());
  AddFlag(attributes, "RoundCorner", roundCorner());
  // The spelling of this name is part of the saved form, and RestoreAttribute looks for the same
  // letters.
  AddRealUnless(attributes, "CorneRradius", cornerRadius(), 0);
  // The sizes are written whatever their value. The width is the effective one, so a square hole
  // saves its depth here.
  attributes.AddReal(QStringLiteral("Depth"), depth());
  attributes.AddReal(QStringLiteral("Width"), width());
  attributes.AddReal(QStringLiteral("Length"), length());
}

void VeskCompMemberHoleClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Reinforcement->SaveToXML(writer);
  VeskCompMemberElementClass::SaveXMLObjects(writer, progress);
}

void VeskCompMemberHoleClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go straight into the record without marking the hole as changed, and without range
  // checks, which are left to ValidationText. The label is decoded before it is cut, so an escaped
  // character counts as one of the eight.
  auto& h = holeData;
  if (VeskSameText(name, u"ToApply"))
    h.ToApply = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"PositionX"))
    h.PositionX = XMLTextToReal(value);
  else if (VeskSameText(name, u"PositionY"))
    h.PositionY = XMLTextToReal(value);
  else if (VeskSameText(name, u"Location"))
    h.Location = XMLTextToReal(value);
  else if (VeskSameText(name, u"HoleType"))
    h.HoleType = feature_xml::ReadEnum(value, h.HoleType);
  else if (VeskSameText(name, u"ShapeType"))
    h.ShapeType = feature_xml::ReadEnum(value, h.ShapeType);
  else if (VeskSameText(name, u"SourceType"))
    h.SourceType = feature_xml::ReadEnum(value, h.SourceType);
  else if (VeskSameText(name, u"HoleLabel"))
    h.HoleLabel.Assign(DecodeXMLText(value).left(8));
  else if (VeskSameText(name, u"Segments"))
    h.Segments = XMLTextToInteger(value);
  else if (VeskSameText(name, u"ApplyTaper"))
    h.ApplyTaper = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"RoundCorner"))
    h.RoundCorner = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"CorneRradius"))
    h.CorneRradius = XMLTextToReal(value);
  else
    VeskCompMemberElementClass::RestoreAttribute(name, value);
}

void VeskCompMemberHoleClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Takes the child over if it is the reinforcement; any other child goes on to the base class.
  if (feature_xml::TakeRestored(child, p_Reinforcement, this)) return;
  VeskCompMemberElementClass::RestoreObject(std::move(child));
}

// ---- drawing holes ----

VeskCompMemberDrawHoleClass::VeskCompMemberDrawHoleClass(VeskObjectClass* parent) : VeskCompMemberHoleClass(parent) {
  // With this flag off, SetToRedraw returns at once, so changing the values of a drawing hole
  // starts no redraw through it.
  setModifySelf(false);
  setModifyParent(false);
}

void VeskCompMemberDrawHoleClass::PlaceFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                                      VeskFaceClass& face) {
  const IVeskCompMemberGeometry* g = memberGeometry();
  const double pitch = g ? g->currentPitch() : 0;
  const double x = actualPositionX();
  // The base places the face first; the shift along the member is added to that. At a pitch of 30
  // degrees a position of 1000 moves the face by about 866 across and 500 up. Without a geometry
  // the pitch is 0 and the shift is level.
  VeskCompMemberHoleClass::PlaceFaceOnPaintBox(pb, settings, face);
  face.Translate(TPoint3D{float(x * CosDeg(pitch)), float(x * SinDeg(pitch)), 0});
}
