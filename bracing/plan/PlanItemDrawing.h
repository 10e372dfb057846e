#pragma once
// What the plan items between two nodes share when they draw on a plane:
// the bracing settings (their defaults without a settings record), the
// plane's own switches, the pen of a neighbouring floor, the label along a
// span and the end-cut marks.
#include <QString>

#include "VeskBracingSystemData.h"
#include "VeskGeometryTypes.h"
#include "VeskPaintBox.h"

class VeskCADDataClass;
class VeskCoordinateSystemClass;
class VeskDraftCommonSpanClass;
class VeskDrawingPlaneSystemDataClass;
class VeskFontClass;
class VeskNodeClass;
class VeskPenClass;
class VeskPlaneClass;
class VeskSystemDataClass;

namespace plan_drawing {

const VeskBracingSystemDataSaveDataType& BracingView(const VeskSystemDataClass* systemData);
// The plane's switches; none for a plane without them.
const VeskDrawingPlaneSystemDataClass* PlaneView(VeskCoordinateSystemClass& plane);
// While a floor above or below is drawn: dotted, 1 wide, in that floor's
// colour. False (pen untouched) otherwise.
bool GhostPen(const VeskBracingSystemDataSaveDataType& bracing, TVeskPen& pen);
// The selection colour, else the settings pen's, else the item's own.
TColor ItemColour(bool selected, const VeskSystemDataClass* systemData, const VeskPenClass* settingsPen, TColor own);
// The item's line pen: colour, with the width and style of the settings pen
// (pen's own without one), or a neighbouring floor's ghost pen; true for
// the ghost.
bool ItemLinePen(const VeskSystemDataClass* systemData, const VeskPenClass* settingsPen, TColor colour, TVeskPen& pen);
// Both end nodes lie on the plane; false while one is missing.
bool EndsOnPlane(const VeskNodeClass* i, const VeskNodeClass* j, const VeskPlaneClass* plane, double tolerance);
// The height of "H" as a world distance.
double TextHeightH(TVeskPaintBox& pb, bool toCAD);
// A label at along from the I end of a line of angle a (degrees, 0..360)
// on the plane: one text height off the line while it runs rightwards,
// on it otherwise; turned so that it never reads upside down.
void DrawSpanLabel(TVeskPaintBox& pb, const TPointF& i, double angle, double along, const QString& text,
                   TPointF labelOffset, TColor fontColour, std::int32_t labelId, VeskCADDataClass* cadData);
// The text angle of a label on a line of angle a.
double LabelAngle(double angle);
// Where that label is centred, before the user's label offsets.
TPointF LabelAnchor(const TPointF& i, double angle, double along, double h);
// The end-cut marks of a member from I to J at angle a on the plane: u is
// the unit (node size); cut offsets below, at or above 0 bend the bar's
// arms outwards, leave it plain or bend them back.
void DrawEndMarks(TVeskPaintBox& pb, const TPointF& i, const TPointF& j, double angle, double u, double offsetI,
                  double offsetJ);

// The rectangle (y up) widened to hold the point.
void WidenRect(TVeskRectF& rect, const TPointF& p);
// The user has zoomed the box: fitting it leaves it as it is then.
bool Zoomed(const TVeskPaintBox& pb);
// The box centred on the rectangle.
void FitPaintBox(TVeskPaintBox& pb, const TVeskRectF& rect);
// The screen font, or the CAD font for CAD output; the canvas font as it is
// without that font.
void UseFont(TVeskPaintBox& pb, const VeskFontClass* screen, const VeskFontClass* cad, const VeskCADDataClass* cadData);
// The settings' system font, or their CAD font for CAD output.
void UseSystemFont(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, const VeskCADDataClass* cadData);
// A framing member on the plane: its line from I to J in the colour, 3
// wide when selected, else 2 (a neighbouring floor's ghost pen, then
// neither clickable nor in the CAD data), with endMarks its end-cut marks,
// and its label when it and the plane show labels. The pen is given back.
void DrawMemberOnPlane(TVeskPaintBox& pb, VeskDraftCommonSpanClass& member, const VeskSystemDataClass* systemData,
                       VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane, TColor colour, bool endMarks);

}  // namespace plan_drawing
