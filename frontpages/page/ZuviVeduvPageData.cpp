/*
 * Holds the state of one page: paper and margins, zoom, selection, and the tree of items under
 * p_RootItem. Items are measured in points from the corner where the margins meet, and p_Transform
 * carries them to screen pixels. A change of margin, resolution or zoom therefore has to end in
 * RebuildTransform, while margins are cached in pageData and worked out again once Recalculate is
 * set. The selection and p_ActiveLayer point into the tree without owning anything, so they are
 * dropped before the tree is replaced. After a restore, FixUp connects data sources, picks the
 * active layer and supplies a working area.
 */
#include "ZuviVeduvPageData.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "VeskMessageDialogs.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvBrush.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvMath.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageFlow.h"
#include "ZuviVeduvPageItemVisitor.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPen.h"
#include "ZuviVeduvSceneDrawVisitor.h"

VESK_CLASS_IMPL(ZuviVeduvPageDataClass, VeskObjectClass)

int MillimetresToWholePoints(double mm) { return RoundToInt32(mm * 72.0 / 25.4); }

namespace {
// An amount added to the zoom, not a ratio: from 1.0 it takes 25 steps to reach either limit.
constexpr double kZoomStep = 2.0 / 100;
constexpr double kZoomMax = 1.5, kZoomMin = 0.5;
// Steps of 0.02 do not add up exactly; the bounds allow for that.
constexpr double kZoomSlack = 1e-9;
const QString kWorkingAreaMessage = QStringLiteral("Working area rectangle can not be deleted.");

bool Differ(const QString& a, const QString& b) { return a != b; }

// The attributes written only when they differ from the defaults, and read back.
struct PageFlag {
  const char16_t* name;
  // A pointer to member, so one table row serves both the page's record and a default-built one.
  bool ZuviVeduvPageDataSaveDataType::*field;
};
// SaveXMLAttributes and RestoreAttribute both walk this table, so a new row is saved and read back
// with no other change. The names are what stored pages contain; renaming one makes its old
// attribute fall through to the base class.
const PageFlag kPageFlags[] = {{u"DrawBorder", &ZuviVeduvPageDataSaveDataType::DrawBorder},
                             {u"DrawPrintingBorder", &ZuviVeduvPageDataSaveDataType::DrawPrintingBorder},
                             {u"ShowFieldNames", &ZuviVeduvPageDataSaveDataType::ShowFieldNames},
                             {u"SnapToGrid", &ZuviVeduvPageDataSaveDataType::SnapToGrid},
                             {u"UseAsBorder", &ZuviVeduvPageDataSaveDataType::UseAsBorder},
                             {u"ApplyAsBorder", &ZuviVeduvPageDataSaveDataType::ApplyAsBorder},
                             {u"PagePortrait", &ZuviVeduvPageDataSaveDataType::PagePortrait},
                             {u"ShowPageCount", &ZuviVeduvPageDataSaveDataType::ShowPageCount}};
// The same scheme for whole numbers. RestoreAttribute sets Recalculate after reading any of these,
// which suits rows that describe paper or margins.
struct PageWhole {
  const char16_t* name;
  std::int32_t ZuviVeduvPageDataSaveDataType::*field;
};
const PageWhole kPageWholes[] = {{u"PrinterPageWidth", &ZuviVeduvPageDataSaveDataType::PrinterPageWidth},
                               {u"PrinterPageHeight", &ZuviVeduvPageDataSaveDataType::PrinterPageHeight},
                               {u"PageMarginLeft", &ZuviVeduvPageDataSaveDataType::PageMarginLeft},
                               {u"PageMarginRight", &ZuviVeduvPageDataSaveDataType::PageMarginRight},
                               {u"PageMarginTop", &ZuviVeduvPageDataSaveDataType::PageMarginTop},
                               {u"PageMarginBottom", &ZuviVeduvPageDataSaveDataType::PageMarginBottom}};
}  // namespace

// CreateLists has to come first because RebuildTransform writes to the matrix it makes. The
// resolution must also be settled by then, since it becomes the scale.
ZuviVeduvPageDataClass::ZuviVeduvPageDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  CreateLists();
  // The cast gives null when the application has no GUI, and then the screen is not asked.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    if (QScreen* screen = app->primaryScreen())
      p_ScreenDpi = TPoint{RoundToInt32(screen->logicalDotsPerInchX()), RoundToInt32(screen->logicalDotsPerInchY())};
  // A zero or negative resolution would give a transform that cannot be inverted, so 96 by 96
  // stands in.
  if (p_ScreenDpi.X <= 0 || p_ScreenDpi.Y <= 0) p_ScreenDpi = TPoint{96, 96};
  p_RootItem = std::make_unique<ZuviVeduvPageGroupClass>(this);
  RebuildTransform();
}

ZuviVeduvPageDataClass::~ZuviVeduvPageDataClass() {
  // The selection and active layer point into the tree, so they are emptied before the tree is
  // deleted.
  p_Selected.clear();
  p_ActiveLayer = nullptr;
  p_RootItem.reset();
}

void ZuviVeduvPageDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // The null tests let CreateLists run again without replacing a matrix or timer already in use.
  if (!p_Transform) p_Transform = std::make_unique<ZuviVeduvMatrix32Class>(nullptr);
  if (!p_ZoomTimer) {
    p_ZoomTimer = std::make_unique<QTimer>();
    p_ZoomTimer->setInterval(1);
    // The lambda holds this. The timer belongs to the same object, so the connection ends with it.
    QObject::connect(p_ZoomTimer.get(), &QTimer::timeout, [this] { OnTimedZoom(); });
  }
}

// Pointers into the tree are let go before the children are deleted. A fresh layer then becomes
// active, so callers can add items at once; FixUp adds a working area if the layer has none.
void ZuviVeduvPageDataClass::Reset() {
  ClearSelectedItems();
  p_ActiveLayer = nullptr;
  p_RootItem->DeleteAllChildren();
  p_ActiveLayer = static_cast<ZuviVeduvPageLayerClass*>(
      p_RootItem->AddChild(new ZuviVeduvPageLayerClass(p_RootItem.get())));
}

void ZuviVeduvPageDataClass::Setowner(QObject* value) {
  p_Owner = value;
  p_RootItem->Setowner(value);
}

// --- selection ---------------------------------------------------------------

void ZuviVeduvPageDataClass::AddSelectedItem(ZuviVeduvPageItemClass* item) {
  // Order counts: EditProperties and UpdateSelectedReportItem act on the first item, and
  // GroupSelected adds children in this order.
  if (item) p_Selected.append(item);
}

// Only the selection changes; the item stays in its layer. It is returned even if it was not
// selected.
ZuviVeduvPageItemClass* ZuviVeduvPageDataClass::RemoveSelectedItem(ZuviVeduvPageItemClass* item) {
  p_Selected.removeOne(item);
  return item;
}

bool ZuviVeduvPageDataClass::IsItemSelected(const ZuviVeduvPageItemClass* item) const {
  // The list holds non-const pointers, so the cast serves the lookup alone; items are compared by
  // address.
  return p_Selected.contains(const_cast<ZuviVeduvPageItemClass*>(item));
}

void ZuviVeduvPageDataClass::ClearSelectedItems() {
  p_Selected.clear();
  Invalidate();
}

// Counts from 1, like GetChild: with three items selected, 1 to 3 are valid, and 0 or 4 gives
// null.
ZuviVeduvPageItemClass* ZuviVeduvPageDataClass::GetSelectedItem(int i) const {
  if (i <= 0 || i > p_Selected.size()) return nullptr;
  return p_Selected.at(i - 1);
}

// Tells the frame by its class, and answers false for null. Hit tests, deletion, printing and
// FixUp all depend on this one test.
bool ZuviVeduvPageDataClass::IsWorkingArea(const ZuviVeduvPageItemClass* item) {
  return item && item->IsA(ZuviVeduvPageBorderRectangleClass::StaticClassInfo());
}

// Takes items off the front until the selection is empty. A working area stays in its layer but
// leaves the selection, and the message appears once however many are met.
void ZuviVeduvPageDataClass::DeleteSelectedItems() {
  bool told = false;
  while (!p_Selected.isEmpty()) {
    ZuviVeduvPageItemClass* item = p_Selected.takeFirst();
    if (IsWorkingArea(item)) {
      if (!told) ShowMessageDialog(nullptr, nullptr, kWorkingAreaMessage);
      told = true;
      continue;
    }
    if (p_ActiveLayer) p_ActiveLayer->RemoveChild(item);  // discarded here
  }
  Invalidate();
  SetModified();
}

// Needs two items or more and an active layer. Ownership moves from the layer to the group item by
// item; one the layer does not hand over is left out of the group.
void ZuviVeduvPageDataClass::GroupSelected() {
  if (p_Selected.size() < 2 || !p_ActiveLayer) return;
  auto group = std::make_unique<ZuviVeduvPageGroupClass>(p_ActiveLayer);
  for (ZuviVeduvPageItemClass* item : p_Selected)
    if (auto taken = p_ActiveLayer->RemoveChild(item)) group->AddChild(std::move(taken));
  // Taken before the move below, which leaves the unique pointer empty.
  ZuviVeduvPageGroupClass* made = group.get();
  p_ActiveLayer->AddChild(std::move(group));
  // The grouped items are no longer direct children of the layer, so the group takes their place
  // in the selection.
  p_Selected = {made};
  made->UpdateHandles();
  Invalidate();
  SetModified();
}

void ZuviVeduvPageDataClass::UngroupSelected() {
  if (!p_ActiveLayer) return;
  // The loop refills p_Selected as it goes, so it has to walk a copy. Items that are not groups go
  // back in unchanged.
  const QList<ZuviVeduvPageItemClass*> copy = p_Selected;
  p_Selected.clear();
  for (ZuviVeduvPageItemClass* item : copy) {
    auto* group = dynamic_cast<ZuviVeduvPageGroupClass*>(item);
    if (!group) {
      p_Selected.append(item);
      continue;
    }
    while (group->numberOfChildren() > 0) {
      // Each removal moves the next child up to position 1, so the first is taken every time until
      // none is left.
      auto child = group->RemoveChild(group->GetChild(1));
      // Without this, a child that cannot be removed would keep the count above zero and the loop
      // would not end.
      if (!child) break;
      // Works the group's transform into the child's so that the child keeps its place once the
      // group is gone. The handles are updated afterwards because they depend on the new
      // transform.
      child->node()->transform().Multiply(group->node()->transform(), mot_Prepend);
      child->UpdateHandles();
      // The raw pointer is read before the move on the next line gives the child away.
      p_Selected.append(child.get());
      p_ActiveLayer->AddChild(std::move(child));
    }
    p_ActiveLayer->RemoveChild(group);  // the emptied group goes
  }
  Invalidate();
  SetModified();
}

bool ZuviVeduvPageDataClass::HasSelectedGroup() const {
  for (ZuviVeduvPageItemClass* item : p_Selected)
    if (item->IsA(ZuviVeduvPageGroupClass::StaticClassInfo())) return true;
  return false;
}

// Tries each handle of the active layer's children and returns the smallest Manhattan distance, or
// -1 with both outputs null if there is none. On a tie the earlier handle stays: distances 7, 4, 4
// choose the second.
double ZuviVeduvPageDataClass::FindClosestHandle(ZuviVeduvPageItemClass*& item, ZuviVeduvPageItemHandleClass*& handle,
                                                 const TPointF& position) const {
  item = nullptr;
  handle = nullptr;
  double best = -1;
  if (!p_ActiveLayer) return best;
  for (int i = 1; i <= p_ActiveLayer->numberOfChildren(); ++i) {
    ZuviVeduvPageItemClass* child = p_ActiveLayer->GetChild(i);
    // The frame can be picked only on a page used as border; elsewhere clicks pass it by.
    if (IsWorkingArea(child) && !pageData.UseAsBorder) continue;
    for (int h = 1; h <= child->numberOfHandles(); ++h) {
      ZuviVeduvPageItemHandleClass* candidate = child->GetHandle(h);
      const double d = ManhattanDistance(candidate->worldPos(), position);
      if (!item || d < best) {
        best = d;
        item = child;
        handle = candidate;
      }
    }
  }
  return item ? best : -1;
}

// Returns the smallest DistSqToPoint value, or -1 with a null item when nothing qualifies.
// FindClosestHandle measures in another way, so the two results should not be compared with each
// other.
double ZuviVeduvPageDataClass::FindClosestItem(ZuviVeduvPageItemClass*& item, const TPointF& position) const {
  item = nullptr;
  double best = -1;
  if (!p_ActiveLayer) return best;
  for (int i = 1; i <= p_ActiveLayer->numberOfChildren(); ++i) {
    ZuviVeduvPageItemClass* child = p_ActiveLayer->GetChild(i);
    if (IsWorkingArea(child) && !pageData.UseAsBorder) continue;
    const double d = child->DistSqToPoint(position);
    // An item that cannot be hit answers below 0 and is no candidate.
    if (d < 0) continue;
    if (!item || d < best) {
      best = d;
      item = child;
    }
  }
  return item ? best : -1;
}

TPointF ZuviVeduvPageDataClass::Snap(const TPointF& point) const {
  // A grid step of zero or less counts as no grid, which also keeps the divisions below from
  // dividing by zero.
  if (!pageData.SnapToGrid || pageData.GridSize.X <= 0 || pageData.GridSize.Y <= 0) return point;
  // Goes to the nearest multiple of the step: with a step of 10, 23.7 becomes 2.37 steps, then 2,
  // and ends at 20.
  const double gx = pageData.GridSize.X, gy = pageData.GridSize.Y;
  return TPointF{float(RoundToInt32(point.X / gx) * gx), float(RoundToInt32(point.Y / gy) * gy)};
}

// --- geometry ----------------------------------------------------------------

void ZuviVeduvPageDataClass::SetPrinterOffset(double pixelsX, double pixelsY, double dpiX, double dpiY) {
  // A resolution of zero or less means no offset. Otherwise pixels become whole millimetres: 100
  // pixels at 600 dpi are 4.23 mm, stored as 4. The margins follow at their next reading, through
  // the flag; the transform follows at its next rebuild.
  p_HasPrinterOffset = dpiX > 0 && dpiY > 0;
  p_PrinterOffsetMM = p_HasPrinterOffset
                          ? TPoint{RoundToInt32(pixelsX * 25.4 / dpiX), RoundToInt32(pixelsY * 25.4 / dpiY)}
                          : TPoint{0, 0};
  pageData.Recalculate = true;
}

void ZuviVeduvPageDataClass::ClearPrinterOffset() {
  p_HasPrinterOffset = false;
  p_PrinterOffsetMM = TPoint{0, 0};
  pageData.Recalculate = true;
}

// Fills the four margin fields ending in DPI, which hold millimetres; the accessors below turn
// them into points. Does nothing until Recalculate is set, so whatever changes a margin, the
// offset or the page side has to set it.
void ZuviVeduvPageDataClass::UpdateMargins() {
  if (!pageData.Recalculate) return;
  TPoint o{0, 0};
  // The printer's offset matters only on paper, so output to the screen ignores it.
  if (!pageData.PrintToScreen && p_HasPrinterOffset) o = p_PrinterOffsetMM;
  // Even pages swap the side margins. With left 20, right 10 and an offset of 4, an odd page gets
  // 16 and 14, an even page 6 and 24; the sum stays 30, so the width between them does not change.
  const int left = pageData.EvenPage ? pageData.PageMarginRight : pageData.PageMarginLeft;
  const int right = pageData.EvenPage ? pageData.PageMarginLeft : pageData.PageMarginRight;
  pageData.PageMarginLeftDPI = left - o.X;
  pageData.PageMarginRightDPI = right + o.X;
  pageData.PageMarginTopDPI = pageData.PageMarginTop - o.Y;
  pageData.PageMarginBottomDPI = pageData.PageMarginBottom + o.Y;
  pageData.Recalculate = false;
}

// Not const, because reading a margin may first refresh the cached values.
int ZuviVeduvPageDataClass::pageMarginLeftDPI() {
  UpdateMargins();
  return MillimetresToWholePoints(pageData.PageMarginLeftDPI);
}
int ZuviVeduvPageDataClass::pageMarginRightDPI() {
  UpdateMargins();
  return MillimetresToWholePoints(pageData.PageMarginRightDPI);
}
int ZuviVeduvPageDataClass::pageMarginTopDPI() {
  UpdateMargins();
  return MillimetresToWholePoints(pageData.PageMarginTopDPI);
}
int ZuviVeduvPageDataClass::pageMarginBottomDPI() {
  UpdateMargins();
  return MillimetresToWholePoints(pageData.PageMarginBottomDPI);
}

// In millimetres, with the origin at the margin corner. A page 210 wide with side margins of 20
// and 10 gives a right edge of 180. Even pages need no case of their own, as only the sum of the
// side margins counts.
TRect ZuviVeduvPageDataClass::workingArea() const {
  return TRect{0, 0, actualPageWidth() - pageData.PageMarginLeft - pageData.PageMarginRight,
               actualPageHeight() - pageData.PageMarginTop - pageData.PageMarginBottom};
}

// Measures the frame as it now stands on the active layer, in whole millimetres from the margin
// corner. Without a layer or a frame the result is a default TRect.
TRect ZuviVeduvPageDataClass::userWorkingArea() {
  TRect result;
  if (!p_ActiveLayer || p_ActiveLayer->numberOfChildren() == 0) return result;
  // Pixels per inch at the current zoom. The divisions below use both values, hence the test for
  // zero.
  const double zx = p_ScreenDpi.X * p_Zoom, zy = p_ScreenDpi.Y * p_Zoom;
  if (zx <= 0 || zy <= 0) return result;
  const int sideMargin = pageData.EvenPage ? pageData.PageMarginRight : pageData.PageMarginLeft;
  for (int i = 1; i <= p_ActiveLayer->numberOfChildren(); ++i) {
    ZuviVeduvPageItemClass* child = p_ActiveLayer->GetChild(i);
    if (!IsWorkingArea(child)) continue;
    // Forces the box to be measured anew, so that a frame just resized does not report its old
    // size.
    child->node()->InvalidateLayout();
    ZEZRect box = child->node()->GetBoundingBox();
    child->node()->GetTransformedBoundingBox(box);
    // Taking the canvas border off here cancels the shift by that border within the transform,
    // which leaves distances from the paper's edge.
    double x1 = box.X - canvasBorder(), y1 = box.Y - canvasBorder();
    double x2 = box.X + box.Width - canvasBorder(), y2 = box.Y + box.Height - canvasBorder();
    TransformToPageScreen(x1, y1);
    TransformToPageScreen(x2, y2);
    // Pixels become millimetres and then lose the margin: at 96 dpi and zoom 1, x = 96 is 25.4 mm,
    // and a side margin of 20 leaves 5.
    result = TRect{RoundToInt32(x1 * 25.4 / zx) - sideMargin, RoundToInt32(y1 * 25.4 / zy) - pageData.PageMarginTop,
                   RoundToInt32(x2 * 25.4 / zx) - sideMargin, RoundToInt32(y2 * 25.4 / zy) - pageData.PageMarginTop};
  }
  return result;
}

void ZuviVeduvPageDataClass::TransformToPageScreen(double& x, double& y) const { p_Transform->TransformPoint(x, y); }
void ZuviVeduvPageDataClass::TransformScreenToPage(double& x, double& y) const { p_Transform->InvTransformPoint(x, y); }

void ZuviVeduvPageDataClass::SetScreenDpi(double x, double y) {
  // The test follows the rounding, so a value such as 0.4 is refused as well and the former
  // resolution stays.
  const int rx = RoundToInt32(x), ry = RoundToInt32(y);
  // A resolution of nothing would make the transform singular.
  if (rx <= 0 || ry <= 0) return;
  p_ScreenDpi = TPoint{rx, ry};
  RebuildTransform();
}

// Builds points to pixels from resolution and zoom, then shifts the origin past the canvas border
// and the margins. At 96 dpi and zoom 1.5, 72 points become 144 pixels. The shifts are given in
// points and rely on the scales being set first.
void ZuviVeduvPageDataClass::RebuildTransform() {
  p_Transform->SetIdentity();
  p_Transform->Scale(p_ScreenDpi.X / 72.0, p_ScreenDpi.Y / 72.0);
  p_Transform->Scale(p_Zoom, p_Zoom);
  p_Transform->Translate(canvasBorder(), canvasBorder());
  p_Transform->Translate(pageMarginLeftDPI(), pageMarginTopDPI());
  // Measures with the transform just built, so it cannot come earlier.
  UpdateScreenExtent();
  Invalidate();
}

void ZuviVeduvPageDataClass::UpdateScreenExtent() {
  double w = pageWidthDPI(), h = pageHeightDPI();
  double bx = canvasBorder(), by = canvasBorder();
  // Transformed as vectors, so only the scale applies and the shift of origin does not enter the
  // lengths.
  p_Transform->TransformVector(w, h);
  p_Transform->TransformVector(bx, by);
  // The border counts on both sides. A 595-point page with a border of 12, at 96 dpi and zoom 1,
  // is 793.33 + 2 * 16, or 825 pixels.
  pageData.NewPageWidth = RoundToInt32(w + 2 * bx);
  pageData.NewPageHeight = RoundToInt32(h + 2 * by);
  if (onUpdateSize) onUpdateSize();
}

void ZuviVeduvPageDataClass::ZoomByFactor(double factor) {
  // Infinity or NaN would stay in p_Zoom and spoil each later transform. The zoom limits are kept
  // by the two step methods below, not here.
  if (!std::isfinite(factor)) return;
  p_Zoom += factor;
  RebuildTransform();
}
void ZuviVeduvPageDataClass::ZoomInByFactor() {
  // After many steps the sum may lie a hair under 1.5. Without the slack that would let one more
  // step through, to about 1.52.
  if (p_Zoom < kZoomMax - kZoomSlack) ZoomByFactor(kZoomStep);
}
void ZuviVeduvPageDataClass::ZoomOutByFactor() {
  if (p_Zoom > kZoomMin + kZoomSlack) ZoomByFactor(-kZoomStep);
}
void ZuviVeduvPageDataClass::ZoomRestore() {
  p_Zoom = 1.0;
  RebuildTransform();
}
void ZuviVeduvPageDataClass::StartDynamicZoomIn() {
  // The direction is set before the timer starts, so the first tick already knows which way to go.
  p_PendingZoom = 1;
  p_ZoomTimer->start();
}
void ZuviVeduvPageDataClass::StartDynamicZoomOut() {
  p_PendingZoom = -1;
  p_ZoomTimer->start();
}
void ZuviVeduvPageDataClass::StopDynamicZoom() {
  p_ZoomTimer->stop();
  p_PendingZoom = 0;
}
// Takes one step per tick. At a limit the step does nothing, but the timer runs on until
// StopDynamicZoom.
void ZuviVeduvPageDataClass::OnTimedZoom() {
  if (p_PendingZoom > 0) ZoomInByFactor();
  else if (p_PendingZoom < 0) ZoomOutByFactor();
}
bool ZuviVeduvPageDataClass::dynamicZoomRunning() const { return p_ZoomTimer->isActive(); }

// --- drawing -----------------------------------------------------------------

void ZuviVeduvPageDataClass::UpdateDC(ZuviVeduvDeviceContextClass& dc) {
  // From here on the origin is the margin corner, in points, so the paper itself begins at -mL,
  // -mT. A left margin of 20 mm puts its left edge at -57.
  dc.MultiplyTransform(*p_Transform);
  const double mL = pageMarginLeftDPI(), mR = pageMarginRightDPI(), mT = pageMarginTopDPI(),
               mB = pageMarginBottomDPI();
  const double W = pageWidthDPI(), H = pageHeightDPI(), s = shadowWidth();
  auto borderPen = ZuviVeduvPenClass::CreatePen(nullptr, 0x808080, 1);
  auto marginPen = ZuviVeduvPenClass::CreatePen(nullptr, 0x808080, 1);
  marginPen->setStyle(psDash);
  ZuviVeduvSolidBrushClass shadow(nullptr);
  shadow.setColor(0x808080);
  dc.DrawRectangle(-mL, -mT, W, H, *borderPen);
  dc.DrawRectangle(0, 0, W - mR - mL, H - mB - mT, *marginPen);
  // The two strips lie just outside the right and bottom edges, each moved along by s, so they
  // look like the shadow of a sheet lifted off the canvas.
  dc.FillRectangle(W - mL, s - mT, s, H, shadow);
  dc.FillRectangle(s - mL, H - mT, W, s, shadow);
  if (showPrintableArea()) {
    auto areaPen = ZuviVeduvPenClass::CreatePen(nullptr, 0x0000FF, 1);
    areaPen->setStyle(psDash);
    // The printable area is kept in millimetres from the paper's corner, as edges rather than
    // sizes. Hence the margin is taken off the position, and the width is right minus left.
    const double pL = MillimetresToWholePoints(pageData.PrintableAreaLeft), pT = MillimetresToWholePoints(pageData.PrintableAreaTop),
                 pR = MillimetresToWholePoints(pageData.PrintableAreaRight),
                 pB = MillimetresToWholePoints(pageData.PrintableAreaBottom);
    dc.DrawRectangle(pL - mL, pT - mT, pR - pL, pB - pT, *areaPen);
  }
}

// The visitor goes over the whole tree before the redraw is asked for, so that the drawing shows
// updated items.
void ZuviVeduvPageDataClass::RefreshItems() {
  ZuviVeduvPageUpdateVisitorClass visitor;
  p_RootItem->Accept(visitor);
  Invalidate();
}

namespace {
// Points kept free above the foot of the drawing area, the border's line.
constexpr double kSheetFootGap = 2;
}  // namespace

// The items in print view for the life of the object, then back as shown.
class ZuviVeduvPageDataClass::PrintView {
 public:
  // The former flag is saved before it is overwritten, so a page already in preview is still in
  // preview afterwards. Items are refreshed after each change of the flag to match it.
  explicit PrintView(ZuviVeduvPageDataClass& data) : p_Data(data), p_Was(data.pageData.PrintPreview) {
    p_Data.pageData.PrintPreview = true;
    p_Data.RefreshItems();
  }
  ~PrintView() {
    p_Data.pageData.PrintPreview = p_Was;
    p_Data.RefreshItems();
  }
  // A copy would restore the flag and refresh the items a second time.
  PrintView(const PrintView&) = delete;
  PrintView& operator=(const PrintView&) = delete;

 private:
  ZuviVeduvPageDataClass& p_Data;
  bool p_Was;
};

QList<const ZuviVeduvSceneNodeClass*> ZuviVeduvPageDataClass::FixedNodes() const {
  // The working area's frame stands where it is on every sheet.
  QList<const ZuviVeduvSceneNodeClass*> fixed;
  // Looks at the root's children that are groups and at their direct children. A frame nested
  // deeper is not listed.
  for (int i = 1; i <= p_RootItem->numberOfChildren(); ++i)
    if (const auto* layer = dynamic_cast<const ZuviVeduvPageGroupClass*>(p_RootItem->GetChild(i)))
      for (int k = 1; k <= layer->numberOfChildren(); ++k)
        if (IsWorkingArea(layer->GetChild(k))) fixed.append(layer->GetChild(k)->node());
  return fixed;
}

void ZuviVeduvPageDataClass::PrintTo(ZuviVeduvDeviceContextClass& dc, int sheet) {
  // Has to stand before the flow, which measures the items in print view. Locals are destroyed in
  // reverse order, so the flow is gone before the items change back.
  const PrintView view(*this);
  const ZuviVeduvPageFlowClass flow(*p_RootItem->groupNode(), dc, drawingPageHeight() - kSheetFootGap, FixedNodes());
  if (!flow.asLaidOut()) {
    // Sheets count from 0. When the flow leaves the page as laid out, the whole tree is drawn on
    // sheet 0 and any other number draws nothing.
    flow.DrawSheet(dc, sheet);
  } else if (sheet == 0) {
    ZuviVeduvSceneDrawVisitorClass draw(dc);
    p_RootItem->node()->Accept(draw);
  }
}

// Builds the flow with the same height and fixed nodes as PrintTo. The two have to stay alike, or
// the count would not match the sheets drawn.
int ZuviVeduvPageDataClass::PrintSheetCount() {
  const PrintView view(*this);
  ZuviVeduvDeviceContextClass measure(nullptr);
  return ZuviVeduvPageFlowClass(*p_RootItem->groupNode(), measure, drawingPageHeight() - kSheetFootGap, FixedNodes())
      .sheetCount();
}

void ZuviVeduvPageDataClass::Invalidate() {
  if (onInvalidate) onInvalidate();
}
void ZuviVeduvPageDataClass::ResetMode() {
  if (onResetMode) onResetMode();
}
void ZuviVeduvPageDataClass::ResetMouseDown() {
  if (onResetMouseDown) onResetMouseDown();
}

// Looks at the first selected item only, and calls the handler just for the kinds listed; for
// others nothing happens.
void ZuviVeduvPageDataClass::EditProperties() {
  ZuviVeduvPageItemClass* first = GetSelectedItem(1);
  if (!first || !onEditProperties) return;
  if (first->IsA(ZuviVeduvPageLineClass::StaticClassInfo()) ||
      first->IsA(ZuviVeduvPageTextLineGroupClass::StaticClassInfo()) ||
      first->IsA(ZuviVeduvPageCommonTableClass::StaticClassInfo()) ||
      first->IsA(ZuviVeduvPageRectangleClass::StaticClassInfo()) ||
      first->IsA(ZuviVeduvPageImageClass::StaticClassInfo()))
    onEditProperties();
}

// --- data sources ------------------------------------------------------------

void ZuviVeduvPageDataClass::SetDataSources(const QList<ZuviVeduvPageTableDataSourceClass*>& sources) {
  // The sources are borrowed: nothing here deletes them, so they have to outlive their use by the
  // page. They are told the page count setting but are not updated; UpdateDataSources does both.
  p_DataSources = sources;
  for (ZuviVeduvPageTableDataSourceClass* source : p_DataSources) source->setShowPageCount(pageData.ShowPageCount);
}

// The name has to match exactly, case included. The first match wins, and null means there is
// none.
ZuviVeduvPageTableDataSourceClass* ZuviVeduvPageDataClass::GetReportSource(const QString& name) const {
  for (ZuviVeduvPageTableDataSourceClass* source : p_DataSources)
    if (source->name() == name) return source;
  return nullptr;
}

void ZuviVeduvPageDataClass::UpdateReportSources() {
  ZuviVeduvPageUpdateTableDataSourceClass visitor;
  p_RootItem->Accept(visitor);
}

// Refreshes the sources themselves, whereas UpdateReportSources sends a visitor through the items.
// FixUp runs this one first so the items meet current sources.
void ZuviVeduvPageDataClass::UpdateDataSources() {
  for (ZuviVeduvPageTableDataSourceClass* source : p_DataSources) {
    source->setShowPageCount(pageData.ShowPageCount);
    source->Update();
  }
}

void ZuviVeduvPageDataClass::UpdateSelectedReportItem(ZuviVeduvPageTableDataSourceClass* source) {
  if (auto* table = dynamic_cast<ZuviVeduvPageTableClass*>(GetSelectedItem(1))) {
    // The source is set before UpdateSource so that the update works with the new one.
    table->setDataSource(source);
    table->UpdateSource();
  }
}

void ZuviVeduvPageDataClass::ClearImages() { p_RootItem->ClearImages(); }
void ZuviVeduvPageDataClass::FixUpImages() { p_RootItem->FixUpImages(); }

// Gathers each distinct refusal once, in the order the pictures are visited, so ten pictures with
// the same trouble give one line.
QStringList ZuviVeduvPageDataClass::PictureRefusals() const {
  QStringList why;
  for (const ZuviVeduvPageImageClass* picture : Pictures())
    if (const QString refusal = picture->image()->refusal(); !refusal.isEmpty() && !why.contains(refusal)) why << refusal;
  return why;
}

std::vector<ZuviVeduvPageImageClass*> ZuviVeduvPageDataClass::Pictures() const {
  // Overriding one Apply would hide the base class's other overloads, so the using line brings
  // them back. The pointers collected belong to the tree and hold only until it changes.
  struct Found : ZuviVeduvPageItemVisitorClass {
    using ZuviVeduvPageItemVisitorClass::Apply;
    std::vector<ZuviVeduvPageImageClass*> pictures;
    void Apply(ZuviVeduvPageItemClass* item) override {
      if (auto* picture = dynamic_cast<ZuviVeduvPageImageClass*>(item)) pictures.push_back(picture);
    }
  } found;
  p_RootItem->Accept(found);
  return found.pictures;
}

// Null when FindPageContext finds no page for this object, so callers have to test the result.
ZuviVeduvPageVariableClass* ZuviVeduvPageDataClass::rootVariable() const {
  IZuviVeduvPageContext* page = FindPageContext(this);
  return page ? page->rootVariable() : nullptr;
}
// A value of zero or less means the page sets none, and the interface's default is used. Naming
// the interface in the call avoids virtual dispatch, which would lead back here without end. The
// three methods below work alike.
double ZuviVeduvPageDataClass::rowHeight() const {
  return pageData.RowHeight > 0 ? pageData.RowHeight : IZuviVeduvPageContext::rowHeight();
}
double ZuviVeduvPageDataClass::columnWidth() const {
  return pageData.ColumnWidth > 0 ? pageData.ColumnWidth : IZuviVeduvPageContext::columnWidth();
}
int ZuviVeduvPageDataClass::rowCount() const {
  return pageData.RowCount > 0 ? pageData.RowCount : IZuviVeduvPageContext::rowCount();
}
int ZuviVeduvPageDataClass::columnCount() const {
  return pageData.ColumnCount > 0 ? pageData.ColumnCount : IZuviVeduvPageContext::columnCount();
}

// --- setters -----------------------------------------------------------------

void ZuviVeduvPageDataClass::SetFlag(bool& field, bool value) {
  // Setting the same value again does not mark the page as modified.
  if (field == value) return;
  field = value;
  SetModified();
}

// For values that change the paper but not the margins. The origin stays where it is, so measuring
// the extent again is enough and the transform is kept.
template <class T>
void ZuviVeduvPageDataClass::SetPaper(T& field, T value) {
  if (field == value) return;
  field = value;
  pageData.Recalculate = true;
  UpdateScreenExtent();
  SetModified();
}

void ZuviVeduvPageDataClass::SetMargin(std::int32_t& field, int value) {
  if (field == value) return;
  field = value;
  // Set before RebuildTransform, which reads the margins and would otherwise use the cached ones.
  // Margins are part of the origin's shift, so the whole transform is rebuilt here.
  pageData.Recalculate = true;
  RebuildTransform();
  SetModified();
}

void ZuviVeduvPageDataClass::setShowFieldNames(bool v) {
  if (pageData.ShowFieldNames == v) return;
  pageData.ShowFieldNames = v;
  RefreshItems();
  SetModified();
}

void ZuviVeduvPageDataClass::setEvenPage(bool v) {
  // Set even if the side does not change, so the call always has the margins worked out afresh.
  pageData.Recalculate = true;
  if (pageData.EvenPage == v) return;
  pageData.EvenPage = v;
  SetModified();
}

void ZuviVeduvPageDataClass::setPrinterPageWidth(int v) { SetPaper(pageData.PrinterPageWidth, v); }

void ZuviVeduvPageDataClass::setPrinterPageHeight(int v) { SetPaper(pageData.PrinterPageHeight, v); }

void ZuviVeduvPageDataClass::setPagePortrait(bool v) { SetPaper(pageData.PagePortrait, v); }

void ZuviVeduvPageDataClass::setPrinterName(const QString& v) {
  // Shortened before the comparison. A longer name compared whole would differ from its stored
  // form at each call and mark the page as modified every time.
  const QString text = v.left(128);
  if (!Differ(pageData.PrinterName.ToString(), text)) return;
  pageData.PrinterName.Assign(text);
  pageData.Recalculate = true;
  SetModified();
}

void ZuviVeduvPageDataClass::setPaperSize(const QString& v) {
  const QString text = v.left(40);
  if (!Differ(pageData.PaperSize.ToString(), text)) return;
  pageData.PaperSize.Assign(text);
  pageData.Recalculate = true;
  SetModified();
}

// Acts even when the value is the same: the selection is dropped and the items are refreshed. The
// page is not marked as modified, since this is a way of viewing it.
void ZuviVeduvPageDataClass::setPrintPreview(bool v) {
  pageData.PrintPreview = v;
  ClearSelectedItems();
  RefreshItems();
}

void ZuviVeduvPageDataClass::setPrintToScreen(bool v) {
  if (pageData.PrintToScreen == v) return;
  pageData.PrintToScreen = v;
  pageData.Recalculate = true;
}

// Positions in millimetres from the paper's corner: right and bottom are edges, not a width and
// height. UpdateDC draws the frame from them.
void ZuviVeduvPageDataClass::setPrintableArea(int left, int top, int right, int bottom) {
  pageData.PrintableAreaLeft = left;
  pageData.PrintableAreaTop = top;
  pageData.PrintableAreaRight = right;
  pageData.PrintableAreaBottom = bottom;
}

// A zero or negative entry hands that value back to the defaults of IZuviVeduvPageContext.
void ZuviVeduvPageDataClass::setTableDefaults(int rows, int columns, int rowHeight, int columnWidth) {
  pageData.RowCount = rows;
  pageData.ColumnCount = columns;
  pageData.RowHeight = rowHeight;
  pageData.ColumnWidth = columnWidth;
}

// --- loading -----------------------------------------------------------------

void ZuviVeduvPageDataClass::FixUp() {
  VeskObjectClass::FixUp();
  // A page of a job's front model lists that model's codes, documents and
  // notes; any other page has no lists.
  p_DataSources.clear();
  // Climbs from the direct parent and stops at the nearest ancestor that offers sources, so an
  // outer one is not reached.
  for (const VeskObjectClass* o = parent(); o; o = o->parent())
    if (auto* front = dynamic_cast<const IZuviVeduvFrontPageSource*>(o)) {
      p_DataSources = front->dataSources();
      break;
    }
  // Sources are brought up to date before the items are refreshed and fixed up. The report visitor
  // comes after that, when both sides are ready.
  UpdateDataSources();
  RefreshItems();
  p_RootItem->FixUp();
  UpdateReportSources();
  p_ActiveLayer = nullptr;
  // The first child becomes the active layer if it is one; otherwise a new layer is added, so the
  // code below can rely on having one.
  if (p_RootItem->numberOfChildren() > 0)
    p_ActiveLayer = dynamic_cast<ZuviVeduvPageLayerClass*>(p_RootItem->GetChild(1));
  if (!p_ActiveLayer)
    p_ActiveLayer = static_cast<ZuviVeduvPageLayerClass*>(
        p_RootItem->AddChild(new ZuviVeduvPageLayerClass(p_RootItem.get())));
  bool hasArea = false;
  for (int i = 1; i <= p_ActiveLayer->numberOfChildren() && !hasArea; ++i)
    hasArea = IsWorkingArea(p_ActiveLayer->GetChild(i));
  if (!hasArea) {
    auto* area = static_cast<ZuviVeduvPageBorderRectangleClass*>(
        p_ActiveLayer->AddChild(new ZuviVeduvPageBorderRectangleClass(p_ActiveLayer)));
    // Sized to the space between the margins, less 2 points: a 595-point page with margins of 57
    // and 28 gives 508. A frame that is already there keeps its own size.
    area->rectangle()->setWidth(pageWidthDPI() - pageMarginLeftDPI() - pageMarginRightDPI() - 2);
    area->rectangle()->setHeight(pageHeightDPI() - pageMarginTopDPI() - pageMarginBottomDPI() - 2);
    area->UpdateHandles();
  }
  UpdateMargins();
  RebuildTransform();
  ClearSelectedItems();
}

void ZuviVeduvPageDataClass::Read(ZEZReader& reader) {
  ClearSelectedItems();
  // Values are taken in the order the stream holds them, so no read here can be moved. A version
  // above 3 is refused before the tree is touched.
  const int version = reader.ReadInteger();
  if (version > 3)
    throw std::runtime_error(
        "This file cannot be loaded because it has been created by a newer version of this application.");
  // Lives until the method returns, so it is still in place while p_RootItem->Read runs.
  ZuviVeduvPageLayoutReadVersion reading(version);
  const double gx = reader.ReadFloat(), gy = reader.ReadFloat();
  pageData.GridSize = TPoint{RoundToInt32(gx), RoundToInt32(gy)};
  pageData.SnapToGrid = reader.ReadBoolean();
  pageData.PrinterName.Assign(reader.ReadString().left(128));
  pageData.PaperSize.Assign(reader.ReadString().left(40));
  const double w = reader.ReadFloat(), h = reader.ReadFloat();
  // The stream has points, the field tenths of a millimetre: 595 points become 2099.
  pageData.PrinterPageWidth = RoundToInt32(w * 10 * 25.4 / 72);
  pageData.PrinterPageHeight = RoundToInt32(h * 10 * 25.4 / 72);
  // The order is that of the stream: left, right, top, bottom. Reading stops at the first value
  // that is not a float, and the margins not reached keep what they had.
  void (ZuviVeduvPageDataClass::*margins[])(int) = {
      &ZuviVeduvPageDataClass::setPageMarginLeft, &ZuviVeduvPageDataClass::setPageMarginRight,
      &ZuviVeduvPageDataClass::setPageMarginTop, &ZuviVeduvPageDataClass::setPageMarginBottom};
  for (auto setter : margins) {
    if (!NextIsFloat(reader)) break;
    (this->*setter)(RoundToInt32(reader.ReadFloat() * 25.4 / 72));
  }
  // Cleared before the children are deleted, as it points to one of them.
  p_ActiveLayer = nullptr;
  p_RootItem->DeleteAllChildren();
  const int layerIndex = reader.ReadInteger();
  p_RootItem->Read(reader);
  pageData.DrawBorder = reader.ReadBoolean();
  // The stored index counts from 0 and GetChild from 1. An index out of range, or a child that is
  // not a layer, leads to a new layer below.
  if (layerIndex >= 0 && layerIndex < p_RootItem->numberOfChildren())
    p_ActiveLayer = dynamic_cast<ZuviVeduvPageLayerClass*>(p_RootItem->GetChild(layerIndex + 1));
  if (!p_ActiveLayer)
    p_ActiveLayer = static_cast<ZuviVeduvPageLayerClass*>(
        p_RootItem->AddChild(new ZuviVeduvPageLayerClass(p_RootItem.get())));
  pageData.Recalculate = true;
  RebuildTransform();
}

// --- persistence -------------------------------------------------------------

void ZuviVeduvPageDataClass::SaveIt(VeskMemoryStream& stream) {
  // The base part comes before the record, and RestoreIt reads them back in that order.
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, pageData);
}

void ZuviVeduvPageDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, pageData, "ZuviVeduvPageDataClass");
}

void ZuviVeduvPageDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // The tree goes ahead of the base class's objects, as it does in SaveXMLObjects.
  p_RootItem->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ZuviVeduvPageDataClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskObjectClass::SaveXMLAttributes(a);
  // A default-built record serves as the measure, and only values that differ are written.
  // Changing a default therefore changes how stored pages that omit the value are read.
  const ZuviVeduvPageDataSaveDataType d;
  for (const PageFlag& f : kPageFlags)
    a.AddBooleanIfNot(QString::fromUtf16(f.name), pageData.*f.field, d.*f.field);
  for (const PageWhole& w : kPageWholes)
    a.AddIntegerIfNot(QString::fromUtf16(w.name), pageData.*w.field, d.*w.field);
  if (pageData.GridSize.X != d.GridSize.X || pageData.GridSize.Y != d.GridSize.Y)
    a.Add(QStringLiteral("GridSize"), PointToStr(pageData.GridSize));
  if (!VeskSameText(pageData.PrinterName.ToString(), d.PrinterName.ToString()))
    a.AddText(QStringLiteral("PrinterName"), pageData.PrinterName.ToString());
  if (!VeskSameText(pageData.PaperSize.ToString(), d.PaperSize.ToString()))
    a.AddText(QStringLiteral("PaperSize"), pageData.PaperSize.ToString());
}

void ZuviVeduvPageDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_RootItem->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void ZuviVeduvPageDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Both tables are tried first, then the three attributes with their own formats. A name found in
  // none of them goes to the base class.
  for (const PageFlag& f : kPageFlags)
    if (VeskSameText(name, f.name)) {
      pageData.*f.field = XMLTextToBoolean(value);
      return;
    }
  for (const PageWhole& w : kPageWholes)
    if (VeskSameText(name, w.name)) {
      pageData.*w.field = XMLTextToInteger(value);
      // Only the cached margins are marked as out of date here; the transform is rebuilt later, by
      // FixUp.
      pageData.Recalculate = true;
      return;
    }
  if (VeskSameText(name, u"GridSize")) {
    const TPointF p = ParseTwoReals(value);
    pageData.GridSize = TPoint{RoundToInt32(p.X), RoundToInt32(p.Y)};
  } else if (VeskSameText(name, u"PrinterName")) {
    pageData.PrinterName.Assign(DecodeXMLText(value).left(128));
  } else if (VeskSameText(name, u"PaperSize")) {
    pageData.PaperSize.Assign(DecodeXMLText(value).left(40));
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

void ZuviVeduvPageDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ZuviVeduvPageGroupClass::StaticClassInfo())) {
    // The assignment below deletes the old tree, so the pointers into it are cleared first. FixUp
    // then chooses an active layer in the new one.
    p_Selected.clear();
    p_ActiveLayer = nullptr;
    p_RootItem = TakeAs<ZuviVeduvPageGroupClass>(child);
    // The restored group has to hang below this page, because the search for sources and page
    // context climbs through parents.
    p_RootItem->setParent(this);
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void ZuviVeduvPageDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvPageDataClass*>(target);
  // A target of another class gets only what the base class copies.
  if (!t) return;
  // The setters are used so that the target refreshes its own margins, extent and items. Grid size
  // is assigned directly, as nothing is derived from it. Zoom, selection and printer offset stay
  // the target's own.
  t->setDrawBorder(pageData.DrawBorder);
  t->setDrawPrintingBorder(pageData.DrawPrintingBorder);
  t->setShowFieldNames(showFieldNames());
  t->setShowPrintableArea(showPrintableArea());
  t->setUseAsBorder(pageData.UseAsBorder);
  t->setApplyAsBorder(pageData.ApplyAsBorder);
  t->setSnapToGrid(pageData.SnapToGrid);
  t->setEvenPage(pageData.EvenPage);
  t->pageData.GridSize = pageData.GridSize;
  t->setPrinterName(pageData.PrinterName.ToString());
  t->setPaperSize(pageData.PaperSize.ToString());
  t->setPrinterPageWidth(pageData.PrinterPageWidth);
  t->setPrinterPageHeight(pageData.PrinterPageHeight);
  t->setPageMarginLeft(pageData.PageMarginLeft);
  t->setPageMarginRight(pageData.PageMarginRight);
  t->setPageMarginTop(pageData.PageMarginTop);
  t->setPageMarginBottom(pageData.PageMarginBottom);
  t->setPagePortrait(pageData.PagePortrait);
  t->setShowPageCount(pageData.ShowPageCount);
  p_RootItem->PastePropertiesTo(t->p_RootItem.get(), copyName);
}
