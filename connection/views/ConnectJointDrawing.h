#pragma once
// The dimensioned 2D views of a joint on a paint box, in world millimetres:
// the column end view on the left, the elevation in the middle and the
// rafter end view on the right, each with its notes below. With CAD data
// the outlines, centre lines, dimensions and their texts go into it too;
// hatching and notes stay on the screen.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class TVeskPaintBox;
class VeskCADDataClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
struct TVeskDrawSettings;

// What the views drew, kept when asked for: the dimensions with their
// texts, the notes, the plates and the views' origins.
struct ConnectDrawRecord {
  struct Dimension {
    QString view;  // "column", "elevation" or "rafter"
    QString text;
    double value = 0;  // the measured length
    bool vertical = false;
    double offset = 0;  // of the dimension line from P2
    double x = 0;       // of P2
  };
  struct Plate {
    QString view;
    QString name;
    double width = 0, height = 0;  // as drawn
    QPointF corner;                // lower left
  };
  struct Band {  // a weld band, hatched on the screen
    QString view;
    QString name;
    QRectF rect;
  };
  struct Segment {
    QString view;
    QString name;
    QPointF p1, p2;
  };
  std::vector<Dimension> dimensions;
  std::vector<Plate> plates;
  std::vector<Band> welds;
  std::vector<Segment> centreLines;  // the bolt lines through a cap plate
  QStringList notes;
  std::vector<QPointF> notePoints;  // where each note starts
  QStringList views;
  std::vector<QPointF> origins;
  QStringList skipped;  // parts a view could not draw
  QStringList DimensionTexts(const QString& view) const;
};

// Where the views stand: the end views' horizontal offset S, the notes'
// depth N, the plate top T and the text height h the layout used. The end
// views' notes stand at E: under the elevation's member table where an end
// view stands beside it on the left (an apex joint), else at N.
struct ConnectViewLayout {
  bool drawable = false;
  bool columnView = false;
  bool rafterView = false;
  double h = 0, S = 0, N = 0, T = 0, E = 0;
  QPointF columnOrigin, rafterOrigin;
};
ConnectViewLayout ConnectJointLayout(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                     double textHeight);

// The member table under the elevation: a name and a ": size" a row.
QList<QPair<QString, QString>> ConnectMemberTable(const ZoziRuvururMemberClass& member,
                                                  const ZoziRuvururJointClass& joint);

// A dimension or count as the drawing writes it: whole, halves to even.
QString ConnectWholeText(double value);

void DrawConnectJoint(TVeskPaintBox& pb, const TVeskDrawSettings& settings, ZoziRuvururMemberClass* member,
                      ZoziRuvururJointClass* joint, VeskCADDataClass* cadData, ConnectDrawRecord* record = nullptr);

// The paint box set on the joint's world grown (left, right and down) until
// every note, measured as the box draws it, lies inside: the notes are
// drawn at the font's size, so a larger world is a smaller scale and a few
// passes settle it. The page and the window both lay their picture out so.
void SetConnectPaintBoxTakingNotes(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                   ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, double pixelsPerInch);
