#pragma once
// What the wall data editor's studs page and its elevation decide without
// a window: the rows of the studs grid and their texts, which span actions
// are open and their captions, deleting a user stud, points at locations
// along a span, a user stud from a point, and picking and dragging in the
// elevation.
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "VeskBracingConstants.h"
#include "VeskBracingSpanGroup.h"
#include "VeskGeometryTypes.h"

class VeskBracingModelClass;
class VeskBracingWallDataClass;
class VeskDraftNodeClass;
class VeskDraftSpanClass;
class VeskDraftWallSpanClass;
class VeskDrawingPlaneClass;

namespace wall_studs_rules {

// ---- the studs grid ----

// "User", "Common", ... "Jack", "Jack", "Head", "Sill", "Lintel", "Nogging".
QString StudTypeText(WallStudTypeSet kind);
// The wall spans of the model, in model order, that belong to the wall and
// lie on its current face.
QList<VeskDraftWallSpanClass*> StudSpans(const VeskBracingModelClass& model, const VeskBracingWallDataClass& wall);
// The nine cells of a row: number, description, type, the two node numbers
// and their x and y on the face's plane in whole mm.
QStringList StudRowTexts(int row, const VeskDraftWallSpanClass& span, VeskDrawingPlaneClass& plane);

// ---- the span actions ----

// Generated studs change only through their rules: only a user stud goes.
bool CanDeleteSpan(const VeskDraftSpanClass* current);
// "Copy span 4 (<description>) properties" while it can copy, else
// "Copy span properties"; the same for paste with the copied span.
QString CopySpanCaption(const VeskDraftSpanClass* current, bool enabled);
QString PasteSpanCaption(const VeskDraftSpanClass* copied, bool enabled);
inline const QString kSpanUsedByMark = QStringLiteral("Selected span is used by Comp member and can not be deleted.");

enum class DeleteOutcome { Refused, NotConfirmed, Deleted };
// The current span goes when no selected span is used by a beam/column
// mark (else message gets the refusal) and the question, when asked, is
// answered yes.
DeleteOutcome DeleteCurrentSpan(VeskBracingModelClass& model, bool confirm,
                                const std::function<bool()>& askYes, QString& message);

// The points at the ratios of a blank-separated list along the span from
// its node I: a point already there (0.01 in every coordinate) is reused,
// else one is made. Items that are not finite numbers from 0 to 1 are
// skipped. The last point found or made; none when no item counts.
VeskDraftNodeClass* PointsAtLocations(VeskBracingModelClass& model, const VeskDraftSpanClass& span,
                                      const QString& locations);

// A user stud from the model's current point in the direction; true only
// when one was made (none where it would be 1 mm or shorter).
bool AddStudFromPoint(VeskBracingModelClass& model, VeskBracingWallDataClass& wall, DirectionTypeSet direction);

// ---- the elevation ----

// The kinds that have a current item, in the order of the editor's items.
enum class ElevationKind { Panel, Opening, Span, Point, WallLine };
inline constexpr int kElevationKinds = 5;
// The paint box list a kind registers in; -1 for a list of no kind.
int ClickListOf(ElevationKind kind);
bool KindOfClickList(int list, ElevationKind& kind);

// The current item of each kind (-1 none).
struct ElevationCurrent {
  std::array<int, kElevationKinds> item{-1, -1, -1, -1, -1};
  int& operator[](ElevationKind k) { return item[size_t(k)]; }
  int operator[](ElevationKind k) const { return item[size_t(k)]; }
};

// What a left click on item n of a list does: clear the model's (or for a
// wall line the wall's) selection first, then toggle the item's selected
// flag, the tab to bring forward and whether its grid row follows.
struct ElevationClick {
  bool known = false;     // a list of a kind
  bool clearFirst = false;  // before anything else: another kind was current
  bool inRange = false;
  bool clearSelection = false;  // the item became current: it alone
  bool toggle = false;
  QString tab;  // "Bracings", "Openings", "Studs" or none
  bool focusRow = false;
  ElevationKind kind = ElevationKind::Panel;
};
// Changes current as the click makes it; count is the number of items of
// the list's kind.
ElevationClick ClickOnElevation(ElevationCurrent& current, int list, int n, bool shift, int count);

// A drag moves once the pointer is more than 2 pixels from where it was
// pressed, either way.
bool DragMoves(const QPoint& from, const QPoint& to);
// The move in whole millimetres between the two world points.
TPoint DragDelta(const TPointF& from, const TPointF& to);

}  // namespace wall_studs_rules
