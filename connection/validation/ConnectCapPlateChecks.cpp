/*
 * Checks the cap plate entries of one joint and, for many faults, corrects the stored value. The
 * rules are rows in tables: each row pairs a test that is true on a fault with its message and,
 * where one exists, a change that writes into the joint or column data. Validate goes through the
 * plate as a whole, the cut of the column top, then the column part and the rafter part of the
 * plate. CapSide lets both parts share one set of bolt rows by picking the bolts, member sizes and
 * names for its side. The outcome is kept in the shared run, whose ok() decides whether the later
 * steps go ahead.
 */
#include "ConnectCapPlateChecks.h"

#include <cmath>

#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "ColumnSteelData.h"
#include "ConnectCheckContext.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskMaths.h"
#include "VeskTextUtils.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

// Named, not anonymous: the unity build joins this file with others.
namespace connect_cap_plate_checks {

using Ctx = ConnectJointCheck;
using CapRow = ConnectCheckRow<Ctx>;

// The helpers taking Ctx go through c.joint or c.member without a test, so the context must be one
// built for a joint; the member checks carry none.
RafterCapPlateDataClass* Cap(const Ctx& c) { return c.joint->rafterCapPlateData(); }
double CapAngle(const Ctx& c) { return c.joint->rafterSteelData()->rafterAngle(); }
ColumnSteelDataClass* Column(const Ctx& c) { return c.member->columnSteelData(); }
QString OneDecimal(double v) { return FormatFloatDecimals(1, 1, v, 0); }
// Ends in a blank so that a row can append its sentence directly.
QString CapPrefix(const Ctx& c) { return c.J + QStringLiteral(" - When applying ") + c.R + QStringLiteral(" cap plate "); }

const CapRow kPlateRows[] = {
    {"P1", {}, [](const Ctx& c) { return c.joint->rafterSteelData()->rafterDistance() > 0; },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - To apply ") + c.R + QStringLiteral(" cap plate ") + c.R +
              QStringLiteral(" distance must be 0.");
     },
     [](const Ctx& c) {
       c.joint->rafterSteelData()->setRafterDistance(0);
       // The value is read back after the setter, so the text tells what the data now holds.
       return QStringLiteral("The ") + c.R + QStringLiteral(" distance has been changed to ") +
              FormatFloatDecimals(0, 0, c.joint->rafterSteelData()->rafterDistance(), 0) + QStringLiteral(" mm.");
     },
     31},
};

// P4a and P4b split on the same position type: pt_Top wants the crop from the left, the others
// from the right. At most one of them can fail, and correcting it does not set off the other.
const CapRow kColumnTopRows[] = {
    {"P3", {},
     [](const Ctx& c) {
       // The haunch data is looked at only once needRafterHaunch() holds, so the order of the
       // terms matters. An applied haunch that is not at the bottom counts as one at the top, and
       // this row has no correction.
       const RafterHaunchSteelDataClass* h = c.joint->rafterHaunchSteelData();
       return c.joint->needRafterHaunch() && h->applyHaunch() && !h->applyBottom();
     },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - ") + c.R + QStringLiteral(" cap plate and ") + c.R +
              QStringLiteral(" haunch at the top can not be applied at same time.");
     },
     {}, 34},
    {"P4a", {},
     [](const Ctx& c) { return c.joint->positionType() != pt_Top && Column(c)->topCropFromLeft(); },
     [](const Ctx& c) { return CapPrefix(c) + QStringLiteral("Top crop angle must be applied from right."); },
     [](const Ctx& c) {
       Column(c)->setTopCropFromLeft(false);
       return QStringLiteral("The ") + c.C + QStringLiteral(" top crop angle from left has been changed to false.");
     },
     30},
    {"P4b", {},
     [](const Ctx& c) { return c.joint->positionType() == pt_Top && !Column(c)->topCropFromLeft(); },
     [](const Ctx& c) { return CapPrefix(c) + QStringLiteral("Top crop angle must be applied from left."); },
     [](const Ctx& c) {
       Column(c)->setTopCropFromLeft(true);
       return QStringLiteral("The ") + c.C + QStringLiteral(" top crop angle from left has been changed to true.");
     },
     30},
    {"P5", {}, [](const Ctx& c) { return std::abs(Column(c)->topCropAngle() + CapAngle(c)) > 1e-6; },
     [](const Ctx& c) {
       // The two angles must cancel out: with the rafter at 10 the crop must be -10, and a crop of
       // 10 gives a sum of 20 and fails. The 1e-6 margin takes up rounding only, so -9.98 fails as
       // well.
       return CapPrefix(c) + QStringLiteral("Top crop angle must be same as ") + c.R +
              QStringLiteral(" angle with opposite sign.") + kCRLF + QStringLiteral("It should be equal to ") +
              OneDecimal(-CapAngle(c)) + QStringLiteral(" deg.");
     },
     [](const Ctx& c) {
       Column(c)->setTopCropAngle(-CapAngle(c));
       return QStringLiteral("The ") + c.C + QStringLiteral(" top crop angle has been changed to ") +
              OneDecimal(Column(c)->topCropAngle()) + QStringLiteral(" deg.");
     },
     30},
};

// ---- one part of the plate, bolted or welded ----

struct CapSide {
  // Borrowed from the caller; a CapSide must not outlive the context it was made from.
  const Ctx* c;
  // True for the part on the column, false for the part on the rafter. Sizes, names, codes and
  // some of the rules below turn on it.
  bool column;
  // The casts give both arms of the conditional the same base pointer type; bolts, weld and length
  // are then reached alike for either part.
  CapPlateDataClass* part() const {
    return column ? static_cast<CapPlateDataClass*>(Cap(*c)->columnData())
                  : static_cast<CapPlateDataClass*>(Cap(*c)->rafterData());
  }
  BoltDataClass* bolts() const { return part()->boltData(); }
  QString M() const { return column ? c->C : c->R; }  // the member the part sits on
  int code() const { return column ? 64 : 65; }
  // Is 0 when no bolt is chosen, and e() is then 0 too, so the edge rules ask for no clearance of
  // their own.
  double d() const { return Ctx::Diameter(bolts()); }
  double e() const { return d() * c->kS(); }
  double pitch() const { return ConnectMinimumPitch(d(), c->kM()); }
  double memberWidth() const { return column ? c->col.width : c->raf.width; }
  double memberWeb() const { return column ? c->col.webThickness : c->raf.webThickness; }
  SteelType memberKind() const { return column ? c->col.kind : c->raf.kind; }
  // Both parts share this one width while each has its own length, so a correction made for one
  // part also moves the edge distances of the other.
  int width() const { return Cap(*c)->width(); }
  // The rows run across the plate width: three rows at 70 with a top offset of 35 and e() of 30
  // need 2 * 70 + 35 + 30 = 205.
  double wr() const { return (bolts()->numberOfRow() - 1.0) * bolts()->boltSpacing() + bolts()->topOffSet() + e(); }
  // The columns run along the part's length, so this is compared with plateLength() and not with
  // the width.
  double wc() const { return (bolts()->numberOfColumn() - 1.0) * bolts()->gauge() + bolts()->sideOffSet() + e(); }
  // The column part clears the column flange and what is bolted on it.
  double sideNeed() const {
    if (!column) return e();
    const ZoziRuvururJointClass* j = c->joint;
    double t = c->col.flangeThickness;
    // End plate and doubler thickness count only while the joint uses them, whatever their data
    // objects hold.
    if (j->needRafterEndPlate()) t += j->rafterEndPlateData()->thickness();
    if (j->needDoublerPlate()) t += j->doublerPlateTopData()->thickness();
    // The stacked thickness is projected by the slope. With e() at 30 and 32 mm of steel, a level
    // rafter needs 62, and one at 60 degrees needs 30 + 0.5 * 32 = 46.
    return e() + CosDeg(CapAngle(*c)) * t;
  }
  // The top offset is measured from the plate edge, but a narrower member starts further in. A 200
  // plate on a 150 member with e() of 30 needs 25 + 30 = 55. The rows use it only under Narrower,
  // which keeps the first term positive.
  double edgeNeed() const { return (width() - memberWidth()) / 2 + e(); }
  // Distance from the member's near edge past the last bolt row, edge distance included. For the
  // same 200 plate and 150 member, two rows at 100 with an offset of 55 reach 55 - 25 + 100 + 30 =
  // 160, more than the member has.
  double reach() const {
    return bolts()->topOffSet() - (width() - memberWidth()) / 2 + (bolts()->numberOfRow() - 1.0) * bolts()->boltSpacing() +
           e();
  }
  // Corrections: the column part's offsets to whole millimetres, the
  // rafter part's and every length and width to 5 mm.
  int offsetUp(double x) const { return column ? static_cast<int>(std::ceil(x)) : Up5(x); }
  // Must round up, or the corrected value would fail the same test again. 62 becomes 65, 60 stays
  // 60, and anything just over 60 goes to 65.
  static int Up5(double x) { return 5 * static_cast<int>(std::ceil(x / 5)); }
};

using SideRow = ConnectCheckRow<CapSide>;

QString CapHead(const CapSide& s) { return s.c->J + QStringLiteral(" - The Cap plate ") + s.M(); }
// Gives the next whole millimetre, not the 5 mm step of the corrections: a need of 61.2 reads as
// 62 though the corrected value may be 65.
QString AtLeastMm(double v) {
  return QStringLiteral("It should be more than or equal to ") + ConnectCeilText(v) + QStringLiteral(" mm.");
}
// Call it after the setter, as it reads the stored offset; WidthLine and LengthLine work the same
// way.
QString TopOffsetLine(const CapSide& s) {
  return QStringLiteral("The Cap plate ") + s.M() + QStringLiteral(" bolt top offset has been changed to ") +
         QString::number(s.bolts()->topOffSet()) + QStringLiteral(" mm.");
}
QString WidthLine(const CapSide& s) {
  return QStringLiteral("The Cap plate width has been changed to ") + QString::number(s.width()) +
         QStringLiteral(" mm.");
}
QString LengthLine(const CapSide& s) {
  return QStringLiteral("The Cap plate ") + s.M() + QStringLiteral(" length has been changed to ") +
         QString::number(s.part()->plateLength()) + QStringLiteral(" mm.");
}
// Equal widths do not count: the member edge then lies on the plate edge, and Q2 already covers
// that distance.
bool Narrower(const CapSide& s) { return s.memberWidth() < s.width(); }
// Is 0 for the rafter part, which therefore goes through Q5a and not Q5b.
int ColumnOff(const CapSide& s) { return s.column ? Cap(*s.c)->topColumnOff() : 0; }

// The offset rows Q2 and Q3 stand before the width and length rows because wr() and wc() contain
// those offsets. The tests read the data afresh, so a corrected offset counts in the rows after
// it.
const SideRow kBoltRows[] = {
    // AS 4100 Cl 9.6.1: bolt centres at least 2.5 df.
    {"Q1", [](const CapSide& s) { return s.bolts()->numberOfColumn() >= 2; },
     [](const CapSide& s) { return s.bolts()->gauge() < s.pitch(); },
     [](const CapSide& s) {
       // With one column there is no gauge to measure, so the row applies from two columns on.
       return CapHead(s) + QStringLiteral(" bolt gauge is too small.") + kCRLF +
              (s.column ? QStringLiteral("It should be more than or equal to ") : QStringLiteral("It should be more than ")) +
              ConnectCeilText(s.pitch()) + QStringLiteral(" mm.");
     },
     [](const CapSide& s) {
       s.bolts()->setGauge(NextGaugeAbove(s.pitch()));
       return QStringLiteral("The Cap plate ") + s.M() + QStringLiteral(" bolt gauge has been changed to ") +
              QString::number(s.bolts()->gauge()) + QStringLiteral(" mm.");
     },
     -1},
    {"Q2", {}, [](const CapSide& s) { return s.bolts()->topOffSet() < s.e(); },
     [](const CapSide& s) { return CapHead(s) + QStringLiteral(" bolt top offset is too small.") + kCRLF + AtLeastMm(s.e()); },
     [](const CapSide& s) {
       // For a need of 31.5 the column part gets 32 and the rafter part 35.
       s.bolts()->setTopOffSet(s.offsetUp(s.e()));
       return TopOffsetLine(s);
     },
     -1},
    {"Q3", {}, [](const CapSide& s) { return s.bolts()->sideOffSet() < s.sideNeed(); },
     [](const CapSide& s) {
       return CapHead(s) + QStringLiteral(" bolt side offset is too small.") + kCRLF + AtLeastMm(s.sideNeed());
     },
     [](const CapSide& s) {
       s.bolts()->setSideOffSet(s.offsetUp(s.sideNeed()));
       return QStringLiteral("The Cap plate ") + s.M() + QStringLiteral(" bolt side offset has been changed to ") +
              QString::number(s.bolts()->sideOffSet()) + QStringLiteral(" mm.");
     },
     -1},
    {"Q4", {}, [](const CapSide& s) { return s.width() < s.wr(); },
     [](const CapSide& s) {
       return s.c->J + QStringLiteral(" - The Cap plate width is too shallow to accommodate ") + s.M() +
              QStringLiteral(" bolts.") + kCRLF + AtLeastMm(s.wr());
     },
     [](const CapSide& s) {
       Cap(*s.c)->setWidth(CapSide::Up5(s.wr()));
       return WidthLine(s);
     },
     61},
    {"Q5a", [](const CapSide& s) { return ColumnOff(s) < 1; },
     [](const CapSide& s) { return s.part()->plateLength() < s.wc(); },
     [](const CapSide& s) {
       return CapHead(s) + QStringLiteral(" length is too short to accommodate ") + s.M() + QStringLiteral(" bolts.") +
              kCRLF + AtLeastMm(s.wc());
     },
     [](const CapSide& s) {
       s.part()->setPlateLength(CapSide::Up5(s.wc()));
       return LengthLine(s);
     },
     61},
    {"Q5b", [](const CapSide& s) { return ColumnOff(s) >= 1; },
     [](const CapSide& s) { return s.part()->plateLength() - ColumnOff(s) < s.wc(); },
     [](const CapSide& s) {
       // The cut at the column top is taken off the length before comparing: a part 200 long with
       // 20 off has 180 left for the bolts.
       return s.c->J + QStringLiteral(" - The Top stiffener plate length is too short to accommodate ") + s.M() +
              QStringLiteral(" bolts.") + kCRLF + AtLeastMm(s.wc());
     },
     {}, 61},
    {"Q6a", Narrower, [](const CapSide& s) { return s.bolts()->topOffSet() < s.edgeNeed(); },
     [](const CapSide& s) {
       // An offset can satisfy Q2 at the plate edge and still be too near the edge of a narrower
       // member: in the case at edgeNeed(), 40 is above e() of 30 but below 55.
       return CapHead(s) + QStringLiteral(" bolt top offset is too small.") + kCRLF +
              (s.column ? QStringLiteral("(Bolts are too close to the edge of top stiffener.)")
                        : QStringLiteral("(Bolts are too close to the edge of ") + s.M() + QStringLiteral(" flange.)")) +
              kCRLF + AtLeastMm(s.edgeNeed());
     },
     [](const CapSide& s) {
       // Both parts go up to 5 mm here, unlike in Q2 and Q3. Q6b and T6b come later so that
       // reach() sees the raised offset.
       s.bolts()->setTopOffSet(CapSide::Up5(s.edgeNeed()));
       return TopOffsetLine(s);
     },
     -1},
    // The column part's stiffener is a bolt problem, the rafter's own width
    // a plate problem.
    {"Q6b", [](const CapSide& s) { return s.column && Narrower(s); },
     [](const CapSide& s) { return s.memberWidth() < s.reach(); },
     [](const CapSide& s) {
       return s.c->J + QStringLiteral(" - The Top stiffener width is too shallow to accommodate Cap plate ") + s.M() +
              QStringLiteral(" bolts.") + kCRLF + AtLeastMm(s.reach());
     },
     {}, -1},
    {"T6b", [](const CapSide& s) { return !s.column && Narrower(s); },
     [](const CapSide& s) { return s.memberWidth() < s.reach(); },
     [](const CapSide& s) {
       return s.c->J + QStringLiteral(" - The ") + s.M() + QStringLiteral(" width is too shallow to accommodate Cap plate ") +
              s.M() + QStringLiteral(" bolts.") + kCRLF + AtLeastMm(s.reach());
     },
     {}, 61},
};

// Rows count from 1. The distance is taken from the plate's centre line and abs() covers both
// sides of the web. With a width of 200, an offset of 55 and a spacing of 30, row 2 lies 15 from
// the centre; e() of 30 and a web of 8 ask for 34, so it is too near.
bool NearWeb(const CapSide& s, int row) {
  const BoltDataClass* b = s.bolts();
  // Dividing by 2.0 keeps the half millimetre of an odd width, since width() is an int.
  return std::abs(s.width() / 2.0 - b->topOffSet() - (row - 1.0) * b->boltSpacing()) < s.e() + s.memberWeb() / 2;
}

bool RunBoltedSide(const CapSide& s) {
  ConnectCheckRun& run = *s.c->run;
  RunCheckTable<CapSide>(run, s, kBoltRows, s.code());
  if (!run.ok()) return false;
  const SteelType k = s.memberKind();
  // The web distance is tested for these section kinds only; the others are done once the table
  // has passed.
  if (k != UB && k != UC && k != TFB) return true;
  // Every bolt row too close to the web is told.
  bool failed = false;
  for (int i = 1; i <= s.bolts()->numberOfRow(); ++i)
    if (NearWeb(s, i)) {
      run.Show(s.c->J + QStringLiteral(" - Some of Cap plate ") + s.M() + QStringLiteral(" bolts are too close to ") +
               s.M() + QStringLiteral(" web."));
      failed = true;
    }
  // Show only tells the user; the failure is recorded here, once for all the rows found near the
  // web.
  return !failed || run.PartResult(false, s.code());
}

// A fillet needs a weld size of free steel on each side, so the plate must differ enough from the
// member. With a member of 150 and a weld of 6, the column part refuses widths above 138 and below
// 162.
bool RunWeldedSide(const CapSide& s) {
  const double w = s.part()->weldData()->size(), B = s.memberWidth(), W = s.width();
  QString text;
  const QString head = s.c->J + QStringLiteral(" - There is no enough room for Cap plate ") + s.M() +
                       QStringLiteral(" weld.") + kCRLF;
  // Asked of the column part only. A rafter part as wide as its member or wider gives no text and
  // passes.
  if (s.column && B <= W && W < B + 2 * w)
    text = head + QStringLiteral("The Cap plate width should be greater than or equal to ") + ConnectCeilText(B + 2 * w) +
           QStringLiteral(" mm.");
  else if (B > W && W > B - 2 * w)
    text = head + QStringLiteral("The Cap plate width should be less than or equal to ") +
           (s.column ? ConnectFloorText(B - 2 * w) : ConnectCeilText(B - 2 * w)) + QStringLiteral(" mm.");
  return text.isEmpty() || s.c->run->Problem(text, 61);
}

bool Validate(const Ctx& c) {
  ConnectCheckRun& run = *c.run;
  ZoziRuvururJointClass* j = c.joint;
  // Without a cap plate, or after an earlier failure, nothing is checked and the run's state is
  // returned as it stands.
  if (!j->needCapPlate() || !run.ok()) return run.ok();
  RunCheckTable<Ctx>(run, c, kPlateRows);
  if (run.ok())
    run.PartResult(Cap(c)->Validate(run.owner(), run.dimmer(),
                                    c.J + QStringLiteral(" - ") + c.R + QStringLiteral(" cap plate - "), run.showErrors()),
                   61);
  RunCheckTable<Ctx>(run, c, kColumnTopRows);
  // The column part goes first, and the rafter part is reached only if it passes.
  for (bool column : {true, false}) {
    if (!run.ok()) break;
    const CapSide s{&c, column};
    const bool bolted = column ? j->needCapPlateColBolt() : j->needCapPlateRafBolt();
    // The returned value is dropped on purpose of the loop: the run holds the outcome, and ok() is
    // read at the next turn and at the end.
    bolted ? RunBoltedSide(s) : RunWeldedSide(s);
  }
  return run.ok();
}

}  // namespace connect_cap_plate_checks

bool ValidateConnectCapPlateEntries(const ConnectJointCheck& c) { return connect_cap_plate_checks::Validate(c); }
