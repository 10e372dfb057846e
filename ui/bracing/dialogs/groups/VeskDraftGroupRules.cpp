#include "VeskDraftGroupRules.h"

#include <cmath>

#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskLine.h"

namespace draft_group_rules {

namespace {
// Two outline points closer than this (mm) are one.
constexpr double kOutlineSamePoint = 1e-6;
}  // namespace

QString Stem(DraftList list) {
  switch (list) {
    case DraftList::SpanMaterial: return QStringLiteral("Span material");
    case DraftList::FlooringMaterial: return QStringLiteral("Flooring material");
    case DraftList::SpanGroup: return QStringLiteral("Span group");
    case DraftList::Flooring: return QStringLiteral("Flooring");
  }
  return {};
}

QString DeleteSubject(DraftList list) {
  // The span group's question has always capitalised its kind.
  const QString kind = list == DraftList::SpanGroup ? QStringLiteral("Span Group") : Stem(list);
  return QStringLiteral("the selected ") + kind + QLatin1Char('?');
}

NameVerdict CheckName(DraftList list, const QString& entry, const std::function<bool(const QString&)>& takenByAnother) {
  return CheckName(Stem(list), entry, takenByAnother);
}

NameVerdict CheckName(const QString& stem, const QString& entry,
                      const std::function<bool(const QString&)>& takenByAnother) {
  NameVerdict v;
  v.name = entry.trimmed();
  if (v.name.isEmpty())
    v.refusal = QStringLiteral("No ") + stem + QStringLiteral(" name has been entered");
  else if (takenByAnother && takenByAnother(v.name))
    v.refusal = QStringLiteral("The ") + stem + QStringLiteral(" name '") + v.name +
                QStringLiteral("' already exists in the list.");
  return v;
}

TVeskNumberRule SpacingRule() { return TVeskNumberRule::Between(QStringLiteral("Spacing"), 20, 10000, true); }

TVeskNumberRule MinimumOffsetRule() {
  return TVeskNumberRule::Between(QStringLiteral("Minimum offset"), 10, 1200, true);
}

std::optional<TPoint3D> OutlineCorner(const VeskLineClass* first, const VeskLineClass* second) {
  if (!first || !second || first == second) return std::nullopt;
  TPoint3D corner{};
  if (!first->IntersectionWithLine(*second, corner)) return std::nullopt;
  return corner;
}

bool OutlineTracer::Pick(VeskDraftLineClass* line) {
  if (!line) return false;
  if (!p_Adding) {
    p_First = line;
    p_Second = nullptr;
    return false;
  }
  if (VeskDraftLineClass* second = p_Second.get()) p_First = second;
  p_Second = line;
  const std::optional<TPoint3D> corner = OutlineCorner(p_First, p_Second);
  if (!corner || !p_Outline) return false;
  p_Outline->CreateAndAddNode(*corner);
  return true;
}

void OutlineTracer::StartAdding() {
  if (canAddNode()) p_Adding = true;
}

void OutlineTracer::Finish() {
  p_Adding = false;
  p_First = nullptr;
  p_Second = nullptr;
}

std::vector<std::pair<TPoint3D, TPoint3D>> PolygonEdges(const VeskBracingCommonGroupClass& outline) {
  std::vector<std::pair<TPoint3D, TPoint3D>> edges;
  const int n = outline.numberOfNodes();
  for (int i = 1; i <= n; ++i) {
    const VeskDraftNodeClass* a = outline.GetNode(i);
    const VeskDraftNodeClass* b = outline.GetNode(i == n ? 1 : i + 1);
    if (!a || !b) continue;
    const TPoint3D& p = a->point();
    const TPoint3D& q = b->point();
    const double length = std::sqrt((q.X - p.X) * (q.X - p.X) + (q.Y - p.Y) * (q.Y - p.Y) + (q.Z - p.Z) * (q.Z - p.Z));
    if (length > kOutlineSamePoint) edges.emplace_back(p, q);
  }
  return edges;
}

int CreatePolygonOf(VeskBracingModelClass& model, const VeskBracingCommonGroupClass& outline, DraftElementTypeSet kind,
                    const VeskSystemDataClass* settings) {
  if (kind != det_DraftSpan && kind != det_ConstructionSpan) return 0;
  int made = 0;
  for (const auto& [from, to] : PolygonEdges(outline)) {
    const CreateNewItemDataType request = ContinuousItemRequest(from, to);
    const bool ok = kind == det_DraftSpan ? model.CreateAndAddDraftSpan(request, settings) != nullptr
                                          : model.CreateAndAddConstructionSpan(request) != nullptr;
    made += ok ? 1 : 0;
  }
  return made;
}

CalculateSelfPaused::CalculateSelfPaused(VeskBracingModelClass* model) : p_Model(model) {
  if (!p_Model) return;
  p_Was = p_Model->bracingModelData.CalculateSelf;
  p_Model->bracingModelData.CalculateSelf = false;
}

CalculateSelfPaused::~CalculateSelfPaused() {
  if (p_Model) p_Model->bracingModelData.CalculateSelf = p_Was;
}

// The switch itself, not its setter: the setter marks the plane modified.
PointsShown::PointsShown(VeskDrawingPlaneClass* plane) {
  VeskDrawingPlaneSystemDataClass* show = plane ? plane->planeSystemData() : nullptr;
  if (!show) return;
  p_Plane = plane;
  p_Was = show->planeData.ShowNode;
  show->planeData.ShowNode = true;
}

PointsShown::~PointsShown() {
  if (VeskDrawingPlaneClass* plane = p_Plane.get(); plane && plane->planeSystemData())
    plane->planeSystemData()->planeData.ShowNode = p_Was;
}

SelectionMarked::SelectionMarked(VeskBracingModelClass* model) : p_Model(model) {
  if (!p_Model) return;
  p_Model->SetSelectedProcess();
  p_Model->SetSelectedState(false);
}

SelectionMarked::~SelectionMarked() {
  if (p_Model) p_Model->ReSetSelectedProcess();
}

}  // namespace draft_group_rules
