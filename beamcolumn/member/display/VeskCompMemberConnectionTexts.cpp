// The fastener lines of a member's supports, grouped by fastener, for its
// schedule note and report text.
#include <vector>

#include "VeskCompFastener.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberTypes.h"
#include "VeskCompSupport.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

namespace {

// Numbers of the fastener as written in the lines: "." always.
QString FastenerNumberText(double value) { return XMLRealText(value); }

// Written after the fastener's size for every type but the nail plate. The spacing is part of the
// literals, and washers are named for bolts alone.
QString FastenerDetailText(const VeskCompFastenerClass& f) {
  QString text;
  if (f.fastenerType() == cft_Bolt)
    text += QStringLiteral(" with ") + QString::number(f.washerDiameter()) + QStringLiteral(" x ") +
            QString::number(f.washerThickness()) + QStringLiteral(" thk  washers");
  if (f.plateType() == cfpt_MetalSide) text += QStringLiteral(" through metal side plate");
  else if (f.plateType() == cfpt_Plywood) text += QStringLiteral(" through ply side plate");
  // The leading s makes the plate named just before it plural, so this has to follow the plate
  // type directly: "ply side plate" turns into "ply side plates (both sides)".
  if (f.platesBothSides()) text += QStringLiteral("s (both sides) ");
  if (f.plateType() != cfpt_Other) text += QLatin1Char(' ') + FastenerNumberText(f.plateThickness()) + QStringLiteral("mm thk");
  return text;
}

// Composes one line: supports, count, size, then plates or washers. With allSupports set, numbers
// and groupSize are not used; otherwise a groupSize of 1 gives "Support 2 : " and 2 gives
// "Supports 1, 3 : ".
QString ConnectionLine(const VeskCompFastenerClass& f, int groupSize, const QString& numbers, bool allSupports) {
  QString line = allSupports ? QStringLiteral("All Supports : ")
                             : (groupSize < 2 ? QStringLiteral("Support ") : QStringLiteral("Supports ")) + numbers +
                                   QStringLiteral(" : ");
  const std::int64_t count = std::int64_t(f.numberOfColumn()) * f.numberOfRow();
  const QString c = QString::number(count);
  const auto names = VeskCompFastenerTypeNames();
  QString name = f.fastenerType() < names.size() ? QString::fromLatin1(names[f.fastenerType()]) : QString();
  if (count > 1) name += QLatin1Char('s');
  switch (f.fastenerType()) {
    case cft_Bolt:
      line += c + QStringLiteral(" off M") + FastenerNumberText(f.shankDiameter()) + QLatin1Char(' ') + name;
      break;
    case cft_NailPlate:
      line += c + QStringLiteral(" nails - ") + name + QLatin1Char(' ') + FormatFloatDecimals(1, 1, f.plateThickness(), 0) +
              QStringLiteral(" thk");
      break;
    default:
      line += c + QStringLiteral(" off ") + FastenerNumberText(f.shankDiameter()) + QStringLiteral(" dia ") + name + QStringLiteral(" x") +
              FastenerNumberText(f.shankLength()) + QStringLiteral(" embedment.");
      break;
  }
  // The count of a nail plate is for one side, so plates on both sides double it: 3 columns by 4
  // rows read as 12 nails, then 24 total nails.
  if (f.fastenerType() != cft_NailPlate)
    line += FastenerDetailText(f);
  else if (f.platesBothSides())
    line += QStringLiteral(", both sides (") + QString::number(2 * count) + QStringLiteral(" total nails)");
  return line;
}

}  // namespace

// Supports whose fasteners agree under HasSameDataForReport share a line. Three supports with
// fasteners A, B, A give one line for 1 and 3 and another for 2, first for the up condition, then
// for the down.
void VeskCompMemberClass::UpdateConnectionsStrings(QStringList& resultList) {
  resultList.clear();
  const int count = numberOfMemberSupports();
  // Null when a link is missing, the bearing does not apply, is of another type or has no
  // fastener, so the loops below may use b->fastener() unchecked.
  auto bearingOf = [&](const VeskCompMemberSupportClass* s, bool up) -> const VeskCompMemberBearingClass* {
    const VeskCompMemberRigidDataClass* rigid = s && s->node() ? FindRigidDataOnNode(s->node(), currentAxisIsX()) : nullptr;
    const VeskCompMemberBearingClass* b = rigid ? (up ? rigid->bearingUp() : rigid->bearingDown()) : nullptr;
    return b && b->toApply() && b->bearingType() == bst_Fastener && b->fastener() ? b : nullptr;
  };
  for (bool up : {true, false}) {
    // Supports already listed in this condition; kept here, not on the supports.
    std::vector<bool> processed(count + 1, false);
    int notFree = 0;
    bool anyCounts = false;
    // notFree also counts supports without a fastener, so "All Supports" is not written while one
    // of them has none.
    for (int k = 1; k <= count; ++k) {
      const VeskCompMemberSupportClass* s = GetMemberSupport(k);
      if (!s || s->supportType() == mst_Free) continue;
      ++notFree;
      anyCounts = anyCounts || bearingOf(s, up);
    }
    if (anyCounts) resultList << (up ? QStringLiteral("Up Condition") : QStringLiteral("Down Condition"));
    const VeskCompFastenerClass* f = nullptr;
    int group = 1;
    QString numbers;
    bool allSame = true, noneOther = true;
    for (int k = 1; k <= count; ++k) {
      const VeskCompMemberSupportClass* s = GetMemberSupport(k);
      if (!s || processed[k] || s->supportType() == mst_Free) continue;
      processed[k] = true;
      const VeskCompMemberBearingClass* b = bearingOf(s, up);
      if (!b) continue;
      f = b->fastener();
      numbers = QString::number(s->showNumber());
      group = 1;
      for (int j = k + 1; j <= count; ++j) {
        const VeskCompMemberSupportClass* other = GetMemberSupport(j);
        if (!other || processed[j] || other->supportType() == mst_Free) continue;
        const VeskCompMemberBearingClass* ob = bearingOf(other, up);
        if (!ob) continue;
        noneOther = false;
        if (ob->fastener()->HasSameDataForReport(*f)) {
          processed[j] = true;
          ++group;
          numbers += QStringLiteral(", ") + QString::number(other->showNumber());
        } else {
          allSame = false;
        }
      }
      // While all fasteners met so far agree, the line is held back. The first leader is compared
      // with all later supports, so a difference shows before its own line is due.
      if (!allSame) resultList << ConnectionLine(*f, group, numbers, false);
    }
    // The held-back line of the one shared fastener. Fasteners on supports 1 and 3 but none on 2
    // make group 2 against notFree 3, hence numbers.
    if (f && (allSame || noneOther)) resultList << ConnectionLine(*f, group, numbers, group == notFree);
  }
}
