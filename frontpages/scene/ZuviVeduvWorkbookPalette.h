#pragma once
// The colour palette of a workbook file: cell formats keep colours as
// indexes into it. Entry 0 is unused, 1 to 56 are the file format's
// default colours.
#include <QColor>
#include <QList>

const QList<QColor>& DefaultWorkbookPalette();
// The index (1 to count - 1) of the palette colour nearest to a colour.
int NearestWorkbookColorIndex(const QList<QColor>& palette, const QColor& color);
