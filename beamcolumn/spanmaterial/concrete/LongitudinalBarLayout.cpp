// The bar layouts of a bar group: rows, side columns and rings of bars
// from the settings of each face.
#include "ConcreteMaterialSize.h"
#include "LongitudinalBarGeometry.h"
#include "LongitudinalBarGroup.h"
#include "MemberSpanConcreteData.h"
#include "SteelMaterialSize.h"

namespace bar_layout_run {

// Copies a face's settings and its present bars into the plain input of the layout functions, so
// that a layout works on a snapshot while PlaceBars changes the real bars. Null data gives a
// default face without bars. Diameters and points are appended in pairs: bar i, counted from 1, is
// entry i - 1 of both lists.
BarLayoutFace FaceOf(const VeskCompReinforcementDataClass* data) {
  BarLayoutFace face;
  if (!data) return face;
  face.barCount = data->barCount();
  face.barDistance = data->barDistance();
  face.positionType = data->barsPositionType();
  face.fitFullWidth = data->fitFullWidth();
  face.angle = data->angle();
  face.ownDiameter = data->barDiameter();
  for (int i = 1; i <= data->numberOfBars(); ++i) {
    const LongitudinalBarClass* bar = data->GetBar(i);
    face.barDiameters.append(bar->barDiameter());
    face.barPoints.append(bar->referencePoint());
  }
  return face;
}

// Translates the group's settings into the layout's own types. A value not tested for by name
// falls to the last case: rectangle, reference point or bottom-left corner.
BarLayoutGroup GroupOf(const LongitudinalBarGroupClass& g, const MemberSpanConcreteDataClass* span) {
  BarLayoutGroup group;
  group.shape = g.shapeType() == bgt_Line     ? BarLayoutShape::Line
                : g.shapeType() == bgt_Circle ? BarLayoutShape::Circle
                                              : BarLayoutShape::Rectangle;
  group.placement = g.groupPositionType() == gpt_CoverPoints   ? BarLayoutPlacement::CoverPoints
                    : g.groupPositionType() == gpt_CenterPoint ? BarLayoutPlacement::CenterPoint
                                                               : BarLayoutPlacement::ReferencePoint;
  switch (g.startPositionType()) {
    case bspt_TopLeft: group.startCorner = BarLayoutCorner::TopLeft; break;
    case bspt_TopRight: group.startCorner = BarLayoutCorner::TopRight; break;
    case bspt_BottomRight: group.startCorner = BarLayoutCorner::BottomRight; break;
    default: group.startCorner = BarLayoutCorner::BottomLeft; break;
  }
  group.referencePoint = g.referencePoint();
  group.coverPointBL = g.coverPointBL();
  group.coverPointTR = g.coverPointTR();
  group.depth = g.depth();
  // The stored width is read directly because width() returns the depth when the group is a
  // circle.
  group.width = g.groupData.Width;
  // Without a span or its section size, the section's width and height keep the defaults of
  // BarLayoutGroup.
  if (span && span->materialSize()) {
    const TVeskRectF r = span->materialSize()->boundingRect();
    group.sectionWidth = double(r.Right) - r.Left;
    group.sectionHeight = double(r.Top) - r.Bottom;
  }
  return group;
}

// Reuses the face's bars in order, creates the missing ones with the face's
// material and removes the rest.
void PlaceBars(VeskCompReinforcementDataClass& data, const BarLayoutResult& layout, const QString& prefix) {
  // Selection serves as the keep mark here: all marks are cleared, each bar the layout uses is
  // marked, and RemoveUnselectedBars drops the others. With 5 bars and a layout of 3, bars 4 and 5
  // go; with a layout of 7, bars 6 and 7 are created. An empty layout leaves no bar marked.
  data.SetBarsSelected(false);
  for (int k = 1; k <= layout.count(); ++k) {
    LongitudinalBarClass* bar = k <= data.numberOfBars() ? data.GetBar(k) : nullptr;
    if (!bar) {
      // The name is fetched before the new bar joins the list, while the list holds only bars that
      // have had their names set.
      const QString name = data.GetNextLongitudinalBarName(prefix);
      bar = data.CreateAndAddLongitudinalBar();
      bar->setName(name);
      data.PasteMaterialPropertiesTo(bar);
      if (data.material()) bar->setMaterial(data.material());
      if (data.materialSize()) bar->setMaterialSize(data.materialSize());
      if (data.materialGrade()) bar->setMaterialGrade(data.materialGrade());
    }
    bar->setSelected(true);
    bar->setReferencePoint(layout.points[k - 1]);
    // The layout may give fewer bend angles than points; a reused bar beyond the end of that list
    // keeps the angle it had.
    if (k <= layout.bendAngles.size()) bar->setBendAngle(layout.bendAngles[k - 1]);
  }
  data.RemoveUnselectedBars();
  data.RenumberComponents();
}

}  // namespace bar_layout_run

// Lays out the faces in an order that matters, because each layout reads the neighbouring faces'
// bars as they stand at that moment. The bottom face comes first, since the top row and both
// columns take it as input. A line or a circle keeps its generated bars in the bottom face alone,
// so the other faces are not laid out for them.
void LongitudinalBarGroupClass::RecalculateBars() {
  // Bars without library data keep where they are.
  if (hasMissingBarsData()) return;
  p_Bottom->RecalculateBars();
  if (shapeType() == bgt_Rectangle) {
    // The top row rises with the side columns, and the right column starts
    // at the top row's last bar: hence the second pass of the top row.
    p_Top->RecalculateBars();
    p_Left->RecalculateBars();
    p_Right->RecalculateBars();
    p_Top->RecalculateBars();
  }
  RenumberComponents();
}

void VeskCompTopBottomReinforcementDataClass::RecalculateBars() { RecalculateRowBars(); }

// Shared by the bottom row, the top row and the single row of a line, which is held in the bottom
// face. The layout gets the left, right and bottom faces beside its own, so for a bottom row the
// own face and the bottom face are the same data. Without a group the bars stay untouched.
void VeskCompTopBottomReinforcementDataClass::RecalculateRowBars() {
  using namespace bar_layout_run;
  const LongitudinalBarGroupClass* g = group();
  if (!g) return;
  const bool top = subgroupType() == bsgt_Top;
  const bool line = g->shapeType() == bgt_Line;
  const BarLayoutResult layout =
      LayoutBarRow(GroupOf(*g, spanConcreteData()), FaceOf(this), top, FaceOf(g->leftReinforcementData()),
                   FaceOf(g->rightReinforcementData()), FaceOf(g->bottomReinforcementData()));
  PlaceBars(*this, layout,
            line ? QStringLiteral("Line Bar ") : top ? QStringLiteral("Top Bar ") : QStringLiteral("Bottom Bar "));
}

// A circle has no top row: its whole ring belongs to the bottom face.
void VeskCompTopReinforcementDataClass::RecalculateBars() {
  const LongitudinalBarGroupClass* g = group();
  if (g && g->shapeType() != bgt_Circle) RecalculateRowBars();
}

void VeskCompBottomReinforcementDataClass::RecalculateBars() {
  const LongitudinalBarGroupClass* g = group();
  if (!g) return;
  if (g->shapeType() == bgt_Circle)
    RecalculateRingBars();
  else
    RecalculateRowBars();
}

// Needs no neighbouring faces, unlike rows and columns, since the ring is laid out from the group
// and the bottom face's settings alone.
void VeskCompBottomReinforcementDataClass::RecalculateRingBars() {
  using namespace bar_layout_run;
  const LongitudinalBarGroupClass* g = group();
  if (!g) return;
  PlaceBars(*this, LayoutBarRing(GroupOf(*g, spanConcreteData()), FaceOf(this)), QStringLiteral("Round Bar "));
}

void VeskCompLeftRightReinforcementDataClass::RecalculateBars() {
  const LongitudinalBarGroupClass* g = group();
  if (g && g->shapeType() == bgt_Rectangle) RecalculateColumnBars();
}

// The column is fitted between the rows as they are now, so the top and bottom faces must be laid
// out before it.
void VeskCompLeftRightReinforcementDataClass::RecalculateColumnBars() {
  using namespace bar_layout_run;
  const LongitudinalBarGroupClass* g = group();
  if (!g) return;
  const bool right = subgroupType() == bsgt_Right;
  const BarLayoutResult layout = LayoutBarColumn(GroupOf(*g, spanConcreteData()), FaceOf(this), right,
                                                 FaceOf(g->topReinforcementData()), FaceOf(g->bottomReinforcementData()));
  PlaceBars(*this, layout, right ? QStringLiteral("Right Bar ") : QStringLiteral("Left Bar "));
}
