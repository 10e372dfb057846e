/*
 * Checks how replacement entries for missing material names are found, created, cut, stored and
 * copied, and when two material choices count as the same. The first group works through the
 * entries of a timber material, whose grade, size, depth and width tables are separate lists
 * searched by name. The second group compares data sets, where the kind passed to the comparison
 * selects the names that matter. Both groups end in a snapshot copy, and the first also goes
 * through XML, so the material classes are registered before either is used.
 */
#include <gtest/gtest.h>

#include "MatchMissingConcreteMaterial.h"
#include "MatchMissingSupportMaterial.h"
#include "MatchMissingTimberMaterial.h"
#include "MaterialDataSet.h"
#include "MaterialsTestSupport.h"
#include "VeskMaterialsRegistration.h"

namespace {

using materials_test::Attributes;
using materials_test::XMLRoundTrip;

// The tests of this fixture get the registration from SetUp. The data set tests further down use
// plain TEST, so the one that takes a snapshot has to register for itself.
class MatchMissing : public ::testing::Test {
 protected:
  void SetUp() override { RegisterMaterialsClasses(); }
};

// The four tables belong to one entry and go through the same steps with the same names. A count
// of 0 at the start of each round therefore also shows that a name added to one table does not
// turn up in another.
TEST_F(MatchMissing, FindsIgnoringCaseFirstMatchWinsAndCreatesOnRequest) {
  MatchMissingTimberMaterialClass m(nullptr);
  // Each table of a timber entry: find without creating, find creating,
  // then the first of two entries differing only in case.
  struct Table {
    const char* what;
    // The lambdas return four different entry types, which std::function converts to the shared
    // base pointer. They capture m by reference, so m has to outlive the table.
    std::function<MatchMissingClass*(const QString&, bool)> find;
    std::function<int()> count;
  };
  const Table tables[] = {
      {"grades", [&](const QString& n, bool c) { return m.FindMatchMissingGrade(n, c); },
       [&] { return m.numberOfGrades(); }},
      {"sizes", [&](const QString& n, bool c) { return m.FindMatchMissingSize(n, c); },
       [&] { return m.numberOfSizes(); }},
      {"depths", [&](const QString& n, bool c) { return m.FindMatchMissingDepth(n, c); },
       [&] { return m.numberOfDepths(); }},
      {"widths", [&](const QString& n, bool c) { return m.FindMatchMissingWidth(n, c); },
       [&] { return m.numberOfWidths(); }},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.what);
    // A search without the create flag must leave the table as it was: null comes back and the
    // count stays 0.
    EXPECT_EQ(t.find(QStringLiteral("MGP10"), false), nullptr);
    EXPECT_EQ(t.count(), 0);
    MatchMissingClass* created = t.find(QStringLiteral("MGP10"), true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->origName(), QStringLiteral("MGP10"));
    EXPECT_EQ(created->replName(), QString());
    // A created entry is given no parent, although the table it came from now holds it.
    EXPECT_EQ(created->parent(), nullptr);
    EXPECT_EQ(t.find(QStringLiteral("mgp10"), false), created);
    EXPECT_EQ(t.find(QStringLiteral("mgp10"), true), created);
    EXPECT_EQ(t.count(), 1);
    // Two entries that differ only in case (as a file may hold): the first.
    MatchMissingClass* second = t.find(QStringLiteral("other"), true);
    // The entry is created under another name and renamed afterwards, because asking for MGp10
    // directly would return the first entry instead of making a second.
    second->setOrigName(QStringLiteral("MGp10"));
    EXPECT_EQ(t.find(QStringLiteral("MGP10"), false), created);
    // An empty name matches an entry whose name is empty.
    MatchMissingClass* empty = t.find(QString(), true);
    EXPECT_EQ(t.find(QString(), false), empty);
    // The three entries are MGP10, the renamed MGp10 and the one with the empty name.
    EXPECT_EQ(t.count(), 3);
  }
}

TEST_F(MatchMissing, NamesAreCutAndMarkModifiedOnlyOnAChange) {
  MatchMissingClass entry(nullptr);
  entry.setReplName(QStringLiteral("C300"));
  // The first assignment is a real change, so the flag is cleared here. What follows then measures
  // only the repeated C300, and after it the change of case, which does count as a change although
  // searches ignore case.
  entry.ReSetModified();
  entry.setReplName(QStringLiteral("C300"));
  EXPECT_FALSE(entry.modified());
  entry.setReplName(QStringLiteral("c300"));
  EXPECT_TRUE(entry.modified());
  EXPECT_EQ(entry.replName(), QStringLiteral("c300"));
  // 100 characters go in and 80 are kept.
  entry.setOrigName(QString(100, QLatin1Char('x')));
  EXPECT_EQ(entry.origName().size(), 80);
}

// The tables are filled as grade, size, width, depth but must be written as depth, width, size,
// grade, so the order in the file cannot come from the order of creation.
TEST_F(MatchMissing, FilesKeepEveryTableInItsOrder) {
  MatchMissingTimberMaterialClass m(nullptr);
  // Ampersand, quotes and angle brackets have to be escaped in XML, so this name shows that
  // escaping and reading back cancel out.
  m.setOrigName(QStringLiteral("Old & \"odd\" <pine>"));
  m.setReplName(QStringLiteral("Pine"));
  m.FindMatchMissingGrade(QStringLiteral("g"), true)->setReplName(QStringLiteral("G"));
  m.FindMatchMissingSize(QStringLiteral("s"), true);
  m.FindMatchMissingWidth(QStringLiteral("w"), true);
  m.FindMatchMissingDepth(QStringLiteral("d"), true);

  const QString xml = materials_test::XMLText(m);
  const qsizetype d = xml.indexOf(QStringLiteral("<MatchMissingDepthClass"));
  const qsizetype w = xml.indexOf(QStringLiteral("<MatchMissingWidthClass"));
  const qsizetype s = xml.indexOf(QStringLiteral("<MatchMissingSizeClass"));
  const qsizetype g = xml.indexOf(QStringLiteral("<MatchMissingGradeClass"));
  // indexOf gives -1 for a tag that is absent. As d must be above 0 and each position above the
  // one before, a missing table fails here too.
  EXPECT_TRUE(d > 0 && d < w && w < s && s < g) << xml.toStdString();

  auto back = XMLRoundTrip<MatchMissingTimberMaterialClass>(m);
  EXPECT_EQ(back->origName(), m.origName());
  EXPECT_EQ(back->replName(), QStringLiteral("Pine"));
  ASSERT_EQ(back->numberOfGrades(), 1);
  EXPECT_EQ(back->GetGrade(1)->replName(), QStringLiteral("G"));
  EXPECT_EQ(back->numberOfSizes(), 1);
  EXPECT_EQ(back->numberOfDepths(), 1);
  EXPECT_EQ(back->numberOfWidths(), 1);

  auto copy = m.Duplicate(nullptr);
  auto* c = static_cast<MatchMissingTimberMaterialClass*>(copy.get());
  EXPECT_EQ(c->GetWidth(1)->origName(), QStringLiteral("w"));
  EXPECT_EQ(c->GetSize(1)->origName(), QStringLiteral("s"));
}

TEST_F(MatchMissing, NewEntryWritesBothNamesEmpty) {
  MatchMissingSteelMaterialClass m(nullptr);
  const QHash<QString, QString> a = Attributes(m);
  // The presence of the key is checked first, since value() on a missing key also returns an empty
  // string.
  ASSERT_TRUE(a.contains(QStringLiteral("OrigName")));
  ASSERT_TRUE(a.contains(QStringLiteral("ReplName")));
  EXPECT_EQ(a.value(QStringLiteral("OrigName")), QString());
}

TEST(MaterialDataSet, Comparisons) {
  // The family defaults to steel, even for the cases compared as timber: it is the kind argument
  // that decides which names are looked at.
  auto set = [](const char* material, const char* grade, const char* depth, const char* width, const char* code,
                SpanMaterialTypeSet type = smt_Steel) {
    auto s = std::make_unique<MaterialDataSetClass>(nullptr);
    s->setMaterialName(QString::fromLatin1(material));
    s->setGradeName(QString::fromLatin1(grade));
    s->setDepthDimensionName(QString::fromLatin1(depth));
    s->setWidthDimensionName(QString::fromLatin1(width));
    s->setMaterialCodeName(QString::fromLatin1(code));
    s->setMaterialType(type);
    return s;
  };
  // The data sets are held by unique_ptr, so a case cannot be copied and the loop below takes it
  // by reference.
  struct Case {
    const char* what;
    std::unique_ptr<MaterialDataSetClass> a, b;
    MDSTypeSet kind;
    bool same;
  };
  // Two identical sets still differ when they are not set for the kind asked about. A lone depth
  // "d" on both sides gives false for steel, and so do names that are empty or only blanks for
  // timber.
  Case cases[] = {
      {"equal steel", set("UB", "300", "", "", "310UB40"), set("UB", "300", "", "", "310UB40"), mds_SteelData, true},
      {"case differs", set("UB", "300", "", "", "310UB40"), set("ub", "300", "", "", "310UB40"), mds_SteelData,
       false},
      {"steel ignores depth", set("UB", "300", "d1", "", "310UB40"), set("UB", "300", "d2", "", "310UB40"),
       mds_SteelData, true},
      {"timber looks at depth", set("UB", "300", "d1", "", "x"), set("UB", "300", "d2", "", "x"), mds_TimberData,
       false},
      {"families differ", set("UB", "", "", "", ""), set("UB", "", "", "", "", smt_Concrete), mds_SteelData, false},
      {"both empty", set("", "", "", "", ""), set("", "", "", "", ""), mds_TimberData, false},
      {"only a depth is not set for steel", set("", "", "d", "", ""), set("", "", "d", "", ""), mds_SteelData,
       false},
      {"blank names are not set", set(" ", " ", "", "", ""), set(" ", " ", "", "", ""), mds_TimberData, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.a->IsSameAs(*c.b, c.kind), c.same);
  }
  auto depthOnly = set("", "", "d", "", "");
  EXPECT_TRUE(depthOnly->isSet());
  EXPECT_FALSE(depthOnly->IsSetFor(mds_SteelData));
  EXPECT_TRUE(depthOnly->IsSetFor(mds_TimberData));
}

TEST(MaterialDataSet, SettersPasteAndSnapshot) {
  RegisterMaterialsClasses();
  MaterialDataSetClass s(nullptr);
  s.setMaterialName(QStringLiteral("Pine"));
  s.setMaterialName(QStringLiteral("PINE"));
  EXPECT_EQ(s.materialName(), QStringLiteral("PINE"));
  // Unlike the replacement entries above, a data set does not mark itself modified when a name
  // changes.
  EXPECT_FALSE(s.modified());
  s.setGradeName(QString(90, QLatin1Char('g')));
  EXPECT_EQ(s.gradeName().size(), 80);
  s.setGradeName(QString());
  EXPECT_EQ(s.gradeName(), QString());
  s.setMaterialCodeName(QStringLiteral("90x45"));
  s.setMaterialType(smt_Concrete);

  MaterialDataSetClass t(nullptr);
  s.PastePropertiesTo(&t, false);
  // A new set has no names and would not equal s, so this holds only if the paste carried the
  // names over.
  EXPECT_TRUE(t.IsSameAs(s, mds_TimberData));

  auto copy = s.Duplicate(nullptr);
  auto* c = static_cast<MaterialDataSetClass*>(copy.get());
  EXPECT_EQ(c->materialCodeName(), QStringLiteral("90x45"));
  EXPECT_EQ(c->materialType(), smt_Concrete);
}

}  // namespace
