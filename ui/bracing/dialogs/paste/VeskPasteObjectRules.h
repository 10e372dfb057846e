#pragma once
// What the paste object dialogs decide without a window: the entries they
// remember in the bracing settings (kept after Cancel too), the
// translation of the first copy and the step between copies on the
// drawing plane, and the reading of a typed entry: a number or an
// arithmetic expression, finite and within the calculator's range, and a
// whole number of copies from 1.
#include <QString>

#include "VeskBracingConstants.h"
#include "VeskGeometryTypes.h"

class VeskBracingSystemDataClass;
class VeskObjectClass;

struct PasteObjectEntries {
  double originX = 0, originY = 0, originDistance = 0;
  double offsetX = 0, offsetY = 0, offsetDistance = 0;
  int numberOff = 1;
  bool redPoint = true;     // "Red point" (the start) lines up, else "Blue point"
  bool moveLeft = true;     // "Left" of the line from start to end
  bool perpendicular = false;
};

// The remembered entries; a number of copies below 1 reads as 1.
PasteObjectEntries PasteEntriesOf(const VeskBracingSystemDataClass& settings);
// Stored on closing, OK or Cancel, as the dialog's kind stores them:
// the perpendicular flag for the offset kind only, the distances when
// pasting perpendicular, else the origin (typed kinds only) and the step.
void StorePasteEntries(VeskBracingSystemDataClass& settings, PasteObjectEditorTypeSet kind,
                       const PasteObjectEntries& e);

struct PasteObjectMove {
  TPointF origin, offset;     // plane millimetres
  TPointF newStart, newEnd;   // the first copy's ends
};
// start and end: the object's ends on the plane; the target is the origin
// entry (a picked or typed point) for the point kinds.
PasteObjectMove PasteMoveOf(PasteObjectEditorTypeSet kind, const PasteObjectEntries& e, const TPointF& start,
                            const TPointF& end);
// On OK: with an offset and no origin the first copy is one step away.
PasteObjectMove PasteMoveOnOK(PasteObjectEditorTypeSet kind, PasteObjectMove move);

// The caption: "Paste line 3 with offset" and the like; the perpendicular
// twin's "Paste span 2 Perpendicular".
QString PasteKindWord(const VeskObjectClass* item);
QString PasteObjectCaption(const VeskObjectClass* item, PasteObjectEditorTypeSet kind);
QString PastePerpendicularCaption(const VeskObjectClass* item);

// A typed length or distance: true with its value; false with the
// refusal's message (the stored value stays).
bool ReadPasteEntry(const QString& field, const QString& text, double& value, QString& message);
// The number of copies, a whole number from 1 to most.
bool ReadPasteNumber(const QString& text, int most, int& value, QString& message);

class TVeskPaintBox;
class VeskCoordinateSystemClass;
// The object's two ends on the plane; false when it has none.
bool PasteObjectEnds(const VeskObjectClass* item, VeskCoordinateSystemClass& plane, TPointF& start, TPointF& end);
// Marks the object's ends as the red (start) and blue (end) point, or
// takes the marks away.
void MarkPasteObjectEnds(const VeskObjectClass* item, bool marked);
// The preview: the object, its red start and blue end, and the first copy
// dashed where there is one.
void DrawPastePreview(TVeskPaintBox& box, const TPointF& start, const TPointF& end, const TPointF* copyStart,
                      const TPointF* copyEnd);
