/*
 * Small rules that take plain values and return their results, keeping no state between calls. The
 * clipboard pair belongs together: TabText quotes the cells that ParseTabText could not otherwise
 * read back, so a change to the quoting in one needs the same change in the other.
 * CompResultsAvailable alone looks into a model, and it only reads it.
 */
#include "ZuviVeduvSpreadsheetEditorRules.h"

#include <algorithm>

#include "VeskCompModel.h"
#include "VeskModel.h"

namespace sheet_editor {

int ZoomTick(int zoom, bool in, int step) {
  // The last step is cut short: 398 in by 5 gives 400. A zoom already beyond the limit it moves
  // towards is returned as it is, not pulled back.
  if (in) return zoom < kZoomMax ? std::min(kZoomMax, zoom + step) : zoom;
  return zoom > kZoomMin ? std::max(kZoomMin, zoom - step) : zoom;
}

EditorEnabling CommandsEnabled(bool office, bool loaded, int sheetCount) {
  EditorEnabling e;
  e.newAndOpen = office;
  e.fileCommands = office && loaded;
  e.deleteSheet = e.fileCommands && sheetCount > 1;
  return e;
}

bool CompResultsAvailable(IVeskJobModel* model) {
  // A null model, or one of another class, ends as a null comp and so as false.
  auto* job = dynamic_cast<VeskModelClass*>(model);
  auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->moduleModel(jm_Comp)) : nullptr;
  if (!comp) return false;
  // Members are numbered from 1, and a number without a member is passed over.
  for (int i = 1; i <= comp->numberOfMembers(); ++i)
    if (const VeskMemberClass* m = comp->GetMember(i)) {
      const MemberTypeSet t = m->memberType();
      if (t == mt_Comp || t == mt_CompFrame || t == mt_CompDraft) return true;
    }
  return false;
}

QList<QStringList> ParseTabText(const QString& text) {
  QList<QStringList> rows;
  QStringList row;
  QString cell;
  bool quoted = false, cellStarted = false;
  auto endCell = [&] {
    row << cell;
    cell.clear();
    cellStarted = false;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (quoted) {
      // The doubled quote must be tested before the single one, which would end the quoting:
      // "b""c" reads as b"c.
      if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
        cell += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        cell += c;
      }
      continue;
    }
    if (c == u'"' && !cellStarted) {
      quoted = true;
      // Marks even an empty quoted cell as begun, so that a text of just "" still gives a row of
      // one cell.
      cellStarted = true;
    } else if (c == u'\t') {
      endCell();
    } else if (c == u'\r') {
      // Drops the CR of a CRLF; inside quotes it is kept.
      continue;
    } else if (c == u'\n') {
      endCell();
      rows << row;
      row.clear();
    } else {
      cell += c;
      cellStarted = true;
    }
  }
  // The last line needs no line break.
  if (cellStarted || !row.isEmpty()) {
    endCell();
    rows << row;
  }
  return rows;
}

QString TabText(const QList<QStringList>& rows) {
  QString text;
  for (const QStringList& row : rows) {
    QStringList cells;
    for (const QString& cell : row) {
      // A quote further inside a cell needs no quoting, as the parser takes it literally there: 5"
      // stays 5".
      const bool quote = cell.contains(u'\t') || cell.contains(u'\n') || cell.contains(u'\r') || cell.startsWith(u'"');
      cells << (quote ? u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"' : cell);
    }
    text += cells.join(u'\t') + u'\n';
  }
  return text;
}

Qt::Alignment CellAlignment(int hAlign, bool number) {
  Qt::Alignment across = Qt::AlignLeft;
  if (hAlign == 2 || hAlign == 6) across = Qt::AlignHCenter;
  else if (hAlign == 3 || (hAlign == 0 && number)) across = Qt::AlignRight;
  return across | Qt::AlignVCenter;
}

QString ColumnName(int column) {
  QString name;
  // Letters count from 1 with no zero digit, hence the n - 1. Column 27: n = 28 gives B, then n =
  // 1 gives A, so "AB". A negative column gives "A".
  for (int n = std::max(0, column) + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar(u'A' + (n - 1) % 26));
  return name;
}

const QString& WorkbookFilter() {
  static const QString filter = QStringLiteral(
      "All files (*.*);;Excel Files (*.xls *.xlsx *.xlsb *.xlsm);;Xls files (Excel 2003 or older) (*.xls);;"
      "Xlsx files (Excel 2007 or newer) (*.xlsx)");
  return filter;
}

const QString& WorkbookFilterChosen() {
  // Must stay letter for letter an entry of WorkbookFilter, or the file dialog cannot match it.
  static const QString chosen = QStringLiteral("Excel Files (*.xls *.xlsx *.xlsb *.xlsm)");
  return chosen;
}

BorderPen CellBorderPen(int borderStyle) {
  // The workbook's styles: 1 thin, 2 medium, 3 dashed, 4 dotted, 5 thick,
  // 6 double, 7 hair, 8 medium dashed, 9 dash dot, 10 medium dash dot,
  // 11 dash dot dot, 12 medium dash dot dot, 13 slanted dash dot.
  switch (borderStyle) {
    case 1: return {1, Qt::SolidLine, false};
    case 2: return {2, Qt::SolidLine, false};
    case 3: return {1, Qt::DashLine, false};
    case 4: return {1, Qt::DotLine, false};
    case 5: return {3, Qt::SolidLine, false};
    case 6: return {1, Qt::SolidLine, true};
    case 7: return {1, Qt::DotLine, false};
    case 8: return {2, Qt::DashLine, false};
    case 9: return {1, Qt::DashDotLine, false};
    case 10: return {2, Qt::DashDotLine, false};
    case 11: return {1, Qt::DashDotDotLine, false};
    case 12: return {2, Qt::DashDotDotLine, false};
    case 13: return {2, Qt::DashDotLine, false};
    // No border and unknown codes get width 0. Callers must test for it, since a QPen of width 0
    // still draws a one pixel line.
    default: return {};
  }
}

}  // namespace sheet_editor
