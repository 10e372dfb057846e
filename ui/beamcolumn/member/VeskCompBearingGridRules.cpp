/*
 * Turns a beam/column member's list of rigid data points into grid rows and applies edits back to
 * the points, for one axis and one of its two bearing sets. Reads go through count, point and
 * bearing, so the axis and set given to the constructor decide what the other methods see. Text
 * entries pass a Check method first, and the matching Set method stores only what was accepted.
 * Adding, moving or removing a point goes through the member, which is then marked with
 * SetToCalculate. A sort can change a point's row, so points are handled by pointer and RowOf
 * finds the row again. p_ValidEntry records whether the last placement stands; the methods here
 * only set it, and acting on it is left to the caller.
 */
#include "VeskCompBearingGridRules.h"

#include <cmath>

#include "VeskCompCommonDataCollection.h"
#include "VeskCompFastener.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompResultTypes.h"
#include "VeskCompSteelWebStiffnerDimensionsCollection.h"
#include "VeskCompSupport.h"
#include "VeskCompTimberWebStiffnerDimensionsCollection.h"
#include "VeskNumberEntry.h"
#include "VeskTextUtils.h"

namespace {
// A value that is not finite shows as 0, so no "nan" or "inf" reaches a cell; 89.6 shows as "90".
QString Whole(double v) { return QString::asprintf("%.0f", std::isfinite(v) ? v : 0.0); }
// A stiffener size not set yet (the model keeps -1) shows blank.
QString OneDecimal(double v) { return std::isfinite(v) && v > 0 ? QString::asprintf("%.1f", v) : QString(); }
}  // namespace

// The code is the index into the table, so the order of the names must follow the type's values.
// Code 3 has an empty name and, like a code outside 0 to 5, shows blank.
QString RigidDataTypeName(int code) {
  static const char* const names[] = {"Support", "Apply load", "User defined", "", "Axial", "Xroller"};
  return code >= 0 && code < 6 ? QLatin1String(names[code]) : QString();
}

// CellText passes the bearing's type straight in as the index, so a new shape needs its name at
// the position of its value.
QString BearingShapeName(int code) {
  static const char* const names[] = {"Round", "Square", "Rectangle", "Strip", "Fastener"};
  return code >= 0 && code < 5 ? QLatin1String(names[code]) : QString();
}

QString BearingAlignmentName(int code) {
  static const char* const names[] = {"Left", "Center", "Right"};
  return code >= 0 && code < 3 ? QLatin1String(names[code]) : QString();
}

VeskCompBearingGridRules::VeskCompBearingGridRules(VeskCompMemberClass* member, bool xSet, bool upData)
    : p_Member(member), p_XSet(xSet), p_UpData(upData) {}

// Without a member the count is 0, so loops over the rows do nothing and point() gives none for
// any row.
int VeskCompBearingGridRules::count() const { return p_Member ? p_Member->GetNumberOfMemberXYRigidData(p_XSet) : 0; }

VeskCompMemberRigidDataClass* VeskCompBearingGridRules::point(int row) const {
  // Rows start at 0 but the member's list is read from 1, so row 0 is item 1.
  return row >= 0 && row < count() ? p_Member->GetMemberXYRigidData(p_XSet, row + 1) : nullptr;
}

// Compares pointers, not distances, so two points standing on the same place are still told apart.
// Gives -1 for a point that is not in this axis's list.
int VeskCompBearingGridRules::RowOf(const VeskCompMemberRigidDataClass* p) const {
  for (int row = 0; row < count(); ++row)
    if (point(row) == p) return row;
  return -1;
}

// The one place where a point is resolved to the down or up bearing; a null point gives a null
// bearing, which several setters rely on as their only check.
VeskCompMemberBearingClass* VeskCompBearingGridRules::bearing(const VeskCompMemberRigidDataClass* p) const {
  return p ? (p_UpData ? p->bearingUp() : p->bearingDown()) : nullptr;
}

// The row serves only the number column; everything else comes from the point itself. The two
// apply columns have no text and fall to the blank default.
QString VeskCompBearingGridRules::CellText(const VeskCompMemberRigidDataClass* p, int row, int column) const {
  if (!p) return QString();
  VeskCompMemberBearingClass* b = bearing(p);
  VeskCompMemberWebStiffnerClass* s = p->webStiffner();
  switch (column) {
    case bc_Number: return QString::number(row + 1);
    case bc_Distance: return Whole(p->baseDistance());
    case bc_Type: return RigidDataTypeName(p->rigidDataType());
    case bc_Support: {
      const MemberRigidDataTypeSet t = p->rigidDataType();
      if (t != mrd_Support && t != mrd_None && t != mrd_Spring) return QString();
      VeskCompMemberSupportClass* support = p_Member->FindMemberSupportOnDistance(p->baseDistance());
      if (!support) return QString();
      // With a cantilever on the left the shown number is one lower than the support's own, so
      // support 2 shows as "1".
      const int number = support->number() - (p_Member->isCantileverLeft(p_Member->usesXLists()) ? 1 : 0);
      return QString::number(number);
    }
    case bc_Shape: return BearingShapeName(b->bearingType());
    case bc_Length: return b->bearingType() == bst_Rectangle ? Whole(b->length()) : QString();
    case bc_Width: return b->bearingType() == bst_Fastener ? QString() : b->widthString();
    case bc_Align: return BearingAlignmentName(b->HAlignement());
    case bc_Prop: return b->bearingType() == bst_Fastener ? QStringLiteral("...") : QString();
    case bc_StiffMaterial: {
      static const char* const names[] = {"Timber", "Steel", "Concrete"};
      const int m = int(p->spanMaterialType());
      return m >= 0 && m < 3 ? QLatin1String(names[m]) : QString();
    }
    case bc_StiffWidth: return OneDecimal(s->width());
    // The stiffener's thickness is held in its length field; SetStiffenerSize writes it to the
    // same place.
    case bc_StiffThickness: return OneDecimal(s->length());
    default: return QString();
  }
}

// Follows the same conditions as the cells and setters: the distance opens only for the type
// SetDistance accepts, and the length only for the shape whose length CellText shows. The
// stiffener cells, its apply box included, open only while the stiffener is active.
bool VeskCompBearingGridRules::CellEditable(const VeskCompMemberRigidDataClass* p, int column) const {
  if (!p) return false;
  const BearingShapeTypeSet shape = bearing(p)->bearingType();
  switch (column) {
    case bc_Distance: return p->rigidDataType() == mrd_UserDefined;
    case bc_Shape:
    case bc_Align:
    case bc_Apply: return true;
    case bc_Length: return shape == bst_Rectangle;
    case bc_Width: return shape != bst_Fastener;
    case bc_Prop: return shape == bst_Fastener;
    case bc_StiffMaterial:
    case bc_StiffWidth:
    case bc_StiffThickness:
    case bc_StiffApply: return p->webStiffner()->isActive();
    default: return false;
  }
}

QString VeskCompBearingGridRules::LengthHeading(const VeskCompMemberRigidDataClass* p) const {
  return p && bearing(p)->bearingType() == bst_Rectangle ? QStringLiteral("Length") : QString();
}

QString VeskCompBearingGridRules::WidthHeading(const VeskCompMemberRigidDataClass* p) const {
  return p && bearing(p)->bearingType() == bst_Circle ? QStringLiteral("Diameter") : QStringLiteral("Width");
}

// Only a point of the same type blocks a place, and the point itself is skipped so that it can be
// entered again where it stands. With a user-defined point at 1200, another user-defined one is
// refused there, while a point of a different type at 1200 does not matter.
bool VeskCompBearingGridRules::DistanceTaken(const VeskCompMemberRigidDataClass* p, double distance) const {
  for (int row = 0; row < count(); ++row) {
    VeskCompMemberRigidDataClass* other = point(row);
    if (other != p && other->rigidDataType() == p->rigidDataType() &&
        std::fabs(other->baseDistance() - distance) <= 1e-6)
      return true;
  }
  return false;
}

// Tests run in order: readable and not negative, within the base, then free. With a base of 6000,
// both 0 and 6000 pass and 6000.5 is refused. A null point skips the last test, which needs a type
// to compare.
bool VeskCompBearingGridRules::CheckDistance(const VeskCompMemberRigidDataClass* p, const QString& text,
                                             double& value, QString& message) const {
  message.clear();
  const double base = p_Member ? p_Member->base() : 0;
  // A point stands on the member: not before its start, not past its end,
  // never at a place that is not a number.
  if (!ReadVeskNumber(text.trimmed(), value) || value < 0) {
    message = VeskRangeMessage(QStringLiteral("Distance"), 0, base);
    return false;
  }
  if (value > base) {
    message = QStringLiteral("The Distance must be less than ") + VeskLimitText(base) + QStringLiteral(" mm.");
    return false;
  }
  if (p && DistanceTaken(p, value)) {
    message = QStringLiteral("Member reaction data already exists on this position.");
    return false;
  }
  return true;
}

void VeskCompBearingGridRules::PlaceAt(VeskCompMemberRigidDataClass* p, double distance, bool sort) {
  // The distance is horizontal; the node stands along the pitched member.
  const double cosPitch = p_Member->DCosPitch();
  // Dividing by the cosine turns the horizontal distance into one along the member: 2000 at a
  // cosine of 0.8 becomes 2500. A nearly vertical member would divide by about zero, so there the
  // distance is used as it is.
  const double along = std::fabs(cosPitch) > 1e-9 ? distance / cosPitch : distance;
  p_Member->UpdateRigidDataNodes(p_XSet, p, p_Member->PointAlongMember(along), sort);
  p_Member->SetToCalculate();
}

// A refusal leaves the point where it was and clears the valid flag. The message is written only
// by CheckDistance, so it stays untouched for a null point or one that is not user-defined.
bool VeskCompBearingGridRules::SetDistance(VeskCompMemberRigidDataClass* p, const QString& text, QString& message) {
  double value = 0;
  if (!p || p->rigidDataType() != mrd_UserDefined || !CheckDistance(p, text, value, message)) {
    p_ValidEntry = false;
    return false;
  }
  // The axis's selection is cleared first, so the moved point can be selected on its own once the
  // sort has given it its row.
  p_Member->SetRigidDataSelected(p_XSet, false);
  PlaceAt(p, value, true);
  p->setSelected(true);
  p_ValidEntry = true;
  return true;
}

bool VeskCompBearingGridRules::CheckLength(const QString& text, double& value, QString& message) {
  message.clear();
  if (ReadVeskNumber(text.trimmed(), value) && value >= 1 && value <= 1000) return true;
  message = VeskBoundsMessage(QStringLiteral("The Bearing length must be between "), 1, 1000);
  // The last character of the finished message is taken off so that the unit can follow the upper
  // limit.
  message.chop(1);
  message += QStringLiteral(" mm.");
  return false;
}

bool VeskCompBearingGridRules::SetLength(VeskCompMemberRigidDataClass* p, const QString& text, QString& message) {
  double value = 0;
  if (!p || !CheckLength(text, value, message)) return false;
  bearing(p)->setLength(value);
  return true;
}

// Both limits are included. The word is tested before the number because it would not read as one.
bool VeskCompBearingGridRules::CheckWidth(const QString& text, QString& message) {
  message.clear();
  const QString t = text.trimmed();
  if (t.compare(QStringLiteral("WID"), Qt::CaseInsensitive) == 0) return true;
  double value = 0;
  if (!ReadVeskNumber(t, value)) return false;
  if (value >= 1 && value <= 5000) return true;
  message = QStringLiteral("The Bearing width must be between 1 and 5000 mm.");
  return false;
}

// The width is kept as text rather than as a number, which lets "WID" be stored in the same field.
bool VeskCompBearingGridRules::SetWidth(VeskCompMemberRigidDataClass* p, const QString& text, QString& message) {
  if (!p || !CheckWidth(text, message)) return false;
  // The stored text holds four characters, as typed.
  bearing(p)->setWidthString(text.trimmed().left(4));
  return true;
}

void VeskCompBearingGridRules::SetShape(VeskCompMemberRigidDataClass* p, int code,
                                        const VeskSystemDataClass* settings) {
  VeskCompMemberBearingClass* b = bearing(p);
  if (!b || code < bst_Circle || code > bst_Fastener) return;
  // The old shape has to be tested before it is overwritten, and the chosen shape is set last so
  // that it stands whatever the defaults put in. Choosing Fastener again on a fastener bearing
  // also reloads the defaults.
  if (b->bearingType() == bst_Fastener) b->UpdateDefaultData(p_XSet, settings);
  b->setBearingType(BearingShapeTypeSet(code));
}

void VeskCompBearingGridRules::SetAlignment(VeskCompMemberRigidDataClass* p, int code) {
  // A null point gives no bearing, and a code outside left to right is ignored, so the cast only
  // sees values in range.
  if (VeskCompMemberBearingClass* b = bearing(p); b && code >= ha_Left && code <= ha_Right)
    b->setHAlignement(HAlignementTypeSet(code));
}

void VeskCompBearingGridRules::SetApply(VeskCompMemberRigidDataClass* p, bool apply) {
  if (VeskCompMemberBearingClass* b = bearing(p)) b->setToApply(apply);
}

// Item 0 is timber and item 1 steel; any other item leaves the material alone. The material and
// the stiffener belong to the point, not to a bearing, so a change made for one set shows in the
// other set too.
void VeskCompBearingGridRules::SetStiffenerMaterial(VeskCompMemberRigidDataClass* p, int item) {
  if (p && (item == 0 || item == 1)) p->setSpanMaterialType(item == 0 ? smt_Timber : smt_Steel);
}

void VeskCompBearingGridRules::SetStiffenerSize(VeskCompMemberRigidDataClass* p, int column, double size) {
  // Sizes that are zero, negative or not finite are dropped, so an entry cannot put back the -1
  // that marks a size not set.
  if (!p || !std::isfinite(size) || size <= 0) return;
  if (column == bc_StiffWidth)
    p->webStiffner()->setWidth(size);
  else if (column == bc_StiffThickness)
    p->webStiffner()->setLength(size);
}

void VeskCompBearingGridRules::SetStiffenerApply(VeskCompMemberRigidDataClass* p, bool apply) {
  if (p) p->webStiffner()->setToApply(apply);
}

// The material selects the collection. Without a library, or for a material other than timber and
// steel, there is none and StiffenerSizes returns an empty list.
VeskDimensionsCollectionClass* VeskCompBearingGridRules::StiffenerCollection(
    const VeskCompMemberRigidDataClass* p) const {
  if (!p || !library) return nullptr;
  if (p->spanMaterialType() == smt_Timber) return library->timberWebStiffnerDimensionsCollection();
  if (p->spanMaterialType() == smt_Steel) return library->steelWebStiffnerDimensionsCollection();
  return nullptr;
}

QList<double> VeskCompBearingGridRules::StiffenerSizes(const VeskCompMemberRigidDataClass* p, int column) const {
  QList<double> sizes;
  VeskDimensionsCollectionClass* c = StiffenerCollection(p);
  if (!c) return sizes;
  // The collection's depths are the stiffener widths, its widths the thicknesses.
  if (column == bc_StiffWidth)
    for (int i = 1; i <= c->numberOfDepths(); ++i) sizes << c->GetDepth(i)->size();
  else
    for (int i = 1; i <= c->numberOfWidths(); ++i) sizes << c->GetWidth(i)->size();
  return sizes;
}

// Shared by Add and Insert, which check the member before calling; there is no check here.
VeskCompMemberRigidDataClass* VeskCompBearingGridRules::NewPointAt(double distance,
                                                                   const VeskSystemDataClass* settings) {
  const double cosPitch = p_Member->DCosPitch();
  const double along = std::fabs(cosPitch) > 1e-9 ? distance / cosPitch : distance;
  VeskCompMemberRigidDataClass* p = p_Member->CreateAndAddMemberRigidData(p_XSet, p_Member->PointAlongMember(along));
  // The type is set before the defaults are loaded, and the list is sorted only when the point is
  // complete.
  p->setRigidDataType(mrd_UserDefined);
  p->UpdateDefaultData(p_XSet, settings);
  p_Member->SortRigidData(p_XSet);
  p_Member->SetToCalculate();
  return p;
}

// The new point starts at distance 0 and is added even if that place is taken. DistanceTaken
// passes over the new point itself, so only another user-defined point at 0 makes the entry
// invalid.
VeskCompMemberRigidDataClass* VeskCompBearingGridRules::Add(const VeskSystemDataClass* settings) {
  if (!p_Member) return nullptr;
  VeskCompMemberRigidDataClass* p = NewPointAt(0, settings);
  p_ValidEntry = !DistanceTaken(p, 0);
  return p;
}

VeskCompMemberRigidDataClass* VeskCompBearingGridRules::Copy(const VeskCompMemberRigidDataClass* current) {
  if (!p_Member || !current) return nullptr;
  const double at = current->baseDistance();
  const double cosPitch = p_Member->DCosPitch();
  const double along = std::fabs(cosPitch) > 1e-9 ? at / cosPitch : at;
  VeskCompMemberRigidDataClass* p = p_Member->CreateAndAddMemberRigidData(p_XSet, p_Member->PointAlongMember(along));
  const_cast<VeskCompMemberRigidDataClass*>(current)->PastePropertiesTo(p, false);
  // Set after the paste so that the copy is user-defined whatever the original's type was; only
  // then does SetDistance agree to move it.
  p->setRigidDataType(mrd_UserDefined);
  p_Member->SortRigidData(p_XSet);
  p_Member->SetToCalculate();
  // The copy stands on the other's place until it is moved.
  p_ValidEntry = false;
  return p;
}

VeskCompMemberRigidDataClass* VeskCompBearingGridRules::Insert(const VeskCompMemberRigidDataClass* current,
                                                               const VeskSystemDataClass* settings,
                                                               QString& message) {
  message.clear();
  if (!p_Member || !current) return nullptr;
  const double d = p_Member->GetRigidDataInsertDistanceIn(p_XSet, current);
  // Written as a negated comparison so that a distance that is not a number is refused along with
  // zero and negative ones.
  if (!(d > 0)) {
    message = QStringLiteral("There is no enough space to insert new support.");
    return nullptr;
  }
  return NewPointAt(d, settings);
}

// The valid flag is set again because the point removed may be the one whose entry was refused,
// such as a copy not yet moved.
void VeskCompBearingGridRules::Remove(VeskCompMemberRigidDataClass* p) {
  if (!p_Member || !p) return;
  p_Member->RemoveMemberRigidData(p_XSet, p);
  p_Member->SetToCalculate();
  p_ValidEntry = true;
}

void VeskCompBearingGridRules::Clear() {
  if (!p_Member) return;
  p_Member->ClearRigidData(p_XSet);
  p_Member->SetToCalculate();
  p_ValidEntry = true;
}

// Returns false only when there is no current point or the column cannot be applied. It returns
// true, and marks the member, even if no other point matched.
bool VeskCompBearingGridRules::ApplySameValueToAll(int column, const VeskCompMemberRigidDataClass* current,
                                                   bool onlySameType) {
  if (!current || (column != bc_Shape && column != bc_Length && column != bc_Width && column != bc_Prop))
    return false;
  VeskCompMemberBearingClass* from = bearing(current);
  for (int row = 0; row < count(); ++row) {
    VeskCompMemberRigidDataClass* p = point(row);
    if (p == current) continue;
    const bool sameType = p->rigidDataType() == current->rigidDataType();
    // The shape alone may cross types, and only when onlySameType is false. From a Support point,
    // the shape can then reach a user-defined point, but a length cannot.
    if ((onlySameType || column != bc_Shape) && !sameType) continue;
    VeskCompMemberBearingClass* to = bearing(p);
    switch (column) {
      case bc_Shape: to->setBearingType(from->bearingType()); break;
      // The length is stored whatever the target's shape; its cell shows it only if that bearing
      // is a Rectangle.
      case bc_Length: to->setLength(from->length()); break;
      case bc_Width: to->setWidthString(from->widthString()); break;
      case bc_Prop: from->fastener()->PastePropertiesTo(to->fastener(), false); break;
      default: break;
    }
  }
  p_Member->SetToCalculate();
  return true;
}

// Copies one way, from this grid's set over the other, replacing what the paste covers there.
// Stiffeners are held once per point and need no copying.
void VeskCompBearingGridRules::CopyToOtherSet() {
  for (int row = 0; row < count(); ++row) {
    VeskCompMemberRigidDataClass* p = point(row);
    VeskCompMemberBearingClass* from = p_UpData ? p->bearingUp() : p->bearingDown();
    VeskCompMemberBearingClass* to = p_UpData ? p->bearingDown() : p->bearingUp();
    from->PastePropertiesTo(to, false);
  }
  if (p_Member) p_Member->SetToCalculate();
}
