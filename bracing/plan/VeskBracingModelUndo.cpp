// The model's undo snapshots of single item lists, of the walls and of the current wall,
// its validation, the label updates of every panel and opening, and the CAD
// import buffer's items made into plan items.
#include <functional>
#include <vector>

#include "VeskBracingModel.h"
#include "VeskExceptions.h"
#include "VeskProgress.h"

namespace bracing_model_undo {

// Writes the items back to back and closes them with a zero where the next class identifier would
// stand, which is what ends ReadItems. An empty list is just that zero, four bytes long.
template <class List>
void SaveList(const List& list, VeskMemoryStream& stream) {
  for (const auto& item : list) item->SaveIt(stream);
  stream.WriteInt32(0);
}

// Every item of the stream up to the zero identifier, from where it stands.
void ReadItems(VeskMemoryStream& stream, VeskObjectClass* parent,
               const std::function<void(std::unique_ptr<VeskObjectClass>)>& take) {
  // The identifier is consumed here, so CreateFromStream starts just behind it and must use up
  // exactly one item; the next four bytes are taken as the next identifier.
  for (std::int32_t id = stream.ReadInt32(); id != 0; id = stream.ReadInt32()) {
    const VeskClassInfo* info = VeskObjectClass::GetClassReferenceByID(id);
    // Items carry no length, so one of an unknown class cannot be skipped and the reading has to
    // stop.
    if (!info) throw EReadError(QStringLiteral("Unknown class identifier %1 in snapshot").arg(id));
    take(VeskObjectClass::CreateFromStream(*info, stream, parent));
  }
}

// Numbers follow the order in the list and start at 1.
template <class List>
void Number(List& list) {
  int n = 0;
  for (const auto& item : list) item->setNumber(++n);
}

}  // namespace bracing_model_undo

using namespace bracing_model_undo;

// Numbers are brought up to date before StoreSaveData, so the snapshot is taken from a renumbered
// model. RestoreItUndoRedoWalls calls this too, to make its comparison fair.
void VeskBracingModelClass::DoBeforeUndoRedo() {
  RenumberComponents();
  StoreSaveData();
}

void VeskBracingModelClass::DoAfterRestoreItUndoRedo() {
  RenumberComponents();
  FixUp();
}

// Makes one save method for each list. The items go in without a header, and the matching restore
// reads from position 0, so each snapshot needs a stream of its own.
#define VESK_BRACING_LIST_SNAPSHOT(Name, list)                            \
  void VeskBracingModelClass::SaveItUndoRedo##Name(VeskMemoryStream& stream) { \
    DoBeforeUndoRedo();                                                   \
    SaveList(list, stream);                                               \
  }
VESK_BRACING_LIST_SNAPSHOT(ConstructionSpans, p_ConstructionSpans)
VESK_BRACING_LIST_SNAPSHOT(DrawingPlanes, p_DrawingPlanes)
VESK_BRACING_LIST_SNAPSHOT(Floorings, p_Floorings)
VESK_BRACING_LIST_SNAPSHOT(Floors, p_Floors)
VESK_BRACING_LIST_SNAPSHOT(Nodes, p_Nodes)
VESK_BRACING_LIST_SNAPSHOT(SpanGroups, p_SpanGroups)
VESK_BRACING_LIST_SNAPSHOT(Spans, p_DraftSpans)
#undef VESK_BRACING_LIST_SNAPSHOT

void VeskBracingModelClass::SaveItUndoRedoWall(VeskMemoryStream& stream) {
  // Layout: offset of the wall, nodes, draft spans, zero, current wall, zero. With 200 bytes of
  // nodes and spans in a fresh stream, the offset fills bytes 0 to 3, the first zero bytes 204 to
  // 207, and the wall begins at 208.
  DoBeforeUndoRedo();
  const qsizetype head = stream.position();
  stream.WriteInt32(0);  // where the wall begins, filled in below
  for (const auto& node : p_Nodes) node->SaveIt(stream);
  for (const auto& span : p_DraftSpans) span->SaveIt(stream);
  stream.WriteInt32(0);
  // Taken behind the first zero, which is also where ReadItems stops when the nodes and spans are
  // read back.
  const qsizetype wallAt = stream.position();
  bracingModelData.StreamTerminator = std::int32_t(wallAt);
  // With no current wall the offset points at the closing zero alone.
  if (VeskBracingWallDataClass* wall = currentWallData()) wall->SaveIt(stream);
  stream.WriteInt32(0);
  const qsizetype end = stream.position();
  // The offset is known only now, so it is written over the placeholder; the position then returns
  // to the end so that further writing does not overwrite the nodes.
  stream.Seek(head);
  stream.WriteInt32(std::int32_t(wallAt));
  stream.Seek(end);
}

// Makes one restore method for each list: the present items are dropped, the stored ones go
// through RestoreObject, which files them by class, and the After step runs before the items are
// marked for calculation.
#define VESK_BRACING_LIST_RESTORE(Name, list, After)                                            \
  void VeskBracingModelClass::RestoreItUndoRedo##Name(VeskMemoryStream& stream) {               \
    list.Clear();                                                                              \
    stream.Seek(0);                                                                            \
    ReadItems(stream, this, [this](std::unique_ptr<VeskObjectClass> o) { RestoreObject(std::move(o)); }); \
    After;                                                                                     \
    for (const auto& item : list) item->SetToCalculate();                                      \
  }
// Spans get their numbers again before FixUp; the drawing planes, floorings, floors and span
// groups need no step of their own here.
VESK_BRACING_LIST_RESTORE(ConstructionSpans, p_ConstructionSpans, {
  Number(p_ConstructionSpans);
  for (const auto& line : p_ConstructionSpans) line->FixUp();
})
VESK_BRACING_LIST_RESTORE(DrawingPlanes, p_DrawingPlanes, {})
VESK_BRACING_LIST_RESTORE(Floorings, p_Floorings, {})
VESK_BRACING_LIST_RESTORE(Floors, p_Floors, {})
VESK_BRACING_LIST_RESTORE(SpanGroups, p_SpanGroups, {})
VESK_BRACING_LIST_RESTORE(Spans, p_DraftSpans, {
  Number(p_DraftSpans);
  for (const auto& span : p_DraftSpans) span->FixUp();
})
#undef VESK_BRACING_LIST_RESTORE

// Copy and paste: the copied point is found again by name in the new points.
void VeskBracingModelClass::RestoreItUndoRedoNodes(VeskMemoryStream& stream) {
  // Taken before Clear destroys the points the copy slots refer to, and used only at the end, when
  // the new points are numbered and fixed up.
  const CopySlotKeys copied = TakeCopySlotKeys();
  p_Nodes.Clear();
  stream.Seek(0);
  ReadItems(stream, this, [this](std::unique_ptr<VeskObjectClass> o) { RestoreObject(std::move(o)); });
  Number(p_Nodes);
  FixUp();
  for (const auto& item : p_Nodes) item->SetToCalculate();
  RelinkCopySlots(copied);
}

void VeskBracingModelClass::RestoreItUndoRedoWall(VeskMemoryStream& stream) {
  stream.Seek(0);
  // This stream's own record of where its wall begins.
  const std::int32_t wallAt = stream.ReadInt32();
  // The offset itself takes four bytes, so no wall can begin before byte 4. The test stands ahead
  // of the two Clear calls, so a bad offset leaves the plan as it was.
  if (wallAt < 4 || wallAt > stream.size()) throw EReadError(QStringLiteral("Wall snapshot damaged"));
  p_DraftSpans.Clear();
  p_Nodes.Clear();
  // Reads nodes and spans in one pass and stops at the first zero; the wall behind it is read
  // apart.
  ReadItems(stream, this, [this](std::unique_ptr<VeskObjectClass> o) { RestoreObject(std::move(o)); });
  Number(p_DraftSpans);
  Number(p_Nodes);
  // The wall object stays and is refilled in place, so pointers to it remain good. Without a
  // current wall only the nodes and spans come back.
  if (VeskBracingWallDataClass* wall = currentWallData()) {
    // The wall's own snapshot, as a stream of its own.
    VeskMemoryStream part(QByteArray(stream.BytesAt(wallAt, stream.size() - wallAt), stream.size() - wallAt));
    wall->RestoreItUndoRedo(part);
  }
  // Waits until nodes, spans and wall all hold their restored data, since links are between them;
  // the labels follow because they are drawn from the fixed-up panels and openings.
  FixUp();
  RestoreVoidLabelLists();
  UpdateWallBracingLabels();
  UpdateWallOpeningLabels();
  SetToRedraw();
  ResetOpenGL();
}

void VeskBracingModelClass::SaveItUndoRedoWalls(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  // Layout: number of walls, then for each wall its length and its bytes. Two walls of 300 and 500
  // bytes give 4 + 4 + 300 + 4 + 500 = 812 bytes.
  stream.WriteInt32(std::int32_t(p_Walls.count()));
  for (const auto& wall : p_Walls) {
    // A stream for each wall gives its length before anything is written, and lets the restore cut
    // the walls apart without reading them.
    VeskMemoryStream own;
    wall->SaveIt(own);
    stream.WriteInt32(std::int32_t(own.size()));
    stream.Write(own.data().constData(), own.size());
  }
}

void VeskBracingModelClass::RestoreItUndoRedoWalls(VeskMemoryStream& stream) {
  stream.Seek(0);
  // Read whole before any wall changes: a damaged snapshot leaves the plan.
  const std::int32_t count = stream.ReadInt32();
  // Walls are matched by position alone, so this snapshot can bring back changes within walls but
  // not a wall added or deleted since.
  if (count != p_Walls.count()) throw EReadError(QStringLiteral("The walls snapshot does not fit the plan"));
  std::vector<QByteArray> parts;
  parts.reserve(size_t(count));
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t size = stream.ReadInt32();
    // A length must leave room for at least one four-byte value and fit in what remains: with 100
    // bytes left, a length of 101 raises here before BytesAt is called.
    if (size < 4 || size > stream.size() - stream.position()) throw EReadError(QStringLiteral("Walls snapshot damaged"));
    parts.emplace_back(stream.BytesAt(stream.position(), size), size);
    stream.Seek(stream.position() + size);
  }
  // Only the walls that changed are read back: an untouched plan stays
  // byte for byte, its drawings' states with it.
  DoBeforeUndoRedo();
  bool restored = false;
  int i = 0;
  for (const auto& wall : p_Walls) {
    const QByteArray& taken = parts[size_t(i++)];
    VeskMemoryStream now;
    // The wall is written the same way as when the snapshot was taken, after the same
    // DoBeforeUndoRedo, so equal bytes mean an unchanged wall.
    wall->SaveIt(now);
    if (now.data() == taken) continue;
    VeskMemoryStream part(taken);
    wall->RestoreItAsTaken(part);
    restored = true;
  }
  // With no wall changed, the renumbering, label and redraw steps are skipped as well.
  if (!restored) return;
  RenumberComponents();
  RestoreVoidLabelLists();
  UpdateWallBracingLabels();
  UpdateWallOpeningLabels();
  SetToRedraw();
  ResetOpenGL();
}

// Panels are counted from 1. Both wall restores call RestoreVoidLabelLists first, so the lists are
// in place before single labels are updated.
void VeskBracingModelClass::UpdateWallBracingLabels() {
  for (const auto& wall : p_Walls)
    for (int i = 1; i <= wall->numberOfWallBracings(); ++i) p_BracingLabels->UpdateBracingVoidLabel(*wall->GetWallBracing(i));
}

void VeskBracingModelClass::UpdateWallOpeningLabels() {
  for (const auto& wall : p_Walls)
    for (int i = 1; i <= wall->numberOfWallOpenings(); ++i) p_OpeningLabels->UpdateBracingVoidLabel(*wall->GetWallOpening(i));
}

bool VeskBracingModelClass::Validate(QStringList* errorList, bool addHeader, const VeskSystemDataClass* systemData) {
  for (const auto& wall : p_Walls) {
    // The wall is told to add no header, as one header for the whole model is put in below. It
    // goes to the front of the list, ahead of messages the caller had there already.
    if (wall->Validate(errorList, false, systemData)) continue;
    // The walls after the first that fails are not looked at.
    if (addHeader && errorList) errorList->insert(0, QStringLiteral("Input Data NOT valid: "));
    return false;
  }
  return true;
}

void VeskBracingModelClass::UpdateImportData(const QStringList& lines) { p_ImportData->ReplaceData(lines); }

void VeskBracingModelClass::UpdateFloorFromImportData(VeskCoordinateSystemClass& plane,
                                                      const VeskSystemDataClass* systemData,
                                                      VeskProgressClass* progress) {
  // Made from the exact millimetres, moved into the plan's range when the
  // buffer lies beyond it; nothing is made of a buffer that cannot be held.
  const VeskImportPlacement placement = p_ImportData->PlanPlacement();
  // Raises before the progress starts and before the first item is made, so a refused import adds
  // nothing.
  if (!placement.refusal.isEmpty()) throw EConvertError(placement.refusal);
  const int spans = p_ImportData->numberOfSpans();
  StartProgress(progress, QStringLiteral("Create new items from import"), 0, spans);
  const DraftElementTypeSet kind = p_ImportData->elementType();
  const auto local = [&](const VeskNodeClass* node) {
    // The cast is unchecked: this helper may be given only nodes of the import buffer's own spans.
    const TPoint3Dd p = static_cast<const VeskBracingImportNodeClass*>(node)->exact();
    // The offset is added before narrowing to float. Near 10,000,000 a float moves in steps of 1,
    // so 10,000,000.3 would lose its fraction; moved by -10,000,000 first, it keeps 0.3.
    return TPointF{float(p.X + placement.offset.X), float(p.Y + placement.offset.Y)};
  };
  for (int i = 1; i <= spans; ++i) {
    SetProgressPosition(progress, i);
    const VeskBracingImportSpanClass* span = p_ImportData->GetSpan(i);
    // A span lacking an end is passed over, though the progress still counts it.
    if (!span->INode() || !span->JNode()) continue;
    CreateNewItemDataType request;
    // The buffer's points lie in the plane's own coordinates, while the new items take global
    // ones.
    request.StartPoint = plane.LocalToGlobal(local(span->INode()));
    request.EndPoint = plane.LocalToGlobal(local(span->JNode()));
    // The kind belongs to the buffer, not to the span, so one import makes items of one kind; only
    // walls also need the system data.
    switch (kind) {
      case det_ConstructionSpan:
        CreateAndAddConstructionSpan(request);
        break;
      case det_DraftSpan:
        CreateAndAddDraftSpan(request);
        break;
      case det_Wall:
        CreateAndAddWallData(request, systemData);
        break;
      default:
        break;  // the import makes no other kind
    }
  }
}
