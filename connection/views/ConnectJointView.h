#pragma once
// The drawing quantities and routines all three joint views share: text
// height and gaps, the dimension style, the break symbol and the sloped
// plate outline. A view makes one at its start; it restores the pen and
// brush it found when it ends.
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "ConnectJointDrawing.h"
#include "VeskPaintBox.h"

// The notes the views write under themselves, each a row of a block that
// starts its view's notes depth below the views' axis; laid out together
// once every view is drawn, so that no note stands over another.
struct ConnectNoteSheet {
  struct Note {
    QString view, text;
    double x = 0, top = 0;
    int row = 0;
  };
  std::vector<Note> notes;
};

// The colours of holes and centre lines, and of haunch outlines.
inline constexpr TColor kConnectRed = 0x0000FF;
inline constexpr TColor kConnectBlue = 0xFF0000;

struct ConnectJointView {
  ConnectJointView(TVeskPaintBox& box, VeskCADDataClass* cad, ConnectDrawRecord* record, const QString& view,
                   double pixelsPerInch);
  ~ConnectJointView();
  ConnectJointView(const ConnectJointView&) = delete;
  ConnectJointView& operator=(const ConnectJointView&) = delete;

  TVeskPaintBox& pb;
  VeskCADDataClass* cad;  // none for the screen-only parts
  ConnectDrawRecord* record;
  QString view;
  double TH = 0, tx = 0, ty = 0, gx = 0, gy = 0;

  void Line(double x1, double y1, double x2, double y2);
  void ScreenLine(double x1, double y1, double x2, double y2);
  // A plate outline at pen width 2, recorded by name.
  void PlateRect(const QString& name, double x1, double y1, double x2, double y2);
  void Circle(double cx, double cy, double diameter);
  void Hole(double cx, double cy, double diameter);
  void Text(double x, double y, const QString& text, double angle);
  // A note of the view's block: its row k, left-aligned at x, the block's
  // top at y (the sheet lays the rows out).
  void Note(double x, double top, int row, const QString& text);
  ConnectNoteSheet* sheet = nullptr;
  void RecordPlate(const QString& name, double width, double height, QPointF corner);
  void SetPen(TColor colour, int width, TPenStyle style);
  void RestorePen();

  // Nothing is drawn for a length that writes as 0.
  void VerticalDimension(QPointF p1, QPointF p2, bool left, const QString& text, double offset2, double offset1);
  void HorizontalDimension(QPointF p1, QPointF p2, bool above, const QString& text, double offset2, double offset1);
  void BreakSymbol(double xc, double y, double width);
  void SlopedPlate(QPointF p, double angle, double length, double thickness);

 private:
  TVeskPen p_SavedPen;
  TVeskBrush p_SavedBrush;
  void Record(QPointF p1, QPointF p2, bool vertical, const QString& text, double offset);
};

// The 1.25 "H" height in world units, at most 100.
double ConnectTextHeight(TVeskPaintBox& box);
// The pitch of note lines: 0.8 TH, or where it is taller a line of the
// paint box's font with the patch each text stands on, so that a line never
// covers the one above it.
double ConnectNoteSpacing(TVeskPaintBox& box, double TH);
// The sheet's notes drawn: each block's rows one pitch apart from its top,
// a block moved down below any drawn before it that it would run into; the
// record takes each note where it is drawn.
void DrawConnectNotes(TVeskPaintBox& pb, const ConnectNoteSheet& sheet, double TH, ConnectDrawRecord* record);

// The offset of an edge of a diagonal stiffener from the panel diagonal
// p1-p2: moved 1 mm at a time (side +1 or -1) until its cuts on the two
// stiffener lines, through p1 and p2 at the angle, stand the thickness
// apart from the diagonal's. None when not found within the diagonal's
// length (a flat panel).
std::optional<double> DiagonalStiffenerOffset(QPointF p1, QPointF p2, double angle, double thickness, int side);

class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
struct TVeskDrawSettings;

// One end view at the origin: the column side (left view) or the rafter side.
// Each view's notes go to the sheet.
void DrawJointEndView(TVeskPaintBox& pb, ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                      const TVeskDrawSettings& settings, QPointF origin, double notesDepth, bool columnSide,
                      VeskCADDataClass* cad, ConnectDrawRecord* record, ConnectNoteSheet& notes);
// The elevation at the origin, joint face at its x.
void DrawJointElevation(TVeskPaintBox& pb, ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                        const TVeskDrawSettings& settings, QPointF origin, double notesDepth, VeskCADDataClass* cad,
                        ConnectDrawRecord* record, ConnectNoteSheet& notes);
