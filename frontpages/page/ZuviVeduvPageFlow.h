#pragma once
// A front page as it prints: a table that has grown past its box to hold
// its rows pushes what stands below it down the page by as much, and what
// then passes the foot of the drawing area goes on to further sheets of the
// same page, each under the page's border. A sheet breaks between rows and
// above whatever would be cut; a page whose tables fit their boxes prints
// as it is laid out, on one sheet.
#include <QList>

class ZuviVeduvDeviceContextClass;
class ZuviVeduvSceneDrawVisitorClass;
class ZuviVeduvSceneGroupClass;
class ZuviVeduvSceneNodeClass;

class ZuviVeduvPageFlowClass {
 public:
  // The page's root node with its items as printed, measured on the
  // context; bottom: the foot of the drawing area, both in page points.
  // Fixed nodes (the working area's frame) stay where they are on every
  // sheet.
  ZuviVeduvPageFlowClass(ZuviVeduvSceneGroupClass& root, ZuviVeduvDeviceContextClass& dc, double bottom,
                         const QList<const ZuviVeduvSceneNodeClass*>& fixed = {});

  // No table grew past its box: the page prints as laid out.
  bool asLaidOut() const { return p_AsLaidOut; }
  int sheetCount() const { return int(p_Sheets.size()); }
  // How far the item's node moves down the page, in points; 0 for one
  // that is not an item of the page.
  double ShiftOf(const ZuviVeduvSceneNodeClass* node) const;
  // The sheet (0-based) an item's node starts on; -1 for none.
  int SheetOf(const ZuviVeduvSceneNodeClass* node) const;
  // Draws one sheet's items onto the context, in page points.
  void DrawSheet(ZuviVeduvDeviceContextClass& dc, int sheet) const;

 private:
  struct Block {
    ZuviVeduvSceneNodeClass* node = nullptr;
    // The groups it is drawn in, the root first.
    QList<ZuviVeduvSceneGroupClass*> groups;
    bool fixed = false;
    double top = 0, bottom = 0;
    // A table: the foot of its box and its rows' lines, the top one first.
    bool table = false;
    double boxBottom = 0;
    QList<double> rowLines;
    double shift = 0;
    double Top() const { return top + shift; }
    double Bottom() const { return bottom + shift; }
  };
  // The part of the pushed page a sheet shows, from one break to the next,
  // and where its top lands on the sheet.
  struct Sheet {
    double from = 0, to = 0, top = 0;
  };
  void Gather(ZuviVeduvSceneGroupClass& root, ZuviVeduvDeviceContextClass& dc,
              const QList<const ZuviVeduvSceneNodeClass*>& fixed);
  void Push();
  void Break(double bottom);
  double BreakAtOrAbove(double at, double sheetFrom) const;
  void DrawBlock(ZuviVeduvDeviceContextClass& dc, ZuviVeduvSceneDrawVisitorClass& draw, const Block& b, double dy,
                 const Sheet* rowsOf) const;
  void DrawTableRows(ZuviVeduvDeviceContextClass& dc, ZuviVeduvSceneDrawVisitorClass& draw, const Block& b,
                     const Sheet& s) const;

  QList<Block> p_Blocks;
  QList<Sheet> p_Sheets;
  bool p_AsLaidOut = true;
};
