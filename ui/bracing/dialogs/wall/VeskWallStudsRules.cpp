/*
 * Holds the rules behind a wall's stud list and its elevation, kept apart from any window: the
 * functions take the model, wall or click and return texts, lists or a decision for the caller to
 * carry out. The stud functions list a wall's spans, word their rows and captions, and add or
 * delete them through the model. ClickOnElevation turns a click into the selection steps to take
 * and updates the current items that the caller keeps between clicks. Questions to the user come
 * in as a callback.
 */
#include "VeskWallStudsRules.h"

#include <cmath>

#include "VeskBracingModel.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompMember.h"
#include "VeskBracingWallData.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskNumberEntry.h"

namespace wall_studs_rules {

QString StudTypeText(WallStudTypeSet kind) {
  // Indexed by the kind's value, so the order must follow WallStudTypeSet. Two kinds share "Jack"
  // and two share "Nogging", so a text cannot be turned back into its kind.
  static const char* const texts[WallStudTypeCount] = {
      "User",       "Common",    "Common start", "Common end", "Top plate", "Bottom plate", "Junction", "Nogging",
      "Jamb left", "Jamb right", "Jack",         "Jack",       "Head",      "Sill",         "Lintel",   "Nogging"};
  return kind < WallStudTypeCount ? QLatin1String(texts[kind]) : QString();
}

QList<VeskDraftWallSpanClass*> StudSpans(const VeskBracingModelClass& model, const VeskBracingWallDataClass& wall) {
  QList<VeskDraftWallSpanClass*> spans;
  for (int i = 1; i <= model.numberOfDraftSpans(); ++i) {
    auto* span = dynamic_cast<VeskDraftWallSpanClass*>(model.GetDraftSpan(i));
    // A span belongs to the list if it refers to this wall and lies in the same wall plane; other
    // kinds of draft span fail the cast.
    if (span && span->HasAsReference(&wall) && span->wallPlaneType() == wall.wallPlaneType()) spans << span;
  }
  return spans;
}

QStringList StudRowTexts(int row, const VeskDraftWallSpanClass& span, VeskDrawingPlaneClass& plane) {
  // Adding 0.0 turns a negative zero into a plain one: -0.3 rounds to -0.0 and would otherwise
  // show as "-0". A value that is not finite shows as 0.
  const auto whole = [](double v) { return QString::number(std::isfinite(v) ? std::round(v) + 0.0 : 0.0, 'f', 0); };
  QStringList cells{QString::number(row), span.description(), StudTypeText(span.wallStudType())};
  // A missing node leaves its cells empty rather than out, so a row has 9 cells in any case: 3
  // texts, 2 node numbers and 4 coordinates.
  for (VeskNodeClass* n : {span.INode(), span.JNode()}) cells << (n ? QString::number(n->number()) : QString());
  for (VeskNodeClass* n : {span.INode(), span.JNode()}) {
    const TPointF p = n ? plane.GlobalToLocal(n->point()) : TPointF{};
    cells << (n ? whole(p.X) : QString()) << (n ? whole(p.Y) : QString());
  }
  return cells;
}

// Only studs of the user kind may be deleted by hand. A null span fails the cast and gives false.
bool CanDeleteSpan(const VeskDraftSpanClass* current) {
  const auto* wallSpan = dynamic_cast<const VeskDraftWallSpanClass*>(current);
  return wallSpan && wallSpan->wallStudType() == wst_User;
}

namespace {
QString SpanCaption(const char* verb, const VeskDraftSpanClass* span, bool enabled) {
  if (!enabled || !span) return QStringLiteral("%1 span properties").arg(QLatin1String(verb));
  // The description is filled in last, so a percent sign and digit within it are not taken for a
  // placeholder.
  return QStringLiteral("%1 span %2 (%3) properties").arg(QLatin1String(verb)).arg(span->number()).arg(span->description());
}

// A mark of the framing plan made from the span.
bool UsedByMark(const VeskDraftSpanClass& span) {
  VeskCommonBaseModelClass* beams = BeamColumnModelAbove(&span);
  // The loop ends at once if there is no beam model above the span. Names are compared whole after
  // splitting at blanks, so "S1" is not found in a list holding "S12".
  for (int i = 1; beams && i <= beams->numberOfMembers(); ++i) {
    auto* mark = dynamic_cast<VeskCompMemberClass*>(beams->GetMember(i));
    if (mark && mark->memberType() == mt_CompDraft &&
        mark->spanList().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(span.name(), Qt::CaseInsensitive))
      return true;
  }
  return false;
}
}  // namespace

QString CopySpanCaption(const VeskDraftSpanClass* current, bool enabled) { return SpanCaption("Copy", current, enabled); }
QString PasteSpanCaption(const VeskDraftSpanClass* copied, bool enabled) { return SpanCaption("Paste", copied, enabled); }

DeleteOutcome DeleteCurrentSpan(VeskBracingModelClass& model, bool confirm, const std::function<bool()>& askYes,
                                QString& message) {
  message.clear();
  VeskDraftSpanClass* span = model.currentDraftSpan();
  // Refused with an empty message here; the text is set only when a mark stands in the way.
  if (!CanDeleteSpan(span)) return DeleteOutcome::Refused;
  // The current span too, selected or not: a member is made from it.
  if (model.SelectedDraftSpansUsedByComp() || UsedByMark(*span)) {
    message = kSpanUsedByMark;
    return DeleteOutcome::Refused;
  }
  // If confirmation is wanted but no question was supplied, the answer counts as no.
  if (confirm && !(askYes && askYes())) return DeleteOutcome::NotConfirmed;
  // Cleared before the removal, so the model does not keep a removed span as its current one.
  model.setCurrentDraftSpan(nullptr);
  model.RemoveDraftSpan(span);
  return DeleteOutcome::Deleted;
}

// Places nodes at ratios along the span, parted by blanks. "0 0.5 1.2" handles the start and the
// middle and skips 1.2. A node already at the point is used again, and the last one handled is
// returned, or null if there was none.
VeskDraftNodeClass* PointsAtLocations(VeskBracingModelClass& model, const VeskDraftSpanClass& span,
                                      const QString& locations) {
  VeskDraftNodeClass* last = nullptr;
  for (const QString& item : locations.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    double ratio = 0;
    // A ratio beyond the span's ends, or one that is no number, places nothing.
    if (!ReadVeskNumber(item, ratio) || ratio < 0 || ratio > 1) continue;
    const TPoint3D at = span.GetPoint3DOnSpan(true, ratio);
    VeskDraftNodeClass* node = model.FindNodeAtPoint(at, 0.01);
    if (!node) node = model.CreateAndAddNode(at);
    if (node) last = node;
  }
  return last;
}

bool AddStudFromPoint(VeskBracingModelClass& model, VeskBracingWallDataClass& wall, DirectionTypeSet direction) {
  const int before = model.numberOfDraftSpans();
  wall.CreateStudAtPoint(direction);
  // The count tells whether a stud was really made, as the call may add nothing.
  return model.numberOfDraftSpans() > before;
}

int ClickListOf(ElevationKind kind) {
  static constexpr int lists[kElevationKinds] = {21, 22, 27, 29, 26};
  return lists[size_t(kind)];
}

// The reverse of ClickListOf, found by searching it, so the numbers stand in one table. For an
// unknown list the kind is left as it was.
bool KindOfClickList(int list, ElevationKind& kind) {
  for (int k = 0; k < kElevationKinds; ++k)
    if (ClickListOf(ElevationKind(k)) == list) {
      kind = ElevationKind(k);
      return true;
    }
  return false;
}

ElevationClick ClickOnElevation(ElevationCurrent& current, int list, int n, bool shift, int count) {
  ElevationClick click;
  if (!KindOfClickList(list, click.kind)) return click;
  click.known = true;
  // Has to run before the next loop, which resets the very values it looks at.
  for (int k = 0; k < kElevationKinds; ++k)
    if (ElevationKind(k) != click.kind && current[ElevationKind(k)] != -1) click.clearFirst = true;
  for (int k = 0; k < kElevationKinds; ++k)
    if (ElevationKind(k) != click.kind) current[ElevationKind(k)] = -1;
  // A number out of range still drops the current items of the other kinds, but leaves that of its
  // own kind alone.
  click.inRange = n >= 1 && n <= count;
  if (!click.inRange) return click;
  switch (click.kind) {
    case ElevationKind::Panel: click.tab = QStringLiteral("Bracings"); break;
    case ElevationKind::Opening: click.tab = QStringLiteral("Openings"); break;
    case ElevationKind::Span:
    case ElevationKind::Point: click.tab = QStringLiteral("Studs"); break;
    case ElevationKind::WallLine: break;
  }
  // With opening 2 current, a click on panel 3 of 5 sets clearFirst, makes panel 3 current and
  // clears the selection. A shift click on panel 4 then leaves 3 current and only toggles 4.
  if (!shift || current[click.kind] == -1) {
    current[click.kind] = n;
    click.clearSelection = true;
  }
  click.toggle = true;
  click.focusRow = click.kind == ElevationKind::Panel || click.kind == ElevationKind::Opening ||
                   click.kind == ElevationKind::Span;
  return click;
}

bool DragMoves(const QPoint& from, const QPoint& to) {
  // More than 2 pixels along either axis counts as a drag; a smaller tremble of the mouse stays a
  // click.
  return std::abs(to.x() - from.x()) > 2 || std::abs(to.y() - from.y()) > 2;
}

// Each end is rounded before subtracting, so the steps of a drag add up to the whole move: 0 to
// 0.4 to 0.8 gives 0 and then 1, the same as 0 to 0.8 at once.
TPoint DragDelta(const TPointF& from, const TPointF& to) {
  // A point off any sheet the wall could be drawn on moves nothing.
  const auto whole = [](float v) { return std::isfinite(v) && std::fabs(v) < 1e9f ? std::int32_t(std::lround(v)) : 0; };
  return TPoint{whole(to.X) - whole(from.X), whole(to.Y) - whole(from.Y)};
}

}  // namespace wall_studs_rules
