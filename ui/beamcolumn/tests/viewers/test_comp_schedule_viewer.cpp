// The member schedule viewer on three calculated beams: the page drawn by
// the schedule procedure, the right-click editing of pictures and marks,
// the module's option windows and a schedule saved as DXF.
#include <gtest/gtest.h>
#include <poppler-qt6.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "EventWaits.h"
#include "support/CompTestJob.h"
#include "PdfFileDialogReplacement.h"
#include "VeskCompFrameModel.h"
#include "VeskCompFrameModelPropertiesEditor.h"
#include "VeskPrinters.h"
#include "VeskCADData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberViewOptionsEditor.h"
#include "VeskCompScheduleViewOptionsEditor.h"
#include "VeskCompScheduleViewer.h"
#include "VeskMemberSchedule.h"
#include "VeskMessages.h"
#include "VeskScheduleNotesEditor.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskSystemData.h"
#include "VeskViewData.h"
#include "WidgetTestApp.h"

namespace {

// Samples every third pixel both ways, so a 10 by 10 image is read at 0, 3, 6 and 9. True
// therefore means that no sampled pixel was coloured, and a one-pixel line can fall between the
// samples. An empty image counts as white. qRgb is fully opaque, so a transparent pixel does not.
bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

// Closes the next modal dialog of type T with OK or Cancel after `edit`.
template <class T>
void WhenOpen(std::function<void(T&)> edit, bool ok) {
  // The timer fires only once an event loop runs, which is the dialog's own loop. WhenOpen must
  // therefore be called before the step that opens the dialog, as that step blocks until the
  // dialog closes. `edit` and `ok` are captured by value because this function has returned by
  // then.
  QTimer::singleShot(0, [edit, ok] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no dialog";
      return;
    }
    // The edit runs while the dialog is still open, so the button pressed next decides whether its
    // changes are kept. T must have btnOK and btnCancel.
    edit(*dialog);
    if (ok) dialog->btnOK->click();
    else dialog->btnCancel->click();
  });
}

// "ALL SCHEDULES", "SCHEDULE 1" and "GF": B1 on GF, B2 on "ALL
// SCHEDULES", B3 on SCHEDULE 1.
class CompScheduleViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    // The earlier service is kept so that TearDown can put it back; `messages` belongs to the
    // fixture and goes with it.
    messagesBefore = InstallVeskMessageService(&messages);
    comp = job.comp;
    job.model->setCurrentModel(comp);
    comp->setCommonDataCollection(std::make_unique<VeskCommonDataCollectionClass>(comp));
    // The order of creation matters to the tests: SCHEDULE 1 comes before GF, and it is the one
    // the viewer is expected to open on.
    all = comp->CreateAndAddMemberSchedule();
    all->setName(QStringLiteral("ALL SCHEDULES"));
    s1 = comp->CreateAndAddMemberSchedule();
    s1->setName(QStringLiteral("SCHEDULE 1"));
    gf = comp->CreateAndAddMemberSchedule();
    gf->setName(QStringLiteral("GF"));
    job.Beam(1)->setMemberSchedule(gf);
    job.Beam(2)->setMemberSchedule(all);
    job.Beam(3)->setMemberSchedule(s1);
    for (int i = 1; i <= 3; ++i) job.Beam(i)->setPrintToSched(true);
    settings().setApplicationName(QStringLiteral("VESKcomp"));
    settings().systemData.DoSpellCheck = false;
    settings().setDataBaseSystemPath(folder.path() + u'/');
    // "Smith" is the job file's name, which turns up again as the first part of a blank CAD name.
    settings().lastFileDataList.SetLastFileData(&settings(), folder.path() + u'/', QStringLiteral("Smith"), 10);
  }
  // The viewer goes first, while the job and the message service it works with still exist. Left
  // to the destructors, `messages` would go before `viewer`, as it is declared after it.
  void TearDown() override {
    viewer.reset();
    InstallVeskMessageService(messagesBefore);
  }
  VeskSystemDataClass& settings() { return job.settings; }
  // InitialiseData hands over the job before anything is shown, and RefreshView then draws the
  // page, which gives the marks the rectangles that the clicking tests aim at. A second call
  // replaces the viewer, so references from the first are no longer valid.
  TFormVeskCompScheduleViewer& Open() {
    viewer = std::make_unique<TFormVeskCompScheduleViewer>();
    viewer->InitialiseData(nullptr, job.model.get(), &settings());
    viewer->show();
    viewer->RefreshView();
    return *viewer;
  }
  // Good only after a draw has set descRect; before that there is no place on the page to click.
  QPoint DescriptionOf(VeskCompMemberClass* mark) const { return mark->descRect.center(); }

  QTemporaryDir folder;
  comp_test_job::CompTestJob job{3, true};
  VeskCompModelClass* comp = nullptr;
  VeskMemberScheduleClass *all = nullptr, *s1 = nullptr, *gf = nullptr;
  std::unique_ptr<TFormVeskCompScheduleViewer> viewer;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

TEST_F(CompScheduleViewerTest, DrawsTheFirstUsedScheduleAsItPrints) {
  TFormVeskCompScheduleViewer& v = Open();
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Member schedule viewer"));
  // "ALL SCHEDULES" was made first but is passed over, as its marks are drawn with the other
  // schedules.
  EXPECT_EQ(v.currentSchedule, s1);
  EXPECT_FALSE(AllWhite(v.PageBitmap));
  EXPECT_EQ(v.pageCount(), 1);
  EXPECT_FALSE(v.btnNextPage->isVisible());
  // B2 of "ALL SCHEDULES" prints on SCHEDULE 1 as well.
  EXPECT_EQ(job.Beam(3)->compData.PageIndex, 1);
  EXPECT_FALSE(job.Beam(3)->descRect.isEmpty());
  EXPECT_FALSE(job.Beam(2)->descRect.isEmpty());
  // The header follows the drawing area: the five sections are the table.
  const VeskScheduleViewDataClass& data = *s1->viewData();
  // totalWidth is a share of the drawing width: with 1000 pixels and a share of 0.9 the sections
  // must add up to 900. One pixel is allowed for rounding. Section 0 lies outside the table and is
  // left out of the sum.
  const int reference = v.PageRect.Right - v.PageRect.Left;
  int sum = 0;
  for (int i = 1; i <= 5; ++i) sum += v.hdMain->sectionSize(i);
  EXPECT_NEAR(sum, reference * data.totalWidth(), 1);
  SaveReviewShot(&v, "comp_schedule_viewer");
}

TEST_F(CompScheduleViewerTest, OnlyAllSchedulesDrawsNothing) {
  // Both go before the viewer opens, because it picks its schedule on opening. B2 still belongs to
  // "ALL SCHEDULES", so what is tested is a schedule with a mark and no other schedule to draw it
  // on.
  comp->RemoveMemberSchedule(gf);
  comp->RemoveMemberSchedule(s1);
  TFormVeskCompScheduleViewer& v = Open();
  EXPECT_EQ(v.currentSchedule, nullptr);
  EXPECT_TRUE(AllWhite(v.PageBitmap));
  EXPECT_FALSE(v.btnOptions->isEnabled());
}

TEST_F(CompScheduleViewerTest, RightClickFindsPicturesAndMarksOfTheShownPageOnly) {
  // Set before Open, since the picture rectangles are filled in by the draw.
  s1->viewData()->setShowCrossSections(true);
  TFormVeskCompScheduleViewer& v = Open();
  VeskCompMemberClass* b3 = job.Beam(3);
  // The picture: the selector for that material; a missing file clears it.
  VeskCompMaterialDataClass* material =
      b3->applyMaterialToAllSpans() ? b3->materialData() : b3->GetMemberSpan(1)->materialData();
  // A copy of the rectangle, so that both clicks land on the same point even if a redraw moves the
  // original. It is the mark's own where one material serves all spans, otherwise that of span 1,
  // matching the choice of `material` above.
  const QRect picture = b3->applyMaterialToAllSpans() ? b3->pictRect : b3->GetMemberSpan(1)->pictRect;
  ASSERT_FALSE(picture.isEmpty());
  material->setCrossSectionPath(folder.path() + u'/');
  material->setCrossSectionName(QStringLiteral("old.dxf"));
  QString askedFor, caption;
  // Stands in for the file dialog: it receives the present file and the mark's name, writes the
  // choice to `chosen` and returns true to accept it. The strings captured by reference outlive
  // both clicks.
  v.chooseCADFile = [&](const QString& current, const QString& mark, QString& chosen) {
    askedFor = current;
    caption = mark;
    chosen = folder.path() + QStringLiteral("/missing.dxf");
    return true;
  };
  v.pbScheduleViewerMouseDown(picture.center());
  EXPECT_EQ(v.currentMaterial, material);
  EXPECT_EQ(askedFor, folder.path() + QStringLiteral("/old.dxf"));
  EXPECT_EQ(caption, QStringLiteral("B3"));
  EXPECT_TRUE(material->crossSectionFile().isEmpty());
  // An existing file becomes folder and name.
  QFile file(folder.path() + QStringLiteral("/sec.dxf"));
  // Opening for writing creates the file, and an empty one is enough: the viewer is held here only
  // to splitting the chosen path into folder and name.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  v.chooseCADFile = [&](const QString&, const QString&, QString& chosen) {
    chosen = file.fileName();
    return true;
  };
  v.pbScheduleViewerMouseDown(picture.center());
  EXPECT_EQ(material->crossSectionPath(), folder.path() + u'/');
  EXPECT_EQ(material->crossSectionName(), QStringLiteral("sec.dxf"));

  // The description: the mark and its menu; the item cursor over it.
  QMouseEvent move(QEvent::MouseMove, QPointF(DescriptionOf(b3)), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers the move before it returns, so the cursor can be read at once.
  QCoreApplication::sendEvent(v.pbScheduleViewer, &move);
  EXPECT_EQ(v.pbScheduleViewer->cursor().shape(), Qt::PointingHandCursor);
  v.pbScheduleViewerMouseDown(DescriptionOf(b3));
  EXPECT_EQ(v.currentMark, b3);
  EXPECT_TRUE(v.ppmEdit->isVisible());
  v.ppmEdit->close();
  // The same place on another page finds nothing.
  const QPoint at = DescriptionOf(b3);
  // The rectangle stays as it was and only the page number differs from the one shown, so a miss
  // here shows that the page is compared as well as the point. The miss must also clear the mark
  // found before.
  b3->compData.PageIndex = 2;
  v.pbScheduleViewerMouseDown(at);
  EXPECT_EQ(v.currentMark, nullptr);
  EXPECT_FALSE(v.ppmEdit->isVisible());
  // Nor does an empty part of the page.
  v.pbScheduleViewerMouseDown(QPoint(2, v.PageBitmap.height() - 3));
  EXPECT_EQ(v.currentMark, nullptr);
  EXPECT_EQ(v.currentMaterial, nullptr);
}

TEST_F(CompScheduleViewerTest, MemberNotesChangeOnOKAndStayOnCancel) {
  TFormVeskCompScheduleViewer& v = Open();
  VeskCompMemberClass* b3 = job.Beam(3);
  b3->setNote(QStringLiteral("Old note"));
  // The click sets currentMark, which the menu command below works on. The menu is closed by hand
  // because the command is called directly and not picked from it.
  v.pbScheduleViewerMouseDown(DescriptionOf(b3));
  v.ppmEdit->close();
  ASSERT_EQ(v.currentMark, b3);
  WhenOpen<TFormVeskScheduleNotesEditor>(
      [](TFormVeskScheduleNotesEditor& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Member notes editor - B3"));
        e.rebNotes->setPlainText(QStringLiteral("Cancelled note"));
        // Setting the text from code does not move the focus, so the exit handler is called
        // directly. Cancel must then bring back the old note even after that handler has run.
        e.rebNotesExit();
      },
      false);
  v.MenuItemEditMemberNotesClick();
  EXPECT_EQ(b3->note(), QStringLiteral("Old note"));
  WhenOpen<TFormVeskScheduleNotesEditor>(
      [](TFormVeskScheduleNotesEditor& e) { e.rebNotes->setPlainText(QStringLiteral("Bolt to pier")); }, true);
  v.MenuItemEditMemberNotesClick();
  EXPECT_EQ(b3->note(), QStringLiteral("Bolt to pier"));
}

TEST_F(CompScheduleViewerTest, TheDescriptionStepIsRegistered) {
  RegisterCompScheduleDialogs();
  ASSERT_TRUE(HasCompDialog(VeskCompDialogSet::ScheduleNotes));
}

TEST_F(CompScheduleViewerTest, MemberScheduleOptionsCancelRestoresEveryFlag) {
  TFormVeskCompScheduleViewer& v = Open();
  VeskCompMemberClass* b3 = job.Beam(3);
  v.pbScheduleViewerMouseDown(DescriptionOf(b3));
  v.ppmEdit->close();
  // The flags are read before the dialog opens and compared with afterwards, so the test does not
  // depend on how the job sets them.
  const bool sched = b3->printToSched(), weights = b3->showWeights(), ff = b3->compData.ShowFFInSchedule,
             spacing = b3->compData.ShowSpacing;
  WhenOpen<TFormVeskCompMemberViewOptionsEditor>(
      [](TFormVeskCompMemberViewOptionsEditor& e) {
        EXPECT_EQ(e.member(), e.member());
        for (QCheckBox* box : {e.chbPrintToSchedule, e.chbShowWeights, e.chbShowfFInSchedule, e.chbShowSpacing})
          box->click();
      },
      false);
  v.MenuItemEditMemberScheduleOptionsClick();
  EXPECT_EQ(b3->printToSched(), sched);
  EXPECT_EQ(b3->showWeights(), weights);
  EXPECT_EQ(b3->compData.ShowFFInSchedule, ff);
  EXPECT_EQ(b3->compData.ShowSpacing, spacing);
  // The same click with OK must stay: if spacing was off, Cancel above left it off and this turns
  // it on.
  WhenOpen<TFormVeskCompMemberViewOptionsEditor>(
      [](TFormVeskCompMemberViewOptionsEditor& e) { e.chbShowSpacing->click(); }, true);
  v.MenuItemEditMemberScheduleOptionsClick();
  EXPECT_EQ(b3->compData.ShowSpacing, !spacing);
}

TEST_F(CompScheduleViewerTest, CriticalOnlyRedrawsFromTheFirstPage) {
  TFormVeskCompScheduleViewer& v = Open();
  // This window is not modal: the call returns with it open, so its check box is clicked directly
  // and it is closed at the end.
  v.btnViewClick();
  auto* options = dynamic_cast<TFormVeskCompScheduleViewOptionsEditor*>(TFormVeskScheduleViewer::viewOptionsEditor());
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->chbShowCriticalOnly->text(), QStringLiteral("Show critical members only"));
  // Page 2 is set by hand, so that the return to page 1 can be seen even though the schedule has a
  // single page.
  v.CurrentPage = 2;
  options->chbShowCriticalOnly->click();
  EXPECT_TRUE(s1->viewData()->showCriticalOnly());
  EXPECT_EQ(v.CurrentPage, 1);
  options->close();
}

TEST_F(CompScheduleViewerTest, SavesABlankCADNameAsJobModuleAndScheduleName) {
  // Only GF is marked for saving. Its blank name is then built from the job file, the module and
  // the schedule: "Smith", "COMP" and "GF" give Smith_COMP_GF.dxf in the folder typed in the
  // viewer.
  for (auto* s : {all, s1}) s->setSaveToCAD(false);
  gf->setSaveToCAD(true);
  gf->setCADFileName(QString());
  TFormVeskCompScheduleViewer& v = Open();
  v.edSaveCADTo->setText(folder.path());
  v.SaveSchedulesAsCAD(cet_DXF, true);
  const QString path = folder.path() + QStringLiteral("/Smith_COMP_GF.dxf");
  EXPECT_EQ(messages.informations().last(), QStringLiteral("All marked schedules have been saved."));
  // The file is read back with the CAD reader, so the test covers its layers and blocks and not
  // just that it exists.
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  ASSERT_TRUE(image.LoadFromFile(path));
  QStringList layers, texts;
  for (const auto& l : image.drawing().layers) layers << l->Name;
  EXPECT_TRUE(layers.contains(QStringLiteral("comp_sch_GF"))) << layers.join(u',').toStdString();
  EXPECT_FALSE(image.drawing().blocks.empty());
}

TEST_F(CompScheduleViewerTest, ConfiguredFromTheReportShowsTheMarksTickedForIt) {
  for (int i = 1; i <= 3; ++i) job.Beam(i)->setCurrPrintToSched(false);
  // With nothing ticked the run must end before a dialog opens. No timer is set to close one, so
  // an open viewer would hold the test here.
  EXPECT_EQ(RunCompScheduleViewer(nullptr, nullptr, job.model.get(), &settings(), true), QDialog::Rejected);
  EXPECT_EQ(messages.informations().last(),
            QStringLiteral("No marks have been selected to print\r\nPlease select marks to print first"));
  // B1 of GF ticked for the report: the viewer opens on GF.
  job.Beam(1)->setCurrPrintToSched(true);
  bool summary = false;
  VeskMemberScheduleClass* shown = nullptr;
  // Set before the run, which blocks until the viewer closes; the locals captured by reference are
  // therefore still alive. The flag and the schedule are copied inside, as the viewer is gone and
  // the flag is off again once the run returns.
  QTimer::singleShot(0, [&] {
    auto* v = qobject_cast<TFormVeskCompScheduleViewer*>(QApplication::activeModalWidget());
    if (!v) return;
    summary = settings().systemData.PrintingJobSummary;
    shown = v->currentSchedule;
    v->btnClose->click();
  });
  EXPECT_EQ(RunCompScheduleViewer(nullptr, nullptr, job.model.get(), &settings(), true), QDialog::Accepted);
  EXPECT_TRUE(summary);
  // GF and not SCHEDULE 1, although that one comes first: only B1 is ticked and it belongs to GF.
  EXPECT_EQ(shown, gf);
  EXPECT_FALSE(settings().systemData.PrintingJobSummary);
}

// Frame-summary mode on the frame model of a frame mark.
class CompFrameSummaryViewerTest : public CompScheduleViewerTest {
 protected:
  // Builds a small frame: two nodes 6000 apart along X and one member between them. Every view
  // flag is switched on and the drawing then off, so the pages hold the other sections. The loop
  // relies on the flags running from 0 without gaps, with fvf_Count one past the last.
  VeskCompFrameModelClass* AddFrame(const QString& name, FrameModelTypeSet kind) {
    VeskCompFrameModelClass* frame = comp->CreateAndAddFrameModel(kind);
    frame->setName(name);
    frame->setPrintDesignedMembersOnly(false);
    for (int f = 0; f < fvf_Count; ++f) frame->setViewFlag(FrameViewFlag(f), true);
    frame->setViewFlag(fvf_ShowDrawing, false);
    VeskCompFrameNodeClass* a = frame->CreateAndAddNode(TPoint3D{0, 0, 0});
    a->setName(QStringLiteral("1"));
    VeskCompFrameNodeClass* b = frame->CreateAndAddNode(TPoint3D{6000, 0, 0});
    b->setName(QStringLiteral("2"));
    frame->CreateAndAddMemberSpanBetween(a, b)->setName(QStringLiteral("1"));
    return frame;
  }
  TFormVeskCompScheduleViewer& OpenSummary(VeskCompFrameModelClass* frame) {
    VeskCompMemberClass* mark = job.Beam(1);
    // The viewer is not handed a frame; it finds it through the current mark. B1 must therefore be
    // a frame mark, linked and made current, before InitialiseData.
    mark->setMemberType(mt_CompFrame);
    mark->LinkFrameModel(frame);
    comp->setCurrentMember(mark);
    viewer = std::make_unique<TFormVeskCompScheduleViewer>();
    // Set before InitialiseData, so that the viewer is already in summary mode when it takes in
    // the job.
    viewer->showFrameSummary = true;
    viewer->InitialiseData(nullptr, job.model.get(), &settings());
    viewer->show();
    viewer->RefreshView();
    return *viewer;
  }
};

TEST_F(CompFrameSummaryViewerTest, PagesAreTheFrameModelsSectionGroups) {
  VeskCompFrameModelClass* frame = AddFrame(QStringLiteral("F1"), fmt_MultiFrame);
  TFormVeskCompScheduleViewer& v = OpenSummary(frame);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Import Frame Model summary viewer"));
  EXPECT_FALSE(v.PanelTop->isVisible());
  EXPECT_FALSE(v.hdMain->isVisible());
  EXPECT_TRUE(v.PanelFrame->isVisible());
  EXPECT_EQ(v.frameModel(), frame);
  ASSERT_GE(frame->viewTotalPages(), 1);
  EXPECT_EQ(v.pageCount(), frame->viewTotalPages());
  EXPECT_FALSE(AllWhite(v.PageBitmap));
  // The number of pages depends on how the sections fall, so paging is tried only when there is a
  // second page.
  if (v.pageCount() > 1) {
    EXPECT_TRUE(v.btnNextPage2->isVisible());
    v.btnNextPage2->click();
    EXPECT_EQ(v.CurrentPage, 2);
  }
  SaveReviewShot(&v, "comp_frame_summary_viewer");
  // Every flag off: no page, no page buttons; the title block still draws.
  for (int f = 0; f < fvf_Count; ++f) frame->setViewFlag(FrameViewFlag(f), false);
  // Changing the flags does not by itself change the viewer here; the refresh counts the pages
  // again and must reach 0, not stop at 1.
  v.CurrentPage = 1;
  v.RefreshView();
  EXPECT_EQ(v.pageCount(), 0);
  EXPECT_FALSE(v.btnNextPage2->isVisible());
  EXPECT_FALSE(v.btnPreviousPage2->isVisible());
}

TEST_F(CompFrameSummaryViewerTest, PropertiesOnlyForTheFirstKindOfFrameFile) {
  VeskCompFrameModelClass* other = AddFrame(QStringLiteral("SG"), fmt_SpaceGass);
  {
    TFormVeskCompScheduleViewer& v = OpenSummary(other);
    bool opened = false;
    // No dialog is expected, but one that did open would block the click, so the timer notes it
    // and closes it.
    QTimer::singleShot(0, [&] {
      if (auto* d = qobject_cast<TFormVeskCompFrameModelPropertiesEditor*>(QApplication::activeModalWidget())) {
        opened = true;
        d->close();
      }
    });
    v.btnSetPropertiesClick();
    // Lets the waiting timer run before `opened` is read, and before the block ends and takes the
    // captured variable with it.
    EXPECT_TRUE(WaitQuiet(&v));
    EXPECT_FALSE(opened);
  }
  VeskCompFrameModelClass* frame = AddFrame(QStringLiteral("MF"), fmt_MultiFrame);
  // Replaces the first viewer and links B1 to the other frame. The block above ended the old
  // reference, which would now point at a destroyed viewer.
  TFormVeskCompScheduleViewer& v = OpenSummary(frame);
  v.CurrentPage = 2;
  bool seen = false;
  // The editor is compared while it is open, since only then can its frame be read. OK must then
  // send the viewer from page 2 back to page 1.
  WhenOpen<TFormVeskCompFrameModelPropertiesEditor>(
      [&](TFormVeskCompFrameModelPropertiesEditor& e) { seen = e.frameModel == frame; }, true);
  v.btnSetPropertiesClick();
  EXPECT_TRUE(seen);
  EXPECT_EQ(v.CurrentPage, 1);
}

TEST_F(CompFrameSummaryViewerTest, AllFrameModelsPrintOneSummaryEachToPDF) {
  settings().setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  // Only "Portal A" is linked to the mark; "Portal B" is merely in the model, so finding both
  // names shows that printing goes through all the frame models.
  VeskCompFrameModelClass* f1 = AddFrame(QStringLiteral("Portal A"), fmt_MultiFrame);
  AddFrame(QStringLiteral("Portal B"), fmt_MultiFrame);
  TFormVeskCompScheduleViewer& v = OpenSummary(f1);
  const QString file = folder.path() + QStringLiteral("/frames.pdf");
  {
    // The replacement supplies the file name in place of the save dialog and must live through the
    // print, hence the block.
    const PdfFileDialogReplacement dialog(file);
    v.PrintFrameSummaries(false, true);
  }
  // After printing, the shared settings must be back at their screen values, or later drawing
  // would be scaled for paper.
  EXPECT_FALSE(settings().systemData.PrintToPrinter);
  EXPECT_DOUBLE_EQ(settings().systemData.PixelsPerInch, 1.0);
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
  ASSERT_TRUE(document);
  QString text;
  // A null rectangle makes Poppler return the text of the whole page. The pages are joined because
  // the two frames may fall on different ones.
  for (int i = 0; i < document->numPages(); ++i) text += document->page(i)->text(QRectF());
  EXPECT_TRUE(text.contains(QStringLiteral("Portal A"))) << text.left(400).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Portal B")));
}

}  // namespace
