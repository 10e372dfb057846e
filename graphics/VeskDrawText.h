#pragma once
// Report text lines. Every calculation report, schedule, title block and
// most drawing labels are written line by line through DrawTextLine: the
// caller fills a VeskDrawTextClass item (text with inline mark-up, an
// alignment code, an alternate font and a few layout values), keeps a text
// cursor (a TVeskRect in pixels of the target canvas: Top is the current
// line's top, p_Tab its indent) and calls the routine once per line. The
// line goes onto the canvas or, with a collector, into CAD output, and the
// cursor moves down one line.
//
// Mark-up inside the text:
//   "^"  (U+005E) toggles superscript
//   "È"  (U+00C8) toggles subscript
//   "Þ"  (U+00DE) toggles the alternate font (DrawTextLineWithFonts,
//                 MeasureDrawTextWidth, PadTextToFieldWidth)
//   CR LF        forced line break (DrawWrappedText, DrawNoteText)
// Alignment codes: "=", ":" or "." align the line on the first such
// character at that character's column; "|=", "|:" or "|." set the column
// from this line first.
//
// All widths come from the font metrics of the canvas's own paint device,
// so a line measured for a 600 dpi page is right on that page.
#include <QChar>
#include <QString>

#include <cstdint>

#include "VeskGeometryTypes.h"
#include "VeskObject.h"
#include "VeskScheduleHeader.h"  // TAlignment

class QFont;
class TVeskCanvas;
class VeskCADDataClass;

inline constexpr QChar SuperscriptMark = QChar(0x005E);
inline constexpr QChar SubscriptMark = QChar(0x00C8);
inline constexpr QChar AlternateFontMark = QChar(0x00DE);

#pragma pack(push, 4)
struct VeskDrawTextSaveDataType {
  std::int32_t recordSize = 0;
  Str1000 Text{};
  VeskFixedText<2> PadChr{};
  VeskFixedText<2> AlignChr{};
  str25 FontName{};            // blank: "Arial"
  std::int32_t MaxLength = 0;  // pixels; 0 or less: no limit
  TAlignment TextAlign = taLeftJustify;
  bool Underline = false;
  std::int32_t Indent = 0;     // pixels, of continuation lines
  std::int32_t TextAngle = 0;  // degrees, of rotated note text
  TPoint TextOrigin;           // pixels, where rotated note text starts
};
#pragma pack(pop)

// One line of report text with its layout values. A working object of the
// drawing code; it is never written to files.
class VeskDrawTextClass : public VeskObjectClass {
  VESK_CLASS(VeskDrawTextClass)
 public:
  explicit VeskDrawTextClass(VeskObjectClass* parent);

  // The text setters store only a different text, cut to the field.
  QString text() const { return drawTextData.Text.ToString(); }
  void setText(const QString& value);
  QString padChr() const { return drawTextData.PadChr.ToString(); }
  void setPadChr(const QString& value);
  QString alignChr() const { return drawTextData.AlignChr.ToString(); }
  void setAlignChr(const QString& value);
  QString fontName() const { return drawTextData.FontName.ToString(); }
  void setFontName(const QString& value);
  std::int32_t maxLength() const { return drawTextData.MaxLength; }
  void setMaxLength(std::int32_t value) { drawTextData.MaxLength = value; }
  TAlignment textAlign() const { return drawTextData.TextAlign; }
  void setTextAlign(TAlignment value) { drawTextData.TextAlign = value; }
  bool underline() const { return drawTextData.Underline; }
  void setUnderline(bool value) { drawTextData.Underline = value; }
  std::int32_t indent() const { return drawTextData.Indent; }
  void setIndent(std::int32_t value) { drawTextData.Indent = value; }
  std::int32_t textAngle() const { return drawTextData.TextAngle; }
  void setTextAngle(std::int32_t value) { drawTextData.TextAngle = value; }
  TPoint textOrigin() const { return drawTextData.TextOrigin; }
  void setTextOrigin(const TPoint& value) { drawTextData.TextOrigin = value; }

  void SetData(const QString& sText, const QString& sAlignChr, const QString& sFontName);
  void SetData(const QString& sText, const QString& sAlignChr);
  void SetData(const QString& sText, TAlignment sTextAlign);
  // Empties text, alignment code and font name, centres, and clears the
  // width limit, underline and indent; pad character, angle and origin stay.
  void Reset();

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskDrawTextSaveDataType drawTextData;
};

// The alignment columns of one drawing context or report run: one pixel
// position each for "=", ":" and ".". The owner resets them at the start of
// the run. Columns are pixels of one output: when the lines go to a device
// of another resolution or to another CAD collector than the one that set
// them, the columns are forgotten, so a column measured on the screen is
// never reused on a printer page or in CAD output.
class TVeskTextColumns {
 public:
  void Reset();
  // Forgets the columns when the output differs from the one they were set for.
  void Bind(const TVeskCanvas& canvas, const VeskCADDataClass* CADData);
  // c is "=", ":" or "."; other characters have no column.
  bool IsSet(QChar c) const;
  std::int32_t Column(QChar c) const;
  void Set(QChar c, std::int32_t pixels);

 private:
  struct Entry {
    bool set = false;
    std::int32_t pixels = 0;
  };
  Entry* Find(QChar c);
  const Entry* Find(QChar c) const;
  Entry p_Columns[3];
  bool p_Bound = false;
  int p_DpiX = 0;
  int p_DpiY = 0;
  const VeskCADDataClass* p_CADData = nullptr;
};

// ---------------------------------------------------------------------------
// Measuring.

// The text's width in the canvas font: the device's font metrics for an
// outline font; otherwise the sum of fixed character widths scaled from an
// 8-point font at 300 pixels per inch.
std::int32_t GetOutputTextWidth(const TVeskCanvas& canvas, const QString& Text);
// The canvas text height; with CAD output Round(0.7 x |font height|).
std::int32_t GetOutputTextHeight(const TVeskCanvas& canvas, const QString& Text, const VeskCADDataClass* CADData);
// Round(factor x text height); with CAD output Round(factor x 2 x |font height|).
std::int32_t GetOutputLineHeight(const TVeskCanvas& canvas, const QString& Text, const VeskCADDataClass* CADData,
                                 double factor);
// Brush, pen, font, font colour and resolution.
void CopyCanvasSettings(const TVeskCanvas& from, TVeskCanvas& to);

// ---------------------------------------------------------------------------
// Lines. Each leaves the canvas font, pen and brush as it found them.

// Draws one line and moves the cursor: afterwards Top and Bottom hold the
// next line's top and Right the rightmost pixel reached so far.
void DrawTextLine(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& rect, const VeskDrawTextClass& item,
                  VeskCADDataClass* CADData);
// Lays the line out like DrawTextLine without drawing it: moves the cursor
// and Right and sets columns the same way.
void MeasureTextLine(const TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& rect,
                     const VeskDrawTextClass& item);
// DrawTextLine with "Þ" runs in the item's alternate font (canvas only).
void DrawTextLineWithFonts(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& rect,
                           const VeskDrawTextClass& item);
// Drawn width of the item's text, "Þ" runs included.
std::int32_t MeasureDrawTextWidth(const TVeskCanvas& canvas, const VeskDrawTextClass& item);
// The item's text in as many lines as maxLength and the forced breaks need.
// Continuation lines are indented by indent and limited to maxLength -
// indent; the item's maxLength and the cursor's Left stay changed. A blank
// text draws nothing.
void DrawWrappedText(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& rect, VeskDrawTextClass& item,
                     VeskCADDataClass* CADData);
// Moves the cursor down by the height of "H" at the font size (points).
void AdvanceBlankLine(TVeskCanvas& canvas, TVeskRect& rect, std::int32_t size);
// The item's text padded with padChr to the drawn width of maxLength pad
// characters, at the end, the start or both sides by textAlign; the item's
// text becomes the result.
QString PadTextToFieldWidth(const TVeskCanvas& canvas, VeskDrawTextClass& item);
// Draws the item within Left..Right of rect by textAlign; only Top and
// Bottom of rect move.
void DrawTextInCell(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& rect, const VeskDrawTextClass& item,
                    VeskCADDataClass* CADData);

// ---------------------------------------------------------------------------
// Rotated note text.

// The item's text wrapped like DrawWrappedText (no indent of the lines),
// each line drawn with DrawTextItemAtOrigin.
void DrawNoteText(TVeskCanvas& canvas, VeskDrawTextClass& item, VeskCADDataClass* CADData);
// One line of rotated text at textOrigin, placed along the text direction by
// textAlign within maxLength; textOrigin moves on to the next line.
void DrawTextItemAtOrigin(TVeskCanvas& canvas, VeskDrawTextClass& item, VeskCADDataClass* CADData);
// The text in the canvas font turned by angle degrees counter-clockwise
// about its top-left corner (x, y), on a transparent background.
void DrawRotatedText(TVeskCanvas& canvas, const QString& text, double angle, std::int32_t x, std::int32_t y);

void RegisterDrawTextClasses();
