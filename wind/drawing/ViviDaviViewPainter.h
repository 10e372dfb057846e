#pragma once
// What the plan, end and side views of a wind mark share: the canvas state
// they keep and give back, the pen of screen, colour and black-and-white
// printing, the small measures taken from the font, and the lines, texts and
// arrows they draw. Every primitive can also be recorded, so that a drawing
// can be checked by what it drew rather than by its pixels.
#include <QString>
#include <vector>

#include "VeskGeometryTypes.h"
#include "VeskPaintBox.h"

class VeskSystemDataClass;

// Colours of the views (0x00BBGGRR).
inline constexpr TColor kWindBlue = 0xFF0000;
inline constexpr TColor kWindRed = 0x0000FF;
inline constexpr TColor kWindGreen = 0x008000;
inline constexpr TColor kWindGray = 0x808080;
// The window colour of the palette, white on paper.
inline constexpr TColor kWindWindow = 0xFFFFFF;

// Arrow directions of the views: 0 up, 180 down, 90 left, -90 right.
inline constexpr double kArrowUp = 0;
inline constexpr double kArrowDown = 180;
inline constexpr double kArrowLeft = 90;
inline constexpr double kArrowRight = -90;

struct ViviDaviViewItem {
  enum Kind { Line, Text, LineArrow, BlockArrow, Polygon, LoadArrow };
  Kind kind = Line;
  TPointF p1, p2;  // a line's ends; a text's or arrow's point; a load band's base line
  QString text;
  double angle = 0;
  int align = 0;  // texts: 1 starts after the point, 2 centred
  TColor colour = 0;
  TPenStyle style = psSolid;
  int listIndex = 0;  // clickable lines: the list and identifier
  int id = 0;
  bool tipAtPoint = true;  // arrows: the tip, else the tail, at the point
};

// While one lives, the views append what they draw to its list.
class ViviDaviViewRecording {
 public:
  ViviDaviViewRecording();
  ~ViviDaviViewRecording();
  ViviDaviViewRecording(const ViviDaviViewRecording&) = delete;
  ViviDaviViewRecording& operator=(const ViviDaviViewRecording&) = delete;
  std::vector<ViviDaviViewItem> items;
  // The texts drawn, in order.
  QStringList Texts() const;
  const ViviDaviViewItem* FindText(const QString& text) const;
  // Appends to the recording that lives, if any (colour and style as given).
  static void Note(const ViviDaviViewItem& item);
};

class ViviDaviViewPainter {
 public:
  // Keeps the pen, the font colour and size and the box's colour; sets the
  // font plain and the pen of the output (one pixel on screen and in colour,
  // the printer's scale in black and white, where the box takes the window
  // colour and the font black).
  ViviDaviViewPainter(TVeskPaintBox& box, const VeskSystemDataClass& settings);
  // Gives back pen colour, pen width, box colour, font colour, font size and
  // pen style; the font style and brush stay as the view left them.
  ~ViviDaviViewPainter();
  ViviDaviViewPainter(const ViviDaviViewPainter&) = delete;
  ViviDaviViewPainter& operator=(const ViviDaviViewPainter&) = delete;

  // p5, p2, th and tw in world distances (all positive) on the current font.
  void Measure();
  // A text's width in world distance on the current font.
  double TextWidth(const QString& text) const;
  void SetFontSize(int points);
  bool colour() const { return p_Colour; }
  TColor keptPenColour() const { return p_KeptPen.Color; }
  void SetPen(TColor colour, TPenStyle style);
  void SetPenStyle(TPenStyle style);
  void SetBrushColour(TColor colour);

  void Line(double x1, double y1, double x2, double y2);
  void Polyline(const QList<TPointF>& points);
  void Closed(const QList<TPointF>& points);
  void Rectangle(double x1, double y1, double x2, double y2);
  void ClickableLine(double x1, double y1, double x2, double y2, int id, int listIndex);
  // align 1: starts 5 pixels after the point; 2: centred on it.
  void Text(double x, double y, const QString& text, double angle, int align);
  // Line arrows th long with a head th/2; block arrows 2 th with a head th.
  void LineArrow(double x, double y, double angle);
  void BlockArrow(double x, double y, double angle);
  // A dimension: the line, a tick across each end, the text centred beyond.
  void HDimension(double x1, double x2, double y, const QString& text);
  void VDimension(double x, double y1, double y2, const QString& text);
  // The hatched ground strip p5 deep under a ground line, and the line.
  void Ground(const QList<TPointF>& line);

  TVeskPaintBox& box;
  const VeskSystemDataClass& settings;
  double p5 = 0, p2 = 0, th = 0, tw = 0;

 private:
  void Record(const ViviDaviViewItem& item);
  TVeskPen p_KeptPen;
  TColor p_KeptFontColour = 0;
  int p_KeptFontSize = 0;
  TColor p_KeptBoxColour = 0;
  bool p_Colour = true;
};

// Numbers of the views: the general format (up to 15 significant digits, no
// trailing zeros) and the settings' distance and force rules, in metres and kN.
QString WindGeneralText(double value);
QString WindDistanceText(const VeskSystemDataClass& settings, double metres);
QString WindForceText(const VeskSystemDataClass& settings, double kN);
