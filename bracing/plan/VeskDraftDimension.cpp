/*
 * Lays out and draws the dimensions between two plan nodes, and saves and restores them. Three
 * data objects, one for each direction (horizontal, vertical, aligned), decide whether that
 * direction is drawn, on which side, how far out and with what text. Layout turns the two nodes
 * into lines and text in the plane's local coordinates without touching the canvas, and
 * DrawOnPlane gives it the text height and gap and paints the result. The nodes are linked as
 * pointers while their numbers are what the save data holds, so after a restore FixUp has to find
 * the nodes again before anything can be laid out.
 */
#include "VeskDraftDimension.h"

#include <cmath>

#include "PlanItemDrawing.h"
#include "VeskBracingModel.h"
#include "VeskCoordinateSystem.h"
#include "VeskDraftCommonSpan.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskMaths.h"
#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"
#include "VeskSystemData.h"

VESK_CLASS_IMPL(VeskDraftDimensionDataClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskDraftDimensionHorizontalDataClass, VeskDraftDimensionDataClass)
VESK_CLASS_IMPL(VeskDraftDimensionVerticalDataClass, VeskDraftDimensionDataClass)
VESK_CLASS_IMPL(VeskDraftDimensionAlignedDataClass, VeskDraftDimensionDataClass)
VESK_CLASS_IMPL(VeskDraftDimensionClass, VeskSelectableObjectClass)

// ---- data of one kind ----

VESK_LEVEL_SNAPSHOT(VeskDraftDimensionDataClass, VeskObjectClass, dimensionData)
VESK_LEVEL_XML_FIELDS(VeskDraftDimensionDataClass, VeskObjectClass, dimensionData, VeskDraftDimensionDataSaveDataType)

void VeskDraftDimensionDataClass::setToApply(bool value) {
  if (VeskStoreValue(dimensionData.ToApply, value)) SetModified();
}
void VeskDraftDimensionDataClass::setApplyOnTop(bool value) {
  if (VeskStoreValue(dimensionData.ApplyOnTop, value)) SetModified();
}
void VeskDraftDimensionDataClass::setApplyUserText(bool value) {
  if (VeskStoreValue(dimensionData.ApplyUserText, value)) SetModified();
}
void VeskDraftDimensionDataClass::setVAlignementType(VAlignementTypeSet value) {
  if (VeskStoreValue(dimensionData.VAlignementType, value)) SetModified();
}
// NaN, infinities and changes of no more than 1e-6 are dropped without marking the object
// modified: going from 2.0 to 2.0000005 leaves 2.0 stored. The ratio is a multiple of the text
// height, so the distance on the plane follows the height passed to Layout.
void VeskDraftDimensionDataClass::setOffsetRatio(double value) {
  if (!std::isfinite(value) || std::fabs(value - dimensionData.OffsetRatio) <= 1e-6) return;
  dimensionData.OffsetRatio = value;
  SetModified();
}

// The cast is to the common data class, so settings can also be pasted from one direction to
// another, say horizontal to aligned. The values go through the target's setters, so it is the
// target that gets marked as modified.
void VeskDraftDimensionDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftDimensionDataClass*>(target);
  if (!to || to == this) return;
  to->setToApply(toApply());
  to->setApplyOnTop(applyOnTop());
  to->setApplyUserText(applyUserText());
  to->setUserText(userText());
  to->setVAlignementType(VAlignementType());
  to->setOffsetRatio(offsetRatio());
}

// ---- the dimension ----

VeskDraftDimensionClass::VeskDraftDimensionClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent),
      p_LinePen(std::make_unique<VeskPenClass>(this)),
      p_TextFont(std::make_unique<VeskFontClass>(this)),
      p_Horizontal(std::make_unique<VeskDraftDimensionHorizontalDataClass>(this)),
      p_Vertical(std::make_unique<VeskDraftDimensionVerticalDataClass>(this)),
      p_Aligned(std::make_unique<VeskDraftDimensionAlignedDataClass>(this)) {}

VeskDraftDimensionClass::~VeskDraftDimensionClass() = default;

// Ends are counted from 1. An end that was never set gives null just like one set to no node, so
// callers need only the null test.
VeskNodeClass* VeskDraftDimensionClass::GetByIndex(int end) const {
  return end >= 1 && end <= p_Nodes.count() ? p_Nodes.GetItem(end) : nullptr;
}

// Keeps the pointer and the saved number in step; no node is stored as number 0. Ends other than 1
// and 2 are ignored. The list is first padded with nulls, so end 2 may be set before end 1.
void VeskDraftDimensionClass::SetByIndex(int end, VeskNodeClass* node) {
  if (end != 1 && end != 2) return;
  std::int32_t& stored = end == 1 ? dimensionNodeData.INodeIndex : dimensionNodeData.JNodeIndex;
  while (p_Nodes.count() < end) p_Nodes.Add(nullptr);
  p_Nodes.SetItem(end - 1, node);
  stored = node ? node->number() : 0;
}

bool VeskDraftDimensionClass::IsOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  return plan_drawing::EndsOnPlane(GetByIndex(1), GetByIndex(2), plane, tolerance);
}

namespace {

// Turns p about a point, anticlockwise with Y up: (10, 0) about the origin by 90 degrees gives (0,
// 10). The sums are done in double and narrowed to float only at the end.
TPointF Turned(const TPointF& p, const TPointF& about, double degrees) {
  const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  const double x = double(p.X) - about.X, y = double(p.Y) - about.Y;
  return TPointF{float(about.X + c * x - s * y), float(about.Y + s * x + c * y)};
}

TPointF P(double x, double y) { return TPointF{float(x), float(y)}; }

// Shift of the text from the dimension line, positive upwards. With h = 100 and g = 20 it is 100
// for top, 50 for centre and -20 for anything else.
double TextOffset(VAlignementTypeSet alignment, double h, double g) {
  return alignment == va_Top ? h : alignment == va_Center ? h / 2 : -g;
}

// User text replaces the measurement even when it is empty. Otherwise the length is rounded to a
// whole number, 3599.6 giving "3600".
QString MeasuredText(const VeskDraftDimensionDataClass& data, double length) {
  return data.applyUserText() ? data.userText() : QString::number(std::llround(std::fabs(length)));
}

}  // namespace

// Gives up to three layouts in the order horizontal, vertical, aligned, and an empty list while
// either end has no node. h (text height) and g (text gap) must be in the units of the plane's
// local coordinates, because they are added to them directly.
std::vector<VeskDimensionLayout> VeskDraftDimensionClass::Layout(VeskCoordinateSystemClass& plane, double h,
                                                                  double g) const {
  std::vector<VeskDimensionLayout> layouts;
  const VeskNodeClass* ni = GetByIndex(1);
  const VeskNodeClass* nj = GetByIndex(2);
  if (!ni || !nj) return layouts;
  const TPointF a = plane.GlobalToLocal(ni->point()), b = plane.GlobalToLocal(nj->point());
  // Half the extent of a tick, and also how far the lines run past their crossing.
  const double k = h / 5;

  // Ends no further apart in X than the text height get no horizontal dimension, so an upright
  // pair of nodes shows none.
  if (p_Horizontal->toApply() && std::fabs(double(b.X) - a.X) > h) {
    const TPointF p1 = a.X <= b.X ? a : b, p2 = a.X <= b.X ? b : a;
    const double d = p_Horizontal->offsetRatio() * h;
    const bool top = p_Horizontal->applyOnTop();
    // The line is measured from the outermost end so that it clears both. On top with ends at Y
    // 3000 and 2500, h = 100 and ratio 2: y0 is 3000, o is -1, the line lies at 3200 and the
    // extension lines stop at 3220.
    const double o = top ? -1 : 1, y0 = top ? std::max(p1.Y, p2.Y) : std::min(p1.Y, p2.Y);
    const double Y = y0 - o * d;
    VeskDimensionLayout l;
    l.kind = VeskDimensionLayout::Horizontal;
    // Two extension lines from the nodes, then a slanting tick at each end of the dimension line.
    // The dimension line is kept apart because it is drawn as the clickable one.
    l.lines = {{p1, P(p1.X, y0 - o * (d + k))}, {p2, P(p2.X, y0 - o * (d + k))},
               {P(p1.X - k, Y - k), P(p1.X + k, Y + k)}, {P(p2.X - k, Y - k), P(p2.X + k, Y + k)}};
    l.dimensionLine = {P(p1.X - k, Y), P(p2.X + k, Y)};
    l.textAt = P((double(p1.X) + p2.X) / 2, Y + TextOffset(p_Horizontal->VAlignementType(), h, g));
    l.text = MeasuredText(*p_Horizontal, double(p2.X) - p1.X);
    layouts.push_back(l);
  }
  if (p_Vertical->toApply() && std::fabs(double(b.Y) - a.Y) > h) {
    const TPointF p1 = a.Y <= b.Y ? a : b, p2 = a.Y <= b.Y ? b : a;
    const double d = p_Vertical->offsetRatio() * h;
    const bool top = p_Vertical->applyOnTop();
    // Here "on top" means the left side. With ends at X 1000 and 1400 and d = 200, the line lies
    // at X 800 when on top and at 1600 otherwise.
    const double o = top ? 1 : -1, x0 = top ? std::min(p1.X, p2.X) : std::max(p1.X, p2.X);
    const double X = x0 - o * d;
    VeskDimensionLayout l;
    l.kind = VeskDimensionLayout::Vertical;
    l.lines = {{p1, P(x0 - o * (d + k), p1.Y)}, {p2, P(x0 - o * (d + k), p2.Y)},
               {P(X + k, p1.Y - k), P(X - k, p1.Y + k)}, {P(X + k, p2.Y - k), P(X - k, p2.Y + k)}};
    l.dimensionLine = {P(X, p1.Y - k), P(X, p2.Y + k)};
    const VAlignementTypeSet v = p_Vertical->VAlignementType();
    // The same shifts as TextOffset turned by 90 degrees to match the text: what is up for level
    // text becomes -X here.
    const double dx = v == va_Top ? -h : v == va_Center ? -h / 2 : g;
    l.textAt = P(X + dx, (double(p1.Y) + p2.Y) / 2);
    l.textAngle = 90;
    l.text = MeasuredText(*p_Vertical, double(p2.Y) - p1.Y);
    layouts.push_back(l);
  }
  // Has no minimum length, unlike the other two directions.
  if (p_Aligned->toApply()) {
    // Ordering the ends by X keeps the angle from turning the text upside down.
    const TPointF p1 = a.X <= b.X ? a : b, p2 = a.X <= b.X ? b : a;
    const double angle = SignedAngleOfVector(double(p2.Y) - p1.Y, double(p2.X) - p1.X);
    const double L = std::hypot(double(p2.X) - p1.X, double(p2.Y) - p1.Y);
    const double d = p_Aligned->offsetRatio() * h;
    const double o = p_Aligned->applyOnTop() ? -1 : 1;
    const double Y = p1.Y - o * d;
    // The dimension is laid out as if level from p1 and each point is then turned about p1. For
    // ends (0, 0) and (4000, 3000), L is 5000, the far end is placed at (5000, 0) and a turn of
    // about 36.87 degrees brings it onto the node.
    auto t = [&](double x, double y) { return Turned(P(x, y), p1, angle); };
    VeskDimensionLayout l;
    l.kind = VeskDimensionLayout::Aligned;
    l.lines = {{t(p1.X, p1.Y), t(p1.X, p1.Y - o * (d + k))},
               {t(p1.X + L, p1.Y), t(p1.X + L, p1.Y - o * (d + k))},
               {t(p1.X - k, Y - k), t(p1.X + k, Y + k)},
               {t(p1.X + L - k, Y - k), t(p1.X + L + k, Y + k)}};
    l.dimensionLine = {t(p1.X - k, Y), t(p1.X + L + k, Y)};
    l.textAt = t(p1.X + L / 2, Y + TextOffset(p_Aligned->VAlignementType(), h, g));
    l.textAngle = angle;
    l.text = MeasuredText(*p_Aligned, L);
    layouts.push_back(l);
  }
  return layouts;
}

void VeskDraftDimensionClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                          VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane) {
  const VeskDrawingPlaneSystemDataClass* view = plan_drawing::PlaneView(plane);
  // Only a view that switches draft dimensions off hides them; a plane without view data still
  // draws.
  if (view && !view->showDraftDimension()) return;
  if (!GetByIndex(1) || !GetByIndex(2)) return;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  TVeskCanvas& canvas = pb.canvas();
  // The pen and font are put back at the end, so a return added between here and there would leave
  // this dimension's style on the canvas for whatever is drawn next.
  const TVeskPen oldPen = canvas.pen();
  const QFont oldFont = canvas.font();
  TVeskPen pen{DrawnSelected(settings, selected()) ? settings.SelectedColor : p_LinePen->color(), std::int32_t(p_LinePen->width()),
               p_LinePen->style(), pmCopy};
  canvas.setPen(pen);
  QFont font = canvas.font();
  p_TextFont->PasteDataTo(font);
  canvas.setFont(font);
  const double h = plan_drawing::TextHeightH(pb, cadData != nullptr);
  // The gap below the text, in CAD units or converted from canvas to world distance. The sign of
  // the conversion is dropped because Layout applies its own.
  const double g = cadData ? 2 * canvas.pixelsPerInch() / 25.0
                           : std::fabs(pb.CanvasToWorldDistanceY(double(std::lround(2 * settings.PixelsPerInch))));
  for (const VeskDimensionLayout& l : Layout(plane, h, g)) {
    for (const auto& line : l.lines) DrawWorldLine(pb, cadData, line.first.X, line.first.Y, line.second.X, line.second.Y);
    // Carries the object's number and click list index, so a click on this line can be traced back
    // to the dimension.
    DrawClickableLine(pb, l.dimensionLine.first, l.dimensionLine.second, number(), GetClickListIndex(), cadData);
    DrawTextAtPoint(pb, l.textAt, l.text, l.textAngle, 2, 0, -1, cadData);
  }
  canvas.setPen(oldPen);
  canvas.setFont(oldFont);
}

// ---- persistence ----

void VeskDraftDimensionClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Nodes.Clear();
}

// Takes the numbers afresh from the linked nodes, since a node may have been renumbered after it
// was set. An unlinked end is written as 0, so calling this between a restore and FixUp would lose
// the restored numbers.
void VeskDraftDimensionClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  const VeskNodeClass* i = GetByIndex(1);
  const VeskNodeClass* j = GetByIndex(2);
  dimensionNodeData.INodeIndex = i ? i->number() : 0;
  dimensionNodeData.JNodeIndex = j ? j->number() : 0;
}

// Links the restored numbers to nodes of the bracing model above and registers this dimension with
// each node found. A number that finds no node is reset to 0 by SetByIndex. Without a model the
// numbers are left as they are.
void VeskDraftDimensionClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  VeskBracingModelClass* model = BracingModelAbove(this);
  if (!model) return;
  for (int end = 1; end <= 2; ++end) {
    const std::int32_t index = end == 1 ? dimensionNodeData.INodeIndex : dimensionNodeData.JNodeIndex;
    VeskDraftNodeClass* node = model->GetNode(index);
    SetByIndex(end, node);
    if (node) node->AddReference(this);
  }
}

// Copies the style and the settings of the three directions; the target's end nodes are not
// touched here.
void VeskDraftDimensionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftDimensionClass*>(target);
  if (!to || to == this) return;
  p_LinePen->PastePropertiesTo(to->p_LinePen.get(), true);
  p_TextFont->PastePropertiesTo(to->p_TextFont.get(), true);
  p_Horizontal->PastePropertiesTo(to->p_Horizontal.get(), true);
  p_Vertical->PastePropertiesTo(to->p_Vertical.get(), true);
  p_Aligned->PastePropertiesTo(to->p_Aligned.get(), true);
}

// RestoreObject picks the slot by class, so it does not rely on the order of these children.
void VeskDraftDimensionClass::SaveItObjects(VeskMemoryStream& stream) {
  p_LinePen->SaveIt(stream);
  p_TextFont->SaveIt(stream);
  p_Horizontal->SaveIt(stream);
  p_Vertical->SaveIt(stream);
  p_Aligned->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

VESK_LEVEL_SNAPSHOT(VeskDraftDimensionClass, VeskSelectableObjectClass, dimensionNodeData)
VESK_LEVEL_XML_FIELDS(VeskDraftDimensionClass, VeskSelectableObjectClass, dimensionNodeData,
                      VeskDraftDimensionSaveDataType)

void VeskDraftDimensionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_LinePen->SaveToXML(writer);
  p_TextFont->SaveToXML(writer);
  p_Horizontal->SaveToXML(writer);
  p_Vertical->SaveToXML(writer);
  p_Aligned->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

// Takes ownership of a restored child and puts it in place of the default made by the constructor,
// which is destroyed; pointers to the earlier pen, font or data object must not be kept across a
// restore. Classes are compared exactly, which is what makes the static_cast in take valid. Other
// children go to the base class.
void VeskDraftDimensionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  const VeskClassInfo* info = &child->ClassInfo();
  auto take = [&](auto& slot) {
    using T = typename std::remove_reference_t<decltype(slot)>::element_type;
    child->setParent(this);
    slot.reset(static_cast<T*>(child.release()));
  };
  if (info == &VeskPenClass::StaticClassInfo())
    take(p_LinePen);
  else if (info == &VeskFontClass::StaticClassInfo())
    take(p_TextFont);
  else if (info == &VeskDraftDimensionHorizontalDataClass::StaticClassInfo())
    take(p_Horizontal);
  else if (info == &VeskDraftDimensionVerticalDataClass::StaticClassInfo())
    take(p_Vertical);
  else if (info == &VeskDraftDimensionAlignedDataClass::StaticClassInfo())
    take(p_Aligned);
  else
    VeskSelectableObjectClass::RestoreObject(std::move(child));
}
