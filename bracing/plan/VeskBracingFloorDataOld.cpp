/*
 * Reads one floor's walls and wall points from an ini file, then saves and restores them through a
 * stream or XML. Walls name their two end points by index, counted from 1, so the order of the
 * point list carries meaning throughout. LoadFromIniFile fills the lists and notes unusable
 * coordinates, FindUnsoundWall reports the first wall that depends on a bad index or coordinate,
 * and FixUpOld hands each wall its two points.
 */
#include "VeskBracingFloorDataOld.h"

#include <algorithm>
#include <cmath>

#include "BracingIniItems.h"
#include "VeskLegacyIniFile.h"
#include "VeskOwnedChildren.h"
#include "VeskReportSelection.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingFloorDataOldClass, VeskSelectableObjectClass)

VESK_LEVEL_SNAPSHOT(VeskBracingFloorDataOldClass, VeskSelectableObjectClass, oldFloorData)
VESK_LEVEL_XML_FIELDS(VeskBracingFloorDataOldClass, VeskSelectableObjectClass, oldFloorData,
                      VeskBracingFloorDataOldSaveDataType)

VeskBracingFloorDataOldClass::VeskBracingFloorDataOldClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent) {}

VeskBracingFloorDataOldClass::~VeskBracingFloorDataOldClass() {
  p_Walls.Clear();
  p_WallPoints.Clear();
}

// Returns the floor to an empty state. The selection is optional, so both save methods test for
// it.
void VeskBracingFloorDataOldClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Walls.Clear();
  p_WallPoints.Clear();
  p_STDSelection.reset();
}

// Numbers restart at 1 and follow list order, for points and walls separately. The node indices in
// wallData are not rewritten here.
void VeskBracingFloorDataOldClass::RenumberComponents() {
  int n = 0;
  for (const auto& point : p_WallPoints) point->setNumber(++n);
  n = 0;
  for (const auto& wall : p_Walls) {
    wall->setNumber(++n);
    wall->RenumberComponents();
  }
}

void VeskBracingFloorDataOldClass::FixUp() { FixUpOld(); }

void VeskBracingFloorDataOldClass::FixUpOld() {
  int n = 0;
  for (const auto& wall : p_Walls) {
    // Replaces whatever name the wall had with its position, the same label FindUnsoundWall builds
    // for itself.
    wall->setName(QStringLiteral("Wall ") + QString::number(++n));
    wall->FixUpOld(GetWallPoint(wall->wallData.INodeIndex), GetWallPoint(wall->wallData.JNodeIndex));
  }
}

void VeskBracingFloorDataOldClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  VeskSelectableObjectClass::LoadFromIniFile(iniFile, prefix);
  // The floor's number is part of its section name, so it must be set before loading: prefix "A"
  // and number 2 read "A2FloorDataClass".
  const QString q = prefix + QString::number(number());
  const QString s = q + QStringLiteral("FloorDataClass");
  oldFloorData.WallHeight = iniFile.ReadInteger(s, QStringLiteral("WallHeight"), 2400);
  oldFloorData.FloorDepth = iniFile.ReadInteger(s, QStringLiteral("FloorDepth"), 0);
  oldFloorData.DefaultWallThickness = iniFile.ReadInteger(s, QStringLiteral("DefaultWallThickness"), 90);
  // Counts beyond what a file could hold are no counts.
  constexpr int MaxCount = 100000;
  const int walls = iniFile.ReadInteger(s, QStringLiteral("numberOfWallData"), 0);
  const int points = iniFile.ReadInteger(s, QStringLiteral("numberOfWallPoints"), 0);
  // A text that is no number keeps the value (the record is packed: no
  // pointers into it).
  auto real = [&](const char16_t* key, double kept) {
    bool ok = false;
    const double value = iniFile.ReadString(s, QString::fromUtf16(key), QString()).toDouble(&ok);
    return ok && std::isfinite(value) ? value : kept;
  };
  oldFloorData.BracingRequiredNS = real(u"BracingRequiredNS", oldFloorData.BracingRequiredNS);
  oldFloorData.BracingRequiredEW = real(u"BracingRequiredEW", oldFloorData.BracingRequiredEW);
  const QString itemPrefix = QStringLiteral("FD") + q;
  for (int i = 1; i <= std::min(points, MaxCount); ++i) {
    // Stops at the first gap: a count of 5 with items 1 to 3 present gives three points, so a
    // point's number matches its place in the file.
    if (!bracing_ini::ItemExists(iniFile, itemPrefix, i, QStringLiteral("WallPointClass"))) break;
    auto point = std::make_unique<VeskBracingNodeClass>(this);
    point->setNumber(i);
    // The qualified call runs only the base class's load; the coordinates are read below.
    point->VeskObjectClass::LoadFromIniFile(iniFile, itemPrefix);
    // The point's plan position, in whole millimetres; any other text is
    // kept to be reported against the walls that end on the point.
    const QString ps = itemPrefix + QString::number(i) + QStringLiteral("WallPointClass");
    const auto coordinate = [&](const QString& axis) {
      const QString text = iniFile.ReadString(ps, axis, QString()).trimmed();
      if (text.isEmpty()) return 0.0f;
      bool ok = false;
      const double value = text.toDouble(&ok);
      // "1200" and "1.2e3" both give 1200, while "1200.5" is recorded and gives 0. Empty text
      // gives 0 without a record.
      if (ok && std::isfinite(value) && value == std::trunc(value) && std::fabs(value) <= 2e9) return float(value);
      p_BadCoordinates.push_back({i, axis, text});
      return 0.0f;
    };
    const float x = coordinate(QStringLiteral("X")), y = coordinate(QStringLiteral("Y")),
                z = coordinate(QStringLiteral("Z"));
    point->setPoint({x, y, z});
    p_WallPoints.Add(std::move(point));
  }
  for (int i = 1; i <= std::min(walls, MaxCount); ++i) {
    if (!bracing_ini::ItemExists(iniFile, itemPrefix, i, QStringLiteral("WallDataClass"))) break;
    auto wall = std::make_unique<VeskBracingWallDataClass>(this);
    wall->setNumber(i);
    wall->LoadFromIniFile(iniFile, itemPrefix);
    p_Walls.Add(std::move(wall));
  }
}

// Returns an empty string when no wall has a problem. With 4 points, an index of 0 or 5 is
// reported. A bad coordinate on a point that no wall uses goes unmentioned.
QString VeskBracingFloorDataOldClass::FindUnsoundWall() const {
  const int points = p_WallPoints.count();
  int n = 0;
  for (const auto& wall : p_Walls) {
    // The floor name is filled in last, and later text is completed before it is appended, so a
    // "%1" inside the name stays as it is.
    const QString named = QStringLiteral("Wall %1 of floor \"%2\"").arg(++n).arg(name());
    for (std::int32_t index : {wall->wallData.INodeIndex, wall->wallData.JNodeIndex}) {
      if (index < 1 || index > points)
        return named + QStringLiteral(" names wall point %1 of %2").arg(index).arg(points);
      for (const BadCoordinate& bad : p_BadCoordinates)
        if (bad.point == index)
          return named + QStringLiteral(" ends on wall point %1, whose %2 \"%3\" is not a whole number")
                             .arg(index)
                             .arg(bad.axis, bad.text);
    }
  }
  return QString();
}

void VeskBracingFloorDataOldClass::SaveItObjects(VeskMemoryStream& stream) {
  // Points keep their list order in the stream because the walls' indices count positions in it.
  VeskSaveItems(p_WallPoints, stream);
  VeskSaveItems(p_Walls, stream);
  if (p_STDSelection) p_STDSelection->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskBracingFloorDataOldClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& point : p_WallPoints) point->SaveToXML(writer);
  for (const auto& wall : p_Walls) wall->SaveToXML(writer);
  if (p_STDSelection) p_STDSelection->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

// Sorts each restored child by its class. A null child or one of another class goes on to the
// base, and a second selection replaces the first.
void VeskBracingFloorDataOldClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (VeskTakeChild(p_WallPoints, child, this) || VeskTakeChild(p_Walls, child, this)) return;
  if (child && child->IsA(VeskReportSTDSelectionCollectionClass::StaticClassInfo())) {
    child->setParent(this);
    p_STDSelection = std::move(child);
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}
