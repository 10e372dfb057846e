#pragma once
// What the beam/column results grid shows, without a window: one column
// per applied load combination, the action rows and a force row (and a
// moment row where one is needed) per applied support. The window only
// puts these texts into its cells.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCommonBaseModelClass;
class VeskSystemDataClass;

// One member's results on one axis as the grid needs them, in plain numbers.
struct CompResultsInput {
  struct Combination {
    QString heading;
    double values[4] = {};  // axial, shear, negative and positive moment
    QString texts[4];
  };
  struct Support {
    bool applied = false;
    QString gridNode;        // the member's support of the same number
    QVector<double> force;   // factored, one per applied combination
    QVector<double> moment;  // factored, as the analysis signs it
  };
  LoadAxisTypeSet axis = lat_XAxis;
  bool isColumn = false;
  QList<Combination> combinations;  // the applied ones, in order
  QList<Support> supports;          // every reaction, shown or not
};

struct CompResultsGrid {
  QString axisLabel;
  // cells[row][column]; row 0 the headings, column 0 the captions.
  QList<QStringList> cells;
  int columns() const { return cells.isEmpty() ? 0 : int(cells.first().size()); }
};

// Moments of this size or less count as none.
inline constexpr double kCompResultsMomentLimit = 0.01;

CompResultsInput GatherCompResults(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
// Without settings the numbers are written with two decimals.
CompResultsGrid BuildCompResultsGrid(const CompResultsInput& input, const VeskSystemDataClass* settings);
// The axis label alone, also for a grid without a member.
QString CompResultsAxisLabel(LoadAxisTypeSet axis);
// The grid of no member: the headings and captions only.
CompResultsGrid EmptyCompResultsGrid(LoadAxisTypeSet axis);

// "R1 Force(kN)- Left": the support's own grid/node text or "R" and its
// count among the shown supports, then the end of the member it stands at.
QString CompResultsSupportCaption(const CompResultsInput& input, int support, int shownCount);
// Whether a support gets a moment row.
bool CompResultsHasMomentRow(const CompResultsInput::Support& support);

// "2 Marks In Current Job": the primary marks, "Mark" only when the model
// holds exactly one member.
QString CompResultsMarkCountText(const VeskCommonBaseModelClass* model);
// The axis choice is shown only for a member with results or loads on both.
bool CompResultsShowsAxisChoice(const VeskCompMemberClass& member);

// The selection of a grid as tab-separated lines, as spreadsheets paste it.
QString CompResultsCopyText(const CompResultsGrid& grid, int top, int left, int bottom, int right);
