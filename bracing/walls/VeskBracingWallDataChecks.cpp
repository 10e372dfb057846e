// A wall's plan angles and its input check.
#include <algorithm>

#include "VeskBracingFastener.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskStoreValue.h"
#include "VeskSystemData.h"

namespace {

// Counter-clockwise from east on plan (x = X, y = -Z), in (0, 360].
double PlanAngle(const VeskNodeClass* from, const VeskNodeClass* to) {
  // A missing node gives 360, the same value as a wall running due east, so a caller that must
  // tell the two apart has to test the nodes itself.
  if (!from || !to) return 360;
  const TPoint3D a = from->point(), b = to->point();
  const double angle = 360.0 - AngleOfVector(double(b.Z) - a.Z, double(b.X) - a.X);
  // Keeps due east at a single value: if the call returns 360 the difference is 0, and it is
  // handed back as 360.
  return angle <= 0 ? 360.0 : angle;
}

}  // namespace

// Validate and RecalculateFasteners both take the offset from here, so the limit that is checked
// and the distance that is laid out agree. Without system data, or without its bracing part, the
// offset is the one a default-constructed settings record holds.
std::int32_t BracingEndFastenerOffset(const VeskSystemDataClass* systemData) {
  const VeskBracingSystemDataClass* bracing = systemData ? systemData->bracingSystemData() : nullptr;
  return bracing ? bracing->bracingData.EndFastenerOffset : VeskBracingSystemDataSaveDataType{}.EndFastenerOffset;
}

double VeskBracingWallDataClass::wallAngle1() const { return PlanAngle(JNode(), INode()); }
double VeskBracingWallDataClass::wallAngle2() const { return PlanAngle(INode(), JNode()); }

// Here 0 stands for a wall that lacks a node, where the two functions above give 360.
double VeskBracingWallDataClass::wallAngle() const {
  if (!hasBothNodes()) return 0;
  const TPoint3D i = INode()->point(), j = JNode()->point();
  return AngleOfVector(double(j.X) - i.X, double(i.Z) - j.Z);
}

// SetModified runs only when VeskStoreValue reports true, so the result of the store decides
// whether the wall counts as changed.
void VeskBracingWallDataClass::setApplyFastener(bool value) {
  if (VeskStoreValue(wallData.ApplyFastener, value)) SetModified();
}

void VeskBracingWallDataClass::setFastenerSpacing(std::int32_t value) {
  if (VeskStoreValue(wallData.FastenerSpacing, value)) SetModified();
}

// Runs the numbered checks in order and collects messages; only the placement loop stops early,
// and the later checks run whatever it found. errorList may be null, in which case just the result
// and wallData.Valid tell the outcome.
bool VeskBracingWallDataClass::Validate(QStringList* errorList, bool addHeader,
                                        const VeskSystemDataClass* systemData) {
  bool valid = true;
  const QString head = QStringLiteral("Wall number ") + QString::number(number()) + QStringLiteral(" - ");
  // Each line once: a junction an opening overlaps is found on every face.
  const auto fail = [&](const QString& text) {
    // Cleared before the list is looked at, so a repeated message or a null list still makes the
    // wall invalid.
    valid = false;
    if (errorList && !errorList->contains(head + text)) errorList->append(head + text);
  };
  const auto num = [](std::int64_t n) { return QString::number(n); };

  // 1. Placement of each element, panels then openings, up to the first
  // element found invalid.
  std::vector<VeskBracingVoidClass*> elements;
  for (const auto& panel : p_Bracings) elements.push_back(panel.get());
  for (const auto& opening : p_Openings) elements.push_back(opening.get());
  // Held in 64 bits so that sums such as x + length below cannot overflow when the stored values
  // are near the 32-bit limits.
  const std::int64_t sx = startX(), ex = endX();
  for (VeskBracingVoidClass* v : elements) {
    // The element's own check writes to the same list first. The placement tests below still run
    // when it fails, so one element can add several messages.
    bool elementValid = v->Validate(errorList);
    // Each message says what is wrong with the element, then the field and
    // the limit it must keep.
    const QString element = v->ElementText() + QStringLiteral(" ");
    const auto elementFail = [&](const QString& text) {
      elementValid = false;
      if (errorList) errorList->append(head + element + text);
    };
    const auto mm = [&](std::int64_t n) { return num(n) + QStringLiteral(" mm"); };
    const std::int64_t x = v->positionX(), length = v->length();
    if (x < sx)
      elementFail(QStringLiteral("starts ") + mm(sx - x) + QStringLiteral(" before the wall's start: Position X should be >= ") +
                  mm(sx));
    // With the wall usable from 90 to 5000, a length of 5000 exceeds the 4910 available. At x =
    // 200 the limit quoted is min(4910, 4800) = 4800, which also fits from where the element
    // starts. A 600 long element at x = 4500 takes the other branch: it ends 100 past, with a
    // limit of 500.
    if (ex - sx < length)
      elementFail(QStringLiteral("is longer than the wall's ") + mm(ex - sx) + QStringLiteral(": Length should be <= ") +
                  mm(std::min(ex - sx, ex - x)));
    else if (ex - x < length)
      elementFail(QStringLiteral("ends ") + mm(x + length - ex) +
                  QStringLiteral(" past the wall's end: Length should be <= ") + mm(ex - x));
    // The top may slope, so the element's lower edge is compared with the top height at both its
    // ends. With a top of 2400 at one end and 1800 at the other, a Position Y of 2000 fails once,
    // by 200 mm. The clamp keeps the 64-bit distance within what TopHeightOnDistance takes.
    for (const std::int64_t at : {x, x + length}) {
      const std::int32_t top = TopHeightOnDistance(std::int32_t(std::clamp<std::int64_t>(at, INT32_MIN, INT32_MAX)));
      if (top < v->positionY())
        elementFail(QStringLiteral("starts ") + mm(v->positionY() - top) + QStringLiteral(" above the wall's top ") +
                    QStringLiteral("at ") + mm(at) + QStringLiteral(" along it: Position Y should be <= ") + mm(top));
    }
    // Elements after the first invalid one are not examined, so correcting it can bring up
    // messages for the next.
    if (!elementValid) {
      valid = false;
      break;
    }
  }

  // 2, 3. Overlaps.
  for (const auto& panel : p_Bracings)
    for (const auto& opening : p_Openings)
      if (panel->VoidOverlapping(*opening))
        fail(QStringLiteral("Bracing number ") + num(panel->number()) + QStringLiteral(" is overlapping Opening number ") +
             num(opening->number()));
  // Items count from 1, and k starts after i, so each pair of openings is tested once and no
  // opening is tested against itself.
  for (int i = 1; i <= p_Openings.count(); ++i)
    for (int k = i + 1; k <= p_Openings.count(); ++k)
      if (p_Openings.GetItem(i)->VoidOverlapping(*p_Openings.GetItem(k)))
        fail(QStringLiteral("Opening number ") + num(p_Openings.GetItem(i)->number()) +
             QStringLiteral(" is overlapping Opening number ") + num(p_Openings.GetItem(k)->number()));

  // 4. Junction studs inside an opening, face by face; a face's scan ends
  // at its first find.
  for (int face = wpt_FrontOut; face <= wpt_BackOut; ++face) {
    const VeskBracingWallStudRulesClass* rules = FindStudRules(WallPlaneTypeSet(face));
    if (!rules) continue;
    bool found = false;
    for (int o = 1; o <= p_Openings.count() && !found; ++o) {
      const VeskBracingWallOpeningClass* opening = p_Openings.GetItem(o);
      const std::int64_t from = opening->openingPositionX(), to = from + opening->openingLength();
      for (int j = 1; j <= rules->numberOfJunctions() && !found; ++j) {
        const VeskBracingJunctionClass* junction = rules->GetJunction(j);
        for (int r = 1; r <= junction->numberOfJunctionRows() && !found; ++r) {
          const std::int64_t d = junction->GetJunctionRow(r)->distance();
          // Both comparisons are strict: for an opening from 1000 to 1900, a junction row at 1000
          // or 1900 passes and one at 1001 fails.
          if (d > from && d < to) {
            found = true;
            fail(QStringLiteral("Opening number ") + num(opening->number()) +
                 QStringLiteral(" is overlapping with Junction from ") + junction->wallDescription());
          }
        }
      }
    }
  }

  // 5, 6. Tie-down fasteners.
  for (const auto& panel : p_Bracings)
    if (!panel->fastener())
      fail(QStringLiteral("Bracing number ") + num(panel->number()) + QStringLiteral(" has no tiedown fastener assigned "));
  // The wall's own group, fastener and spacing matter only while ApplyFastener is set; the panels'
  // fasteners above are required either way. A spacing equal to the offset passes.
  if (wallData.ApplyFastener) {
    if (!fastenerGroup()) fail(QStringLiteral("there is no Fastener group assigned "));
    if (!fastener()) fail(QStringLiteral("there is no Fastener assigned "));
    const std::int32_t offset = BracingEndFastenerOffset(systemData);
    if (wallData.FastenerSpacing < offset)
      fail(QStringLiteral("Value for Fastener spacing is NOT valid: it should be => ") + num(offset));
  }

  // The result is kept in the wall's data as well as returned. The header goes in last, at index
  // 0, so it stands above every message, including those the caller's list already held.
  wallData.Valid = valid;
  if (errorList && addHeader && !valid) errorList->insert(0, QStringLiteral("Input Data NOT valid: "));
  return valid;
}
