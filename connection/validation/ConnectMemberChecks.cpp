#include "ConnectMemberChecks.h"

#include <array>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "ConnectCheckContext.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateData.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "VeskBolt.h"
#include "VeskMaths.h"
#include "VeskTextUtils.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

// ---- context ----

ConnectJointCheck::ConnectJointCheck(ConnectCheckRun& r, ZoziRuvururMemberClass* m, ZoziRuvururJointClass* j)
    : run(&r), member(m), joint(j) {
  C = m->columnDescription();
  col = m->columnSection();
  if (j) {
    // Every message names the mark as well as the joint.
    J = m->markName().isEmpty() ? j->name() : m->markName() + QStringLiteral(" - ") + j->name();
    R = j->rafterDescription();
    raf = ConnectionSizesOf(j->rafterSteelDataToApply());
  }
}

double ConnectJointCheck::Diameter(const BoltDataClass* bolts) {
  return bolts && bolts->bolt() ? bolts->bolt()->diameter() : 0.0;
}

bool ConnectInsideCount(int t) { return t == bct_TwoInside || t == bct_Four || t == bct_Five; }

QString ConnectCeilText(double x) { return QString::number(static_cast<long long>(std::ceil(x))); }
QString ConnectFloorText(double x) { return QString::number(static_cast<long long>(std::trunc(x))); }

namespace {

using JointRow = ConnectCheckRow<ConnectJointCheck>;
using Ctx = ConnectJointCheck;

QString WholeNumber(double x) { return FormatFloatDecimals(0, 0, x, 0); }
QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

bool IsISection(SteelType k) { return k == UB || k == UC || k == TFB; }
bool IsBox(SteelType k) { return k == RHS || k == SHS; }
bool IsOdd(BoltCountTypeSet b) { return b == bct_One || b == bct_Three || b == bct_Five; }

QString JointTypeName(JointTypeSet t) {
  static const std::array<const char*, 5> names{"Simple", "Apex Square", "Apex Equal", "Flange", "Web"};
  return QLatin1String(names[t < names.size() ? t : 0]);
}

QString SteelTypeName(SteelType k) {
  switch (k) {
    case UB: return QStringLiteral("Universal Beam");
    case UC: return QStringLiteral("Universal Column");
    case TFB: return QStringLiteral("Tapered Flange Beam");
    case RHS: return QStringLiteral("Rectangular Hollow Section");
    case SHS: return QStringLiteral("Square Hollow Section");
    default: return QString();
  }
}

// The joint and column for which one, three or five bolts across are refused.
bool OddCountRefused(const Ctx& c) {
  const JointTypeSet t = c.joint->jointType();
  return (t == jt_Flange && IsISection(c.col.kind)) || ((t == jt_Flange || t == jt_Web) && IsBox(c.col.kind));
}

QString OddCountMessage(const Ctx& c, const char* group) {
  return c.J + QStringLiteral(" - For joint type ") + Quoted(JointTypeName(c.joint->jointType())) +
         QStringLiteral(" and ") + c.C + QStringLiteral(" material type ") + Quoted(SteelTypeName(c.col.kind)) +
         QStringLiteral(" number of ") + QLatin1String(group) + QStringLiteral(" bolts can not be 1, 3 or 5.");
}

// The largest fillet a plate edge of thickness t takes.
int WeldLimit(double t) { return static_cast<int>(std::trunc(std::sqrt(2.0) * t)) + 1; }

bool IsCircularPlate(const Ctx& c) { return c.joint->columnEndPlateData()->plateShape() == pst_Circle; }

QString TopBoltPrefix(const Ctx& c) {
  const ZoziRuvururJointClass* j = c.joint;
  if (j->connectionType() != ct_EndPlate) return c.J + QStringLiteral(" - ") + c.C + QStringLiteral(" bolt - ");
  if (j->jointType() == jt_Simple && IsCircularPlate(c)) return c.J + QStringLiteral(" - Bolts - ");
  return c.J + QStringLiteral(" - Top bolt - ");
}

// A joint check whose verdict is a part's own validation.
bool PartCheck(const Ctx& c, bool runs, const std::function<bool()>& validate, int code) {
  if (!c.run->ok() || !runs) return c.run->ok();
  return c.run->PartResult(validate(), code);
}

// A weld no larger than its limit; corrected to the limit.
JointRow WeldSizeRow(const char* id, std::function<bool(const Ctx&)> runs, std::function<WeldDataClass*(const Ctx&)> weld,
                std::function<int(const Ctx&)> limit, std::function<QString(const Ctx&)> what, int code) {
  return JointRow{id, std::move(runs), [=](const Ctx& c) { return weld(c)->size() > limit(c); },
             [=](const Ctx& c) {
               return c.J + QStringLiteral(" - The ") + what(c) + QStringLiteral(" size is too big.") + kCRLF +
                      QStringLiteral("It should be less than or equal to ") + QString::number(limit(c)) +
                      QStringLiteral(" mm.");
             },
             [=](const Ctx& c) {
               weld(c)->setSize(limit(c));
               return QStringLiteral("The ") + what(c) + QStringLiteral(" size has been changed to ") +
                      QString::number(weld(c)->size()) + QStringLiteral(" mm.");
             },
             code};
}

// ---- member: column welds (M6) ----

const JointRow kColumnWeldRows[] = {
    WeldSizeRow(
        "M6b", {}, [](const Ctx& c) { return c.member->columnSteelData()->flangeWeldData(); },
        [](const Ctx& c) {
          return WeldLimit(c.col.kind == CHS || c.col.kind == MSF ? c.col.webThickness : c.col.flangeThickness);
        },
        [](const Ctx& c) { return c.C + QStringLiteral(" weld"); }, 56),
    WeldSizeRow(
        "M6c", {}, [](const Ctx& c) { return c.member->columnSteelData()->webWeldData(); },
        [](const Ctx& c) { return WeldLimit(IsBox(c.col.kind) ? c.col.flangeThickness : c.col.webThickness); },
        [](const Ctx& c) { return c.C + QStringLiteral(" web weld"); }, 56),
};

}  // namespace

bool ValidateConnectMember(ConnectCheckRun& run, ZoziRuvururMemberClass* member) {
  const QString C = member->columnDescription();
  // M1: its own messages, no code of its own.
  if (!run.PartResult(member->Validate(run.owner(), run.dimmer(), run.showErrors(), QString()), -1)) return false;
  SteelDataClass* column = member->columnSteelDataToApply();
  if (!run.PartResult(column && column->Validate(run.owner(), run.settings(), C + QStringLiteral(" - "), run.showErrors()),
                      30))
    return false;
  const SteelType kind = member->columnSection().kind;
  // A space after each full stop: a line the \r does not break still reads.
  const QString cannot = QStringLiteral("CANNOT design joint for selected ") + C + QStringLiteral(" material type. ") + kCR;
  if (!member->steelKindAllowed(kind)) {
    // Says what to choose first, and where.
    const QString text = member->useCompForColumn()
                             ? QStringLiteral("Choose first a Comp member (span) for the ") + C +
                                   QStringLiteral(" that has material type of either ")
                             : QStringLiteral("Choose first a section for the ") + C +
                                   QStringLiteral(" (page \"") + C + QStringLiteral("\", Material) of material type either ");
    return run.Problem(cannot + text + kCR + member->steelSetString() + QStringLiteral("."), 30);
  }
  const int n = member->numberOfConnectJoints();
  auto first = [&](auto pred) -> ZoziRuvururJointClass* {
    for (int i = 1; i <= n; ++i)
      if (pred(member->GetConnectJoint(i))) return member->GetConnectJoint(i);
    return nullptr;
  };
  if (kind != UB && kind != UC && kind != IT &&
      first([](auto* j) { return j->jointType() == jt_Simple && j->connectionType() == ct_Cleat; }))
    return run.Problem(cannot + QStringLiteral("For this material type, when designing Simple joint, Connection type "
                                               "must be End Plate or Welded."),
                       60);
  if (kind == IT && first([](auto* j) { return j->jointType() == jt_Flange && j->positionType() == pt_Top; }))
    return run.Problem(
        cannot + QStringLiteral("For this material type, when designing Flange joint, Position type must be Right."),
        60);
  if (ZoziRuvururJointClass* j = first([](auto* j) {
        return j->connectionType() == ct_EndPlate &&
               (j->jointType() == jt_Simple || j->jointType() == jt_ApexSquare || j->jointType() == jt_ApexEqual);
      })) {
    const Ctx ctx(run, member, j);
    if (!run.PartResult(member->columnSteelData()->ValidateWeldData(run.owner(), run.dimmer(), C + QStringLiteral(" - "),
                                                                    run.showErrors()),
                        56))
      return false;
    if (!RunCheckTable<Ctx>(run, ctx, kColumnWeldRows)) return false;
  }
  if (kind == CHS) {
    // Every offending joint is shown; the run then fails once.
    bool failed = false;
    for (int i = 1; i <= n; ++i)
      if (member->GetConnectJoint(i)->jointType() != jt_Simple) {
        run.Show(cannot + QStringLiteral("With this material type you can design only Simple joint type. ") + kCR +
                 QStringLiteral("Choose the Simple joint type, or first another section for the ") + C +
                 QStringLiteral(" (page \"") + C + QStringLiteral("\", Material)."));
        failed = true;
      }
    if (failed) return run.PartResult(false, 30);
  }
  return true;
}

// ---- joint checks before the geometry ----

namespace {

const JointRow kRafterMaterialRows[] = {
    {"J1b", [](const Ctx& c) { return c.joint->needRafter(); },
     [](const Ctx& c) { return !c.member->steelKindAllowed(c.raf.kind); },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - CANNOT design joint for selected ") + c.R + QStringLiteral(" material type.") +
              kCRLF + QStringLiteral("Choose first a section for the ") + c.R + QStringLiteral(" (page \"") + c.R +
              QStringLiteral("\", Material) of material type either ") + kCRLF + c.member->steelSetString() +
              QStringLiteral(".");
     },
     {}, 31},
};

const JointRow kColumnEndPlateRows[] = {
    // The design checks a circular plate only as the base of a CHS column.
    {"J2a", [](const Ctx& c) { return c.joint->needColumnEndPlate() && IsCircularPlate(c); },
     [](const Ctx& c) {
       const double d = c.joint->columnEndPlateData()->diameter();
       return c.col.kind != CHS || d < c.col.depth;
     },
     [](const Ctx& c) {
       if (c.col.kind != CHS)
         return c.J + QStringLiteral(" - A circular ") + c.C +
                QStringLiteral(" end plate can be used only on a Circular Hollow Section.");
       return c.J + QStringLiteral(" - The End plate diameter is too small to accomodate ") + c.C + QStringLiteral(".");
     },
     {}, 42},
    {"J2b", [](const Ctx& c) { return c.joint->needColumnEndPlate() && !IsCircularPlate(c); },
     [](const Ctx& c) { return c.col.width > c.joint->columnEndPlateData()->width(); },
     [](const Ctx& c) {
       // Names the plate by its page and says what to enter: on a hollow
       // column face the plate is the one welded to the column.
       return c.J + kCRLF + QStringLiteral("The ") + c.C + QStringLiteral(" end plate is narrower than the ") + c.C +
              QStringLiteral(" by ") + ConnectFloorText(c.col.width - c.joint->columnEndPlateData()->width()) +
              QStringLiteral(" mm.") + kCRLF + QStringLiteral("On the page \"") + c.C +
              QStringLiteral(" end plate\" make its width at least ") + ConnectCeilText(c.col.width) +
              QStringLiteral(" mm.");
     },
     [](const Ctx& c) {
       ColumnEndPlateDataClass* p = c.joint->columnEndPlateData();
       p->setWidth(static_cast<std::int32_t>(std::trunc(c.col.width + 10)));
       return QStringLiteral("The ") + c.C + QStringLiteral(" End plate width has been changed to ") +
              WholeNumber(p->width()) + QStringLiteral(" mm.");
     },
     42},
};

const JointRow kBoltCountRows[] = {
    {"J4b", [](const Ctx& c) { return c.joint->needTopBolts() && c.joint->needCapPlate(); },
     [](const Ctx& c) { return c.joint->boltTopData()->boltCountType() != bct_TwoInside; },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - When applying Cap plate, number of Top bolts could be only ") +
              Quoted(QStringLiteral("Two inside")) + QStringLiteral(".");
     },
     {}, 40},
    {"J4c", [](const Ctx& c) { return c.joint->needTopBolts() && !c.joint->needCapPlate() && OddCountRefused(c); },
     [](const Ctx& c) { return IsOdd(c.joint->boltTopData()->boltCountType()); },
     [](const Ctx& c) { return OddCountMessage(c, "Top"); }, {}, 40},
};

const JointRow kBottomCountRows[] = {
    {"J5b", [](const Ctx& c) { return c.joint->needBottomBolts() && OddCountRefused(c); },
     [](const Ctx& c) { return IsOdd(c.joint->boltBottomData()->boltCountType()); },
     [](const Ctx& c) { return OddCountMessage(c, "Bottom"); }, {}, 41},
};

}  // namespace

namespace {

// The plate sizes and strengths the design divides by, each refused at 0
// or below with the mark, the joint, the plate and the field.
void ValidatePositiveEntries(const Ctx& c) {
  ZoziRuvururJointClass* j = c.joint;
  struct Entry {
    bool needed;
    QString plate;
    const char* field;
    double value;
    int code;
  };
  const QString R = c.R + QStringLiteral(" end plate"), C = c.C + QStringLiteral(" end plate");
  const RafterEndPlateDataClass* rp = j->rafterEndPlateData();
  const ColumnEndPlateDataClass* cp = j->columnEndPlateData();
  const bool bolted = j->connectionType() == ct_EndPlate;
  const bool rafterPlate = bolted && j->needRafterEndPlate(), columnPlate = bolted && j->needColumnEndPlate();
  const bool circle = cp->plateShape() == pst_Circle;
  const StiffenerDataClass* s = j->stiffenerData();
  const bool stiffened = j->needStiffener() && s->applyAny();
  const DoublerPlateDataClass* dt = j->doublerPlateTopData();
  const DoublerPlateDataClass* db = j->doublerPlateBottomData();
  const RafterCapPlateDataClass* cap = j->rafterCapPlateData();
  const bool capped = j->needCapPlate() && cap;
  const Entry entries[] = {
      {rafterPlate, R, "width", double(rp->width()), 43},
      {rafterPlate, R, "thickness", double(rp->thickness()), 43},
      {rafterPlate, R, "yield stress", double(rp->yieldStress()), 43},
      {rafterPlate, R, "tensile strength", double(rp->tensileStrength()), 43},
      {columnPlate, C, circle ? "diameter" : "width", double(circle ? cp->diameter() : cp->width()), 42},
      {columnPlate, C, "thickness", double(cp->thickness()), 42},
      {columnPlate, C, "yield stress", double(cp->yieldStress()), 42},
      {columnPlate, C, "tensile strength", double(cp->tensileStrength()), 42},
      {stiffened, QStringLiteral("stiffener"), "depth", double(s->plateDepth()), 45},
      {stiffened, QStringLiteral("stiffener"), "thickness", double(s->plateThickness()), 45},
      {stiffened, QStringLiteral("stiffener"), "yield stress", double(s->plateYieldStress()), 45},
      {j->needDoublerPlateTop() && dt->toApply(), QStringLiteral("top doubler plate"), "thickness", double(dt->thickness()), 44},
      {j->needDoublerPlateTop() && dt->toApply(), QStringLiteral("top doubler plate"), "yield stress", double(dt->yieldStress()), 44},
      {j->needDoublerPlateBottom() && db->toApply(), QStringLiteral("bottom doubler plate"), "thickness", double(db->thickness()), 44},
      {j->needDoublerPlateBottom() && db->toApply(), QStringLiteral("bottom doubler plate"), "yield stress", double(db->yieldStress()), 44},
      {capped, QStringLiteral("cap plate"), "width", capped ? double(cap->width()) : 1, 61},
      {capped, QStringLiteral("cap plate"), "thickness", capped ? double(cap->thickness()) : 1, 61},
      {capped, QStringLiteral("cap plate"), "yield stress", capped ? double(cap->yieldStress()) : 1, 61},
      {capped, QStringLiteral("cap plate"), "tensile strength", capped ? double(cap->tensileStrength()) : 1, 61},
  };
  for (const Entry& e : entries)
    if (e.needed && !(e.value > 0))
      c.run->Problem(c.J + QStringLiteral(" - The ") + e.plate + QStringLiteral(" ") + QLatin1String(e.field) +
                         QStringLiteral(" is ") + QString::number(e.value) + QStringLiteral(": it must be more than 0."),
                     e.code);
}

}  // namespace

bool ValidateConnectJointEntries(const Ctx& c) {
  ConnectCheckRun& run = *c.run;
  ZoziRuvururJointClass* j = c.joint;
  ValidatePositiveEntries(c);
  PartCheck(c, j->needRafter(), [&] {
    SteelDataClass* r = j->rafterSteelDataToApply();
    return r && r->Validate(run.owner(), run.settings(), c.J + QStringLiteral(" - ") + c.R + QStringLiteral(" - "),
                            run.showErrors());
  }, 31);
  RunCheckTable<Ctx>(run, c, kRafterMaterialRows);
  RunCheckTable<Ctx>(run, c, kColumnEndPlateRows);
  PartCheck(c, j->needStiffener() && j->stiffenerData()->applyAny(), [&] {
    return j->stiffenerData()->Validate(run.owner(), run.dimmer(), c.J + QStringLiteral(" - Stiffener - "),
                                        run.showErrors());
  }, 45);
  // Correcting, a bolt too short or too long for its plies takes the
  // shortest length of the bolt that fits them.
  const auto fitLength = [&](bool needs, BoltDataClass* bolts, const char* side) {
    if (!run.autoFix() || !run.ok() || !needs || !bolts->bolt() || !bolts->boltLength()) return;
    if (const QString length = bolts->FitLengthToGrip(); !length.isEmpty())
      run.Corrected(QStringLiteral("The ") + QLatin1String(side) + QStringLiteral(" bolt length has been changed to ") +
                    length + QStringLiteral(" mm."));
    else if (!bolts->LengthFitsGrip())
      run.Corrected(ConnectNotChangedLine(c.J + QStringLiteral(" - no length of the ") + bolts->bolt()->name() +
                                          QStringLiteral(" bolt takes the ") + QLatin1String(side) +
                                          QStringLiteral(" plies: choose another bolt or thinner plates.")));
  };
  fitLength(j->needTopBolts(), j->boltTopData(), "Top");
  PartCheck(c, j->needTopBolts(), [&] {
    return j->boltTopData()->Validate(run.owner(), run.dimmer(), TopBoltPrefix(c), run.showErrors());
  }, 40);
  RunCheckTable<Ctx>(run, c, kBoltCountRows);
  fitLength(j->needBottomBolts(), j->boltBottomData(), "Bottom");
  PartCheck(c, j->needBottomBolts(), [&] {
    const QString prefix = j->connectionType() != ct_EndPlate
                               ? c.J + QStringLiteral(" - ") + c.R + QStringLiteral(" bolt - ")
                               : c.J + QStringLiteral(" - Bottom bolt - ");
    return j->boltBottomData()->Validate(run.owner(), run.dimmer(), prefix, run.showErrors());
  }, 41);
  RunCheckTable<Ctx>(run, c, kBottomCountRows);
  return run.ok();
}

// ---- support and apex depths ----

namespace {

bool IsTimber(SupportMaterialTypeSet s) { return s >= spmt_TimberSD1 && s <= spmt_TimberSD6; }
bool IsConcrete(SupportMaterialTypeSet s) { return s >= spmt_Concrete20 && s <= spmt_Concrete50; }

// A support value out of its range goes to the bound it broke.
JointRow SupportRow(const char* id, bool (*applies)(SupportMaterialTypeSet), const char* what, double low, double high,
               double (ZoziRuvururJointClass::*get)() const, void (ZoziRuvururJointClass::*set)(double)) {
  const QString name = QLatin1String(what);
  const QString lo = QString::number(low), hi = QString::number(high);
  return JointRow{id,
             [=](const Ctx& c) { return c.joint->jointType() == jt_Simple && applies(c.joint->suppMaterialType()); },
             [=](const Ctx& c) {
               const double v = (c.joint->*get)();
               return !(v >= low && v <= high);
             },
             [=](const Ctx& c) {
               return c.J + QStringLiteral(" - The value for ") + name + QStringLiteral(" must be between ") + lo +
                      QStringLiteral(" and ") + hi + QStringLiteral(" mm.");
             },
             [=](const Ctx& c) {
               const bool above = (c.joint->*get)() > high;
               (c.joint->*set)(above ? high : low);
               return QStringLiteral("The value for ") + name + QStringLiteral(" has been changed to ") +
                      (above ? hi : lo) + QStringLiteral(" mm.");
             },
             60};
}

const JointRow kSupportRows[] = {
    SupportRow("J7a", IsTimber, "Timber thicknes", 20, 500, &ZoziRuvururJointClass::timberThicknes,
               &ZoziRuvururJointClass::setTimberThicknes),
    SupportRow("J7b", [](SupportMaterialTypeSet s) { return s == spmt_Steel; }, "Steel thicknes", 1, 300,
               &ZoziRuvururJointClass::steelThicknes, &ZoziRuvururJointClass::setSteelThicknes),
    SupportRow("J7c", IsConcrete, "Embedment", 30, 1000, &ZoziRuvururJointClass::embedment,
               &ZoziRuvururJointClass::setEmbedment),
    SupportRow("J7d", IsConcrete, "Concrete Fc", 0, 100, &ZoziRuvururJointClass::concreteFc,
               &ZoziRuvururJointClass::setConcreteFc),
    // The base plate check needs the bearing stress of the support: none
    // and steel have none.
    {"J7e",
     [](const Ctx& c) {
       return c.joint->jointType() == jt_Simple && c.joint->connectionType() == ct_EndPlate && IsCircularPlate(c);
     },
     [](const Ctx& c) { return !IsTimber(c.joint->suppMaterialType()) && !IsConcrete(c.joint->suppMaterialType()); },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - A circular ") + c.C +
              QStringLiteral(" end plate must bear on a Timber or Concrete support.");
     },
     {}, 60},
};

struct ApexDepths {
  double column = 0, rafter = 0;
};

ApexDepths ApexDepthsOf(const Ctx& c) {
  const ZoziRuvururJointClass* j = c.joint;
  const double a = j->rafterSteelData()->rafterAngle();
  const bool square = j->jointType() == jt_ApexSquare;
  // |a| < 180 in use; a cosine of 0 would make the depth endless.
  const double cHalf = CosDeg(a / 2), cFull = CosDeg(a);
  ApexDepths d;
  d.column = square ? c.col.depth : (cHalf != 0 ? c.col.depth / cHalf : 0);
  d.rafter = square ? (cFull != 0 ? c.raf.depth / cFull : 0) : (cHalf != 0 ? c.raf.depth / cHalf : 0);
  if (j->columnHaunchSteelData()->applyHaunch()) d.column += j->columnHaunchSteelData()->endDepth();
  if (j->rafterHaunchSteelData()->applyHaunch()) d.rafter += j->rafterHaunchSteelData()->endDepth();
  return d;
}

const JointRow kApexRows[] = {
    {"J8", [](const Ctx& c) { return c.joint->jointType() == jt_ApexSquare || c.joint->jointType() == jt_ApexEqual; },
     [](const Ctx& c) {
       const ApexDepths d = ApexDepthsOf(c);
       const double a = c.joint->rafterSteelData()->rafterAngle();
       // A right angle leaves no apex to match: refused as well.
       return CosDeg(a) == 0 || std::abs(d.column - d.rafter) > 10;
     },
     [](const Ctx& c) {
       const ZoziRuvururJointClass* j = c.joint;
       QString t = QStringLiteral("Difference between ") + c.C + QStringLiteral(" end depth ");
       if (j->columnHaunchSteelData()->applyHaunch())
         t += QStringLiteral("(plus ") + c.C + QStringLiteral(" haunch end depth) ");
       t += QStringLiteral("and ") + c.R + QStringLiteral(" end depth ");
       if (j->rafterHaunchSteelData()->applyHaunch())
         t += QStringLiteral("(plus ") + c.R + QStringLiteral(" haunch end depth) ");
       return t + QStringLiteral("must be less than 10 mm.");
     },
     {}, 30},
};

}  // namespace

bool ValidateConnectJointSupport(const Ctx& c) {
  RunCheckTable<Ctx>(*c.run, c, kSupportRows);
  return RunCheckTable<Ctx>(*c.run, c, kApexRows);
}

// ---- circular end plate and welded joints ----

namespace {

double Pcd(const Ctx& c) { return c.joint->boltTopData()->pitchCircleDiameter(); }
int Count(const Ctx& c) { return c.joint->boltTopData()->numberOf(); }
double TopD(const Ctx& c) { return Ctx::Diameter(c.joint->boltTopData()); }
double PlateD(const Ctx& c) { return c.joint->columnEndPlateData()->diameter(); }
bool CircularSimple(const Ctx& c) {
  return c.joint->connectionType() == ct_EndPlate && IsCircularPlate(c) && c.joint->jointType() == jt_Simple;
}
bool WeldedRafter(const Ctx& c) { return c.joint->connectionType() == ct_Welded && c.joint->needRafter(); }

const JointRow kPlateRows[] = {
    {"J9a", CircularSimple, [](const Ctx& c) { return PlateD(c) < Pcd(c); },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - The PCD diameter can not be greater than ") + c.C +
              QStringLiteral(" end plate diameter.");
     },
     {}, 40},
    // The base plate design takes its bolts four or more round the circle.
    {"J9n", CircularSimple, [](const Ctx& c) { return Count(c) < 4; },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - The number of Bolts on a circular ") + c.C +
              QStringLiteral(" end plate should be more than or equal to 4.");
     },
     {}, 40},
    {"J9b", CircularSimple, [](const Ctx& c) { return Count(c) > 0 && PlateD(c) < Pcd(c) + 2 * TopD(c) * c.kS(); },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - The Bolts are too close to the edge of ") + c.C + QStringLiteral(" end plate.");
     },
     {}, 40},
    {"J9c", CircularSimple,
     [](const Ctx& c) {
       const int n = Count(c);
       return n > 2 && ConnectMinimumPitch(TopD(c), c.kM()) > Pcd(c) * SinDeg(180.0 / n);
     },
     [](const Ctx& c) { return c.J + QStringLiteral(" - The Bolt gauge is too small."); }, {}, 40},
    {"J9d", CircularSimple,
     [](const Ctx& c) { return Count(c) > 0 && c.col.depth > Pcd(c) - 2 * TopD(c) * c.kS(); },
     [](const Ctx& c) { return c.J + QStringLiteral(" - The Bolts are too close to the edge of ") + c.C + QStringLiteral("."); },
     {}, 40},
    {"J9e",
     [](const Ctx& c) {
       return c.joint->connectionType() == ct_EndPlate && IsCircularPlate(c) && c.joint->jointType() != jt_Simple;
     },
     [](const Ctx&) { return true; },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - With Circular ") + c.C +
              QStringLiteral(" end plate you can design only Simple joint type.");
     },
     {}, 42},
    {"J9f", [](const Ctx& c) { return WeldedRafter(c) && c.joint->jointType() == jt_Flange; },
     [](const Ctx& c) { return c.raf.width > c.col.width; },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - The ") + c.C + QStringLiteral(" width is too shallow to accommodate ") + c.R +
              QStringLiteral(".") + kCRLF + QStringLiteral("It should be more than ") + WholeNumber(c.raf.width) +
              QStringLiteral(" mm.");
     },
     {}, 30},
    {"J9g", [](const Ctx& c) { return WeldedRafter(c) && c.joint->jointType() == jt_Web; },
     [](const Ctx& c) { return c.raf.width > c.col.depth - 2 * c.col.flangeThickness; },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - The ") + c.C + QStringLiteral(" depth is too shallow to accommodate ") + c.R +
              QStringLiteral(".") + kCRLF + QStringLiteral("It should be more than ") +
              WholeNumber(c.raf.width + 2 * c.col.flangeThickness) + QStringLiteral(" mm.");
     },
     {}, 30},
};

}  // namespace

bool ValidateConnectJointPlates(const Ctx& c) { return RunCheckTable<Ctx>(*c.run, c, kPlateRows); }

// ---- member welds ----

namespace {

bool ColumnWelded(const Ctx& c) {
  const JointTypeSet t = c.joint->jointType();
  return c.joint->connectionType() == ct_EndPlate && (t == jt_Simple || t == jt_ApexSquare || t == jt_ApexEqual);
}
bool RafterWelded(const Ctx& c) {
  return (c.joint->connectionType() == ct_EndPlate || c.joint->connectionType() == ct_Welded) && c.joint->needRafter();
}

const JointRow kColumnWeldPresenceRows[] = {
    {"J10a", [](const Ctx& c) { return ColumnWelded(c) && IsCircularPlate(c); },
     [](const Ctx& c) { return !c.joint->toApplyColWebWeld(); },
     [](const Ctx& c) { return c.J + QStringLiteral(" - ") + c.C + QStringLiteral(" weld - Web weld has to be applied."); },
     {}, 56},
    {"J10b", [](const Ctx& c) { return ColumnWelded(c) && !IsCircularPlate(c); },
     [](const Ctx& c) { return !c.joint->toApplyColFlangeWeld() && !c.joint->toApplyColWebWeld(); },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - ") + c.C + QStringLiteral(" weld - At least one weld has to be applied.");
     },
     {}, 56},
};

const JointRow kRafterWeldRows[] = {
    WeldSizeRow(
        "J11b", RafterWelded, [](const Ctx& c) { return c.joint->rafterSteelData()->flangeWeldData(); },
        [](const Ctx& c) { return WeldLimit(c.raf.flangeThickness); },
        [](const Ctx& c) { return c.R + QStringLiteral(" flange weld"); }, 57),
    WeldSizeRow(
        "J11c", RafterWelded, [](const Ctx& c) { return c.joint->rafterSteelData()->webWeldData(); },
        [](const Ctx& c) { return WeldLimit(IsBox(c.raf.kind) ? c.raf.flangeThickness : c.raf.webThickness); },
        [](const Ctx& c) { return c.R + QStringLiteral(" web weld"); }, 57),
    {"J11d", RafterWelded,
     [](const Ctx& c) {
       return !c.joint->rafterSteelData()->flangeWeldData()->toApply() &&
              !c.joint->rafterSteelData()->webWeldData()->toApply();
     },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - ") + c.R + QStringLiteral(" weld - At least one weld has to be applied.");
     },
     {}, 57},
};

}  // namespace

bool ValidateConnectJointWelds(const Ctx& c) {
  ConnectCheckRun& run = *c.run;
  RunCheckTable<Ctx>(run, c, kColumnWeldPresenceRows);
  // The rafter's own applied welds each need a weld type and a size in its
  // range: the design cannot size a weld it has no type for.
  RafterSteelDataClass* r = c.joint->rafterSteelData();
  const QString prefix = c.J + QStringLiteral(" - ") + c.R + QStringLiteral(" - ");
  PartCheck(c, RafterWelded(c) && r->flangeWeldData()->toApply(), [&] {
    return r->flangeWeldData()->Validate(run.owner(), run.dimmer(), prefix + QStringLiteral("Flange weld data - "),
                                         run.showErrors());
  }, 57);
  PartCheck(c, RafterWelded(c) && r->webWeldData()->toApply(), [&] {
    return r->webWeldData()->Validate(run.owner(), run.dimmer(), prefix + QStringLiteral("Web weld data - "),
                                      run.showErrors());
  }, 57);
  return RunCheckTable<Ctx>(run, c, kRafterWeldRows);
}
