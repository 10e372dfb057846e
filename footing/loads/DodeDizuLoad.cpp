/*
 * Places a load on the footing plan, copies it and draws its marker. The place is stored as an
 * offset plus an alignment and is turned into centre-based coordinates on request, so it follows
 * the footing when its size changes. DrawTo uses those coordinates, while the MovedBy methods work
 * out new stored offsets for the caller to set. Derived loads steer the shared code through the
 * virtual gravity force, colour and click list.
 */
#include "DodeDizuLoad.h"

#include "DodeDizuMember.h"
#include "DodeDizuStore.h"
#include "DodeDizuSystemData.h"
#include "VeskDrawRoutines.h"
#include "VeskPaintBox.h"
#include "VeskSelectableObject.h"

#include <cmath>

VESK_CLASS_IMPL(DodeDizuLoadClass, VeskObjectClass)

void DodeDizuLoadClass::setDescription(const QString& value) { SetText(loadData.Description, value); }
void DodeDizuLoadClass::setHOffset(double value) { DODEDIZU_SET_REAL(loadData.HOffset, value, true); }
void DodeDizuLoadClass::setVOffset(double value) { DODEDIZU_SET_REAL(loadData.VOffset, value, true); }
void DodeDizuLoadClass::setHAlignement(HAlignementTypeSet value) {
  DodeDizuSetValue(*this, loadData.HAlignement, value, true);
}
void DodeDizuLoadClass::setVAlignement(VAlignementTypeSet value) {
  DodeDizuSetValue(*this, loadData.VAlignement, value, true);
}
void DodeDizuLoadClass::setUseGravityForce(bool value) { DodeDizuSetValue(*this, loadData.UseGravityForce, value, true); }
void DodeDizuLoadClass::setUseLateralForce(bool value) { DodeDizuSetValue(*this, loadData.UseLateralForce, value, true); }
void DodeDizuLoadClass::setUseGravityMoment(bool value) {
  DodeDizuSetValue(*this, loadData.UseGravityMoment, value, true);
}
void DodeDizuLoadClass::setUseLateralMoment(bool value) {
  DodeDizuSetValue(*this, loadData.UseLateralMoment, value, true);
}
void DodeDizuLoadClass::setUseAxialForce(bool value) { DodeDizuSetValue(*this, loadData.UseAxialForce, value, true); }

// On a footing 2000 wide half is 1000, so an offset of 300 gives -1000 + 300 = -700 from the left
// edge, 1000 - 300 = 700 from the right edge and 300 from the centre.
double DodeDizuLoadClass::actualHOffset() const {
  const auto* footing = GetParent<DodeDizuMemberClass>();
  if (!footing) return loadData.HOffset;
  const double half = footing->actualWidth() / 2;
  switch (loadData.HAlignement) {
    case ha_Left:
      return -half + loadData.HOffset;
    case ha_Right:
      return half - loadData.HOffset;
    default:
      return loadData.HOffset;
  }
}

// Here y runs upwards: with a breadth of 1200, an offset of 100 gives 600 - 100 = 500 from the top
// edge and -500 from the bottom edge.
double DodeDizuLoadClass::actualVOffset() const {
  const auto* footing = GetParent<DodeDizuMemberClass>();
  if (!footing) return loadData.VOffset;
  const double half = footing->actualBredth() / 2;
  switch (loadData.VAlignement) {
    case va_Top:
      return half - loadData.VOffset;
    case va_Bottom:
      return -half + loadData.VOffset;
    default:
      return loadData.VOffset;
  }
}

// Returns the new offset and changes nothing itself. On a footing 2000 wide, a right offset of 300
// moved across by 100 becomes 200, which takes the load from x = 700 to x = 800.
double DodeDizuLoadClass::HOffsetMovedBy(double across) const {
  return loadData.HAlignement == ha_Right ? loadData.HOffset - across : loadData.HOffset + across;
}

double DodeDizuLoadClass::VOffsetMovedBy(double along) const {
  return loadData.VAlignement == va_Top ? loadData.VOffset - along : loadData.VOffset + along;
}

void DodeDizuLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* load = dynamic_cast<DodeDizuLoadClass*>(target);
  if (!load) return;
  load->setDescription(description());
  load->setVOffset(VOffset());
  load->setHOffset(HOffset());
  load->setHAlignement(HAlignement());
  load->setVAlignement(VAlignement());
  load->setUseGravityForce(useGravityForce());
  load->setUseLateralForce(useLateralForce());
  load->setUseGravityMoment(useGravityMoment());
  load->setUseLateralMoment(useLateralMoment());
  load->setUseAxialForce(useAxialForce());
  // The actions have no setters and are written straight into the record.
  DodeDizuLoadSaveDataType& to = load->loadData;
  // The virtual call stores the value the source's class computes, not its stored field: an
  // additional load with its flag off leaves 0 here.
  to.GravityForce = gravityForce();
  to.GravityMoment = loadData.GravityMoment;
  to.LateralForceX = loadData.LateralForceX;
  to.LateralMomentX = loadData.LateralMomentX;
  to.LateralForceY = loadData.LateralForceY;
  to.LateralMomentY = loadData.LateralMomentY;
  to.UpLiftForce = loadData.UpLiftForce;
}

VESK_LEVEL_SNAPSHOT(DodeDizuLoadClass, VeskObjectClass, loadData)

VESK_LEVEL_XML_FIELDS(DodeDizuLoadClass, VeskObjectClass, loadData, DodeDizuLoadSaveDataType)

TColor DodeDizuLoadClass::GetDrawColor(const DodeDizuSystemDataSaveDataType&) const { return clBlack; }

void DodeDizuLoadClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                               const DodeDizuSystemDataSaveDataType& foot, VeskObjectClass* selectedObject) {
  TVeskCanvas& canvas = pb.canvas();
  // Pen and brush are kept so that they can be put back at the end; otherwise whatever is drawn
  // next would inherit the marker's colours.
  const TVeskPen pen = canvas.pen();
  const TVeskBrush brush = canvas.brush();
  const int width = ScaleByResolution(3, canvas.pixelsPerInch());
  // The radius is three pen widths on the canvas, converted to world units, so the dot keeps its
  // size on the canvas at any zoom. The absolute value keeps it positive whichever way the axis
  // runs.
  const double r = std::fabs(pb.CanvasToWorldDistanceX(3.0 * width));
  TColor colour = GetDrawColor(foot);
  // Printing is tested first, so a selected load never prints in the selection colour.
  if (settings.PrintToPrinter)
    colour = settings.PrintColor ? colour : clBlack;
  else if (selectedObject == this)
    colour = settings.SelectedColor;
  TVeskPen p = pen;
  p.Color = colour;
  p.Width = width;
  p.Style = psSolid;
  canvas.setPen(p);
  canvas.setBrush(TVeskBrush{colour, bsSolid});
  const double x = actualHOffset();
  const double y = actualVOffset();
  QList<TPointF> dot;
  // Steps of 10 degrees give 37 points, the last one falling on the first to close the outline.
  for (int a = 0; a <= 360; a += 10)
    dot.append(TPointF{static_cast<float>(x + r * std::cos(a * M_PI / 180)), static_cast<float>(y + r * std::sin(a * M_PI / 180))});
  pb.DPolygon(dot);
  const int list = GetClickListIndex();
  if (list >= 0) {
    // The click area is the square around the dot, in canvas coordinates. A click is tied to the
    // load by its number, so the numbers must be unique and current when the plan is drawn.
    const TPoint a = pb.WorldToCanvas(x - r, y - r);
    const TPoint b = pb.WorldToCanvas(x + r, y + r);
    TPointArray square{TPoint{a.X, a.Y}, TPoint{b.X, a.Y}, TPoint{b.X, b.Y}, TPoint{a.X, b.Y}};
    pb.ClickListAdd(list, std::make_unique<ClickPolyClass>(square, number()));
  }
  canvas.setPen(pen);
  canvas.setBrush(brush);
}
