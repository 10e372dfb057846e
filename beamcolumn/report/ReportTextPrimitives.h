#pragma once
// The small line routines every beam/column calculation page shares: the
// verdict lines that close a check, the critical-location and length-change
// lines, underlined headings, lines in an extra font style and lines in the
// Symbol font, and two heading texts. The check texts and the report blocks
// beside them are built against their exact output. None keeps state
// between calls; each puts back the canvas font, colour and pen it changed.
#include <QFont>
#include <QString>

#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskColor.h"
#include "VeskDrawText.h"
#include "VeskGeometryTypes.h"
#include "VeskPaintBox.h"
#include "VeskRounding.h"

class VeskCompCalculationDataClass;
class VeskCompMemberClass;
class VeskSystemDataClass;

// One block of report text: the canvas, its cursor (Top is the next line's
// top, p_Tab the next indent, Right the widest extent) and the alignment
// columns of the run.
struct TReportCursor {
  explicit TReportCursor(TVeskCanvas& c) : canvas(c) {}
  TVeskCanvas& canvas;
  TVeskRect rect;
  TVeskTextColumns columns;
};

// Report colours (0x00BBGGRR): failures and warnings red, passes green,
// headings maroon, notes blue.
inline constexpr TColor kReportRed = 0x0000FF;
inline constexpr TColor kReportGreen = 0x008000;
inline constexpr TColor kReportMaroon = 0x000080;
inline constexpr TColor kReportBlue = 0xFF0000;
// Font style bits of the report routines.
inline constexpr int kStyleBold = 1;
inline constexpr int kStyleItalic = 2;
inline constexpr int kStyleUnderline = 4;
inline constexpr int kStyleHeading = kStyleBold | kStyleUnderline;

// Colours go to the screen, to the measuring canvas, and to a printer only
// with PrintColor; otherwise the report is black.
bool ReportColoursAllowed(const VeskSystemDataClass& settings);
TColor ReportColour(const VeskSystemDataClass& settings, TColor colour);
// Warning lines go to the screen, and to a printer only with
// PrintWarningMessages.
bool ReportWarningsAllowed(const VeskSystemDataClass& settings);

// The font with the style bits added, and the font a number of points larger
// (smaller when negative), never below one point.
QFont WithReportStyles(QFont font, int styles);
QFont ResizedReportFont(const TVeskCanvas& canvas, QFont font, double points);
// Restores the canvas font, font colour and pen when it goes.
class TReportCanvasState {
 public:
  explicit TReportCanvasState(TVeskCanvas& canvas);
  ~TReportCanvasState();
  TReportCanvasState(const TReportCanvasState&) = delete;
  TReportCanvasState& operator=(const TReportCanvasState&) = delete;

 private:
  TVeskCanvas& p_Canvas;
  QFont p_Font;
  TColor p_FontColor;
  TVeskPen p_Pen;
};

// One report line of text with an alignment code ("=", "|=", ...) and an
// alternate font for its "Þ" runs.
void DrawReportLine(TReportCursor& rc, const QString& text, const QString& alignment = QString(),
                    const QString& alternateFont = QString());
// A blank line of the height of "H" in the canvas font.
void DrawBlankReportLine(TReportCursor& rc);
// A sentence on as many lines as it takes, broken between words, none
// wider than width (or than one word), measured as drawn with the
// alternate font; width 0 breaks nothing.
void DrawWrappedReportLines(TReportCursor& rc, const QString& text, int width, const QString& alternateFont = QString());
// The same no wider than the given line of its block: a block's own width
// keeps the sentence inside the page.
void DrawWrappedReportLines(TReportCursor& rc, const QString& text, const QString& widest);

// Numbers: a whole number, and n decimals; a value that is not a number
// reads "not a number".
QString WholeNumberText(double value);
QString DecimalsText(int decimals, double value);
// The value by one of the settings' rounding rules (2 decimals without one);
// "not a number" for one that is not.
QString RoundedText(const VeskSystemDataClass& settings, VeskRoundingRule rule, double value);
// The places the settings' rule gives the value (2 without one; none for a
// rule that rounds to tens).
int RulePlaces(const VeskSystemDataClass& settings, VeskRoundingRule rule, double value);
// The value by the rule with as many more places (up to more) as keep it:
// a set limit of 12.5 mm reads "12.5" where the rule gives "12".
QString KeptRuleText(const VeskSystemDataClass& settings, VeskRoundingRule rule, double value, int more = 4);
// The font scaled by a factor, cut to whole points (pixels for a pixel font).
QFont ScaledReportFont(QFont font, double factor);
// Draws one line at x on the line whose top is given, leaving the cursor's
// Left and p_Tab as they were; Top becomes the lower of both line ends.
void DrawReportTextAt(TReportCursor& rc, int x, int lineTop, const QString& text,
                      const QString& alignment = QString(), const QString& alternateFont = QString());
// The width of a text in the canvas font.
int ReportTextWidth(const TVeskCanvas& canvas, const QString& text);

// "Critical location at <d>mm from the Top|LHE", bold after a blank line.
void DrawCriticalLocationText(TReportCursor& rc, double distance, bool fromTop, bool show);
// Blue, one point larger; one line per piece between carriage returns, "Þ"
// runs in the Symbol font. An empty rest after the last break draws nothing.
void DrawSymbolFontLines(TReportCursor& rc, const VeskSystemDataClass& settings, const QString& text);
// The verdict of a strength check against the member's stress-ratio limit
// (AllowableStress; a member without one is held to 1).
void DrawCheckResultLine(TReportCursor& rc, const VeskCompMemberClass& member, double ratio,
                         const QString& capacityName, const QString& prefix, const VeskSystemDataClass& settings);
void DrawCheckResultLine(TReportCursor& rc, double allowableStress, double ratio, const QString& capacityName,
                         const QString& prefix, const VeskSystemDataClass& settings);
// A span/deflection ratio as its verdict prints it: whole, with places
// where whole it would read on the other side of the allowable, ">1000"
// past 1000 and its allowable, as the design summary prints it.
QString AppliedRatioText(double applied, double allowable);
// The verdict of a span/deflection ratio R against the allowable A (larger
// is better).
void DrawCheckRatioLine(TReportCursor& rc, const VeskSystemDataClass& settings, double allowable, double applied,
                        const QString& prefix);
// The item one point larger and bold, underlined by a 500-unit line.
void DrawUnderlinedHeading(TReportCursor& rc, const VeskDrawTextClass& item);
void DrawUnderlinedHeading(TReportCursor& rc, const QString& text);
// One line with the style bits added to the canvas font.
void DrawTextLineWithStyle(TReportCursor& rc, const VeskDrawTextClass& item, int styles);
void DrawTextWithStyle(TReportCursor& rc, const QString& text, int styles, const QString& alignment = QString());
// "Estimated Change in o/a length  = ..." after a blank line.
void DrawLengthChangeLine(TReportCursor& rc, int combination, bool show, const VeskCompCalculationDataClass& data);
// The combined heading of an applied combination of the axis (else its
// CombinationHeading), empty when it is not applied; an index outside 1..15
// reads combination 1.
QString GetAppliedCombinationHeading(LoadAxisTypeSet axis, const VeskCompMemberClass& member, int combination);
QString GetRestraintSegmentHeading(const VeskCompMemberClass& member);
// The heading a page names a combination of the axis by: the combined
// heading of the applied heading of its name, else the combination's own
// name (a name such as "DL+BC2" that no heading carries), else its number.
QString CombinationHeading(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination);
// "Beam not yet analysed about the X-X axis" (Column, Y-Y).
QString NotAnalysedText(bool column, bool yAxis);
