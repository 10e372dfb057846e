/*
 * Checks the cleat entries of one joint: the cleat's own validation, its fit on the joint, then
 * the column side and the rafter side, each either welded or bolted. The rules are table rows
 * whose test is true on a fault, with a message and, for many, a correction written into the joint
 * data. CleatBolts gives one set of bolt rows the values of either side. Tests read the data
 * afresh, so the order of rows matters wherever a correction feeds a later test. Failures gather
 * in the shared run, and its ok() is the result.
 */
#include "ConnectCleatChecks.h"

#include <algorithm>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CleatSteelData.h"
#include "ConnectCheckContext.h"
#include "RafterSteelData.h"
#include "VeskMaths.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

namespace {

using Ctx = ConnectJointCheck;
using CleatRow = ConnectCheckRow<Ctx>;

CleatSteelDataClass* Cleat(const Ctx& c) { return c.joint->cleatSteelData(); }
double Angle(const Ctx& c) { return c.joint->rafterSteelData()->rafterAngle(); }
bool IsFlangeJoint(const Ctx& c) { return c.joint->jointType() == jt_Flange; }

// ---- cleat and joint, fit ----

double SideWeld(const Ctx& c) {
  const CleatSteelDataClass* k = Cleat(c);
  // The weld takes up room only when the cleat is welded to the column and along its side as well.
  // Otherwise this is 0, and FitMessage leaves out its side weld sentence.
  return k->weldToColumn() && k->weldSideToColumn() ? k->flangeWeldData()->size() : 0.0;
}
// Room for a cleat on each side of the rafter web. Legs of 90, side welds of 6 and a web of 8 need
// 2 * 96 + 8 = 200. A web joint is compared with the column depth instead of its width, so both
// column flanges are added: with 12 mm flanges, 224.
double FitWidth(const Ctx& c) {
  const double w = 2 * (Cleat(c)->columnLength() + SideWeld(c)) + c.raf.webThickness;
  return c.joint->jointType() == jt_Web ? w + 2 * c.col.flangeThickness : w;
}
// The text in what follows the column name directly and must bring its own leading blank.
QString FitMessage(const Ctx& c, const char* what) {
  QString t = c.J + QStringLiteral(" - The ") + c.C + QLatin1String(what) + kCRLF;
  if (SideWeld(c) > 0) t += QStringLiteral("There is no enough room to accomodate side weld.") + kCRLF;
  return t + QStringLiteral("It should be more than or equal to ") + ConnectCeilText(FitWidth(c)) + QStringLiteral(" mm.");
}
double HalfLength(const Ctx& c) { return Cleat(c)->rafterLength() / 2; }
// Smallest top offset that keeps the sloped end of the cleat below the rafter flange. At -10
// degrees with a rafter leg of 90 the slope costs 15.87, and a 12 mm flange makes it 27.87. A
// positive angle makes the slope term negative and lowers the need.
double TopNeed(const Ctx& c) {
  const double t = -TanDeg(Angle(c)) * Cleat(c)->rafterLength();
  // For kind IT the flange thickness is not added, so only the slope counts.
  return c.raf.kind == IT ? t : t + c.raf.flangeThickness;
}
// Longest cleat that fits below the top offset. One flange is taken off here; the other is covered
// by the offset, which TopNeed holds to at least its thickness on a level rafter of a kind other
// than IT.
double LengthRoom(const Ctx& c) {
  const double cs = CosDeg(Angle(c));
  // A zero cosine gives no depth instead of a division by zero. Depth 300, flange 12, angle 10 and
  // offset 40 give 288 / 0.985 - 40 = 252.4.
  double m = (cs != 0 ? (c.raf.depth - c.raf.flangeThickness) / cs : 0) - Cleat(c)->topOffset();
  // A rising rafter loses the slope over its leg here: 15.9 for a leg of 90, leaving 236.6 of the
  // 252.4. For a falling one TopNeed has already charged the slope to the offset, and taking it
  // off again would count it twice.
  if (Angle(c) >= 0) m -= TanDeg(Angle(c)) * Cleat(c)->rafterLength();
  return m;
}
double SimpleTopNeed(const Ctx& c) { return c.col.kind == IT ? 0.0 : c.col.flangeThickness; }
// Largest offset that keeps the cleat above the bottom flange: depth 300, flange 12 and cleat
// length 200 leave 88. With SimpleTopNeed at 12 the offset may lie from 12 to 88.
double SimpleTopRoom(const Ctx& c) { return c.col.depth - c.col.flangeThickness - Cleat(c)->cleatLength(); }
bool NotSimple(const Ctx& c) { return c.joint->jointType() != jt_Simple; }
bool Simple(const Ctx& c) { return c.joint->jointType() == jt_Simple; }
// Words the value it is given and does not read the data, so pass the same value as was set.
QString TopOffsetLine(double v) {
  return QStringLiteral("The cleat top offset has been changed to ") + QString::number(v) + QStringLiteral(" mm.");
}
QString NoFitOnWeb(const Ctx& c) {
  return c.J + QStringLiteral(" - The cleat does not fit on ") + c.R + QStringLiteral(" web.") + kCRLF;
}

// L6 stands before L7 because LengthRoom subtracts the top offset: a raised offset must count when
// the length is judged. L5 to L7 and L8 to L9 have opposite guards, so a joint meets one group or
// the other.
const CleatRow kJointRows[] = {
    {"L2a", [](const Ctx& c) { return c.joint->jointType() == jt_ApexSquare || c.joint->jointType() == jt_ApexEqual; },
     [](const Ctx&) { return true; },
     [](const Ctx& c) {
       // The guard alone decides here; the test is constantly true, so an apex joint of either
       // type fails.
       return c.J + QStringLiteral(" - Cannot use Cleat for Apex joint type.") + kCRLF +
              QStringLiteral("You have to select End plate or Welded.");
     },
     {}, 60},
    {"L2b",
     [](const Ctx& c) {
       // The material matters only where the cleat is bolted to the column, so a cleat welded
       // there skips this row.
       return (c.joint->jointType() == jt_Flange || c.joint->jointType() == jt_Web) && !Cleat(c)->weldToColumn();
     },
     [](const Ctx& c) { return !ZoziRuvururJointClass::cleatBoltSteelKind(ConnectionSizesOf(Cleat(c)).kind); },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - Cannot design joint for selected Cleat material type.") + kCRLF +
              QStringLiteral("This material can not be bolted to ") + c.C + QStringLiteral(".") + kCRLF +
              QStringLiteral("You have to select material type of either ") + kCRLF +
              ZoziRuvururJointClass::cleatBoltSteelSetString() + QStringLiteral(".");
     },
     {}, 48},
    {"L3", {}, [](const Ctx& c) { return !Cleat(c)->applyCleat(); },
     [](const Ctx& c) { return c.J + QStringLiteral(" - at least one cleat has to be applied."); }, {}, 47},
    {"L4a", [](const Ctx& c) { return NotSimple(c) && Cleat(c)->cleatAsAngle() && IsFlangeJoint(c); },
     [](const Ctx& c) { return c.col.width < FitWidth(c); },
     [](const Ctx& c) { return FitMessage(c, " width is too shallow to accommodate cleats."); }, {}, 48},
    {"L4b", [](const Ctx& c) { return NotSimple(c) && Cleat(c)->cleatAsAngle() && c.joint->jointType() == jt_Web; },
     [](const Ctx& c) { return c.col.depth < FitWidth(c); },
     [](const Ctx& c) { return FitMessage(c, " depth is too shallow to accommodate cleats."); }, {}, 48},
    {"L5", NotSimple, [](const Ctx& c) { return c.joint->rafterSteelData()->rafterSetBack() > HalfLength(c); },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - The ") + c.R + QStringLiteral(" set back is too big.") + kCRLF +
              QStringLiteral("It should be less than or equal to ") + ConnectFloorText(HalfLength(c)) +
              QStringLiteral(" mm.");
     },
     [](const Ctx& c) {
       // Cut down, not rounded, so that the new value stays within the limit: half of a 91 leg
       // gives 45, whereas 46 would fail again.
       const double v = std::trunc(HalfLength(c));
       c.joint->rafterSteelData()->setRafterSetBack(v);
       return QStringLiteral("The ") + c.R + QStringLiteral(" set back has been changed to ") + QString::number(v) +
              QStringLiteral(" mm.");
     },
     32},
    {"L6", NotSimple, [](const Ctx& c) { return Cleat(c)->topOffset() < TopNeed(c); },
     [](const Ctx& c) {
       return NoFitOnWeb(c) + QStringLiteral("Top offset is too small to allow cleat to fit.") + kCRLF +
              QStringLiteral("It should be more than or equal to ") + ConnectCeilText(TopNeed(c)) + QStringLiteral(" mm.");
     },
     [](const Ctx& c) {
       // A minimum is rounded up for the same reason: a need of 27.87 is set to 28.
       const double v = std::ceil(TopNeed(c));
       Cleat(c)->setTopOffset(v);
       return TopOffsetLine(v);
     },
     47},
    {"L7", NotSimple, [](const Ctx& c) { return Cleat(c)->cleatLength() > LengthRoom(c); },
     [](const Ctx& c) {
       return NoFitOnWeb(c) + QStringLiteral("The cleat Length is too big to allow cleat to fit.") + kCRLF +
              QStringLiteral("It should be less than or equal to ") + ConnectFloorText(LengthRoom(c)) +
              QStringLiteral(" mm.");
     },
     [](const Ctx& c) {
       // The room of 236.6 found above becomes a length of 236. The offset it depends on is the
       // one L6 left behind.
       const double v = std::trunc(LengthRoom(c));
       Cleat(c)->setCleatLength(v);
       return QStringLiteral("The cleat Length has been changed to ") + QString::number(v) + QStringLiteral(" mm.");
     },
     47},
    {"L8", Simple, [](const Ctx& c) { return Cleat(c)->topOffset() < SimpleTopNeed(c); },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - The cleat top offset is too small.") + kCRLF +
              QStringLiteral("It should be more than or equal to ") + ConnectCeilText(SimpleTopNeed(c)) +
              QStringLiteral(" mm.");
     },
     [](const Ctx& c) {
       const double v = std::ceil(SimpleTopNeed(c));
       Cleat(c)->setTopOffset(v);
       return TopOffsetLine(v);
     },
     47},
    {"L9", Simple, [](const Ctx& c) { return Cleat(c)->topOffset() > SimpleTopRoom(c); },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - The cleat top offset is too big.") + kCRLF +
              QStringLiteral("It should be less than or equal to ") + ConnectFloorText(SimpleTopRoom(c)) +
              QStringLiteral(" mm.");
     },
     [](const Ctx& c) {
       const double v = std::trunc(SimpleTopRoom(c));
       Cleat(c)->setTopOffset(v);
       return TopOffsetLine(v);
     },
     47},
};

// ---- a cleat weld no larger than root 2 times the cleat leg ----

int CleatWeldLimit(const Ctx& c) { return static_cast<int>(std::trunc(std::sqrt(2.0) * Cleat(c)->cleatFlange())); }

// Builds the same rule for either weld. The lambdas capture by value, so the row stays valid after
// this function returns. As they capture, they do not convert to plain function pointers, and the
// row type has to hold such callables.
CleatRow CleatWeldRow(const char* id, bool column) {
  auto weld = [column](const Ctx& c) {
    return column ? static_cast<WeldDataClass*>(Cleat(c)->flangeWeldData())
                  : static_cast<WeldDataClass*>(Cleat(c)->webWeldData());
  };
  auto who = [column](const Ctx& c) { return column ? c.C : c.R; };
  // Compared with the unrounded limit, while the message and correction use the whole number below
  // it. With cleatFlange() at 8 the limit is 11.31: a weld of 12 fails and is set to 11, which
  // passes.
  return CleatRow{id, {}, [=](const Ctx& c) { return weld(c)->size() > std::sqrt(2.0) * Cleat(c)->cleatFlange(); },
                  [=](const Ctx& c) {
                    return c.J + QStringLiteral(" - The ") + who(c) + QStringLiteral(" cleat weld size is too big.") +
                           kCRLF + QStringLiteral("It should be less than or equal to ") +
                           QString::number(CleatWeldLimit(c)) + QStringLiteral(" mm.");
                  },
                  [=](const Ctx& c) {
                    // The message reads the size back, so the setter has to come first.
                    weld(c)->setSize(CleatWeldLimit(c));
                    return QStringLiteral("The ") + who(c) + QStringLiteral(" cleat weld size has been changed to ") +
                           QString::number(weld(c)->size()) + QStringLiteral(" mm.");
                  },
                  column ? 50 : 51};
}

// One-row tables, so that each weld goes through RunCheckTable at its own point: this one with the
// column side, the next with the rafter side.
const CleatRow kCleatColumnWeldRows[] = {CleatWeldRow("L10", true)};
const CleatRow kCleatRafterWeldRows[] = {CleatWeldRow("M8", false)};

// ---- bolts: the column side on the top group, the rafter side on the bottom ----

struct CleatBolts {
  const Ctx* c;
  // Not owned. It must match the flag below: the top group goes with column true, the bottom group
  // with false, as the validation function pairs them.
  BoltDataClass* bolts;
  // Picks names, the cleat leg and the side clearance; a wrong flag would measure these bolts
  // against the other leg.
  bool column;
  QString S() const { return column ? c->C : c->R; }
  int code() const { return column ? 53 : 54; }
  // Is 0 when the group has no chosen bolt, and e() is then 0 too.
  double d() const { return Ctx::Diameter(bolts); }
  double e() const { return d() * c->kS(); }
  double pitch() const { return ConnectMinimumPitch(d(), c->kM()); }
  int rows() const { return bolts->numberOfRow(); }
  int cols() const { return bolts->numberOfColumn(); }
  // From the cleat top to the centre of the last row, without the edge distance. Three rows at 70
  // with an offset of 35 give 175. L14 tests this alone, L15 adds e().
  double x() const { return (rows() - 1.0) * bolts->boltSpacing() + bolts->topOffSet(); }
  // The same measure along the leg: two columns at a gauge of 60 with a side offset of 50 give
  // 110.
  double z() const { return (cols() - 1.0) * bolts->gauge() + bolts->sideOffSet(); }
  double length() const { return column ? Cleat(*c)->columnLength() : Cleat(*c)->rafterLength(); }
  // The offset has to clear the cleat's other leg and, on the column side, half the rafter web, on
  // the rafter side the set back. With cleatFlange() at 8 and e() at 30, a web of 8 needs 42, and
  // a set back of 10 needs 48.
  double sideNeed() const {
    return Cleat(*c)->cleatFlange() + e() +
           (column ? c->raf.webThickness / 2 : c->joint->rafterSteelData()->rafterSetBack());
  }
  // One length serves both sides, so a change made for the column bolts is what the rafter bolts
  // are then checked against.
  double cleatLength() const { return Cleat(*c)->cleatLength(); }
};

using BoltsRow = ConnectCheckRow<CleatBolts>;

// The count that fits a length at a spacing: floor(round(x)/s) + 1, never
// below one; a spacing of 0 is refused before.
int FittingCount(double x, double s) {
  if (s <= 0) return 1;
  // A room of 140 at a spacing of 70 gives 2 + 1 = 3, and 135 gives 1 + 1 = 2. A negative room
  // would come to 0 or less, and max() keeps one bolt.
  return std::max(1, static_cast<int>(std::floor(std::nearbyint(x) / s)) + 1);
}
// Takes the first row's offset and the last row's edge distance off the cleat length. A cleat of
// 200 with an offset of 35 and e() of 30 leaves 135, so two rows fit at 70.
int RowsThatFit(const CleatBolts& b) {
  return FittingCount(b.cleatLength() - b.bolts->topOffSet() - b.e(), b.bolts->boltSpacing());
}
int ColumnsThatFit(const CleatBolts& b) {
  return FittingCount(b.length() - b.bolts->sideOffSet() - b.e(), b.bolts->gauge());
}
int FlangeColumnsThatFit(const CleatBolts& b) {
  return FittingCount(b.length() / 2 - b.bolts->sideOffSet() - b.e(), b.bolts->gauge());
}

QString Head(const CleatBolts& b) { return b.c->J + QStringLiteral(" - The ") + b.S(); }
// For counts, hence no unit; AtLeast is for lengths and rounds them up to whole millimetres.
QString AtMost(int n) {
  return QStringLiteral("It should be less than or equal to ") + QString::number(n) + QStringLiteral(".");
}
QString AtLeast(double v) {
  return QStringLiteral("It should be more than or equal to ") + ConnectCeilText(v) + QStringLiteral(" mm.");
}
// Writes the data as well as the text, so use it only as a correction. It sets x() + e() rather
// than x() alone, so mending L14a also satisfies L15a. Both rows fail on a shorter cleat, so the
// length can only grow.
QString LengthLine(const CleatBolts& b) {
  const double v = std::ceil(b.x() + b.e());
  Cleat(*b.c)->setCleatLength(v);
  return QStringLiteral("The cleat length has been changed to ") + QString::number(v) + QStringLiteral(" mm.");
}
// Also changes the data. The count is worked out once, before the setter, and the text repeats
// that number.
QString RowsLine(const CleatBolts& b) {
  const int n = RowsThatFit(b);
  b.bolts->setNumberOfRow(n);
  return QStringLiteral("The ") + b.S() + QStringLiteral(" cleat number of bolt rows has been changed to ") +
         QString::number(n) + QStringLiteral(".");
}
// The caller passes the count because the limit differs: the cleat leg in L16b and L17b, the
// column flange in L18b and L19b.
QString ColumnsLine(const CleatBolts& b, int n) {
  b.bolts->setNumberOfColumn(n);
  return QStringLiteral("The ") + b.S() + QStringLiteral(" cleat number of bolt columns has been changed to ") +
         QString::number(n) + QStringLiteral(".");
}
QString Shallow(const CleatBolts& b) {
  return b.c->J + QStringLiteral(" - The cleat length is too shallow to accommodate ") + b.S() +
         QStringLiteral(" bolts.") + kCRLF;
}
// The flag changes only the wording; the count is the one RowsLine would set.
QString FewerRows(const CleatBolts& b, bool withThe) {
  return (withThe ? QStringLiteral("The ") + b.S() + QStringLiteral(" cleat number") : QStringLiteral("Cleat number")) +
         QStringLiteral(" of bolt rows should be decreased.") + kCRLF + AtMost(RowsThatFit(b));
}
QString FewerColumns(const CleatBolts& b, bool withThe, int n) {
  return (withThe ? QStringLiteral("The ") + b.S() + QStringLiteral(" cleat number")
                  : QStringLiteral("Cleat number")) +
         QStringLiteral(" of bolt columns should be decreased.") + kCRLF + AtMost(n);
}
// With a single row there is nothing to take away, so the a-rows ask for a longer cleat and the
// b-rows for fewer rows. OneColumn and Columns split the side rules the same way. A count of 0
// falls on the single side, but L10r and L10c name it first.
bool OneRow(const CleatBolts& b) { return b.rows() <= 1; }
bool Rows(const CleatBolts& b) { return b.rows() > 1; }
bool OneColumn(const CleatBolts& b) { return b.cols() <= 1; }
bool Columns(const CleatBolts& b) { return b.cols() > 1; }
// The flange edge concerns the column side of a flange joint only; the rafter side skips L18 to
// L20.
bool OnFlange(const CleatBolts& b) { return b.column && IsFlangeJoint(*b.c); }

// Gauge and offsets are settled before the fit rows, because x(), z() and the fitting counts are
// built from them. Within the fit rows, bolts beyond the edge come before bolts merely too close
// to it.
const BoltsRow kBoltRows[] = {
    // A file may hold a count of 0, which no entry gives: no bolt to check.
    {"L10r", {}, [](const CleatBolts& b) { return b.rows() <= 0; },
     [](const CleatBolts& b) {
       return Head(b) + QStringLiteral(" cleat number of bolt rows is ") + QString::number(b.rows()) +
              QStringLiteral(": it must be at least 1.");
     },
     {}, -1},
    {"L10c", {}, [](const CleatBolts& b) { return b.cols() <= 0; },
     [](const CleatBolts& b) {
       return Head(b) + QStringLiteral(" cleat number of bolt columns is ") + QString::number(b.cols()) +
              QStringLiteral(": it must be at least 1.");
     },
     {}, -1},
    // AS 4100 Cl 9.6.1: bolt centres at least 2.5 df.
    {"L11", Columns, [](const CleatBolts& b) { return b.bolts->gauge() < b.pitch(); },
     [](const CleatBolts& b) {
       // The gauge counts only between columns, so a single column is not held to the minimum.
       return Head(b) + QStringLiteral(" cleat bolt gauge is too small.") + kCRLF + AtLeast(b.pitch());
     },
     [](const CleatBolts& b) {
       b.bolts->setGauge(NextGaugeAbove(b.pitch()));
       return QStringLiteral("The ") + b.S() + QStringLiteral(" cleat bolt gauge has been changed to ") +
              QString::number(b.bolts->gauge()) + QStringLiteral(" mm.");
     },
     -1},
    {"L12", {}, [](const CleatBolts& b) { return b.bolts->topOffSet() < b.e(); },
     [](const CleatBolts& b) {
       return Head(b) + QStringLiteral(" cleat bolt top offset is too small.") + kCRLF + AtLeast(b.e());
     },
     [](const CleatBolts& b) {
       // Rounded up before the cast, which by itself would drop the fraction and leave the offset
       // short.
       b.bolts->setTopOffSet(static_cast<std::int32_t>(std::ceil(b.e())));
       return QStringLiteral("The ") + b.S() + QStringLiteral(" cleat bolt top offset has been changed to ") +
              QString::number(b.bolts->topOffSet()) + QStringLiteral(" mm.");
     },
     -1},
    {"L13", {}, [](const CleatBolts& b) { return b.bolts->sideOffSet() < b.sideNeed(); },
     [](const CleatBolts& b) {
       return Head(b) + QStringLiteral(" cleat bolt side offset is too small.") + kCRLF + AtLeast(b.sideNeed());
     },
     [](const CleatBolts& b) {
       // The need contains e() as well as the steel to clear, so an offset that passes L12 can
       // still fail here.
       b.bolts->setSideOffSet(static_cast<std::int32_t>(std::ceil(b.sideNeed())));
       return QStringLiteral("The ") + b.S() + QStringLiteral(" cleat bolt side offset has been changed to ") +
              QString::number(b.bolts->sideOffSet()) + QStringLiteral(" mm.");
     },
     -1},
    // Rows at no spacing sit on one another; their count cannot be fitted.
    {"L13z", Rows, [](const CleatBolts& b) { return b.bolts->boltSpacing() <= 0; },
     [](const CleatBolts& b) {
       // Stands before L14b and L15b, whose corrections divide the free length by this spacing. A
       // single row has no spacing to ask for.
       return Head(b) + QStringLiteral(" cleat bolt spacing must be more than 0 mm.");
     },
     {}, 52},
    {"L14a", OneRow, [](const CleatBolts& b) { return b.cleatLength() < b.x(); },
     [](const CleatBolts& b) {
       return Head(b) + QStringLiteral(" cleat bolts are outside cleat.") + kCRLF +
              QStringLiteral("The cleat length is too shallow to accommodate ") + b.S() + QStringLiteral(" bolts.") +
              kCRLF + AtLeast(b.x() + b.e());
     },
     LengthLine, 47},
    {"L14b", Rows, [](const CleatBolts& b) { return b.cleatLength() < b.x(); },
     [](const CleatBolts& b) { return Shallow(b) + FewerRows(b, !b.column); }, RowsLine, -1},
    {"L15a", OneRow, [](const CleatBolts& b) { return b.cleatLength() < b.x() + b.e(); },
     [](const CleatBolts& b) {
       // Reached when the last bolt is on the cleat but short of edge distance: with x() at 175
       // and e() at 30, a length of 190 passes L14a and fails here, and 205 mends it.
       return Head(b) + QStringLiteral(" cleat bolts are too close to the bottom edge.") + kCRLF +
              (b.column ? QStringLiteral("Cleat length should be increased.")
                        : QStringLiteral("The cleat length should be increased.")) +
              kCRLF + AtLeast(b.x() + b.e());
     },
     LengthLine, 47},
    {"L15b", Rows, [](const CleatBolts& b) { return b.cleatLength() < b.x() + b.e(); },
     [](const CleatBolts& b) { return Shallow(b) + FewerRows(b, true); }, RowsLine, -1},
    {"L16a", OneColumn, [](const CleatBolts& b) { return b.length() < b.z(); },
     [](const CleatBolts& b) {
       // No correction is given: the leg length belongs to the cleat's size, which the user has to
       // choose anew.
       return Head(b) + QStringLiteral(" cleat bolts are outside cleat.") + kCRLF +
              QStringLiteral("Cleat size should be increased.");
     },
     {}, 47},
    {"L16b", Columns, [](const CleatBolts& b) { return b.length() < b.z(); },
     [](const CleatBolts& b) {
       return Head(b) + QStringLiteral(" cleat bolts are outside cleat.") + kCRLF +
              FewerColumns(b, true, ColumnsThatFit(b));
     },
     [](const CleatBolts& b) { return ColumnsLine(b, ColumnsThatFit(b)); }, -1},
    {"L17a", OneColumn, [](const CleatBolts& b) { return b.length() < b.z() + b.e(); },
     [](const CleatBolts& b) {
       return Head(b) + QStringLiteral(" cleat bolts are too close to the side edge.") + kCRLF +
              QStringLiteral("Cleat size should be increased.");
     },
     {}, 47},
    {"L17b", Columns, [](const CleatBolts& b) { return b.length() < b.z() + b.e(); },
     [](const CleatBolts& b) {
       // On a leg of 150 with a side offset of 50, e() of 30 and a gauge of 60, three columns
       // reach 170 and two fit: 70 / 60 gives 1, plus 1.
       return Head(b) + QStringLiteral(" cleat bolts are too close to the side edge.") + kCRLF +
              FewerColumns(b, b.column, ColumnsThatFit(b));
     },
     [](const CleatBolts& b) { return ColumnsLine(b, ColumnsThatFit(b)); }, -1},
    {"L18a", [](const CleatBolts& b) { return OnFlange(b) && OneColumn(b); },
     [](const CleatBolts& b) { return b.c->col.width < 2 * b.z(); },
     [](const CleatBolts& b) {
       // The bolts stand on both sides of the rafter web, so z() is doubled: at 110 they span 220
       // and lie outside a 200 flange.
       return Head(b) + QStringLiteral(" cleat bolts are outside of ") + b.c->C + QStringLiteral(" flange.") + kCRLF +
              QStringLiteral("The ") + b.c->C + QStringLiteral(" size should be increased.");
     },
     {}, 30},
    {"L18b", [](const CleatBolts& b) { return OnFlange(b) && Columns(b); },
     [](const CleatBolts& b) { return b.c->col.width < 2 * b.z(); },
     [](const CleatBolts& b) {
       return Head(b) + QStringLiteral(" cleat bolts are outside of ") + b.c->C + QStringLiteral(" flange.") + kCRLF +
              FewerColumns(b, true, FlangeColumnsThatFit(b));
     },
     [](const CleatBolts& b) { return ColumnsLine(b, FlangeColumnsThatFit(b)); }, -1},
    {"L19a", [](const CleatBolts& b) { return OnFlange(b) && OneColumn(b); },
     [](const CleatBolts& b) { return b.c->col.width < 2 * (b.z() + b.e()); },
     [](const CleatBolts& b) {
       // The same span with the edge distance on each side. With z() at 80 and e() at 30 a flange
       // of 200 passes L18a at 160 but fails here at 220.
       return Head(b) + QStringLiteral(" cleat bolts are too close to the edge of ") + b.c->C +
              QStringLiteral(" flange.") + kCRLF + QStringLiteral("The ") + b.c->C +
              QStringLiteral(" size should be increased.");
     },
     {}, 47},
    {"L19b", [](const CleatBolts& b) { return OnFlange(b) && Columns(b); },
     [](const CleatBolts& b) { return b.c->col.width < 2 * (b.z() + b.e()); },
     [](const CleatBolts& b) {
       return Head(b) + QStringLiteral(" cleat bolts are too close to the edge of ") + b.c->C +
              QStringLiteral(" flange.") + kCRLF + FewerColumns(b, true, FlangeColumnsThatFit(b));
     },
     [](const CleatBolts& b) { return ColumnsLine(b, FlangeColumnsThatFit(b)); }, -1},
    {"L20", OnFlange,
     [](const CleatBolts& b) { return b.c->col.depth - 2 * b.c->col.flangeThickness < 2 * b.z() + b.e(); },
     [](const CleatBolts& b) {
       return Head(b) + QStringLiteral(" cleat bolts are too close to the edge of ") + b.c->C + QStringLiteral(" web.");
     },
     {}, -1},
};

// Both sides run the same table; code() tells them apart.
bool RunBolts(const CleatBolts& b) { return RunCheckTable<CleatBolts>(*b.c->run, b, kBoltRows, b.code()); }

}  // namespace

bool ValidateConnectCleatEntries(const Ctx& c) {
  ZoziRuvururJointClass* j = c.joint;
  ConnectCheckRun& run = *c.run;
  // A joint without a cleat leaves the run as it was and returns its state, which may already be a
  // failure.
  if (!j->needCleat()) return run.ok();
  CleatSteelDataClass* cleat = Cleat(c);
  if (run.ok())
    run.PartResult(cleat->Validate(run.owner(), run.settings(), c.J, run.showErrors()), 48);  // adds " - Cleat - "
  RunCheckTable<Ctx>(run, c, kJointRows);
  if (run.ok()) {
    // The column side is looked at only while nothing has failed. A weld there has one size rule;
    // bolts go through the whole bolt table.
    if (cleat->weldToColumn()) {
      RunCheckTable<Ctx>(run, c, kCleatColumnWeldRows);
    } else if (!j->boltTopData()->bolt()) {
      run.Show(c.J + QStringLiteral(" - No Top Bolts defined"));
      // Show only tells the user, so the failure has to be recorded separately, here and for the
      // bottom bolts.
      run.Fail();
    } else {
      RunBolts(CleatBolts{&c, j->boltTopData(), true});
    }
  }
  // The rafter side stands outside the block above so that missing bottom bolts are reported along
  // with other faults. Its bolt and weld tables still wait for a run without failures.
  if (!cleat->weldToRafter()) {
    // Told even after an earlier failure.
    if (!j->boltBottomData()->bolt()) {
      run.Show(c.J + QStringLiteral(" - The bottom bolts are undefind"));
      run.Fail();
    } else if (run.ok()) {
      // By now the cleat length may have been raised for the top bolts, and the bottom group is
      // measured against that new length.
      RunBolts(CleatBolts{&c, j->boltBottomData(), false});
    }
  } else if (run.ok()) {
    RunCheckTable<Ctx>(run, c, kCleatRafterWeldRows);
  }
  return run.ok();
}
