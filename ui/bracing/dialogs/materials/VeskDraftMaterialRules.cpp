/*
 * Answers questions about a composite material from its data alone, with no window and no state
 * kept between calls. NumberOfLimit and ApplyNumberOfLimit both reach the record of the chosen
 * type through DataOfType, and only ApplyNumberOfLimit changes the data it is given. The page and
 * flooring functions map a type or a library material to an answer.
 */
#include "VeskDraftMaterialRules.h"

#include <algorithm>

#include "ConcreteMaterial.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"

namespace draft_material_rules {

namespace {

// The record that matches spanMaterialType. Callers must test for null, which is also the answer
// for a type outside the three cases.
VeskMaterialDataClass* DataOfType(const VeskCompMaterialDataClass& data) {
  switch (data.spanMaterialType()) {
    case smt_Timber: return data.timberData();
    case smt_Steel: return data.steelData();
    case smt_Concrete: return data.concreteData();
  }
  return nullptr;
}

}  // namespace

int NumberOfLimit(const VeskCompMaterialDataClass& data) {
  const VeskMaterialDataClass* d = DataOfType(data);
  if (!d) return 1;
  // A non-null d came from the same getter that is used here, so timberData and steelData can be
  // dereferenced for their own type.
  const bool composite = (data.spanMaterialType() == smt_Timber && data.timberData()->isComposite()) ||
                         (data.spanMaterialType() == smt_Steel && data.steelData()->isComposite());
  return composite ? 1 : d->maxNumberOf();
}

int ApplyNumberOfLimit(VeskCompMaterialDataClass& data) {
  const int limit = NumberOfLimit(data);
  // Only lowers: with a limit of 2 a stored 4 becomes 2, and a stored 1 stays.
  if (VeskMaterialDataClass* d = DataOfType(data); d && d->numberOf() > limit) d->setNumberOf(limit);
  return limit;
}

DraftMaterialPage PageOf(const VeskCompMaterialDataClass& data) {
  switch (data.spanMaterialType()) {
    case smt_Steel: return DraftMaterialPage::Steel;
    case smt_Concrete: return DraftMaterialPage::Concrete;
    case smt_Timber: break;
  }
  const TimberMaterialClass* m = data.timberData() ? data.timberData()->material() : nullptr;
  if (!m) return DraftMaterialPage::Sawn;
  // The first match wins, so a material that is both cross-laminated and manufactured gets the
  // cross-laminated page.
  if (m->timberMCL()) return DraftMaterialPage::CrossLaminated;
  if (m->manufactured()) return DraftMaterialPage::Manufactured;
  if (m->roundTimber()) return DraftMaterialPage::Round;
  return DraftMaterialPage::Sawn;
}

const char* PageCaption(DraftMaterialPage page) {
  switch (page) {
    case DraftMaterialPage::Sawn: return "Tm";
    case DraftMaterialPage::Manufactured: return "TI";
    case DraftMaterialPage::Round: return "TR";
    case DraftMaterialPage::CrossLaminated: return "TC";
    case DraftMaterialPage::Steel: return "St";
    case DraftMaterialPage::Concrete: return "Con";
  }
  return "";
}

bool CanBeFlooring(const TimberMaterialClass& material) {
  return material.typeOfTimber() == MCL || material.typeOfTimber() == SST;
}
bool CanBeFlooring(const SteelMaterialClass& material) { return material.typeOfSteel() == MSF; }
bool CanBeFlooring(const ConcreteMaterialClass& material) { return material.typeOfConcrete() == ct_MSF; }

TVeskNumberRule CrossLaminatedWidthRule() { return TVeskNumberRule::Between(QStringLiteral("Width"), 100, 5000); }

}  // namespace draft_material_rules
