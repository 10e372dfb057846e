// Every material holder runs through the same protocol: fix-up after
// loading, names kept on save, missing names recorded for the repair forms,
// replacement, repair and defaults. One table row per holder and family.
#include <functional>

#include "BeamColumnTestSupport.h"
#include "ConcreteData.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "CrossingData.h"
#include "FaciaData.h"
#include "MemberSpanTimberData.h"
#include "MemberSpanCompositeTimberData.h"
#include "TimberData.h"
#include "VeskCompMaterialData.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCommonSteelData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompReinforcementData.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskHoleReinforcementSteelData.h"
#include "VeskHoleReinforcementTimberData.h"
#include "VeskStream.h"
#include "VeskSystemData.h"

using namespace beamcolumn_test;

namespace {

// What the conformance test needs of one holder: how to make it, how to
// give it stored names, and its protocol operations, which every holder
// class declares under the same names.
struct HolderKind {
  // Becomes the last part of the test's name, so it must be unique in the table and hold just
  // letters, digits or underscores, as GoogleTest demands of parameter names.
  const char* label;
  // Selects the library names the fixture hands out, and is also the type the holder must report
  // in its current data set.
  SpanMaterialTypeSet family;
  // Gives a holder set to its family but without names and not fixed up. The caller owns it; the
  // tests pass the fixture's job as parent.
  std::function<std::unique_ptr<VeskObjectClass>(VeskObjectClass*)> make;
  // Stored names: material and the part that must be chosen within it
  // (a timber grade, a steel grade within the library's size).
  std::function<void(VeskObjectClass&, const QString& material, const QString& part)> setNames;
  // Reads the name held in the holder's data, not the name of the linked library entry. The tests
  // need the difference: after loading "radiata" the link may be there while the stored spelling
  // is still the old one.
  std::function<QString(VeskObjectClass&)> storedMaterial;
  // True once the stored name has been resolved to a library entry. Setting names alone does not
  // do it; the tests call FixUp or replace first.
  std::function<bool(VeskObjectClass&)> materialLinked;
  std::function<bool(VeskObjectClass&)> partLinked;
  // Refers to the set inside the holder, so the result must not be kept longer than the holder. It
  // also changes with the next fix-up or repair.
  std::function<const MaterialDataSetClass&(VeskObjectClass&)> missing;
  // From here to updateDefaults the members are filled by ProtocolOf. A kind function sets the
  // members above by hand, since the classes differ in how they store and expose their names.
  std::function<bool(VeskObjectClass&)> hasMissingData;
  std::function<void(VeskObjectClass&, MaterialDataSetClass&)> updateCurrentDataSet;
  // The sets are, in order, the current names, the missing names and the new names. All three have
  // the same type, so a swapped pair would compile and show up just as a failing repair test.
  std::function<void(VeskObjectClass&, const MaterialDataSetClass&, const MaterialDataSetClass&,
                     const MaterialDataSetClass&)>
      updateMissingMaterialData;
  std::function<bool(VeskObjectClass&, const MaterialDataSetClass&, const ReplaceMaterialDataRecord&)>
      hasSameDataForReplacement;
  std::function<void(VeskObjectClass&, const MaterialDataSetClass&, const ReplaceMaterialDataRecord&)> replace;
  // The settings may be null; the defaults test expects the holder to stay unnamed then.
  std::function<void(VeskObjectClass&, const VeskSystemDataClass*)> updateDefaults;
  // The library material a holder takes by default when nothing is named,
  // where that is not the family's first (base plates take a flat or a
  // sawn material); none for the first.
  const char* defaultMaterial = nullptr;
  // Holders of one kind of material name their own library entries.
  const char* materialName = nullptr;
  // These names override the fixture's choice by family. Null means the family's usual name, so a
  // row sets them just when its holder cannot use those entries.
  const char* otherName = nullptr;
  const char* partName = nullptr;
  // Reinforcement records nothing for an empty name.
  bool recordsNotDefined = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HolderKind. Without it a failing row would be printed as raw bytes instead of its label.
void PrintTo(const HolderKind& kind, std::ostream* os) { *os << kind.label; }

// The protocol operations of a holder class, by their common names.
template <class H>
HolderKind ProtocolOf(HolderKind kind) {
  // An unchecked cast: a kind's operations may be given just objects that its own make produced.
  // The lambda captures nothing, so the closures below can copy it and outlive this call.
  const auto as = [](VeskObjectClass& o) -> H& { return static_cast<H&>(o); };
  // The kind came in by value, so these assignments change a copy and overwrite whatever
  // operations it already carried. SpanHolderKind relies on that when it starts from the kind of a
  // family.
  kind.hasMissingData = [as](VeskObjectClass& o) { return as(o).hasMissingData(); };
  kind.updateCurrentDataSet = [as](VeskObjectClass& o, MaterialDataSetClass& s) { as(o).UpdateCurrentDataSet(s); };
  kind.updateMissingMaterialData = [as](VeskObjectClass& o, const MaterialDataSetClass& c,
                                        const MaterialDataSetClass& m, const MaterialDataSetClass& n) {
    as(o).UpdateMissingMaterialData(c, m, n);
  };
  kind.hasSameDataForReplacement = [as](VeskObjectClass& o, const MaterialDataSetClass& s,
                                        const ReplaceMaterialDataRecord& r) {
    return as(o).HasSameDataForReplacement(s, r);
  };
  kind.replace = [as](VeskObjectClass& o, const MaterialDataSetClass& s, const ReplaceMaterialDataRecord& r) {
    as(o).ReplaceMaterialData(s, r);
  };
  kind.updateDefaults = [as](VeskObjectClass& o, const VeskSystemDataClass* settings) {
    as(o).UpdateDefaultMaterialData(settings);
  };
  // The finished copy has the protocol operations added to the names and links that the caller had
  // set.
  return kind;
}

// Crossing and facia data, haunches and copes, timber or steel.
template <class H>
HolderKind MaterialSetKind(const char* label, SpanMaterialTypeSet family, const char* defaultMaterial = nullptr) {
  HolderKind kind;
  kind.defaultMaterial = defaultMaterial;
  kind.label = label;
  kind.family = family;
  kind.make = [family](VeskObjectClass* parent) {
    // Held as H until the family and flags are set, because the base pointer returned at the end
    // no longer reaches those members.
    auto h = std::make_unique<H>(parent);
    // The family is fixed here and captured by the lambdas below as well. Both must agree, or
    // setNames would fill the timber names of a holder that is set to steel.
    h->setData.SpanMaterialType = family;
    // The requires test is decided at compile time for each H. A class without crossingData drops
    // the statement, so one template can serve crossings, facias, haunches and copes.
    if constexpr (requires { h->crossingData; }) h->crossingData.UseModulas = false;
    // A cope names a material only for its stiffeners.
    if constexpr (requires { h->copeData; }) h->copeData.ApplyWebStiffner = true;
    return std::unique_ptr<VeskObjectClass>(std::move(h));
  };
  const auto as = [](VeskObjectClass& o) -> H& { return static_cast<H&>(o); };
  // Writes names and makes no links; those come with FixUp. The part goes to the grade of the
  // family in force, and the other family's names are left as they were.
  kind.setNames = [as, family](VeskObjectClass& o, const QString& material, const QString& part) {
    H& h = as(o);
    if (family == smt_Timber) {
      h.setData.TimberMaterialName.Assign(material);
      h.setData.TimberGradeName.Assign(part);
    } else {
      h.setData.SteelMaterialName.Assign(material);
      // The size matches the one SetUp gives to Angles, Channels and Plates. With it fixed, an
      // unknown part such as "Unobtainium" fails on the grade and not on the size.
      h.setData.SteelMaterialSizeName.Assign(QStringLiteral("50x50x5"));
      h.setData.SteelMaterialGradeName.Assign(part);
    }
  };
  kind.storedMaterial = [as, family](VeskObjectClass& o) {
    return family == smt_Timber ? as(o).setData.TimberMaterialName.ToString()
                                : as(o).setData.SteelMaterialName.ToString();
  };
  kind.materialLinked = [as, family](VeskObjectClass& o) {
    return family == smt_Timber ? as(o).timberMaterial() != nullptr : as(o).steelMaterial() != nullptr;
  };
  kind.partLinked = [as, family](VeskObjectClass& o) {
    return family == smt_Timber ? as(o).timberGrade() != nullptr : as(o).steelMaterialGrade() != nullptr;
  };
  // The holder keeps a separate missing set for timber and for steel. The reference return type
  // must be spelled out: a deduced one would return a copy, and std::function would then hand the
  // caller a reference to a dead temporary.
  kind.missing = [as, family](VeskObjectClass& o) -> const MaterialDataSetClass& {
    return family == smt_Timber ? *as(o).missingTimberData() : *as(o).missingSteelData();
  };
  return ProtocolOf<H>(kind);
}

// The timber choice of an element or a span.
template <class T = TimberDataClass>
HolderKind TimberDataKind(const char* label = "TimberData") {
  HolderKind kind;
  kind.label = label;
  kind.family = smt_Timber;
  // T matters just here. The lambdas that follow work through TimberDataClass, so T must derive
  // from it.
  kind.make = [](VeskObjectClass* parent) { return std::unique_ptr<VeskObjectClass>(new T(parent)); };
  const auto as = [](VeskObjectClass& o) -> TimberDataClass& { return static_cast<TimberDataClass&>(o); };
  kind.setNames = [as](VeskObjectClass& o, const QString& material, const QString& part) {
    as(o).timberData.TimberMaterialName.Assign(material);
    as(o).timberData.TimberGradeName.Assign(part);
    // Depth and width are the same for each call, so the material and the grade are the names a
    // test can vary.
    as(o).timberData.DepthDimensionName.Assign(QStringLiteral("90"));
    as(o).timberData.WidthDimensionName.Assign(QStringLiteral("45"));
  };
  kind.storedMaterial = [as](VeskObjectClass& o) { return as(o).timberData.TimberMaterialName.ToString(); };
  kind.materialLinked = [as](VeskObjectClass& o) { return as(o).material() != nullptr; };
  kind.partLinked = [as](VeskObjectClass& o) { return as(o).materialGrade() != nullptr; };
  kind.missing = [as](VeskObjectClass& o) -> const MaterialDataSetClass& { return *as(o).missingData(); };
  // The operations are bound to the base class, not to T. An override of a virtual operation in T
  // is reached, but a non-virtual one redeclared in T would be bypassed and left untested.
  return ProtocolOf<TimberDataClass>(kind);
}

// The concrete choice of an element or a span: the part is the grade of the size.
template <class C>
HolderKind ConcreteDataKind(const char* label) {
  HolderKind kind;
  kind.label = label;
  kind.family = smt_Concrete;
  // C is used to build the holder and nowhere else; the remaining lambdas see it as
  // ConcreteDataClass, from which it must derive.
  kind.make = [](VeskObjectClass* parent) { return std::unique_ptr<VeskObjectClass>(new C(parent)); };
  const auto as = [](VeskObjectClass& o) -> ConcreteDataClass& { return static_cast<ConcreteDataClass&>(o); };
  kind.setNames = [as](VeskObjectClass& o, const QString& material, const QString& part) {
    as(o).concreteData.ConcreteMaterialName.Assign(material);
    // Precast and Insitu both have this size in SetUp, so after a switch from one to the other the
    // grade can still be found.
    as(o).concreteData.ConcreteMaterialSizeName.Assign(QStringLiteral("400x200"));
    as(o).concreteData.ConcreteMaterialGradeName.Assign(part);
  };
  kind.storedMaterial = [as](VeskObjectClass& o) { return as(o).concreteData.ConcreteMaterialName.ToString(); };
  kind.materialLinked = [as](VeskObjectClass& o) { return as(o).material() != nullptr; };
  kind.partLinked = [as](VeskObjectClass& o) { return as(o).materialGrade() != nullptr; };
  kind.missing = [as](VeskObjectClass& o) -> const MaterialDataSetClass& { return *as(o).missingData(); };
  return ProtocolOf<ConcreteDataClass>(kind);
}

// The steel choice of a span: the part is the grade of the library's size.
HolderKind SpanSteelDataKind() {
  HolderKind kind;
  kind.label = "SpanSteelData";
  kind.family = smt_Steel;
  kind.make = [](VeskObjectClass* parent) {
    return std::unique_ptr<VeskObjectClass>(new MemberSpanSteelDataClass(parent));
  };
  const auto as = [](VeskObjectClass& o) -> MemberSpanSteelDataClass& {
    return static_cast<MemberSpanSteelDataClass&>(o);
  };
  kind.setNames = [as](VeskObjectClass& o, const QString& material, const QString& part) {
    // This class takes its names through a method instead of a public record. The order is
    // material, size, grade; all are strings, so a mix-up would compile.
    as(o).SetNamesFromRecord(material, QStringLiteral("50x50x5"), part);
  };
  kind.storedMaterial = [as](VeskObjectClass& o) { return as(o).materialName(); };
  kind.materialLinked = [as](VeskObjectClass& o) { return as(o).material() != nullptr; };
  kind.partLinked = [as](VeskObjectClass& o) { return as(o).materialGrade() != nullptr; };
  kind.missing = [as](VeskObjectClass& o) -> const MaterialDataSetClass& { return *as(o).missingData(); };
  return ProtocolOf<MemberSpanSteelDataClass>(kind);
}

// The span material holder, passing every operation to the family in force.
HolderKind SpanHolderKind(const char* label, SpanMaterialTypeSet family) {
  // Starts from the complete kind of the family's data object. The label passed to the concrete
  // kind is just to satisfy its parameter, since the label is set again below for the three
  // families.
  HolderKind kind = family == smt_Timber  ? TimberDataKind()
                    : family == smt_Steel ? SpanSteelDataKind()
                                          : ConcreteDataKind<MemberSpanConcreteDataClass>(label);
  // The copy must be taken before the members of kind are replaced. The forwarding lambdas capture
  // it by value, so they keep calling the data object's functions after this function has
  // returned.
  HolderKind inner = kind;
  kind.label = label;
  kind.make = [family](VeskObjectClass* parent) {
    auto h = VeskCompMaterialDataClass::CreateMaterialData(parent);
    // Sets the family on the holder itself, the same one that the data lambda below uses to pick
    // timberData, steelData or concreteData.
    h->setSpanMaterialType(family);
    return std::unique_ptr<VeskObjectClass>(std::move(h));
  };
  // The names and links live in the data object of the family.
  const auto data = [family](VeskObjectClass& o) -> VeskObjectClass& {
    // The object passed in is the outer span holder. Handing it straight to the inner functions
    // would cast it to the wrong class, so each of them goes through this step first.
    auto& h = static_cast<VeskCompMaterialDataClass&>(o);
    if (family == smt_Timber) return *h.timberData();
    if (family == smt_Steel) return *h.steelData();
    return *h.concreteData();
  };
  // For the timber row a name travels from the span holder to its timberData and is written there
  // by the setNames of TimberDataKind. The four lines after this one follow the same path.
  kind.setNames = [inner, data](VeskObjectClass& o, const QString& m, const QString& p) { inner.setNames(data(o), m, p); };
  kind.storedMaterial = [inner, data](VeskObjectClass& o) { return inner.storedMaterial(data(o)); };
  kind.materialLinked = [inner, data](VeskObjectClass& o) { return inner.materialLinked(data(o)); };
  kind.partLinked = [inner, data](VeskObjectClass& o) { return inner.partLinked(data(o)); };
  kind.missing = [inner, data](VeskObjectClass& o) -> const MaterialDataSetClass& { return inner.missing(data(o)); };
  // Must come last and with the span holder's class. It replaces the operations copied from the
  // family's kind, which would cast the span holder to a data class. The names and links stay
  // forwarded, so the tests call the outer holder and check the effect on the inner object.
  return ProtocolOf<VeskCompMaterialDataClass>(kind);
}

// A light steel choice: material, the library's size, grade of that size.
template <class H>
HolderKind CommonSteelKind(const char* label) {
  HolderKind kind;
  kind.label = label;
  kind.family = smt_Steel;
  kind.make = [](VeskObjectClass* parent) { return std::unique_ptr<VeskObjectClass>(new H(parent)); };
  const auto as = [](VeskObjectClass& o) -> H& { return static_cast<H&>(o); };
  kind.setNames = [as](VeskObjectClass& o, const QString& material, const QString& part) {
    as(o).steelData.MaterialName.Assign(material);
    // The same size as the steel entries in SetUp; the grade is looked up within it, so another
    // size here would leave the part without a link.
    as(o).steelData.MaterialSizeName.Assign(QStringLiteral("50x50x5"));
    as(o).steelData.MaterialGradeName.Assign(part);
  };
  kind.storedMaterial = [as](VeskObjectClass& o) { return as(o).materialName(); };
  kind.materialLinked = [as](VeskObjectClass& o) { return as(o).material() != nullptr; };
  kind.partLinked = [as](VeskObjectClass& o) { return as(o).materialGrade() != nullptr; };
  kind.missing = [as](VeskObjectClass& o) -> const MaterialDataSetClass& { return *as(o).missingData(); };
  // Bound to H itself, unlike the timber and concrete kinds, so the template needs no common base
  // among the light steel classes.
  return ProtocolOf<H>(kind);
}

// The timber a support bears on: a material and its grade.
HolderKind SupportTimberKind() {
  HolderKind kind;
  kind.label = "SupportTimber";
  kind.family = smt_Timber;
  kind.make = [](VeskObjectClass* parent) {
    return std::unique_ptr<VeskObjectClass>(new VeskCompSupportMaterialClass(parent));
  };
  const auto as = [](VeskObjectClass& o) -> VeskCompSupportMaterialClass& {
    return static_cast<VeskCompSupportMaterialClass&>(o);
  };
  // There is no size or section to name here, so material and grade describe the choice
  // completely.
  kind.setNames = [as](VeskObjectClass& o, const QString& material, const QString& part) {
    as(o).supportData.TimberMaterialName.Assign(material);
    as(o).supportData.TimberGradeName.Assign(part);
  };
  kind.storedMaterial = [as](VeskObjectClass& o) { return as(o).timberMaterialName(); };
  kind.materialLinked = [as](VeskObjectClass& o) { return as(o).timberMaterial() != nullptr; };
  kind.partLinked = [as](VeskObjectClass& o) { return as(o).timberGrade() != nullptr; };
  kind.missing = [as](VeskObjectClass& o) -> const MaterialDataSetClass& { return *as(o).missingTimberData(); };
  return ProtocolOf<VeskCompSupportMaterialClass>(kind);
}

// A holder with a timber and a steel choice (a column's base plate, a hole
// reinforcement), set to the family by prepare, answering through that
// family's choice.
template <class H>
HolderKind TwoChoiceKind(const char* label, SpanMaterialTypeSet family, void (*prepare)(H&, SpanMaterialTypeSet)) {
  // The prepare argument is a plain function pointer, which a lambda without captures converts to.
  // H cannot be deduced from such a lambda, so the callers name it explicitly.
  HolderKind kind;
  kind.label = label;
  kind.family = family;
  // In the steel case the defaults test expects "Plates", although "Angles" stands earlier in the
  // library. With null, the timber case falls back to the fixture's material, "Radiata".
  kind.defaultMaterial = family == smt_Timber ? nullptr : "Plates";
  kind.make = [family, prepare](VeskObjectClass* parent) {
    auto holder = std::make_unique<H>(parent);
    // Has to run while the pointer still has type H, and before the names are set, so that the
    // holder is already in the family whose choice the lambdas use.
    prepare(*holder, family);
    return std::unique_ptr<VeskObjectClass>(std::move(holder));
  };
  const auto as = [](VeskObjectClass& o) -> H& { return static_cast<H&>(o); };
  kind.setNames = [as, family](VeskObjectClass& o, const QString& material, const QString& part) {
    if (family == smt_Timber) {
      // The names go into the timber choice that the holder contains, not into the holder. The
      // steel choice stays unnamed.
      auto& names = as(o).timber()->timberData;
      names.MaterialName.Assign(material);
      names.GradeName.Assign(part);
      names.DepthName.Assign(QStringLiteral("90"));
      names.WidthName.Assign(QStringLiteral("45"));
    } else {
      auto& names = as(o).steel()->steelData;
      names.MaterialName.Assign(material);
      names.MaterialSizeName.Assign(QStringLiteral("50x50x5"));
      names.MaterialGradeName.Assign(part);
    }
  };
  kind.storedMaterial = [as, family](VeskObjectClass& o) {
    return family == smt_Timber ? as(o).timber()->materialName() : as(o).steel()->materialName();
  };
  // Just the choice of the family is asked. A link made in the other choice would not count as
  // success.
  kind.materialLinked = [as, family](VeskObjectClass& o) {
    return family == smt_Timber ? as(o).timber()->material() != nullptr : as(o).steel()->material() != nullptr;
  };
  kind.partLinked = [as, family](VeskObjectClass& o) {
    return family == smt_Timber ? as(o).timber()->materialGrade() != nullptr
                                : as(o).steel()->materialGrade() != nullptr;
  };
  kind.missing = [as, family](VeskObjectClass& o) -> const MaterialDataSetClass& {
    return family == smt_Timber ? *as(o).timber()->missingData() : *as(o).steel()->missingData();
  };
  // The operations are called on the holder, while names, links and missing data are read from the
  // choice within. A holder that failed to pass an operation on would therefore be caught.
  return ProtocolOf<H>(kind);
}

HolderKind BasePlateKind(const char* label, SpanMaterialTypeSet family) {
  // The family reaches a base plate through plateData, which is the one thing this row has to tell
  // TwoChoiceKind.
  return TwoChoiceKind<VeskCompAxialSupportMaterialDataClass>(
      label, family, [](VeskCompAxialSupportMaterialDataClass& h, SpanMaterialTypeSet f) { h.plateData.MaterialType = f; });
}

// Applied: a reinforcement that is off takes part in no repair.
HolderKind HoleReinforcementKind(const char* label, SpanMaterialTypeSet family) {
  return TwoChoiceKind<VeskCompHoleReinforcementClass>(
      label, family, [](VeskCompHoleReinforcementClass& h, SpanMaterialTypeSet f) {
        h.reinforcementData.ToApply = true;
        h.reinforcementData.MaterialType = f;
      });
}

// The bar steel of one face of a concrete span's bar group: the part is the
// grade of the bar size.
HolderKind ReinforcementDataKind() {
  HolderKind kind;
  kind.label = "ReinforcementBarData";
  kind.family = smt_Steel;
  // The steel family would otherwise give "Angles", which has neither the size N16 nor the grade
  // 500 used here. The three names and the size below must match the bar entries in SetUp.
  kind.materialName = "Bars";
  kind.otherName = "Mesh bars";
  kind.partName = "500";
  // Makes the test of a missing material expect an empty grade name in the missing set, where
  // other rows expect "not defined".
  kind.recordsNotDefined = false;
  // The bottom face's class is the one created; the lambdas below use the class it shares through
  // inheritance, VeskCompReinforcementDataClass.
  kind.make = [](VeskObjectClass* parent) {
    return std::unique_ptr<VeskObjectClass>(new VeskCompBottomReinforcementDataClass(parent));
  };
  const auto as = [](VeskObjectClass& o) -> VeskCompReinforcementDataClass& {
    return static_cast<VeskCompReinforcementDataClass&>(o);
  };
  kind.setNames = [as](VeskObjectClass& o, const QString& material, const QString& part) {
    as(o).reinforcementMaterialData.MaterialName.Assign(material);
    // Both "Bars" and "Mesh bars" carry this size with the grade 500, so a replacement of one by
    // the other can link again.
    as(o).reinforcementMaterialData.MaterialSizeName.Assign(QStringLiteral("N16"));
    as(o).reinforcementMaterialData.MaterialGradeName.Assign(part);
  };
  kind.storedMaterial = [as](VeskObjectClass& o) { return as(o).reinforcementMaterialData.MaterialName.ToString(); };
  kind.materialLinked = [as](VeskObjectClass& o) { return as(o).material() != nullptr; };
  kind.partLinked = [as](VeskObjectClass& o) { return as(o).materialGrade() != nullptr; };
  kind.missing = [as](VeskObjectClass& o) -> const MaterialDataSetClass& { return *as(o).missingData(); };
  return ProtocolOf<VeskCompReinforcementDataClass>(kind);
}

// Each row runs through each TEST_P below. A new holder needs a row with its own label, and its
// names must exist in the library built by SetUp. Haunches and copes take a different class for
// timber than for steel, so one row per family covers both classes.
const HolderKind kHolderKinds[] = {
    TimberDataKind(),
    TimberDataKind<MemberSpanTimberDataClass>("SpanTimberData"),
    TimberDataKind<MemberSpanCompositeTimberDataClass>("CompositeTimberPiece"),
    MaterialSetKind<CrossingDataClass>("CrossingTimber", smt_Timber),
    MaterialSetKind<CrossingDataClass>("CrossingSteel", smt_Steel),
    MaterialSetKind<FaciaDataClass>("FaciaTimber", smt_Timber),
    MaterialSetKind<FaciaDataClass>("FaciaSteel", smt_Steel),
    ConcreteDataKind<ConcreteDataClass>("ConcreteData"),
    ConcreteDataKind<MemberSpanConcreteDataClass>("SpanConcreteData"),
    SpanSteelDataKind(),
    SpanHolderKind("SpanMaterialTimber", smt_Timber),
    SpanHolderKind("SpanMaterialSteel", smt_Steel),
    SpanHolderKind("SpanMaterialConcrete", smt_Concrete),
    CommonSteelKind<VeskCommonSteelDataClass>("CommonSteelData"),
    SupportTimberKind(),
    BasePlateKind("BasePlateTimber", smt_Timber),
    BasePlateKind("BasePlateSteel", smt_Steel),
    ReinforcementDataKind(),
    HoleReinforcementKind("HoleReinforcementTimber", smt_Timber),
    HoleReinforcementKind("HoleReinforcementSteel", smt_Steel),
    MaterialSetKind<VeskCompHaunchOneClass>("HaunchTimber", smt_Timber),
    MaterialSetKind<VeskCompHaunchTwoClass>("HaunchSteel", smt_Steel, "Plates"),
    MaterialSetKind<VeskCompTimberCopeLeftClass>("CopeTimber", smt_Timber),
    MaterialSetKind<VeskCompSteelCopeRightClass>("CopeSteel", smt_Steel),
};

// GoogleTest builds a new fixture for each test and row, so a test may change the job or its
// holders without affecting the next one.
class HolderProtocolTest : public ::testing::TestWithParam<HolderKind> {
 protected:
  void SetUp() override {
    RegisterAll();
    // The order of the entries matters: the defaults test expects "Radiata", the first timber, for
    // a timber holder whose material is not in the library. "Hardwood" is there as the second
    // choice for replacement.
    job.AddTimber(QStringLiteral("Radiata"), SST);
    job.AddTimber(QStringLiteral("Hardwood"), SST);
    // "Angles" has to stay ahead of the other steels for the same reason. "Channels" shares its
    // size and grade, so changing the material name alone still leads to a complete choice.
    job.AddSteel(QStringLiteral("Angles"), EA, QStringLiteral("50x50x5"), QStringLiteral("300"));
    job.AddSteel(QStringLiteral("Channels"), CH, QStringLiteral("50x50x5"), QStringLiteral("300"));
    job.AddConcrete(QStringLiteral("Precast"), ct_RHS, QStringLiteral("400x200"), 400, 200, QStringLiteral("N32"), 32);
    job.AddConcrete(QStringLiteral("Insitu"), ct_RHS, QStringLiteral("400x200"), 400, 200, QStringLiteral("N32"), 32);
    // Added after the angles and channels, so a holder that ends up with "Plates" by default chose
    // it by kind and not by position.
    job.AddSteel(QStringLiteral("Plates"), MSF, QStringLiteral("50x50x5"), QStringLiteral("300"));
    // Likewise the fourth steel, yet the expected default of a reinforcement holder. It must come
    // before "Mesh bars", which has the same type, size and grade.
    job.AddSteel(QStringLiteral("Bars"), RB, QStringLiteral("N16"), QStringLiteral("500"));
    job.AddSteel(QStringLiteral("Mesh bars"), RB, QStringLiteral("N16"), QStringLiteral("500"));
  }
  const HolderKind& kind() const { return GetParam(); }
  // A name the library has. It serves as the starting material and, for rows without a
  // defaultMaterial, as the expected default, so it must be the first suitable entry of its
  // family.
  QString material() const {
    if (kind().materialName) return QString::fromLatin1(kind().materialName);
    switch (kind().family) {
      case smt_Timber: return QStringLiteral("Radiata");
      case smt_Steel: return QStringLiteral("Angles");
      default: return QStringLiteral("Precast");
    }
  }
  // A second entry of the same family, which must differ from material() or the replacement and
  // defaults tests would prove nothing.
  QString other() const {
    if (kind().otherName) return QString::fromLatin1(kind().otherName);
    switch (kind().family) {
      case smt_Timber: return QStringLiteral("Hardwood");
      case smt_Steel: return QStringLiteral("Channels");
      default: return QStringLiteral("Insitu");
    }
  }
  // A grade that both material() and other() have to offer. The steel and concrete grades are
  // given in SetUp; for timber the test relies on AddTimber to provide "F17".
  QString part() const {
    if (kind().partName) return QString::fromLatin1(kind().partName);
    switch (kind().family) {
      case smt_Timber: return QStringLiteral("F17");
      case smt_Steel: return QStringLiteral("300");
      default: return QStringLiteral("N32");
    }
  }
  // A holder of the job with stored names, fixed up as after loading.
  std::unique_ptr<VeskObjectClass> Loaded(const QString& materialName, const QString& partName) {
    // The names must be in place before FixUp, which looks them up and records those it cannot
    // find. The job is the parent, so the holder must be destroyed before the fixture; a local
    // variable in the test body is.
    auto h = kind().make(&job);
    kind().setNames(*h, materialName, partName);
    h->FixUp();
    return h;
  }
  // Holds the material library and is the parent of the holders. Its modified flag is also reset
  // in the replacement test.
  TestCompJobClass job;
};

TEST_P(HolderProtocolTest, FixUpLinksWhatTheLibraryHasAndRecordsTheRest) {
  // The complete case comes first: with both names in the library, nothing may be recorded as
  // missing.
  auto complete = Loaded(material(), part());
  EXPECT_TRUE(kind().materialLinked(*complete));
  EXPECT_TRUE(kind().partLinked(*complete));
  EXPECT_FALSE(kind().hasMissingData(*complete));

  // A material the library has with a part it lacks: only the part is missing.
  auto partMissing = Loaded(material().toUpper(), QStringLiteral("Unobtainium"));
  EXPECT_TRUE(kind().materialLinked(*partMissing)) << "library names ignore case";
  EXPECT_FALSE(kind().partLinked(*partMissing));
  // A name that was found stays blank in the missing set. For the timber row the set then has an
  // empty material and the grade "Unobtainium", and the one name is enough for hasMissingData.
  EXPECT_TRUE(kind().missing(*partMissing).materialName().isEmpty());
  EXPECT_EQ(kind().missing(*partMissing).gradeName(), QStringLiteral("Unobtainium"));
  EXPECT_TRUE(kind().hasMissingData(*partMissing));
}

TEST_P(HolderProtocolTest, AMissingMaterialIsRecordedWithNotDefinedForEmptyNamesAndSurvivesSaving) {
  // The empty part checks what is recorded for a name that was never given, as opposed to one that
  // the library lacks.
  auto h = Loaded(QStringLiteral("Gone"), QString());
  EXPECT_FALSE(kind().materialLinked(*h));
  EXPECT_EQ(kind().missing(*h).materialName(), QStringLiteral("Gone"));
  EXPECT_EQ(kind().missing(*h).gradeName(),
            kind().recordsNotDefined ? QStringLiteral("not defined") : QString());
  EXPECT_TRUE(kind().hasMissingData(*h));

  // A second fix-up keeps the first missing names.
  kind().setNames(*h, QStringLiteral("Other"), QStringLiteral("G"));
  h->FixUp();
  EXPECT_EQ(kind().missing(*h).materialName(), QStringLiteral("Gone"));

  // The step before left "Other" and "G" in the stored names. They are put back so that the saving
  // below is checked with the name that was recorded as missing.
  kind().setNames(*h, QStringLiteral("Gone"), QString());
  // Without a link there is no library name to write, so the stored "Gone" must be left alone.
  // Clearing it here would lose the user's choice on the first save.
  h->StoreSaveData();
  EXPECT_EQ(kind().storedMaterial(*h), QStringLiteral("Gone"));
  auto read = ReadBack<VeskObjectClass>(*h);
  // An assertion and not an expectation, because the next line dereferences the result.
  ASSERT_TRUE(read);
  EXPECT_EQ(kind().storedMaterial(*read), QStringLiteral("Gone"));

  // A snapshot copy keeps the missing names (they are not in XML).
  auto copy = SnapshotCopy<VeskObjectClass>(*h, &job);
  ASSERT_TRUE(copy);
  // The missing set is compared and not the stored name: the copy was not fixed up in this test,
  // so the name must have come with the snapshot.
  EXPECT_EQ(kind().missing(*copy).materialName(), QStringLiteral("Gone"));
}

TEST_P(HolderProtocolTest, StoreSaveDataWritesTheLinkedNames) {
  // Loaded in lower case: "radiata" links to the entry "Radiata", and saving must then replace the
  // stored spelling by the library's. The comparison at the end respects case, so an untouched
  // name would fail.
  auto h = Loaded(material().toLower(), part());
  h->StoreSaveData();
  EXPECT_EQ(kind().storedMaterial(*h), material()) << "the library's spelling is stored";
}

TEST_P(HolderProtocolTest, RepairAppliesOnlyToHoldersWithTheSameCurrentAndMissingNames) {
  auto h = Loaded(material(), QStringLiteral("Unobtainium"));
  // The sets are free-standing, without a parent. They stand for what a repair form passes to the
  // holders: what they have, what they lack and what to use instead.
  MaterialDataSetClass current(nullptr), missingSet(nullptr), newSet(nullptr);
  // Taken from the holder and not typed in, so that the set agrees with it in all the names a
  // repair compares, including the size or section.
  kind().updateCurrentDataSet(*h, current);
  EXPECT_EQ(current.materialType(), kind().family);
  EXPECT_EQ(current.materialName(), material());
  // Copies the names alone, not the object with its parent. It is a value of its own, so it still
  // holds "Unobtainium" after the repair has emptied the holder's set.
  missingSet.setData = kind().missing(*h).setData;
  newSet.setMaterialType(kind().family);
  newSet.setMaterialName(material());
  newSet.setGradeName(part());

  // The current material differs from the holder's only in case: no repair.
  MaterialDataSetClass otherCase(nullptr);
  // A second set is filled so that current stays an exact match for the real repair further down.
  kind().updateCurrentDataSet(*h, otherCase);
  otherCase.setMaterialName(material().toUpper());
  // The comparison here is stricter than the library's. "RADIATA" finds the entry "Radiata" in a
  // fix-up, but as a current name it does not match a holder that has "Radiata".
  kind().updateMissingMaterialData(*h, otherCase, missingSet, newSet);
  // Must be checked before the next call, which does repair the holder.
  EXPECT_FALSE(kind().partLinked(*h));
  EXPECT_TRUE(kind().hasMissingData(*h));

  // Now both sets match. The holder takes the new grade, links it and drops the missing names at
  // once, with no further FixUp.
  kind().updateMissingMaterialData(*h, current, missingSet, newSet);
  EXPECT_TRUE(kind().partLinked(*h));
  EXPECT_FALSE(kind().hasMissingData(*h));
}

TEST_P(HolderProtocolTest, ReplacementMatchesByMaterialAndKeepsTheOldNameWhenTheNewOneIsMissing) {
  auto h = Loaded(material(), part());
  MaterialDataSetClass set(nullptr);
  // Filled from the holder, so it matches at first; each check below then spoils one thing.
  kind().updateCurrentDataSet(*h, set);
  ReplaceMaterialDataRecord materialOnly;
  materialOnly.SpanMaterialType = kind().family;
  materialOnly.ReplaceMaterial = true;
  materialOnly.ReplaceGrade = true;
  // With ReplaceMaterial set, a wrong grade must not prevent the match even though ReplaceGrade is
  // set too. The same wrong grade is used again below, where it has to prevent it.
  set.setGradeName(QStringLiteral("another grade"));
  EXPECT_TRUE(kind().hasSameDataForReplacement(*h, set, materialOnly)) << "ReplaceMaterial ignores the other flags";
  // The same names in a set of another family never match.
  for (SpanMaterialTypeSet family : {smt_Timber, smt_Steel, smt_Concrete}) {
    if (family == kind().family) continue;
    MaterialDataSetClass otherFamily(nullptr);
    // Has the holder's own names, and just the type is changed. A refusal can therefore come from
    // nothing but the family.
    kind().updateCurrentDataSet(*h, otherFamily);
    otherFamily.setMaterialType(family);
    ReplaceMaterialDataRecord any = materialOnly;
    // The record is moved to the same foreign family, so set and record agree with each other and
    // the holder is the one that differs.
    any.SpanMaterialType = family;
    EXPECT_FALSE(kind().hasSameDataForReplacement(*h, otherFamily, any)) << int(family);
    // With no flag asking for a name to be compared, a holder could accept everything. The family
    // must still rule it out.
    any.ReplaceMaterial = false;
    any.ReplaceGrade = false;
    EXPECT_FALSE(kind().hasSameDataForReplacement(*h, otherFamily, any)) << int(family);
  }
  ReplaceMaterialDataRecord gradeOnly = materialOnly;
  gradeOnly.ReplaceMaterial = false;
  // Now the grade counts: "another grade" is not the holder's, so there is no match.
  EXPECT_FALSE(kind().hasSameDataForReplacement(*h, set, gradeOnly));
  set.setMaterialName(other());
  // The flags are again those that ignore the grade, so the other material name is what makes this
  // fail.
  EXPECT_FALSE(kind().hasSameDataForReplacement(*h, set, materialOnly));

  MaterialDataSetClass replacement(nullptr);
  replacement.setMaterialType(kind().family);
  replacement.setMaterialName(QStringLiteral("Not in library"));
  // Loading may have marked the job or the holder as modified. Both flags are cleared so that the
  // check after the replacement sees its effect alone.
  job.ReSetModified();
  h->ReSetModified();
  kind().replace(*h, replacement, materialOnly);
  // The old link is given up although the new material was not found, so the holder does not go on
  // using the replaced entry.
  EXPECT_FALSE(kind().materialLinked(*h));
  EXPECT_TRUE(h->modified());
  h->StoreSaveData();
  // The unknown name is not stored. For the timber row "Radiata" is still there after saving, and
  // not "Not in library".
  EXPECT_EQ(kind().storedMaterial(*h), material());

  replacement.setMaterialName(other());
  // Applied to the holder as the failed attempt left it, without a link. A failed replacement must
  // not stop a later one, and this one links without a FixUp.
  kind().replace(*h, replacement, materialOnly);
  EXPECT_TRUE(kind().materialLinked(*h));
  h->StoreSaveData();
  EXPECT_EQ(kind().storedMaterial(*h), other());
}

TEST_P(HolderProtocolTest, DefaultsFillOnlyAnEmptyOrMissingMaterial) {
  // Settings without material names, so a default can come just from the library.
  VeskSystemDataClass settings(nullptr);
  auto present = kind().make(&job);
  // Not fixed up, so there is no link that could identify the material. The defaults must
  // recognise "Hardwood" as a library entry by its name and leave it.
  kind().setNames(*present, other(), QString());
  kind().updateDefaults(*present, &settings);
  EXPECT_EQ(kind().storedMaterial(*present), other());

  // Nothing named in the settings: the library's first suitable material,
  // names only until the next fix-up.
  auto lacking = kind().make(&job);
  kind().setNames(*lacking, QStringLiteral("Gone"), QString());
  kind().updateDefaults(*lacking, &settings);
  // Examples: the light steel row expects "Angles", its family's first, while the steel base plate
  // expects "Plates" from its defaultMaterial.
  EXPECT_EQ(kind().storedMaterial(*lacking), kind().defaultMaterial ? QString(kind().defaultMaterial) : material());
  // Defaults write names and make no links, so code that needs the material must run FixUp after
  // them.
  EXPECT_FALSE(kind().materialLinked(*lacking));
  lacking->FixUp();
  EXPECT_TRUE(kind().materialLinked(*lacking));
  // The part was empty before, so the defaults must also have supplied a grade, with the size or
  // section it depends on, that the library really has.
  EXPECT_TRUE(kind().partLinked(*lacking));

  auto noSettings = kind().make(&job);
  // Null settings switch the defaults off altogether. This holder has no material and the library
  // has suitable ones, yet the name must stay empty.
  kind().updateDefaults(*noSettings, nullptr);
  EXPECT_TRUE(kind().storedMaterial(*noSettings).isEmpty());
}

// A holder made in a window and never fixed up has blank missing names. Its
// snapshot read back (a Cancel, an Undo) keeps them blank, as taken; a name
// the library lacks is still recorded.
TEST_P(HolderProtocolTest, ASnapshotReadBackKeepsBlankMissingNamesBlank) {
  // Made directly and not through Loaded, whose FixUp would already have filled the missing set.
  auto h = kind().make(&job);
  kind().setNames(*h, QString(), QString());
  VeskMemoryStream taken;
  h->SaveIt(taken);
  // Read back into the same holder from the stream just written. The restore must not do a fix-up
  // of its own that records names for the blank choice.
  h->RestoreItAsTaken(taken);
  EXPECT_TRUE(kind().missing(*h).materialName().isEmpty());
  // Blank means empty here, not the "not defined" that a fix-up may record for an empty name.
  EXPECT_TRUE(kind().missing(*h).gradeName().isEmpty());
  h->FixUp();
  EXPECT_TRUE(kind().missing(*h).materialName().isEmpty()) << "the model fixes up again after a restore";

  kind().setNames(*h, QStringLiteral("Gone"), QString());
  h->FixUp();
  // A blank set does not count as already recorded. The rule that the first missing names are kept
  // starts with the first real name, so "Gone" must still get in.
  EXPECT_EQ(kind().missing(*h).materialName(), QStringLiteral("Gone"));
  EXPECT_TRUE(kind().hasMissingData(*h));
}

// The lambda names the rows by label instead of by index, giving for example
// Holders/HolderProtocolTest.StoreSaveDataWritesTheLinkedNames/FaciaSteel, so a row can be picked
// with a test filter and keeps its name when the table is reordered.
INSTANTIATE_TEST_SUITE_P(Holders, HolderProtocolTest, ::testing::ValuesIn(kHolderKinds),
                         [](const ::testing::TestParamInfo<HolderKind>& info) { return std::string(info.param.label); });

}  // namespace
