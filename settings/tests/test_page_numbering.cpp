/*
 * Checks how page numbers are counted, reset and turned into text, using two in-memory fakes in
 * place of the real settings. VeskPageNumbering works on the settings' counters and, through
 * ModulePageCounters, on those of the module that belongs to the current report kind. Counters
 * hold the last page printed, so a reset puts them one below the start page and the first update
 * brings them to it. The reset option decides whether numbers and text come from the whole job or
 * from the module. The last test covers a separate question, whether the selection asks for a
 * contents page.
 */
#include <gtest/gtest.h>

#include <map>

#include "VeskPageNumbering.h"
#include "VeskReportSelection.h"

namespace {

// A module's settings as far as page numbers go.
struct FakeModule : IVeskModulePageCounters {
  // Start 1 with current 0 is the state before the first page.
  std::int32_t start = 1, current = 0, total = 0;
  QString before = QStringLiteral("C"), after;
  std::int32_t startPageNumber() const override { return start; }
  std::int32_t currentPageNumber() const override { return current; }
  void setCurrentPageNumber(std::int32_t v) override { current = v; }
  void setTotalPageCount(std::int32_t v) override { total = v; }
  QString beforePageNumber() const override { return before; }
  QString pageString() const override { return before + QString::number(current) + after; }
  // Number and total move together here, but they part after a reset: the number restarts from the
  // start page, the total from 0.
  void UpdatePrintingCounters() override {
    ++current;
    ++total;
  }
};

// The settings record's printing counters, with the defaults of a new one.
struct FakeSettings : IVeskPrintingCounters {
  std::int32_t start = 1, current = 0, total = 0, userCount = 0;
  QString before = QStringLiteral("C"), after;
  bool reset = false, jobSummary = false, useUserCount = false;
  ReportTypeSet reportType = rt_None;
  // Entries appear on first access with the default counters. Map nodes do not move when others
  // are added, so pointers and references to a module stay valid.
  std::map<VeskPageModule, FakeModule> modules;

  std::int32_t startPageNumber() const override { return start; }
  QString beforePageNumber() const override { return before; }
  QString afterPageNumber() const override { return after; }
  bool resetPageNumber() const override { return reset; }
  std::int32_t currentPageNumber() const override { return current; }
  void setCurrentPageNumber(std::int32_t v) override { current = v; }
  std::int32_t totalPageCount() const override { return total; }
  void setTotalPageCount(std::int32_t v) override { total = v; }
  ReportTypeSet currentReportType() const override { return reportType; }
  bool printingJobSummary() const override { return jobSummary; }
  std::int32_t userPageCount() const override { return userCount; }
  bool useUserPageCount() const override { return useUserCount; }
  // None has no counters and yields null, so callers must be ready for that. Another module gets
  // an entry created if it has none yet.
  IVeskModulePageCounters* ModulePageCounters(VeskPageModule m) override {
    return m == VeskPageModule::None ? nullptr : &modules[m];
  }
};

// The modules that the reset test fills in. None is absent because it has no counters to fill.
constexpr VeskPageModule kModules[] = {VeskPageModule::Front,  VeskPageModule::Foot, VeskPageModule::Bracing,
                                       VeskPageModule::Didudi, VeskPageModule::Connect, VeskPageModule::Wind,
                                       VeskPageModule::Load,   VeskPageModule::Comp};

TEST(PageNumberingTest, EachReportKindCountsOnItsModule) {
  // Lists only the kinds that belong to a module. A kind that is not listed is expected to give
  // None.
  std::map<ReportTypeSet, VeskPageModule> expected = {
      {rt_WindCalculation, VeskPageModule::Wind},
      {rt_WindBayReport, VeskPageModule::Wind},
      {rt_LoadCalculation, VeskPageModule::Load},
      {rt_CompSchedule, VeskPageModule::Comp},
      {rt_CompFrameSummary, VeskPageModule::Comp},
      {rt_CompCalculation, VeskPageModule::Comp},
      {rt_CompCriticalCalculation, VeskPageModule::Comp},
      {rt_CompAllCalculation, VeskPageModule::Comp},
      {rt_CompReactions, VeskPageModule::Comp},
      {rt_BracingFloorLayout, VeskPageModule::Bracing},
      {rt_BracingDetails, VeskPageModule::Bracing},
      {rt_BracingPlaneLayout, VeskPageModule::Bracing},
      {rt_BracingStudDetails, VeskPageModule::Bracing},
      {rt_DidudiCalculation, VeskPageModule::Didudi},
      {rt_FootSchedule, VeskPageModule::Foot},
      {rt_FootCalculation, VeskPageModule::Foot},
      {rt_FootCriticalCalculation, VeskPageModule::Foot},
      {rt_FootAllCalculation, VeskPageModule::Foot},
      {rt_ConnectCalculation, VeskPageModule::Connect},
      {rt_STDStandard, VeskPageModule::Front},
      {rt_STDExtra, VeskPageModule::Front},
      {rt_AppendixList, VeskPageModule::Front},
  };
  // Walks the ordinals from 0 up to ReportTypeCount, so a newly added kind is tested at once. If
  // it counts on a module, it must be added to the map above or this fails.
  for (int i = 0; i < ReportTypeCount; ++i) {
    const auto type = ReportTypeSet(i);
    const auto it = expected.find(type);
    EXPECT_EQ(PageModuleOfReportType(type), it == expected.end() ? VeskPageModule::None : it->second)
        << ReportTypeName(type).toStdString();
  }
}

TEST(PageNumberingTest, PrintRunCountsFromTheStartPage) {
  FakeSettings settings;
  // Leftovers of an earlier run, which the reset has to clear.
  settings.current = 17;
  settings.total = 9;
  VeskPageNumbering::ResetPrintingCounters(settings);
  // The start page is 1, so the counter goes to 0 and three updates then end on page 3.
  EXPECT_EQ(settings.current, 0);
  EXPECT_EQ(settings.total, 0);
  for (int i = 0; i < 3; ++i) VeskPageNumbering::UpdatePrintingCounters(settings);
  EXPECT_EQ(VeskPageNumbering::PageNumber(settings), 3);
  EXPECT_EQ(settings.total, 3);

  VeskPageNumbering::UpdateCurrentPageNumber(settings);  // the number alone
  // The number goes from 3 to 4 while the total stays at 3, so a number can be used up without
  // counting a printed page.
  EXPECT_EQ(settings.current, 4);
  EXPECT_EQ(settings.total, 3);
}

TEST(PageNumberingTest, ResetGivesEachModuleItsOwnStartOnlyWhenAskedFor) {
  for (bool reset : {false, true}) {
    FakeSettings settings;
    settings.reset = reset;
    settings.start = 5;
    // Gives each module a different start, Front 10 up to Comp 17, so a start taken from the wrong
    // module would show.
    int start = 10;
    for (VeskPageModule m : kModules) {
      settings.modules[m].start = start++;
      settings.modules[m].current = 99;
      settings.modules[m].total = 99;
    }
    VeskPageNumbering::ResetPrintingCounters(settings);
    // The job's own counter goes to 5 - 1 = 4 whether or not the modules restart.
    EXPECT_EQ(settings.current, 4);
    for (VeskPageModule m : kModules) {
      const FakeModule& module = settings.modules[m];
      // With the option on, Front goes to 9 and Comp to 16. With it off they go to 0, not back to
      // the stale 99.
      EXPECT_EQ(module.current, reset ? module.start - 1 : 0) << int(m) << " reset " << reset;
      EXPECT_EQ(module.total, 0) << int(m);
    }
  }
}

TEST(PageNumberingTest, PagesAdvanceTheModuleOfTheReportBeingPrinted) {
  FakeSettings settings;
  // The reset option is off here and Foot still counts, so module counters are kept up even when
  // page numbers are not taken from them.
  settings.reportType = rt_FootCalculation;
  VeskPageNumbering::UpdatePrintingCounters(settings);
  VeskPageNumbering::UpdatePrintingCounters(settings);
  EXPECT_EQ(settings.modules[VeskPageModule::Foot].current, 2);
  EXPECT_EQ(settings.modules[VeskPageModule::Foot].total, 2);
  // This lookup creates the Comp entry if nothing touched it before, and it then reads 0.
  EXPECT_EQ(settings.modules[VeskPageModule::Comp].current, 0);

  settings.reportType = rt_Report;  // no module: only the settings count
  VeskPageNumbering::UpdatePrintingCounters(settings);
  // Two foot pages and one page of no module make 3, while Foot stays at 2.
  EXPECT_EQ(settings.current, 3);
  EXPECT_EQ(settings.modules[VeskPageModule::Foot].current, 2);
}

TEST(PageNumberingTest, PageTextDependsOnWhatIsPrintedAndHowItIsCounted) {
  // Two switches choose the source. Without the job summary the settings' bare number is used,
  // whatever the reset option says. With it, reset off gives the settings' number with its prefix,
  // and reset on hands over to the module, or gives empty text and 0 where there is none.
  const struct {
    bool jobSummary, reset;
    ReportTypeSet type;
    const char* text;
    std::int32_t number;
  } cases[] = {
      {false, false, rt_CompCalculation, "12", 12},  // from a module window: the number alone
      {false, true, rt_CompCalculation, "12", 12},
      {true, false, rt_CompCalculation, "C12", 12},  // the whole job: before, number, after
      {true, false, rt_Report, "C12", 12},
      {true, true, rt_CompCalculation, "B7x", 7},    // the module's own counters
      {true, true, rt_Report, "", 0},                // a kind of no module
  };
  for (const auto& c : cases) {
    FakeSettings settings;
    settings.current = 12;
    settings.jobSummary = c.jobSummary;
    settings.reset = c.reset;
    settings.reportType = c.type;
    FakeModule& comp = settings.modules[VeskPageModule::Comp];
    comp.before = QStringLiteral("B");
    comp.after = QStringLiteral("x");
    // 7 against the settings' 12, and B and x against C, so the result shows which counters were
    // used.
    comp.current = 7;
    EXPECT_EQ(VeskPageNumbering::PageString(settings), QLatin1String(c.text))
        << c.jobSummary << c.reset << int(c.type);
    EXPECT_EQ(VeskPageNumbering::PageNumber(settings), c.number) << c.jobSummary << c.reset << int(c.type);
  }
}

TEST(PageNumberingTest, StartAndPrefixOfAReportKind) {
  FakeSettings settings;
  settings.start = 3;
  settings.before = QStringLiteral("S");
  settings.modules[VeskPageModule::Wind].start = 20;
  settings.modules[VeskPageModule::Wind].before = QStringLiteral("W");
  // Wind has its own start of 20, but it stays unused until the reset option is on.
  EXPECT_EQ(VeskPageNumbering::FindStartPageNumber(settings, rt_WindCalculation), 3);
  EXPECT_EQ(VeskPageNumbering::FindBeforePageNumber(settings, rt_WindCalculation), QStringLiteral("S"));
  settings.reset = true;
  EXPECT_EQ(VeskPageNumbering::FindStartPageNumber(settings, rt_WindCalculation), 20);
  EXPECT_EQ(VeskPageNumbering::FindBeforePageNumber(settings, rt_WindCalculation), QStringLiteral("W"));
  // rt_Wind belongs to no module, so with the option on there is neither a start nor a prefix. It
  // does not fall back to the settings' 3 and S.
  EXPECT_EQ(VeskPageNumbering::FindStartPageNumber(settings, rt_Wind), 0);
  EXPECT_EQ(VeskPageNumbering::FindBeforePageNumber(settings, rt_Wind), QString());
}

TEST(PageNumberingTest, UserPageCountReplacesTheCountedTotalWhenUsed) {
  FakeSettings settings;
  settings.total = 13;
  settings.userCount = 40;
  // The user's 40 is already set but has no effect until its switch is turned on.
  EXPECT_EQ(VeskPageNumbering::ActualTotalPageCount(settings), 13);
  settings.useUserCount = true;
  EXPECT_EQ(VeskPageNumbering::ActualTotalPageCount(settings), 40);
}

TEST(PageNumberingTest, ContentsPrintWhenTheFlattenedSelectionHoldsThem) {
  RegisterCoreClasses();
  RegisterSettingsSelectionClasses();
  VeskReportSelectClass select(nullptr);
  select.SetDefaults();
  VeskReportSelectItemClass* contents = select.FindItemByType(rt_ReportContents);
  ASSERT_TRUE(contents);
  contents->setSelected(true);
  // The list is brought up to date after each change, before the question is asked, because the
  // answer comes from that list.
  select.UpdateReportItemList();
  EXPECT_FALSE(VeskPageNumbering::HasToPrintReportContents(select));  // ticked but not active
  select.SetActiveItems(rt_ReportContents, true);
  select.UpdateReportItemList();
  EXPECT_TRUE(VeskPageNumbering::HasToPrintReportContents(select));
}

}  // namespace
