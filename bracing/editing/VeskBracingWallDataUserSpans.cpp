// The wall's user studs kept in place on its faces while the wall moves,
// and the count and selection of its wall spans.
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskDraftSpan.h"
#include "VeskMaths.h"

namespace {
// Face by face, with the wall's drawing plane set to the face, each user
// stud of the model on this wall and face; the wall's own face after.
template <class Each>
void ForUserStudsByFace(VeskBracingWallDataClass& wall, VeskBracingModelClass& model, Each each) {
  // The faces are walked as plain integers, so a face type whose value lies outside wpt_FrontOut
  // to wpt_BackOut would be passed over.
  for (int face = wpt_FrontOut; face <= wpt_BackOut; ++face) {
    wall.UpdateDrawingPlane(WallPlaneTypeSet(face));
    // Fetched after the update for each face, so the plane handed on belongs to the face being
    // walked.
    VeskDrawingPlaneClass* plane = wall.drawingPlane();
    if (!plane) continue;
    for (int i = 1; i <= model.numberOfDraftSpans(); ++i) {
      auto* stud = dynamic_cast<VeskDraftWallUserSpanClass*>(model.GetDraftSpan(i));
      if (stud && stud->wallPlaneType() == face && stud->HasAsReference(&wall)) each(*stud, *plane);
    }
  }
  // Without this the wall would be left on the plane of wpt_BackOut, the last face walked.
  wall.UpdateDrawingPlane(wall.wallData.WallPlaneType);
}

template <class Each>
void ForWallSpans(const VeskBracingWallDataClass& wall, Each each) {
  // The wall is const here but its spans are not: the callback may change them, as SelectWallSpans
  // does.
  const VeskBracingModelClass* model = BracingModelAbove(&wall);
  if (!model) return;
  for (int i = 1; i <= model->numberOfDraftSpans(); ++i)
    if (auto* span = dynamic_cast<VeskDraftWallSpanClass*>(model->GetDraftSpan(i)))
      if (span->HasAsReference(&wall)) each(*span);
}

template <class Test>
void SelectWallSpans(const VeskBracingWallDataClass& wall, bool state, Test test) {
  ForWallSpans(wall, [&](VeskDraftWallSpanClass& span) {
    // Spans that fail the test keep their state, so calls add up: selecting by description and
    // then by stud type leaves both sets selected.
    if (test(span)) span.setSelected(state);
  });
}
}  // namespace

int VeskBracingWallDataClass::NumberOfSpans(WallPlaneTypeSet wallPlaneType) const {
  int n = 0;
  // The comparison counts as 0 or 1: three spans with two on the asked face give 2. A wall outside
  // a bracing model gives 0.
  ForWallSpans(*this, [&](const VeskDraftWallSpanClass& span) { n += span.wallPlaneType() == wallPlaneType; });
  return n;
}

int VeskBracingWallDataClass::numberOfDraftWallSpans() const { return NumberOfSpans(wallData.WallPlaneType); }

// Call this before the wall moves and RestoreDraftWallUserSpanLocations after it. The stud ends
// are stored in the coordinates of their own face, which go with the wall.
void VeskBracingWallDataClass::SaveDraftWallUserSpanLocations() {
  VeskBracingModelClass* model = BracingModelAbove(this);
  if (!model) return;
  ForUserStudsByFace(*this, *model, [](VeskDraftWallUserSpanClass& stud, VeskDrawingPlaneClass& plane) {
    // A stud lacking either node keeps the points stored earlier.
    if (!stud.INode() || !stud.JNode()) return;
    stud.setIPoint(plane.GlobalToLocal(stud.INode()->point()));
    stud.setJPoint(plane.GlobalToLocal(stud.JNode()->point()));
  });
}

void VeskBracingWallDataClass::RestoreDraftWallUserSpanLocations() {
  VeskBracingModelClass* model = BracingModelAbove(this);
  if (!model) return;
  ForUserStudsByFace(*this, *model, [&](VeskDraftWallUserSpanClass& stud, VeskDrawingPlaneClass& plane) {
    for (int end = 1; end <= 2; ++end) {
      auto* node = dynamic_cast<VeskDraftNodeClass*>(end == 1 ? stud.INode() : stud.JNode());
      if (!node) continue;
      // The stored local point is read through the plane as it stands now, so after a move it
      // gives the new place on the face.
      const TPoint3D to = plane.LocalToGlobal(end == 1 ? stud.IPoint() : stud.JPoint());
      // The shift is measured from where the node is at this moment, so a node already in place
      // gets a zero shift. The flag tells whether the node has just one reference.
      model->TranslateSingleDraftNode(&stud, node, node->numberOfReferences() == 1,
                                      SubtractPoint3D(to, node->point()));
    }
  });
}

void VeskBracingWallDataClass::SelecteAllSpans(bool state) {
  SelectWallSpans(*this, state, [](const VeskDraftWallSpanClass&) { return true; });
}
void VeskBracingWallDataClass::SelecteAllSpans(const QString& description, bool state) {
  SelectWallSpans(*this, state, [&](const VeskDraftWallSpanClass& s) {
    // The whole text has to match apart from case: "STUD" finds "Stud" but not "Stud 1".
    return s.description().compare(description, Qt::CaseInsensitive) == 0;
  });
}
void VeskBracingWallDataClass::SelecteAllSpans(WallStudTypeSet studType, bool state) {
  SelectWallSpans(*this, state, [&](const VeskDraftWallSpanClass& s) { return s.wallStudType() == studType; });
}
