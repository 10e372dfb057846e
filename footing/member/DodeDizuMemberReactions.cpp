// A footing's actions re-read from the calculated beam/column members its
// member loads name, per combination heading of each member.
#include <QHash>
#include <cmath>

#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskModel.h"
#include "VeskValueDigest.h"

namespace {

// Gravity force, gravity moment, lateral force and moment X, Y.
struct Parts {
  // The index order is shared by the arrays V, ownValues, largest and rest and by WithActions. A
  // change of order here has to be made in all of them.
  double v[6] = {0, 0, 0, 0, 0, 0};
};

struct Support {
  double reactionX = 0, momentX = 0, reactionY = 0, momentY = 0;
};

// Reads reaction h of combination k, both counted from 1, for the two axes separately. An axis
// without data, or without this combination or reaction, keeps its zeros, so the caller sees no
// difference between a missing value and a zero one. The lower bounds are not tested here: the
// caller passes k from 1 and has already refused an h of 0 or less.
Support SupportValues(const VeskCompMemberClass& member, int k, int h) {
  Support s;
  auto read = [&](const VeskCompCalculationDataClass* data, double& reaction, double& moment) {
    if (!data || k > data->numberOfCombinationData()) return;
    const CalculationCombinationDataClass* comb = data->GetCombinationData(k);
    if (!comb || h > comb->numberOfReactionData() || !comb->GetReactionData(h)->globalData()) return;
    const CombinationBasicReactionDataSaveDataType r = comb->GetReactionData(h)->globalData()->reactionData;
    reaction = r.ElasticReaction;
    moment = r.ElasticMoment;
  };
  read(member.calculationDataX(), s.reactionX, s.momentX);
  read(member.calculationDataY(), s.reactionY, s.momentY);
  return s;
}

// The table of parts by member kind, each only with its use flag.
Parts PartsOf(const VeskCompMemberClass& member, const DodeDizuMemberLoadClass& load, const Support& s, double axial) {
  // A column and a beam load the footing in different directions, so the same support value lands
  // in different places. The y values go to the same two places for both kinds.
  Parts p;
  // A value of 0 is returned as plain 0.0, so the reversed axial load of a column without axial
  // force does not become minus zero.
  auto take = [](bool use, double value) { return use && value != 0 ? value : 0.0; };
  if (member.isColumn()) {
    // The sign turns because gravity on the footing counts as positive: an axial load of -50 in
    // the column gives a gravity force of 50. The column's support reaction then acts sideways as
    // the x force, under the gravity force flag, and the gravity moment part stays 0.
    p.v[0] = take(load.useAxialForce(), -axial);
    p.v[2] = take(load.useGravityForce(), s.reactionX);
    p.v[3] = take(load.useGravityMoment(), s.momentX);
  } else {
    // For a beam the support reaction itself is the gravity force, and the axial load becomes the
    // x force with its sign kept.
    p.v[0] = take(load.useGravityForce(), s.reactionX);
    p.v[1] = take(load.useGravityMoment(), s.momentX);
    p.v[2] = take(load.useAxialForce(), axial);
  }
  p.v[4] = take(load.useLateralForce(), s.reactionY);
  p.v[5] = take(load.useLateralMoment(), s.momentY);
  return p;
}

double DodeDizuMemberLoadCombinationDataSaveDataType::*const kActions[6] = {
    &DodeDizuMemberLoadCombinationDataSaveDataType::GravityForce,
    &DodeDizuMemberLoadCombinationDataSaveDataType::GravityMoment,
    &DodeDizuMemberLoadCombinationDataSaveDataType::LateralForceX,
    &DodeDizuMemberLoadCombinationDataSaveDataType::LateralMomentX,
    &DodeDizuMemberLoadCombinationDataSaveDataType::LateralForceY,
    &DodeDizuMemberLoadCombinationDataSaveDataType::LateralMomentY};

// Adds to the six actions or replaces them, as add tells. The other fields, such as TotalGForce
// and the flags, come through unchanged, and the caller has to store the returned copy.
DodeDizuMemberLoadCombinationDataSaveDataType WithActions(DodeDizuMemberLoadCombinationDataSaveDataType data,
                                                          const double (&v)[6], bool add) {
  // The record is packed: fields are written through a copy.
  double values[6] = {data.GravityForce, data.GravityMoment, data.LateralForceX,
                      data.LateralMomentX, data.LateralForceY, data.LateralMomentY};
  for (int i = 0; i < 6; ++i) values[i] = add ? values[i] + v[i] : v[i];
  data.GravityForce = values[0];
  data.GravityMoment = values[1];
  data.LateralForceX = values[2];
  data.LateralMomentX = values[3];
  data.LateralForceY = values[4];
  data.LateralMomentY = values[5];
  return data;
}

}  // namespace

// Rebuilds the combinations of each load set from the calculated members. First each load is
// worked out heading by heading and added to its set, then the set's sums are split into gravity
// and uplift, and last the loads' values are lined up with the set's combinations. Without a
// footing model nothing happens. With a null compModel each member load ends with zero actions and
// a reason that its mark cannot be found.
void DodeDizuMemberClass::UpdateReactionData(const VeskCompModelClass* compModel) {
  if (!footModel()) return;
  // Held off during the rebuild and put back near the end. The loops leave a load with continue,
  // not return, so that the restoring line is reached.
  const bool was = modifySelf();
  setModifySelf(false);
  const bool limitState = footModel()->markDesignMethod() == dmt_LimitState;
  for (const auto& set : p_LoadCollections) {
    // The mark stays false for a load that drops out at one of the checks below, and is set once
    // its reaction has been found.
    for (int i = 1; i <= set->numberOfMemberLoads(); ++i) set->GetMemberLoad(i)->memberLoadData.CompCalculated = false;
    // This has to come before the loop over the headings, which looks up its multiplier in these
    // duration factors and skips a heading that has none.
    set->UpdateDurationFactors(compModel);
    set->ClearCombinationData();
    // Per load, its full combination values by heading name.
    std::vector<QHash<QString, DodeDizuMemberLoadCombinationDataSaveDataType>> totals(set->numberOfMemberLoads());
    std::vector<QHash<QString, DodeDizuMemberLoadClass::GravityShare>> shares(set->numberOfMemberLoads());
    for (int i = 1; i <= set->numberOfMemberLoads(); ++i) {
      DodeDizuMemberLoadClass* load = set->GetMemberLoad(i);
      // The old actions are wiped before the member is looked up, so a load whose member is gone
      // or not designed does not keep the values of an earlier run.
      load->loadData.GravityForce = load->loadData.GravityMoment = 0;
      load->loadData.LateralForceX = load->loadData.LateralMomentX = 0;
      load->loadData.LateralForceY = load->loadData.LateralMomentY = 0;
      load->ClearCombinationData();
      load->combinationTotals.clear();
      load->gravityShares.clear();
      load->compReason.clear();
      auto* member = compModel ? dynamic_cast<VeskCompMemberClass*>(compModel->GetMemberByMarkName(load->markName()))
                               : nullptr;
      if (!member) {
        load->compReason = QStringLiteral("%1 cannot be found.").arg(load->markName());
        continue;
      }
      // Only a design of the member as it is now gives its reactions.
      const CalculationStatusTypeSet status = member->calculationStatus();
      // Results alone are not enough: a held or queried calculation is refused as well, and the
      // member's own reason, when it has one, goes into the text.
      if (!member->calculated() || status == cst_CalculationHeld || status == cst_CalculationQuery) {
        const QString why = member->notDesignedReason().trimmed();
        load->compReason = QStringLiteral("%1 is not designed").arg(member->markName()) +
                           (why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why);
        continue;
      }
      // The index is tested further down, after the member's sizes have been copied, so a load
      // with a missing reaction still carries the pole data of its member.
      const int h = member->GetReactionIndex(rat_Reaction, load->reactionNumber());
      load->setDescription(member->description());
      load->memberLoadData.PoleWidth = member->crossSectionWidth();
      load->memberLoadData.PoleDepth = member->crossSectionDepth();
      load->memberLoadData.IsPoleColumn = member->isColumn();
      load->memberLoadData.PoleHeight = member->baseLength();
      if (h <= 0 || h > member->numberOfMemberSupports()) {
        load->compReason = QStringLiteral("%1 has no reaction %2.").arg(member->markName()).arg(load->reactionNumber());
        continue;
      }
      load->memberLoadData.CompCalculated = true;
      const VeskCompAppliedLCFactorsCollectionClass* headings = member->appliedLCFactorsCollection();
      // Combination 1 supplies the axial load that later headings subtract. If there is no such
      // heading, 0 is subtracted.
      const VeskCompLoadCombinationFactorsClass* first =
          headings ? headings->GetLoadCombinationFactorsByCombinationNumber(1) : nullptr;
      Parts dead;  // the dead parts of combination 1, kept for the later ones
      double largest[6] = {0, 0, 0, 0, 0, 0};
      // Combination 1 must be worked first, since the later ones use the dead parts it leaves
      // behind. A heading with a blank name, or without a duration factor in this set, adds
      // nothing to the set or to the load.
      for (int K = 1; K <= 15; ++K) {
        const VeskCompLoadCombinationFactorsClass* heading =
            headings ? headings->GetLoadCombinationFactorsByCombinationNumber(K) : nullptr;
        const QString name = heading ? heading->name() : QString();
        if (name.trimmed().isEmpty()) continue;
        const DodeDizuDurationFactorsClass* duration = set->GetDurationFactorByName(name);
        if (!duration) continue;
        // A non-blank name means that heading is not null, so it can be read here. The cast brings
        // both kinds of factors to one type, and without factors the dead and live factors count
        // as 1.
        const VeskCompFactorsClass* factors =
            limitState ? static_cast<const VeskCompFactorsClass*>(heading->lSStrength()) : heading->workingStress();
        const double Q = factors ? factors->deadLoad() : 1;
        const double R = factors ? factors->liveLoad() : 1;
        const double mu = duration->multiplier();
        // Combinations are matched by heading name and not by number, so loads from different
        // members that share a name add up in one record of the set. The first load that brings a
        // name creates it.
        DodeDizuMemberLoadCombinationDataClass* setData = set->GetCombinationDataByName(name);
        if (!setData) {
          setData = set->CreateAndAddCombinationData();
          setData->setName(name);
        }
        DodeDizuMemberLoadCombinationDataClass* own = load->CreateAndAddCombinationData();
        own->setName(name);
        const Support s = SupportValues(*member, K, h);
        double V[6];
        double ownValues[6];
        DodeDizuMemberLoadClass::GravityShare share;
        if (K == 1) {
          // The unfactored parts are kept in dead, because later headings apply their own dead
          // factor to them. With a part of 100, Q = 1.2 and mu = 1.25, the load's own record holds
          // 120 and the full value V is 150.
          const Parts A = PartsOf(*member, *load, s, heading->elasticAxialLoad());
          for (int j = 0; j < 6; ++j) {
            dead.v[j] = A.v[j];
            ownValues[j] = A.v[j] * Q;
            V[j] = A.v[j] * Q * mu;
          }
          // In both branches the first entry times the third plus the second times the fourth
          // gives V[0], so the gravity force can be split again into its dead and live shares.
          share = {A.v[0], 0, Q * mu, 0};
          auto data = own->combinationData;
          data.IsDeadLoad = true;
          own->combinationData = data;
        } else {
          // The live part is the change from combination 1 (0 where this
          // combination's value is 0).
          const Support s1 = SupportValues(*member, 1, h);
          // With a reaction of 100 in combination 1 and 160 here, the live part is 60.
          const Support diff{s.reactionX != 0 ? s.reactionX - s1.reactionX : 0,
                             s.momentX != 0 ? s.momentX - s1.momentX : 0,
                             s.reactionY != 0 ? s.reactionY - s1.reactionY : 0,
                             s.momentY != 0 ? s.momentY - s1.momentY : 0};
          const double axialK = heading->elasticAxialLoad();
          // The axial load follows the same rule as the support values: an axial load of 0 in this
          // combination gives no live part.
          const double axialDiff = axialK != 0 ? axialK - (first ? first->elasticAxialLoad() : 0) : 0;
          const Parts D = PartsOf(*member, *load, diff, axialDiff);
          for (int j = 0; j < 6; ++j) {
            // Combination 1's dead part at this heading's dead factor.
            ownValues[j] = D.v[j] * R * mu;
            // The duration multiplier acts on the live part here, while combination 1 applies it
            // to the dead part. With dead 100, live 60, Q = 1.2, R = 1.5 and mu = 1, V is 120 + 90
            // = 210 and the load's own record holds the 90.
            V[j] = dead.v[j] * Q + D.v[j] * R * mu;
          }
          share = {dead.v[0], D.v[0], Q, R * mu};
        }
        // Combination 1 holds A·Q·μ in the set's total.
        auto sum = setData->combinationData;
        // The gravity force is gathered in TotalGForce, and its place in rest is 0. Whether the
        // sum is gravity or uplift is known only after the last load has been added.
        sum.TotalGForce += V[0];
        double rest[6] = {0, V[1], V[2], V[3], V[4], V[5]};
        setData->combinationData = WithActions(sum, rest, true);
        own->combinationData = WithActions(own->combinationData, ownValues, false);
        // Starts from an empty record so that it holds just the six actions. The key is in upper
        // case, and the lookup near the end uses the same form.
        totals[i - 1][name.toUpper()] = WithActions(DodeDizuMemberLoadCombinationDataSaveDataType{}, V, false);
        shares[i - 1][name.toUpper()] = share;
        // The load's own largest values and the flags of where they are.
        for (int j = 0; j < 6; ++j) {
          // Gravity is compared with its sign, so an uplift does not count as the largest and the
          // value stays 0 or more. The other actions are compared by size and keep their sign: of
          // -40 and 25, the -40 stays.
          const bool larger = j == 0 ? V[0] > largest[0] : std::fabs(V[j]) > std::fabs(largest[j]);
          if (!larger) continue;
          largest[j] = V[j];
          bool DodeDizuMemberLoadCombinationDataSaveDataType::*flag =
              j == 0 ? &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxGForce
              : j == 1 ? &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxGMoment
              : (j == 2 || j == 4) ? &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxLForce
                                   : &DodeDizuMemberLoadCombinationDataSaveDataType::IsMaxLMoment;
          // The record just added is the last one, so it takes the flag and the earlier ones lose
          // it. The x and y forces share one flag, as do the two lateral moments.
          for (int c = 1; c <= load->numberOfCombinationData(); ++c) {
            auto data = load->GetCombinationData(c)->combinationData;
            data.*flag = c == load->numberOfCombinationData();
            load->GetCombinationData(c)->combinationData = data;
          }
        }
      }
      load->loadData.GravityForce = largest[0];
      load->loadData.GravityMoment = largest[1];
      load->loadData.LateralForceX = largest[2];
      load->loadData.LateralMomentX = largest[3];
      load->loadData.LateralForceY = largest[4];
      load->loadData.LateralMomentY = largest[5];
    }
    // The set's combinations: gravity or uplift, and where the largest are.
    double maxima[6] = {0, 0, 0, 0, 0, 0};
    for (int c = 1; c <= set->numberOfCombinationData(); ++c) {
      DodeDizuMemberLoadCombinationDataClass* data = set->GetCombinationData(c);
      auto d = data->combinationData;
      // The sign of the whole sum decides, not that of the single loads: 30 from one load and -50
      // from another give an uplift of 20 and no gravity force. A sum of exactly 0 sets neither.
      if (d.TotalGForce > 0) {
        d.GravityForce = d.TotalGForce;
        if (d.TotalGForce > maxima[0]) {
          maxima[0] = d.TotalGForce;
          // The copy is stored before the reset and read again after it. Otherwise writing d back
          // later would undo what the reset did to this record.
          data->combinationData = d;
          set->ResetIsMaxGForce();
          d = data->combinationData;
          d.IsMaxGForce = true;
        }
      } else if (d.TotalGForce < 0 && -d.TotalGForce > d.UpLiftForce) {
        d.UpLiftForce = -d.TotalGForce;
      }
      data->combinationData = d;
      // The order differs from that of Parts: both forces come before both moments, so that the
      // tests on j can pick the flag by range. The entry for j is kept in maxima[j + 1], since
      // maxima[0] belongs to the gravity force.
      const double values[5] = {d.GravityMoment, d.LateralForceX, d.LateralForceY, d.LateralMomentX, d.LateralMomentY};
      for (int j = 0; j < 5; ++j) {
        if (!(std::fabs(values[j]) > maxima[j + 1])) continue;
        maxima[j + 1] = std::fabs(values[j]);
        if (j == 0) set->ResetIsMaxGMoment();
        else if (j <= 2) set->ResetIsMaxLForce();
        else set->ResetIsMaxLMoment();
        auto e = data->combinationData;
        if (j == 0) e.IsMaxGMoment = true;
        else if (j <= 2) e.IsMaxLForce = true;
        else e.IsMaxLMoment = true;
        data->combinationData = e;
      }
    }
    // Each load's full values in the order of the set's combinations.
    for (int i = 1; i <= set->numberOfMemberLoads(); ++i) {
      DodeDizuMemberLoadClass* load = set->GetMemberLoad(i);
      // Both lists get one entry for each combination of the set, so entry c - 1 belongs to
      // GetCombinationData(c). A combination this load has no part in gets a default record and
      // share from the hash, which keeps the positions in step.
      for (int c = 1; c <= set->numberOfCombinationData(); ++c) {
        const QString name = set->GetCombinationData(c)->name().toUpper();
        load->combinationTotals.push_back(totals[i - 1].value(name));
        load->gravityShares.push_back(shares[i - 1].value(name));
      }
    }
  }
  setModifySelf(was);
  // A design made on other actions stands no more; the job is not changed.
  if (calculated() && !designedOnCurrentReactions()) SetToCalculate();
}

// The actions are read again before the design, so that it does not run on old reactions. A
// footing without a link keeps the actions it has. If no job is found above the footing model, a
// null model is passed on and the linked loads are reported as not found.
void DodeDizuMemberClass::CalculateOnCurrentReactions(VeskSystemDataClass* settings) {
  const DodeDizuModelClass* foot = footModel();
  const auto* job = foot ? dynamic_cast<const VeskModelClass*>(foot->parent()) : nullptr;
  if (hasCompLink()) UpdateReactionData(job ? dynamic_cast<const VeskCompModelClass*>(job->compModel()) : nullptr);
  Calculate(true, true, false, settings, nullptr);
}

// Runs through the sets in order and takes in the combinations, the loads' data, their full values
// and their gravity shares. A change in one of these values or in their order changes the input of
// the digest.
QByteArray DodeDizuMemberClass::reactionsDigest() const {
  VeskValueDigest digest;
  for (const auto& set : p_LoadCollections) {
    // The counts go in before the items, so that the same values divided differently between sets
    // or loads do not read as the same sequence.
    digest.Add(set->numberOfCombinationData());
    for (int c = 1; c <= set->numberOfCombinationData(); ++c) {
      const DodeDizuMemberLoadCombinationDataClass* data = set->GetCombinationData(c);
      digest.Add(data->name()).AddRecord(&data->combinationData, DodeDizuMemberLoadCombinationDataSaveDataTypeFields());
    }
    digest.Add(set->numberOfMemberLoads());
    for (int i = 1; i <= set->numberOfMemberLoads(); ++i) {
      const DodeDizuMemberLoadClass* load = set->GetMemberLoad(i);
      digest.AddRecord(&load->memberLoadData, DodeDizuMemberLoadSaveDataTypeFields())
          .AddRecord(&load->loadData, DodeDizuLoadSaveDataTypeFields());
      digest.Add(int(load->combinationTotals.size()));
      for (const auto& total : load->combinationTotals)
        digest.AddRecord(&total, DodeDizuMemberLoadCombinationDataSaveDataTypeFields());
      // The shares need no count of their own, because UpdateReactionData adds one share with each
      // total.
      for (const auto& share : load->gravityShares)
        digest.Add(share.dead).Add(share.live).Add(share.deadFactor).Add(share.liveFactor);
    }
  }
  return digest.Result();
}

// ---- alternative footings ----

QList<DodeDizuMemberClass*> DodeDizuMemberClass::alternativeFamily() const {
  // Collects the other footings of the model tied to this one by source. If B and C both have A as
  // source, A finds B and C, while B finds C through the shared source and A as its source. The
  // link goes one step: a footing made from B is not in A's list. The list is empty without a
  // model.
  QList<DodeDizuMemberClass*> family;
  const DodeDizuModelClass* model = footModel();
  if (!model) return family;
  const VeskMemberClass* source = sourceMember();
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    auto* other = dynamic_cast<DodeDizuMemberClass*>(model->GetMember(i));
    if (!other || other == this) continue;
    // The test for a non-null source matters: without it, footings that have no source would all
    // count as one family.
    if (other->sourceMember() == this || (source && other->sourceMember() == source) || other == source)
      family.append(other);
  }
  return family;
}

// Refreshes the relatives but not this footing, whose own update is a separate call. Both sides
// must be of one of the two footing kinds, otherwise nothing is read.
void DodeDizuMemberClass::UpdateAlternativeReactionData(const VeskCompModelClass* compModel) {
  auto footingKind = [](MemberTypeSet t) { return t == mt_Foot || t == mt_FootAltSize; };
  if (!footingKind(memberType())) return;
  for (DodeDizuMemberClass* other : alternativeFamily())
    if (footingKind(other->memberType())) other->UpdateReactionData(compModel);
}

// Makes the load sets of the whole family match this footing's by position, whatever the member
// type. With 2 sets here and 4 in the other, the first two are overwritten; set 3 is then removed
// twice, as the old fourth moves up into its place. With no sets here, the others lose theirs.
void DodeDizuMemberClass::UpdateAlternativeReactionProperties() {
  const int n = numberOfLoadCollections();
  for (DodeDizuMemberClass* other : alternativeFamily()) {
    for (int i = 1; i <= n; ++i) {
      DodeDizuLoadCollectionClass* target =
          i <= other->numberOfLoadCollections() ? other->GetLoadCollection(i) : other->CreateAndAddLoadCollection();
      GetLoadCollection(i)->PastePropertiesTo(target, true);
    }
    // Only the copied sets stay.
    while (other->numberOfLoadCollections() > n) other->RemoveLoadCollection(other->GetLoadCollection(n + 1));
  }
}
