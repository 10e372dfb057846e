// The end of one member seen along its axis: its end plate with the holes,
// the welds, the section behind, the dimensions and the notes.
#include <QList>
#include <algorithm>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "ConnectJointView.h"
#include "ConnectJointViewParts.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "VeskBolt.h"
#include "VeskBoltGrade.h"
#include "VeskBoltGroup.h"
#include "VeskDrawRoutines.h"
#include "VeskSelectableObject.h"
#include "VeskTextUtils.h"
#include "VeskWeld.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

namespace {

// Degrees times this gives radians; the crop angles and the bolt circle angles are converted with
// it before they reach sin and cos.
constexpr double kEndViewRad = 3.14159265358979323846 / 180;

QString Whole(double v) { return ConnectWholeText(v); }
QString OneDecimal(double v) { return FormatFloatDecimals(1, 1, v, 0); }
// Hole diameters: one decimal, two below 1.
QString HoleText(double v) { return FormatFloatDecimals(std::fabs(v) < 1 ? 2 : 1, 1, v, 0); }

// Rounds up to an even whole number, so half of the result, as used either side of a centre line,
// is whole too. 203 gives ceil(101.5) = 102 and so 204, while 200 stays 200. The 1e-9 keeps
// floating point noise just above an even value from adding another 2. Zero and negative input
// give 0.
int RoundUpTo2(double v) { return v <= 0 ? 0 : 2 * int(std::ceil(v / 2 - 1e-9)); }

// A null weld reads as Fillet, like every style other than wst_FSButt.
QString StyleName(const VeskWeldClass* w) {
  return w && w->style() == wst_FSButt ? QStringLiteral("FS Butt") : QStringLiteral("Fillet");
}

// The flange and web weld notes of a welded member, from its weld records.
QStringList WeldNotes(const WeldDataClass* flange, const WeldDataClass* web, bool flangeApplies, bool webApplies,
                      bool allRoundNeedsBoth, const QString& noWebText) {
  QStringList out;
  // Both records must exist to count as equal. The next line relies on this: it dereferences
  // flange and web only after equal has been found true.
  const bool equal = flange && web && flange->size() == web->size();
  // Equal sizes are enough for one joint line unless the caller asks for both welds to apply as
  // well. Sizes 6 and 6 can give a single "Weld all round" line, while 6 and 8 always give a
  // flange line followed by a web line.
  const bool allRound = equal && (!allRoundNeedsBoth || (flange->toApply() && web->toApply()));
  QString line = allRound ? QStringLiteral("Weld all round - ") : QStringLiteral("Flange Welds  - ");
  if (flange && flange->weld() && flangeApplies) {
    if (flange->weld()->style() == wst_FSButt)
      line += QStringLiteral(" Full Strength Butt ");
    else
      line += QString::number(flange->size()) + QStringLiteral(" mm  Fillet Weld ");
    line += QStringLiteral("(") + flange->weld()->description() + QStringLiteral(")");
  } else {
    line += QStringLiteral("not defined");
  }
  out << line;
  // The single line already speaks for the web, so no web line or noWebText follows it.
  if (allRound) return out;
  if (webApplies) {
    QString w = QStringLiteral("Web Weld - ");
    if (web && web->weld())
      w += QString::number(web->size()) + QStringLiteral(" mm  Fillet Weld both sides ") + QStringLiteral("(") +
           web->weld()->description() + QStringLiteral(")");
    else
      w += QStringLiteral("not defined");
    out << w;
  } else {
    out << noWebText;
  }
  return out;
}

// Lists the chosen positions in a fixed order, for example "Top, Diagonal"; with none chosen the
// result is an empty string.
QString StiffenerPositions(const StiffenerDataClass& s) {
  QStringList p;
  if (s.applyTopWeb()) p << QStringLiteral("Top");
  if (s.applyBottomWeb()) p << QStringLiteral("Bottom");
  if (s.applyDiagonalWeb()) p << QStringLiteral("Diagonal");
  return p.join(QStringLiteral(", "));
}

// Builds one line for a group of holes. The hole is the bolt diameter plus its oversize, so a 20
// bolt with 2 oversize is listed as a 22 hole with M20 bolts. Without a bolt the result is empty,
// which the drawing loop for the notes skips; a missing group or grade only leaves the grade text
// blank.
QString HolesLine(const BoltDataClass& bolts, const QString& side) {
  const VeskBoltClass* b = bolts.bolt();
  if (!b) return QString();
  QString grade;
  if (const VeskBoltGroupClass* g = bolts.boltGroup())
    if (g->boltGrade()) grade = g->boltGrade()->name();
  return QStringLiteral("Holes req'd (") + side + QString::number(bolts.numberOfBolts()) + QStringLiteral(" x ") +
         HoleText(b->diameter() + b->holeOversize()) + QStringLiteral(" Dia holes") + QStringLiteral(" with M") +
         Whole(b->diameter()) + QStringLiteral(" ") + grade + QStringLiteral(" bolts)");
}

}  // namespace

// The cleats either side of the web, their bolts or welds, and the
// dimensions of the bolt grid on the right (on the left for a left cleat
// alone).
void DrawEndViewCleats(ConnectJointView& v, const ZoziRuvururJointClass& joint, double b, double w, double tw,
                       const ConnectionSectionSizes& column) {
  const CleatSteelDataClass& cleat = *joint.cleatSteelData();
  const double TH = v.TH;
  const double cl = cleat.columnLength(), cf = cleat.cleatFlange(), L = cleat.cleatLength();
  // Levels grow upwards here, so the cleat starts topOffset below the member top w and ends at top
  // - L.
  const double top = w - cleat.topOffset();
  const BoltDataClass& bolts = *joint.boltTopData();
  const BoltDataClass& rafterBolts = *joint.boltBottomData();
  const RafterCapPlateDataClass& cap = *joint.rafterCapPlateData();
  const TVeskPen before = v.pb.canvas().pen();
  // dir is 1 for the right cleat and -1 for the left. Each sideways offset is multiplied by it, so
  // one body draws both sides as mirror images about b.
  for (int dir : {1, -1}) {
    if (dir > 0 ? !cleat.applyRightSide() : !cleat.applyLeftSide()) continue;
    // The surface of the web on this side: with b = 0 and tw = 8 it is 4 on the right and -4 on
    // the left.
    const double face = b + dir * tw / 2;
    auto rect = [&](double x1, double x2, const QString& name) {
      // On the left side x2 lies below x1, so the two are sorted to pass the left edge before the
      // right one.
      v.PlateRect(name, std::min(x1, x2), top, std::max(x1, x2), top - L);
    };
    if (cleat.cleatAsAngle() && cl > 0) rect(face, face + dir * cl, QStringLiteral("cleat leg"));
    if (cf > 0) rect(face, face + dir * cf, QStringLiteral("cleat"));
    // Without a length there is nothing to place welds, bolts or dimensions along.
    if (L <= 0) continue;
    // A cleat welded to the column shows its weld as hatched bands above and below; only a cleat
    // that is not welded gets holes and the bolt dimensions.
    if (cleat.weldToColumn()) {
      const double s = cleat.webWeldData()->size();
      if (s > 0) {
        const TVeskBrush saved = v.pb.canvas().brush();
        v.pb.canvas().setBrush(TVeskBrush{clBlack, bsDiagCross});
        // The weld bands run as far out as the widest part drawn for this kind of cleat: the leg
        // cl for an angle, otherwise cf.
        const double reach = cleat.cleatAsAngle() ? cl : cf;
        v.pb.DRectangle(std::min(face, face + dir * reach), top + s, std::max(face, face + dir * reach), top);
        v.pb.DRectangle(std::min(face, face + dir * reach), top - L, std::max(face, face + dir * reach), top - L - s);
        v.pb.canvas().setBrush(saved);
      }
    } else if (const VeskBoltClass* bolt = bolts.bolt()) {
      // Negative counts become 0, so the loops below simply do nothing.
      const int rows = std::max(0, bolts.numberOfRow()), cols = std::max(0, bolts.boltData.NumberOfColumn);
      const double d = bolt->diameter();
      // The first row sits TopOffSet below the cleat top and the others follow at the bolt
      // spacing: an offset of 35 and a spacing of 70 put rows 35, 105 and 175 below it.
      auto rowY = [&](int i) { return top - bolts.boltData.TopOffSet - i * bolts.boltData.BoltSpacing; };
      // Columns are measured from the member's centre line b, not from the web face, so the web
      // thickness does not shift them.
      auto colX = [&](int k) { return b + dir * (bolts.boltData.SideOffSet + k * bolts.gauge()); };
      for (int i = 0; i < rows; ++i)
        for (int k = 0; k < cols; ++k) v.Hole(colX(k), rowY(i), d);
      v.SetPen(kConnectRed, before.Width, psDot);
      // Centre lines are drawn through the first two rows and the first two columns at most, which
      // are the ones the spacing dimensions below refer to.
      for (int i = 0; i < std::min(rows, 2); ++i) v.Line(face, rowY(i), face + dir * cl, rowY(i));
      for (int k = 0; k < std::min(cols, 2); ++k) v.Line(colX(k), top, colX(k), top - L);
      // The dotted red pen must be put back before the dimensions are drawn.
      v.pb.canvas().setPen(before);
      // With cleats on both sides the dimensions of the right one serve for both.
      if (dir < 0 && cleat.applyRightSide()) continue;
      // Beyond the farthest of the free end, the column and the cap plate.
      double reach = std::max(tw / 2 + cl, (joint.jointType() == jt_Web ? column.depth : column.width) / 2);
      if (joint.needCapPlate()) reach = std::max(reach, cap.width() / 2.0);
      const double xr = b + dir * reach;
      const bool left = dir < 0;
      v.VerticalDimension({xr, top}, {xr, rowY(0)}, left, QString(), TH, TH);
      // The row spacing is the same all the way down, so it is dimensioned once, between the first
      // two rows.
      if (rows > 1) v.VerticalDimension({xr, rowY(0)}, {xr, rowY(1)}, left, QString(), TH, TH);
      // The whole cleat length stands at twice the distance, clear of the row dimensions at TH.
      v.VerticalDimension({xr, top}, {xr, top - L}, left, QString(), 2 * TH, 2 * TH);
      if (cleat.topOffset() > 1e-6) v.VerticalDimension({xr, w}, {xr, top}, left, QString(), 2 * TH, 2 * TH);
      // A cap plate lies on top of the member, so the dimensions above are lifted by its thickness
      // as well.
      const double up = TH + (joint.needCapPlate() ? cap.thickness() : 0);
      const double memberTop = w;
      // For a left cleat colX(0) is smaller than b; min and max keep the start point on the left
      // for both sides.
      v.HorizontalDimension({std::min(b, colX(0)), memberTop}, {std::max(b, colX(0)), memberTop}, true, QString(), up,
                            up);
      if (cols > 1)
        v.HorizontalDimension({std::min(colX(0), colX(1)), memberTop}, {std::max(colX(0), colX(1)), memberTop}, true,
                              QString(), up, up);
    }
  }
  // The rafter's bolts through both legs and the web.
  if (!cleat.weldToRafter() && rafterBolts.bolt()) {
    v.SetPen(kConnectRed, before.Width, psDot);
    for (int i = 0; i < std::max(0, rafterBolts.numberOfRow()); ++i) {
      // The rafter's rows are measured from the cleat top as well, so both the bolt offset and the
      // cleat's own offset come off w. The lines cross the web and reach TH / 2 past cf on either
      // side, since these bolts run sideways in this view.
      const double y = w - rafterBolts.boltData.TopOffSet - cleat.topOffset() - i * rafterBolts.boltData.BoltSpacing;
      v.Line(b - cf - tw / 2 - TH / 2, y, b + cf + tw / 2 + TH / 2, y);
    }
    v.pb.canvas().setPen(before);
  }
}

// This function is outside the unnamed namespace and so has external linkage. A parameter list
// changed in the declaration or the definition alone would declare a second overload instead of
// giving an error here.
QStringList ConnectWeldedFlangeNotes(const ZoziRuvururJointClass& joint);

// Passes the rafter's weld records to WeldNotes together with the joint's apply flags, and asks
// for both records to apply before one "all round" line may replace the two. The stiffener line,
// when there is one, comes last.
QStringList ConnectWeldedFlangeNotes(const ZoziRuvururJointClass& joint) {
  const RafterSteelDataClass& r = *joint.rafterSteelData();
  QStringList out =
      WeldNotes(r.flangeWeldData(), r.webWeldData(), joint.toApplyColFlangeWeld(), joint.toApplyColWebWeld(), true,
                QStringLiteral("Web Welding not required (or specified)"));
  const StiffenerDataClass& s = *joint.stiffenerData();
  // Either the joint's request or any position ticked on the stiffener is enough, but a plate
  // without thickness is left out.
  if ((joint.needStiffenerApply() || s.applyAny()) && s.plateThickness() > 0) {
    const WeldDataClass* w = s.weldData();
    out << QStringLiteral("Web Stiffeners (") + StiffenerPositions(s) + QStringLiteral(") = ") +
               QString::number(s.plateDepth()) + QStringLiteral("x") + QString::number(s.plateThickness()) +
               QStringLiteral(" mm thk") + QStringLiteral(" with ") + QString::number(w->size()) +
               QStringLiteral(" mm  ") + w->weldName();
  }
  return out;
}

QStringList ConnectEndPlateNotes(const ZoziRuvururMemberClass& member, const ZoziRuvururJointClass& joint,
                                 const EndPlateDataClass& ep, const WeldDataClass* flangeWeld);

// Collects the notes of an end plate joint in reading order: plate, weld, flange plate and
// stiffener welds, holes, stiffeners, doublers, member welds. The caller uses the index of an
// entry as its row on the sheet, so adding or removing an entry moves all that follow. A null
// flangeWeld is accepted and reads as "not defined".
QStringList ConnectEndPlateNotes(const ZoziRuvururMemberClass& member, const ZoziRuvururJointClass& joint,
                                 const EndPlateDataClass& ep, const WeldDataClass* flangeWeld) {
  QStringList out;
  // The circular shape counts only for a jt_Simple joint; other joint types are described by depth
  // and width whatever plateShape says. DrawJointEndView makes the same test, and the two must
  // agree or the notes would describe another plate than the one drawn.
  const bool circle = joint.jointType() == jt_Simple && ep.plateShape() == pst_Circle;
  // The depth comes before the width: a plate 300 deep, 150 wide and 12 thick reads "Weld 300 x
  // 150 x 12 thk end plate", followed by its yield stress.
  out << (circle ? QStringLiteral("Weld ") + Whole(ep.diameter()) + QStringLiteral(" dia")
                 : QStringLiteral("Weld ") + Whole(ep.depth()) + QStringLiteral(" x ") + Whole(ep.width())) +
             QStringLiteral(" x ") + Whole(ep.thickness()) + QStringLiteral(" thk end plate (Fy = ") +
             QString::number(ep.yieldStress()) + QStringLiteral(" MPa)");
  const VeskWeldClass* w = flangeWeld ? flangeWeld->weld() : nullptr;
  if (w)
    out << QStringLiteral(" with ") + OneDecimal(flangeWeld->size()) + QStringLiteral(" mm ") + StyleName(w) +
               QStringLiteral(" weld all round") + QStringLiteral(" (") + w->description() + QStringLiteral(")");
  else
    out << QStringLiteral(" with not defined");
  if (circle && w)
    out << QStringLiteral("(") + Whole(flangeWeld->size()) + QStringLiteral(" mm ") + StyleName(w) +
               QStringLiteral(" All Round ") + w->description() + QStringLiteral(")");
  if (joint.jointType() == jt_Flange && joint.rafterEndPlateData()->weldToColumn()) {
    // The calculated minimum is a lower bound for the sizes written below: with a minimum of 6, a
    // chosen size of 5 is noted as 6 and a chosen size of 8 stays 8.
    const int minWeb = joint.calculationData()->minWebWeldSize();
    const StiffenerDataClass& s = *joint.stiffenerData();
    QString line = QStringLiteral("(Flange Plate : ") +
                   QString::number(std::max(minWeb, joint.rafterEndPlateData()->weldData()->size())) +
                   QStringLiteral(" mm FW All Round ");
    if (joint.needStiffener() && s.weldData()->weld()) line += s.weldData()->weld()->description();
    out << line + QStringLiteral(")");
    // The stiffeners get their own line only when the calculation gives a minimum above 0.
    if (joint.needStiffener() && minWeb > 0)
      out << QStringLiteral("(Stiffeners : ") + QString::number(std::max(minWeb, s.weldData()->size())) +
                 QStringLiteral(" mm FW All Round ") +
                 (s.weldData()->weld() ? s.weldData()->weld()->description() : QStringLiteral("not defined")) +
                 QStringLiteral(")");
  }
  if (joint.needBolts()) {
    const BoltDataClass& top = *joint.boltTopData();
    const BoltDataClass& bottom = *joint.boltBottomData();
    // Bolts on a circle are described by count and pitch circle diameter, from the top bolt record
    // alone.
    if (circle) {
      if (const VeskBoltClass* b = top.bolt())
        out << QStringLiteral("Holes req'd (") + QString::number(top.numberOf()) + QStringLiteral("off x ") +
                   Whole(b->diameter() + b->holeOversize()) + QStringLiteral(" Dia) ") + QStringLiteral(" On PCD of ") +
                   Whole(top.pitchCircleDiameter()) + QStringLiteral(" mm ");
    } else {
      // Without top bolts an empty entry is still added. It draws nothing but keeps its row, so
      // the line for the bottom bolts stays on the same row either way.
      out << (top.boltCountType() != bct_None ? HolesLine(top, QStringLiteral("Top     ")) : QString());
      if (bottom.boltCountType() != bct_None) out << HolesLine(bottom, QStringLiteral("Bottom "));
    }
  }
  if (joint.jointType() == jt_Flange) {
    const StiffenerDataClass& s = *joint.stiffenerData();
    if (joint.needStiffenerApply() && s.plateThickness() > 0)
      out << QStringLiteral("Web Stiffeners = ") + QString::number(s.plateDepth()) + QStringLiteral("x") +
                 QString::number(s.plateThickness()) + QStringLiteral(" mm thk with ") +
                 OneDecimal(s.weldData()->size()) + QStringLiteral("mm type ") + s.weldData()->weldName() +
                 QStringLiteral(" all round");
    const DoublerPlateDataClass& dt = *joint.doublerPlateTopData();
    const DoublerPlateDataClass& db = *joint.doublerPlateBottomData();
    if (joint.needDoublerPlate() && (dt.toApply() || db.toApply())) {
      // One doubler covering both places is listed with the greater of the two thicknesses: 8 and
      // 10 give 10.
      if (joint.useSingleDoublerPlate()) {
        out << QStringLiteral("Doubler (Top & Bottom = ") + QString::number(std::max(dt.thickness(), db.thickness())) +
                   QStringLiteral(" mm thk ") + QStringLiteral(")");
      } else {
        QString line = QStringLiteral("Doubler (");
        if (dt.toApply())
          line += QStringLiteral("Top = ") + QString::number(dt.thickness()) + QStringLiteral(" mm thk; ");
        if (db.toApply())
          line += QStringLiteral("Bottom = ") + QString::number(db.thickness()) + QStringLiteral(" mm thk");
        out << line + QStringLiteral(")");
      }
    }
  }
  // These two joint types also list the column's own welds. The false argument lets equal sizes
  // alone produce the "all round" line, without looking at the records' toApply.
  if (joint.jointType() == jt_Simple || joint.jointType() == jt_ApexEqual) {
    const ColumnSteelDataClass& c = *member.columnSteelData();
    out << WeldNotes(c.flangeWeldData(), c.webWeldData(), joint.toApplyColFlangeWeld(), joint.toApplyColWebWeld(),
                     false, QStringLiteral("Web Welding not required"));
  }
  return out;
}

// Draws from back to front: the column behind, the plate or cleats with their holes, the weld
// hatching, the haunch, the member's section and finally the notes. The order matters because
// filled shapes cover what is already there. origin gives the centre line and the upper reference
// level. member and joint must not be null, while record may be.
void DrawJointEndView(TVeskPaintBox& pb, ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                      const TVeskDrawSettings& settings, QPointF origin, double notesDepth, bool columnSide,
                      VeskCADDataClass* cad, ConnectDrawRecord* record, ConnectNoteSheet& sheet) {
  ConnectJointView v(pb, cad, record, columnSide ? QStringLiteral("column") : QStringLiteral("rafter"),
                     settings.PixelsPerInch);
  v.sheet = &sheet;
  const double TH = v.TH;
  const double b = origin.x(), c = origin.y();
  const ConnectionSectionSizes column = member->columnSection();
  const ConnectionSectionSizes SD = columnSide ? column : joint->rafterSection();
  // The cast to the base class gives both branches of the conditional one type, so EP refers to
  // the joint's own data whichever side is shown. HD below is chosen the same way.
  const EndPlateDataClass& EP =
      columnSide ? static_cast<const EndPlateDataClass&>(*joint->columnEndPlateData()) : *joint->rafterEndPlateData();
  const ColumnSteelDataClass& colData = *member->columnSteelData();
  const RafterSteelDataClass& rafData = *joint->rafterSteelData();
  // The cut angle the member's end is seen at.
  double G = 0;
  if (columnSide) {
    G = ConnectColumnCutAngle(*member, *joint);
  } else if (joint->needRafter()) {
    // At an equal apex only half of the rafter angle counts for this end, so 20 degrees gives a
    // cut of 10. When neither case applies the angle stays 0 and the section keeps its true depth.
    G = joint->jointType() == jt_ApexEqual ? rafData.rafterAngle() / 2 : rafData.rafterAngle();
  }
  const double cosG = ConnectSafeCos(G);
  // A sloping cut lengthens the section in this view: a depth of 300 cut at 60 degrees shows as
  // 300 / 0.5 = 600. X stretches the flange thickness by the same factor, while widths across the
  // view stay as they are.
  const double O = SD.depth / cosG;
  const double tw = SD.webThickness;
  const double X = (SD.kind == CHS ? SD.webThickness : SD.flangeThickness) / cosG;
  // The visible width of the column: its section width when the joint is on the flange, otherwise
  // its section depth.
  const double P = RoundUpTo2(joint->jointType() == jt_Flange ? column.width : column.depth);
  // Used for drawing only; the dimension text prints EP.width() itself, so a plate of 165 is drawn
  // 166 wide but labelled from 165.
  const double W2 = RoundUpTo2(EP.width());
  const double V = ConnectPlateExtension(*joint, EP, O);
  const HaunchSteelDataClass& HD = columnSide
                                       ? static_cast<const HaunchSteelDataClass&>(*joint->columnHaunchSteelData())
                                       : *joint->rafterHaunchSteelData();
  const bool K = columnSide ? joint->needColumnHaunch() : joint->needRafterHaunch();
  const bool haunch = K && HD.useHaunch();
  // Stays 0 without a haunch, so the sums below can add it without asking again.
  const double endDepth = haunch ? HD.endDepth() : 0;
  // The member's top below the plate top: the haunch on top pushes it down.
  const double Y = V + (haunch && !HD.applyBottom() ? endDepth : 0);
  // w is the level of the plate top, or of the member for cleats. It starts at c and may be
  // lowered in the next block, so everything that hangs from the plate must use w, and must come
  // after that block.
  double w = c;

  // The column behind a rafter plate of a flange or web joint.
  if (!columnSide && (joint->jointType() == jt_Flange || joint->jointType() == jt_Web) && column.isSet) {
    const ConnectColumnStretch s = ConnectColumnStretchOf(*member, *joint);
    w = c - s.plateTopBelow;
    // The column lies behind the plate, hence the dotted pen; it stays set until RestorePen at the
    // end of the block.
    v.SetPen(pb.canvas().pen().Color, pb.canvas().pen().Width, psDot);
    // The column top: level V down, or as low as its crop reaches when the
    // crop does not start from the left.
    const double crop = colData.columnData.TopCropAngle;
    // A negative crop angle swaps the meaning of the flag: -5 degrees with TopCropFromLeft set
    // counts as not from the left. For such a crop of 5 degrees on a column 200 deep, the top
    // below is lowered by sin 5 x 200, about 17.
    const bool fromLeft = crop < 0 ? !colData.columnData.TopCropFromLeft : colData.columnData.TopCropFromLeft;
    const double top =
        !s.topShown ? c : (crop != 0 && !fromLeft ? c - std::fabs(std::sin(crop * kEndViewRad)) * column.depth : c - V);
    if (s.topShown)
      v.Line(b - P / 2, top, b + P / 2, top);
    else
      v.BreakSymbol(b, c, P);
    // The column bottom: A down, raised as high as its crop reaches when the
    // crop does not start from the left.
    double bottom = c - s.A;
    if (s.bottomShown) {
      const double a = colData.columnData.BottomCropAngle;
      // Which sign swaps the flag depends on the joint's position: a negative angle for pt_Top, a
      // positive one for pt_Bottom.
      const bool inverted = (a < 0 && joint->positionType() == pt_Top) || (a > 0 && joint->positionType() == pt_Bottom);
      const bool bottomFromLeft = inverted ? !colData.columnData.BottomCropFromLeft : colData.columnData.BottomCropFromLeft;
      // A crop of 10 degrees on a column 200 deep raises the bottom by about 35.
      if (a != 0 && !bottomFromLeft) bottom += std::fabs(std::sin(a * kEndViewRad)) * column.depth;
    }
    // A plate at least as wide as the column hides its edges, so they are interrupted over the
    // plate's depth. For a narrower plate, or without one, H is 0 and the two pieces of each edge
    // meet at w.
    const double H = joint->connectionType() == ct_EndPlate && EP.width() >= P ? EP.depth() : 0;
    v.Line(b - P / 2, top, b - P / 2, w);
    v.Line(b + P / 2, top, b + P / 2, w);
    // In a web joint the column's flanges are seen edge on, so a line marks the inner face of
    // each: with P = 200 and flanges of 10 these lie 90 either side of b. They are left out for an
    // inverted T rafter, but drawn when no rafter data is returned.
    if (joint->jointType() == jt_Web) {
      const SteelDataClass* rafter = joint->rafterSteelDataToApply();
      if (!rafter || !rafter->isInvertT())
        for (double x : {b - (P / 2 - column.flangeThickness), b + (P / 2 - column.flangeThickness)})
          v.Line(x, top, x, bottom);
    }
    v.Line(b - P / 2, w - H, b - P / 2, bottom);
    v.Line(b + P / 2, w - H, b + P / 2, bottom);
    if (s.bottomShown)
      v.Line(b - P / 2, bottom, b + P / 2, bottom);
    else
      v.BreakSymbol(b, std::round(bottom), P);
    v.RestorePen();
  }

  const bool circle = joint->jointType() == jt_Simple && EP.plateShape() == pst_Circle;
  const BoltDataClass& top = *joint->boltTopData();
  const BoltDataClass& bottom = *joint->boltBottomData();
  if (joint->needEndPlate() && joint->connectionType() == ct_EndPlate) {
    if (circle) {
      const double D = EP.diameter();
      // The circle hangs from w, so its centre is half a diameter lower.
      const double cy = w - D / 2;
      const TVeskPen before = pb.canvas().pen();
      v.SetPen(before.Color, 2, before.Style);
      v.Circle(b, cy, D);
      v.RestorePen();
      v.RecordPlate(QStringLiteral("end plate"), D, D, {});
      v.HorizontalDimension({b - D / 2, w - D}, {b + D / 2, w - D}, false, QString(), TH, TH);
      if (joint->needBolts()) {
        const int n = top.numberOf();
        const double pcd = top.pitchCircleDiameter();
        const VeskBoltClass* bolt = top.bolt();
        for (int i = 0; bolt && n > 0 && i < n; ++i) {
          // Angles start at the top and go clockwise, because x takes the sine and y the cosine.
          // Four bolts on a circle of 200 sit 100 above, right of, below and left of the centre.
          const double t = i * 360.0 / n * kEndViewRad;
          v.Hole(b + std::sin(t) * pcd / 2, cy + std::cos(t) * pcd / 2, bolt->diameter());
        }
        // The pitch circle is dimensioned only when it lies inside the plate; its two lines lead
        // from the centre line to the right edge, where the dimension stands.
        if (pcd > 0 && pcd < D) {
          v.SetPen(kConnectRed, before.Width, psDot);
          v.ScreenLine(b, cy + pcd / 2, b + D / 2, cy + pcd / 2);
          v.Line(b, cy - pcd / 2, b + D / 2, cy - pcd / 2);
          v.RestorePen();
          v.VerticalDimension({b + D / 2, cy + pcd / 2}, {b + D / 2, cy - pcd / 2}, false,
                              Whole(pcd) + QStringLiteral(" PCD"), TH, TH);
        }
      }
    } else if (EP.depth() > 0 && W2 > 0) {
      v.PlateRect(QStringLiteral("end plate"), b - W2 / 2, w, b + W2 / 2, w - EP.depth());
      // The gauge of the bottom bolts is dimensioned later at distance TH below the same edge, so
      // the plate width moves out to 2 * TH. The comparison depends on the order of the enum
      // values from bct_TwoOutside on.
      const double below = bottom.boltCountType() >= bct_TwoOutside && joint->needBolts() ? 2 * TH : TH;
      v.HorizontalDimension({b - W2 / 2, w - EP.depth()}, {b + W2 / 2, w - EP.depth()}, false, Whole(EP.width()), below,
                            below);
      double right = TH;
      const RafterCapPlateDataClass& cap = *joint->rafterCapPlateData();
      // A wider cap plate sticks out on each side by half the difference: 200 over a plate of 160
      // pushes the dimension out by 20.
      if (joint->needCapPlate() && cap.width() > EP.width()) right += (cap.width() - EP.width()) / 2.0;
      if (joint->jointType() != jt_Simple && haunch) {
        // Plate, member with haunch, and the haunch alone, stacked outwards.
        v.VerticalDimension({b + W2 / 2, w}, {b + W2 / 2, w - EP.depth()}, false, QString(), 3 * TH, 3 * TH);
        v.VerticalDimension({b + W2 / 2, w - V}, {b + W2 / 2, w - V - O - endDepth}, false, Whole(O + endDepth), 2 * TH,
                            2 * TH);
        // A bottom haunch begins under the member, a top haunch at the level where the plate's
        // extension ends.
        const double hTop = HD.applyBottom() ? w - V - O : w - V;
        v.VerticalDimension({b + W2 / 2, hTop}, {b + W2 / 2, hTop - endDepth}, false, QString(), TH, TH);
      } else {
        v.VerticalDimension({b + W2 / 2, w}, {b + W2 / 2, w - EP.depth()}, false, QString(), right, right);
      }
      if (joint->needBolts()) {
        // Row lines, gauge and edge distances are drawn only for a set, non-circular column; the
        // holes further down are drawn regardless.
        const bool drawLines = colData.isSet() && !colData.isCircle();
        const TVeskPen before = pb.canvas().pen();
        for (int side = 0; side < 2; ++side) {
          const BoltDataClass& bolts = side == 0 ? top : bottom;
          if (bolts.boltCountType() == bct_None) continue;
          // Row depths are measured down from the plate top for the bottom bolts too, which is why
          // w - r.depth serves both sides.
          const std::vector<ConnectBoltRow> rows = ConnectBoltRows(EP, bolts, side == 0);
          const double d = bolts.bolt() ? bolts.bolt()->diameter() : 0;
          if (drawLines) {
            v.SetPen(kConnectRed, before.Width, psDot);
            for (const ConnectBoltRow& r : rows) v.Line(b - W2 / 2, w - r.depth, b + r.across.back() + d, w - r.depth);
            v.RestorePen();
            const double g = bolts.gauge();
            if (bolts.boltCountType() != bct_One && g > 0) {
              // The row farthest from this side's own plate edge: the last for the top bolts, the
              // first for the bottom ones, which relies on rows being ordered downwards and on
              // there being at least one. The gauge lines start at that edge and run one bolt
              // diameter past this row.
              const double deepest = side == 0 ? rows.back().depth : rows.front().depth;
              v.SetPen(kConnectRed, before.Width, psDot);
              for (double s : {-g / 2, g / 2})
                v.Line(b + s, side == 0 ? w : w - EP.depth(), b + s, w - deepest - (side == 0 ? d : -d));
              v.RestorePen();
              if (side == 0) {
                const double up = TH + (joint->needCapPlate() ? cap.thickness() : 0);
                v.HorizontalDimension({b - g / 2, w}, {b + g / 2, w}, true, QString(), up, up);
              } else {
                v.HorizontalDimension({b - g / 2, w - EP.depth()}, {b + g / 2, w - EP.depth()}, false, QString(), TH,
                                      TH);
              }
            }
            // Edge distances on the left: the outer row first, the inner one
            // beyond it unless it stands alone.
            for (const ConnectBoltRow& r : rows) {
              const double level = !r.outer && rows.size() > 1 ? 2 * TH : TH;
              if (side == 0)
                v.VerticalDimension({b - W2 / 2, w}, {b - W2 / 2, w - r.depth}, true, QString(), level, level);
              else
                v.VerticalDimension({b - W2 / 2, w - r.depth}, {b - W2 / 2, w - EP.depth()}, true, QString(), level,
                                    level);
            }
          }
          // Holes come after the lines and use the same rows, so lines, dimensions and holes
          // cannot drift apart.
          for (const ConnectBoltRow& r : rows)
            for (double a : r.across) v.Hole(b + a, w - r.depth, d);
        }
      }
    } else {
      // A plate without depth or width cannot be drawn; the record keeps its name so that the gap
      // is noticeable.
      if (record) record->skipped << QStringLiteral("end plate");
    }
  } else if (joint->needCleat()) {
    DrawEndViewCleats(v, *joint, b, w, tw, column);
  }

  // Welds, on the screen only: bands along the flanges and the web.
  const ConnectionSectionSizes HS = ConnectionSizesOf(&HD);
  // Stricter than haunch: the section must be known and the end depth positive before welds or
  // outline are drawn. Y above depends on haunch alone.
  const bool haunchDrawn = haunch && HS.isSet && endDepth > 0;
  if (joint->needWelded() && SD.isSet && SD.depth > 0) {
    const WeldDataClass* fw = columnSide ? colData.flangeWeldData() : rafData.flangeWeldData();
    const WeldDataClass* ww = columnSide ? colData.webWeldData() : rafData.webWeldData();
    // The column's flags come from the joint, the rafter's from the weld records themselves.
    const bool fApply = columnSide ? joint->toApplyColFlangeWeld() : fw->toApply();
    const bool wApply = columnSide ? joint->toApplyColWebWeld() : ww->toApply();
    const TVeskBrush savedBrush = pb.canvas().brush();
    pb.canvas().setBrush(TVeskBrush{clBlack, bsDiagCross});
    auto band = [&](const char* name, double x1, double y1, double x2, double y2) {
      // Bands without width or height are dropped, and so is a NaN, since the test is written as a
      // negated comparison.
      if (!(std::fabs(x2 - x1) > 0 && std::fabs(y2 - y1) > 0)) return;
      pb.DRectangle(x1, y1, x2, y2);
      if (record)
        record->welds.push_back({v.view, QLatin1String(name),
                                 QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                                        QPointF(std::max(x1, x2), std::max(y1, y2)))});
    };
    // An outer flange band, split either side of a web standing on it.
    auto outer = [&](const char* name, double half, double yFace, double yOut, double webHalf) {
      if (webHalf > 0 && webHalf < half) {
        band(name, b - half, yOut, b - webHalf, yFace);
        band(name, b + webHalf, yOut, b + half, yFace);
      } else {
        band(name, b - half, yOut, b + half, yFace);
      }
    };
    const double topY = w - Y, botY = w - Y - O, half = SD.width / 2;
    // A zero tells outer that nothing stands on the flange, so the band is drawn in one piece.
    const double haunchWebHalf = haunchDrawn ? HS.webThickness / 2 : 0;
    // Kept outside the branches because the haunch's web bands further down end at this weld.
    const double memberF = SD.kind != CHS && fApply ? std::max(0.0, double(fw->size())) : 0;
    if (SD.kind == CHS) {
      if (wApply && ww->size() > 0) {
        // The weld of a round section is a ring made of two filled shapes: a hatched disc larger
        // by the weld size, then a white disc of the section's own size over it. The order cannot
        // be swapped.
        const double r = O / 2 + ww->size();
        pb.DEllipse(b - r, topY + ww->size(), b + r, botY - ww->size());
        if (record)
          record->welds.push_back({v.view, QStringLiteral("web"),
                                   QRectF(QPointF(b - r, botY - ww->size()), QPointF(b + r, topY + ww->size()))});
        pb.canvas().setBrush(TVeskBrush{clWhite, bsSolid});
        pb.DEllipse(b - O / 2, topY, b + O / 2, botY);
      }
    } else {
      const double f = memberF, s = wApply ? std::max(0.0, double(ww->size())) : 0;
      if (f > 0) {
        // Only the flange that carries the haunch has its outer band split: the top one for a
        // haunch on top, the bottom one for a haunch below.
        outer("flange", half, topY, topY + f, haunchDrawn && !HD.applyBottom() ? haunchWebHalf : 0);
        outer("flange", half, botY, botY - f, haunchDrawn && HD.applyBottom() ? haunchWebHalf : 0);
        // Inside the flanges, beside the web.
        band("flange", b - half, topY - X, b - tw / 2, topY - X - f);
        band("flange", b + tw / 2, topY - X, b + half, topY - X - f);
        band("flange", b - half, botY + X + f, b - tw / 2, botY + X);
        band("flange", b + tw / 2, botY + X + f, b + half, botY + X);
      }
      if (s > 0) {
        // The web bands begin and end at the inner flange bands, so the hatching does not overlap
        // in the corners. With no flange weld f is 0 and they reach the flanges.
        band("web", b - tw / 2 - s, topY - X - f, b - tw / 2, botY + X + f);
        band("web", b + tw / 2, topY - X - f, b + tw / 2 + s, botY + X + f);
      }
    }
    // The haunch's own welds the same way: its flange at the far end, its
    // web between that flange and the member's flange.
    if (haunchDrawn) {
      const WeldDataClass* hf = HD.flangeWeldData();
      const WeldDataClass* hw = HD.webWeldData();
      const double f = hf->toApply() ? std::max(0.0, double(hf->size())) : 0;
      const double s = hw->toApply() ? std::max(0.0, double(hw->size())) : 0;
      const double hHalf = RoundUpTo2(HS.width) / 2.0, htf = HS.flangeThickness;
      const bool below = HD.applyBottom();
      const double dir = below ? -1 : 1;  // outwards from the member
      const double face = below ? botY : topY;
      // Example for a haunch below, with face = -300, endDepth = 200, a flange of 10 and both
      // flange welds 6: far is -500 and inner -490. The outer band runs from -500 to -506, the
      // inner ones from -490 to -484, and the web bands from -484 to -306, where the member's
      // flange weld ends.
      const double far = face + dir * endDepth;  // the flange's outer face
      const double inner = far - dir * htf;
      if (f > 0) {
        band("haunch flange", b - hHalf, far, b + hHalf, far + dir * f);
        band("haunch flange", b - hHalf, inner, b - haunchWebHalf, inner - dir * f);
        band("haunch flange", b + haunchWebHalf, inner, b + hHalf, inner - dir * f);
      }
      if (s > 0) {
        // Up to the member's flange band beside it.
        band("haunch web", b - haunchWebHalf - s, inner - dir * f, b - haunchWebHalf, face + dir * memberF);
        band("haunch web", b + haunchWebHalf, inner - dir * f, b + haunchWebHalf + s, face + dir * memberF);
      }
    }
    // The brush belongs to the shared canvas, so the caller's one is put back before anything else
    // is drawn.
    pb.canvas().setBrush(savedBrush);
  }

  // The haunch, blue: its web and its flange at the far end.
  if (haunchDrawn) {
    const TVeskPen before = pb.canvas().pen();
    v.SetPen(kConnectBlue, before.Width, before.Style);
    // Below the member for a bottom haunch, else between the plate's
    // extension and the member's top.
    const double hi = HD.applyBottom() ? w - Y - O : w - V;
    // For a haunch on top this is exactly the member's top: with V = 20 and endDepth = 150 the
    // haunch runs from w - 20 to w - 170, and Y is 170.
    const double lo = hi - endDepth;
    const double hw = RoundUpTo2(HS.width) / 2.0, tf = HS.flangeThickness, tw2 = HS.webThickness / 2;
    auto outline = [&](double x1, double y1, double x2, double y2) {
      v.Line(x1, y1, x2, y1);
      v.Line(x2, y1, x2, y2);
      v.Line(x2, y2, x1, y2);
      v.Line(x1, y2, x1, y1);
    };
    outline(b - tw2, hi, b + tw2, lo);
    // The flange lies at the end away from the member, so at lo for a haunch below and at hi for
    // one on top.
    if (HD.applyBottom())
      outline(b - hw, lo + tf, b + hw, lo);
    else
      outline(b - hw, hi, b + hw, hi - tf);
    v.RestorePen();
  }

  // The member's section, the outline on the screen only.
  if (SD.isSet && SD.depth > 0 && SD.width > 0) {
    const double topY = w - Y, botY = w - Y - O, half = SD.width / 2;
    if (SD.kind == CHS) {
      v.Circle(b, topY - O / 2, O);
    } else {
      QList<TPointF> pts;
      // TPointF holds floats, and brace initialisation does not accept a double variable there
      // without the explicit conversion.
      auto at = [](double x, double y) { return TPointF{float(x), float(y)}; };
      const double t = X, hw = tw / 2;
      // A rectangular hollow section is shown by its outer edge alone, without the wall thickness.
      if (SD.isRectangularHollow()) {
        pb.DRectangle(b - half, topY, b + half, botY);
      } else {
        pts = {at(b - half, topY),     at(b + half, topY),     at(b + half, topY - t), at(b + hw, topY - t),
               at(b + hw, botY + t),   at(b + half, botY + t), at(b + half, botY),     at(b - half, botY),
               at(b - half, botY + t), at(b - hw, botY + t),   at(b - hw, topY - t),   at(b - half, topY - t),
               at(b - half, topY)};
        pb.DPolyline(pts);
      }
    }
  }

  // Notes, on the screen only.
  const double XN = b - std::max(double(EP.width()), P) - 2 * TH;
  QStringList notes;
  if (joint->connectionType() == ct_EndPlate) {
    // The weld record is taken from the same side as EP, so plate and weld in the notes belong
    // together.
    notes = ConnectEndPlateNotes(*member, *joint, EP, columnSide ? colData.flangeWeldData() : rafData.flangeWeldData());
  } else if (joint->jointType() == jt_Flange && joint->connectionType() == ct_Welded) {
    notes = ConnectWeldedFlangeNotes(*joint);
  } else if (joint->cleatSteelData()->material()) {
    // A welded joint without a cleat has no section to name.
    notes << QStringLiteral("Cleat: ") + joint->cleatSteelData()->materialMSGName();
  }
  // Empty entries draw nothing but still use up their k, which leaves a blank row and keeps the
  // later notes in place.
  for (int k = 0; k < notes.size(); ++k)
    if (!notes[k].isEmpty()) v.Note(XN, -notesDepth, k, notes[k]);
}
