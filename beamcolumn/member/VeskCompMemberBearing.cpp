/*
 * Sizes, labels, checks, draws and saves the bearing at a rigid point of a member. The bearing
 * type decides the path: a fastener group has no length and hands its validation to the owned
 * fastener, while plates take their size from entered values, the settings or the member's
 * section. Most answers depend on ancestors, with the rigid data giving the axis and the member
 * giving section, pitch and supports, so the methods look these up on each call and have a
 * fallback when they are missing. The drawing first builds faces around the node, then scales them
 * and moves them to the member's edge.
 */
#include "VeskCompMemberBearing.h"

#include <cmath>

#include "MemberPartDrawing.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSystemData.h"
#include "VeskFace.h"
#include "VeskMaterialSystemData.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskNode.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompMemberBearingClass, VeskCompMemberElementClass)
VESK_CLASS_IMPL(VeskCompMemberBearingUpClass, VeskCompMemberBearingClass)
VESK_CLASS_IMPL(VeskCompMemberBearingDownClass, VeskCompMemberBearingClass)

namespace comp_bearing {

QString Whole(double value) { return FormatFloatDecimals(0, 0, value, 0); }
// Keeps decimals that matter and drops trailing zeros: 12 gives "12" and 3.75 gives "3.75".
QString General(double value) { return QString::number(value, 'g', 15); }

}  // namespace comp_bearing

VeskCompMemberBearingClass::VeskCompMemberBearingClass(VeskObjectClass* parent)
    : VeskCompMemberElementClass(parent), p_Fastener(std::make_unique<VeskCompFastenerClass>(this)) {
  // Zeroed first: a snapshot writes the padding as it lies.
  ResetRecordBytes(bearingData, [](auto& r) { VeskCompMemberBearingSaveDataTypeFields().ResetToDefaults(&r); });
}

VeskCompMemberBearingClass::~VeskCompMemberBearingClass() = default;

// Null when the parent is of another class; callers must allow for that.
VeskCompMemberRigidDataClass* VeskCompMemberBearingClass::rigidData() const {
  return dynamic_cast<VeskCompMemberRigidDataClass*>(parent());
}

bool VeskCompMemberBearingClass::onXAxis() const {
  const VeskCompMemberRigidDataClass* r = rigidData();
  // A bearing without rigid data counts as lying on the X axis.
  return !r || r->onXAxis();
}

void VeskCompMemberBearingClass::setHAlignement(HAlignementTypeSet value) {
  // An unchanged value returns before anything is marked, so setting the same value again causes
  // no recalculation. The other setters that mark the bearing follow the same rule.
  if (value == bearingData.HAlignement) return;
  bearingData.HAlignement = value;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskCompMemberBearingClass::setBearingType(BearingShapeTypeSet value) {
  if (value == bearingData.BearingType) return;
  bearingData.BearingType = value;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskCompMemberBearingClass::setToApply(bool value) {
  if (value == bearingData.ToApply) return;
  bearingData.ToApply = value;
  SetModified();
  SetToCalculate();
}

void VeskCompMemberBearingClass::setWidthString(const QString& value) {
  if (value == widthString()) return;
  // Assign keeps four characters at most, which is why setWidth tests the text size before it
  // comes here.
  bearingData.WidthString.Assign(value);
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

// ---- sizes ----

double VeskCompMemberBearingClass::length() const {
  switch (bearingData.BearingType) {
    case bst_Fastener:
      return 0;
    case bst_Circle:
      // A circle has one size, its diameter, which is held in the width text.
      return width();
    default:
      return elementData.Length > 0 ? elementData.Length : elementData.DefaultLength;
  }
}

double VeskCompMemberBearingClass::width() const {
  const QString text = widthString();
  // Trimming and upper-casing make "wid" count as "WID". Any other text is read as a number, and
  // text that is no number gives 0, which Validate then rejects for a plate.
  if (text.trimmed().toUpper() != QStringLiteral("WID")) {
    double value = 0;
    return TextToReal(text, value) ? value : 0;
  }
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  if (!member) return 0;
  const double at = baseDistance();
  return onXAxis() ? member->CrossSectionWidthOnDistance(at) : member->CrossSectionDepthOnDistance(at);
}

void VeskCompMemberBearingClass::setWidth(double value) {
  // Whole millimetres always fit the four characters of the text over the
  // valid range 1 .. 5000; anything longer would be cut to another width.
  const double whole = std::nearbyint(value);
  // Must stand before the cast: converting infinity or NaN to an integer is undefined in C++.
  if (!std::isfinite(whole)) return;
  const QString text = QString::number(qint64(whole));
  if (text.size() > 4) return;
  VeskCompMemberElementClass::setWidth(whole);
  setWidthString(text);
}

// Assigns the field directly with modifySelf switched off, then puts back the previous state
// instead of plain true, so a caller that had already switched it off finds it unchanged.
void VeskCompMemberBearingClass::setDepth(double value) {
  const bool self = modifySelf();
  setModifySelf(false);
  elementData.Depth = value;
  setModifySelf(self);
}

// Dividing by the cosine of the pitch turns the level length into the length along the member: 100
// mm at a cosine of 0.8 gives 125 mm. Without a member the cosine is taken as 1.
double VeskCompMemberBearingClass::pitchedLength() const {
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  const double c = member ? member->DCosPitch() : 1;
  // A vertical member has no pitched length to spread.
  return std::fabs(c) > 1e-9 ? length() / c : length();
}

// With 125 mm along the member, left alignement gives 0 here and 125 on the right, and right
// alignement the reverse. Centred, each side rounds 62.5 by itself, to even, and gives 62, so the
// two sides can differ from the full length by a millimetre.
double VeskCompMemberBearingClass::leftLength() const {
  const double l = pitchedLength();
  switch (bearingData.HAlignement) {
    case ha_Left: return 0;
    case ha_Right: return std::nearbyint(l);
    case ha_Center: break;
  }
  return std::nearbyint(l / 2);
}

double VeskCompMemberBearingClass::rightLength() const {
  const double l = pitchedLength();
  switch (bearingData.HAlignement) {
    case ha_Left: return std::nearbyint(l);
    case ha_Right: return 0;
    case ha_Center: break;
  }
  return std::nearbyint(l / 2);
}

bool VeskCompMemberBearingClass::isActive() const {
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  const VeskCompSupportClass* support = member ? member->FindSupportOnNode(node(), onXAxis()) : nullptr;
  return support && !support->isFree();
}

QString VeskCompMemberBearingClass::drawingStr() const {
  using comp_bearing::Whole;
  // Comes before the type test, so a bearing that is not applied reads "Web fix" whatever its
  // shape or fasteners.
  if (!bearingData.ToApply) return QStringLiteral("Web fix");
  if (bearingData.BearingType != bst_Fastener)
    return QStringLiteral("SBL = ") + Whole(length()) + QStringLiteral(" mm");
  const VeskCompFastenerClass& f = *p_Fastener;
  QString word;
  switch (f.fastenerType()) {
    case cft_Bolt: word = QStringLiteral("Bolt"); break;
    case cft_Nail: word = QStringLiteral("Nail"); break;
    case cft_Screw: word = QStringLiteral("Screw"); break;
    case cft_NailPlate: word = QStringLiteral("Nail Plate"); break;
    default: word = QStringLiteral("Web fix"); break;
  }
  QString text = word + QStringLiteral(" ");
  // The count is shown from two upwards: four bolts read "Bolt 4xM12x100", a single one "Bolt
  // M12x100".
  if (f.numberOf() > 1) text += QString::number(f.numberOf()) + QStringLiteral("x");
  if (f.fastenerType() == cft_Bolt) text += QStringLiteral("M");
  return text + Whole(f.shankDiameter()) + QStringLiteral("x") + Whole(f.shankLength());
}

QString VeskCompMemberBearingClass::sizeStr() const {
  using comp_bearing::General;
  using comp_bearing::Whole;
  const VeskCompMemberRigidDataClass* rigid = rigidData();
  // Without rigid data the bearing is described as one at a support.
  const MemberRigidDataTypeSet type = rigid ? rigid->rigidDataType() : mrd_Support;
  if (bearingData.BearingType == bst_Fastener) {
    if (type != mrd_Support && type != mrd_PointLoad && type != mrd_Spring && type != mrd_Xroller)
      return QStringLiteral("Undefined Web connect");
    const VeskCompFastenerClass& f = *p_Fastener;
    const int n = f.numberOf();
    const CompFastenerTypeSet ft = f.fastenerType();
    QString name = QString::fromLatin1(VeskCompFastenerTypeNames()[ft]);
    if (n > 1 && ft != cft_NailPlate) name += QStringLiteral("s");
    const double d = f.shankDiameter();
    QString text;
    if (ft == cft_Bolt) {
      // Four 12 mm bolts start with "4M12", followed by the type name in the plural.
      text = QString::number(n) + QStringLiteral("M") + General(d) + QStringLiteral(" ") + name;
    } else if (ft == cft_Nail) {
      text = QString::number(n) + QStringLiteral("x") + General(d) + QStringLiteral("Ø ") + name + QStringLiteral(" x") +
             General(f.shankLength()) + QStringLiteral(" Emb.");
    } else if (ft == cft_NailPlate) {
      text = QString::number(n) + QStringLiteral(" nails ") + name;
    } else if ((ft == cft_Screw || ft == cft_ScrewG) && d >= 10) {
      // Gauge and threads per inch: 14.10 is a 14 gauge screw of 10 tpi.
      const double gauge = std::trunc(d);
      // Rounding is needed because 14.10 has no exact binary form: the difference times 100 may
      // fall just below 10, and truncating would then give 9. Two such screws read "2x14g10tpi
      // Screws"; a plain 14 gives 0 and the tpi part is left out.
      const double tpi = std::nearbyint((d - gauge) * 100);
      text = QString::number(n) + QStringLiteral("x") + Whole(gauge) + QStringLiteral("g");
      if (tpi > 0) text += Whole(tpi) + QStringLiteral("tpi");
      text += QStringLiteral(" Screw");
      if (n > 1) text += QStringLiteral("s");
    } else {
      // Takes the remaining types, including screws with a value below 10, which is shown as a
      // diameter and not as a gauge.
      text = QString::number(n) + QStringLiteral("x") + Whole(d) + QStringLiteral("Ø ") + name;
    }
    if (f.platesBothSides() && ft != cft_Bolt) text += QStringLiteral(" both sides");
    return text;
  }
  const double l = length(), w = width();
  // Small sizes keep one decimal, since rounding would distort them: lengths up to 10 and widths
  // up to 5. A plate of 100 by 45 reads "100 x 45w".
  QString text = bearingData.BearingType == bst_Circle
                     ? (l > 10 ? Whole(l) : FormatFloatDecimals(1, 1, l, 0)) + QStringLiteral("Ø")
                     : (l > 10 ? Whole(l) : FormatFloatDecimals(1, 1, l, 0)) + QStringLiteral(" x ") +
                           (w > 5 ? Whole(w) : FormatFloatDecimals(1, 1, w, 0)) + QStringLiteral("w");
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  // The support material is added for beams alone, and just where a support with a material stands
  // at the node; otherwise the text ends with the size.
  if (type == mrd_Support && member && !member->isColumn())
    if (const VeskCompSupportClass* support = member->FindSupportOnNode(node(), onXAxis()))
      if (const VeskCompSupportMaterialClass* m = support->material()) {
        switch (m->materialType()) {
          case smt_Steel: text += QStringLiteral(" (Steel)"); break;
          case smt_Concrete: text += QStringLiteral(" (Conc)"); break;
          case smt_Timber:
            text += QStringLiteral("(") + m->timberGradeName() +
                    (m->orientationType() == sot_Perpendicular ? QStringLiteral(" Perp)") : QStringLiteral(" Par'l)"));
            break;
        }
      }
  return text;
}

void VeskCompMemberBearingClass::UpdateDefaultData(bool xAxis, const VeskSystemDataClass* settings) {
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  SpanMaterialTypeSet type = smt_Timber;
  // If there is no member, or no span material is found at this distance, the earlier default
  // length stays.
  if (!member || !member->FindSpanMaterialTypeAt(baseDistance(), xAxis, type)) return;
  // A setting of 0 or less means not set: the setting's own default then.
  const VeskMaterialSystemDataSaveDataType& m = RigidPartSettings(settings);
  static const VeskMaterialSystemDataSaveDataType defaults{};
  double value = 0, fallback = 0;
  switch (type) {
    case smt_Timber: value = m.TimberBearingLength; fallback = defaults.TimberBearingLength; break;
    case smt_Steel: value = m.SteelBearingLength; fallback = defaults.SteelBearingLength; break;
    case smt_Concrete: value = m.ConcreteBearingLength; fallback = defaults.ConcreteBearingLength; break;
  }
  // Sets the default and not the entered length, so length() uses it just while no length above 0
  // has been entered. A steel setting of 0, for instance, gives the built-in steel default.
  elementData.DefaultLength = value > 0 ? value : fallback;
}

bool VeskCompMemberBearingClass::Validate(const VeskObjectClass* owner, const VeskSystemDataClass* settings,
                                          bool showMessages, const QString& prefix) const {
  // Fasteners have their own rules; owner, settings and prefix are used on this path alone.
  if (bearingData.BearingType == bst_Fastener) return p_Fastener->Validate(owner, settings, showMessages, prefix);
  bool valid = true;
  // A circle skips the length test because its length is its width, which is tested below.
  if (bearingData.BearingType == bst_Rectangle) {
    const double l = length();
    if (l < 1 || l > 1000) {
      if (showMessages) ShowMessageNoDimmer(QStringLiteral("The Bearing length must be between 1 and 1000 mm."));
      valid = false;
    }
  }
  // "WID" is not range-checked, as that width comes from the member's section. The test of valid
  // also means that at most one plate message appears per call.
  if (valid && widthString().trimmed().toUpper() != QStringLiteral("WID")) {
    const double w = width();
    if (w < 1 || w > 5000) {
      if (showMessages) ShowMessageNoDimmer(QStringLiteral("The Bearing width must be between 1 and 5000 mm."));
      valid = false;
    }
  }
  return valid;
}

// ---- drawing ----

bool VeskCompMemberBearingClass::UpdateDrawingPoints() {
  VeskCompMemberElementClass::UpdateDrawingPoints();
  if (const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this))
    setDepth(member->crossSectionDepth() * 0.05);
  const float d = float(depth()), w = float(width()), l = float(leftLength()), r = float(rightLength());
  // The side view has its origin at the node: from -l to r along the member and from -d up to 0 in
  // depth. PlaceFaceOnPaintBox relies on the upper edge being at 0. The first point is repeated to
  // close the outline.
  VeskFaceClass* side = CreateAndAddFace();
  side->setFaceType(fct_For2D);
  for (const TPoint3D& p : {TPoint3D{-l, -d, 0}, TPoint3D{-l, 0, 0}, TPoint3D{r, 0, 0}, TPoint3D{r, -d, 0},
                            TPoint3D{-l, -d, 0}})
    side->CreateAndAddFacePoint(p);
  VeskFaceClass* plan = CreateAndAddFace();
  plan->setFaceType(fct_For3D);
  if (bearingData.BearingType == bst_Circle) {
    // The centre lies at w/2 - l, so the circle follows the alignement. With a diameter of 100 and
    // no pitch, centred gives 50 - 50 = 0, left gives 50 and right gives -50.
    AddArcPointsToFace(*plan, false, false, w / 2 - l, 0, 0, 360, w / 2, false, 10);
  } else {
    for (const TPoint3D& p : {TPoint3D{-l, -w / 2, 0}, TPoint3D{-l, w / 2, 0}, TPoint3D{r, w / 2, 0},
                              TPoint3D{r, -w / 2, 0}, TPoint3D{-l, -w / 2, 0}})
      plan->CreateAndAddFacePoint(p);
  }
  return true;
}

TColor VeskCompMemberBearingClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  const VeskCompSystemDataClass& s = compSettings();
  return onXAxis() ? s.compData.BearingXColor : s.compData.BearingYColor;
}

void VeskCompMemberBearingClass::ScaleFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings&,
                                                     VeskFaceClass& face) {
  member_part_drawing::ScaleToDrawnDepth(memberGeometry(), pb, depth(), face);
}

void VeskCompMemberBearingClass::PlaceFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings&,
                                                     VeskFaceClass& face) {
  const IVeskCompMemberGeometry* geometry = memberGeometry();
  const VeskNodeClass* n = node();
  if (!geometry || !n) return;
  const bool x = geometry->currentAxisIsX();
  const TPoint3D p = n->point();
  // The face hangs below its origin, so a plate over the member is raised by its own depth: with
  // the top edge at 300 and a depth of 15 the offset is 315 and the plate fills 300 to 315. A
  // plate under the member needs no such addition, since its upper edge already meets the member's
  // lower edge. On the Y axis the back and front edges take the place of top and bottom.
  const double height = isUp() ? depth() + (x ? geometry->TopEdgeOnDistance(p) : geometry->BackEdgeOnDistance(p))
                               : (x ? geometry->BottomEdgeOnDistance(p) : geometry->FrontEdgeOnDistance(p));
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  member_part_drawing::MoveByPitched(face, 0, geometry->GetScaledDepth(pb, height), member ? member->currentPitch() : 0);
}

// ---- persistence ----

void VeskCompMemberBearingClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompMemberElementClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompMemberBearingClass*>(target);
  if (!t || t == this) return;
  PasteElementDataFrom(t);
  t->setToApply(toApply());
  t->setDepth(depth());
  t->setWidthString(widthString());
  t->setSign(sign());
  t->setVerticalOffset(verticalOffset());
  t->setHorizontalOffset(horizontalOffset());
  t->setRotationAngle(rotationAngle());
  t->setHAlignement(HAlignement());
  t->setBearingType(bearingType());
  // A circle hands over no length, because its length follows from the width text already pasted.
  if (bearingType() == bst_Rectangle || bearingType() == bst_Fastener) t->setLength(length());
  p_Fastener->PastePropertiesTo(t->p_Fastener.get(), copyName);
}

void VeskCompMemberBearingClass::SaveIt(VeskMemoryStream& stream) {
  VeskCompMemberElementClass::SaveIt(stream);
  WriteSaveRecord(stream, bearingData);
}

void VeskCompMemberBearingClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCompMemberElementClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, bearingData, "VeskCompMemberBearingClass");
}

void VeskCompMemberBearingClass::SaveItObjects(VeskMemoryStream& stream) {
  // The fastener is written to each snapshot, ahead of the base's objects, whereas XML gets it
  // just when it has changed.
  p_Fastener->SaveIt(stream);
  VeskCompMemberElementClass::SaveItObjects(stream);
}

void VeskCompMemberBearingClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCompMemberElementClass::SaveXMLAttributes(attributes);
  // Writes the length in effect, so with nothing entered the file holds the default length, and a
  // fastener group writes 0.
  attributes.AddReal(QStringLiteral("Length"), length());
  VeskCompMemberBearingSaveDataTypeFields().SaveAttributes(&bearingData, attributes);
  // Written by hand, since the field table gives the width text no XML name; RestoreAttribute
  // reads it by hand as well.
  if (!widthString().isEmpty()) attributes.AddText(QStringLiteral("WidthString"), widthString());
}

// Fills the record directly instead of using the setters, so these fields do not mark the bearing
// as modified while loading. "IsApplied" is accepted as a second name for ToApply.
void VeskCompMemberBearingClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"IsApplied"))
    bearingData.ToApply = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"WidthString"))
    bearingData.WidthString.Assign(DecodeXMLText(value));
  else if (!VeskCompMemberBearingSaveDataTypeFields().RestoreAttribute(&bearingData, name, value))
    VeskCompMemberElementClass::RestoreAttribute(name, value);
}

void VeskCompMemberBearingClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // When no fastener is written, reading the file leaves the one made by the constructor in place.
  if (p_Fastener->hasChanged()) p_Fastener->SaveToXML(writer);
  VeskCompMemberElementClass::SaveXMLObjects(writer, progress);
}

void VeskCompMemberBearingClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The class test makes the static_cast below valid, and a null child goes on to the base class.
  if (child && child->IsA(VeskCompFastenerClass::StaticClassInfo())) {
    child->setParent(this);
    // Takes over ownership and destroys the previous fastener, so a pointer obtained earlier from
    // fastener() must not be used after this.
    p_Fastener.reset(static_cast<VeskCompFastenerClass*>(child.release()));
    p_Fastener->ApplyWasherDefaultOfFiles();
    return;
  }
  VeskCompMemberElementClass::RestoreObject(std::move(child));
}

// The up and down classes share all behaviour except isUp(), which decides in PlaceFaceOnPaintBox
// on which edge of the member the plate is drawn.
VeskCompMemberBearingUpClass::VeskCompMemberBearingUpClass(VeskObjectClass* parent)
    : VeskCompMemberBearingClass(parent) {}

VeskCompMemberBearingDownClass::VeskCompMemberBearingDownClass(VeskObjectClass* parent)
    : VeskCompMemberBearingClass(parent) {}
