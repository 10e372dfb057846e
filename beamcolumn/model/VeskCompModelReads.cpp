/*
 * Wraps the live beam/column model and its members in thin adapters that answer a read interface.
 * The registered factory takes a general object, checks its type and hands back a model reader,
 * which in turn makes a member reader for a given mark. Both readers hold plain pointers and take
 * no copy of the model up front, so the model and its members must outlive them. Where a lookup
 * finds nothing, the answer is an empty value, zero, false or null, and callers have to test for
 * that.
 */
#include "VeskCompModelReads.h"

#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompFrameModel.h"
#include "VeskCompFrameNode.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberReads.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"

namespace {

// Holds the member without owning it, so a reader must not be used after its member has been
// deleted.
class CompReadMember : public IVeskCompReadMember {
 public:
  explicit CompReadMember(VeskCompMemberClass* member) : m_(member) {}
  QString markName() const override { return m_->markName(); }
  QString description() const override { return m_->description(); }
  // Held, or set to be designed again: its results are not those of the
  // member as it is now.
  bool isHeld() const override {
    return m_->calculationStatus() == cst_CalculationHeld || m_->calculationStatus() == cst_CalculationQuery;
  }
  int stateIndex() const override { return m_->GetStateIndex(nullptr, true); }
  int numberOfSpans() const override { return m_->numberOfMemberSpans(); }
  // isSteel is set only after three tests pass: the span exists, its material type is steel and it
  // has steel data. Otherwise the result goes back as constructed, so test isSteel before using
  // the names.
  VeskCompReadSpanSteel spanSteel(int i) const override {
    VeskCompReadSpanSteel result;
    const VeskCompMemberSpanClass* span = m_->GetMemberSpan(i);
    const VeskCompMaterialDataClass* data = span ? span->materialData() : nullptr;
    if (!data || data->spanMaterialType() != smt_Steel || !data->steelData()) return result;
    result.isSteel = true;
    result.materialName = data->steelData()->materialName();
    result.sizeName = data->steelData()->materialSizeName();
    result.gradeName = data->steelData()->storedGradeName();
    return result;
  }
  // The set has no order of its own, so the numbers are sorted to give the same ascending list
  // each time: a set of 3 and 2 comes back as 2, 3.
  QList<int> endSupports(int i) const override {
    const VeskCompMemberSpanClass* span = m_->GetMemberSpan(i);
    if (!span) return {};
    QList<int> result = span->GetEndSupportSet().values();
    std::sort(result.begin(), result.end());
    return result;
  }
  int numberOfSupports() const override { return m_->numberOfMemberSupports(); }
  VeskCompReadSupport support(int i) const override {
    const VeskCompMemberSupportClass* s = m_->GetMemberSupport(i);
    return s ? VeskCompReadSupport{int(s->supportType()), s->gridNode()} : VeskCompReadSupport{};
  }
  int GetReactionIndex(int n) const override { return m_->GetReactionIndex(n); }
  int numberOfHeadings() const override {
    const auto* headings = m_->appliedLCFactorsCollection();
    return headings ? headings->numberOfLoadCombinationFactors() : 0;
  }
  // Headings count from 1. With three of them, positions 0 and 4 are turned away before the
  // collection is asked, and give an empty heading.
  VeskCompReadHeading heading(int i) const override {
    const auto* headings = m_->appliedLCFactorsCollection();
    if (!headings || i < 1 || i > headings->numberOfLoadCombinationFactors()) return {};
    const VeskCompLoadCombinationFactorsClass* h = headings->GetLoadCombinationFactors(i);
    if (!h) return {};
    return {h->name(), headings->GetCombinedHeading(i), h->actualAxialLoad(), h->combinationNumber()};
  }
  // Zero means that the axis has no results. Combinations count from 1, so passing that zero on to
  // reaction() gives false.
  int criticalCombination(VeskCompReadAxis axis) const override {
    const VeskCompCalculationDataClass* data = Results(axis);
    return data ? data->criticalComb() : 0;
  }
  // force and moment are written only when the answer is true; on false the caller's variables
  // keep what they held.
  bool reaction(VeskCompReadAxis axis, int combination, int supportIndex, double& force,
                double& moment) const override {
    const VeskCompCalculationDataClass* data = Results(axis);
    // The result lists raise for a position beyond their ends.
    if (!data || combination < 1 || combination > data->numberOfCombinationData()) return false;
    const CalculationCombinationDataClass* c = data->GetCombinationData(combination);
    if (!c || supportIndex < 1 || supportIndex > c->numberOfReactionData()) return false;
    const CombinationReactionDataClass* r = c->GetReactionData(supportIndex);
    if (!r || !r->localData()) return false;
    force = r->localData()->reactionData.ActualReaction;
    moment = r->localData()->reactionData.ActualMoment;
    return true;
  }

 private:
  // An axis other than X is answered from the Y results. The pointer may be null, which both
  // callers test.
  const VeskCompCalculationDataClass* Results(VeskCompReadAxis axis) const {
    return axis == VeskCompReadAxis::X ? m_->calculationDataX() : m_->calculationDataY();
  }
  VeskCompMemberClass* m_;
};

class CompReadModel : public IVeskCompReadModel {
 public:
  explicit CompReadModel(const VeskCompModelClass* model) : m_(model) {}
  // An unknown mark and a member of another kind both end as null, because dynamic_cast passes a
  // null pointer through. The caller owns the reader.
  std::unique_ptr<IVeskCompReadMember> MemberByMark(const QString& mark) const override {
    auto* member = dynamic_cast<VeskCompMemberClass*>(m_->GetMemberByMarkName(mark));
    return member ? std::make_unique<CompReadMember>(member) : nullptr;
  }
  int numberOfFrameModels() const override { return m_->numberOfFrameModels(); }
  QString frameModelName(int i) const override {
    const VeskCompFrameModelClass* f = m_->GetFrameModel(i);
    return f ? f->name() : QString();
  }
  // Null nodes are left out, so a place in the list need not equal the node's number in the frame.
  QList<VeskCompReadNode> frameModelNodes(int i) const override {
    QList<VeskCompReadNode> nodes;
    const VeskCompFrameModelClass* f = m_->GetFrameModel(i);
    for (int n = 1; f && n <= f->numberOfNodes(); ++n)
      if (const VeskCompFrameNodeClass* node = f->GetNode(n)) nodes.append({node->name(), node->selected()});
    return nodes;
  }
  // The frame is matched by pointer, so a member tied to another frame model read from the same
  // source is not listed. DesignedMemberOfFrameSpan is wider and accepts such a member.
  QStringList frameModelSteelMembers(int i) const override {
    QStringList marks;
    const VeskCompFrameModelClass* f = m_->GetFrameModel(i);
    if (!f) return marks;
    for (const auto& m : m_->memberList()) {
      const auto* member = dynamic_cast<const VeskCompMemberClass*>(m.get());
      if (member && member->memberType() == mt_CompFrameAltGeo && member->frameModel() == f && member->hasSteel())
        marks.append(member->markName());
    }
    return marks;
  }

 private:
  const VeskCompModelClass* m_;
};

}  // namespace

void RegisterCompModelReads() {
  SetCompReadModelFactory([](const VeskObjectClass* object) -> std::unique_ptr<IVeskCompReadModel> {
    const auto* model = dynamic_cast<const VeskCompModelClass*>(object);
    if (!model) return nullptr;
    return std::make_unique<CompReadModel>(model);
  });
}
