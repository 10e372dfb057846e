#include "ZuviVeduvPageFlow.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvSceneDrawVisitor.h"
#include "ZuviVeduvSceneGroup.h"
#include "ZuviVeduvSceneTable.h"
#include "ZuviVeduvSceneText.h"

namespace {

// Points: below this nothing has moved or grown.
constexpr double kTolerance = 0.01;
// Above and below every sheet, so that what lies on a break prints whole.
constexpr double kFar = 1e5;
// A page that would take more sheets than this is cut after them.
constexpr int kMaxSheets = 500;

// The node's transform to page points through the groups it is drawn in.
QTransform ToPage(const ZuviVeduvSceneNodeClass& node) {
  QTransform m = node.transform()._GetTgpMatrix();
  for (const ZuviVeduvSceneGroupClass* g = node.group(); g; g = g->group()) m = m * g->transform()._GetTgpMatrix();
  return m;
}

void LayOutTables(ZuviVeduvSceneGroupClass& group, ZuviVeduvDeviceContextClass& dc) {
  for (int i = 1; i <= group.numberOfChildren(); ++i) {
    ZuviVeduvSceneNodeClass* child = group.GetChild(i);
    if (auto* table = dynamic_cast<ZuviVeduvSceneTableClass*>(child))
      table->UpdateLayout(&dc);
    else if (auto* g = dynamic_cast<ZuviVeduvSceneGroupClass*>(child))
      LayOutTables(*g, dc);
  }
}

// The node's box in its own units: a text without a frame reaches only as
// far down as its lines do.
ZEZRect ExtentOf(ZuviVeduvSceneNodeClass& node, ZuviVeduvDeviceContextClass& dc) {
  ZEZRect box = node.GetBoundingBox();
  auto* text = dynamic_cast<ZuviVeduvSceneTextClass*>(&node);
  if (text && !text->showBorder() && !text->drawBoundingBox()) {
    ZEZRect lines{0, 0, 0, 0};
    text->CalcActualBound(lines, &dc);
    const double reach = lines.Y + lines.Height;
    if (std::isfinite(reach) && reach >= 0 && reach < box.Height) box.Height = reach;
  }
  return box;
}

}  // namespace

ZuviVeduvPageFlowClass::ZuviVeduvPageFlowClass(ZuviVeduvSceneGroupClass& root, ZuviVeduvDeviceContextClass& dc,
                                               double bottom, const QList<const ZuviVeduvSceneNodeClass*>& fixed) {
  Gather(root, dc, fixed);
  Push();
  Break(bottom);
}

void ZuviVeduvPageFlowClass::Gather(ZuviVeduvSceneGroupClass& root, ZuviVeduvDeviceContextClass& dc,
                                    const QList<const ZuviVeduvSceneNodeClass*>& fixed) {
  // Each table is laid out first, so that its box holds its rows.
  LayOutTables(root, dc);
  auto add = [&](ZuviVeduvSceneNodeClass& node, QList<ZuviVeduvSceneGroupClass*> groups) {
    Block b;
    b.node = &node;
    b.groups = std::move(groups);
    b.fixed = fixed.contains(&node);
    const QTransform m = ToPage(node);
    const ZEZRect box = ExtentOf(node, dc);
    const QRectF onPage = m.mapRect(QRectF(box.X, box.Y, std::max(0.0, box.Width), std::max(0.0, box.Height)));
    b.top = onPage.top();
    b.bottom = onPage.bottom();
    if (auto* table = dynamic_cast<ZuviVeduvSceneTableClass*>(&node)) {
      b.table = true;
      b.boxBottom = m.map(QPointF(0, table->maxHeight())).y();
      double y = 0;
      b.rowLines.append(m.map(QPointF(0, y)).y());
      for (int r = 1; r <= table->numberOfRows(); ++r) {
        y += table->GetRow(r)->heightDPI();
        b.rowLines.append(m.map(QPointF(0, y)).y());
      }
    }
    if (std::isfinite(b.top) && std::isfinite(b.bottom)) p_Blocks.append(b);
  };
  // The root holds the layers, each layer its items in drawing order.
  for (int i = 1; i <= root.numberOfChildren(); ++i) {
    ZuviVeduvSceneNodeClass* child = root.GetChild(i);
    auto* layer = dynamic_cast<ZuviVeduvSceneGroupClass*>(child);
    if (!layer || dynamic_cast<ZuviVeduvSceneTableClass*>(child)) {
      add(*child, {&root});
      continue;
    }
    for (int k = 1; k <= layer->numberOfChildren(); ++k) add(*layer->GetChild(k), {&root, layer});
  }
}

void ZuviVeduvPageFlowClass::Push() {
  QList<int> order(p_Blocks.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return p_Blocks[a].top < p_Blocks[b].top; });
  for (int i : order) {
    Block& b = p_Blocks[i];
    if (b.fixed) continue;
    // Every table whose box ends above the item pushes it by as much as
    // it grew, on top of its own push.
    for (int j : order) {
      const Block& t = p_Blocks[j];
      if (j == i || t.fixed || !t.table || t.boxBottom > b.top + kTolerance) continue;
      const double grown = t.bottom - t.boxBottom;
      if (grown > kTolerance) b.shift = std::max(b.shift, t.shift + grown);
    }
  }
  p_AsLaidOut = std::none_of(p_Blocks.begin(), p_Blocks.end(), [](const Block& t) {
    return !t.fixed && t.table && t.bottom - t.boxBottom > kTolerance;
  });
}

double ZuviVeduvPageFlowClass::BreakAtOrAbove(double at, double sheetFrom) const {
  double cut = at;
  for (int pass = 0; pass <= p_Blocks.size(); ++pass) {
    bool moved = false;
    for (const Block& b : p_Blocks) {
      if (b.fixed || b.Top() >= cut - kTolerance || b.Bottom() <= cut + kTolerance) continue;
      // A table breaks between rows, anything else goes whole to the next
      // sheet.
      double above = b.Top();
      if (b.table)
        for (qsizetype r = b.rowLines.size() - 1; r >= 0; --r)
          if (const double line = b.rowLines[r] + b.shift; line <= cut + kTolerance && line > b.Top() + kTolerance) {
            above = line;
            break;
          }
      // Taller than a sheet from here: cut where the sheet ends.
      if (above <= sheetFrom + kTolerance) continue;
      if (above < cut - kTolerance) {
        cut = above;
        moved = true;
      }
    }
    if (!moved) break;
  }
  return cut;
}

void ZuviVeduvPageFlowClass::Break(double bottom) {
  p_Sheets.clear();
  double end = -kFar, top = kFar;
  for (const Block& b : p_Blocks) {
    if (b.fixed) continue;
    end = std::max(end, b.Bottom());
    top = std::min(top, b.top);
  }
  // Further sheets start where the page's first item does.
  top = std::max(0.0, top);
  if (p_AsLaidOut || end <= bottom || bottom - top <= kTolerance) {
    p_Sheets.append({-kFar, kFar, -kFar});
    return;
  }
  Sheet first{-kFar, BreakAtOrAbove(bottom, top), -kFar};
  p_Sheets.append(first);
  while (p_Sheets.last().to < end - kTolerance && p_Sheets.size() < kMaxSheets) {
    const double from = p_Sheets.last().to;
    const double limit = from + (bottom - top);
    double to = BreakAtOrAbove(limit, from);
    if (to <= from + kTolerance) to = limit;
    p_Sheets.append({from, to, top});
  }
  p_Sheets.last().to = kFar;
}

double ZuviVeduvPageFlowClass::ShiftOf(const ZuviVeduvSceneNodeClass* node) const {
  for (const Block& b : p_Blocks)
    if (b.node == node) return b.shift;
  return 0;
}

int ZuviVeduvPageFlowClass::SheetOf(const ZuviVeduvSceneNodeClass* node) const {
  for (const Block& b : p_Blocks) {
    if (b.node != node) continue;
    for (int s = 0; s < p_Sheets.size(); ++s)
      if (b.Top() < p_Sheets[s].to - kTolerance) return s;
  }
  return -1;
}

void ZuviVeduvPageFlowClass::DrawSheet(ZuviVeduvDeviceContextClass& dc, int sheet) const {
  if (sheet < 0 || sheet >= p_Sheets.size()) return;
  const Sheet& s = p_Sheets[sheet];
  const bool cut = p_Sheets.size() > 1;
  // What lies exactly on a break (a row's line) shows on both sheets.
  if (cut) dc.ClipTo(-kFar, s.top - 0.5, 2 * kFar, s.to - s.from + 1);
  ZuviVeduvSceneDrawVisitorClass draw(dc);
  for (const Block& b : p_Blocks) {
    if (b.fixed) {
      // Where it stands, on every sheet, not cut.
      if (cut) dc.ClearClip();
      DrawBlock(dc, draw, b, 0, nullptr);
      if (cut) dc.ClipTo(-kFar, s.top - 0.5, 2 * kFar, s.to - s.from + 1);
      continue;
    }
    const bool on = b.Bottom() > s.from + kTolerance ? b.Top() < s.to - kTolerance : b.Top() >= s.from && b.Top() < s.to;
    if (cut && !on) continue;
    DrawBlock(dc, draw, b, s.top - s.from + b.shift, b.table && cut ? &s : nullptr);
  }
  if (cut) dc.ClearClip();
}

void ZuviVeduvPageFlowClass::DrawBlock(ZuviVeduvDeviceContextClass& dc, ZuviVeduvSceneDrawVisitorClass& draw,
                                       const Block& b, double dy, const Sheet* rowsOf) const {
  dc.PushTransform();
  dc.Translate(0, dy);
  for (ZuviVeduvSceneGroupClass* g : b.groups) dc.MultiplyTransform(g->transform());
  if (rowsOf)
    DrawTableRows(dc, draw, b, *rowsOf);
  else
    b.node->Accept(draw);
  dc.PopTransform();
}

void ZuviVeduvPageFlowClass::DrawTableRows(ZuviVeduvDeviceContextClass& dc, ZuviVeduvSceneDrawVisitorClass& draw,
                                           const Block& b, const Sheet& s) const {
  // The cells of the sheet's rows only; the lines are cut at the sheet.
  auto& table = static_cast<ZuviVeduvSceneTableClass&>(*b.node);
  dc.PushTransform();
  dc.MultiplyTransform(table.transform());
  for (int i = 1; i <= table.numberOfChildren(); ++i) {
    ZuviVeduvSceneNodeClass* child = table.GetChild(i);
    const int row = child->row();
    if (dynamic_cast<ZuviVeduvSceneTextClass*>(child) && row >= 1 && row < b.rowLines.size()) {
      const double top = b.rowLines[row - 1] + b.shift, bottom = b.rowLines[row] + b.shift;
      if (top >= s.to - kTolerance || bottom <= s.from + kTolerance) continue;
    }
    child->Accept(draw);
  }
  dc.PopTransform();
}
