#include "VeskBracingModel.h"

#include <algorithm>

#include "BracingNamedLists.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskOwnedChildren.h"
#include "VeskTextUtils.h"

VESK_CLASS_IMPL(VeskBracingModelClass, VeskCommonModelClass)

namespace {

template <class T>
int CountIf(const VeskOwningList<T>& list, bool (VeskObjectClass::*flag)() const) {
  return int(std::count_if(list.begin(), list.end(), [&](const auto& item) { return (item.get()->*flag)(); }));
}

// Natural text order, ascending or descending.
template <class T, class Text>
void SortByText(VeskOwningList<T>& list, bool ascending, Text text) {
  list.SortByKey([&](const T* item) { return NaturalTextKey(text(item)); },
                 [ascending](const NaturalTextKey& a, const NaturalTextKey& b) {
                   return ascending ? b.SortsAfter(a) : a.SortsAfter(b);
                 });
}

template <class T, class Number>
void SortByNumber(VeskOwningList<T>& list, bool ascending, Number number) {
  list.Sort([&](const T* a, const T* b) { return ascending ? number(a) < number(b) : number(b) < number(a); });
}

std::int32_t NodeNumber(const VeskNodeClass* node) { return node ? node->number() : 0; }

}  // namespace

VeskBracingModelClass::VeskBracingModelClass(VeskObjectClass* parent) : VeskCommonModelClass(parent) {
  SetModelName(QStringLiteral("Bracing"));
  setModelSystemData(std::make_unique<VeskBracingModelSystemDataClass>(this));
}

VeskBracingModelClass::~VeskBracingModelClass() {
  // Walls before the nodes they end on; nothing reads a freed node.
  p_Walls.Clear();
  p_Nodes.Clear();
}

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

VeskBracingWallDataClass* VeskBracingModelClass::GetWallDataByName(const QString& name) const {
  return VeskFindByName(p_Walls, name);
}

VeskDraftNodeClass* VeskBracingModelClass::AddNode(std::unique_ptr<VeskDraftNodeClass> node) {
  node->setParent(this);
  VeskDraftNodeClass* added = p_Nodes.Add(std::move(node));
  added->setNumber(p_Nodes.count());
  added->setName(QStringLiteral("N:") + QString::number(++bracingModelData.DraftNodeCounter));
  return added;
}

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

VeskDrawingPlaneClass* VeskBracingModelClass::CreateAndAddDrawingPlane(DrawingPlaneTypeSet planeType) {
  std::unique_ptr<VeskDrawingPlaneClass> plane = VeskDrawingPlaneClass::CreatePlane(this);
  plane->setPlanType(planeType);
  plane->setName(GetNextDrawingPlaneName(planeType));
  VeskDrawingPlaneClass* added = p_DrawingPlanes.Add(std::move(plane));
  added->setNumber(p_DrawingPlanes.count());
  return added;
}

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

bool VeskBracingModelClass::SortModelItems(int index) {
  const bool ascending = index % 2 == 0;
  switch (index) {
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
    default:
      break;
  }
  SetModified();
  RenumberComponents();
  return true;
}

// ---- change and numbering ----

void VeskBracingModelClass::SetModified() {
  if (!modifySelf()) return;
  VeskCommonModelClass::SetModified();
  if (bracingModelData.CalculateSelf) SetToCalculate();
}

void VeskBracingModelClass::SetToCalculate() {
  if (!modifySelf()) return;
  VeskCommonModelClass::SetToCalculate();
}

void VeskBracingModelClass::StoreSaveData() {
  VeskCommonModelClass::StoreSaveData();
  const VeskDrawingPlaneClass* plane = p_CurrentPlane.get();
  bracingModelData.CurrentDrawingPlaneIndex = plane ? plane->number() : 0;
  for (const auto& node : p_Nodes) node->StoreSaveData();
  for (const auto& wall : p_Walls) wall->StoreSaveData();
}

void VeskBracingModelClass::RenumberComponents() {
  VeskCommonModelClass::RenumberComponents();
  int n = 0;
  for (const auto& node : p_Nodes) node->setNumber(++n);
  n = 0;
  for (const auto& plane : p_DrawingPlanes) plane->setNumber(++n);
  n = 0;
  for (const auto& wall : p_Walls) {
    wall->setNumber(++n);
    wall->RenumberComponents();
  }
}

void VeskBracingModelClass::FixUp() {
  VeskCommonModelClass::FixUp();
  // Walls find their nodes by number; an index that does not resolve
  // leaves the end empty.
  for (const auto& wall : p_Walls) {
    for (int end = 1; end <= 2; ++end) {
      VeskDraftNodeClass* node = GetNode(end == 1 ? wall->wallData.INodeIndex : wall->wallData.JNodeIndex);
      wall->SetNode(end, node);
      if (node) node->AddReference(wall.get());
    }
    wall->FixUp();
  }
  for (const auto& node : p_Nodes) node->FixUp();
  const std::int32_t i = bracingModelData.CurrentDrawingPlaneIndex;
  p_CurrentPlane = GetDrawingPlane(i);
}

// ---- snapshots ----

void VeskBracingModelClass::CreateLists() {
  VeskCommonModelClass::CreateLists();
  p_Walls.Clear();
  p_Nodes.Clear();
  p_SpanGroupLines.Clear();
  p_DraftLines.Clear();
  p_SelectedNodes.Clear();
  p_DrawingPlanes.Clear();
}

void VeskBracingModelClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonModelClass::SaveIt(stream);
  WriteSaveRecord(stream, bracingModelData);
}

void VeskBracingModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, bracingModelData, "VeskBracingModelClass");
}

void VeskBracingModelClass::SaveItObjects(VeskMemoryStream& stream) {
  StoreSaveData();
  VeskSaveItems(p_Nodes, stream);
  VeskSaveItems(p_DrawingPlanes, stream);
  VeskSaveItems(p_Walls, stream);
  VeskCommonModelClass::SaveItObjects(stream);
}

void VeskBracingModelClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (VeskTakeChild(p_Nodes, child, this) || VeskTakeChild(p_DrawingPlanes, child, this) ||
      VeskTakeChild(p_Walls, child, this))
    return;
  VeskCommonModelClass::RestoreObject(std::move(child));
}
