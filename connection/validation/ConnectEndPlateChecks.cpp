#include "ConnectEndPlateChecks.h"

#include <cmath>

#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "ConnectCheckContext.h"
#include "ConnectEndPlateBoltChecks.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

// Named, not anonymous: the unity build joins this file with others.
namespace connect_end_plate_checks {

using Ctx = ConnectJointCheck;
using PlateRow = ConnectCheckRow<Ctx>;

RafterEndPlateDataClass* RP(const Ctx& c) { return c.joint->rafterEndPlateData(); }
ColumnEndPlateDataClass* CP(const Ctx& c) { return c.joint->columnEndPlateData(); }
bool WebWeldWidens(SteelType k) { return k == CH || k == CHS || k == RHS || k == SHS; }
bool Box(SteelType k) { return k == RHS || k == SHS; }
bool ISection(SteelType k) { return k == UB || k == UC || k == TFB; }
double PlateWeld(const EndPlateDataClass* p) { return p->weldData()->size(); }
bool SideWelded(const EndPlateDataClass* p) { return p->weldToColumn() && p->weldSideToColumn(); }
bool OnFlange(const Ctx& c) { return c.joint->jointType() == jt_Flange; }
bool OnWeb(const Ctx& c) { return c.joint->jointType() == jt_Web; }

// ---- widths ----

bool RafterWebWeldWidens(const Ctx& c) {
  return c.joint->rafterSteelData()->webWeldData()->toApply() && WebWeldWidens(c.raf.kind);
}
double RafterNeed(const Ctx& c) {
  return c.raf.width + (RafterWebWeldWidens(c) ? 2.0 * c.joint->rafterSteelData()->webWeldData()->size() : 0.0);
}
QString RafterWidthLine(const Ctx& c) {
  return QStringLiteral("The ") + c.R + QStringLiteral(" end plate width has been changed to ") +
         QString::number(RP(c)->width()) + QStringLiteral(" mm.");
}
QString SideWeldRoom() { return QStringLiteral("There is no enough room to accomodate End plate side weld.") + kCRLF; }
PlateRow RafterWidthRow(const char* id, std::function<bool(const Ctx&)> runs, std::function<bool(const Ctx&)> fails,
                        std::function<QString(const Ctx&)> text, std::function<double(const Ctx&)> target,
                        bool roundUp) {
  return PlateRow{id, std::move(runs), std::move(fails), std::move(text),
                  [=](const Ctx& c) {
                    const double t = target(c);
                    RP(c)->setWidth(static_cast<std::int32_t>(roundUp ? std::ceil(t) : std::trunc(t)));
                    return RafterWidthLine(c);
                  },
                  43};
}
double WebRoom(const Ctx& c) {
  return c.col.depth - 2 * c.col.flangeThickness - (SideWelded(RP(c)) ? 2 * PlateWeld(RP(c)) : 0.0);
}
bool BetweenFlanges(const Ctx& c) {
  return OnWeb(c) && (ISection(c.col.kind) || (c.col.kind == CH && c.joint->positionType() == pt_Bottom));
}
bool OnWebFace(const Ctx& c) {
  return OnWeb(c) && SideWelded(RP(c)) && (Box(c.col.kind) || (c.col.kind == CH && c.joint->positionType() == pt_Top));
}
QString TooFor(const Ctx& c, const char* what, const QString& against) {
  return c.J + QStringLiteral(" - The ") + c.R + QStringLiteral(" end plate width is ") + QLatin1String(what) + against +
         QStringLiteral(".") + kCRLF;
}
QString Should(const Ctx& c, const char* bound, const QString& v) {
  return QStringLiteral("The ") + c.R + QStringLiteral(" end plate width should be ") + QLatin1String(bound) + v +
         QStringLiteral(" mm.");
}

const PlateRow kRafterWidthRows[] = {
    RafterWidthRow(
        "R1", {}, [](const Ctx& c) { return RP(c)->width() < RafterNeed(c); },
        [](const Ctx& c) {
          QString t = c.J + QStringLiteral(" - The ") + c.R + QStringLiteral(" end plate width is too small to accomodate ") +
                      c.R + QStringLiteral(".") + kCRLF;
          if (RafterWebWeldWidens(c))
            t += QStringLiteral("There is no enough room to accomodate ") + c.R + QStringLiteral(" web weld.") + kCRLF;
          return t + Should(c, "more than or equal to ", ConnectCeilText(RafterNeed(c)));
        },
        RafterNeed, true),
    RafterWidthRow(
        "R2a", [](const Ctx& c) { return OnFlange(c) && SideWelded(RP(c)) && c.col.width < RP(c)->width(); },
        [](const Ctx& c) { return RP(c)->width() < c.col.width + 2 * PlateWeld(RP(c)); },
        [](const Ctx& c) {
          return TooFor(c, "bigger than ", c.C + QStringLiteral(" flange")) + SideWeldRoom() +
                 Should(c, "more than or equal to ", ConnectFloorText(c.col.width + 2 * PlateWeld(RP(c))));
        },
        [](const Ctx& c) { return c.col.width + 2 * PlateWeld(RP(c)); }, false),
    RafterWidthRow(
        "R2b", [](const Ctx& c) { return OnFlange(c) && SideWelded(RP(c)) && c.col.width > RP(c)->width(); },
        [](const Ctx& c) { return RP(c)->width() > c.col.width - 2 * PlateWeld(RP(c)); },
        [](const Ctx& c) {
          return TooFor(c, "smaller than ", c.C + QStringLiteral(" flange")) + SideWeldRoom() +
                 Should(c, "less than or equal to ", ConnectFloorText(c.col.width - 2 * PlateWeld(RP(c))));
        },
        [](const Ctx& c) { return c.col.width - 2 * PlateWeld(RP(c)); }, false),
    RafterWidthRow(
        "R3a", BetweenFlanges, [](const Ctx& c) { return RP(c)->width() > WebRoom(c); },
        [](const Ctx& c) {
          return c.J + QStringLiteral(" - The ") + c.R + QStringLiteral(" end plate width is too big to fit on ") + c.C +
                 QStringLiteral(" web.") + kCRLF + (SideWelded(RP(c)) ? SideWeldRoom() : QString()) +
                 Should(c, "less than or equal to ", ConnectFloorText(WebRoom(c)));
        },
        WebRoom, false),
    RafterWidthRow(
        "R3b", [](const Ctx& c) { return OnWebFace(c) && RP(c)->width() > c.col.depth; },
        [](const Ctx& c) { return RP(c)->width() < c.col.depth + 2 * PlateWeld(RP(c)); },
        [](const Ctx& c) {
          return TooFor(c, "bigger than ", c.C + QStringLiteral(" web")) + SideWeldRoom() +
                 Should(c, "more than or equal to ", ConnectFloorText(c.col.depth + 2 * PlateWeld(RP(c))));
        },
        [](const Ctx& c) { return c.col.depth + 2 * PlateWeld(RP(c)); }, false),
    RafterWidthRow(
        "R3c", [](const Ctx& c) { return OnWebFace(c) && RP(c)->width() < c.col.depth; },
        [](const Ctx& c) { return RP(c)->width() > c.col.depth - 2 * PlateWeld(RP(c)); },
        [](const Ctx& c) {
          return TooFor(c, "smaller than ", c.C + QStringLiteral(" web")) + SideWeldRoom() +
                 Should(c, "less than or equal to ", ConnectFloorText(c.col.depth - 2 * PlateWeld(RP(c))));
        },
        [](const Ctx& c) { return c.col.depth - 2 * PlateWeld(RP(c)); }, false),
};

// ---- welded plates ----

// W1 to W3 and V1 to V3 differ only in the member named.
bool PlateWeldChecks(const Ctx& c, EndPlateDataClass* p, const QString& M, int code) {
  ConnectCheckRun& run = *c.run;
  if (!run.ok()) return false;
  if (!p->weldSideToColumn() && !p->weldEndToColumn())
    return run.Problem(c.J + QStringLiteral(" - ") + M + QStringLiteral(" end plate must be welded at least to side or end."),
                       code);
  if (!run.PartResult(p->weldData()->Validate(run.owner(), run.dimmer(),
                                              c.J + QStringLiteral(" - ") + M + QStringLiteral(" end plate - "),
                                              run.showErrors()),
                      code))
    return false;
  auto limit = [&](double L, const QString& against) {
    if (p->weldData()->size() <= L) return true;
    const int l = static_cast<int>(std::trunc(L));
    return run.Problem(c.J + QStringLiteral(" - The ") + M + QStringLiteral(" end plate weld size is too big (compared to ") +
                           against + QStringLiteral(").") + kCRLF + QStringLiteral("It should be less than or equal to ") +
                           QString::number(l) + QStringLiteral(" mm."),
                       code, [&] {
                         p->weldData()->setSize(l);
                         return QStringLiteral("The ") + M + QStringLiteral(" end plate weld size has been changed to ") +
                                QString::number(p->weldData()->size()) + QStringLiteral(" mm.");
                       });
  };
  if (!limit(p->thickness(), QStringLiteral("end plate thickness"))) return false;
  if (p != RP(c)) return true;
  if (OnFlange(c)) return limit(std::trunc(c.col.flangeThickness + 1), c.C + QStringLiteral(" flange thickness"));
  if (OnWeb(c))
    return limit(Box(c.col.kind) ? c.col.flangeThickness : std::trunc(c.col.webThickness + 1),
                 c.C + QStringLiteral(" web thickness"));
  return true;
}

// ---- column end plate widths ----

bool ColumnWebWeldWidens(const Ctx& c) { return c.joint->toApplyColWebWeld() && WebWeldWidens(c.col.kind); }
double ColumnNeed(const Ctx& c) {
  return c.col.width + (ColumnWebWeldWidens(c) ? 2.0 * c.member->columnSteelData()->webWeldData()->size() : 0.0);
}
double HaunchWidth(const Ctx& c) { return ConnectionSizesOf(c.joint->columnHaunchSteelData()).width; }
QString ColumnWidthLine(const Ctx& c) {
  return QStringLiteral("The ") + c.C + QStringLiteral(" end plate width has been changed to ") +
         QString::number(CP(c)->width()) + QStringLiteral(" mm.");
}

const PlateRow kColumnWidthRows[] = {
    {"K1", {}, [](const Ctx& c) { return CP(c)->width() < ColumnNeed(c); },
     [](const Ctx& c) {
       QString t = c.J + QStringLiteral(" - The ") + c.C + QStringLiteral(" end plate width is too small to accomodate ") +
                   c.C + QStringLiteral(".") + kCRLF;
       if (ColumnWebWeldWidens(c))
         t += QStringLiteral("There is no enough room to accomodate ") + c.C + QStringLiteral(" web weld.") + kCRLF;
       return t + QStringLiteral("The ") + c.C + QStringLiteral(" end plate width should be more than or equal to ") +
              ConnectCeilText(ColumnNeed(c)) + QStringLiteral(" mm.");
     },
     [](const Ctx& c) {
       CP(c)->setWidth(static_cast<std::int32_t>(std::ceil(ColumnNeed(c))));
       return ColumnWidthLine(c);
     },
     42},
    {"K2", [](const Ctx& c) { return c.joint->needColumnHaunch(); },
     [](const Ctx& c) { return CP(c)->width() < HaunchWidth(c); },
     [](const Ctx& c) {
       return c.J + QStringLiteral(" - The ") + c.C + QStringLiteral(" end plate width is too small to accomodate ") + c.C +
              QStringLiteral(" haunch.") + kCRLF + QStringLiteral("The ") + c.C +
              QStringLiteral(" end plate width should be more than or equal to ") + ConnectCeilText(HaunchWidth(c)) +
              QStringLiteral(" mm.");
     },
     [](const Ctx& c) {
       CP(c)->setWidth(static_cast<std::int32_t>(std::ceil(HaunchWidth(c))));
       return ColumnWidthLine(c);
     },
     42},
};

bool Validate(const Ctx& c) {
  ConnectCheckRun& run = *c.run;
  ZoziRuvururJointClass* j = c.joint;
  if (j->connectionType() != ct_EndPlate || CP(c)->plateShape() == pst_Circle) return run.ok();
  if (run.ok() && j->needRafterEndPlate()) {
    RunCheckTable<Ctx>(run, c, kRafterWidthRows);
    if (RP(c)->weldToColumn())
      PlateWeldChecks(c, RP(c), c.R, 43);
    else
      ValidateConnectRafterEndPlateBolts(c);
  }
  if (run.ok() && j->needColumnEndPlate()) {
    RunCheckTable<Ctx>(run, c, kColumnWidthRows);
    if (CP(c)->needWeldToColumn() && CP(c)->weldToColumn())
      PlateWeldChecks(c, CP(c), c.C, 42);
    else
      ValidateConnectColumnEndPlateBolts(c);
  }
  return run.ok();
}

}  // namespace connect_end_plate_checks

bool ValidateConnectEndPlates(const ConnectJointCheck& c) { return connect_end_plate_checks::Validate(c); }
