// The bracing model's own part of its ".3BRC" file, the check of the links
// a file holds and the fix-up of a model read from a file.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QFileInfo>

#include "BracingIniItems.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallOpening.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskLegacyIniFile.h"
#include "VeskMaths.h"
#include "VeskProgress.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

namespace bracing_model_file {

// Versions whose files need an upgrade step once read.
constexpr std::int32_t LabelListsVersion = 3024;
// Each limit is the first version that needs no upgrade, as FixUpAfterLoading tests with
// less-than: a 3034 file has its void colours reset, a 3035 file keeps them.
constexpr std::int32_t VoidColoursVersion = 3035;
constexpr std::int32_t FloorLevelsVersion = 3036;

// Ties an attribute name to its field through a pointer to member. Writing and reading both walk
// the same table, so a counter added there is saved and restored without further code.
struct CounterAttribute {
  const char16_t* name;
  std::int32_t VeskBracingModelSaveDataType::*field;
};
// In the order they are written.
const CounterAttribute kCounters[] = {
    {u"CurrentDrawingPlaneIndex", &VeskBracingModelSaveDataType::CurrentDrawingPlaneIndex},
    {u"CurrentFloorDataIndex", &VeskBracingModelSaveDataType::CurrentFloorDataIndex},
    {u"ConstructionSpanCounter", &VeskBracingModelSaveDataType::ConstructionSpanCounter},
    {u"PipeCounter", &VeskBracingModelSaveDataType::PipeCounter},
    {u"DraftSpanCounter", &VeskBracingModelSaveDataType::DraftSpanCounter},
    {u"SpanGroupCounter", &VeskBracingModelSaveDataType::SpanGroupCounter},
    {u"DraftNodeCounter", &VeskBracingModelSaveDataType::DraftNodeCounter},
    {u"WallDataCounter", &VeskBracingModelSaveDataType::WallDataCounter},
    // Kept too, so that blockings made after a reload take new names.
    {u"BlockingCounter", &VeskBracingModelSaveDataType::BlockingCounter},
};

// Items go out in list order. That order counts for nodes and walls, since spans, dimensions and
// wall spans name them by number.
template <class List>
void SaveAll(const List& list, VeskXMLWriter& writer) {
  for (const auto& item : list) item->SaveToXML(writer);
}

// The n of the highest "Blocking n" name; 0 without one.
template <class List>
std::int32_t HighestBlockingNumber(const List& blockings) {
  std::int32_t highest = 0;
  for (const auto& blocking : blockings) {
    const QString name = blocking->name();
    // The prefix is 9 characters long with its space, and mid(9) below depends on that. Names the
    // user chose freely do not start this way and are passed over.
    if (!name.startsWith(QStringLiteral("Blocking "), Qt::CaseInsensitive)) continue;
    bool ok = false;
    const int n = name.mid(9).trimmed().toInt(&ok);
    // "Blocking 12" gives 12, while "Blocking 3b" fails to convert and is ignored. Starting from 0
    // also keeps negative numbers out.
    if (ok && n > highest) highest = n;
  }
  return highest;
}

}  // namespace bracing_model_file

using namespace bracing_model_file;

void VeskBracingModelClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonModelClass::SaveXMLAttributes(attributes);
  // The counters are written from bracingModelData, so it has to be brought up to date before the
  // loop reads it.
  StoreSaveData();
  for (const CounterAttribute& counter : kCounters)
    attributes.AddInteger(QString::fromUtf16(counter.name), bracingModelData.*counter.field);
  attributes.AddReal(QStringLiteral("RotationAngleIncrement"), bracingModelData.RotationAngleIncrement);
}

void VeskBracingModelClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Framing spans and wall spans share the span list.
  SaveAll(p_DraftSpans, writer);
  SaveAll(p_ConstructionSpans, writer);
  SaveAll(p_Blockings, writer);
  SaveAll(p_Pipes, writer);
  SaveAll(p_Nodes, writer);
  SaveAll(p_DraftNotes, writer);
  SaveAll(p_Dimensions, writer);
  SaveAll(p_DrawingPlanes, writer);
  SaveAll(p_Floors, writer);
  SaveAll(p_Floorings, writer);
  SaveAll(p_SpanGroups, writer);
  SaveAll(p_Walls, writer);
  // The label lists, the label selection and the coordinate system are single objects that write
  // themselves, so they do not go through SaveAll. The base class adds its own objects last.
  p_BracingLabels->SaveToXML(writer);
  p_OpeningLabels->SaveToXML(writer);
  p_LabelSelection->SaveToXML(writer);
  p_CoordinateSystem->SaveToXML(writer);
  VeskCommonModelClass::SaveXMLObjects(writer, progress);
}

// Called with one attribute at a time, in whatever order the file has them. Names are looked up in
// the counter table first, and what is not known here goes on to the base class.
void VeskBracingModelClass::RestoreAttribute(const QString& name, const QString& value) {
  for (const CounterAttribute& counter : kCounters) {
    if (VeskSameText(name, counter.name)) {
      bracingModelData.*counter.field = XMLTextToInteger(value);
      // Remembers whether the file held a blocking counter at all, since a stored 0 and a missing
      // attribute look the same in the field. FixUpAfterLoading works the counter out from the
      // names when it was missing. The flag is only ever raised here, so later attributes cannot
      // reset it.
      p_BlockingCounterRead = p_BlockingCounterRead || counter.field == &VeskBracingModelSaveDataType::BlockingCounter;
      return;
    }
  }
  if (VeskSameText(name, u"RotationAngleIncrement")) {
    const double angle = XMLTextToReal(value);
    // Text such as "nan" or "inf" may pass as a real number, but an angle step like that would
    // spoil each sum it enters, so reading stops here.
    if (!std::isfinite(angle)) throw EConvertError(QStringLiteral("RotationAngleIncrement is no number"));
    bracingModelData.RotationAngleIncrement = angle;
    return;
  }
  VeskCommonModelClass::RestoreAttribute(name, value);
}

// Changes nothing and returns the first broken link as text for the user; an empty string means
// that all links hold. It checks the numbers as read from the file, before anything looks up an
// item by them.
QString VeskBracingModelClass::FindUnresolvedLink() const {
  const int nodes = numberOfNodes();
  // Numbers count from 1, so 0 stands for no node and is as bad as one past the end. With 8 nodes,
  // 1 to 8 are good.
  auto badNode = [nodes](std::int32_t index) { return index < 1 || index > nodes; };
  auto nodeText = [nodes](const QString& item, std::int32_t index) {
    return QStringLiteral("%1 names node %2 of %3").arg(item).arg(index).arg(nodes);
  };
  for (const auto& wall : p_Walls) {
    for (std::int32_t index : {wall->wallData.INodeIndex, wall->wallData.JNodeIndex})
      if (badNode(index)) return nodeText(QStringLiteral("Wall \"%1\"").arg(wall->name()), index);
  }
  // An older floor's walls end on its own points.
  for (const auto& old : p_OldFloors)
    if (const QString bad = old->FindUnsoundWall(); !bad.isEmpty()) return bad;
  // Serves the four span lists, which share the commonSpanData fields. Both node numbers are
  // checked before the length is measured, because that step uses the nodes without a null test.
  auto checkSpans = [&](const auto& list, const QString& kind) -> QString {
    for (const auto& span : list) {
      const QString item = QStringLiteral("%1 \"%2\"").arg(kind, span->name());
      for (std::int32_t index : {span->commonSpanData.INodeIndex, span->commonSpanData.JNodeIndex})
        if (badNode(index)) return nodeText(item, index);
      // Lengths are whole millimetres of 32 bits wherever a span is drawn.
      const double length = Distance3D(GetNode(span->commonSpanData.INodeIndex)->point(),
                                       GetNode(span->commonSpanData.JNodeIndex)->point());
      // Written as a negated comparison so that a length that is not a number fails as well; a
      // plain greater-than would let it through.
      if (!(length <= double(INT32_MAX)))
        return QStringLiteral("%1 is %2 mm long, more than the plan can hold (%3 mm)")
            .arg(item, QString::number(length, 'g', 10))
            .arg(INT32_MAX);
    }
    return QString();
  };
  // All four lists are checked before the loop starts, and the first message in this order is the
  // one returned.
  for (const QString& bad : {checkSpans(p_DraftSpans, QStringLiteral("Framing span")),
                             checkSpans(p_ConstructionSpans, QStringLiteral("Construction line")),
                             checkSpans(p_Blockings, QStringLiteral("Blocking")),
                             checkSpans(p_Pipes, QStringLiteral("Pipe"))})
    if (!bad.isEmpty()) return bad;
  for (const auto& dimension : p_Dimensions)
    for (std::int32_t index : {dimension->dimensionNodeData.INodeIndex, dimension->dimensionNodeData.JNodeIndex})
      if (badNode(index)) return nodeText(QStringLiteral("Dimension \"%1\"").arg(dimension->name()), index);
  // A wall span names its walls and its opening by number.
  const int walls = numberOfWallData();
  for (const auto& span : p_DraftSpans) {
    const auto* wallSpan = dynamic_cast<const VeskDraftWallSpanClass*>(span.get());
    if (!wallSpan) continue;
    const QString item = QStringLiteral("Wall span \"%1\"").arg(span->name());
    // The wall numbers are stored as text parted by spaces: "1 3" names walls 1 and 3. In a plan
    // with 2 walls the 3 is reported. Empty text names no wall and passes.
    const QStringList parts =
        wallSpan->wallSpanData.WallIndexes.ToString().trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
      bool ok = false;
      const int index = part.toInt(&ok);
      if (!ok || index < 1 || index > walls)
        return QStringLiteral("%1 names wall %2 of %3").arg(item, part).arg(walls);
    }
    const std::int32_t wallIndex = wallSpan->wallSpanData.WallIndex;
    // The opening number means something only together with a wall, so a span without one is done
    // here.
    if (wallIndex <= 0) continue;  // no opening
    if (wallIndex > walls) return QStringLiteral("%1 names wall %2 of %3").arg(item).arg(wallIndex).arg(walls);
    const VeskBracingWallDataClass* wall = GetWallData(wallIndex);
    const std::int32_t opening = wallSpan->wallSpanData.OpeningIndex;
    // The wall number has been checked by now, so the wall can be asked for its openings. The
    // opening counts from 1 within that wall, not within the plan.
    if (opening < 1 || opening > wall->numberOfWallOpenings())
      return QStringLiteral("%1 names opening %2 of %3 in wall \"%4\"")
          .arg(item)
          .arg(opening)
          .arg(wall->numberOfWallOpenings())
          .arg(wall->name());
  }
  return QString();
}

void VeskBracingModelClass::FixUpAfterLoading(const QString&, VeskProgressClass* progress, bool,
                                              VeskSystemDataClass* settings) {
  // The switch is off while the fix-up runs and gets its former value back at the end, so a caller
  // that had already turned it off finds it still off.
  const bool was = modifySelf();
  setModifySelf(false);
  StartProgress(progress, QStringLiteral("FixUp Bracing model data"), 0, 100);
  // A file older than the kept counter starts above its highest name.
  if (!p_BlockingCounterRead)
    bracingModelData.BlockingCounter = std::max(bracingModelData.BlockingCounter, HighestBlockingNumber(p_Blockings));
  // FixUp turns stored numbers back into links, so the items have to carry their numbers first.
  RenumberComponents();
  FixUp();
  const std::int32_t version = versionNumber();
  // The upgrades run after FixUp because they work on linked walls and nodes. Each has its own
  // limit: a 3030 file skips the label lists but gets new void colours and floor levels. A version
  // of 0 or less runs none of them.
  if (version > 0 && version < LabelListsVersion) RestoreVoidLabelLists();
  if (version > 0 && version < VoidColoursVersion && settings && settings->bracingSystemData())
    ResetVoidColours(*settings->bracingSystemData());
  // Tested on its own, without settings, as the floors are made from the walls' start nodes alone.
  if (version > 0 && version < FloorLevelsVersion) CreateMissingFloorLevels();
  setModifySelf(was);
}

void VeskBracingModelClass::FixUpDraftSpans() {
  // A wall span's walls are read back by number: the numbers as they are
  // now, not as last stored, or a span would take another wall.
  RenumberComponents();
  // Each span stores its numbers just before its own FixUp reads them.
  for (const auto& span : p_DraftSpans) {
    span->StoreSaveData();
    span->FixUp();
  }
}

void VeskBracingModelClass::FixUpFlooring() {
  // Floors come first, so they are fixed up by the time the floorings are.
  for (const auto& floor : p_Floors) floor->FixUp();
  for (const auto& flooring : p_Floorings) {
    flooring->StoreSaveData();
    flooring->FixUp();
  }
}

void VeskBracingModelClass::FixUpFastener() {
  for (const auto& wall : p_Walls) {
    wall->StoreSaveData();
    // The wall's bracings and openings store their data as well, before the wall fixes up its
    // fasteners, so that step does not meet older values.
    for (int i = 1; i <= wall->numberOfWallBracings(); ++i) wall->GetWallBracing(i)->StoreSaveData();
    for (int i = 1; i <= wall->numberOfWallOpenings(); ++i) wall->GetWallOpening(i)->StoreSaveData();
    wall->FixUpFastener();
  }
}

// Overwrites the colour of each bracing and opening, including any set by hand, so it is meant for
// files older than VoidColoursVersion. An opening that is not a window takes the door colour.
void VeskBracingModelClass::ResetVoidColours(const VeskBracingSystemDataClass& settings) {
  for (const auto& wall : p_Walls) {
    for (int i = 1; i <= wall->numberOfWallBracings(); ++i)
      wall->GetWallBracing(i)->setColor(settings.bracingData.BracingColor);
    for (int i = 1; i <= wall->numberOfWallOpenings(); ++i) {
      VeskBracingWallOpeningClass* opening = wall->GetWallOpening(i);
      opening->setColor(opening->bracingVoidType() == bvt_Window ? settings.bracingData.WindowColor
                                                                 : settings.bracingData.DoorColor);
    }
  }
}

void VeskBracingModelClass::CreateMissingFloorLevels() {
  for (const auto& wall : p_Walls) {
    const VeskNodeClass* start = wall->INode();
    // Floors are searched anew for each wall, so one made for an earlier wall is found by the next
    // at that height and not made twice. A wall without a start node gives no height and is
    // skipped.
    if (!start || FindFloorDataOnHeight(start->Y())) continue;
    VeskBracingFloorDataClass* floor = CreateAndAddFloorData();
    floor->setName(GetNextFloorDataName(QStringLiteral("Floor")));
    // The level is kept in whole millimetres: a start node at 2699.6 gives a floor at 2700.
    floor->setFloorLevel(std::int32_t(std::lround(start->Y())));
  }
  UpdateDrawingPlaneList();
}

// Turns the older floors, each with its own walls and points, into floors and walls of the plan.
// It takes what LoadFromIniFile left in p_OldFloors and empties that list at the end; with no
// older floors only the drawing planes are updated.
void VeskBracingModelClass::UpdateFromOldFloorData() {
  CreateNewItemDataType request;
  request.Continuous = true;
  double base = 0;  // mm: the next floor stands on the walls below
  for (const auto& old : p_OldFloors) {
    old->FixUpOld();
    VeskBracingFloorDataClass* floor = CreateAndAddFloorData();
    floor->setName(GetNextFloorDataName(QStringLiteral("Floor")));
    floor->setPrintToLayout(old->oldFloorData.PrintToLayout);
    floor->setPrintToDetails(old->oldFloorData.PrintToDetails);
    floor->setPrintLandscape(old->oldFloorData.PrintLandscape);
    // Floors are stacked in list order. With a depth of 200 and walls of 2400 on each, the first
    // level is 200, the next floor starts from 2600 and its level is 2800. Another order in the
    // list would give other heights.
    const double level = base + old->floorDepth();
    floor->setFloorLevel(std::int32_t(std::lround(level)));
    floor->setWallHeight(old->wallHeight());
    floor->setFloorDepth(old->floorDepth());
    floor->setBracingRequiredNS(old->oldFloorData.BracingRequiredNS);
    floor->setBracingRequiredEW(old->oldFloorData.BracingRequiredEW);
    for (int i = 1; i <= old->numberOfWallData(); ++i) {
      VeskBracingWallDataClass* oldWall = old->GetWallData(i);
      const VeskNodeClass* start = oldWall->INode();
      const VeskNodeClass* end = oldWall->JNode();
      if (!start || !end) continue;  // a wall whose points the record lacks
      // Only X and Z come from the older points; the height is the new floor's level, the same for
      // both ends, so the wall lies flat on its floor.
      request.StartPoint = {start->X(), float(level), start->Z()};
      request.EndPoint = {end->X(), float(level), end->Z()};
      if (VeskBracingWallDataClass* wall = CreateAndAddWallData(request, nullptr))
        oldWall->PastePropertiesTo(wall, true);
    }
    base = level + old->wallHeight();
  }
  // Cleared only now, since the older walls were needed until their properties had been pasted.
  p_OldFloors.Clear();
  UpdateDrawingPlaneList();
}

// The path comes without its extension. A missing file is no error: the model is left as it was.
// The floors read stay in their older form until UpdateFromOldFloorData converts them.
void VeskBracingModelClass::LoadFromTDNFile(const QString& path) {
  const QString file = path + QStringLiteral(".TDN");
  if (!QFileInfo(file).isFile()) return;
  // The older floors keep their own walls and points, so their links are checked straight after
  // reading and before any conversion.
  LoadFromIniFile(TLegacyIniFile(file), QStringLiteral("FLD"));
  // A wall that cannot be converted is named, never dropped or put at 0.
  const QString unsound = FindUnresolvedLink();
  if (!unsound.isEmpty()) {
    p_OldFloors.Clear();
    ShowFileErrorMessage(file, fmk_JobFileCannotOpen);
    throw EReadError(QStringLiteral("The file \"%1\" is damaged: %2").arg(file, unsound));
  }
  // As read: nothing the user changed. The old file stays the job's until
  // the plan is edited and saved under its own name.
  ReSetModified();
}

void VeskBracingModelClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  VeskCommonModelClass::LoadFromIniFile(iniFile, prefix);
  // The model's number is part of each section name: with prefix "FLD" and number 1, the floors
  // are looked up under "FLD1_FD" and the labels under "FLD1_BDL".
  const QString p = prefix + QString::number(number());
  const QString modelSection = p + QStringLiteral("TieDownModelClass");
  // The section is chosen by its version number. A missing section reads as 0, falls below 100 and
  // so leads to the FloorLevelDataClass section.
  const QString section = iniFile.ReadInteger(modelSection, QStringLiteral("VersionNumber"), 0) >= 100
                              ? modelSection
                              : p + QStringLiteral("FloorLevelDataClass");
  // Counts beyond what a file could hold are no counts.
  constexpr int MaxCount = 10000;
  // A damaged count is held to 0 to 10000, so a negative one means no floors and a huge one cannot
  // keep the loop running.
  const int floors = std::clamp(iniFile.ReadInteger(section, QStringLiteral("NumberOfFloorData"), 0), 0, MaxCount);
  const int labels =
      std::clamp(iniFile.ReadInteger(section, QStringLiteral("NumberOfWallBracingDefaultLabels"), 0), 0, MaxCount);
  p_OldFloors.Clear();
  for (int i = 1; i <= floors; ++i) {
    // The count is only an upper bound: reading stops at the first floor missing from the file, so
    // a gap also ends the list for the floors behind it.
    if (!bracing_ini::ItemExists(iniFile, p + QStringLiteral("_FD"), i, QStringLiteral("FloorDataClass"))) break;
    auto floor = std::make_unique<VeskBracingFloorDataOldClass>(this);
    floor->setNumber(i);
    // Names count from 0 while numbers count from 1, so the first floor is "Floor 0". The name is
    // set before loading.
    floor->setName(QStringLiteral("Floor ") + QString::number(i - 1));
    floor->LoadFromIniFile(iniFile, p + QStringLiteral("_FD"));
    p_OldFloors.Add(std::move(floor));
  }
  for (int j = 1; j <= labels; ++j) {
    if (!bracing_ini::ItemExists(iniFile, p + QStringLiteral("_BDL"), j, QStringLiteral("WallVoidLabelClass"))) break;
    // The label selection creates and keeps the label, so only a plain pointer is used here. The
    // test above comes first so that no empty label is left behind when the file has fewer than it
    // counts.
    VeskBracingVoidLabelClass* label = p_LabelSelection->CreateAndAddBracingVoidLabel();
    label->setNumber(j);
    label->LoadFromIniFile(iniFile, p + QStringLiteral("_BDL"));
  }
}
