#pragma once
// The suite's own frame of a printed report page: a rectangle (square or
// round corners) with the title block across its top (company, job, page
// reference) and the job file's name under it. Laid out on a 300-dpi grid
// scaled to the canvas; margins are millimetres of the portrait sheet.
#include <QString>

#include "VeskGeometryTypes.h"

class QObject;
class TPrinter;
class TVeskCanvas;
class VeskJobClass;
class VeskSystemDataClass;

// Millimetres as dots of the 300-dpi grid, rounded.
std::int32_t MillimetresToDots(double mm);
// Millimetres as device pixels at the resolution, rounded.
std::int32_t MillimetresToPixels(double mm, int pixelsPerInch);

// Draws the own frame of the current page (printer none: screen drawing) and
// gives the drawing area inside it. pageRect's Right and Bottom are the page
// width and height in canvas pixels.
void DrawOwnPageBorder(TPrinter* printer, TVeskCanvas& canvas, const TVeskRect& pageRect, TVeskRect& drawingArea,
                       VeskSystemDataClass& systemData, const VeskJobClass* job);

// The printable rectangle of the page in millimetres from its top-left corner.
TVeskRect GetPrintablePageRect(TPrinter* printer, const TVeskRect& pageRect, const VeskSystemDataClass& systemData,
                               int pixelsPerInch);

// Makes the report printer current: the hard-copy printer (or the default)
// or the PDF printer. False, after telling the user, when printing may not
// start.
bool SelectReportPrinter(QObject* owner, bool hardCopy, VeskSystemDataClass& systemData);
bool SelectReportPrinter(QObject* owner, bool hardCopy, VeskSystemDataClass& systemData, TPrinter& printer);

// Width and height of the corner ellipse of a round frame on a page that high.
int RoundBorderCorner(int pageHeight);
