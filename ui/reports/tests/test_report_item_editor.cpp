// The report item editor frame: the objects a report prints with their
// ticks, what follows a member's tick, and the page numbering captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "../../../reports/tests/ReportsTestSupport.h"
#include "ModalCloser.h"
#include "VeskCommonModel.h"
#include "VeskMessages.h"
#include "VeskReportItemEditor.h"
#include "VeskReportSelection.h"
#include "VeskReportsRegistration.h"
#include "VeskRevision.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageEditor.h"
#include "ZuviVeduvRegistration.h"

namespace {

// The frame under test, a report shown in it and a node found by its text.
struct ItemFrame {
  void ShowItem(VeskSystemDataClass& settings, ReportTypeSet type) {
    frame->setReportSelectItem(settings.reportSelect()->FindItemByType(type));
    frame->RefreshControls();
  }
  QTreeWidgetItem* Node(const QString& text) {
    const auto found = frame->tvItemsToPrint->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  std::unique_ptr<TFrameVeskReportItemEditor> frame;
};

class ReportItemEditorTest : public ::testing::Test, protected ItemFrame {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterReportsClasses();
    job.settings.reportSelect()->SetDefaults();
    for (int i = 1; i <= job.comp->numberOfMembers(); ++i) job.Beam(i)->setCurrPrintToComps(true);
    frame = std::make_unique<TFrameVeskReportItemEditor>();
    frame->InitialiseDataOnly(nullptr, job.model.get(), &job.settings);
  }
  // The frame goes before the job it shows.
  void TearDown() override { frame.reset(); }
  void Show(ReportTypeSet type) { ShowItem(job.settings, type); }
  comp_test_job::CompTestJob job{3};
};

}  // namespace

TEST_F(ReportItemEditorTest, AllCalculationsEditTheMembersOfTheCalculationSummary) {
  for (ReportTypeSet t : {rt_CompCalculation, rt_CompCriticalCalculation, rt_CompAllCalculation})
    EXPECT_EQ(ReportItemEditorKind(t), rt_CompCalculation) << t;
  EXPECT_EQ(ReportItemEditorKind(rt_FootAllCalculation), rt_FootCalculation);
  Show(rt_CompAllCalculation);
  EXPECT_EQ(frame->reportKind(), rt_CompCalculation);
  EXPECT_EQ(frame->lblTitle->text(), QStringLiteral("VESKcomp - All calculations"));
  ASSERT_EQ(frame->tvItemsToPrint->topLevelItemCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame->tvItemsToPrint->topLevelItem(i)->checkState(0), Qt::Checked);
}

TEST_F(ReportItemEditorTest, UntickingAMemberUnticksItsAlternativesAndItsForms) {
  VeskCompMemberClass* b1 = job.Beam(1);
  VeskCompMemberClass* alt = job.comp->CreateAndAddCompMember(false);
  alt->setMarkName(QStringLiteral("B1a"));
  alt->setMemberType(mt_CompAltSize);
  alt->setSourceMember(b1);
  alt->setCurrPrintToComps(true);
  VeskReportSTDSelectionClass* form =
      b1->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_CompCalculation, false, rt_STD);
  form->setPrintToReport(true);
  VeskReportSTDSelectionClass* other =
      b1->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Sched"), rt_CompSchedule, false, rt_STD);
  other->setPrintToReport(true);
  Show(rt_CompCriticalCalculation);
  ASSERT_TRUE(Node(QStringLiteral("B1a")));
  ASSERT_TRUE(Node(QStringLiteral("Cover")));
  Node(QStringLiteral("B1"))->setCheckState(0, Qt::Unchecked);
  EXPECT_FALSE(b1->currPrintToComps());
  EXPECT_FALSE(alt->currPrintToComps());
  EXPECT_FALSE(form->printToReport());
  EXPECT_TRUE(other->printToReport()) << "forms of another report stay";
  EXPECT_EQ(Node(QStringLiteral("B1a"))->checkState(0), Qt::Unchecked);
  EXPECT_TRUE(job.Beam(2)->currPrintToComps());
}

TEST_F(ReportItemEditorTest, ResetPageNumberSwitchesTheCaptions) {
  Show(rt_CompCalculation);
  EXPECT_EQ(frame->lblStart->text(), QStringLiteral("Common start page number"));
  EXPECT_EQ(frame->lblBefore->text(), QStringLiteral("Common letters before page number"));
  frame->chbResetPageNumber->setChecked(true);
  EXPECT_TRUE(job.settings.systemData.ResetPageNumber);
  EXPECT_EQ(frame->lblStart->text(), QStringLiteral("Start page number"));
  EXPECT_EQ(frame->lblAfter->text(), QStringLiteral("Letters after page number"));
  frame->chbResetPageNumber->setChecked(false);
  EXPECT_EQ(frame->lblStart->text(), QStringLiteral("Common start page number"));
}

TEST_F(ReportItemEditorTest, TheReactionReportListsItsVariantsWithTicks) {
  Show(rt_CompReactions);
  ASSERT_EQ(frame->tvItemsToPrint->topLevelItemCount(), 4);
  QTreeWidgetItem* unfactored = Node(QStringLiteral("Reaction summary unfactored"));
  ASSERT_TRUE(unfactored);
  unfactored->setCheckState(0, Qt::Unchecked);
  EXPECT_FALSE(job.settings.reportSelect()->FindItemByType(rt_CompReactionsUF)->printToReport());
  frame->btnSelectAll->click();
  EXPECT_TRUE(job.settings.reportSelect()->FindItemByType(rt_CompReactionsUF)->printToReport());
}

namespace {

TEST_F(ReportItemEditorTest, ConfigureScheduleOpensTheModulesViewerForItsScheduleReportOnly) {
  int runs = 0;
  IVeskJobModel* given = nullptr;
  SetReportScheduleConfigure(rt_CompSchedule, [&](QWidget*, VeskObjectClass*, IVeskJobModel* model,
                                                  VeskSystemDataClass*) {
    ++runs;
    given = model;
  });
  frame->show();
  Show(rt_CompSchedule);
  EXPECT_TRUE(frame->btnConfigureSchedule->isVisible());
  EXPECT_EQ(frame->btnConfigureSchedule->text(), QStringLiteral("Configure schedule ..."));
  frame->btnConfigureSchedule->click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(given, job.model.get());
  Show(rt_CompCalculation);
  EXPECT_FALSE(frame->btnConfigureSchedule->isVisible());
  SetReportScheduleConfigure(rt_CompSchedule, {});
  Show(rt_CompSchedule);
  EXPECT_FALSE(frame->btnConfigureSchedule->isVisible());
}

// The front-page kinds show "Form print preview..." where the schedule button
// is; a job without front pages has nothing to preview.
TEST_F(ReportItemEditorTest, FormPrintPreviewShowsForTheFrontPageKindsOnlyAndNeedsPagesToPrint) {
  for (ReportTypeSet kind : {rt_STDStandard, rt_STDExtra}) {
    Show(kind);
    EXPECT_EQ(frame->reportKind(), kind);
    EXPECT_TRUE(frame->btnFormPrintPreview->isVisibleTo(frame.get())) << kind;
    EXPECT_FALSE(frame->btnFormPrintPreview->isEnabled()) << kind;
    EXPECT_EQ(frame->btnFormPrintPreview->text(), QStringLiteral("Form print preview..."));
  }
  Show(rt_CompCalculation);
  EXPECT_FALSE(frame->btnFormPrintPreview->isVisibleTo(frame.get()));
}

// The selector's OK with R_2 ticked: the item prints exactly the marks of
// R_2 (B2), not B1 of R_1 nor B3 without a revision; after a Cancel the
// ticks stay as they were.
TEST_F(ReportItemEditorTest, SelectByRevisionPrintsExactlyTheMarksOfTheTickedRevisions) {
  VeskRevisionClass* r1 = job.model->CreateAndAddRevision();
  r1->setName(QStringLiteral("R_1"));
  VeskRevisionClass* r2 = job.model->CreateAndAddRevision();
  r2->setName(QStringLiteral("R_2"));
  job.Beam(1)->setRevision(r1);
  job.Beam(2)->setRevision(r2);
  bool ok = false;
  SetReportRevisionSelector([&](QWidget*, VeskObjectClass*, IVeskJobModel* model, VeskSystemDataClass*) {
    EXPECT_EQ(model, job.model.get());
    r1->setSelected(false);
    r2->setSelected(ok);
    return ok;
  });
  frame->show();
  Show(rt_CompCalculation);
  EXPECT_TRUE(frame->btnSelectByRevision->isVisible());
  frame->btnSelectByRevision->click();
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(job.Beam(i)->currPrintToComps()) << i;
  ok = true;
  frame->btnSelectByRevision->click();
  EXPECT_FALSE(job.Beam(1)->currPrintToComps());
  EXPECT_TRUE(job.Beam(2)->currPrintToComps());
  EXPECT_FALSE(job.Beam(3)->currPrintToComps());
  EXPECT_EQ(Node(QStringLiteral("B2"))->checkState(0), Qt::Checked);
  EXPECT_EQ(Node(QStringLiteral("B1"))->checkState(0), Qt::Unchecked);
  // Schedules choose no marks here.
  Show(rt_CompSchedule);
  EXPECT_FALSE(frame->btnSelectByRevision->isVisible());
  SetReportRevisionSelector({});
}

}  // namespace

namespace {

// Front pages need their classes before the job's models are made: the
// beam/column model then holds a collection of extra forms.
struct FrontPageClasses {
  FrontPageClasses() {
    RegisterReportsClasses();
    RegisterFrontPagesClasses();
  }
};

// The job's front-page library holds "Cover" and "Certificate", and the
// beam/column model's own forms "Beam sketch".
class ReportItemFormPagesTest : public ::testing::Test, FrontPageClasses, protected ItemFrame {
 protected:
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    job.settings.reportSelect()->SetDefaults();
    auto owned = std::make_unique<ZuviVeduvModelClass>(job.model.get());
    front = owned.get();
    front->setCommonDataCollection(std::make_unique<ZuviVeduvCommonDataCollectionClass>(front));
    job.model->setModuleModel(jm_Front, std::move(owned));
    for (const char* name : {"Cover", "Certificate"}) AddPage(*front->commonDataCollection(), name);
    extra = dynamic_cast<ZuviVeduvPageCollectionClass*>(static_cast<VeskCommonModelClass*>(job.comp)->pageCollection());
    ASSERT_TRUE(extra);
    AddPage(*extra, "Beam sketch");
    job.model->setCurrentModel(job.comp);
    frame = std::make_unique<TFrameVeskReportItemEditor>();
    frame->printer = fake.printer.get();
    frame->InitialiseDataOnly(nullptr, job.model.get(), &job.settings);
    frame->resize(500, 600);
    frame->show();
  }
  void TearDown() override {
    frame.reset();
    VeskHeadlessMessages().clear();
  }
  static ZuviVeduvPageClass* AddPage(ZuviVeduvPageCollectionClass& pages, const char* name) {
    ZuviVeduvPageClass* page = pages.CreateAndAddPage();
    page->setName(QLatin1String(name));
    page->FixUp();
    return page;
  }
  void Show(ReportTypeSet type) { ShowItem(job.settings, type); }
  ZuviVeduvPageClass* Page(ZuviVeduvPageCollectionClass& pages, int i) { return pages.GetPage(i); }
  // "Form print preview..." clicked with the node current: the page names
  // the preview shows, Next after Next, and the window's caption.
  QStringList Preview(QTreeWidgetItem* node, QString& caption) {
    frame->tvItemsToPrint->setCurrentItem(node);
    QStringList shown;
    WhenDialogAppears<TFormZuviVeduvPageEditor>([&](TFormZuviVeduvPageEditor* editor) {
      caption = editor->windowTitle();
      for (;;) {
        shown << (editor->shownPage() ? editor->shownPage()->name() : QStringLiteral("(none)"));
        if (!editor->ActionNext->isEnabled() || shown.size() > 5) break;
        editor->ActionNext->trigger();
      }
      SaveReviewShot(editor, "report_item_form_print_preview");
      editor->ActionExit->trigger();
    });
    frame->btnFormPrintPreview->click();
    return shown;
  }
  comp_test_job::CompTestJob job{1};
  reports_test::FakePrinter fake;
  ZuviVeduvModelClass* front = nullptr;
  ZuviVeduvPageCollectionClass* extra = nullptr;
};

}  // namespace

TEST_F(ReportItemFormPagesTest, StandardFormsListTheLibrarysPagesAndPreviewThoseTicked) {
  ZuviVeduvPageCollectionClass& library = *front->commonDataCollection();
  Show(rt_STDStandard);
  ASSERT_EQ(frame->tvItemsToPrint->topLevelItemCount(), 2);
  QTreeWidgetItem* cover = Node(QStringLiteral("Cover"));
  QTreeWidgetItem* certificate = Node(QStringLiteral("Certificate"));
  ASSERT_TRUE(cover && certificate);
  EXPECT_EQ(cover->checkState(0), Qt::Unchecked);
  // Nothing ticked: nothing to preview.
  frame->tvItemsToPrint->setCurrentItem(cover);
  EXPECT_FALSE(frame->btnFormPrintPreview->isEnabled());
  certificate->setCheckState(0, Qt::Checked);
  EXPECT_TRUE(Page(library, 2)->currPrintToComps());
  EXPECT_FALSE(Page(library, 1)->currPrintToComps());
  EXPECT_EQ(library.numberOfPagesToPrint(), 1);
  EXPECT_TRUE(frame->btnFormPrintPreview->isEnabled());
  QString caption;
  EXPECT_EQ(Preview(cover, caption), QStringList{QStringLiteral("Certificate")});
  EXPECT_EQ(caption, QStringLiteral("vp form Print preview"));
  EXPECT_EQ(job.model->currentModel(), job.comp) << "the job's current module is its own again";
  EXPECT_FALSE(job.settings.systemData.PrintingPreview);
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
  // "Select all reports" ticks every page; both are previewed in order.
  frame->btnSelectAll->click();
  EXPECT_EQ(cover->checkState(0), Qt::Checked);
  EXPECT_EQ(Preview(certificate, caption), (QStringList{QStringLiteral("Cover"), QStringLiteral("Certificate")}));
  frame->btnUnselectAll->click();
  EXPECT_EQ(library.numberOfPagesToPrint(), 0);
  EXPECT_FALSE(frame->btnFormPrintPreview->isEnabled());
}

TEST_F(ReportItemFormPagesTest, ExtraFormsListEachModuleWithItsOwnPages) {
  Show(rt_STDExtra);
  ASSERT_EQ(frame->tvItemsToPrint->topLevelItemCount(), 1) << "only the module with forms of its own";
  QTreeWidgetItem* module = frame->tvItemsToPrint->topLevelItem(0);
  EXPECT_EQ(module->text(0), QStringLiteral("VESKcomp"));
  ASSERT_EQ(module->childCount(), 1);
  QTreeWidgetItem* sketch = module->child(0);
  EXPECT_EQ(sketch->text(0), QStringLiteral("Beam sketch"));
  EXPECT_EQ(module->checkState(0), Qt::Unchecked);
  // The module's tick ticks its pages.
  module->setCheckState(0, Qt::Checked);
  EXPECT_TRUE(Page(*extra, 1)->currPrintToComps());
  EXPECT_EQ(sketch->checkState(0), Qt::Checked);
  EXPECT_FALSE(Page(*front->commonDataCollection(), 1)->currPrintToComps()) << "the library's pages stay";
  job.model->setCurrentModel(front);
  QString caption;
  EXPECT_EQ(Preview(sketch, caption), QStringList{QStringLiteral("Beam sketch")});
  EXPECT_EQ(job.model->currentModel(), front);
  sketch->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(module->checkState(0), Qt::Unchecked);
  EXPECT_FALSE(frame->btnFormPrintPreview->isEnabled());
}
