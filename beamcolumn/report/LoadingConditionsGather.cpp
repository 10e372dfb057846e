// The loading-conditions record filled from a member's loads of one axis.
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "LoadingConditions.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCombinationMultipliers.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompFrameModel.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskTextUtils.h"

namespace loading_conditions_gather {

QString FrameSourceText(FrameModelTypeSet type) {
  switch (type) {
    case fmt_MultiFrame: return QStringLiteral("MULTIFRAME");
    case fmt_SpaceGass: return QStringLiteral("SpaceGass");
    case fmt_MicroStran: return QStringLiteral("MicroStran");
    default: return QString();
  }
}

// The combinations 1..15 whose multiplier on the axis is not 1, as
// "<heading name> x 1.25".
QStringList MultiplierTexts(const VeskCompMemberClass& m, const VeskCompMemberLoadClass& load, LoadAxisTypeSet axis) {
  QStringList out;
  const VeskCompCommonLCFactorsCollectionClass* headings = m.LCFactorsCollection();
  for (int c = 1; c <= kLoadCombinationCount; ++c) {
    const VeskCompCombinationMultipliersClass* mult = load.GetCombinationMultipliers(c);
    if (!mult) continue;
    const double v = mult->GetMultiplier(axis);
    if (!std::isfinite(v) || std::fabs(v - 1) < 1e-9) continue;
    const VeskCompLoadCombinationFactorsClass* h = headings ? headings->GetLoadCombinationFactors(c) : nullptr;
    out << (h ? h->name() : QString()) + QStringLiteral(" x ") + DecimalsText(2, v);
  }
  return out;
}

const VeskCompLoadCaseCollectionClass* AxisCases(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? m.calculationDataY() : m.calculationDataX();
  return data ? data->LCCollection() : nullptr;
}

}  // namespace loading_conditions_gather

LoadingConditionsData GatherLoadingConditions(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  using namespace loading_conditions_gather;
  LoadingConditionsData d;
  d.loadCaseStructure = member.compData.UseVeskDLDLoadStructure;
  const VeskCompLoadCaseCollectionClass* cases = AxisCases(member, axis);
  if (d.loadCaseStructure) {
    for (int i = 1; cases && i <= cases->numberOfLoadCases(); ++i)
      if (const VeskCompLoadCaseClass* lc = cases->GetLoadCase(i))
        d.loadCases.push_back({i, lc->loadType(), lc->magnitude(), lc->location(), lc->applyJ2()});
    return d;
  }
  const MemberTypeSet type = member.memberType();
  d.frameMember = type == mt_CompFrame || type == mt_CompFrameAltGeo;
  if (d.frameMember) {
    if (const auto* frame = dynamic_cast<const VeskCompFrameModelClass*>(member.frameModel())) {
      d.frameSource = FrameSourceText(frame->modelType());
      d.frameFile = QFileInfo(frame->sourceFile()).fileName();
      d.frameDate = DateTimeToText(frame->dateEdited());
      d.frameCreepFactor = frame->frameCreepFactor();
    }
  } else if (const VeskCompMemberLoadCollectionClass* loads =
                 axis == lat_YAxis ? member.memberLoadsY() : member.memberLoadsX()) {
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) {
      const VeskCompMemberLoadClass* l = loads->GetMemberLoad(i);
      if (!l || l->loadCase().trimmed().isEmpty() || !l->toApply()) continue;
      MemberLoadRow row;
      row.loadCase = l->loadCase();
      row.type = l->loadType();
      row.magnitude = MemberLoadMagnitudeText(l->magnitude(), l->UDLVarible(), MultiplierTexts(member, *l, axis));
      row.angle = l->loadAngleStr();
      row.heightType = int(l->loadHeightType());
      row.reactionAxis = l->hasReaction() ? (l->localLoad() ? 1 : 2) : 0;
      row.location = l->location();
      row.locationAlong = l->locationAlong();
      row.critical = i == member.compData.CriticalCase;
      d.memberLoads.push_back(row);
    }
  }
  // Dead and live factors of each applied combination's heading of that name.
  if (member.hasLoadsToApply() && cases) {
    const int last = std::min(cases->numberOfLoadCombinations(), kLoadCombinationCount);
    for (int c = 1; c <= last; ++c) {
      const VeskCompLoadCombinationDataClass* lc = cases->GetLoadCombination(c);
      if (!lc || !lc->appliedAxis()) continue;
      const VeskCompLCFactorsCollectionClass* headings = member.LCFactorsCollection();
      const VeskCompLoadCombinationFactorsClass* h = headings ? headings->GetLoadCombinationFactorsByName(lc->name()) : nullptr;
      LoadingConditionsData::Combination row;
      row.heading = headings ? headings->GetCombinedHeading(c) : QString();
      row.applyToOther = h && h->applyToOther();
      const VeskCompFactorsClass* strength =
          h ? (member.useLS() ? static_cast<const VeskCompFactorsClass*>(h->lSStrength()) : h->workingStress()) : nullptr;
      row.dead = DecimalsText(2, strength ? strength->deadLoad() : 0.0);
      row.live = DecimalsText(2, strength ? strength->liveLoad() : 0.0);
      if (member.useLS() && h && h->lSServiceability() && strength &&
          std::fabs(h->lSServiceability()->liveLoad() - strength->liveLoad()) > 1e-9)
        row.live += QStringLiteral(" (") + DecimalsText(2, h->lSServiceability()->liveLoad()) + QStringLiteral(")");
      d.combinationFactors.push_back(row);
    }
  }
  return d;
}

void DrawLoadingConditions(TReportCursor& rc, const VeskSystemDataClass& settings, const VeskCompMemberClass& member,
                           LoadAxisTypeSet axis) {
  if (member.hasLoads()) DrawLoadingConditions(rc, settings, GatherLoadingConditions(member, axis));
}
