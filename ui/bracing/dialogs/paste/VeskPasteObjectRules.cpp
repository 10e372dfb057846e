/*
 * Turns remembered or typed entries into the translation of the first copy and the step to the
 * next, all in the drawing plane's own coordinates. A dialog's entries come from PasteEntriesOf
 * and go back through StorePasteEntries. PasteObjectEnds supplies the two ends that PasteMoveOf
 * works from, PasteMoveOnOK makes the last adjustment, and DrawPastePreview shows the object with
 * its first copy. The kind of paste decides which entries count and which are stored.
 */
#include "VeskPasteObjectRules.h"

#include <algorithm>
#include <cmath>

#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskCalcEdit.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftSpan.h"
#include "VeskNumberEntry.h"
#include "VeskPaintBox.h"
#include "PlanItemEnds.h"
#include "VeskCoordinateSystem.h"

PasteObjectEntries PasteEntriesOf(const VeskBracingSystemDataClass& settings) {
  const auto& s = settings.bracingData;
  PasteObjectEntries e;
  e.originX = s.OriginX;
  e.originY = s.OriginY;
  e.originDistance = s.OriginDistance;
  e.offsetX = s.OffsetXP;
  e.offsetY = s.OffsetYP;
  e.offsetDistance = s.OffsetDistance;
  // Never stored yet reads 0: one copy is the least that makes sense.
  e.numberOff = std::clamp(int(s.NumberOff), 1, 100);
  e.redPoint = s.RedPoint;
  e.moveLeft = s.MoveLeftP;
  e.perpendicular = s.PastePerpendicular;
  return e;
}

// Number, red point and left flag are stored for each kind; the rest depends on it. Entries that
// don't belong to the kind are left as they were, so a perpendicular paste doesn't wipe the
// remembered plane origin and step, nor the other way round.
void StorePasteEntries(VeskBracingSystemDataClass& settings, PasteObjectEditorTypeSet kind,
                       const PasteObjectEntries& e) {
  auto& s = settings.bracingData;
  // The flag counts for the offset kind only; a stray true in the entries of a point kind must not
  // divert the storing to the distances.
  const bool perpendicular = kind == poet_WithOffset && e.perpendicular;
  if (kind == poet_WithOffset) s.PastePerpendicular = e.perpendicular;
  s.NumberOff = e.numberOff;
  s.RedPoint = e.redPoint;
  s.MoveLeftP = e.moveLeft;
  if (perpendicular) {
    s.OriginDistance = e.originDistance;
    s.OffsetDistance = e.offsetDistance;
    return;
  }
  // For a selected point the origin entry holds the picked point, which is not kept over the
  // remembered origin.
  if (kind == poet_ToUserPoint || kind == poet_WithOffset) {
    s.OriginX = e.originX;
    s.OriginY = e.originY;
  }
  s.OffsetXP = e.offsetX;
  s.OffsetYP = e.offsetY;
}

PasteObjectMove PasteMoveOf(PasteObjectEditorTypeSet kind, const PasteObjectEntries& e, const TPointF& start,
                            const TPointF& end) {
  PasteObjectMove m;
  if (kind == poet_WithOffset && e.perpendicular) {
    // The line from start to end ("Left") or back ("Right"); the copies go
    // to its left at the two distances.
    const TPointF a = e.moveLeft ? start : end, b = e.moveLeft ? end : start;
    // Widened to double before subtracting, so that large coordinates close together don't lose
    // more precision than the floats already have.
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, length = std::hypot(dx, dy);
    // The unit normal to the left of a to b. For start (0, 0), end (3000, 0) and an origin
    // distance of 500, "Left" gives (0, 1) and an origin of (0, 500); "Right" swaps the ends and
    // gives (0, -500). Ends that coincide have no direction: the normal is then zero and so are
    // both moves, instead of a division by zero.
    const double nx = length > 0 ? -dy / length : 0, ny = length > 0 ? dx / length : 0;
    m.origin = TPointF{float(nx * e.originDistance), float(ny * e.originDistance)};
    m.offset = TPointF{float(nx * e.offsetDistance), float(ny * e.offsetDistance)};
  } else if (kind == poet_WithOffset) {
    m.origin = TPointF{float(e.originX), float(e.originY)};
    m.offset = TPointF{float(e.offsetX), float(e.offsetY)};
  } else {
    const TPointF from = e.redPoint ? start : end;
    // The move that brings the chosen end onto the target: with the target at (5000, 2000) and a
    // red point at (1000, 500) it is (4000, 1500).
    m.origin = TPointF{float(e.originX - from.X), float(e.originY - from.Y)};
    m.offset = TPointF{float(e.offsetX), float(e.offsetY)};
  }
  // Both ends take the same translation, so the copy keeps the object's length and direction.
  m.newStart = TPointF{start.X + m.origin.X, start.Y + m.origin.Y};
  m.newEnd = TPointF{end.X + m.origin.X, end.Y + m.origin.Y};
  return m;
}

PasteObjectMove PasteMoveOnOK(PasteObjectEditorTypeSet kind, PasteObjectMove move) {
  // Without this the first copy would lie exactly on the original. With origin (0, 0) and offset
  // (600, 0) the copies start at (600, 0). The tolerance absorbs rounding from the normal's
  // arithmetic; the point kinds are left alone, as a zero move is a valid target there.
  if (kind == poet_WithOffset && std::fabs(move.origin.X) <= 1e-6 && std::fabs(move.origin.Y) <= 1e-6)
    move.origin = move.offset;
  return move;
}

// The first match wins, so an object that is both a construction span and a draft span is called a
// line. Null or another class gives an empty word.
QString PasteKindWord(const VeskObjectClass* item) {
  if (dynamic_cast<const VeskConstructionSpanClass*>(item)) return QStringLiteral("line");
  if (dynamic_cast<const VeskDraftSpanClass*>(item)) return QStringLiteral("span");
  if (dynamic_cast<const VeskBracingWallDataClass*>(item)) return QStringLiteral("wall");
  return QString();
}

QString PasteObjectCaption(const VeskObjectClass* item, PasteObjectEditorTypeSet kind) {
  const char* end = kind == poet_ToSelectedPoint ? " to selected node"
                    : kind == poet_ToUserPoint   ? " to user point"
                                                 : " with offset";
  return QStringLiteral("Paste ") + PasteKindWord(item) + QLatin1Char(' ') +
         QString::number(item ? item->number() : 0) + QLatin1String(end);
}

QString PastePerpendicularCaption(const VeskObjectClass* item) {
  return QStringLiteral("Paste ") + PasteKindWord(item) + QLatin1Char(' ') +
         QString::number(item ? item->number() : 0) + QStringLiteral(" Perpendicular");
}

// The value is written only on success and the message only on failure. Text that can't be
// evaluated gets the range message too, whatever the cause.
bool ReadPasteEntry(const QString& field, const QString& text, double& value, QString& message) {
  double read = 0;
  if (!EvaluateVeskCalcText(text, read)) {
    message = VeskRangeMessage(field, -kVeskCalcLimit, kVeskCalcLimit);
    return false;
  }
  value = read;
  return true;
}

bool ReadPasteNumber(const QString& text, int most, int& value, QString& message) {
  double read = 0;
  const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Number of"), 1, most, true);
  if (!rule.Read(text, read)) {
    message = rule.message;
    return false;
  }
  // The cast relies on the rule having let through only whole numbers from 1 to most.
  value = int(read);
  return true;
}

// Start and end stay untouched when the item has no ends, so callers must check the result before
// using them.
bool PasteObjectEnds(const VeskObjectClass* item, VeskCoordinateSystemClass& plane, TPointF& start, TPointF& end) {
  TPoint3D a, b;
  if (!ItemEndPoints(item, false, a, b)) return false;
  start = plane.GlobalToLocal(a);
  end = plane.GlobalToLocal(b);
  return true;
}

void MarkPasteObjectEnds(const VeskObjectClass* item, bool marked) {
  for (int end = 1; end <= 2; ++end)
    if (VeskDraftNodeClass* node = ItemEndNode(item, end))
      node->setNodeState(marked ? (end == 1 ? nst_INode : nst_JNode) : nst_None);
}

// Colours as stored: blue, green and red from the high byte down.
constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kGrey = 0x808080;

void DrawPastePreview(TVeskPaintBox& box, const TPointF& start, const TPointF& end, const TPointF* copyStart,
                      const TPointF* copyEnd) {
  TVeskRectF world;
  world.Left = std::min(start.X, end.X);
  world.Right = std::max(start.X, end.X);
  world.Bottom = std::min(start.Y, end.Y);
  world.Top = std::max(start.Y, end.Y);
  // The copy counts only when both of its ends are given; with one of them null it is neither
  // drawn nor allowed to widen the view.
  if (copyStart && copyEnd)
    for (const TPointF* p : {copyStart, copyEnd}) {
      world.Left = std::min(world.Left, p->X);
      world.Right = std::max(world.Right, p->X);
      world.Bottom = std::min(world.Bottom, p->Y);
      world.Top = std::max(world.Top, p->Y);
    }
  // A point or a line along an axis still needs an area to show.
  const float pad = std::max({100.0f, (world.Right - world.Left) * 0.1f, (world.Top - world.Bottom) * 0.1f});
  world.Left -= pad;
  world.Right += pad;
  world.Bottom -= pad;
  world.Top += pad;
  // Has to come before any drawing, since the lines and marks below are placed through the box's
  // world mapping.
  box.setWorldRect(world);
  TVeskCanvas& c = box.canvas();
  auto line = [&](const TPointF& a, const TPointF& b, TColor colour, TPenStyle style) {
    TVeskPen pen;
    pen.Color = colour;
    pen.Width = 2;
    pen.Style = style;
    c.setPen(pen);
    box.DDrawLine(a.X, a.Y, b.X, b.Y);
  };
  auto mark = [&](const TPointF& p, TColor colour) {
    // Only the centre is converted to canvas units; the radius of 4 is added afterwards, so the
    // marks keep their size at any scale.
    const TPoint at = box.WorldToCanvas(p.X, p.Y);
    TVeskPen pen;
    pen.Color = colour;
    c.setPen(pen);
    TVeskBrush brush;
    brush.Color = colour;
    c.setBrush(brush);
    c.Ellipse(at.X - 4, at.Y - 4, at.X + 4, at.Y + 4);
  };
  line(start, end, clBlack, psSolid);
  if (copyStart && copyEnd) line(*copyStart, *copyEnd, kGrey, psDash);
  // Drawn last, so that neither line covers the end marks.
  mark(start, kRed);
  mark(end, kBlue);
}
