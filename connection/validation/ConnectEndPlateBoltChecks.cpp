/*
 * Checks the bolts of a joint's rafter and column end plates, and corrects the gauge, offset, bolt
 * count, plate width or rafter distance where a row has a correction. Each rule is a table row
 * holding a condition for running, a failure test, a message and, for some, a correction. The two
 * entry points at the end decide whether a plate is bolted at all, then RunGroups takes the top
 * group and the bottom group through the plate's table and compares the two groups with each
 * other. The outcome gathers in the shared run object, and both entry points return its ok().
 */
#include "ConnectEndPlateBoltChecks.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ConnectCheckContext.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

namespace {

// What a table row works on: one bolt group seen together with one end plate. It only borrows its
// pointers, so the joint, the bolts and the plate must outlive it. Nothing is cached: the methods
// read the bolts on each call, so after a correction they give the new values.
struct BoltCheck {
  const ConnectJointCheck* c;
  BoltDataClass* bolts;
  EndPlateDataClass* plate;
  // Also tested by IntoColumnTop, so the spelling of "Top" decides whether B7 runs and is more
  // than message text.
  QString S;  // "Top" or "Bottom"
  QString P;  // the plate's member: R or C
  double d() const { return ConnectJointCheck::Diameter(bolts); }
  BoltCountTypeSet count() const { return bolts->boltCountType(); }
  // Bolts across the gauge: two or more.
  bool across() const { return count() != bct_None && count() != bct_One; }
  // Decides whether the gauge spans two spacings or one. With three bolts and a gauge of 140 the
  // spacing is 70; with two bolts it is the full 140.
  bool halfGauge() const { return count() == bct_Three || count() == bct_Five; }
  // The spacing between bolts across the gauge; three and five bolts have
  // one in the middle.
  double spacing() const { return halfGauge() ? bolts->gauge() / 2.0 : bolts->gauge(); }
  // The least distance between bolt centres. spacing() is held to it within a row of bolts, and
  // GroupsApart uses the same helper between the two groups.
  double pitch() const { return ConnectMinimumPitch(d(), c->kM()); }
  // The gauge that gives the least spacing.
  double requiredGauge() const { return halfGauge() ? 2 * pitch() : pitch(); }
  // The standard gauge for it: a gauge of exactly twice the pitch already
  // spaces the middle bolt right.
  int correctedGauge() const { return NextGaugeAbove(halfGauge() ? requiredGauge() - 1e-9 : requiredGauge()); }
  // The plate width the bolts need: the side edge distance d kS (AS 4100
  // Table 9.6.2) on each side of the outer bolts.
  double edge() const { return count() == bct_One ? 2 * d() * c->kS() : bolts->gauge() + 2 * d() * c->kS(); }
  // The least offset, from the bolt diameter: a 20 mm bolt with a kM of 2.5 needs 50 mm. On a CHS
  // column with two outside bolts ChsOffset turns this into a smaller figure.
  double offsetNeed() const { return d() * c->kM(); }
};

using BoltRow = ConnectCheckRow<BoltCheck>;

// True for a single bolt as well, unlike across(). Rows that read a gauge between bolts use
// across(); rows on offset or edge distance can use this.
bool Bolted(const BoltCheck& b) { return b.count() != bct_None; }

// Reads the gauge back from the bolts, so it must be called after setGauge or it reports the old
// value.
QString GaugeLine(const BoltCheck& b) {
  return QStringLiteral("The ") + b.S + QStringLiteral(" bolt gauge has been changed to ") +
         QString::number(b.bolts->gauge()) + QStringLiteral(" mm.");
}
// As with GaugeLine, call it after setOffSet, because it prints what the bolts now hold.
QString OffsetLine(const BoltCheck& b) {
  return QStringLiteral("The ") + b.S + QStringLiteral(" bolt offset has been changed to ") +
         QString::number(b.bolts->offSet()) + QStringLiteral(" mm.");
}

// B1 and C2 differ only in the words before the required gauge.
BoltRow GaugeRow(const char* id, const char* moreThan) {
  // Copied into a QString that the message lambda captures by value, since the row lives in a
  // table long after this call has returned.
  const QString more = QLatin1String(moreThan);
  // A single bolt has no neighbour across the gauge, so the row skips it.
  return BoltRow{id, [](const BoltCheck& b) { return b.across(); },
             [](const BoltCheck& b) { return b.spacing() < b.pitch(); },
             [more](const BoltCheck& b) {
               return b.c->J + QStringLiteral(" - The ") + b.S + QStringLiteral(" bolt gauge is too small.") + kCRLF +
                      more + ConnectCeilText(b.requiredGauge()) + QStringLiteral(" mm.");
             },
             [](const BoltCheck& b) {
               b.bolts->setGauge(b.correctedGauge());
               return GaugeLine(b);
             },
             -1};
}

// The caller passes the need because it is not the same for each row: C3a gives ChsOffset, B2 and
// C3b give offsetNeed().
QString OffsetMessage(const BoltCheck& b, const QString& more, double need) {
  return b.c->J + QStringLiteral(" - The ") + b.S + QStringLiteral(" bolt offset is too small.") + kCRLF + more +
         ConnectCeilText(need) + QStringLiteral(" mm.");
}

BoltRow EdgeRow(const char* id) {
  // The row has a message but an empty correction, so a narrow plate is reported and its width
  // left alone. With a gauge of 140 and an edge distance of 30 the need is 200, and a plate of
  // exactly 200 passes.
  return BoltRow{id, Bolted, [](const BoltCheck& b) { return b.plate->width() < b.edge(); },
             [](const BoltCheck& b) {
               return b.c->J + QStringLiteral(" - The ") + b.S + QStringLiteral(" bolts are too close to the edge of ") +
                      b.P + QStringLiteral(" end plate.") + kCRLF + b.P +
                      QStringLiteral(" end plate width should be more than or equal to ") + ConnectCeilText(b.edge()) +
                      QStringLiteral(" mm.");
             },
             {}, -1};
}

// CHS is not counted as a box, so rows guarded by !Box also run on a round column unless they
// exclude it themselves.
bool Box(SteelType k) { return k == RHS || k == SHS; }
bool ISection(SteelType k) { return k == UB || k == UC || k == TFB; }
// Groups channels with boxes for the inside-bolt rows, which compare the gauge with the section's
// full width and not just its web thickness.
bool Channelish(SteelType k) { return k == CH || Box(k); }
bool OnFlange(const BoltCheck& b) { return b.c->joint->jointType() == jt_Flange; }
bool OnWeb(const BoltCheck& b) { return b.c->joint->jointType() == jt_Web; }
// Whether the count is one of those that ConnectInsideCount accepts. The same test picks the
// second end edge distance in GroupsApart.
bool Inside(const BoltCheck& b) { return ConnectInsideCount(b.count()); }
// The side edge distance of one bolt; edge() adds it twice, once for each side.
double Dks(const BoltCheck& b) { return b.d() * b.c->kS(); }

// A gauge held to a bound, corrected to the standard gauge beyond it.
BoltRow GaugeBoundRow(const char* id, std::function<bool(const BoltCheck&)> runs,
                      std::function<bool(const BoltCheck&)> fails, std::function<QString(const BoltCheck&)> head,
                      bool withThe, bool above, std::function<double(const BoltCheck&)> bound) {
  // The lambdas capture by copy, since the row outlives this call. The bound is captured as a
  // function and worked out when the row runs, so it follows the current bolts and section.
  return BoltRow{id, std::move(runs), std::move(fails),
                 [=](const BoltCheck& b) {
                   // The flag "above" picks the wording and the rounding together, so that the
                   // printed whole number still meets the bound: 123.4 reads as at least 124 for a
                   // lower bound, and as at most 123 for an upper one.
                   return head(b) + kCRLF + (withThe ? QStringLiteral("The ") : QString()) + b.S +
                          QStringLiteral(" bolt gauge should be ") +
                          (above ? QStringLiteral("more than or equal to ") + ConnectCeilText(bound(b))
                                 : QStringLiteral("less than or equal to ") + ConnectFloorText(bound(b))) +
                          QStringLiteral(" mm.");
                 },
                 [=](const BoltCheck& b) {
                   // The step goes away from the failing side: up to a standard gauge for a lower
                   // bound, down to one for an upper bound. The line is built afterwards, so it
                   // shows the gauge that was set.
                   b.bolts->setGauge(above ? NextGaugeAbove(bound(b)) : NextGaugeBelow(bound(b)));
                   return GaugeLine(b);
                 },
                 -1};
}
QString Close(const BoltCheck& b, const QString& what) {
  return b.c->J + QStringLiteral(" - The ") + b.S + QStringLiteral(" bolts are too close to the edge of ") + what +
         QStringLiteral(".");
}
QString GaugeIs(const BoltCheck& b, const char* rel, const QString& what) {
  return b.c->J + QStringLiteral(" - The ") + b.S + QStringLiteral(" bolt gauge is ") + QLatin1String(rel) + what +
         QStringLiteral(".");
}
// The widest gauge a flange takes with the side edge distance on both sides.
double FlangeRoom(const BoltCheck& b) { return b.c->col.width - 2 * Dks(b); }
// Needs no case for a single bolt: the rows that use it as a bound run only for across() or inside
// counts. A column 200 wide with an edge distance of 30 gives 230.
double BoxFlangeNeed(const BoltCheck& b) { return b.c->col.width + Dks(b); }
// The widest gauge between the flanges; the same side distance as edge().
double WebRoomOf(const BoltCheck& b) { return b.c->col.depth - 2 * b.c->col.flangeThickness - 2 * Dks(b); }
double BoxWebNeed(const BoltCheck& b) { return b.c->col.depth + Dks(b); }

// The top bolts of a flange or web joint go into the column's own flange or
// web, which ends at the column's top: they stand below it by at least their
// end distance to that cut end (Table 9.6.2). A hollow column's face plate
// and a cap plate's joint are left to their own checks.
bool IntoColumnTop(const BoltCheck& b) {
  const SteelType k = b.c->col.kind;
  // The bottom group passes through the same table, so the name test keeps B7 to the top group,
  // the one that topBoltsBelowColumnTop() measures.
  return b.S == QStringLiteral("Top") && Bolted(b) && (OnFlange(b) || OnWeb(b)) && !Box(k) && k != CHS &&
         !b.c->joint->needCapPlate();
}
double ColumnTopNeed(const BoltCheck& b) { return b.d() * b.c->kE(); }
// The rafter distance that puts the bolts that far below the column's top.
double RafterDistanceNeed(const BoltCheck& b) {
  // Adds the shortfall to the present distance, taking each millimetre of rafter distance to lower
  // the bolts by one. A distance of 100, a need of 35 and bolts 20 below the top give 100 + 35 -
  // 20 = 115.
  const ZoziRuvururJointClass* j = b.c->joint;
  return j->rafterSteelData()->rafterDistance() + ColumnTopNeed(b) - j->topBoltsBelowColumnTop();
}

// On a closed column the bolts of a flange or web joint pass outside it:
// the gauge clears the column's face by the side edge distance, and every
// plate the bolts go through is then that gauge plus the edge distance on
// each side wide. One fact, so one message and one correction for all of it.
bool PassOutside(const BoltCheck& b) { return Box(b.c->col.kind) && b.across() && (OnFlange(b) || OnWeb(b)); }
// Anything that is not a flange joint is taken as a web joint, which holds only because
// PassOutside has already limited B0 to those two types.
double OutsideFace(const BoltCheck& b) { return OnFlange(b) ? b.c->col.width : b.c->col.depth; }
double OutsideGauge(const BoltCheck& b) { return OnFlange(b) ? BoxFlangeNeed(b) : BoxWebNeed(b); }
// The standard gauge the bolts take: the entry when it is wide enough.
double OutsideGaugeToUse(const BoltCheck& b) {
  // The tiny subtraction lets a need that falls exactly on a standard gauge take that gauge and
  // not the one after it. A wide enough entry is kept even if it is not a standard gauge.
  const double need = OutsideGauge(b);
  return b.bolts->gauge() >= need ? b.bolts->gauge() : NextGaugeAbove(need - 1e-9);
}
// Takes the gauge as an argument because the test measures against the entered gauge, the message
// against the least allowed one and the correction against the one about to be set.
double OutsidePlateNeed(const BoltCheck& b, double gauge) { return gauge + 2 * Dks(b); }
// The plates the bolts go through: the rafter's end plate and, where the
// column has one, its face plate.
std::vector<std::pair<EndPlateDataClass*, QString>> OutsidePlates(const BoltCheck& b) {
  std::vector<std::pair<EndPlateDataClass*, QString>> plates{{b.plate, b.P}};
  ZoziRuvururJointClass* j = b.c->joint;
  ColumnEndPlateDataClass* cp = j->columnEndPlateData();
  // A face plate welded to the column has no bolts through it, so its width is not held to the
  // gauge. ValidateConnectColumnEndPlateBolts uses the same condition, and the two must stay in
  // step.
  if (j->needColumnEndPlate() && !(cp->needWeldToColumn() && cp->weldToColumn())) plates.emplace_back(cp, b.c->C);
  return plates;
}
bool OutsideFails(const BoltCheck& b) {
  // A short gauge fails by itself. Only when it is wide enough do the plates decide, each measured
  // against the gauge as entered.
  if (b.bolts->gauge() < OutsideGauge(b)) return true;
  for (const auto& [plate, name] : OutsidePlates(b))
    if (plate->width() < OutsidePlateNeed(b, b.bolts->gauge())) return true;
  return false;
}
QString OutsideMessage(const BoltCheck& b) {
  // When the entry is short, the plate widths are quoted for the least gauge that clears the
  // column. Entered 140, a face of 200 and an edge distance of 30 give a gauge of 230 and a plate
  // width of 290.
  const double gauge = std::max<double>(b.bolts->gauge(), OutsideGauge(b));
  QString text = b.c->J + QStringLiteral(" - The ") + b.S + QStringLiteral(" bolts pass outside ") + b.c->C +
                 QStringLiteral(", a closed section: the gauge must clear its ") +
                 (OnFlange(b) ? QStringLiteral("width ") : QStringLiteral("depth ")) + ConnectCeilText(OutsideFace(b)) +
                 QStringLiteral(" mm by the edge distance ") + ConnectCeilText(Dks(b)) +
                 QStringLiteral(" mm, and each plate the bolts pass through is the gauge plus that distance on both "
                                "sides wide.") +
                 kCRLF;
  // The entries short of it, together.
  QStringList entries;
  if (b.bolts->gauge() < OutsideGauge(b))
    entries << QStringLiteral("The ") + b.S + QStringLiteral(" bolt gauge should be more than or equal to ") +
                   ConnectCeilText(OutsideGauge(b)) + QStringLiteral(" mm");
  // Only the first entry carries "The" and "should be"; the later ones are shortened, so that the
  // joined list reads as one sentence.
  for (const auto& [plate, name] : OutsidePlates(b))
    if (plate->width() < OutsidePlateNeed(b, gauge))
      entries << (entries.isEmpty() ? QStringLiteral("The ") : QString()) + name +
                     QStringLiteral(" end plate width ") + (entries.isEmpty() ? QStringLiteral("should be ") : QString()) +
                     QStringLiteral("more than or equal to ") + ConnectCeilText(OutsidePlateNeed(b, gauge)) +
                     QStringLiteral(" mm");
  return text + entries.join(QStringLiteral(", ")) + QStringLiteral(".");
}
QString OutsideCorrect(const BoltCheck& b) {
  QString line;
  // Fixed before anything is changed, as the plate widths below follow from the new gauge and not
  // from the entered one.
  const double gauge = OutsideGaugeToUse(b);
  if (b.bolts->gauge() != gauge) {
    b.bolts->setGauge(static_cast<std::int32_t>(gauge));
    line = GaugeLine(b);
  }
  for (const auto& [plate, name] : OutsidePlates(b)) {
    const double need = OutsidePlateNeed(b, gauge);
    // Plates are only ever widened, so a correction for one bolt group cannot undo the width
    // another group needed on the same plate.
    if (plate->width() >= need) continue;
    // Plates are cut to the next 10 mm.
    plate->setWidth(static_cast<std::int32_t>(std::ceil(need / 10 - 1e-9) * 10));
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("The ") + name +
            QStringLiteral(" end plate width has been changed to ") + QString::number(plate->width()) +
            QStringLiteral(" mm.");
  }
  return line;
}

// Rows for the rafter's end plate. Once B0 holds for a closed column, the same gauge and width
// also satisfy B3, B4c, B4d, B4g and B4h. The B4 rows split by flange or web joint and by open or
// box column; the B5 rows keep inside bolts clear of the rafter's web, with B5b and B5c parted by
// whether the gauge reaches the rafter's width.
const BoltRow kRafterPlateRows[] = {
    {"B0", PassOutside, OutsideFails, OutsideMessage, OutsideCorrect, -1},
    GaugeRow("B1", "It should be more than "),
    {"B2",
     [](const BoltCheck& b) {
       // Channel and box columns have no B2 offset check. CHS is not excluded and is checked here.
       const SteelType k = b.c->col.kind;
       return Bolted(b) && k != CH && k != RHS && k != SHS;
     },
     [](const BoltCheck& b) { return b.bolts->offSet() < b.offsetNeed(); },
     [](const BoltCheck& b) { return OffsetMessage(b, QStringLiteral("It should be more than "), b.offsetNeed()); },
     [](const BoltCheck& b) {
       b.bolts->setOffSet(NextOffsetAbove(b.offsetNeed()));
       return OffsetLine(b);
     },
     -1},
    EdgeRow("B3"),
    GaugeBoundRow(
        "B4a", [](const BoltCheck& b) { return OnFlange(b) && !Box(b.c->col.kind) && b.across(); },
        [](const BoltCheck& b) { return b.c->col.width < b.bolts->gauge(); },
        [](const BoltCheck& b) { return GaugeIs(b, "bigger than ", b.c->C + QStringLiteral(" width")); }, false, false,
        FlangeRoom),
    GaugeBoundRow(
        "B4b", [](const BoltCheck& b) { return OnFlange(b) && !Box(b.c->col.kind) && Bolted(b); },
        [](const BoltCheck& b) { return b.edge() > b.c->col.width; },
        [](const BoltCheck& b) { return Close(b, b.c->C + QStringLiteral(" flange")); }, true, false, FlangeRoom),
    GaugeBoundRow(
        "B4c", [](const BoltCheck& b) { return OnFlange(b) && Box(b.c->col.kind) && b.across(); },
        [](const BoltCheck& b) { return b.c->col.width > b.bolts->gauge(); },
        [](const BoltCheck& b) { return GaugeIs(b, "smaller than ", b.c->C + QStringLiteral(" width")); }, false, true,
        BoxFlangeNeed),
    GaugeBoundRow(
        "B4d", [](const BoltCheck& b) { return OnFlange(b) && Box(b.c->col.kind) && b.across(); },
        [](const BoltCheck& b) { return b.bolts->gauge() - Dks(b) < b.c->col.width; },
        [](const BoltCheck& b) { return Close(b, b.c->C + QStringLiteral(" flange")); }, true, true, BoxFlangeNeed),
    GaugeBoundRow(
        "B4e", [](const BoltCheck& b) { return OnWeb(b) && !Box(b.c->col.kind) && b.across(); },
        [](const BoltCheck& b) { return b.bolts->gauge() > b.c->col.depth; },
        [](const BoltCheck& b) { return GaugeIs(b, "bigger than ", b.c->C + QStringLiteral(" depth")); }, true, false,
        WebRoomOf),
    GaugeBoundRow(
        "B4f", [](const BoltCheck& b) { return OnWeb(b) && !Box(b.c->col.kind) && Bolted(b); },
        [](const BoltCheck& b) { return b.edge() > b.c->col.depth - 2 * b.c->col.flangeThickness; },
        [](const BoltCheck& b) { return Close(b, b.c->C + QStringLiteral(" web")); }, true, false, WebRoomOf),
    GaugeBoundRow(
        "B4g", [](const BoltCheck& b) { return OnWeb(b) && Box(b.c->col.kind) && b.across(); },
        [](const BoltCheck& b) { return b.bolts->gauge() < b.c->col.depth; },
        [](const BoltCheck& b) { return GaugeIs(b, "smaller than ", b.c->C + QStringLiteral(" depth")); }, true, true,
        BoxWebNeed),
    GaugeBoundRow(
        "B4h", [](const BoltCheck& b) { return OnWeb(b) && Box(b.c->col.kind) && b.across(); },
        [](const BoltCheck& b) { return b.bolts->gauge() - Dks(b) < b.c->col.depth; },
        [](const BoltCheck& b) { return Close(b, b.c->C + QStringLiteral(" web")); }, true, true, BoxWebNeed),
    GaugeBoundRow(
        "B5a", [](const BoltCheck& b) { return Inside(b) && ISection(b.c->raf.kind); },
        [](const BoltCheck& b) { return b.bolts->gauge() < Dks(b) + b.c->raf.webThickness; },
        [](const BoltCheck& b) { return Close(b, b.c->R + QStringLiteral(" web")); }, true, true,
        [](const BoltCheck& b) { return Dks(b) + b.c->raf.webThickness; }),
    GaugeBoundRow(
        "B5b",
        [](const BoltCheck& b) { return Inside(b) && Channelish(b.c->raf.kind) && b.c->raf.width <= b.bolts->gauge(); },
        [](const BoltCheck& b) { return b.bolts->gauge() < b.c->raf.width + Dks(b); },
        [](const BoltCheck& b) { return Close(b, b.c->R + QStringLiteral(" web")); }, true, true,
        [](const BoltCheck& b) { return b.c->raf.width + Dks(b); }),
    GaugeBoundRow(
        "B5c",
        [](const BoltCheck& b) { return Inside(b) && Channelish(b.c->raf.kind) && b.c->raf.width > b.bolts->gauge(); },
        [](const BoltCheck& b) { return b.bolts->gauge() > b.c->raf.width - b.c->raf.webThickness - Dks(b); },
        [](const BoltCheck& b) { return Close(b, b.c->R + QStringLiteral(" web")); }, true, false,
        [](const BoltCheck& b) { return b.c->raf.width - b.c->raf.webThickness - Dks(b); }),
    {"B7", IntoColumnTop,
     [](const BoltCheck& b) { return b.c->joint->topBoltsBelowColumnTop() < ColumnTopNeed(b); },
     [](const BoltCheck& b) {
       // Zero or less means the bolts are level with the column's top or above it, so the sign is
       // turned to print a height: -15 reads as 15 mm above. A positive value is a real but short
       // end distance and gets the other wording.
       const double below = b.c->joint->topBoltsBelowColumnTop();
       return b.c->J + QStringLiteral(" - The Top bolts ") +
              (below <= 0 ? QStringLiteral("stand ") + ConnectCeilText(-below) + QStringLiteral(" mm above the top of ") +
                                b.c->C + QStringLiteral(", where no column backs them.")
                          : QStringLiteral("are too close to the top of ") + b.c->C + QStringLiteral(".")) +
              kCRLF + QStringLiteral("The ") + b.c->R + QStringLiteral(" distance should be more than or equal to ") +
              ConnectCeilText(RafterDistanceNeed(b) - 1e-9) + QStringLiteral(" mm.");
     },
     [](const BoltCheck& b) {
       RafterSteelDataClass* rafter = b.c->joint->rafterSteelData();
       // Rounded up to a whole millimetre so that the end distance is not lost again. The small
       // subtraction stops floating-point noise from turning an exact 115 into 116.
       rafter->setRafterDistance(std::ceil(RafterDistanceNeed(b) - 1e-9));
       return QStringLiteral("The ") + b.c->R + QStringLiteral(" distance has been changed to ") +
              QString::number(rafter->rafterDistance()) + QStringLiteral(" mm.");
     },
     32},
};

// The offset a CHS column needs so that the outer bolts clear its wall.
double ChsOffset(const BoltCheck& b) {
  // Here q is half the column depth plus half a bolt diameter, and g is half the gauge: the
  // sideways distance of a bolt from the column's centre line.
  const double q = (b.d() + b.c->col.depth) / 2, g = b.bolts->gauge() / 2.0;
  // Solves C3a's test for the offset. With q = 110, g = 70 and a need of 50 it gives sqrt(160² -
  // 70²) - 110, about 34, less than 50 because the round wall falls away from the bolts. The max
  // keeps the root real when g exceeds need + q; such a gauge clears the wall at any offset, and
  // C3a does not fail.
  return std::sqrt(std::max(0.0, std::pow(b.offsetNeed() + q, 2) - g * g)) - q;
}
bool ChsTwoOutside(const BoltCheck& b) { return b.c->col.kind == CHS && b.count() == bct_TwoOutside; }

// Rows for the column's end plate. C1 comes first because it can change the bolt count, on which
// the conditions of the later rows depend. C3a and C3b share the offset rule between them: two
// outside bolts on a CHS column take the first, other bolted groups the second.
const BoltRow kColumnPlateRows[] = {
    {"C1", [](const BoltCheck& b) { return b.c->col.kind == CHS && Bolted(b); },
     [](const BoltCheck& b) { return b.count() != bct_One && b.count() != bct_TwoOutside && b.count() != bct_Three; },
     [](const BoltCheck& b) {
       return b.c->J + QStringLiteral(" - The ") + b.S + QStringLiteral(" bolt Number off is not valid.") + kCRLF +
              QStringLiteral("It should be one of: One, Two Outside, Three.");
     },
     [](const BoltCheck& b) {
       // Two Outside is also the count that makes C3a, and not C3b, the offset rule for this
       // group.
       b.bolts->setBoltCountType(bct_TwoOutside);
       return QStringLiteral("The ") + b.S + QStringLiteral(" bolt Number off has been changed to Two Outside.");
     },
     -1},
    GaugeRow("C2", "It should be more than or equal to "),
    {"C3a", ChsTwoOutside,
     [](const BoltCheck& b) {
       // The same q and g as in ChsOffset. The two must change together, or the corrected offset
       // would no longer meet this test.
       const double q = (b.d() + b.c->col.depth) / 2, g = b.bolts->gauge() / 2.0;
       // The root is the slanting distance from the column's centre to the bolt; taking q off
       // leaves the clearance that must reach offsetNeed().
       return b.offsetNeed() > std::sqrt(g * g + std::pow(q + b.bolts->offSet(), 2)) - q;
     },
     [](const BoltCheck& b) {
       return OffsetMessage(b, QStringLiteral("It should be more than or equal to "), ChsOffset(b));
     },
     [](const BoltCheck& b) {
       b.bolts->setOffSet(NextOffsetAbove(ChsOffset(b)));
       return OffsetLine(b);
     },
     -1},
    {"C3b", [](const BoltCheck& b) { return Bolted(b) && !ChsTwoOutside(b); },
     [](const BoltCheck& b) {
       // Fails only when both are short. With a need of 50 and a column 200 wide, a gauge of 300
       // or more passes the column at the sides and any offset will do; a gauge of 280 with an
       // offset of 45 fails.
       return b.bolts->offSet() < b.offsetNeed() && b.bolts->gauge() < b.c->col.width + 2 * b.offsetNeed();
     },
     [](const BoltCheck& b) {
       return OffsetMessage(b, QStringLiteral("It should be more than or equal to "), b.offsetNeed());
     },
     [](const BoltCheck& b) {
       b.bolts->setOffSet(NextOffsetAbove(b.offsetNeed()));
       return OffsetLine(b);
     },
     -1},
    EdgeRow("C4"),
    GaugeBoundRow(
        "C5a", [](const BoltCheck& b) { return Inside(b) && ISection(b.c->col.kind); },
        [](const BoltCheck& b) { return b.bolts->gauge() < Dks(b) + b.c->col.webThickness; },
        [](const BoltCheck& b) { return Close(b, b.c->C + QStringLiteral(" web")); }, true, true,
        [](const BoltCheck& b) { return Dks(b) + b.c->col.webThickness; }),
    GaugeBoundRow(
        "C5b",
        [](const BoltCheck& b) { return Inside(b) && Channelish(b.c->col.kind) && b.c->col.width <= b.bolts->gauge(); },
        [](const BoltCheck& b) { return b.bolts->gauge() < BoxFlangeNeed(b); },
        [](const BoltCheck& b) { return Close(b, b.c->C + QStringLiteral(" web")); }, true, true, BoxFlangeNeed),
    GaugeBoundRow(
        "C5c", [](const BoltCheck& b) { return Inside(b) && b.c->col.kind == CH && b.c->col.width > b.bolts->gauge(); },
        [](const BoltCheck& b) { return b.bolts->gauge() > b.c->col.width - b.c->col.webThickness - Dks(b); },
        [](const BoltCheck& b) { return Close(b, b.c->C + QStringLiteral(" web")); }, true, false,
        [](const BoltCheck& b) { return b.c->col.width - b.c->col.webThickness - Dks(b); }),
    GaugeBoundRow(
        "C5e",
        [](const BoltCheck& b) {
          // A box column whose haunch is applied, but not at the bottom, skips this row. C5b
          // covers a gauge at or beyond the column's width, so this row's test is for a gauge that
          // is still within it.
          const HaunchSteelDataClass* h = b.c->joint->columnHaunchSteelData();
          return Inside(b) && Box(b.c->col.kind) && (!h->applyHaunch() || h->applyBottom());
        },
        [](const BoltCheck& b) { return b.c->col.width > b.bolts->gauge(); },
        [](const BoltCheck& b) {
          return b.c->J + QStringLiteral(" - The ") + b.S + QStringLiteral(" bolts are inside of ") + b.c->C +
                 QStringLiteral(" section.");
        },
        true, true, BoxFlangeNeed),
};

// B6: the two groups of a plate keep the least pitch between them.
bool GroupsApart(const ConnectJointCheck& c, const EndPlateDataClass* plate) {
  const BoltDataClass* top = c.joint->boltTopData();
  const BoltDataClass* bottom = c.joint->boltBottomData();
  // With one group absent there is nothing to keep apart.
  if (top->boltCountType() == bct_None || bottom->boltCountType() == bct_None) return true;
  const auto& p = plate->plateData;
  // Inside counts have a row of bolts further in from the plate's end, so the gap between the
  // groups starts at the second distance.
  const double et = ConnectInsideCount(top->boltCountType()) ? p.TopEndEdgeDistance2 : p.TopEndEdgeDistance;
  const double eb = ConnectInsideCount(bottom->boltCountType()) ? p.BottomEndEdgeDistance2 : p.BottomEndEdgeDistance;
  // The larger bolt governs when the groups differ, as it gives the greater pitch.
  const double d = std::max(ConnectJointCheck::Diameter(top), ConnectJointCheck::Diameter(bottom));
  // What is left of the depth between the two innermost rows: a plate of 500 with 120 taken at
  // each end leaves 260.
  if (plate->depth() - et - eb >= ConnectMinimumPitch(d, c.kM())) return true;
  return c.run->Problem(c.J + QStringLiteral(" - The Top and Bottom bolt groups are too close."), 40);
}

// A doubler plate long enough for its bolts; none under odd counts on an
// I-section column.
bool DoublerSide(const ConnectJointCheck& c, const BoltCheck& b, const DoublerPlateDataClass* plate, bool top) {
  // A side without bolts or without a doubler plate has nothing to check, and after an earlier
  // problem the run's state is passed on unchanged.
  if (!c.run->ok() || !Bolted(b) || !plate->toApply()) return c.run->ok();
  const auto& p = c.joint->rafterEndPlateData()->plateData;
  const double dkE = b.d() * c.kE();
  // A single bolt needs its own end distance only. Otherwise half the distance between the two
  // bolt rows is added: rows at 50 and 150 with an end distance of 30 need (150 - 50) / 2 + 30 =
  // 80.
  const double x = b.count() == bct_One ? dkE
                   : top                ? (p.TopEndEdgeDistance2 - p.TopEndEdgeDistance) / 2.0 + dkE
                                        : (p.BottomEndEdgeDistance2 - p.BottomEndEdgeDistance) / 2.0 + dkE;
  if (plate->plateLength() < x)
    return c.run->Problem(Close(b, QStringLiteral("doubler plate")) + kCRLF +
                              QStringLiteral("Doubler plate length should be more than or equal to ") +
                              ConnectCeilText(x) + QStringLiteral(" mm."),
                          44);
  const BoltCountTypeSet n = b.count();
  // These counts put a bolt on the centre line, where an I-section column has its web.
  if ((n == bct_One || n == bct_Three || n == bct_Five) && ISection(c.col.kind))
    return c.run->Problem(c.J + QStringLiteral(" - Can not apply ") + b.S +
                              QStringLiteral(" doubler plate when number of Top bolts is 1, 3 or 5."),
                          44);
  return true;
}

bool RunGroups(const ConnectJointCheck& c, EndPlateDataClass* plate, const QString& P, std::span<const BoltRow> rows) {
  // One view for each group over the same plate, so a width corrected for the top bolts is already
  // in place when the bottom bolts are checked.
  const BoltCheck top{&c, c.joint->boltTopData(), plate, QStringLiteral("Top"), P};
  const BoltCheck bottom{&c, c.joint->boltBottomData(), plate, QStringLiteral("Bottom"), P};
  RunCheckTable<BoltCheck>(*c.run, top, rows, 40);
  RunCheckTable<BoltCheck>(*c.run, bottom, rows, 41);
  // The groups are compared only after both tables have passed, since corrections there can alter
  // the diameters' partners: counts, offsets and plate sizes.
  if (!c.run->ok()) return false;
  // B6 is the rafter end plate's, or the column end plate's on a simple joint.
  EndPlateDataClass* p = c.joint->jointType() == jt_Simple ? static_cast<EndPlateDataClass*>(c.joint->columnEndPlateData())
                                                           : static_cast<EndPlateDataClass*>(c.joint->rafterEndPlateData());
  return GroupsApart(c, p);
}

}  // namespace

bool ValidateConnectRafterEndPlateBolts(const ConnectJointCheck& c) {
  ZoziRuvururJointClass* j = c.joint;
  // No rafter end plate, or one welded to the column, means no bolts to check here. The result is
  // then whatever the run already held.
  if (!c.run->ok() || !j->needRafterEndPlate() || j->rafterEndPlateData()->weldToColumn()) return c.run->ok();
  // The doubler plates are reached only after the bolt groups have passed, as their length is
  // judged from those bolts.
  if (!RunGroups(c, j->rafterEndPlateData(), c.R, kRafterPlateRows) || !j->needDoublerPlate()) return c.run->ok();
  const BoltCheck top{&c, j->boltTopData(), j->rafterEndPlateData(), QStringLiteral("Top"), c.R};
  const BoltCheck bottom{&c, j->boltBottomData(), j->rafterEndPlateData(), QStringLiteral("Bottom"), c.R};
  // The return values can be dropped because the run keeps the state: if the top side fails, the
  // bottom call returns at once, and ok() below reports it.
  DoublerSide(c, top, j->doublerPlateTopData(), true);
  DoublerSide(c, bottom, j->doublerPlateBottomData(), false);
  return c.run->ok();
}

bool ValidateConnectColumnEndPlateBolts(const ConnectJointCheck& c) {
  ZoziRuvururJointClass* j = c.joint;
  ColumnEndPlateDataClass* cp = j->columnEndPlateData();
  // The plate counts as welded only when both weld flags are set; with just one of them its bolts
  // are still checked.
  if (c.run->ok() && j->needColumnEndPlate() && !(cp->needWeldToColumn() && cp->weldToColumn()))
    RunGroups(c, cp, c.C, kColumnPlateRows);
  return c.run->ok();
}
