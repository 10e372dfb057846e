/*
 * Keeps the height line of one edge of a wall leaf and tells how high it stands at a given
 * distance. The two end heights and the break points form that line together, and HeightOnDistance
 * reads them afresh on each call, in whatever order the points lie. The setters and the changes to
 * the point list flag the edge, while RestoreAttribute writes the heights into edgeData directly
 * and raises no flag. PointsMessage checks the positions, and ValidatePoints shows its text when
 * asked.
 */
#include "VeskBracingWallEdge.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "VeskMessages.h"
#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingWallEdgeClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBracingWallTopEdgeClass, VeskBracingWallEdgeClass)
VESK_CLASS_IMPL(VeskBracingWallBottomEdgeClass, VeskBracingWallEdgeClass)

VESK_LEVEL_SNAPSHOT(VeskBracingWallEdgeClass, VeskObjectClass, edgeData)

VeskBracingWallTopEdgeClass::VeskBracingWallTopEdgeClass(VeskObjectClass* parent)
    : VeskBracingWallEdgeClass(parent) {
  // Set in the body because edgeData belongs to the base class. A new top edge is level at 2400,
  // while a bottom edge keeps the record's 0 at both ends.
  edgeData.StartHeight = 2400;
  edgeData.EndHeight = 2400;
}

void VeskBracingWallEdgeClass::setStartHeight(std::int32_t value) {
  if (!VeskStoreValue(edgeData.StartHeight, value)) return;
  SetModified();
  SetToRedraw();
}

void VeskBracingWallEdgeClass::setEndHeight(std::int32_t value) {
  if (!VeskStoreValue(edgeData.EndHeight, value)) return;
  SetModified();
  SetToRedraw();
}

VeskWallPointClass* VeskBracingWallEdgeClass::CreateAndAddPoint() {
  // The list takes over the point, and the returned pointer only refers to it. The flags below are
  // raised before the caller has given the point a position.
  auto* point = p_Points.Add(std::make_unique<VeskWallPointClass>(this));
  SetModified();
  SetToCalculate();
  return point;
}

void VeskBracingWallEdgeClass::RemovePoint(VeskWallPointClass* point) {
  if (!p_Points.Remove(point)) return;
  SetModified();
  SetToCalculate();
}

void VeskBracingWallEdgeClass::SortPoints() {
  // Reorders the list without raising a flag.
  p_Points.Sort([](const VeskWallPointClass* a, const VeskWallPointClass* b) { return a->X() < b->X(); });
}

// Finds the nearest known height on each side of d, then interpolates. With a wall of 4000, start
// 2400, end 3000 and a point at X 2000, Y 2500, a d of 1000 lies between the J end and the point:
// 2500 + 500 * 1000 / 2000 = 2750.
std::int32_t VeskBracingWallEdgeClass::HeightOnDistance(std::int32_t d, std::int32_t wallLength) const {
  if (wallLength == 0) return 0;
  // In doubles: positions and heights read from a file may lie far apart.
  double leftX = 0, leftY = edgeData.EndHeight;
  // X counts from the J end, so the end height belongs to 0 and the start height to wallLength.
  double rightX = wallLength, rightY = edgeData.StartHeight;
  // Both gaps start at the full wall length, so a point that far from d or farther is not chosen.
  double leftGap = std::fabs(double(wallLength)), rightGap = leftGap;
  for (const auto& point : p_Points) {
    const double gap = double(d) - point->X();
    // Strictly closer: on equal distances the earlier point stays.
    if (gap >= 0 && gap < leftGap) {
      leftGap = gap;
      leftX = point->X();
      leftY = point->Y();
    }
    // A point exactly at d passes both tests and becomes left and right at once. The span is then
    // 0, the division is skipped and the point's own Y is the result.
    if (gap <= 0 && -gap < rightGap) {
      rightGap = -gap;
      rightX = point->X();
      rightY = point->Y();
    }
  }
  const double span = rightX - leftX;
  double height = leftY;
  if (std::fabs(span) >= 1e-6) {
    // Both forms give the same line, counted from the side with the lower height. Past the wall
    // the added part turns negative: ends of 3000 and 2400 on 4000, without points, give 2400 +
    // 600 * -1000 / 4000 = 2250 at d 5000.
    height = leftY > rightY ? rightY + (leftY - rightY) * (rightX - d) / span
                            : leftY + (rightY - leftY) * (d - leftX) / span;
  }
  height = std::trunc(height);
  constexpr double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  // Clamped while still a double, because converting one outside the int32 range is undefined.
  return std::int32_t(std::clamp(height, lo, hi));
}

// Reports the first problem only, positions before duplicates. Both ends are excluded, since the
// end heights already stand there: on a wall of 3000, X 1 and 2999 pass, 0 and 3000 do not.
QString VeskBracingWallEdgeClass::PointsMessage(std::int32_t wallLength) const {
  for (const auto& point : p_Points)
    if (point->X() <= 0 || point->X() >= wallLength)
      return QStringLiteral("The value for Point position X must be between ") + QStringLiteral("0") +
             QStringLiteral(" and ") + QString::number(wallLength) + QStringLiteral(".");
  // Compares each pair once, so the points need not be sorted. With two points at one X,
  // HeightOnDistance would choose between them by list order.
  for (int i = 1; i <= numberOfPoints(); ++i)
    for (int j = i + 1; j <= numberOfPoints(); ++j)
      if (GetPoint(i)->X() == GetPoint(j)->X()) return QStringLiteral("You cannot have two points on same position X.");
  return QString();
}

bool VeskBracingWallEdgeClass::ValidatePoints(std::int32_t wallLength, bool showError) const {
  const QString message = PointsMessage(wallLength);
  if (message.isEmpty()) return true;
  if (showError) ShowErrorMessage(message);
  return false;
}

void VeskBracingWallEdgeClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Points.Clear();
}

void VeskBracingWallEdgeClass::ClearLists() {
  VeskObjectClass::ClearLists();
  p_Points.Clear();
}

void VeskBracingWallEdgeClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Points, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingWallEdgeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("StartHeight"), edgeData.StartHeight);
  attributes.AddInteger(QStringLiteral("EndHeight"), edgeData.EndHeight);
}

void VeskBracingWallEdgeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& point : p_Points) point->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingWallEdgeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"StartHeight"))
    edgeData.StartHeight = XMLTextToInteger(value);
  else if (VeskSameText(name, u"EndHeight"))
    edgeData.EndHeight = XMLTextToInteger(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskBracingWallEdgeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!VeskTakeChild(p_Points, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

void VeskBracingWallEdgeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingWallEdgeClass*>(target);
  // Pasting onto itself must stop here, because the loop below empties the target's points before
  // the copying starts.
  if (!to || to == this) return;
  to->setStartHeight(startHeight());
  to->setEndHeight(endHeight());
  while (to->numberOfPoints() > 0) to->RemovePoint(to->GetPoint(1));
  // Each copy is created by the target and so has the target edge as its parent. Point names are
  // requested whatever copyName says.
  for (const auto& point : p_Points) point->PastePropertiesTo(to->CreateAndAddPoint(), true);
}
