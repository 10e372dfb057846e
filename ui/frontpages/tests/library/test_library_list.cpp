// The lists of the front-page library editors without their grid: new and
// copied names, and the typed names they refuse.
#include <gtest/gtest.h>

#include "WidgetTestApp.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvLibraryList.h"
#include "ZuviVeduvRegistration.h"

namespace {

using List = ZuviVeduvLibraryList;

// One row for each kind of list, so the same checks run on codes, computation types and templates;
// the texts are the exact messages expected for that kind.
struct KindRow {
  List::Kind kind;
  const char* base;
  const char* empty;
  // Ends with the opening quote; the test adds the name, the closing quote and the rest of the
  // sentence.
  const char* taken;  // before the name
};
const KindRow kKinds[] = {
    {List::Codes, "Code", "No code name has been entered", "The code name '"},
    {List::ComputationTypes, "Computation Type", "No computation type has been entered", "The computation type '"},
    {List::Templates, "Template", "No Template name has been entered", "The Template name '"},
};

class LibraryList : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterFrontPagesClasses();
  }
  // Built anew with the fixture for each test, but shared by the lists a test makes; each kind
  // still numbers its own names from 1.
  ZuviVeduvCommonDataCollectionClass library{nullptr};
};

TEST_F(LibraryList, NewItemsTakeTheFirstFreeNumberRightAfterTheBase) {
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(row.base);
    List list(&library, row.kind);
    const QString base = QString::fromLatin1(row.base);
    EXPECT_EQ(list.name(list.Add()), base + QStringLiteral("1"));
    EXPECT_EQ(list.name(list.Add()), base + QStringLiteral("2"));
    // A gap is filled first; another case of the letters is no free name.
    list.Delete(1);
    // Positions count from 1 and new items go to the end: after the delete only "Code2" is left,
    // so the new "Code1" is at position 2, which is count().
    list.Add();
    EXPECT_EQ(list.name(list.count()), base + QStringLiteral("1"));
    // The list now holds "Code2" and "CODE1". The next Add must give "Code3", since "CODE1" takes
    // the number 1 in any case of its letters.
    ASSERT_TRUE(list.Rename(list.count(), base.toUpper() + QStringLiteral("1")));
    EXPECT_EQ(list.name(list.Add()), base + QStringLiteral("3"));
  }
}

TEST_F(LibraryList, CopiesAreNamedAfterTheCopyAndCodesAfterTheBase) {
  List templates(&library, List::Templates);
  const int standard = templates.Add();
  templates.Rename(standard, QStringLiteral("Standard"));
  library.GetTemplate(standard)->setComputationType(QStringLiteral("Design"));
  const int copy = templates.Copy(standard);
  EXPECT_EQ(templates.name(copy), QStringLiteral("Standard1"));
  EXPECT_EQ(library.GetTemplate(copy)->computationType(), QStringLiteral("Design")) << "the content comes along";
  templates.Rename(standard, QStringLiteral("Template1"));
  // The number goes after the whole name: a copy of "Template1" is "Template11", not "Template2".
  EXPECT_EQ(templates.name(templates.Copy(standard)), QStringLiteral("Template11"));

  List types(&library, List::ComputationTypes);
  types.Rename(types.Add(), QStringLiteral("Check"));
  EXPECT_EQ(types.name(types.Copy(1)), QStringLiteral("Check1"));

  List codes(&library, List::Codes);
  codes.Rename(codes.Add(), QStringLiteral("AS 4100"));
  library.GetCode(1)->setDescription(QStringLiteral("Steel structures"));
  const int code = codes.Copy(1);
  EXPECT_EQ(codes.name(code), QStringLiteral("Code1"));
  EXPECT_EQ(library.GetCode(code)->description(), QStringLiteral("Steel structures"));
  // Position 0 is no item: Copy returns 0 and adds nothing, so the count below stays 2.
  EXPECT_EQ(codes.Copy(0), 0);
  EXPECT_EQ(codes.count(), 2);
}

TEST_F(LibraryList, ATypedNameIsRefusedWhenEmptyOrAnothersInAnyCaseOfAToZ) {
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(row.base);
    List list(&library, row.kind);
    list.Rename(list.Add(), QStringLiteral("Café"));
    const int second = list.Add();
    const QString before = list.name(second);
    // CheckName returns the refusal text, or an empty string when the name may be used. Blanks
    // alone count as empty.
    EXPECT_EQ(list.CheckName(second, QStringLiteral("   ")), QString::fromLatin1(row.empty));
    EXPECT_EQ(list.CheckName(second, QStringLiteral("cafÉ")), QString());  // É is not a letter A to Z
    // The blanks around the name are dropped before comparing, and the message quotes the name as
    // typed, not the stored "Café".
    EXPECT_EQ(list.CheckName(second, QStringLiteral(" CAFé ")),
              QString::fromLatin1(row.taken) + QStringLiteral("CAFé' already exists in the list."));
    EXPECT_FALSE(list.Rename(second, QStringLiteral("CAFé")));
    EXPECT_EQ(list.name(second), before) << "the stored name stays";
    EXPECT_EQ(list.CheckName(1, QStringLiteral("café")), QString()) << "its own name in another case";
    EXPECT_TRUE(list.Rename(second, QStringLiteral("  Other ")));
    EXPECT_EQ(list.name(second), QStringLiteral("Other"));
  }
}

}  // namespace
