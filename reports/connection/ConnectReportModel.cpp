/*
 * Turns connection members into the views the calculation report prints. ConnectReportModelViews
 * picks the run's members, designs those that are due to print and have no current design, then
 * has ConnectReportMemberView read each one. That function gathers sections, case actions and
 * ratios per joint, with CheckRows filling the check table through RowBuilder and JointChanges
 * listing entries to alter. Design has to come first, because the figures are read out when the
 * view is built. Pictures and click results stay callbacks holding pointers to the member and
 * joint, so these must outlive the view. Cases and joints are numbered from 1 throughout.
 */
#include "ConnectReportModel.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "ConnectColumnWebChecks.h"
#include "ConnectDesignSupport.h"
#include "ConnectJointDrawing.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "ReactioData.h"
#include "SteelDataFromComp.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "StiffenerData.h"
#include "VeskBolt.h"
#include "ValidateConnectEntries.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskReportPage.h"
#include "VeskWeld.h"
#include "WeldData.h"
#include "ConnectYieldLineForms.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace {

using Record = ZoziRuvururCalculationRecordSaveDataType;

// Rounds to the nearest whole number, halves away from zero, so 9.5 prints as "10" and 9.4 as "9".
QString Num(double v) { return QString::number(std::lround(v)); }

// Starts from the answer for no section and fills in what the steel data can give. The view is
// marked known only where a material size exists; otherwise unknownWhy holds the sentence
// explaining the gap.
ConnectReportSection SectionOf(const SteelDataClass* steel, const QString& heading) {
  ConnectReportSection v;
  v.heading = heading;
  v.unknownWhy = QStringLiteral("Section = none selected");
  if (!steel) return v;
  // Steel taken from another member can name a mark that does not exist. That reason replaces
  // "none selected", and the rest of the function still runs.
  if (const auto* link = dynamic_cast<const SteelDataFromCompClass*>(steel); link && link->markNotFound())
    v.unknownWhy = QStringLiteral("Member = ") + link->markName() + QStringLiteral(" is missing");
  const ConnectSection s = ConnectSectionOf(steel);
  switch (s.kind) {
    case ZPR:
      v.steelType = QStringLiteral("ZPR");
      break;
    case CPR:
      v.steelType = QStringLiteral("CPR");
      break;
    case LSB:
      v.steelType = QStringLiteral("LSB");
      break;
    case TH:
      v.steelType = QStringLiteral("TH");
      break;
    default:
      break;
  }
  // The properties come from the library size, so without one they keep the view's defaults. The
  // yield stress below does not depend on it: it comes from ConnectSectionOf and is set either
  // way.
  if (const SteelMaterialSizeClass* z = steel->materialSize()) {
    v.known = true;
    v.area = z->sizeData.csa;
    v.Ixx = z->Ixx_u();
    v.Zxx = z->Zxx_u();
    v.Sxx = z->Sxx_u();
    v.Rxx = z->sizeData.Rxx;
    v.J = z->Jxy_u();  // the torsion constant, 10^3 mm^4 in the library
    v.Iw = z->Iw_u();
    v.E = z->sizeData.ymod;
    v.Iyy = z->Iyy_u();
    v.Zyy = z->Zyy_u();
    v.Syy = z->Syy_u();
    v.ZyyL = z->ZeyL_u();
    v.ZyyR = z->ZeyR_u();
    v.Ryy = z->Ryy();
  }
  v.Fy = s.fy;
  return v;
}

// No weld data, a weld not applied and a weld without a type all read "No Weld". The butt style is
// tested before the size is used, since a full penetration weld prints no size; a fillet of size 6
// reads "Fillet weld = 6mm all round".
QString WeldText(const WeldDataClass* w) {
  if (!w || !w->toApply() || !w->weld()) return QStringLiteral("No Weld");
  if (w->weld()->style() == wst_FSButt) return QStringLiteral("Full penetration Butt Weld");
  return QStringLiteral("Fillet weld = ") + QString::number(w->size()) + QStringLiteral("mm all round");
}

// Gives 0 both for a missing bolt group and for a group with no bolt chosen, so labels can be
// built without testing either.
int BoltDiameter(const BoltDataClass* b) { return b && b->bolt() ? b->bolt()->diameter() : 0; }

// The side of a cap plate: by weld or by bolts.
QString CapSideText(const CapPlateDataClass* side) {
  // A side without data adds nothing to the label. For the others, weldTo decides the wording, and
  // RowBuilder::CapPlate tests the same flag to choose the ratio, so the two must stay in step.
  if (!side) return QString();
  if (side->weldTo())
    return QStringLiteral(" Weld (") + QString::number(side->weldData() ? side->weldData()->size() : 0) +
           QStringLiteral(" mm  ") + (side->weldData() ? side->weldData()->weldName() : QString()) +
           QStringLiteral(") f/Fw =>");
  const BoltDataClass* b = side->boltData();
  return QStringLiteral(" bolts (") + QString::number(b ? b->numberOfBolts() : 0) + QStringLiteral(" of ") +
         (b ? b->boltBLName() : QString()) + QStringLiteral("   f/Fw =>");
}

// Builds the check table for one joint, a row at a time, into the caller's list. The case records
// are collected once in the constructor, and each row gets one cell per record in that order,
// which is what keeps the table's columns lined up with the design cases. It holds references and
// pointers into the joint, so it is meant to live no longer than the call that builds the table.
class RowBuilder {
 public:
  RowBuilder(const ZoziRuvururMemberClass& m, const ZoziRuvururJointClass& j, QList<ConnectReportRow>& rows)
      : m(m), j(j), rows(rows) {
    // A joint without calculation data leaves the record list empty. Rows added then still carry
    // their labels but have no cells.
    const ZoziRuvururCalculationDataClass* data = j.calculationData();
    for (int i = 1; data && i <= data->numberOfData(); ++i) records.append(&data->GetData(i)->recordData);
  }

  // The callable receives each case's record and an empty cell and fills in the value. The kind is
  // stored on each cell, not on the row.
  template <class Value>
  void Row(const QString& label, ConnectResultTypeSet kind, Value value) {
    ConnectReportRow row;
    row.label = label;
    for (const Record* r : records) {
      ConnectReportCell cell;
      cell.kind = kind;
      value(*r, cell);
      row.cells.append(cell);
    }
    rows.append(row);
  }
  // A check ratio of the record, marked when a minimum action was used.
  void Ratio(const QString& label, ConnectResultTypeSet kind, double Record::*ratio, bool Record::*minimum = nullptr,
             bool Record::*notChecked = nullptr) {
    // The ratio and its two flags are passed as pointers to record fields, so one lambda serves
    // any check. A null flag pointer means that the check has no such flag. Where the notChecked
    // flag is set, the stored ratio is ignored and not-a-number takes its place.
    Row(label, kind, [&](const Record& r, ConnectReportCell& c) {
      // A value that is no number prints "not checked".
      c.value = notChecked && r.*notChecked ? std::numeric_limits<double>::quiet_NaN() : r.*ratio;
      // The mark is set per case: in one row, a case governed by the minimum action can carry it
      // while its neighbour does not.
      c.minimum = minimum && r.*minimum;
      c.counts = ConnectRatioCounts(r, ratio);
    });
  }
  // Whether every case takes the ratio as information only.
  bool InformationOnly(double Record::*ratio) const {
    // The test for an empty list matters: none_of is true over no records, so a joint without
    // cases would otherwise count as information only and its label could read as applied.
    return !records.isEmpty() &&
           std::none_of(records.begin(), records.end(), [&](const Record* r) { return ConnectRatioCounts(*r, ratio); });
  }
  // A check the record holds beside the table's own, printed where any case
  // made it or could not make it, so that no ratio the design judged and no
  // check it left out is missing.
  void Extra(const QString& label, ConnectResultTypeSet kind, double Record::*ratio,
             bool Record::*notChecked = nullptr, bool Record::*minimum = nullptr) {
    // One case is enough to print the row for all of them: ratios of 0, 0.42 and 0 give a row with
    // three cells. The 1e-6 threshold keeps rounding residue from counting as a check. The flag
    // parameters here come as notChecked, then minimum, the reverse of Ratio; both have the same
    // type, so the compiler would not catch a swap.
    if (std::any_of(records.begin(), records.end(), [&](const Record* r) {
          return std::fabs(r->*ratio) > 1e-6 || (notChecked && r->*notChecked);
        }))
      Ratio(label, kind, ratio, minimum, notChecked);
  }
  // A case takes the group either in tension or in shear, and the flag decides which row gets the
  // ratio. With the flag set and a tension ratio of 0.80, the shear row holds 0, which prints
  // "-.-", and the tension row holds 0.80. The minimum mark follows the same choice: the shear
  // minimum goes with shear, the moment minimum with tension.
  void Bolts(const QString& label, const QString& tensionLabel, bool Record::*inTension) {
    Row(label, crt_BoltShear, [&](const Record& r, ConnectReportCell& c) {
      c.value = r.*inTension ? 0 : r.BoltShear;
      c.minimum = !(r.*inTension) && r.IsMinShear;
    });
    Row(tensionLabel, crt_BoltTension, [&](const Record& r, ConnectReportCell& c) {
      c.value = r.*inTension ? r.BoltTension : 0;
      c.minimum = r.*inTension && r.IsMinMoment;
    });
  }
  // Adds three rows: the plate in tension, then its column side, then its rafter side. The
  // tensionEnd text only closes the first label, as the table uses a different ending depending on
  // where the cap plate is printed. A joint without cap plate data adds no row.
  void CapPlate(const QString& tensionEnd, const QString& rafter, const QString& column) {
    const RafterCapPlateDataClass* cap = j.rafterCapPlateData();
    if (!cap) return;
    Ratio(rafter + QStringLiteral(" Cap Plate (") + QString::number(cap->width()) + QStringLiteral("x") +
              QString::number(cap->thickness()) + QStringLiteral(") tension             - f/Ft") + tensionEnd,
          crt_CapPlateTension, &Record::CapPlateTension, &Record::IsMinMoment);
    // The one flag picks both the kind and the record field for this side, so a welded side never
    // shows a bolt ratio. A side without data is treated as bolted.
    const bool colWeld = cap->columnData() && cap->columnData()->weldTo();
    Ratio(column + CapSideText(cap->columnData()), colWeld ? crt_CapPlateColumnWeldShear : crt_CapPlateColumnBoltShear,
          colWeld ? &Record::CapPlateColumnWeldShear : &Record::CapPlateColumnBoltShear, &Record::IsMinShear);
    const bool rafWeld = cap->rafterData() && cap->rafterData()->weldTo();
    Ratio(rafter + CapSideText(cap->rafterData()), rafWeld ? crt_CapPlateRafterWeldShear : crt_CapPlateRafterBoltShear,
          rafWeld ? &Record::CapPlateRafterWeldShear : &Record::CapPlateRafterBoltShear, &Record::IsMinShear);
  }

  // What the cases' T-stubs (or the web) took their capacities from, named
  // once where they agree: " (T-stub mode 2, 537.4 kN)".
  QString Taken(const std::function<QString(const Record&)>& name) const {
    // Collects the distinct names in case order and skips empty ones. Cases naming A, A and B give
    // " (A / B)"; if no case has a name the result is empty, brackets included, so it can be
    // appended to a label as it is.
    QStringList names;
    for (const Record* r : records)
      if (const QString n = name(*r); !n.isEmpty() && !names.contains(n)) names << n;
    return names.isEmpty() ? QString() : QStringLiteral(" (") + names.join(QStringLiteral(" / ")) + QStringLiteral(")");
  }
  QString Taken(ConnectTStubTaken Record::*tstub) const {
    return Taken([tstub](const Record& r) { return ConnectTStubLabel(r.*tstub); });
  }

  // A row reading "not checked" for each check the joint needs that a case
  // did not make.
  void NotMade() {
    // Each bit stands for one check that was left out. Merging the bits of all cases first gives
    // each missing check one row, however many cases lack it.
    std::uint32_t all = 0;
    for (const Record* r : records) all |= r->ChecksNotMade;
    // The loop walks all 32 bits and stops because shifting the top bit out of the unsigned value
    // leaves 0. A signed type would not give that ending.
    for (std::uint32_t bit = 1; bit; bit <<= 1) {
      // Bits that are not set, and bits without a name, add no row.
      const QString name = (all & bit) ? ConnectChecksNotMadeNames(bit).value(0) : QString();
      if (name.isEmpty()) continue;
      Row(name.left(1).toUpper() + name.mid(1) + QStringLiteral(" ="), crt_None,
          [bit](const Record& r, ConnectReportCell& c) {
            // Only the cases that lack the check get not-a-number. If case 1 has the bit and case
            // 2 does not, the row reads "not checked" and then "-.-".
            c.value = (r.ChecksNotMade & bit) ? std::numeric_limits<double>::quiet_NaN() : 0.0;
          });
    }
  }

  const ZoziRuvururMemberClass& m;
  const ZoziRuvururJointClass& j;
  QList<ConnectReportRow>& rows;
  // These point at the records inside the joint's calculation data, one per case. Designing the
  // joint again while the builder is in use could leave them pointing at replaced data.
  QList<const Record*> records;
};

// The order of the calls is the order of the printed rows. Ratio, Bolts and CapPlate rows depend
// on which parts the joint has, while Extra rows depend on what the records hold, so one joint's
// table can change length between designs.
void CheckRows(const ZoziRuvururMemberClass& m, const ZoziRuvururJointClass& j, QList<ConnectReportRow>& rows) {
  RowBuilder b(m, j, rows);
  const JointTypeSet t = j.jointType();
  const QString rafter = j.rafterDescription(), column = m.columnDescription();
  const ColumnEndPlateDataClass* base = j.columnEndPlateData();
  // True only for a column end with a circular plate. It changes the bolt labels here, and further
  // down makes the plate's size read as a diameter instead of a width.
  const bool round = j.jointType() == jt_Simple && base && base->plateShape() == pst_Circle;
  if (j.needWeldedRafter() && j.needWeldedRafFlange())
    b.Ratio(rafter + QStringLiteral(" Flange ") + WeldText(j.rafterSteelData()->flangeWeldData()), crt_FlangeWeld,
            &Record::FlangeWeld, &Record::IsMinMoment);
  if (j.needWeldedRafter() && j.needWeldedRafWeb())
    b.Ratio(QStringLiteral("Web ") + WeldText(j.rafterSteelData()->webWeldData()), crt_WebWeld, &Record::WebWeld);
  // Bolt ratios the design worked out count in the joint's maximum: their
  // rows print even where the joint's own parts show no bolts.
  const bool boltsDesigned =
      j.connectionType() != ct_Cleat && std::any_of(b.records.begin(), b.records.end(), [](const Record* r) {
        // One case with either ratio is enough. Cleats are left out because their bolt shear is
        // printed on the cleat's own row further down.
        return std::fabs(r->BoltShear) > 1e-6 || std::fabs(r->BoltTension) > 1e-6;
      });
  const BoltTopDataClass* top = j.boltTopData();
  // Even where the design worked out bolt ratios, the row needs a group with bolts in it, since
  // the label states their number and diameter, such as "4 off 20 Dia)".
  if (((j.needBolts() && j.needTopBolts()) || boltsDesigned) && top && top->numberOfBolts() > 0) {
    const QString bolts = QString::number(top->numberOfBolts()) + QStringLiteral(" off ") +
                          QString::number(BoltDiameter(top)) + QStringLiteral(" Dia)");
    if (round)
      b.Bolts(rafter + QStringLiteral(" Bolts (") + bolts + QStringLiteral(" Bolts in Shear ="),
              QStringLiteral("Tension ="), &Record::TopBoltInTension);
    else
      b.Bolts(rafter + QStringLiteral(" Top Bolts (") + bolts + QStringLiteral("in Shear ="),
              QStringLiteral(" Tension ="), &Record::TopBoltInTension);
  }
  const BoltBottomDataClass* bottom = j.boltBottomData();
  if ((j.needBottomBolts() || boltsDesigned) && bottom && bottom->numberOfBolts() > 0)
    b.Bolts(rafter + QStringLiteral(" Bottom Bolts(") + QString::number(bottom->numberOfBolts()) +
                QStringLiteral(" off ") + QString::number(BoltDiameter(bottom)) + QStringLiteral(" Dia) in Shear ="),
            rafter + QStringLiteral("Tension ="), &Record::BottomBoltInTension);
  // The bolt checks the design makes besides shear and tension.
  b.Extra(QStringLiteral("Bolt ply bearing ="), crt_BoltBearing, &Record::BoltBearing, &Record::BoltBearingNotChecked);
  b.Extra(QStringLiteral("Bolts in shear and tension ="), crt_BoltShear, &Record::BoltCombined);
  b.Extra(QStringLiteral("Friction bolts slip ="), crt_BoltShear, &Record::BoltSlip);
  // Decides where the cap plate rows go: here, ahead of the end plate, or after the column's rows
  // further down. The later call tests the negation of this flag, so the rows are printed once.
  // Without top bolt data they take the later place.
  const bool capFirst =
      j.needCapPlate() && top && top->boltCountType() != bct_None && top->boltCountType() != bct_TwoInside;
  if (capFirst) b.CapPlate(QStringLiteral(" =>"), rafter, column);
  if (j.needRafterEndPlate()) {
    const RafterEndPlateDataClass* p = j.rafterEndPlateData();
    // The label names the plate's size and, through Taken, what the T-stubs took their capacity
    // from. A case whose flexure could not be checked prints so in its own column while the other
    // cases keep their ratios.
    b.Ratio(rafter + QStringLiteral(" end plate (") + QString::number(p->thickness()) + QStringLiteral(" thk x ") +
                QString::number(p->width()) + QStringLiteral(" Width) Flexure") + b.Taken(&Record::EndPlateTStub) +
                QStringLiteral(" ="),
            crt_EndPlateFlexure, &Record::EndPlateFlexure, &Record::IsMinMoment, &Record::EndPlateFlexureNotChecked);
    b.Ratio(QStringLiteral("Shear ="), crt_EndPlateShear, &Record::EndPlateShear, &Record::IsMinShear);
  }
  const ColumnSteelDataClass* col = m.columnSteelData();
  // At the apex the column's welds have ratios of their own; at a column
  // end the column is the member the weld checks take.
  const bool apex = t == jt_ApexSquare || t == jt_ApexEqual;
  if (j.needWeldedColFlange())
    b.Ratio(column + QStringLiteral(" Flange ") + WeldText(col ? col->flangeWeldData() : nullptr), crt_FlangeWeld,
            apex ? &Record::ColumnEndPlateFlangeWeld : &Record::FlangeWeld, &Record::IsMinMoment);
  if (j.needWeldedColWeb()) {
    // The text is put together here and not by WeldText because a web fillet does not read "all
    // round". The conditions for "No Weld" are the same, with missing column data added.
    const WeldDataClass* w = col ? col->webWeldData() : nullptr;
    const QString text = !w || !w->toApply() || !w->weld() ? QStringLiteral("No Weld")
                         : w->weld()->style() == wst_FSButt
                             ? QStringLiteral("Full penetration Butt Weld")
                             : QStringLiteral("Fillet weld = ") + QString::number(w->size()) + QStringLiteral("mm ");
    b.Ratio(column + QStringLiteral(" web ") + text, crt_WebWeld, apex ? &Record::ColumnEndPlateWebWeld : &Record::WebWeld);
  }
  // An I column's web and flange rows; a hollow column's face has its own.
  if (j.jointType() == jt_Flange && ConnectSectionOf(m.columnSteelDataToApply()).isI()) {
    const ZoziRuvururCalculationDataClass* d = j.calculationData();
    const StiffenerDataClass* st = j.stiffenerData();
    // The stiffener ratios print as the design gave them, needed or not; the
    // unstiffened flange's is information once its stiffeners are applied.
    const QString applied = QStringLiteral(" - applied");
    // A flange outside its T-stub's range says nothing of what it needs.
    const bool flangeNotChecked = std::any_of(b.records.begin(), b.records.end(),
                                              [](const Record* r) { return r->ColumnFlangeNotChecked; });
    // The wording rests on the largest value over the cases, with an unchecked flange taking
    // precedence. A maximum of 0 or less reads "NOT required"; a maximum of 0.4 reads "required",
    // and gains " - applied" once every case takes the ratio as information only.
    b.Ratio(column + (flangeNotChecked ? QStringLiteral(" Web tension stiffeners (flange bending not checked)")
                      : d->maxColumnWebTensStiffener() <= 0 ? QStringLiteral(" Web tension stiffener NOT required")
                                                            : QStringLiteral(" Web stiffeners required")) +
                (d->maxColumnWebTensStiffener() > 0 && b.InformationOnly(&Record::ColumnWebTensStiffener) ? applied
                                                                                                          : QString()),
            crt_WebTensStiffener, &Record::ColumnWebTensStiffener, nullptr, &Record::ColumnFlangeNotChecked);
    // This figure is read the opposite way to the other ratios: a maximum of 0.8 gives "required",
    // and 1 or above gives "NOT required". The plate size is added under the same condition, so
    // the two tests have to change together.
    QString comp = d->maxColumnWebCompStiffener() < 1 ? QStringLiteral("Web Compression stiffeners required ")
                                                      : QStringLiteral("Web Compression stiffeners NOT required");
    if (d->maxColumnWebCompStiffener() < 1 && st)
      comp += QStringLiteral("(") + QString::number(st->plateDepth()) + QStringLiteral(" x ") +
              QString::number(st->plateThickness()) + QStringLiteral(")");
    b.Ratio(column + QStringLiteral(" ") + comp, crt_WebCompStiffener, &Record::ColumnWebCompStiffener);
    b.Ratio(column + QStringLiteral(" ") +
                (d->maxWebTension() <= 0 ? QStringLiteral("Web tension Stress Regions overlap - but f/F ok")
                                         : QStringLiteral("Web tension Stress Regions overlap - apply stiffeners")),
            crt_WebTension, &Record::WebTension);
    const DoublerPlateTopDataClass* doubler = j.doublerPlateTopData();
    // The order of the choices matters. An unchecked flange comes first, as nothing can then be
    // said about doublers; next a required doubler with its thickness; and only then does the
    // connection type choose between the two remaining texts. The ratio shown is the same in all
    // four cases.
    const QString doublerText = flangeNotChecked ? QStringLiteral("Doubler Plates (flange bending not checked)")
                                : d->doublePlatesRequired() ? QStringLiteral("Doubler Plate thickness of ") +
                                                                QString::number(doubler ? doubler->thickness() : 0) +
                                                                QStringLiteral(" mm required")
                                : j.connectionType() == ct_Welded ? QStringLiteral("Localised web tension Check")
                                                                  : QStringLiteral("Doubler Plates NOT required");
    b.Ratio(column + QStringLiteral(" ") + doublerText + b.Taken(&Record::ColumnFlangeTStub), crt_ColTensionFlange,
            &Record::StiffenedColTensFlange, nullptr,
            &Record::ColumnFlangeNotChecked);
    // No row is printed when no case has a value above 0. From there, 1 is the limit and still
    // passes: 0.85 and 1.0 read "NOT Required", while 1.2 reads "Required".
    if (d->maxColumnWebDiagStiffener() > 0)
      b.Ratio(column + QStringLiteral(" ") +
                  (d->maxColumnWebDiagStiffener() <= 1
                       ? QStringLiteral("Diagonal Web Stiffener NOT Required (Web Shear f/F)")
                       : QStringLiteral("Diagonal Web Stiffener Required") +
                             (b.InformationOnly(&Record::ColumnWebDiagStiffener) ? applied : QString())),
              crt_WebDiagStiffener, &Record::ColumnWebDiagStiffener);
  }
  if (j.needCapPlate() && !capFirst) b.CapPlate(QStringLiteral(" ="), rafter, column);
  b.Extra(QStringLiteral("Cap plate bolt ply bearing ="), crt_ColumnCapBoltShear, &Record::CapPlateBearing);
  // The column end plate of a bolted apex or mitred knee joint, once, with
  // its own size and ratios (the column's welds to it are the rows above).
  if (apex && j.needColumnEndPlate()) {
    // The plate data may be missing here; the label then shows 0 for thickness and width, and the
    // ratios still print.
    const ColumnEndPlateDataClass* p = j.columnEndPlateData();
    const QString size = QString::number(p ? p->thickness() : 0) + QStringLiteral(" thk x ") +
                         QString::number(p ? p->width() : 0) + QStringLiteral(" Width)");
    b.Ratio(column + QStringLiteral(" end plate (") + size + QStringLiteral(" Flexure") +
                b.Taken(&Record::ColumnEndPlateTStub) + QStringLiteral(" ="),
            crt_EndPlateFlexure,
            &Record::ColumnEndPlateFlexure, &Record::IsMinMoment, &Record::ColumnEndPlateFlexureNotChecked);
    b.Ratio(column + QStringLiteral(" end plate Shear ="), crt_EndPlateShear, &Record::ColumnEndPlateShear,
            &Record::IsMinShear);
  }
  b.Extra(column + QStringLiteral(" Diagonal Web Stiffener (strut) ="), crt_WebDiagStiffener, &Record::DiagonalStiffener);
  // These rest on the flange force of the moment, the Cl 9.1.4 minimum where
  // it governs.
  // The web's row names the form or the mechanism its capacity came from.
  const QString web = b.Taken([](const Record& r) { return ConnectWebBendingLabel(r); });
  // Taken returns its text as " (name)". Dropping the first two characters leaves "name)", whose
  // bracket closes the one opened in this label, giving "(yield lines, name) =". With no name the
  // label closes the bracket itself: "(yield lines) =".
  b.Extra(column + QStringLiteral(" Web bending (yield lines") + (web.isEmpty() ? QString() : QStringLiteral(", ") + web.mid(2)) +
              (web.isEmpty() ? QStringLiteral(") =") : QStringLiteral(" =")),
          crt_ColTensionFlange, &Record::ColumnWebBending, nullptr, &Record::IsMinMoment);
  b.Extra(column + QStringLiteral(" Face under the ") + rafter + QStringLiteral(" flanges ="), crt_ColTensionFlange,
          &Record::ColumnFaceYield, nullptr, &Record::IsMinMoment);
  b.Extra(rafter + QStringLiteral(" Flange effective width on the face ="), crt_ColTensionFlange,
          &Record::ColumnFaceWidth, nullptr, &Record::IsMinMoment);
  b.Extra(column + QStringLiteral(" Compression stiffener welds ="), crt_WebCompStiffener, &Record::CompStiffenerWelds);
  b.Extra(column + QStringLiteral(" Diagonal stiffener welds ="), crt_WebDiagStiffener, &Record::DiagStiffenerWelds);
  b.Extra(column + QStringLiteral(" Tension stiffener welds ="), crt_ColTensionFlange, &Record::TensStiffenerWelds);
  b.Extra(QStringLiteral("Haunch to ") + rafter + QStringLiteral(" weld ="), crt_WebWeld, &Record::RafterHaunchWeld);
  b.Extra(QStringLiteral("Haunch to ") + column + QStringLiteral(" weld ="), crt_WebWeld, &Record::ColumnHaunchWeld);
  // A column end's own plate; a rafter joint's column plate has the rows
  // above, or the face's.
  if (t == jt_Simple && j.needColumnEndPlate() && base) {
    // The size text brings its own closing bracket, so the labels using it open one and do not
    // close it. A round plate gives, for example, "20 thk x 300 Dia)".
    const QString size = QString::number(base->thickness()) + QStringLiteral(" thk x ") +
                         (round ? QString::number(base->diameter()) + QStringLiteral(" Dia")
                                : QString::number(base->width()) + QStringLiteral(" Width")) +
                         QStringLiteral(")");
    // At a column end the plain end plate fields of the record belong to the column's plate. At
    // other joints the same fields are printed as the rafter's plate, and JointChanges makes the
    // same distinction.
    b.Ratio(column + QStringLiteral(" End Plate Flexure (") + size + b.Taken(&Record::EndPlateTStub), crt_EndPlateFlexure,
            &Record::EndPlateFlexure, &Record::IsMinMoment, &Record::EndPlateFlexureNotChecked);
    b.Ratio(column + QStringLiteral(" End Plate Direct Shear (") + size, crt_EndPlateShear, &Record::EndPlateShear,
            &Record::IsMinShear);
    b.Extra(column + QStringLiteral(" Base plate bearing on the concrete ="), crt_EndPlateFlexure,
            &Record::BasePlateBearing);
    b.Extra(column + QStringLiteral(" Base plate bending over the bearing ="), crt_EndPlateFlexure,
            &Record::BasePlateCompressionFlexure);
  }
  if (j.connectionType() == ct_Cleat && (t == jt_Simple || t == jt_Flange || t == jt_Web)) {
    const ConnectSection c = ConnectSectionOf(j.cleatSteelData());
    // The dimensions are rounded to whole numbers for the label, and a cleat without data shows a
    // length of 0. The ratio on this row is the bolt shear, which is why the bolt group rows above
    // leave cleat joints out.
    b.Ratio(QStringLiteral("Cleat  (") + Num(c.tf) + QStringLiteral(" thk x ") + Num(c.B) +
                QStringLiteral(" Width x length of ") +
                Num(j.cleatSteelData() ? j.cleatSteelData()->cleatLength() : 0) + QStringLiteral(" mm)"),
            crt_BoltShear, &Record::BoltShear, &Record::IsMinShear);
    b.Extra(column + QStringLiteral(" cleat bolts in Shear ="), crt_BoltShear, &Record::CleatColumnBoltShear);
    b.Extra(column + QStringLiteral(" cleat bolt ply bearing ="), crt_BoltBearing, &Record::CleatColumnBoltBearing);
    b.Extra(QStringLiteral("Cleat leg shear yield ="), crt_BoltShear, &Record::CleatLegShear);
    b.Extra(QStringLiteral("Cleat leg net section shear ="), crt_BoltShear, &Record::CleatLegNetShear);
    b.Extra(QStringLiteral("Cleat leg block shear ="), crt_BoltShear, &Record::CleatLegBlockShear);
    b.Extra(QStringLiteral("Cleat to ") + column + QStringLiteral(" weld ="), crt_CleatWeldColumn,
            &Record::CleatColumnWeld);
    b.Extra(QStringLiteral("Cleat to ") + rafter + QStringLiteral(" weld ="), crt_CleatWeldRafter,
            &Record::CleatRafterWeld);
  }
  // Comes last, so that the checks left out close the table after every ratio that was made.
  b.NotMade();
}

// What the user can change where a check fails, or where a form's range
// leaves a check not made, each naming the entry and its page.
QStringList JointChanges(const ZoziRuvururMemberClass& m, const ZoziRuvururJointClass& j, double allowable) {
  // Goes through the cases and turns each failing or unmade check into a line telling the user
  // which entry to alter. A joint without data, or with nothing to change, gives an empty list.
  QStringList out;
  const ZoziRuvururCalculationDataClass* data = j.calculationData();
  const auto add = [&](const QString& line) {
    // Several cases often fail the same check and would produce the same sentence, so a line is
    // added only once. Order of first appearance is kept.
    if (!out.contains(line)) out << line;
  };
  const QString column = m.columnDescription(), rafter = j.rafterDescription();
  // The record's plain end plate ratio is the column's plate at a column end and the rafter's at
  // other joints, so the page named has to follow the joint type.
  const QString plate = j.jointType() == jt_Simple ? column : rafter;
  // The bits of ChecksNotMade that concern column web bending. Other unmade checks give no
  // suggestion here, though NotMade still prints them.
  constexpr std::uint32_t web = cnm_WebPatchBeta | cnm_WebPatchAspect | cnm_WebPlateBeta | cnm_WebSlenderness | cnm_WebYield;
  for (int i = 1; data && i <= data->numberOfData(); ++i) {
    const ZoziRuvururCalculationRecordClass* record = data->GetData(i);
    const Record& r = record->recordData;
    // Any case without bottom bolts in tension is sent to the top bolt page, including one where
    // neither group is in tension.
    const QString group = r.BottomBoltInTension ? QStringLiteral("Bottom bolt") : QStringLiteral("Top bolt");
    // Ratios held as information are passed over, as the design did not judge the joint by them.
    // The comparison is strict: a ratio equal to the allowable one asks for no change.
    if (ConnectRatioCounts(r, &Record::EndPlateFlexure) && r.EndPlateFlexure > allowable)
      add(QStringLiteral("end plate flexure: Thickness on page \"") + plate + QStringLiteral(" end plate\", or the bolts on \"") +
          group + QStringLiteral("\""));
    if (r.ColumnEndPlateFlexure > allowable)
      add(QStringLiteral("end plate flexure: Thickness on page \"") + column + QStringLiteral(" end plate\""));
    // Also requires that the capacity came from a T-stub; without one, the suggested stiffeners,
    // doubler and bolts are not offered for this flange.
    if (ConnectRatioCounts(r, &Record::StiffenedColTensFlange) && r.StiffenedColTensFlange > allowable &&
        r.ColumnFlangeTStub.by != ttb_None)
      add(column + QStringLiteral(" flange: stiffeners on page \"Stiffener\", a \"Doubler plate\", the bolts on \"") + group +
          QStringLiteral("\", or the ") + column + QStringLiteral(" Material"));
    // Keeps just the web bending bits of this case. The input is built again from the same member,
    // joint and record, so that the changes suggested fit that case.
    if (const std::uint32_t outside = r.ChecksNotMade & web) {
      const ConnectColumnWebInput in = ConnectColumnWebInputOf(&m, &j, record);
      for (const QString& change : ConnectWebBendingChanges(in, outside))
        add(column + QStringLiteral(" web bending, for its form: ") + change);
    }
  }
  return out;
}

// Draws the member's current joint into the rectangle through a paint box
// of the rectangle's size at the screen's resolution, scaled onto the page:
// its notes and dimensions keep the report font's size (laid out over the
// page's pixels they printed at a sixth of it, about 2 pt).
void DrawJoint(ZoziRuvururMemberClass& m, ZoziRuvururJointClass& j, TVeskCanvas& canvas, const TVeskRect& rect) {
  QPainter* painter = canvas.painter();
  // Without a painter, or with an empty or inverted rectangle, nothing is drawn and the member is
  // left untouched.
  if (!painter || rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  // The member draws whichever joint is current, so the joint wanted is made current for the
  // drawing and the former one is put back on both ways out. Otherwise printing would change which
  // joint the rest of the program has selected.
  ZoziRuvururJointClass* current = m.currentConnectJoint();
  m.setCurrentConnectJoint(&j);
  // At 600 pixels per inch this is 6.25, so a rectangle 3000 wide is laid out in a box 480 wide
  // and scaled up by Print. The lower limit of 1 keeps a canvas below 96 pixels per inch from
  // getting a box larger than its rectangle.
  const double ppi = std::max(1.0, canvas.pixelsPerInch() / 96.0);
  TVeskPaintBox pb;
  // A very small rectangle could round to 0, so each side of the box is kept to at least one
  // pixel.
  pb.SetBounds(0, 0, std::max(1, int(std::lround((rect.Right - rect.Left) / ppi))),
               std::max(1, int(std::lround((rect.Bottom - rect.Top) / ppi))));
  pb.setColor(canvas.brush().Color);
  pb.setFont(canvas.font());
  pb.canvas().setFont(canvas.font());
  TVeskDrawSettings settings;
  settings.PixelsPerInch = 1.0;
  settings.SystemFont = canvas.font();
  SetConnectPaintBoxTakingNotes(pb, settings, &m, &j, 1.0);
  // The callback captures local variables by reference. That holds because Print, below, runs
  // before this function returns; the box must not be kept for later.
  pb.OnPaint = [&](TVeskPaintBox* b) { m.DrawTo(*b, settings, nullptr, nullptr); };
  // Print works on the canvas's own painter, so the font is remembered here and set again
  // afterwards for the text that follows the picture.
  const QFont kept = canvas.font();
  try {
    pb.Print(*painter, QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top));
  } catch (...) {
    // The drawing may throw; the current joint is restored first and the exception then passed on
    // to the caller.
    m.setCurrentConnectJoint(current);
    throw;
  }
  canvas.setFont(kept);
  m.setCurrentConnectJoint(current);
}

}  // namespace

// Copies the member's state and each joint's results into a view. The figures are those of this
// moment and do not follow a later design, while the two kinds of callback reach back to the live
// objects through raw pointers.
ConnectReportMember ConnectReportMemberView(ZoziRuvururMemberClass& m) {
  ConnectReportMember v;
  v.mark = m.markName();
  v.description = m.description();
  v.printToComps = m.printToComps();
  v.currPrintToComps = m.currPrintToComps();
  v.held = m.calculationStatus() == cst_CalculationHeld;
  v.notFullyChecked = m.notFullyChecked();
  v.notDesignedReason = m.notDesignedReason();
  // A ratio limit of 0 or less is replaced by 1. The same value goes to JointChanges, so the
  // suggestions use the limit the view carries.
  v.allowableStress = m.allowableStress() > 0 ? m.allowableStress() : 1;
  v.forms = m.STDSelection();
  ZoziRuvururMemberClass* member = &m;
  v.addClickResult = [member](const TVeskRect& r, ConnectResultTypeSet kind, int designCase) {
    // The rectangle's edges become a corner with width and height: left 10 and right 50 give a
    // width of 40. The case and the kind also change places between the two signatures.
    member->AddClickResult(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), designCase, kind);
  };
  const QString column = m.columnDescription();
  for (int i = 1; i <= m.numberOfConnectJoints(); ++i) {
    ZoziRuvururJointClass* j = m.GetConnectJoint(i);
    if (!j) continue;
    ConnectReportJoint jv;
    jv.name = j->name();
    const ZoziRuvururCalculationDataClass* data = j->calculationData();
    // Needs the member's status as well as data for at least one case, since a joint can still
    // hold records when the member no longer counts as calculated.
    jv.calculated = m.calculated() && data && data->numberOfData() > 0;
    jv.sections.append(
        SectionOf(m.columnSteelDataToApply(), column + QStringLiteral(" material - ") + m.GetColumnSizeString()));
    const bool simple = j->jointType() == jt_Simple;
    if (!simple) {
      const QString rafter = j->rafterDescription();
      jv.sections.append(
          SectionOf(j->rafterSteelDataToApply(), rafter + QStringLiteral(" material - ") + j->GetRafterSizeString()));
      if (j->needRafterHaunch())
        jv.sections.append(SectionOf(j->rafterHaunchSteelData(),
                                     rafter + QStringLiteral(" haunch material - ") + j->GetRafterHaunchSizeString()));
      // A column haunch is listed for the two apex joint types only, whereas the rafter haunch
      // above is listed for any joint that is not a column end.
      if ((j->jointType() == jt_ApexSquare || j->jointType() == jt_ApexEqual) && j->needColumnHaunch())
        jv.sections.append(SectionOf(j->columnHaunchSteelData(),
                                     column + QStringLiteral(" haunch material - ") + j->GetColumnHaunchSizeString()));
    }
    ZoziRuvururMemberClass* owner = &m;
    // Captures the two pointers by value, so each joint's picture draws its own joint after the
    // loop has moved on. Nothing is drawn until the report calls it.
    jv.picture = [owner, j](TVeskCanvas& canvas, const TVeskRect& rect) { DrawJoint(*owner, *j, canvas, rect); };
    // The design actions are taken on the rafter, or the column at its end.
    jv.Ze = ConnectSectionOf(simple ? m.columnSteelDataToApply() : j->rafterSteelDataToApply()).Ze;
    jv.bolted = j->needBolts() || j->needCleatBolt() || j->needCapPlateBolt();
    jv.maximumRatio = data ? data->maximumStressRatio() : 0;
    const SteelDataFromCompClass* reactions = ConnectCaseSteelData(j);
    // The same number k selects the record, the reaction, the case name and the critical case, so
    // all four have to share one numbering. The cases are appended in the order RowBuilder
    // collects its records, which matches each case to its column of cells.
    for (int k = 1; data && k <= data->numberOfData(); ++k) {
      const Record& r = data->GetData(k)->recordData;
      ConnectReportCase c;
      const ConnectReaction a = ConnectReactionOf(j, k);
      // The name is filled only where the joint has reaction data with an entry for this case;
      // otherwise it stays at the view's default.
      if (reactions)
        if (const ReactioDataClass* rd = reactions->GetReactioData(k)) c.name = rd->name();
      c.axial = a.N;
      c.shearX = a.Vx;
      c.shearY = a.Vy;
      c.momentX = a.Mx;
      c.momentY = a.My;
      c.critical = k == j->criticalCase();
      c.minMoment = r.IsMinMoment;
      c.minShear = r.IsMinShear;
      c.minAxial = r.IsMinAxial;
      // The record's design values are scaled down for display, the moment by 1e6 and the forces
      // by 1000: a stored 125000000 shows as 125 and 48500 as 48.5. The reactions above are taken
      // over unscaled.
      c.designMoment = r.DesignMoment / 1e6;
      c.designShear = r.DesignShear / 1000;
      c.designAxial = r.DesignAxial / 1000;
      c.flangeForce = r.ColumnFlangeTensLoad_NTF / 1000;
      c.pryingFactor = r.PryingFactor;
      // The bolt tension figures are filled together or not at all. A case without a tension ratio
      // or without bolts in tension leaves them at their defaults.
      if (r.BoltTension > 0 && r.BoltsInTension > 0) {
        c.boltGroupTension = r.BoltGroupTension / 1000;
        c.boltLeverDepth = r.BoltLeverDepth;
        c.boltLever = r.BoltLever;
        c.boltCapacity = r.BoltTensionCapacity / 1000;
        c.boltsInTension = r.BoltsInTension;
        c.boltRatio = r.BoltTension;
      }
      jv.cases.append(c);
    }
    // Runs whether or not the joint counts as calculated, so the labels are there either way.
    // Suggestions for changes are added only to a calculated joint, since they rest on its ratios.
    CheckRows(m, *j, jv.checks);
    if (jv.calculated) jv.changes = JointChanges(m, *j, v.allowableStress);
    v.joints.append(jv);
  }
  return v;
}

// A single member given by the run takes precedence over the model; with neither, the list is
// empty. This is more than a read: a member due to print without a current design is designed
// here, and a failure is written back to it.
QList<ConnectReportMember> ConnectReportModelViews(TReportRun& run) {
  QList<ZoziRuvururMemberClass*> members;
  if (auto* one = dynamic_cast<ZoziRuvururMemberClass*>(run.member)) {
    members.append(one);
  } else if (auto* model = run.model ? dynamic_cast<ZoziRuvururModelClass*>(run.model->connectModel()) : nullptr) {
    // Members of the model that are of another type are passed over.
    for (int i = 1; i <= model->numberOfMembers(); ++i)
      if (auto* m = dynamic_cast<ZoziRuvururMemberClass*>(model->GetMember(i))) members.append(m);
  }
  QList<ConnectReportMember> views;
  for (ZoziRuvururMemberClass* m : members) {
    // Without settings no member counts as printing, so none is designed. The print flag tested
    // depends on whether a job summary is being printed.
    const bool prints =
        run.settings && (run.settings->systemData.PrintingJobSummary ? m->currPrintToComps() : m->printToComps());
    // A member prints its latest design, its entries checked first as Design
    // checks them; one that cannot be designed prints so with the reason its
    // checks or its design gave, keeps its status, and the run is not
    // complete.
    if (prints && !m->calculated()) {
      QString told;
      {
        // The first message has to be read while the keeper still exists, which is why the text is
        // declared outside this block.
        VeskKeptMessages kept;
        DesignConnectMember(nullptr, m, run.settings, true);
        told = kept.first();
      }
      ClearInputErrors();
      if (!m->calculated()) {
        // The pane says what the page says.
        QString reason = m->notDesignedReason().isEmpty() ? told : m->notDesignedReason();
        // The reason is chosen in order: the member's own, then the first message of the design,
        // then this general sentence, so an undesigned member is never left without one.
        if (reason.isEmpty()) reason = QStringLiteral("the connection could not be designed.");
        // Stored before the view is made further down, because the view copies the reason from the
        // member.
        m->setNotDesignedReason(reason);
        // The list is optional. The reason's line breaks and repeated spaces are folded into
        // single spaces, so each mark takes one line, and an identical entry is not added again.
        if (run.notCalculated) {
          const QString entry = m->markName() + QStringLiteral(": ") + reason.simplified();
          if (!run.notCalculated->contains(entry)) run.notCalculated->append(entry);
        }
      }
    }
    // Each member found gets a view, including those not due to print; the view carries both print
    // flags for the report to choose by.
    views.append(ConnectReportMemberView(*m));
  }
  return views;
}
