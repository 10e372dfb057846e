// The report summary: its default layout, its entries as reports are
// counted, the printed page strings, and its place in the job model file.
#include <QTemporaryDir>

#include "DodeDizuSystemData.h"
#include "VeskCompSystemData.h"
#include "VeskMember.h"
#include "VeskModel.h"
#include "VeskReadModel.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportsRegistration.h"
#include "VeskSystemData.h"

namespace {

// Exercises the tree of module summaries, summary groups and entries that records which pages each
// report took. Every test starts from the default layout and a settings object whose total page
// count stands for the printing position. The usual path is to make a group current by report
// type, set the total page count, add an entry that takes its start page from it, and then have
// the summary turn start pages and page counts into printed strings. The later tests put the same
// tree through version fix-ups, the report selection, a saved job model and damaged attribute
// values.
QString SummaryGroupTypes(const VeskReportApplicationSummaryClass* s) {
  // Summary groups are numbered from 1. Joining their types in order lets one string comparison
  // check which groups a module has and their sequence.
  QStringList names;
  for (int i = 1; i <= s->numberOfSummaryGroups(); ++i) names << ReportTypeName(s->GetSummaryGroup(i)->reportType());
  return names.join(QLatin1Char(' '));
}

// A member of a type with a mark; an alternative gets its source.
std::unique_ptr<VeskMemberClass> SummaryMember(MemberTypeSet type, const QString& mark,
                                               VeskMemberClass* source = nullptr) {
  auto m = std::make_unique<VeskMemberClass>(nullptr);
  m->setMemberType(type);
  m->setMarkName(mark);
  m->setDescription(mark + QStringLiteral(" beam"));
  // The source is passed as a plain pointer and stays owned by the caller, so it is declared
  // before its alternative and destroyed after it.
  if (source) {
    m->setSourceMember(source);
    m->setAlternativeIndex(1);
  }
  return m;
}

class ReportSummaryTest : public ::testing::Test {
 protected:
  // Runs before each test on a freshly built fixture, so entries, current group and page settings
  // never carry over from one test to the next.
  void SetUp() override {
    RegisterReportsClasses();
    summary.SetDefaults();
  }
  VeskReportSummaryClass summary{nullptr};
  VeskSystemDataClass settings{nullptr};
};

}  // namespace

TEST_F(ReportSummaryTest, DefaultLayoutHasAnApplicationSummaryPerModuleAndNoItems) {
  // This must stop the test on a mismatch, because the loop below reads modules 1 to 12.
  ASSERT_EQ(summary.numberOfApplicationSummaryGroups(), 12);
  // Row order is part of the check: row i is compared with module i + 1, and the group types in a
  // row must stand in layout order.
  const struct {
    ReportTypeSet type;
    const char* groups;
  } expected[] = {
      {rt_Wind, "rt_WindCalculation rt_WindBayReport"},
      {rt_Load, "rt_LoadCalculation"},
      {rt_Comp,
       "rt_CompSchedule rt_CompFrameSummary rt_CompCalculation rt_CompCriticalCalculation rt_CompAllCalculation "
       "rt_CompReactions"},
      {rt_Bracing, "rt_BracingFloorLayout rt_BracingDetails rt_BracingPlaneLayout rt_BracingStudDetails"},
      {rt_Brick, "rt_BrickCalculation"},
      {rt_Earth, "rt_EarthCalculation"},
      {rt_Didudi, "rt_DidudiCalculation"},
      {rt_Foot, "rt_FootSchedule rt_FootCalculation rt_FootCriticalCalculation rt_FootAllCalculation"},
      {rt_Connect, "rt_ConnectCalculation"},
      {rt_STD, "rt_STDStandard rt_STDExtra"},
      {rt_Report, "rt_ReportContents"},
      {rt_Appendix, "rt_AppendixList rt_RevisionsSchedule rt_TimberTreatmentSchedule rt_SteelTreatmentSchedule"},
  };
  for (int i = 0; i < 12; ++i) {
    const VeskReportApplicationSummaryClass* s = summary.GetApplicationSummary(i + 1);
    EXPECT_EQ(s->reportType(), expected[i].type);
    EXPECT_EQ(SummaryGroupTypes(s), QString::fromLatin1(expected[i].groups));
    EXPECT_EQ(s->numberOfSummaryItems(), 0);
  }
  // The lookup takes a group's type and returns the module that holds it: rt_BracingDetails leads
  // to the fourth module. A type outside the default layout gives null.
  EXPECT_EQ(summary.FindApplicationSummaryGroup(rt_CompReactionsF), nullptr);
  EXPECT_EQ(summary.FindApplicationSummaryGroup(rt_None), nullptr);
  EXPECT_EQ(summary.FindApplicationSummaryGroup(rt_BracingDetails), summary.GetApplicationSummary(4));
  // Without a current group nothing is added.
  EXPECT_EQ(summary.CreateAndAddSummaryItem(&settings, QStringLiteral("Blank page"), QString()), nullptr);
  // Selecting rt_None is allowed and leaves no current group, the state in which adding an entry
  // returns null.
  summary.SetCurrentSummaryGroup(rt_None);
  EXPECT_EQ(summary.currentSummaryGroup(), nullptr);
}

TEST_F(ReportSummaryTest, MembersAreListedOnceAndAnAlternativeBringsItsPrintedSource) {
  summary.SetCurrentSummaryGroup(rt_CompCalculation);
  ASSERT_NE(summary.currentSummaryGroup(), nullptr);
  VeskReportSummaryGroupClass* group = summary.currentSummaryGroup();
  auto b1 = SummaryMember(mt_Comp, QStringLiteral("B1"));
  // The total page count at the moment of adding becomes the entry's start page, so it has to be
  // set first.
  settings.setTotalPageCount(4);
  VeskReportSummaryItemClass* first = summary.CreateAndAddSummaryItem(&settings, b1.get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->title(), QStringLiteral("B1"));
  EXPECT_EQ(first->description(), QStringLiteral("B1 beam"));
  EXPECT_EQ(first->startPage(), 4);
  // The page count is worked out from the entry's start page to the current total, both included:
  // 6 - 4 + 1 = 3.
  settings.setTotalPageCount(6);
  first->UpdatePageCount(&settings);
  EXPECT_EQ(first->pageCount(), 3);  // pages 4, 5 and 6
  // Printed twice: an untitled entry whose pages still count.
  VeskReportSummaryItemClass* again = summary.CreateAndAddSummaryItem(&settings, b1.get());
  EXPECT_TRUE(again->title().isEmpty());
  EXPECT_EQ(again->memberType(), mt_None);

  auto b2 = SummaryMember(mt_Comp, QStringLiteral("B2"));
  // Marks the source as printed itself; adding its alternative then has to bring in an entry for
  // B2 as well.
  b2->setCurrPrintToComps(true);
  // The alternative's own mark never reaches the summary. Its title is built from the source's
  // mark and the alternative index, giving "B2 (Option 1)".
  auto option = SummaryMember(mt_CompAltSize, QStringLiteral("ignored"), b2.get());
  settings.setTotalPageCount(9);
  VeskReportSummaryItemClass* alternative = summary.CreateAndAddSummaryItem(&settings, option.get());
  // The four entries are B1, its untitled repeat, the alternative and the source that came with
  // it.
  ASSERT_EQ(group->numberOfSummaryItems(), 4);
  // One call added two entries, but the one returned is the alternative, which stands before its
  // source.
  EXPECT_EQ(alternative, group->GetSummaryItem(3));
  EXPECT_EQ(alternative->title(), QStringLiteral("B2 (Option 1)"));
  EXPECT_EQ(alternative->sourceTitle(), QStringLiteral("B2"));
  const VeskReportSummaryItemClass* source = group->GetSummaryItem(4);
  EXPECT_EQ(source->title(), QStringLiteral("B2"));
  // The source's entry shares the alternative's start page, 9, and counts one page.
  EXPECT_EQ(source->startPage(), 9);
  EXPECT_EQ(source->pageCount(), 1);
  EXPECT_TRUE(group->HasPrimaryMember(alternative));
  EXPECT_FALSE(group->HasPrimaryMember(first));

  // The source is listed already: no second entry for it.
  auto option2 = SummaryMember(mt_CompAltSize, QStringLiteral("x"), b2.get());
  // The index is changed before adding so that this is a second option of B2, not a repeat of the
  // first.
  option2->setAlternativeIndex(2);
  summary.CreateAndAddSummaryItem(&settings, option2.get());
  // The count goes from 4 to 5: only the alternative itself was added.
  EXPECT_EQ(group->numberOfSummaryItems(), 5);
  // No object, no entry.
  EXPECT_EQ(summary.CreateAndAddSummaryItem(&settings, nullptr), nullptr);

  // Clearing empties the current group but keeps the group object, which is why the pointer taken
  // earlier is still used here.
  summary.ClearCurrentSummaryGroupData();
  EXPECT_EQ(group->numberOfSummaryItems(), 0);
}

TEST_F(ReportSummaryTest, PageStringsFollowTheSelectionsOrderAndNumberingRules) {
  VeskReportSelectClass* select = settings.reportSelect();
  ASSERT_NE(select, nullptr);
  select->SetDefaults();
  // The defaults come first, then the item list is updated from them, before items are looked up
  // by type and numbered.
  select->UpdateReportItemList();
  settings.setBeforePageNumber(QStringLiteral("P"));
  settings.systemData.StartPageNumber = 1;
  settings.compSystemData()->setStartPageNumber(20);
  settings.footSystemData()->setStartPageNumber(50);

  // Beam/column calculations: an entry on page 7 taking 3 pages, one on 10;
  // footing calculations: one entry of 2 pages.
  const auto add = [&](ReportTypeSet type, int start, int pages) {
    // Selects the group, moves the printing position to the wanted start page and adds a text
    // entry there. The page count is then set directly instead of being derived from the running
    // total.
    summary.SetCurrentSummaryGroup(type);
    settings.setTotalPageCount(start);
    VeskReportSummaryItemClass* item =
        summary.CreateAndAddSummaryItem(&settings, QStringLiteral("T%1").arg(start), QString());
    item->setPageCount(pages);
    return item;
  };
  VeskReportSummaryItemClass* c7 = add(rt_CompCalculation, 7, 3);
  VeskReportSummaryItemClass* c10 = add(rt_CompCalculation, 10, 1);
  // Shares start page 10 with the entry before it. The two share one number and their page is
  // counted once, so the footing module continues at 4 + 1 = 5, not 6.
  VeskReportSummaryItemClass* c10b = add(rt_CompCalculation, 10, 1);
  VeskReportSummaryItemClass* f = add(rt_FootCalculation, 11, 2);

  // The start pages 7, 10 and 11 are not printed as such; numbers run from the configured start by
  // page counts. With a reset the column starts at 20 and goes on at 20 + 3 = 23; with one blank
  // page the run starts at 1 + 1 = 2, then 2 + 3 = 5 and 5 + 1 = 6.
  const struct {
    bool reset, blankPages;
    int blankBefore;
    const char *c7, *c10, *f;
  } cases[] = {
      // One run from 1: 1 (3 pages), 4; then the footing module goes on at 5.
      {false, false, 0, "P1", "P4", "P5"},
      // Each module on its own start number and prefix.
      {true, false, 0, "C20", "C23", "F50"},
      // A blank page before the beam/column calculations moves them on.
      {false, true, 1, "P2", "P5", "P6"},
  };
  // The cases reuse the same entries, so each update must replace the strings of the case before.
  // All three settings are rewritten each time, including the blank page count back to 0.
  for (const auto& c : cases) {
    settings.systemData.ResetPageNumber = c.reset;
    settings.systemData.PrintBlankPages = c.blankPages;
    select->FindItemByType(rt_CompCalculation)->setBlankPagesBefore(c.blankBefore);
    summary.UpdatePageStrings(&settings);
    const QString foot = f->pageString();
    EXPECT_EQ(c7->pageString(), QString::fromLatin1(c.c7)) << c.reset << c.blankPages;
    EXPECT_EQ(c10->pageString(), QString::fromLatin1(c.c10)) << c.reset << c.blankPages;
    EXPECT_EQ(c10b->pageString(), c10->pageString());  // same start page, same number
    if (c.reset)
      EXPECT_TRUE(foot.endsWith(QStringLiteral("50"))) << foot.toStdString();
    else
      EXPECT_EQ(foot, QString::fromLatin1(c.f));
  }
}

TEST_F(ReportSummaryTest, FixUpRebuildsOlderLayoutsAndKeepsTheCurrentOne) {
  summary.SetCurrentSummaryGroup(rt_WindCalculation);
  summary.CreateAndAddSummaryItem(&settings, QStringLiteral("W1"), QString());
  // The summary's name serves as its layout version. With "3052" the fix-up leaves the entry in
  // place; the older "3051" below makes it rebuild.
  summary.setName(QStringLiteral("3052"));
  summary.FixUp();
  EXPECT_EQ(summary.GetApplicationSummary(1)->numberOfSummaryItems(), 1);
  summary.setName(QStringLiteral("3051"));
  summary.FixUp();
  EXPECT_EQ(summary.name(), QStringLiteral("3052"));
  EXPECT_EQ(summary.GetApplicationSummary(1)->numberOfSummaryItems(), 0);
  // The rebuild also drops the current group, so a group must be selected again before entries are
  // added.
  EXPECT_EQ(summary.currentSummaryGroup(), nullptr);
}

TEST_F(ReportSummaryTest, TitlesGoBothWaysBetweenSummaryAndReportSelection) {
  VeskReportSelectClass* select = settings.reportSelect();
  select->SetDefaults();
  VeskReportSelectItemClass* comp = select->FindItemByType(rt_CompCalculation);
  ASSERT_NE(comp, nullptr);
  comp->setName(QStringLiteral("Beam calculations"));
  // Matches by report type: the selection item's name becomes the title of the group with that
  // type.
  summary.UpdateFromReportSelect(select);
  // Two steps are needed: the summary finds the module holding the type, then the module finds the
  // group. The default layout contains this type, so neither result is null here.
  const VeskReportSummaryGroupClass* group = summary.FindApplicationSummaryGroup(rt_CompCalculation)
                                                 ->FindSummaryGroup(rt_CompCalculation);
  EXPECT_EQ(group->title(), QStringLiteral("Beam calculations"));
  summary.FindApplicationSummaryGroup(rt_CompCalculation)->FindSummaryGroup(rt_CompCalculation)->setTitle(
      QStringLiteral("Members"));
  // The way back renames the existing selection item, so the pointer found earlier sees the new
  // name.
  summary.UpdateReportSelect(select);
  EXPECT_EQ(comp->name(), QStringLiteral("Members"));
}

TEST_F(ReportSummaryTest, TheJobModelSavesItsSummaryAndANewJobModelGetsTheDefaults) {
  std::unique_ptr<VeskModelClass> model = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), QString(),
                                                      QString());
  auto* own = dynamic_cast<VeskReportSummaryClass*>(model->reportSummary());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->numberOfApplicationSummaryGroups(), 12);
  own->SetCurrentSummaryGroup(rt_FootSchedule);
  // The ampersand checks that a character with a meaning in markup survives writing and reading.
  VeskReportSummaryItemClass* item = own->CreateAndAddSummaryItem(&settings, QStringLiteral("F1 & F2"), QStringLiteral("Pads"));
  item->setPageCount(2);
  // Set by hand rather than numbered by the summary, so the value read back must come from the
  // file.
  item->setPageString(QStringLiteral("F12"));
  item->setMemberType(mt_Foot);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString base = dir.path() + QStringLiteral("/Job");
  // The path is given without an extension; saving adds the ".3MOD" that the load below asks for.
  model->SaveToFile(base, nullptr);
  std::unique_ptr<VeskReadObjectClass> reader =
      LoadModelFile(base + QStringLiteral(".3MOD"), &VeskMakeReader<VeskReadModelClass>);
  ASSERT_TRUE(reader);
  // Ownership of the model passes from the reader to this pointer; the plain pointers taken below
  // are valid only while it lives.
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  auto* read = dynamic_cast<VeskModelClass*>(top.get());
  ASSERT_NE(read, nullptr);
  // The fix-up after loading must keep a current layout with its entries, or the checks below
  // would find an empty group.
  read->FixUp();
  auto* summaryRead = dynamic_cast<VeskReportSummaryClass*>(read->reportSummary());
  ASSERT_NE(summaryRead, nullptr);
  EXPECT_EQ(summaryRead->parent(), read);
  const VeskReportSummaryGroupClass* group =
      summaryRead->FindApplicationSummaryGroup(rt_FootSchedule)->FindSummaryGroup(rt_FootSchedule);
  ASSERT_EQ(group->numberOfSummaryItems(), 1);
  const VeskReportSummaryItemClass* back = group->GetSummaryItem(1);
  EXPECT_EQ(back->title(), QStringLiteral("F1 & F2"));
  EXPECT_EQ(back->description(), QStringLiteral("Pads"));
  EXPECT_EQ(back->pageString(), QStringLiteral("F12"));
  EXPECT_EQ(back->pageCount(), 2);
  EXPECT_EQ(back->memberType(), mt_Foot);
}

TEST_F(ReportSummaryTest, OlderJobFilesTranslateReportTypesOrRebuildTheSummary) {
  // Returns the owning pointer together with the summary inside its model. Callers must hold on to
  // the first, or the second would dangle; moving the owner does not move the model itself.
  const auto readSummary = [](int version, const char* moduleType, const char* groupType) {
    // The summary's name is "3052" for both versions, so the name alone cannot cause a rebuild;
    // the model's version number makes the difference.
    const QString text =
        QStringLiteral("<VeskModelClass VersionNumber=\"%1\"><VeskReportSummaryClass Name=\"3052\">"
                       "<VeskReportApplicationSummaryClass ReportType=\"%2\">"
                       "<VeskReportSummaryGroupClass ReportType=\"%3\">"
                       "<VeskReportSummaryItemClass Title=\"C1\" MemberType=\"mt_Connect\"/>"
                       "</VeskReportSummaryGroupClass></VeskReportApplicationSummaryClass>"
                       "</VeskReportSummaryClass></VeskModelClass>")
            .arg(QString::number(version), QString::fromLatin1(moduleType), QString::fromLatin1(groupType));
    // The parser is given raw UTF-16 text, two bytes for each code unit, hence the size times 2.
    const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    std::unique_ptr<VeskReadObjectClass> reader =
        ParseModelStream(bytes, &VeskMakeReader<VeskReadModelClass>, nullptr, nullptr, nullptr, QString());
    std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
    auto* model = dynamic_cast<VeskModelClass*>(top.get());
    model->FixUp();
    auto* s = dynamic_cast<VeskReportSummaryClass*>(model->reportSummary());
    return std::make_pair(std::move(top), s);
  };
  // Before 3046 the bracing layout had another name; the entry is kept.
  auto [keep, kept] = readSummary(3045, "rt_Bracing", "rt_BracingLayout");
  ASSERT_NE(kept, nullptr);
  // One module, as in the text, shows that the summary was kept; a rebuilt one would have 12.
  ASSERT_EQ(kept->numberOfApplicationSummaryGroups(), 1);
  EXPECT_EQ(kept->GetApplicationSummary(1)->GetSummaryGroup(1)->reportType(), rt_BracingFloorLayout);
  EXPECT_EQ(kept->GetApplicationSummary(1)->numberOfSummaryItems(), 1);
  // Older than 3015: the default layout replaces what was read.
  auto [old, rebuilt] = readSummary(3013, "rt_Connection", "rt_ConnectionCalculation");
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->numberOfApplicationSummaryGroups(), 12);
  // The module exists under its present type, but the entry C1 that was read is gone.
  EXPECT_EQ(rebuilt->FindApplicationSummaryGroup(rt_ConnectCalculation)->numberOfSummaryItems(), 0);
}

TEST_F(ReportSummaryTest, PageNumbersReadFromAFileAreBoundedSoTheContentsNeverWrap) {
  VeskReportSelectClass* select = settings.reportSelect();
  select->SetDefaults();
  select->UpdateReportItemList();
  settings.setBeforePageNumber(QStringLiteral("P"));
  settings.systemData.StartPageNumber = 1;
  settings.systemData.ResetPageNumber = false;
  summary.SetCurrentSummaryGroup(rt_CompCalculation);
  VeskReportSummaryItemClass* huge = summary.CreateAndAddSummaryItem(&settings, QStringLiteral("B1"), QString());
  VeskReportSummaryItemClass* next = summary.CreateAndAddSummaryItem(&settings, QStringLiteral("B2"), QString());
  // The numbers as a damaged or hostile job model file holds them.
  const struct {
    // Kept as text because attributes are restored from strings, as when reading a file.
    const char *start, *count;
    std::int32_t boundStart, boundCount;
  } cases[] = {{"0", "2147483647", 0, VeskMaxReportPages},
               {"-7", "-3", 0, 0},
               {"99999999", "4", VeskMaxReportPages, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // Each case overwrites both attributes of the same entry. Negative values become 0, values
    // above VeskMaxReportPages become that limit, and values in range such as 4 stay.
    huge->RestoreAttribute(QStringLiteral("StartPage"), QString::fromLatin1(c.start));
    huge->RestoreAttribute(QStringLiteral("PageCount"), QString::fromLatin1(c.count));
    EXPECT_EQ(huge->startPage(), c.boundStart);
    EXPECT_EQ(huge->pageCount(), c.boundCount);
  }
  huge->RestoreAttribute(QStringLiteral("StartPage"), QStringLiteral("1"));
  huge->RestoreAttribute(QStringLiteral("PageCount"), QStringLiteral("2147483647"));
  // A start page different from the first entry's gives this entry a number of its own; with an
  // equal one it would share P1.
  next->RestoreAttribute(QStringLiteral("StartPage"), QStringLiteral("2"));
  next->RestoreAttribute(QStringLiteral("PageCount"), QStringLiteral("2147483647"));
  summary.UpdatePageStrings(&settings);
  EXPECT_EQ(huge->pageString(), QStringLiteral("P1"));
  // The second number is the first plus the bounded page count. With the unbounded count, 1 +
  // 2147483647 would exceed a 32-bit integer.
  EXPECT_EQ(next->pageString(), QStringLiteral("P%1").arg(1 + VeskMaxReportPages));
}
