// Texts of a member's combinations and of the members that depend on it.
#include <QStringList>

#include "MemberDependents.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDeflection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"

namespace member_heading_texts {

// The name of combination i of the axis. Results are numbered by the
// calculation's copy, so its name counts; until a calculation has filled it
// (a new or reopened member) the member's own combination of that number
// carries the name built from the headings.
QString CombinationName(const VeskCompMemberClass& m, int i, LoadAxisTypeSet axis) {
  const bool y = axis == lat_YAxis;
  const VeskCompCalculationDataClass* data = y ? m.calculationDataY() : m.calculationDataX();
  for (const VeskCompLoadCaseCollectionClass* cases :
       {data ? data->LCCollection() : nullptr, y ? m.LCCollectionY() : m.LCCollectionX()}) {
    if (!cases || i < 1 || i > cases->numberOfLoadCombinations()) continue;
    const QString name = cases->GetLoadCombination(i)->name();
    if (!name.isEmpty()) return name;
  }
  return QString();
}

// The applied heading named like combination i of the axis; none when the
// axis has fewer combinations or no heading has that name.
const VeskCompLoadCombinationFactorsClass* AppliedHeadingOf(const VeskCompMemberClass& m, int i,
                                                            LoadAxisTypeSet axis) {
  const VeskCompAppliedLCFactorsCollectionClass* applied = m.appliedLCFactorsCollection();
  const QString name = CombinationName(m, i, axis);
  return applied && !name.isEmpty() ? applied->GetLoadCombinationFactorsByName(name) : nullptr;
}

}  // namespace member_heading_texts

QString VeskCompMemberClass::GetCombinedHeading(int i, LoadAxisTypeSet axis) const {
  const VeskCompLoadCombinationFactorsClass* h = member_heading_texts::AppliedHeadingOf(*this, i, axis);
  return h ? appliedLCFactorsCollection()->GetCombinedHeading(h->number()) : QString();
}

QString VeskCompMemberClass::GetLoadHeading(int i, LoadAxisTypeSet axis) const {
  const VeskCompLoadCombinationFactorsClass* h = member_heading_texts::AppliedHeadingOf(*this, i, axis);
  return h ? appliedLCFactorsCollection()->GetLoadHeading(h->number()) : QString();
}

QString VeskCompMemberClass::GetDeflectionProfileNotes() const {
  if (!compData.UseVeskDLDLoadStructure || !p_CurrentTimberProfile || !p_CurrentTimberProfile->deflection())
    return QString();
  return p_CurrentTimberProfile->deflection()->note();
}

QString VeskCompMemberClass::GetDependencyFromString(int supportNumber, bool includeAlternatives) const {
  const VeskCompMemberClass* self = this;
  if (includeAlternatives && isAlternative())
    if (const auto* source = dynamic_cast<const VeskCompMemberClass*>(sourceMember())) self = source;
  const auto* model = FindCompAncestor<const IVeskCompMemberDependents>(self);
  if (!model) return QString();
  QStringList marks;
  for (const VeskCompMemberClass* m : model->DependentMembers(*self, supportNumber, includeAlternatives)) {
    if (!m || m == self || m->sourceMember() == self) continue;
    marks << m->markName();
  }
  return marks.join(QStringLiteral(", "));
}
