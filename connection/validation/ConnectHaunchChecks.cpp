#include "ConnectHaunchChecks.h"

#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnHaunchSteelData.h"
#include "ConnectCheckContext.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "SteelMaterialSize.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

namespace {

struct HaunchCheck {
  const ConnectJointCheck* c;
  HaunchSteelDataClass* haunch;
  QString H;
  ConnectionSectionSizes size;
  int code, weldCode;
  double rootRadius() const { return haunch->materialSize() ? haunch->materialSize()->rootRadius() : 0.0; }
  // The bolt group on the haunch's side.
  const BoltDataClass* bolts() const {
    return haunch->applyBottom() ? static_cast<const BoltDataClass*>(c->joint->boltBottomData())
                                 : static_cast<const BoltDataClass*>(c->joint->boltTopData());
  }
  double angle() const { return c->joint->rafterSteelData()->rafterAngle(); }
  bool apex() const { return c->joint->jointType() == jt_ApexSquare || c->joint->jointType() == jt_ApexEqual; }
  double depthLimit() const { return size.depth - size.flangeThickness - rootRadius(); }
  // The haunch welds take sqrt 2 times the thickness, without the + 1 of
  // the member welds.
  static int WeldLimit(double t) { return static_cast<int>(std::trunc(std::sqrt(2.0) * t)); }
};

using HaunchRow = ConnectCheckRow<HaunchCheck>;

QString EndDepthLine(const HaunchCheck& h) {
  return QStringLiteral("The ") + h.H + QStringLiteral(" haunch end depth has been changed to ") +
         QString::number(h.haunch->endDepth()) + QStringLiteral(" mm.");
}

const HaunchRow kMaterialRows[] = {
    {"H2", {}, [](const HaunchCheck& h) { return !h.c->member->steelKindAllowed(h.size.kind); },
     [](const HaunchCheck& h) {
       return h.c->J + QStringLiteral(" - CANNOT design joint for selected ") + h.H +
              QStringLiteral(" haunch material type.") + kCRLF +
              QStringLiteral("You have to select material type of either ") + kCRLF + h.c->member->steelSetString() +
              QStringLiteral(".");
     },
     {}, -1},
};

const HaunchRow kEntryRows[] = {
    {"H3", {}, [](const HaunchCheck& h) { return h.haunch->endDepth() > h.depthLimit(); },
     [](const HaunchCheck& h) {
       return h.c->J + QStringLiteral(" - The ") + h.H + QStringLiteral(" haunch end depth is too big (compared to nominated ") +
              h.H + QStringLiteral(" beam depth).") + kCRLF + QStringLiteral("It should be less than or equal to ") +
              ConnectFloorText(h.depthLimit()) + QStringLiteral(" mm.");
     },
     [](const HaunchCheck& h) {
       h.haunch->setEndDepth(static_cast<std::int32_t>(std::trunc(h.depthLimit())));
       return EndDepthLine(h);
     },
     -1},
    {"H4", [](const HaunchCheck& h) { return h.c->joint->needBolts() && ConnectInsideCount(h.bolts()->boltCountType()); },
     [](const HaunchCheck& h) { return h.haunch->endDepth() < 2 * h.bolts()->offSet(); },
     [](const HaunchCheck& h) {
       return h.c->J + QStringLiteral(" - The ") + h.H +
              QStringLiteral(" haunch end depth is too shallow to accommodate bolts.") + kCRLF +
              QStringLiteral("It should be more than or equal to ") + ConnectCeilText(2.0 * h.bolts()->offSet()) +
              QStringLiteral(" mm.");
     },
     [](const HaunchCheck& h) {
       h.haunch->setEndDepth(2 * h.bolts()->offSet());
       return EndDepthLine(h);
     },
     -1},
    {"H5", [](const HaunchCheck& h) { return h.apex() && h.angle() < 0; },
     [](const HaunchCheck& h) { return !h.haunch->applyBottom(); },
     [](const HaunchCheck& h) {
       return h.c->J + QStringLiteral(" - For ") + h.c->R + QStringLiteral(" angle < 0 you have to apply ") + h.H +
              QStringLiteral(" Haunch at the bottom.");
     },
     [](const HaunchCheck& h) {
       h.haunch->setApplyBottom(true);
       return QStringLiteral("The ") + h.H + QStringLiteral(" haunch Apply Bottom has been changed to true.");
     },
     -1},
    {"H6", [](const HaunchCheck& h) { return h.apex() && h.angle() > 0; },
     [](const HaunchCheck& h) { return h.haunch->applyBottom(); },
     [](const HaunchCheck& h) {
       return h.c->J + QStringLiteral(" - For ") + h.c->R + QStringLiteral(" angle > 0 you have to apply ") + h.H +
              QStringLiteral(" Haunch at the top.");
     },
     [](const HaunchCheck& h) {
       h.haunch->setApplyBottom(false);
       return QStringLiteral("The ") + h.H + QStringLiteral(" haunch Apply Bottom has been changed to false.");
     },
     -1},
};

HaunchRow HaunchWeldRow(const char* id, bool flange) {
  const QString what = flange ? QStringLiteral(" haunch flange weld size") : QStringLiteral(" haunch web weld size");
  auto weld = [flange](const HaunchCheck& h) { return flange ? static_cast<WeldDataClass*>(h.haunch->flangeWeldData())
                                                             : static_cast<WeldDataClass*>(h.haunch->webWeldData()); };
  auto limit = [flange](const HaunchCheck& h) {
    return HaunchCheck::WeldLimit(flange ? h.size.flangeThickness : h.size.webThickness);
  };
  return HaunchRow{id, {}, [=](const HaunchCheck& h) { return weld(h)->size() > limit(h); },
                   [=](const HaunchCheck& h) {
                     return h.c->J + QStringLiteral(" - The ") + h.H + what + QStringLiteral(" is too big.") + kCRLF +
                            QStringLiteral("It should be less than or equal to ") + QString::number(limit(h)) +
                            QStringLiteral(" mm.");
                   },
                   [=](const HaunchCheck& h) {
                     weld(h)->setSize(limit(h));
                     return QStringLiteral("The ") + h.H + what + QStringLiteral(" has been changed to ") +
                            QString::number(weld(h)->size()) + QStringLiteral(" mm.");
                   },
                   -1};
}

const HaunchRow kWeldRows[] = {
    HaunchWeldRow("H8", true),
    HaunchWeldRow("H9a", false),
    {"H9b", {},
     [](const HaunchCheck& h) { return !h.haunch->flangeWeldData()->toApply() && !h.haunch->webWeldData()->toApply(); },
     [](const HaunchCheck& h) {
       return h.c->J + QStringLiteral(" - ") + h.H + QStringLiteral(" haunch weld - At least one weld has to be applied.");
     },
     {}, -1},
};

HaunchCheck HaunchOf(const ConnectJointCheck& c, bool column) {
  HaunchSteelDataClass* haunch = column ? static_cast<HaunchSteelDataClass*>(c.joint->columnHaunchSteelData())
                                        : static_cast<HaunchSteelDataClass*>(c.joint->rafterHaunchSteelData());
  return HaunchCheck{&c, haunch, column ? c.C : c.R, ConnectionSizesOf(haunch), column ? 35 : 34, column ? 36 : 58};
}

bool Needed(const ConnectJointCheck& c, bool column) {
  return column ? c.joint->needColumnHaunch() : c.joint->needRafterHaunch();
}

bool Material(const HaunchCheck& h) {
  ConnectCheckRun& run = *h.c->run;
  if (!run.ok()) return false;
  if (!run.PartResult(h.haunch->Validate(run.owner(), run.settings(),
                                         h.c->J + QStringLiteral(" - ") + h.H + QStringLiteral(" haunch - "),
                                         run.showErrors()),
                      h.code))
    return false;
  return RunCheckTable<HaunchCheck>(run, h, kMaterialRows, h.code);
}

}  // namespace

bool ValidateConnectHaunchMaterial(const ConnectJointCheck& c, bool column) {
  if (!Needed(c, column)) return c.run->ok();
  return Material(HaunchOf(c, column));
}

bool ValidateConnectHaunchEntries(const ConnectJointCheck& c, bool column) {
  if (!Needed(c, column)) return c.run->ok();
  const HaunchCheck h = HaunchOf(c, column);
  ConnectCheckRun& run = *c.run;
  if (!Material(h) || !RunCheckTable<HaunchCheck>(run, h, kEntryRows, h.code)) return false;
  // The haunch's applied welds each need a weld type and a size in range.
  const QString prefix = h.c->J + QStringLiteral(" - ") + h.H + QStringLiteral(" haunch - ");
  if (h.haunch->flangeWeldData()->toApply() &&
      !run.PartResult(h.haunch->flangeWeldData()->Validate(run.owner(), run.dimmer(),
                                                           prefix + QStringLiteral("Flange weld data - "),
                                                           run.showErrors()),
                      h.weldCode))
    return false;
  if (h.haunch->webWeldData()->toApply() &&
      !run.PartResult(h.haunch->webWeldData()->Validate(run.owner(), run.dimmer(),
                                                        prefix + QStringLiteral("Web weld data - "), run.showErrors()),
                      h.weldCode))
    return false;
  return RunCheckTable<HaunchCheck>(run, h, kWeldRows, h.weldCode);
}
