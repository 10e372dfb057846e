#include "DodeDizuLoadReactions.h"

#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "DodeDizuLoadCollection.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskRounding.h"

QList<VeskCompMemberClass*> FootReactionMarks(const VeskCompModelClass* compModel) {
  QList<VeskCompMemberClass*> marks;
  if (!compModel) return marks;
  const int n = compModel->numberOfMembers();
  for (int i = 1; i <= n; ++i) {
    auto* primary = dynamic_cast<VeskCompMemberClass*>(compModel->GetMember(i));
    if (!primary) continue;
    const MemberTypeSet kind = primary->memberType();
    if (kind != mt_Comp && kind != mt_CompFrame && kind != mt_CompDraft) continue;
    for (int j = 1; j <= n; ++j) {
      auto* m = dynamic_cast<VeskCompMemberClass*>(compModel->GetMember(j));
      if (!m || m->calculationStatus() == cst_CalculationHeld) continue;
      const bool fromPrimary = m->sourceMember() == primary;
      const bool take = kind == mt_CompFrame ? fromPrimary
                                             : (m == primary || fromPrimary) && m->memberType() != mt_CompAltSize;
      if (take) marks << m;
    }
  }
  return marks;
}

QStringList FootReactionNumbers(const VeskCompMemberClass* member) {
  QStringList numbers;
  if (!member) return numbers;
  for (int i = 1; i <= member->numberOfMemberSupports(); ++i) {
    const VeskCompMemberSupportClass* s = member->GetMemberSupport(i);
    if (s && !s->isFree()) numbers << QString::number(numbers.size() + 1);
  }
  return numbers;
}

namespace {

const CombinationBasicReactionDataSaveDataType* ReactionOf(const VeskCompCalculationDataClass* data, int c, int h) {
  if (!data || c > data->numberOfCombinationData()) return nullptr;
  const CalculationCombinationDataClass* comb = data->GetCombinationData(c);
  if (!comb || h < 1 || h > comb->numberOfReactionData()) return nullptr;
  const CombinationReactionDataClass* r = comb->GetReactionData(h);
  return r && r->globalData() ? &r->globalData()->reactionData : nullptr;
}

}  // namespace

TFootReactionText FootReactionText(const VeskCompMemberClass& member, const DodeDizuMemberLoadClass& load, int column,
                                   int c, bool limitState, const VeskRoundingClass* round) {
  TFootReactionText out;
  if (column < flc_Fx || column > flc_Fa) return out;
  const bool yAxis = column == flc_Fy || column == flc_My;
  const bool moment = column == flc_Mx || column == flc_My;
  const LoadAxisTypeSet axis = yAxis ? lat_YAxis : lat_XAxis;
  const VeskCompCalculationDataClass* data = yAxis ? member.calculationDataY() : member.calculationDataX();
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!cases || c < 1 || c > cases->numberOfLoadCombinations()) return out;
  const VeskCompLoadCombinationDataClass* combination = cases->GetLoadCombination(c);
  if (!combination || !combination->appliedAxis()) return out;

  const VeskCompLCFactorsCollectionClass* headings = member.LCFactorsCollection();
  const VeskCompLoadCombinationFactorsClass* heading =
      headings && c <= headings->numberOfLoadCombinationFactors() ? headings->GetLoadCombinationFactors(c) : nullptr;
  const VeskCompAppliedLCFactorsCollectionClass* appliedList = member.appliedLCFactorsCollection();
  const VeskCompLoadCombinationFactorsClass* applied =
      heading && appliedList ? appliedList->GetLoadCombinationFactorsByName(heading->name()) : nullptr;

  double value = 0;
  if (column == flc_Fa) {
    if (applied) value = -(limitState ? applied->actualAxialLoad() : applied->elasticAxialLoad());
  } else {
    const int h = member.GetReactionIndex(moment ? rat_Moment : rat_Reaction, load.reactionNumber());
    if (const CombinationBasicReactionDataSaveDataType* r = ReactionOf(data, c, h)) {
      if (moment)
        value = limitState ? r->ActualMoment : r->ElasticMoment;
      else
        value = limitState ? r->ActualReaction : r->ElasticReaction;
    }
  }
  // No "-0" in a label.
  if (value == 0) value = 0;
  const QString number = round ? round->GetString(value) : QString::number(value, 'f', 2);
  out.text = QStringLiteral(" ") + member.GetCombinedHeading(c, axis) + QStringLiteral(" = ") + number +
             (moment ? QStringLiteral(" kN.m ") : QStringLiteral(" kN "));
  out.applied = applied && applied->applyToOther();
  return out;
}

int AddMemberLoadsForNodes(DodeDizuLoadCollectionClass& group) {
  int made = 0;
  for (int i = 1; i <= group.numberOfMemberLoadsForNode(); ++i) {
    const DodeDizuMemberLoadForNodeClass* entry = group.GetMemberLoadForNode(i);
    if (!entry || !entry->toApply() || group.FindMemberLoadForNode(*entry)) continue;
    // An entry added and never filled names no mark's reaction: as a load
    // it would stand for nothing and hold the footing.
    if (entry->markName().trimmed().isEmpty() || entry->reactionNumber() < 1) continue;
    DodeDizuMemberLoadClass* load = group.CreateAndAddMemberLoad();
    if (!load) continue;
    load->setMarkName(entry->markName());
    load->setDescription(entry->description());
    load->setReactionNumber(entry->reactionNumber());
    ++made;
  }
  return made;
}

void TakeMarkOfMember(DodeDizuMemberLoadClass& load, const VeskCompMemberClass& member) {
  load.setMarkName(member.markName());
  load.setDescription(member.description());
  load.memberLoadData.CompCalculated = member.calculationStatus() != cst_CalculationHeld;
}

DodeDizuMemberLoadClass* AddFirstMarkMemberLoad(DodeDizuLoadCollectionClass& group,
                                                const VeskCompModelClass* compModel) {
  DodeDizuMemberLoadClass* load = group.CreateAndAddMemberLoad();
  if (!load) return nullptr;
  if (const VeskCompMemberClass* first = compModel ? compModel->GetFirstCompMember() : nullptr)
    TakeMarkOfMember(*load, *first);
  return load;
}
