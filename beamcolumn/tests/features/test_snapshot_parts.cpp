// Objects a snapshot fills take the parts every snapshot of them carries
// from there instead of making their own first: the copy must come back
// whole, part for part.
#include <functional>

#include "FeatureTestSupport.h"
#include "MaterialDataSet.h"
#include "SpanRestraintData.h"
#include "VeskCompSupportMaterial.h"
#include "VeskHoleReinforcementSteelData.h"
#include "VeskHoleReinforcementTimberData.h"

using namespace beamcolumn_test;

namespace snapshot_parts_test {

// Checks that snapshot objects rebuild their owned parts from the stream. A table pairs a builder,
// which sets a few telling values, with a check that looks for those values in a copy. The loop
// sends each object down two routes, Duplicate and RestoreItAsTaken into a new instance, and runs
// the same check after both. Each result is also saved again and compared byte for byte with the
// snapshot taken at the start, which catches differences the check does not look at.
QByteArray SnapshotBytes(VeskObjectClass& object) {
  VeskMemoryStream stream;
  object.SaveIt(stream);
  return stream.data();
}

// The check returns void because the ASSERT macros inside it leave by a plain return. A failed one
// ends only that check, and the loop goes on to its byte comparisons.
struct PartsCase {
  const char* what;
  std::function<std::unique_ptr<VeskObjectClass>()> make;
  // The parts of a copy as the original had them.
  std::function<void(VeskObjectClass& copy)> check;
};

// The cast is not checked at run time, so the make and check of one case must name the same class.
template <class T>
T& As(VeskObjectClass& object) {
  return static_cast<T&>(object);
}

TEST(SnapshotParts, ACopyTakesEveryCarriedPartFromTheSnapshot) {
  RegisterAll();
  const PartsCase cases[] = {
      {"span rules",
       [] {
         auto pair = std::make_unique<SpanXRestraintDataClass>(nullptr);
         // Only the top part's bridging is changed and only the bottom part's spacing, so parts
         // restored in swapped places would fail the check.
         pair->topData()->purlinBridging()->setNumberOfBridging(3);
         pair->bottomData()->setSpacing(QStringLiteral("FULL"));
         return std::unique_ptr<VeskObjectClass>(std::move(pair));
       },
       [](VeskObjectClass& copy) {
         auto& pair = As<SpanXRestraintDataClass>(copy);
         ASSERT_NE(pair.topData(), nullptr);
         ASSERT_NE(pair.bottomData(), nullptr);
         // Comparing the addresses of the class info tests for the exact class, where a part
         // rebuilt as another class would differ.
         EXPECT_EQ(&pair.topData()->ClassInfo(), &TopRestraintDataClass::StaticClassInfo());
         EXPECT_EQ(&pair.bottomData()->ClassInfo(), &BottomRestraintDataClass::StaticClassInfo());
         // Here pair is the copy, so a part still pointing at the original as its parent fails.
         EXPECT_EQ(pair.topData()->parent(), &pair);
         EXPECT_EQ(pair.topData()->purlinBridging()->numberOfBridging(), 3);
         EXPECT_EQ(pair.topData()->purlinBridging()->parent(), pair.topData());
         EXPECT_EQ(pair.bottomData()->spacing(), QStringLiteral("FULL"));
         // The builder never touches this bridging, so only its presence is tested.
         ASSERT_NE(pair.bottomData()->purlinBridging(), nullptr);
       }},
      {"column rules",
       [] {
         auto pair = std::make_unique<SpanColumnRestraintDataClass>(nullptr);
         pair->yAxisData()->setG13(0.85);
         pair->xAxisData()->purlinBridging()->setSpansAreLapped(true);
         return std::unique_ptr<VeskObjectClass>(std::move(pair));
       },
       [](VeskObjectClass& copy) {
         auto& pair = As<SpanColumnRestraintDataClass>(copy);
         ASSERT_NE(pair.xAxisData(), nullptr);
         ASSERT_NE(pair.yAxisData(), nullptr);
         EXPECT_EQ(&pair.xAxisData()->ClassInfo(), &ColumnXRestraintDataClass::StaticClassInfo());
         // Exact equality is meant: a snapshot has to bring the double back without rounding.
         EXPECT_EQ(pair.yAxisData()->G13(), 0.85);
         EXPECT_TRUE(pair.xAxisData()->purlinBridging()->spansAreLapped());
         ASSERT_NE(pair.yAxisData()->purlinBridging(), nullptr);
       }},
      {"timber choice",
       [] {
         auto timber = std::make_unique<VeskHoleReinforcementTimberDataClass>(nullptr);
         timber->missingData()->setMaterialName(QStringLiteral("GL17"));
         return std::unique_ptr<VeskObjectClass>(std::move(timber));
       },
       [](VeskObjectClass& copy) {
         MaterialDataSetClass* missing = As<VeskHoleReinforcementTimberDataClass>(copy).missingData();
         ASSERT_NE(missing, nullptr);
         EXPECT_EQ(missing->parent(), &copy);
         EXPECT_EQ(missing->materialName(), QStringLiteral("GL17"));
       }},
      {"steel choice",
       [] {
         auto steel = std::make_unique<VeskHoleReinforcementSteelDataClass>(nullptr);
         steel->missingData()->setGradeName(QStringLiteral("G300"));
         return std::unique_ptr<VeskObjectClass>(std::move(steel));
       },
       [](VeskObjectClass& copy) {
         MaterialDataSetClass* missing = As<VeskHoleReinforcementSteelDataClass>(copy).missingData();
         ASSERT_NE(missing, nullptr);
         // The builder sets only the grade, so the material type has to be right without having
         // been assigned here.
         EXPECT_EQ(missing->materialType(), smt_Steel);
         EXPECT_EQ(missing->gradeName(), QStringLiteral("G300"));
       }},
      {"support material",
       [] {
         auto support = std::make_unique<VeskCompSupportMaterialClass>(nullptr);
         support->missingConcreteData()->setGradeName(QStringLiteral("N32"));
         return std::unique_ptr<VeskObjectClass>(std::move(support));
       },
       [](VeskObjectClass& copy) {
         auto& support = As<VeskCompSupportMaterialClass>(copy);
         ASSERT_NE(support.missingTimberData(), nullptr);
         ASSERT_NE(support.missingSteelData(), nullptr);
         ASSERT_NE(support.missingConcreteData(), nullptr);
         // Three parts share one class, so their material types tell whether each landed in its
         // own place.
         EXPECT_EQ(support.missingTimberData()->materialType(), smt_Timber);
         EXPECT_EQ(support.missingSteelData()->materialType(), smt_Steel);
         EXPECT_EQ(support.missingConcreteData()->materialType(), smt_Concrete);
         EXPECT_EQ(support.missingConcreteData()->gradeName(), QStringLiteral("N32"));
       }},
  };
  for (const PartsCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<VeskObjectClass> original = c.make();
    // Taken before ToXML runs, since writing XML changes the saved marks; both later byte
    // comparisons rely on this earlier state.
    const QByteArray taken = SnapshotBytes(*original);
    std::unique_ptr<VeskObjectClass> copy = original->Duplicate(nullptr);
    // Unlike an ASSERT inside a check, a failure here ends the whole test and the remaining cases
    // do not run.
    ASSERT_TRUE(copy);
    c.check(*copy);
    EXPECT_EQ(SnapshotBytes(*copy), taken);
    EXPECT_EQ(ToXML(*copy), ToXML(*original));
    // Read back into an object that has its parts, they are replaced. (The
    // XML written above marked the original's objects saved.)
    std::unique_ptr<VeskObjectClass> fresh = VeskObjectClass::CreateInstance(original->ClassInfo(), nullptr);
    VeskMemoryStream stream(taken);
    fresh->RestoreItAsTaken(stream);
    c.check(*fresh);
    // Compared with the bytes kept from the start, not with a new snapshot of the original, whose
    // marks have changed by now.
    EXPECT_EQ(SnapshotBytes(*fresh), taken);
  }
}

}  // namespace snapshot_parts_test
