#pragma once
// The rules of the framing lists (span and flooring materials, span groups,
// floorings) and of the outline dialogs that need no window: the names a
// cell takes, the ranges of the span group's boxes, tracing an outline on
// picked wall lines, the polygon's edges; and what any plan dialog holds
// while it is open: the plan's recalculation switch, a plane's point
// display and the selection's marks.
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "VeskBracingConstants.h"
#include "VeskGeometryTypes.h"
#include "VeskNumberEntry.h"
#include "VeskObjectLink.h"

class VeskBracingCommonGroupClass;
class VeskBracingModelClass;
class VeskDraftLineClass;
class VeskDrawingPlaneClass;
class VeskLineClass;
class VeskSystemDataClass;

namespace draft_group_rules {

enum class DraftList { SpanMaterial, FlooringMaterial, SpanGroup, Flooring };
// The stem of new names and of the messages: "Span material", ...
QString Stem(DraftList list);
// What the delete question names: "the selected Span material?", ...
QString DeleteSubject(DraftList list);

// A name typed in a list's cell: trimmed, not empty and not the name of
// another item of the list (taken answers that, without regard to case).
struct NameVerdict {
  QString name;     // the trimmed entry
  QString refusal;  // empty when the name is taken
  bool accepted() const { return refusal.isEmpty(); }
};
NameVerdict CheckName(DraftList list, const QString& entry, const std::function<bool(const QString&)>& takenByAnother);
// The same for a list of another kind, its stem naming it ("Template").
NameVerdict CheckName(const QString& stem, const QString& entry,
                      const std::function<bool(const QString&)>& takenByAnother);

// The span group's validated boxes.
TVeskNumberRule SpacingRule();        // 20 to 10000 mm, whole
TVeskNumberRule MinimumOffsetRule();  // 10 to 1200 mm, whole

// The corner two picked lines make: none for the same line or for lines
// that do not cross.
std::optional<TPoint3D> OutlineCorner(const VeskLineClass* first, const VeskLineClass* second);

// Picking wall lines around an area: a line picked before adding starts
// the outline; while adding, each picked line makes a corner with the one
// picked before it. The plan makes its wall lines anew when it is
// calculated again (after a preview, say): a line picked and then freed is
// forgotten.
class OutlineTracer {
 public:
  explicit OutlineTracer(VeskBracingCommonGroupClass* outline) : p_Outline(outline) {}
  // A corner added, when the line made one.
  bool Pick(VeskDraftLineClass* line);
  void StartAdding();
  void Finish();
  bool adding() const { return p_Adding; }
  bool canAddNode() const { return p_First.get() && !p_Adding; }
  VeskDraftLineClass* firstLine() const { return p_First.get(); }

 private:
  VeskBracingCommonGroupClass* p_Outline;
  VeskObjectLink<VeskDraftLineClass> p_First;
  VeskObjectLink<VeskDraftLineClass> p_Second;
  bool p_Adding = false;
};

// Point i to i+1, the last back to the first; none for an empty outline.
// An edge whose ends coincide (an outline of one point, a corner traced
// twice) is no member and is left out.
std::vector<std::pair<TPoint3D, TPoint3D>> PolygonEdges(const VeskBracingCommonGroupClass& outline);
// One framing span (det_DraftSpan) or construction line (det_ConstructionSpan)
// along each edge, end to end; the number made. Other kinds make nothing.
int CreatePolygonOf(VeskBracingModelClass& model, const VeskBracingCommonGroupClass& outline, DraftElementTypeSet kind,
                    const VeskSystemDataClass* settings);

// The plan does not mark itself to recalculate while a dialog edits it;
// its own setting comes back however the dialog closes.
class CalculateSelfPaused {
 public:
  explicit CalculateSelfPaused(VeskBracingModelClass* model);
  ~CalculateSelfPaused();
  CalculateSelfPaused(const CalculateSelfPaused&) = delete;
  CalculateSelfPaused& operator=(const CalculateSelfPaused&) = delete;

 private:
  VeskBracingModelClass* p_Model;
  bool p_Was = true;
};

// The plane shows its points while a dialog is open. Its own switch comes
// back however the dialog closes, and neither change marks the plane
// modified: only the view changed.
class PointsShown {
 public:
  explicit PointsShown(VeskDrawingPlaneClass* plane);
  ~PointsShown();
  PointsShown(const PointsShown&) = delete;
  PointsShown& operator=(const PointsShown&) = delete;

 private:
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  bool p_Was = true;
};

// The plan's selected walls, lines, construction lines, spans and points
// are marked to be processed and the selection cleared. The marks go again
// however the dialog closes, as after every plan action: the plan's later
// edits read leftover marks as their own.
class SelectionMarked {
 public:
  explicit SelectionMarked(VeskBracingModelClass* model);
  ~SelectionMarked();
  SelectionMarked(const SelectionMarked&) = delete;
  SelectionMarked& operator=(const SelectionMarked&) = delete;

 private:
  VeskBracingModelClass* p_Model;
};

}  // namespace draft_group_rules
