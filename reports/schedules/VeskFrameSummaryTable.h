#pragma once
// The one table routine of the frame results summary. Column widths come
// from the widest caption or value; numbers are aligned on the decimal point
// in two passes (measure, then draw); on paper the rows are laid out on the
// measuring canvas first to find the page breaks, and the heading and
// captions are repeated after each break; column groups that do not fit
// across the drawing area go into further parts that repeat the fixed
// columns and every row.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "VeskGeometryTypes.h"

class TVeskCanvas;

// The running position of the summary on its canvas. On paper newPage turns
// to the next page and gives back its drawing area.
struct TFrameSummaryPage {
  TVeskCanvas* canvas = nullptr;
  TVeskCanvas* measure = nullptr;
  bool paged = false;
  TVeskRect area;   // the drawing area of the page
  int left = 0;     // where every line of the summary starts
  int top = 0;      // the next line
  int right = 0;    // the largest right edge drawn
  int baseSize = 8;  // the settings' font size S
  bool atPageTop = true;
  std::function<TVeskRect()> newPage;

  int LineHeight() const;
  int WWidth() const;
  int HWidth() const;
  // One line of text at the left; advances.
  void Line(const QString& text, bool bold, int size);
  void EmptyLine();
  void TurnPage();
  void Reach(int x) { right = x > right ? x : right; }
};

enum class TFrameCell { Text, Number, Symbol };

struct TFrameTableColumn {
  QString caption1, caption2;
  TFrameCell kind = TFrameCell::Text;
  // Values start this many widths of "H" left of the caption's middle
  // (none when negative).
  int startBeforeMiddle = -1;
  // The column group (0-based) it belongs to; -1 for a fixed column.
  int group = -1;
};

struct TFrameTableRow {
  QStringList cells;
  bool marked = false;  // bold italic
  TColor colour = 0;    // of a marked row, when colour is printed
  bool coloured = false;
};

struct TFrameSummaryTable {
  QString title;
  QString subtitle;
  // Centred over the sub-columns of each group, on the first caption line.
  QStringList groupHeadings;
  std::vector<TFrameTableColumn> columns;
  std::vector<TFrameTableRow> rows;
  QString emptyText;
  // Empty lines that must fit under the heading before the table may start
  // on a page.
  int reserveLines = 3;
  // Above this many rows the table is set in blocks side by side.
  int singleBlockRows = 0;
  QString note;
};

// Blocks of a long table side by side: (available - block) div (block +
// 3 widths of "W") + 1, at least 1.
int FrameTableBlockCount(int available, int blockWidth, int wWidth);
// Rows per block: the rows shared out evenly, rounded up.
int FrameTableRowsPerBlock(int rows, int blocks);
// Where parts of the table begin: each entry is the list of groups of one
// part, filled while fixed width plus groups fit into the available width
// (at least one group a part).
std::vector<std::vector<int>> FrameTableParts(int fixedWidth, const std::vector<int>& groupWidths, int available);

// Draws the table at the page's position (paper: breaking across pages) and
// leaves the position under it.
void PrintFrameSummaryTable(TFrameSummaryPage& page, const TFrameSummaryTable& table);

// Draws one of the joint-load symbols ("ArrowLeft", "ArrowRight", "ArrowUp",
// "ArrowDown", "MomentLeft", "MomentRight") into a square; false for another
// name.
bool DrawFrameSymbol(TVeskCanvas& canvas, const QString& name, const TRect& square);
bool IsFrameSymbol(const QString& name);
