// The calculators' entries without a window: labels and units by shape,
// typed values stored at once in the weight calculation object the caller
// keeps, and the result of each kind from the load module's formulas
// (w = A × ρ × 0.0098 / s, P = w × A_applied, M = P × e / 1000).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../../../model/tests/NewProcess.h"
#include "DefaultMaterialData.h"
#include "LoadMaterialCollectionRecord.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "UDLCalculation.h"
#include "VeskLoadCalculatorEntries.h"
#include "VeskLoadUnitWeights.h"
#include "VeskMaterialsRegistration.h"
#include "VeskTimberMaterialCollection.h"

namespace {

using E = VeskLoadCalculatorEntries;

// The object's defaults: a 120 × 45 rectangle of 500 kg/m³ at 600 centres,
// 1 m² applied area, 1000 mm offset.
//   w = 120 × 45 × 1e-6 × 500 × 0.0098 / 0.6 = 0.0054 × 4.9 / 0.6 = 0.0441 kPa
//   P = 0.0441 × 1 = 0.0441 kN;  M = 0.0441 × 1000 / 1000 = 0.0441 kNm
// A 100 mm circle of steel at 7850 kg/m³ and 1000 centres:
//   w = π / 4 × 0.1² × 7850 × 0.0098 / 1.0 = 0.0078540 × 76.93 = 0.6042 kPa
// A spacing of 0 gives 0 in all three.
TEST(LoadCalculatorEntries, EachKindShowsItsResultFromTheSharedObject) {
  UDLCalculationClass shared;
  E weight(LoadCalculatorKind::Weight, shared), point(LoadCalculatorKind::Point, shared),
      moment(LoadCalculatorKind::Moment, shared);
  struct Row {
    const E* entries;
    const char* caption;
    const char* label;
    const char* unit;
  } rows[] = {{&weight, "Weight load calculator", "Weight", "kPa"},
              {&point, "Point load calculator", "Point load", "kN"},
              {&moment, "Moment load calculator", "Moment load", "kNm"}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.entries->caption(), QString::fromLatin1(r.caption));
    EXPECT_EQ(r.entries->resultLabel(), QString::fromLatin1(r.label));
    EXPECT_EQ(r.entries->resultUnit(), QString::fromLatin1(r.unit));
    EXPECT_EQ(r.entries->resultText(), QStringLiteral("0.0441")) << r.caption;
  }
  EXPECT_FALSE(weight.shown(E::AppliedArea));
  EXPECT_TRUE(point.shown(E::AppliedArea));
  EXPECT_FALSE(point.shown(E::Offset));
  EXPECT_TRUE(moment.shown(E::Offset));

  // Entered in the weight calculator, offered by the moment calculator.
  weight.setShape(0);
  ASSERT_TRUE(weight.Enter(E::Depth, QStringLiteral("100")));
  ASSERT_TRUE(weight.Enter(E::Mass, QStringLiteral("7850")));
  ASSERT_TRUE(weight.Enter(E::Spacing, QStringLiteral("1000")));
  EXPECT_EQ(weight.resultText(), QStringLiteral("0.6042"));
  EXPECT_EQ(moment.shape(), 0);
  EXPECT_EQ(moment.label(E::Depth), QStringLiteral("Diameter"));
  EXPECT_DOUBLE_EQ(moment.value(E::Mass), 7850);
  EXPECT_EQ(moment.resultText(), QStringLiteral("0.6042"));

  ASSERT_TRUE(point.Enter(E::Spacing, QStringLiteral("0")));
  for (const Row& r : rows) EXPECT_EQ(r.entries->resultText(), QStringLiteral("0.0000")) << r.caption;
}

// "Other" relabels the depth "Area" in mm², hides the width and takes the
// area: 150 × 1e-6 × 500 × 0.0098 / 0.6 = 0.001225 kPa; a typed depth then
// goes into the area and the depth of the rectangle stays 120.
TEST(LoadCalculatorEntries, ShapeChoosesTheDepthEntryAndTheWidth) {
  UDLCalculationClass c;
  E e(LoadCalculatorKind::Weight, c);
  EXPECT_EQ(e.label(E::Depth), QStringLiteral("Depth"));
  EXPECT_TRUE(e.shown(E::Width));
  e.setShape(2);
  EXPECT_EQ(e.label(E::Depth), QStringLiteral("Area"));
  EXPECT_EQ(e.unit(E::Depth), QStringLiteral("mm\u00B2"));
  EXPECT_FALSE(e.shown(E::Width));
  EXPECT_DOUBLE_EQ(e.value(E::Depth), 150);
  EXPECT_NEAR(e.result(), 0.001225, 1e-12);
  ASSERT_TRUE(e.Enter(E::Depth, QStringLiteral("300")));
  EXPECT_DOUBLE_EQ(c.area(), 300);
  EXPECT_DOUBLE_EQ(c.depth(), 120);
  e.setShape(7);
  EXPECT_EQ(e.shape(), 2);
}

// Only finite numbers within an entry's range are stored; the stored value
// stays for the rest, and the refusal names the entry and its limits.
TEST(LoadCalculatorEntries, TypedTextThatIsNoNumberOfTheEntryChangesNothing) {
  UDLCalculationClass c;
  E e(LoadCalculatorKind::Moment, c);
  for (const char* text : {"nan", "inf", "-inf", "", "12a", "-5"})
    EXPECT_FALSE(e.Enter(E::Spacing, QString::fromLatin1(text))) << text;
  EXPECT_DOUBLE_EQ(c.spacing(), 600);
  EXPECT_FALSE(e.Enter(E::Mass, QStringLiteral("nan")));
  EXPECT_DOUBLE_EQ(c.mass(), 500);
  EXPECT_TRUE(e.Enter(E::Offset, QStringLiteral("-250")));
  EXPECT_DOUBLE_EQ(c.offset(), -250);
  EXPECT_EQ(e.rule(E::Spacing).message, QStringLiteral("The value for Spacing must be between 0 and 100000."));
  // The width of a circle is not an entry of it.
  e.setShape(0);
  EXPECT_FALSE(e.Enter(E::Width, QStringLiteral("90")));
  EXPECT_DOUBLE_EQ(c.width(), 45);
}

// The selector's table in alphabetical order, and steel taken as a mass:
// 76.9 × 1000 / 9.8 = 7846.938... → 7846.94 kg/m³; seasoned hardwood for
// self weight 1150 × 0.0098 = 11.27 kN/m³ back to 1150 kg/m³.
TEST(LoadUnitWeights, TableIsSortedAndAUnitWeightBecomesAMass) {
  const auto& table = VeskLoadUnitWeights();
  // 24 building materials and 14 timber rows: ten densities, three of them
  // with a figure for uplift beside the one for self weight, GL17 and GL18
  // the fourth.
  ASSERT_EQ(table.size(), 38u);
  EXPECT_EQ(table.front().material, QStringLiteral("Aluminium"));
  EXPECT_EQ(table.back().material, QStringLiteral("Zinc"));
  for (size_t i = 1; i < table.size(); ++i)
    EXPECT_LT(table[i - 1].material.compare(table[i].material, Qt::CaseInsensitive), 0) << i;
  const auto row = [&](const char* name) {
    return std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.material == QLatin1String(name); });
  };
  ASSERT_NE(row("Steel"), table.end());
  EXPECT_DOUBLE_EQ(row("Steel")->weight, 76.9);
  UDLCalculationClass c;
  E e(LoadCalculatorKind::Weight, c);
  e.setUnitWeight(row("Steel")->weight);
  EXPECT_DOUBLE_EQ(c.mass(), 7846.94);
  ASSERT_NE(row("Timber, Seasoned Hardwood, for self weight"), table.end());
  e.setUnitWeight(row("Timber, Seasoned Hardwood, for self weight")->weight);
  EXPECT_DOUBLE_EQ(c.mass(), 1150);
  // The softwood of 7.8 kN/m³ (795 kg/m³) and the unsourced hardwood of 11.0
  // are gone.
  EXPECT_EQ(row("Timber, softwood"), table.end());
  EXPECT_EQ(row("Timber, Australian hardwood"), table.end());
}

// Every timber weight the selector offers is a figure of the density data,
// with its source, and every figure the timber library a first start writes
// gives its grades (read from disk in a new process) is offered: the grade's
// density as the material's row, or its row for self weight where the note
// offers another for uplift, which is offered too. Seasoned hardwood: 1150
// × 0.0098 = 11.27 kN/m³ for self weight, 620 × 0.0098 = 6.076 for uplift;
// unseasoned softwood 1100 → 10.78 and 800 → 7.84; GL17 650 → 6.37 and 600
// → 5.88; MGP10 500 → 4.90.
TEST(LoadUnitWeights, TheTimberRowsAreTheDensityDataAFirstStartsLibraryTakes) {
  RegisterMaterialsClasses();
  if (const QString folder = new_process::InNewProcess(); !folder.isEmpty()) {
    LoadMaterialCollectionRecord record;
    record.MaterialCodeType = mct_Australia;
    auto timber = LoadTimberMaterialCollection(nullptr, folder + QLatin1Char('/'), record, nullptr);
    ASSERT_TRUE(timber->loaded());
    for (int i = 1; i <= timber->numberOfMaterials(); ++i) {
      const TimberMaterialClass* m = timber->GetMaterial(i);
      for (int g = 1; g <= m->numberOfGrades(); ++g)
        new_process::Tell(m->name() + QLatin1Char('|') + m->GetGrade(g)->name(), QString::number(m->GetGrade(g)->density()));
      new_process::Tell(m->name() + QStringLiteral("|note"), m->note());
    }
    return;
  }
  QTemporaryDir dir;
  ASSERT_TRUE(CreateDefaultLibraryFiles(dir.path() + QLatin1Char('/')).contains(QStringLiteral("VeskTimberMaterial.3dta")));
  const QMap<QString, QString> told = new_process::RunInNewProcess(dir.path());
  const auto& table = VeskLoadUnitWeights();
  const auto offered = [&](const QString& name) -> const VeskLoadUnitWeight* {
    for (const VeskLoadUnitWeight& r : table)
      if (r.material == name) return &r;
    return nullptr;
  };
  // The rows, by hand.
  const struct {
    const char* name;
    double weight;
  } hand[] = {{"Timber, Seasoned Hardwood, for self weight", 11.27}, {"Timber, Seasoned Hardwood, for uplift", 6.076},
              {"Timber, Unseasoned Softwood, for self weight", 10.78}, {"Timber, Unseasoned Softwood, for uplift", 7.84},
              {"Timber, Glulam GL17, for self weight", 6.37},        {"Timber, Glulam GL17, for uplift", 5.88},
              {"Timber, MGP Pine MGP10", 4.90},                      {"Timber, Seasoned Softwood", 5.39}};
  for (const auto& h : hand) {
    const VeskLoadUnitWeight* r = offered(QLatin1String(h.name));
    ASSERT_TRUE(r) << h.name;
    EXPECT_NEAR(r->weight, h.weight, 1e-9) << h.name;
    EXPECT_TRUE(r->source.contains(QLatin1String("confirm for the species"))) << h.name;
  }
  // Each grade on disk.
  int grades = 0;
  for (auto it = told.begin(); it != told.end(); ++it) {
    const QString material = it.key().section(u'|', 0, 0), grade = it.key().section(u'|', 1, 1);
    if (grade == QLatin1String("note")) continue;
    SCOPED_TRACE(it.key().toStdString());
    ++grades;
    const QString note = told.value(material + QStringLiteral("|note"));
    const QString base = QStringLiteral("Timber, ") + material;
    const VeskLoadUnitWeight* r = nullptr;
    for (const QString& name : {base + QLatin1Char(' ') + grade, base})
      for (const QString& n : {name, name + QStringLiteral(", for self weight")})
        if (!r) r = offered(n);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->weight, it.value().toInt() * 0.0098, 1e-9);
    EXPECT_FALSE(r->source.isEmpty());
    if (r->material.endsWith(QLatin1String(", for self weight"))) {
      const VeskLoadUnitWeight* uplift = offered(r->material.chopped(int(qstrlen(", for self weight"))) + QStringLiteral(", for uplift"));
      ASSERT_TRUE(uplift);
      EXPECT_LT(uplift->weight, r->weight);
      EXPECT_TRUE(note.contains(QStringLiteral("where uplift governs, give the grade %1 kg/m3").arg(std::lround(uplift->weight / 0.0098))))
          << note.toStdString();
    }
  }
  EXPECT_GE(grades, 30);
  // And no timber row holds a figure the density data does not.
  for (const VeskLoadUnitWeight& r : table) {
    if (!r.material.startsWith(QLatin1String("Timber"))) continue;
    const bool known = std::any_of(DefaultTimberDensities().begin(), DefaultTimberDensities().end(), [&](const auto& d) {
      return std::fabs(r.weight - d.density * 0.0098) < 1e-9 || std::fabs(r.weight - d.lighter * 0.0098) < 1e-9;
    });
    EXPECT_TRUE(known) << r.material.toStdString();
  }
}

}  // namespace
