/*
 * Answers what a hole's editors may show, enable and accept, reading the hole and writing nothing
 * to it. Captions, visibility and enabling all derive from the hole's type, shape, taper, source
 * and reinforcement, so they have to be asked again after one of these changes. The range
 * functions build a TVeskNumberRule for a number box; those for positions and location also need
 * the typed text, because a number between 0 and 1 is judged as a fraction and not as millimetres.
 */
#include "VeskCompHoleEditRules.h"

#include <cmath>

#include "VeskCompHoleReinforcement.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompSectionDataEditor.h"

QStringList VeskCompHoleEditRules::TypeNames() {
  // The grid uses the hole type's enum value as index into this list and casts the chosen index
  // back, so the order must stay that of HoleTypeSet.
  return {QStringLiteral("Along X"), QStringLiteral("Along Y"), QStringLiteral("Along Z")};
}

QStringList VeskCompHoleEditRules::ShapeNames() {
  return {QStringLiteral("Round"), QStringLiteral("Square"), QStringLiteral("Duct"), QStringLiteral("Oval")};
}

QString VeskCompHoleEditRules::SourceName(const VeskCompMemberHoleClass& hole) {
  return hole.sourceType() == hst_Fastener ? QStringLiteral("Fastener") : QStringLiteral("User");
}

QString VeskCompHoleEditRules::ShapeName(const VeskCompMemberHoleClass& hole) {
  // A shape value past the end of the offered list reads "Strip", so such a hole still gets a name
  // although the list does not offer it.
  const int i = int(hole.shapeType());
  return i < ShapeNames().size() ? ShapeNames().at(i) : QStringLiteral("Strip");
}

QString VeskCompHoleEditRules::NameError(const VeskCompMemberClass& member, const VeskCompMemberHoleClass* hole,
                                         const QString& text) {
  const QString name = text.trimmed();
  if (name.isEmpty()) return QStringLiteral("No Hole name has been entered.");
  if (member.MemberHoleNameAlreadyExists(name, hole))
    return QStringLiteral("Hole name \"") + name + QStringLiteral("\" already exists.");
  return {};
}

bool VeskCompHoleEditRules::MayDelete(const VeskCompMemberHoleClass* hole) {
  // Null is allowed and gives false, so callers can pass the hole of a row that has none.
  return hole && hole->sourceType() == hst_User;
}

QString VeskCompHoleEditRules::PositionXCaption(const VeskCompMemberHoleClass& hole) {
  return hole.holeType() == ht_AlongX ? QStringLiteral("Position Z") : QStringLiteral("Position X");
}

bool VeskCompHoleEditRules::TaperShown(const VeskCompMemberHoleClass& hole) {
  return hole.holeType() == ht_AlongX && hole.isCircle();
}

QString VeskCompHoleEditRules::DepthCaption(const VeskCompMemberHoleClass& hole) {
  if (!hole.isCircle()) return QStringLiteral("Depth");
  // A taper needs both a round hole along X and the switch set; only then is the depth the first
  // of two diameters.
  return TaperShown(hole) && hole.applyTaper() ? QStringLiteral("Start diameter") : QStringLiteral("Diameter");
}

QString VeskCompHoleEditRules::WidthCaption(const VeskCompMemberHoleClass& hole) {
  return hole.isCircle() ? QStringLiteral("End diameter") : QStringLiteral("Width");
}

// A square needs one size only, so its width stays hidden. A tapered round hole uses the width box
// for its end diameter.
bool VeskCompHoleEditRules::WidthShown(const VeskCompMemberHoleClass& hole) {
  const ElementShapeTypeSet s = hole.shapeType();
  if (s == est_Rectangle || s == est_Oval) return true;
  return TaperShown(hole) && hole.applyTaper();
}

bool VeskCompHoleEditRules::CornerShown(const VeskCompMemberHoleClass& hole) {
  return hole.shapeType() == est_Square || hole.shapeType() == est_Rectangle;
}

VeskCompHoleEditRules::Enabling VeskCompHoleEditRules::EnablingOf(const VeskCompMemberHoleClass& hole) {
  Enabling e;
  if (hole.sourceType() == hst_Fastener) {
    // A fastener hole locks its position, size, corner switch and reinforcement switch; the
    // reinforcement flag is read again below.
    e.position = e.size = e.roundCorner = e.reinforcement = false;
  }
  e.cornerRadius = hole.roundCorner();
  // Only holes along Z get the reinforcement lists; for other types these flags keep their default
  // of false.
  if (hole.holeType() == ht_AlongZ) {
    const VeskCompHoleReinforcementClass* r = hole.reinforcement();
    const bool applied = r && r->toApply();
    // A fastener hole's switches stay off, its lists follow them.
    e.materials = applied;
    // Needs the reinforcement switch to be free as well, so it stays off for a fastener hole even
    // with reinforcement applied.
    e.penetration = applied && e.reinforcement;
    // Penetration rules out placement: a user hole with both applied has materials and penetration
    // enabled but placement off. Testing applied first also keeps a null r from being read.
    e.placement = applied && !r->penetration();
  }
  return e;
}

// The typed text picks the scale: 0.25 is taken as a fraction, while 1 or 50 is held against low
// and high in mm. Text that cannot be read falls through to the mm rule as well.
TVeskNumberRule VeskCompHoleEditRules::PositionRule(const QString& quantity, double low, double high,
                                                    const QString& typed) {
  double v = 0;
  // A fraction of the governing length, whatever the limits in mm.
  if (ReadVeskNumber(typed, v) && v > 0 && v < 1) {
    TVeskNumberRule fraction = TVeskNumberRule::Between(quantity, 0, 1);
    fraction.lowOpen = true;
    // The refusal still names the limits in mm, not 0 and 1.
    fraction.message = VeskRangeMessage(quantity, low, high);
    return fraction;
  }
  return TFormVeskCompSectionDataEditor::DataRange(quantity, low, high);
}

TVeskNumberRule VeskCompHoleEditRules::PositionXRule(const VeskCompMemberHoleClass& hole, const QString& typed) {
  return PositionRule(PositionXCaption(hole), hole.positionXMin(), hole.positionXMax(), typed);
}

TVeskNumberRule VeskCompHoleEditRules::PositionYRule(const VeskCompMemberHoleClass& hole, const QString& typed) {
  return PositionRule(QStringLiteral("Position Y"), hole.positionYMin(), hole.positionYMax(), typed);
}

TVeskNumberRule VeskCompHoleEditRules::DepthRule(const VeskCompMemberHoleClass& hole) {
  return TFormVeskCompSectionDataEditor::DataRange(hole.isCircle() ? QStringLiteral("Diameter") : QStringLiteral("Depth"),
                                                   hole.depthMin(), hole.depthMax());
}

TVeskNumberRule VeskCompHoleEditRules::WidthRule(const VeskCompMemberHoleClass& hole) {
  // The lower limit is a fixed 10; only the upper one comes from the hole.
  return TFormVeskCompSectionDataEditor::DataRange(QStringLiteral("Width"), 10, hole.widthMax());
}

TVeskNumberRule VeskCompHoleEditRules::CornerRadiusRule(const VeskCompMemberHoleClass& hole) {
  return TFormVeskCompSectionDataEditor::DataRange(QStringLiteral("Corner radius"), hole.cornerRadiusMin(),
                                                   hole.cornerRadiusMax());
}

TVeskNumberRule VeskCompHoleEditRules::LocationRule(const VeskCompMemberHoleClass& hole, const QString& typed) {
  return PositionRule(QStringLiteral("Location"), 0, hole.locationMax(), typed);
}

// Shares its upper limit with the location but takes no typed text, so the fraction reading of
// PositionRule does not apply.
TVeskNumberRule VeskCompHoleEditRules::LengthRule(const VeskCompMemberHoleClass& hole) {
  return TFormVeskCompSectionDataEditor::DataRange(QStringLiteral("Length"), 0, hole.locationMax());
}

TVeskNumberRule VeskCompHoleEditRules::ExtensionRule() {
  TVeskNumberRule r = TVeskNumberRule::Between(QStringLiteral("Extension"), 0, ExtensionMax);
  // Replaces the rule's own wording with one that names the upper limit; the range itself still
  // starts at 0.
  r.message = QStringLiteral("The value for Extension must be less than or equal to ") + VeskLimitText(ExtensionMax) +
              QStringLiteral(".");
  return r;
}
