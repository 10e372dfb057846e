#pragma once
// What the beam/column results grid shows, without a window: one column
// per applied load combination, the action rows and a force row (and a
// moment row where one is needed) per applied support. The window only
// puts these texts into its cells.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCommonBaseModelClass;
class VeskMemberClass;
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

// How a mark is drawn in the mark tree and list: a mark on a schedule in the
// schedule's colour (red while selected), struck out when it is not on the
// schedule's print and underlined when it is not in the calculations; any
// other mark plainly.
struct CompResultsMarkLook {
  bool plain = true;
  QColor colour;
  bool strikeOut = false;
  bool underline = false;
};
CompResultsMarkLook CompResultsMarkLookOf(const VeskMemberClass& mark, bool selected);

// The hint of the selected mark: its name, its description and its state
// (a frame mark whose frame model's file changed or went says so in place of
// "Need to calculate"), then its sizes on lines of their own when it has
// spans. OwnStatusOnly as the mark's state index takes it (an expanded tree
// node).
QString CompResultsMarkHint(VeskCompMemberClass& mark, const VeskMemberClass* current, bool ownStatusOnly);
