/*
 * Holds the lists of a bracing plan and the work done on them as a whole: adding, finding,
 * sorting, numbering, calculating and taking snapshots. Items refer to each other by pointer while
 * in use and by number when stored; StoreSaveData and RenumberComponents prepare the numbers,
 * RestoreObject puts restored items into their lists, and FixUp turns the numbers into pointers
 * again. A change goes through SetModified, which can mark the model and its floors as
 * uncalculated. CalculateAllMembers then refuses to run while a wall definition is missing, trims
 * the walls where they meet, and checks the floors one after the other.
 */
#include "VeskBracingModel.h"

#include <algorithm>
#include <cmath>

#include "BracingNamedLists.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskProgressWindow.h"
#include "VeskOwnedChildren.h"
#include "VeskTextUtils.h"
#include "VoidDataSet.h"
#include "WallDataSet.h"

VESK_CLASS_IMPL(VeskBracingModelClass, VeskCommonModelClass)

namespace {

// The flag is a pointer to a const getter of the common base class, so one function counts
// selected as well as process items in lists of different types.
template <class T>
int CountIf(const VeskOwningList<T>& list, bool (VeskObjectClass::*flag)() const) {
  return int(std::count_if(list.begin(), list.end(), [&](const auto& item) { return (item.get()->*flag)(); }));
}

// Natural text order, ascending or descending.
template <class T, class Text>
void SortByText(VeskOwningList<T>& list, bool ascending, Text text) {
  // Descending order swaps the two keys instead of negating the result, so equal texts compare
  // false both ways, as a sort's comparison must.
  list.SortByKey([&](const T* item) { return NaturalTextKey(text(item)); },
                 [ascending](const NaturalTextKey& a, const NaturalTextKey& b) {
                   return ascending ? b.SortsAfter(a) : a.SortsAfter(b);
                 });
}

// Ascending and descending both use a strict less-than with the items swapped, so equal numbers
// never claim to come before each other.
template <class T, class Number>
void SortByNumber(VeskOwningList<T>& list, bool ascending, Number number) {
  list.Sort([&](const T* a, const T* b) { return ascending ? number(a) < number(b) : number(b) < number(a); });
}

// A missing end counts as 0. Numbers start at 1, so spans without that end come first in ascending
// order and last in descending.
std::int32_t NodeNumber(const VeskNodeClass* node) { return node ? node->number() : 0; }

// A list of spans by their text (codes base and base + 1), their I point
// (base + 2, + 3) or their J point (base + 4, + 5); even codes ascending.
template <class T, class Text>
void SortSpanList(VeskOwningList<T>& list, int code, int base, Text text) {
  const bool ascending = code % 2 == 0;
  if (code < base + 2) return SortByText(list, ascending, text);
  const bool first = code < base + 4;
  SortByNumber(list, ascending, [first](const T* s) { return NodeNumber(first ? s->INode() : s->JNode()); });
}

}  // namespace

// The import buffer, label collections, label selection and coordinate system exist from the start
// and are used elsewhere without a null test. Code that replaces one must put another in its
// place, as CreateLists and RestoreObject do.
VeskBracingModelClass::VeskBracingModelClass(VeskObjectClass* parent)
    : VeskCommonModelClass(parent),
      p_ImportData(std::make_unique<VeskBracingImportDataClass>(this)),
      p_BracingLabels(std::make_unique<VeskBracingLabelCollectionClass>(this)),
      p_OpeningLabels(std::make_unique<VeskOpeningLabelCollectionClass>(this)),
      p_LabelSelection(std::make_unique<VeskBracingVoidLabelSelectionDataCollectionClass>(this)),
      p_CoordinateSystem(std::make_unique<VeskCoordinateSystemClass>(nullptr)) {
  SetModelName(QStringLiteral("Bracing"));
  setModelSystemData(std::make_unique<VeskBracingModelSystemDataClass>(this));
}

VeskBracingModelClass::~VeskBracingModelClass() {
  // Walls before the nodes they end on; nothing reads a freed node.
  p_OldFloors.Clear();
  p_Floors.Clear();
  p_Walls.Clear();
  p_Nodes.Clear();
}

// Null when no collection is set or when it is of another class, so callers have to test the
// result.
VeskBracingCommonDataCollectionClass* VeskBracingModelClass::bracingLibrary() const {
  return dynamic_cast<VeskBracingCommonDataCollectionClass*>(commonDataCollection());
}

bool VeskBracingModelClass::FastenerIsUsed(const VeskBracingFastenerClass* fastener) const {
  return std::any_of(p_Walls.begin(), p_Walls.end(), [&](const auto& wall) { return wall->FastenerIsUsed(fastener); });
}

VeskBracingModelSystemDataClass* VeskBracingModelClass::bracingModelSystemData() const {
  return dynamic_cast<VeskBracingModelSystemDataClass*>(modelSystemData());
}

void VeskBracingModelClass::LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder,
                                                  bool autoSave, VeskSystemDataClass*, VeskProgressClass* progress) {
  // Without a database folder nothing is read, and nothing written into
  // the working directory.
  if (databaseFolder.trimmed().isEmpty()) {
    // An empty collection is set rather than none, so bracingLibrary() still has an object to
    // return.
    setCommonDataCollection(std::make_unique<VeskBracingCommonDataCollectionClass>(parent));
    return;
  }
  setCommonDataCollection(LoadBracingCommonData(parent, databaseFolder, progress, autoSave));
}

// ---- items ----

int VeskBracingModelClass::numberOfSelectedNodes() const { return CountIf(p_Nodes, &VeskObjectClass::selected); }
int VeskBracingModelClass::numberOfSelectedLines() const { return CountIf(p_DraftLines, &VeskObjectClass::selected); }
int VeskBracingModelClass::numberOfProcessLines() const { return CountIf(p_DraftLines, &VeskObjectClass::process); }
int VeskBracingModelClass::numberOfSelectedWallData() const { return CountIf(p_Walls, &VeskObjectClass::selected); }
int VeskBracingModelClass::numberOfProcessWallData() const { return CountIf(p_Walls, &VeskObjectClass::process); }

int VeskBracingModelClass::numberOfSelectedConstructionSpans() const {
  return CountIf(p_ConstructionSpans, &VeskObjectClass::selected);
}
int VeskBracingModelClass::numberOfProcessConstructionSpans() const {
  return CountIf(p_ConstructionSpans, &VeskObjectClass::process);
}
int VeskBracingModelClass::numberOfSelectedBlockings() const { return CountIf(p_Blockings, &VeskObjectClass::selected); }
int VeskBracingModelClass::numberOfSelectedPipes() const { return CountIf(p_Pipes, &VeskObjectClass::selected); }
int VeskBracingModelClass::numberOfSelectedNotes() const { return CountIf(p_DraftNotes, &VeskObjectClass::selected); }
int VeskBracingModelClass::numberOfSelectedDimensions() const {
  return CountIf(p_Dimensions, &VeskObjectClass::selected);
}
int VeskBracingModelClass::numberOfProcessSpans() const { return CountIf(p_DraftSpans, &VeskObjectClass::process); }

bool VeskBracingModelClass::hasFloorWithStud() const {
  return std::any_of(p_Floors.begin(), p_Floors.end(), [](const auto& floor) { return floor->hasWallWithStud(); });
}

// Outlines are worked out again only while the model is uncalculated; a calculated model keeps
// those its results were based on.
void VeskBracingModelClass::RefreshData() {
  if (!calculated()) UpdateWallOutlines();
}

QString VeskBracingModelClass::GetNextFlooringName(const QString& name) const {
  return bracing_names::NextFreeName(p_Floorings, name);
}
QString VeskBracingModelClass::GetNextSpanGroupName(const QString& name) const {
  return bracing_names::NextFreeName(p_SpanGroups, name);
}
bool VeskBracingModelClass::FlooringNameAlreadyExists(const QString& name,
                                                      const VeskBracingFlooringClass* except) const {
  return VeskNameTaken(p_Floorings, name, except);
}
bool VeskBracingModelClass::SpanGroupNameAlreadyExists(const QString& name,
                                                       const VeskBracingSpanGroupClass* except) const {
  return VeskNameTaken(p_SpanGroups, name, except);
}
bool VeskBracingModelClass::DimensionNameAlreadyExists(const QString& name,
                                                       const VeskDraftDimensionClass* except) const {
  return VeskNameTaken(p_Dimensions, name, except);
}

// Index 0 sorts by number upwards and index 1 by drawing number downwards; another index leaves
// the order alone and still returns true. Unlike SortModelItems this does not renumber, so index 0
// can bring back the order that index 1 changed.
bool VeskBracingModelClass::SortDraftSpanList(int index) {
  if (index == 0)
    SortByNumber(p_DraftSpans, true, [](const VeskDraftSpanClass* s) { return s->number(); });
  else if (index == 1)
    SortByNumber(p_DraftSpans, false, [](const VeskDraftSpanClass* s) { return s->drawingNumber(); });
  return true;
}

void VeskBracingModelClass::SortFlooring(int index) { bracing_names::SortByName(p_Floorings, index); }
void VeskBracingModelClass::SortSpanGroupsByName(int index) { bracing_names::SortByName(p_SpanGroups, index); }

// Takes the reference point from the model that is node1's parent, and gives -1, 0 or 1 for
// nearer, equal or farther. From (0, 0, 0), a node at (3, 4, 0) is 5 away and one at (0, 6, 0) is
// 6 away, so the result is -1. If a node is null or node1 does not belong to a bracing model, the
// result is 0.
int VeskBracingModelClass::CompareNodeDistance(const VeskNodeClass* node1, const VeskNodeClass* node2) {
  const auto* model = node1 ? dynamic_cast<const VeskBracingModelClass*>(node1->parent()) : nullptr;
  if (!model || !node2) return 0;
  const TPoint3D& p = model->p_SortReferencePoint;
  const auto distance = [&](const VeskNodeClass* n) {
    const TPoint3D q = n->point();
    return std::hypot(double(q.X) - p.X, double(q.Y) - p.Y, double(q.Z) - p.Z);
  };
  const double d1 = distance(node1), d2 = distance(node2);
  return d1 > d2 ? 1 : d1 == d2 ? 0 : -1;
}

VeskBracingWallDataClass* VeskBracingModelClass::GetWallDataByName(const QString& name) const {
  return VeskFindByName(p_Walls, name);
}

// The number is the place in the list and changes when the list does; the name comes from a
// counter that goes on counting. If three nodes were added and one of them removed, the next node
// gets number 3 but the name "N:4", so a name is not given out twice. The node must not be null;
// the model takes ownership and the returned pointer is only borrowed.
VeskDraftNodeClass* VeskBracingModelClass::AddNode(std::unique_ptr<VeskDraftNodeClass> node) {
  node->setParent(this);
  VeskDraftNodeClass* added = p_Nodes.Add(std::move(node));
  added->setNumber(p_Nodes.count());
  added->setName(QStringLiteral("N:") + QString::number(++bracingModelData.DraftNodeCounter));
  return added;
}

// Numbered and named like a node in AddNode, with a counter of its own. The counters are part of
// the model's save record, so naming goes on after a restore where it stopped.
VeskBracingWallDataClass* VeskBracingModelClass::AddWall(std::unique_ptr<VeskBracingWallDataClass> wall) {
  wall->setParent(this);
  VeskBracingWallDataClass* added = p_Walls.Add(std::move(wall));
  added->setNumber(p_Walls.count());
  added->setName(QStringLiteral("Wall_") + QString::number(++bracingModelData.WallDataCounter));
  return added;
}

VeskDraftLineClass* VeskBracingModelClass::CreateAndAddDraftLine() {
  VeskDraftLineClass* line = p_DraftLines.Add(std::make_unique<VeskDraftLineClass>(this));
  line->setNumber(p_DraftLines.count());
  return line;
}

// These lines have a list and a numbering apart from those of CreateAndAddDraftLine, so the same
// number can occur in both.
VeskDraftLineClass* VeskBracingModelClass::CreateAndAddDraftSpanLine() {
  VeskDraftLineClass* line = p_SpanGroupLines.Add(std::make_unique<VeskDraftLineClass>(this));
  line->setNumber(p_SpanGroupLines.count());
  return line;
}

VeskDrawingPlaneClass* VeskBracingModelClass::CreateAndAddDrawingPlane(DrawingPlaneTypeSet planeType) {
  std::unique_ptr<VeskDrawingPlaneClass> plane = VeskDrawingPlaneClass::CreatePlane(this);
  plane->setPlanType(planeType);
  // The name is looked for before the plane joins the list, so it is checked against the other
  // planes only.
  plane->setName(GetNextDrawingPlaneName(planeType));
  VeskDrawingPlaneClass* added = p_DrawingPlanes.Add(std::move(plane));
  added->setNumber(p_DrawingPlanes.count());
  return added;
}

// ---- floors ----

namespace {
// Levels are doubles and may differ in their last digits after arithmetic, so they are compared
// with this margin: 2700 and 2700.0000005 are the same level, 2700 and 2700.001 are not.
constexpr double FloorLevelTolerance = 1e-6;  // mm
}  // namespace

// Only the number is set here; the caller gives the floor its name and level, and can test them
// first with FloorDataNameAlreadyExists and FloorLevelAlreadyExists.
VeskBracingFloorDataClass* VeskBracingModelClass::CreateAndAddFloorData() {
  VeskBracingFloorDataClass* floor = p_Floors.Add(std::make_unique<VeskBracingFloorDataClass>(this));
  floor->setNumber(p_Floors.count());
  return floor;
}

QString VeskBracingModelClass::GetNextFloorDataName(const QString& base) const {
  return bracing_names::NextFreeName(p_Floors, base);
}

bool VeskBracingModelClass::FloorDataNameAlreadyExists(const QString& name,
                                                       const VeskBracingFloorDataClass* except) const {
  return VeskNameTaken(p_Floors, name, except);
}

bool VeskBracingModelClass::FloorDataCADFileNameAlreadyExists(const QString& fileName,
                                                              const VeskBracingFloorDataClass* except) const {
  return std::any_of(p_Floors.begin(), p_Floors.end(), [&](const auto& floor) {
    // The floor being edited is left out, so it can keep its own file name. With null for it, all
    // floors are compared.
    return floor.get() != except && VeskSameText(floor->CADFileName(), fileName);
  });
}

// The given floor is not compared with itself, so an unchanged level is no clash. For a floor not
// yet made, null compares the level with all floors.
bool VeskBracingModelClass::FloorLevelAlreadyExists(const VeskBracingFloorDataClass* floor, double level) const {
  return std::any_of(p_Floors.begin(), p_Floors.end(), [&](const auto& other) {
    return other.get() != floor && std::fabs(other->floorLevel() - level) < FloorLevelTolerance;
  });
}

// Returns the first match in list order, or null when no floor lies within the tolerance of the
// height.
VeskBracingFloorDataClass* VeskBracingModelClass::FindFloorDataOnHeight(double height) const {
  for (const auto& floor : p_Floors)
    if (std::fabs(floor->floorLevel() - height) < FloorLevelTolerance) return floor.get();
  return nullptr;
}

VeskBracingFloorDataClass* VeskBracingModelClass::FindFloorDataOnPlane(const VeskDrawingPlaneClass* plane) const {
  if (!plane || plane->planType() != dpt_FloorPlane) return nullptr;
  for (const auto& floor : p_Floors)
    if (floor->IsFloorOnPlane(*plane)) return floor.get();
  return nullptr;
}

// A floor plane's height is the Y of its origin. The comparison is strict and has no tolerance, so
// a floor exactly on the plane is not above it. With floors at 0, 2700 and 5400 and the plane at
// 2700, the floor at 5400 is found; with the plane at 5400 the result is null. The list may be in
// any order, since each floor above is compared with the lowest found so far.
VeskBracingFloorDataClass* VeskBracingModelClass::FindFloorDataAbovePlane(const VeskDrawingPlaneClass* plane) const {
  if (!plane || plane->planType() != dpt_FloorPlane) return nullptr;
  const double y = plane->origin().Y;
  VeskBracingFloorDataClass* found = nullptr;
  for (const auto& floor : p_Floors)
    if (floor->floorLevel() > y && (!found || floor->floorLevel() < found->floorLevel())) found = floor.get();
  return found;
}

// The mirror image of FindFloorDataAbovePlane: the highest floor strictly below. With floors at 0,
// 2700 and 5400 and the plane at 5400, it is the one at 2700.
VeskBracingFloorDataClass* VeskBracingModelClass::FindFloorDataBelowPlane(const VeskDrawingPlaneClass* plane) const {
  if (!plane || plane->planType() != dpt_FloorPlane) return nullptr;
  const double y = plane->origin().Y;
  VeskBracingFloorDataClass* found = nullptr;
  for (const auto& floor : p_Floors)
    if (floor->floorLevel() < y && (!found || floor->floorLevel() > found->floorLevel())) found = floor.get();
  return found;
}

bool VeskBracingModelClass::HasWallDataOnFloor(const VeskBracingFloorDataClass* floor) const {
  return floor && std::any_of(p_Walls.begin(), p_Walls.end(),
                              [&](const auto& wall) { return floor->IsWallDataOnFloor(*wall); });
}

// Reads the flags of the floors and not that of the model, so a model without floors has nothing
// to calculate.
bool VeskBracingModelClass::GethasMemberToCalculate() const {
  return std::any_of(p_Floors.begin(), p_Floors.end(), [](const auto& floor) { return !floor->calculated(); });
}

// ---- labels ----

void VeskBracingModelClass::RestoreVoidLabelLists() {
  // The order of the steps matters. The state of all labels is reset, then each bracing and
  // opening of the walls restores its label, and only after that are orphans cleared; clearing
  // sooner would judge labels before their bracing or opening had its turn.
  p_BracingLabels->SetBracingVoidLabelsState(false);
  p_OpeningLabels->SetBracingVoidLabelsState(false);
  for (const auto& wall : p_Walls) {
    for (int i = 1; i <= wall->numberOfWallBracings(); ++i)
      p_BracingLabels->RestoreBracingVoidLabel(p_LabelSelection.get(), *wall->GetWallBracing(i));
    for (int i = 1; i <= wall->numberOfWallOpenings(); ++i)
      p_OpeningLabels->RestoreBracingVoidLabel(nullptr, *wall->GetWallOpening(i));
  }
  for (VeskBracingVoidLabelCollectionClass* labels :
       std::initializer_list<VeskBracingVoidLabelCollectionClass*>{p_BracingLabels.get(), p_OpeningLabels.get()}) {
    // Sorting comes after the orphans are gone and numbering after sorting, so the numbers run
    // without gaps in the sorted order.
    labels->ClearOrphanBracingVoidLabels();
    labels->SortLabelList(1);
    labels->RenumberComponents();
  }
  // A second pass over the same walls, because the labels are updated once their order and numbers
  // are final.
  for (const auto& wall : p_Walls) {
    for (int i = 1; i <= wall->numberOfWallBracings(); ++i)
      p_BracingLabels->UpdateBracingVoidLabel(*wall->GetWallBracing(i));
    for (int i = 1; i <= wall->numberOfWallOpenings(); ++i)
      p_OpeningLabels->UpdateBracingVoidLabel(*wall->GetWallOpening(i));
  }
}

// ---- calculation ----

// ---- missing library data ----

namespace {

// The test is a pointer to a const getter of the wall, which lets the queries below differ only in
// the getter they name.
template <class Model, class Test>
bool AnyWall(const Model& walls, Test test) {
  return std::any_of(walls.begin(), walls.end(), [&](const auto& wall) { return (wall.get()->*test)(); });
}

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// As the last fix-up found it missing, or named but unlinked (a fix-up yet
// to come): either way the wall cannot be drawn or checked.
bool LacksWallDefinition(const VeskBracingWallDataClass& wall) {
  // A wall with neither a definition nor a definition name is not counted: it names nothing that
  // the library could lack.
  return wall.hasMissingDefinitionData() ||
         (!wall.wallDefinition() && !wall.wallData.WallDefinitionName.ToString().isEmpty());
}

QString FastenerText(const QString& group, const QString& fastener) {
  return QStringLiteral("fastener ") + Quoted(fastener) + QStringLiteral(" of group ") + Quoted(group);
}

}  // namespace

// Unlike the queries after it, this one also counts walls whose name has not been linked yet, so
// it can be true before the next fix-up sets their flag.
bool VeskBracingModelClass::hasMissingWallDefinition() const {
  return std::any_of(p_Walls.begin(), p_Walls.end(), [](const auto& wall) { return LacksWallDefinition(*wall); });
}
bool VeskBracingModelClass::hasMissingWallBracingData() const {
  return AnyWall(p_Walls, &VeskBracingWallDataClass::hasMissingBracingData);
}
bool VeskBracingModelClass::hasMissingWallOpeningData() const {
  return AnyWall(p_Walls, &VeskBracingWallDataClass::hasMissingOpeningData);
}
bool VeskBracingModelClass::hasMissingWallBracingFastenerData() const {
  return AnyWall(p_Walls, &VeskBracingWallDataClass::hasMissingBracingFastenerData);
}
bool VeskBracingModelClass::hasMissingWallOpeningFastenerData() const {
  return AnyWall(p_Walls, &VeskBracingWallDataClass::hasMissingOpeningFastenerData);
}
bool VeskBracingModelClass::hasMissingWallFastenerData() const {
  return AnyWall(p_Walls, &VeskBracingWallDataClass::hasMissingFastenerData);
}

bool VeskBracingModelClass::GethasMissingData() const {
  return hasMissingWallDefinition() || hasMissingWallBracingData() || hasMissingWallOpeningData() ||
         hasMissingWallBracingFastenerData() || hasMissingWallOpeningFastenerData() || hasMissingWallFastenerData();
}

// Gives one line for each missing entry, wall by wall in list order: the wall's definition, its
// fastener, then its bracings and its openings. A wall can add several lines, and the list is
// empty when nothing is missing. A line reads, for example: Wall "Wall_3": Bracing "B1": fastener
// "F" of group "G" is not in the bracing library.
QStringList VeskBracingModelClass::MissingDataDescriptions() const {
  QStringList lines;
  const QString lacks = QStringLiteral(" is not in the bracing library");
  for (const auto& wall : p_Walls) {
    const QString w = QStringLiteral("Wall ") + Quoted(wall->name()) + QStringLiteral(": ");
    // Dereferenced before any flag is read, so each wall needs a missing-data set even when it
    // lacks nothing.
    const WallDataSetClass& missing = *wall->missingData();
    if (LacksWallDefinition(*wall))
      lines << w + QStringLiteral("wall definition ") +
                   Quoted(wall->hasMissingDefinitionData() ? missing.wallDefinitionName()
                                                           : wall->wallData.WallDefinitionName.ToString()) +
                   lacks;
    if (wall->hasMissingFastenerData())
      lines << w + FastenerText(missing.fastenerGroupName(), missing.fastenerName()) + lacks;
    // Bracings and openings share the class VeskBracingVoidClass, so one lambda serves both; it is
    // given the wall's count and get methods as member pointers. Positions run from 1.
    const auto voids = [&](const QString& kind, auto count, auto get) {
      for (int i = 1; i <= (wall.get()->*count)(); ++i) {
        const VeskBracingVoidClass& v = *(wall.get()->*get)(i);
        const QString head = w + kind + QLatin1Char(' ') + Quoted(v.name()) + QStringLiteral(": ");
        if (v.hasMissingVoidData())
          lines << head + kind.toLower() + QStringLiteral(" type ") + Quoted(v.missingData()->commonVoidName()) + lacks;
        if (v.hasMissingFastenerData())
          lines << head + FastenerText(v.missingData()->fastenerGroupName(), v.missingData()->fastenerName()) + lacks;
      }
    };
    voids(QStringLiteral("Bracing"), &VeskBracingWallDataClass::numberOfWallBracings,
          &VeskBracingWallDataClass::GetWallBracing);
    voids(QStringLiteral("Opening"), &VeskBracingWallDataClass::numberOfWallOpenings,
          &VeskBracingWallDataClass::GetWallOpening);
  }
  return lines;
}

// The sets are handed to all walls unfiltered; whether and how a wall changes is decided in the
// wall's own method of the same name.
void VeskBracingModelClass::UpdateMissingWallData(const WallDataSetClass& currentSet,
                                                  const WallDataSetClass& missingSet, WDSTypeSet kind,
                                                  const WallDataSetClass& newSet) {
  for (const auto& wall : p_Walls) wall->UpdateMissingWallData(currentSet, missingSet, kind, newSet);
}

// Only one kind is touched in a call: a replacement meant for bracings never reaches the openings,
// even if the sets look alike.
void VeskBracingModelClass::UpdateMissingVoidData(const VoidDataSetClass& currentSet,
                                                  const VoidDataSetClass& missingSet, bool isBracing, VDSTypeSet kind,
                                                  const VoidDataSetClass& newSet) {
  for (const auto& wall : p_Walls) {
    if (isBracing)
      for (int i = 1; i <= wall->numberOfWallBracings(); ++i)
        wall->GetWallBracing(i)->UpdateMissingVoidData(currentSet, missingSet, kind, newSet);
    else
      for (int i = 1; i <= wall->numberOfWallOpenings(); ++i)
        wall->GetWallOpening(i)->UpdateMissingVoidData(currentSet, missingSet, kind, newSet);
  }
}

// Refreshes the stored flag as well as returning it. Only missing wall definitions count here;
// missing bracing, opening or fastener entries leave the model valid to draw.
bool VeskBracingModelClass::CheckValidToDraw() {
  bracingModelData.ValidToDraw = !hasMissingWallDefinition();
  return bracingModelData.ValidToDraw;
}

// Returns true only if each floor was calculated without an input error; a model with no floors
// gives true as well. False stands for a missing wall definition, a stop by the user, an input
// error, a floor left uncalculated or an exception. The three flags have no effect. A failing
// floor does not end the run, so the others still get their results.
bool VeskBracingModelClass::CalculateAllMembers(bool, bool, bool, VeskSystemDataClass* settings,
                                                VeskProgressWindow* form) {
  if (!CheckValidToDraw()) {
    // Nothing is checked: say what the library lacks rather than fail
    // without a word.
    const QStringList lines = MissingDataDescriptions();
    // Only a wall definition stops the run, but the message lists all missing entries, so the user
    // sees them together.
    ShowMessageNoDimmer(QStringLiteral("The bracing cannot be calculated: library data is missing.\r\n") +
                        lines.join(QStringLiteral("\r\n")));
    return false;
  }
  // The racking sees the walls as trimmed where they meet.
  if (!calculated()) UpdateWallOutlines();
  // The window is optional; without it the same calculation runs with no progress shown and no way
  // to stop it.
  if (form) {
    form->setMaxValue(numberOfFloorData());
    form->Show();
    form->WriteStatusLabel(QStringLiteral("Calculating : "), 1);
    StartProgress(form->progress(), QStringLiteral("Calculating"), 0, 100);
  }
  bool result = true;
  for (int i = 1; i <= numberOfFloorData(); ++i) {
    VeskBracingFloorDataClass* floor = GetFloorData(i);
    try {
      if (form) form->WriteStatusLabel(floor->name(), 2);
      floor->Calculate(settings);
      if (form) {
        form->setPosition(i);
        // A stop is noticed only between floors, after the present one is done. The floors behind
        // it keep their results, and the rest stay as they were.
        if (form->userAbort()) {
          form->Close();
          return false;
        }
      }
      // A floor left uncalculated (its walls' input is invalid) has no
      // results either: the run does not report success.
      if (!InputErrorCodes.IsEmpty() || !floor->calculated()) result = false;
    } catch (...) {
      // A floor whose check raised has no results to sign: it stays to be
      // calculated and the run does not report success.
      floor->SetToCalculate();
      result = false;
      ShowMessageNoDimmer(QStringLiteral("Failed to calculate floor ") + floor->name());
    }
  }
  if (form) form->Close();
  return result;
}

// Falls back to the first plane when none has been chosen. The fallback is not remembered:
// StoreSaveData still stores index 0 in that case.
VeskDrawingPlaneClass* VeskBracingModelClass::currentDrawingPlane() const {
  if (p_CurrentPlane) return p_CurrentPlane.get();
  return GetDrawingPlane(1);
}

// ---- names and sorting ----

QString VeskBracingModelClass::GetNextDrawingPlaneName(DrawingPlaneTypeSet planeType) const {
  QString prefix;
  switch (planeType) {
    case dpt_FloorPlane:
      prefix = QStringLiteral("Floor plane ");
      break;
    case dpt_XYPlane:
      prefix = QStringLiteral("XY plane ");
      break;
    case dpt_XZPlane:
      prefix = QStringLiteral("XZ plane ");
      break;
    case dpt_YZPlane:
      prefix = QStringLiteral("YZ plane ");
      break;
    default:
      prefix = QStringLiteral("Plane ");
  }
  return bracing_names::NextFreeName(p_DrawingPlanes, prefix);
}

bool VeskBracingModelClass::DrawingPlaneNameAlreadyExists(const QString& name,
                                                          const VeskDrawingPlaneClass* except) const {
  return VeskNameTaken(p_DrawingPlanes, name, except);
}

// Even codes sort upwards and odd ones downwards, so each pair of codes stands for one column: 2
// puts floors at 0, 2700 and 5400 in that order and 3 reverses it. A code without a case leaves
// the lists as they are, but the steps after the switch still run and the result is still true.
bool VeskBracingModelClass::SortModelItems(int index) {
  const bool ascending = index % 2 == 0;
  switch (index) {
    case 0:
    case 1:
      SortByText(p_Floors, ascending, [](const VeskBracingFloorDataClass* f) { return f->name(); });
      break;
    case 2:
    case 3:
      SortByNumber(p_Floors, ascending, [](const VeskBracingFloorDataClass* f) { return f->floorLevel(); });
      break;
    case 10:
    case 11:
      SortByText(p_DrawingPlanes, ascending, [](const VeskDrawingPlaneClass* p) { return p->name(); });
      break;
    case 32:
    case 33:
      SortByText(p_Walls, ascending, [](const VeskBracingWallDataClass* w) { return w->description(); });
      break;
    case 34:
    case 35:
      SortByNumber(p_Walls, ascending, [](const VeskBracingWallDataClass* w) { return NodeNumber(w->INode()); });
      break;
    case 36:
    case 37:
      SortByNumber(p_Walls, ascending, [](const VeskBracingWallDataClass* w) { return NodeNumber(w->JNode()); });
      break;
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47:
      SortSpanList(p_DraftSpans, index, 42, [](const VeskDraftSpanClass* s) { return s->description(); });
      break;
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
      SortSpanList(p_ConstructionSpans, index, 52, [](const VeskConstructionSpanClass* l) { return l->name(); });
      break;
    default:
      break;
  }
  // A sort counts as a change, so it can put the model back to uncalculated. The renumbering after
  // it makes each number match the new place, which stored indexes depend on.
  SetModified();
  RenumberComponents();
  return true;
}

// ---- change and numbering ----

void VeskBracingModelClass::SetModified() {
  // With modifySelf off, changes are not recorded at all: neither the modified mark nor the need
  // to calculate is set.
  if (!modifySelf()) return;
  VeskCommonModelClass::SetModified();
  if (bracingModelData.CalculateSelf) SetToCalculate();
}

// Marks the model and its floors together, since RefreshData and the outlines go by the model's
// flag while GethasMemberToCalculate goes by the floors'.
void VeskBracingModelClass::SetToCalculate() {
  if (!modifySelf()) return;
  VeskCommonModelClass::SetToCalculate();
  // The flag alone: a floor's own SetToCalculate comes back here.
  for (const auto& floor : p_Floors) floor->setCalculated(false);
}

// Turns pointers into numbers for the save records, the reverse of FixUp. The numbers must equal
// the places in the lists at this moment, as FixUp looks items up by place; RenumberComponents has
// to follow any removal or reordering before this runs. Index 0 means no current plane or floor.
void VeskBracingModelClass::StoreSaveData() {
  VeskCommonModelClass::StoreSaveData();
  const VeskDrawingPlaneClass* plane = p_CurrentPlane.get();
  bracingModelData.CurrentDrawingPlaneIndex = plane ? plane->number() : 0;
  const VeskBracingFloorDataClass* floor = p_CurrentFloor.get();
  bracingModelData.CurrentFloorDataIndex = floor ? floor->number() : 0;
  for (const auto& f : p_Floors) f->StoreSaveData();
  for (const auto& node : p_Nodes) node->StoreSaveData();
  for (const auto& wall : p_Walls) wall->StoreSaveData();
  for (const auto& group : p_SpanGroups) group->StoreSaveData();
  for (const auto& flooring : p_Floorings) flooring->StoreSaveData();
  for (const auto& span : p_DraftSpans) span->StoreSaveData();
  for (const auto& blocking : p_Blockings) blocking->StoreSaveData();
  for (const auto& line : p_ConstructionSpans) line->StoreSaveData();
  for (const auto& pipe : p_Pipes) pipe->StoreSaveData();
  for (const auto& dimension : p_Dimensions) dimension->StoreSaveData();
  for (const auto& note : p_DraftNotes) note->StoreSaveData();
}

VeskBracingSpanGroupClass* VeskBracingModelClass::FindSpanGroupByUniqueName(const QString& name) const {
  for (const auto& group : p_SpanGroups)
    if (VeskSameText(group->uniqueName(), name)) return group.get();
  return nullptr;
}

// Gives the items of each list here the numbers 1, 2, 3 and so on in list order. Walls and notes
// pass the call on, because they hold numbered parts of their own.
void VeskBracingModelClass::RenumberComponents() {
  VeskCommonModelClass::RenumberComponents();
  int n = 0;
  for (const auto& node : p_Nodes) node->setNumber(++n);
  n = 0;
  for (const auto& plane : p_DrawingPlanes) plane->setNumber(++n);
  n = 0;
  for (const auto& floor : p_Floors) floor->setNumber(++n);
  n = 0;
  for (const auto& wall : p_Walls) {
    wall->setNumber(++n);
    wall->RenumberComponents();
  }
  auto number = [](auto& list) {
    int k = 0;
    for (const auto& item : list) item->setNumber(++k);
  };
  number(p_DraftSpans);
  number(p_Blockings);
  number(p_ConstructionSpans);
  number(p_Floorings);
  number(p_SpanGroups);
  number(p_Pipes);
  number(p_Dimensions);
  n = 0;
  for (const auto& note : p_DraftNotes) {
    note->setNumber(++n);
    note->RenumberComponents();
  }
}

void VeskBracingModelClass::FixUp() {
  VeskCommonModelClass::FixUp();
  // Walls find their nodes by number; an index that does not resolve
  // leaves the end empty.
  for (const auto& wall : p_Walls) {
    for (int end = 1; end <= 2; ++end) {
      VeskDraftNodeClass* node = GetNode(end == 1 ? wall->wallData.INodeIndex : wall->wallData.JNodeIndex);
      // Set even when the node is null, so that an end from an earlier link does not stay behind.
      // Both ends are in place before the wall's own FixUp runs.
      wall->SetNode(end, node);
      if (node) node->AddReference(wall.get());
    }
    wall->FixUp();
  }
  for (const auto& node : p_Nodes) node->FixUp();
  // Groups before spans: a span finds its group by unique name.
  for (const auto& group : p_SpanGroups) group->FixUp();
  for (const auto& flooring : p_Floorings) flooring->FixUp();
  for (const auto& span : p_DraftSpans) span->FixUp();
  for (const auto& blocking : p_Blockings) blocking->FixUp();
  for (const auto& line : p_ConstructionSpans) line->FixUp();
  for (const auto& pipe : p_Pipes) pipe->FixUp();
  for (const auto& dimension : p_Dimensions) dimension->FixUp();
  const std::int32_t i = bracingModelData.CurrentDrawingPlaneIndex;
  // An index of 0 leaves the current plane empty, and currentDrawingPlane() then answers with the
  // first plane.
  p_CurrentPlane = GetDrawingPlane(i);
  for (const auto& floor : p_Floors) floor->FixUp();
  // The stored floor, else the first, else none.
  const std::int32_t f = bracingModelData.CurrentFloorDataIndex;
  p_CurrentFloor = GetFloorData(f) ? GetFloorData(f) : GetFloorData(1);
  if (p_OldFloors.count() > 0) {
    // The walls present so far have been fixed up above, so only those the conversion appends
    // still need it: with 5 walls before and 8 after, these are walls 6, 7 and 8.
    const int before = numberOfWallData();
    UpdateFromOldFloorData();
    for (int i = before + 1; i <= numberOfWallData(); ++i) GetWallData(i)->FixUp();
    // A model that came with old floors only had no floor to choose from further up; the
    // conversion may have made the first one.
    if (!p_CurrentFloor) p_CurrentFloor = GetFloorData(1);
  }
  p_ImportData->FixUp();
  // The axes are set the same way on each fix-up, whatever coordinate system a snapshot brought:
  // normal along x, y axis along y.
  p_CoordinateSystem->setNormal(TPoint3D{1, 0, 0});
  p_CoordinateSystem->setYAxisAlignment(TPoint3D{0, 1, 0});
  // The framing of every wall comes again from its rules: the walls
  // trimmed where they meet first.
  if (!calculated()) UpdateWallOutlines();
  // The framing of all walls is redone between one BeginFraming and one EndFraming, and for each
  // wall the studs come before the junctions.
  BeginFraming();
  for (const auto& wall : p_Walls) {
    wall->RecalculateAllStuds();
    wall->RecalculateAllJunctions();
  }
  EndFraming();
}

// ---- snapshots ----

void VeskBracingModelClass::CreateLists() {
  // Brings the model to its empty state, with walls cleared before the nodes they end on. The
  // buffer, the label objects and the coordinate system are made anew instead of being set to
  // null, because RestoreObject replaces them only if the snapshot contains them.
  VeskCommonModelClass::CreateLists();
  p_Walls.Clear();
  p_Nodes.Clear();
  p_SpanGroupLines.Clear();
  p_DraftLines.Clear();
  p_SelectedNodes.Clear();
  p_DrawingPlanes.Clear();
  p_Floors.Clear();
  p_OldFloors.Clear();
  p_DraftSpans.Clear();
  p_Blockings.Clear();
  p_ConstructionSpans.Clear();
  p_Floorings.Clear();
  p_SpanGroups.Clear();
  p_Pipes.Clear();
  p_Dimensions.Clear();
  p_DraftNotes.Clear();
  p_ImportData = std::make_unique<VeskBracingImportDataClass>(this);
  p_BracingLabels = std::make_unique<VeskBracingLabelCollectionClass>(this);
  p_OpeningLabels = std::make_unique<VeskOpeningLabelCollectionClass>(this);
  p_LabelSelection = std::make_unique<VeskBracingVoidLabelSelectionDataCollectionClass>(this);
  p_CoordinateSystem = std::make_unique<VeskCoordinateSystemClass>(nullptr);
}

// The base class writes its record first and this class its own after it; RestoreIt must read them
// in the same order.
void VeskBracingModelClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonModelClass::SaveIt(stream);
  WriteSaveRecord(stream, bracingModelData);
}

void VeskBracingModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The keys have to be taken before the restore replaces the items the slots refer to. They are
  // names and not pointers, so RelinkCopySlots can use them afterwards to find the new items.
  const CopySlotKeys copied = TakeCopySlotKeys();  // copy and paste: the slots by name
  VeskCommonModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, bracingModelData, "VeskBracingModelClass");
  RelinkCopySlots(copied);
}

void VeskBracingModelClass::SaveItObjects(VeskMemoryStream& stream) {
  // Runs before the first item is written, so that the records carry the present indexes and not
  // those of the last save.
  StoreSaveData();
  VeskSaveItems(p_Nodes, stream);
  VeskSaveItems(p_DrawingPlanes, stream);
  VeskSaveItems(p_Floors, stream);
  VeskSaveItems(p_Walls, stream);
  VeskSaveItems(p_SpanGroups, stream);
  VeskSaveItems(p_Floorings, stream);
  VeskSaveItems(p_DraftSpans, stream);
  VeskSaveItems(p_Blockings, stream);
  VeskSaveItems(p_ConstructionSpans, stream);
  VeskSaveItems(p_Pipes, stream);
  VeskSaveItems(p_Dimensions, stream);
  VeskSaveItems(p_DraftNotes, stream);
  // These five are single objects and not lists, so each writes itself. The old floors, the draft
  // lines and the span group lines are not written here; FixUp converts old floors into floors and
  // walls, which are.
  p_BracingLabels->SaveIt(stream);
  p_OpeningLabels->SaveIt(stream);
  p_LabelSelection->SaveIt(stream);
  p_CoordinateSystem->SaveIt(stream);
  p_ImportData->SaveIt(stream);
  VeskCommonModelClass::SaveItObjects(stream);
}

// Offers the child to one list after another; the first that takes it becomes its owner and ends
// the search. Then come the single objects, told apart by class, and whatever is left goes to the
// base class.
void VeskBracingModelClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (VeskTakeChild(p_Nodes, child, this) || VeskTakeChild(p_DrawingPlanes, child, this) ||
      VeskTakeChild(p_OldFloors, child, this) || VeskTakeChild(p_Floors, child, this) ||
      VeskTakeChild(p_Walls, child, this) ||
      VeskTakeChild(p_SpanGroups, child, this) || VeskTakeChild(p_Floorings, child, this) ||
      VeskTakeChild(p_DraftSpans, child, this) || VeskTakeChild(p_Blockings, child, this) ||
      VeskTakeChild(p_ConstructionSpans, child, this) || VeskTakeChild(p_Pipes, child, this) ||
      VeskTakeChild(p_Dimensions, child, this) || VeskTakeChild(p_DraftNotes, child, this))
    return;
  // The three label lists are told apart by their class.
  if (child && &child->ClassInfo() == &VeskBracingLabelCollectionClass::StaticClassInfo()) {
    // The restored collection gets this model as its parent and takes the place of the empty one
    // from CreateLists, which is freed by the assignment.
    child->setParent(this);
    p_BracingLabels = TakeAs<VeskBracingLabelCollectionClass>(child);
    return;
  }
  if (child && &child->ClassInfo() == &VeskOpeningLabelCollectionClass::StaticClassInfo()) {
    child->setParent(this);
    p_OpeningLabels = TakeAs<VeskOpeningLabelCollectionClass>(child);
    return;
  }
  if (child && &child->ClassInfo() == &VeskBracingVoidLabelSelectionDataCollectionClass::StaticClassInfo()) {
    child->setParent(this);
    p_LabelSelection = TakeAs<VeskBracingVoidLabelSelectionDataCollectionClass>(child);
    return;
  }
  // A plain coordinate system only: drawing planes were taken above.
  if (child && &child->ClassInfo() == &VeskCoordinateSystemClass::StaticClassInfo()) {
    // Has no parent, just as when the constructor and CreateLists make it.
    child->setParent(nullptr);
    p_CoordinateSystem = TakeAs<VeskCoordinateSystemClass>(child);
    return;
  }
  // IsA also lets derived classes through, unlike the exact comparisons above, since no other
  // class tested here has to be kept apart from the import buffer.
  if (child && child->IsA(VeskBracingImportDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_ImportData = TakeAs<VeskBracingImportDataClass>(child);
    return;
  }
  VeskCommonModelClass::RestoreObject(std::move(child));
}
