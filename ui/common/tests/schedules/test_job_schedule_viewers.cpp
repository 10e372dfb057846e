// The revision and treatment viewers on a job of the beam/column tests:
// column widths dragged in the header bar, Reset, saving as CAD; the
// schedule header editor and the revision selector.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "../../../../beamcolumn/tests/support/CompTestJob.h"
#include "../../../../graphics/tests/VectorFileReadBack.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCADData.h"
#include "VeskEditControls.h"
#include "VeskFileWriter.h"
#include "VeskCommonDataModule.h"
#include "VeskCompMember.h"
#include "VeskMaterialCollection.h"
#include "PdfFileDialogReplacement.h"
#include "VeskMessages.h"
#include "VeskPrinters.h"
#include "VeskRevision.h"
#include "VeskRevisionScheduleViewer.h"
#include "VeskRevisionSelector.h"
#include "VeskScheduleHeaderEditor.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskTreatment.h"
#include "VeskTreatmentScheduleViewer.h"
#include "VeskViewData.h"
#include "WidgetTestApp.h"

namespace {

// Sets up what every test here shares: a job with revisions R_1 to R_3 and one steel treatment,
// settings whose last file is "Smith" in a temporary folder, and a message service that records
// messages and gives queued answers. The two fixtures further down build on it and add only their
// own dialog.
class JobScheduleViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    // The service installed before is kept and put back in TearDown. This must happen before the
    // messages member is destroyed, or a pointer to a dead object would stay installed for later
    // tests.
    messagesBefore = InstallVeskMessageService(&messages);
    settings().revisionSystemData()->FixUp();
    settings().treatmentSystemData()->FixUp();
    // The source of "Smith" in the file names that the save tests expect. QTemporaryDir::path()
    // has no slash at its end, so one is added.
    settings().lastFileDataList.SetLastFileData(&settings(), folder.path() + u'/', QStringLiteral("Smith"), 10);
    // Counts from 1 as GetRevision does, so GetRevision(2) is R_2 with the description "Issue 2".
    for (int i = 1; i <= 3; ++i) {
      VeskRevisionClass* r = job.model->CreateAndAddRevision();
      r->setName(QStringLiteral("R_%1").arg(i));
      r->setDescription(QStringLiteral("Issue %1").arg(i));
      r->setUserInitials(QStringLiteral("JS"));
    }
    // Only steel gets a treatment. The timber list stays empty, and the "nothing to print" test
    // depends on that.
    auto* hdg = job.model->materialLibraries()->steelCollection()->CreateAndAddTreatment();
    hdg->setName(QStringLiteral("HDG"));
    hdg->setDescription(QStringLiteral("Hot dip galvanised"));
  }
  void TearDown() override { InstallVeskMessageService(messagesBefore); }
  VeskSystemDataClass& settings() { return job.settings; }
  // Opens either viewer on the fixture's job. The material counts for the treatment viewer only, 0
  // for timber and 1 for steel; for the revision viewer it is ignored.
  template <class Viewer>
  std::unique_ptr<Viewer> Open(int material = 0) {
    auto v = std::make_unique<Viewer>();
    // A compile-time branch, so the materialType line is not compiled for the revision viewer. It
    // is set before InitialiseData because the title and the list depend on the material.
    if constexpr (std::is_same_v<Viewer, TFormVeskTreatmentScheduleViewer>) v->materialType = material;
    v->InitialiseData(nullptr, job.model.get(), &settings());
    v->show();
    // Set after InitialiseData, so that this folder is the one that stands when a test saves.
    v->edSaveCADTo->setText(folder.path() + u'/');
    return v;
  }
  // The viewer's window as a person sees it, for a look afterwards.
  void Shot(QWidget& w, const char* name) {
    // Without the variable no picture is written, and the tests run the same either way.
    const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
    if (!dir.isEmpty()) w.grab().save(dir + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
  }
  // A file that cannot be opened reads as empty, just like an empty file, so callers check for
  // some content or for the file's existence as well.
  QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Deleted with its contents when the fixture goes, so each test starts with an empty folder and
  // no question about overwriting.
  QTemporaryDir folder;
  comp_test_job::CompTestJob job{1, false};
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

// With border width B the sections are round(B x 0.1), round(B x 0.6),
// round(B x 0.1) and round(B x 0.9) less those three. Dragging Description
// by 100 px: secondColWidth = (w + 100) / B and totalWidth = (the four
// sections) / B; Name and Date keep theirs.
TEST_F(JobScheduleViewerTest, RevisionViewerDraggedDescriptionSetsItsShareAndTheTotal) {
  auto v = Open<TFormVeskRevisionScheduleViewer>();
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Vesk revisions schedule"));
  Shot(*v, "revision_viewer");
  // A reference to the live settings, so each later read shows what the last drag or Reset stored.
  VeskViewDataClass& data = *settings().revisionSystemData()->scheduleViewData();
  const int B = v->BorderWidth;
  ASSERT_GT(B, 500);
  EXPECT_EQ(v->hdMain->sectionSize(1), std::lround(B * 0.1));
  EXPECT_EQ(v->hdMain->sectionSize(2), std::lround(B * 0.6));
  const int w = v->hdMain->sectionSize(2);
  // Taken before the drag: only Description may change, so the same sum must still hold in the
  // total afterwards.
  int others = v->hdMain->sectionSize(1) + v->hdMain->sectionSize(3) + v->hdMain->sectionSize(4);
  v->hdMain->resizeSection(2, w + 100);
  // With B = 1000 the sections are 100, 600, 100 and 900 - 800 = 100. The drag makes Description
  // 700, which gives a share of 0.7 and a total of (700 + 300) / 1000 = 1.0.
  EXPECT_DOUBLE_EQ(data.secondColWidth(), double(w + 100) / B);
  EXPECT_DOUBLE_EQ(data.totalWidth(), double(w + 100 + others) / B);
  EXPECT_DOUBLE_EQ(data.firstColWidth(), 0.1);
  EXPECT_DOUBLE_EQ(data.thirdColWidth(), 0.1);
  Shot(*v, "revision_viewer_dragged");
  v->btnReset->click();
  EXPECT_DOUBLE_EQ(data.firstColWidth(), 0.1);
  EXPECT_DOUBLE_EQ(data.secondColWidth(), 0.6);
  EXPECT_DOUBLE_EQ(data.thirdColWidth(), 0.1);
  EXPECT_DOUBLE_EQ(data.totalWidth(), 0.9);
  // Reset must move the header bar back too, not just the stored fractions.
  EXPECT_EQ(v->hdMain->sectionSize(2), std::lround(B * 0.6));
  // The page shows the table: its picture is more than white.
  EXPECT_FALSE(v->PageBitmap.isNull());
  // Looks at every third pixel of every third row and stops at the first one that is not white.
  bool ink = false;
  for (int y = 0; y < v->PageBitmap.height() && !ink; y += 3)
    for (int x = 0; x < v->PageBitmap.width() && !ink; x += 3) ink = v->PageBitmap.pixelColor(x, y) != Qt::white;
  EXPECT_TRUE(ink);
  // "To PDF" is offered whatever the printers.
  EXPECT_TRUE(v->ActionPrintAllToPDF->isEnabled());
  EXPECT_EQ(v->PrintAllMenu->title(), QStringLiteral("All revisions"));
}

// Treatments: dragging Description changes the table's width only; Reset
// gives Name 0.1 and the table 0.9 and leaves the second and third
// fractions as they were.
TEST_F(JobScheduleViewerTest, TreatmentViewerDescriptionChangesOnlyTheTotal) {
  auto v = Open<TFormVeskTreatmentScheduleViewer>(1);
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Vesk steel treatments schedule"));
  Shot(*v, "treatment_viewer");
  VeskViewDataClass& data = *settings().treatmentSystemData()->scheduleViewData();
  // Values that differ from anything Reset writes, so that finding them again at the end shows
  // Reset left them alone.
  data.setSecondColWidth(0.35);
  data.setThirdColWidth(0.2);
  const int B = v->BorderWidth;
  ASSERT_GT(B, 500);
  const int name = v->hdMain->sectionSize(1), description = v->hdMain->sectionSize(2);
  EXPECT_EQ(name, std::lround(B * 0.1));
  EXPECT_EQ(description, std::lround(B * 0.9) - name);
  // With B = 1000, Name is 100 and Description 900 - 100 = 800. Taking off 200 leaves 100 + 600 =
  // 700, a total width of 0.7.
  v->hdMain->resizeSection(2, description - 200);
  EXPECT_DOUBLE_EQ(data.totalWidth(), double(name + description - 200) / B);
  EXPECT_DOUBLE_EQ(data.firstColWidth(), 0.1);
  // Dragging Name does change its own fraction: with B = 1000 it goes from 100 to 150, stored as
  // 0.15.
  v->hdMain->resizeSection(1, name + 50);
  EXPECT_DOUBLE_EQ(data.firstColWidth(), double(name + 50) / B);
  v->btnReset->click();
  EXPECT_DOUBLE_EQ(data.firstColWidth(), 0.1);
  EXPECT_DOUBLE_EQ(data.totalWidth(), 0.9);
  EXPECT_DOUBLE_EQ(data.secondColWidth(), 0.35);
  EXPECT_DOUBLE_EQ(data.thirdColWidth(), 0.2);
  EXPECT_EQ(v->PrintAllMenu->title(), QStringLiteral("All treatments"));
}

// Job "Smith": "Smith_Revisions.dxf" on layer "revision"; saved again and
// answered Cancel, nothing is written.
TEST_F(JobScheduleViewerTest, SavesAsCADUnderTheJobsNameAndLayer) {
  struct Case {
    int material;  // -1: revisions
    const char* file;
    const char* layer;
    const char* word;
  };
  // The timber case has no treatments in the job, and still the file is written with its layer and
  // the same message.
  for (const Case& k : {Case{-1, "Smith_Revisions.dxf", "revision", "Revisions"},
                        Case{1, "Smith_Steel_Treatments.dxf", "steel_treatment", "Treatments"},
                        Case{0, "Smith_Timber_Treatments.dxf", "timber_treatment", "Treatments"}}) {
    SCOPED_TRACE(k.file);
    // Drops the messages of the case before, so the last information and the dialog count belong
    // to this one.
    messages.clear();
    std::unique_ptr<TFormVeskJobScheduleViewer> v;
    if (k.material < 0) v = Open<TFormVeskRevisionScheduleViewer>();
    else v = Open<TFormVeskTreatmentScheduleViewer>(k.material);
    v->SaveCurrentAs(cet_DXF);
    const QString path = folder.filePath(QString::fromLatin1(k.file));
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(messages.informations().last(), QStringLiteral("All %1 have been saved.").arg(QString::fromLatin1(k.word)));
    TVeskCADImage image(TVeskCADImage::cik_DXF);
    ASSERT_TRUE(image.LoadFromFile(path));
    QStringList layers;
    for (const auto& l : image.drawing().layers) layers << l->Name;
    EXPECT_TRUE(layers.contains(QString::fromLatin1(k.layer))) << layers.join(u',').toStdString();
    // Kept to compare with the file after the cancelled second save.
    const QByteArray written = Read(path);
    if (k.material < 0) EXPECT_TRUE(written.contains("REVISION LIST"));
    if (k.material == 1) EXPECT_TRUE(written.contains("HDG"));

    // The answer is queued before the save, because the question about the existing file is asked
    // in the middle of it.
    messages.queueResult(mrCancel);
    v->SaveCurrentAs(cet_DXF);
    // The list was not cleared between the two saves, so one dialog in all also proves that the
    // first save, with no file there yet, asked nothing.
    EXPECT_EQ(messages.dialogs().size(), 1);
    EXPECT_EQ(messages.informations().last(), QStringLiteral("No %1 have been saved.").arg(QString::fromLatin1(k.word)));
    EXPECT_EQ(Read(path), written);
  }
}

// Saved over the file there while the disk is full: the old file stays
// byte for byte, the error names the file and the system's reason, and
// nothing is said to be saved; with room again the new one replaces it.
TEST_F(JobScheduleViewerTest, AFailedOverwriteKeepsTheOldFileAndSaysWhy) {
  auto v = Open<TFormVeskRevisionScheduleViewer>();
  const QString path = folder.filePath(QStringLiteral("Smith_Revisions.dxf"));
  {
    // The inner block closes the file, which writes the text out to disk before the viewer is told
    // to save over it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old revision list");
  }
  messages.clear();
  messages.queueResult(mrYes);
  {
    // Stands in for the file writer while the block lasts; the text it returns is the reason for
    // the failure. The second save needs the normal writer back, so this object must not live past
    // the block.
    const VeskFileWriterInUse full([](const QString&, const QByteArray&) { return QStringLiteral("No space left on device"); });
    v->SaveCurrentAs(cet_DXF);
  }
  EXPECT_EQ(Read(path), QByteArray("the old revision list"));
  // Hidden files are counted too, so a temporary file left under a dotted name would be noticed.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "nothing left beside it";
  // An ASSERT, because the next checks call first(), which must not be used on an empty list.
  ASSERT_EQ(messages.errors().size(), 1);
  EXPECT_TRUE(messages.errors().first().contains(path)) << messages.errors().first().toStdString();
  EXPECT_TRUE(messages.errors().first().contains(QStringLiteral("No space left on device")))
      << messages.errors().first().toStdString();
  EXPECT_TRUE(messages.informations().filter(QStringLiteral("have been saved")).isEmpty())
      << messages.informations().join(u'|').toStdString();
  messages.clear();
  // The old file is still there, so the question comes again and needs an answer of its own.
  messages.queueResult(mrYes);
  v->SaveCurrentAs(cet_DXF);
  EXPECT_TRUE(Read(path).contains("REVISION LIST"));
  EXPECT_EQ(messages.informations().last(), QStringLiteral("All Revisions have been saved."));
}

// The revision list written as HP-GL/2, CGM and SWF: the file named as the
// DXF is, its table's lines and texts read back.
TEST_F(JobScheduleViewerTest, SavesTheRevisionListAsAPlotAMetafileAndAFlashFile) {
  auto v = Open<TFormVeskRevisionScheduleViewer>();
  // Each format has its own extension and so its own file; no save meets an existing one and no
  // answer has to be queued.
  for (CADExportTypeSet format : {cet_HPGL, cet_CGM, cet_SWF}) {
    SCOPED_TRACE(GetExportFileExtension(format).toStdString());
    messages.clear();
    v->SaveCurrentAs(format);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'|').toStdString();
    // The extension brings its own dot, since nothing is put between it and the name.
    const QString path = folder.filePath(QStringLiteral("Smith_Revisions") + GetExportFileExtension(format));
    ASSERT_TRUE(QFile::exists(path));
    QStringList texts;
    int lines = 0;
    // SWF is read back by the test's own reader, while the other two go through the CAD image
    // classes. Both ways end in the same list of texts and count of lines.
    if (format == cet_SWF) {
      const vector_readback::Drawn d = vector_readback::ReadSwf(Read(path));
      ASSERT_TRUE(d.ok);
      texts = QStringList(d.texts.begin(), d.texts.end());
      lines = int(d.lines.size());
    } else {
      auto image = LoadCADImageFile(path);
      // The null check comes first, so a file kind with no reader fails the test here and is not
      // dereferenced.
      ASSERT_TRUE(image && image->LoadFromFile(path));
      for (const auto& e : image->drawing().layouts.front()->Entities) {
        if (e->Kind == cek_Text) texts << e->Text;
        // The comparison counts as 1 for a polyline and 0 for anything else.
        lines += e->Kind == cek_Polyline;
      }
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("REVISION LIST"))) << texts.join(u'|').toStdString();
    // The description of the second revision from SetUp, so the rows of the table are drawn and
    // not just its heading.
    EXPECT_TRUE(texts.contains(QStringLiteral("Issue 2"))) << texts.join(u'|').toStdString();
    EXPECT_GT(lines, 3);
  }
}

// "To PDF" on the suite's own PDF file: the table printed into the chosen
// file, the settings back at the screen's scale afterwards.
TEST_F(JobScheduleViewerTest, PrintsTheRevisionListToThePdfFile) {
  // Chosen before the viewer opens, so the viewer finds the printer name in the settings from the
  // start.
  settings().setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
  auto v = Open<TFormVeskRevisionScheduleViewer>();
  const QString file = folder.filePath(QStringLiteral("revisions.pdf"));
  // Answers the file dialog with this path for as long as it lives, so it has to exist before the
  // action is triggered. It counts how often it was asked.
  const PdfFileDialogReplacement dialog(file);
  v->ActionPrintAllToPDF->trigger();
  EXPECT_EQ(dialog.asked, 1);
  EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'|').toStdString();
  EXPECT_TRUE(Read(file).startsWith("%PDF"));
  // Printing changes these shared settings. If they were not put back, the next drawing on screen
  // would still use the printer's mode and scale.
  EXPECT_FALSE(settings().systemData.PrintToPrinter);
  EXPECT_DOUBLE_EQ(settings().systemData.PixelsPerInch, 1.0);
}

// "Configure schedule ..." with nothing of its kind says so and opens no
// viewer.
TEST_F(JobScheduleViewerTest, ConfigureScheduleWithNothingToPrintSaysSo) {
  while (job.model->numberOfRevisions() > 0) job.model->RemoveRevision(job.model->GetRevision(1));
  RunRevisionScheduleViewer(nullptr, nullptr, job.model.get(), &settings(), true);
  ASSERT_FALSE(messages.informations().isEmpty());
  EXPECT_EQ(messages.informations().last(), QStringLiteral("There are no revisions to print."));
  // States what the next call relies on: SetUp gave a treatment to steel only, so material 0 has
  // none.
  ASSERT_EQ(job.model->materialLibraries()->timberCollection()->numberOfTreatments(), 0);
  RunTreatmentScheduleViewer(nullptr, nullptr, job.model.get(), &settings(), 0, true);
  EXPECT_EQ(messages.informations().last(), QStringLiteral("There are no timber treatments to print."));
  // Both calls ended early, and the flag must be off after that way out as well.
  EXPECT_FALSE(settings().systemData.PrintingJobSummary);
}

// ---- the schedule header editor ----

class ScheduleHeaderEditorTest : public JobScheduleViewerTest {
 protected:
  // The editor works on whichever settings it is given in scheduleSystemData. They are set before
  // InitialiseData, so that the grid is filled from the revision headers.
  std::unique_ptr<TFormVeskScheduleHeaderEditor> OpenEditor() {
    auto e = std::make_unique<TFormVeskScheduleHeaderEditor>();
    e->scheduleSystemData = settings().revisionSystemData();
    e->InitialiseData(nullptr, job.model.get(), &settings());
    e->show();
    return e;
  }
  // Headers count from 1 and grid rows from 0, so row 0 is Header(1) and row 1, the description,
  // is Header(2).
  VeskScheduleHeaderClass* Header(int i) { return settings().revisionSystemData()->GetScheduleHeader(i); }
  // The alignment is a combo box placed in the cell, not an item's text, so it has to be fetched
  // as the cell's widget.
  QComboBox* Alignment(TFormVeskScheduleHeaderEditor& e, int row) {
    return qobject_cast<QComboBox*>(e.StringGrid->cellWidget(row, TFormVeskScheduleHeaderEditor::colAlignment));
  }
};

TEST_F(ScheduleHeaderEditorTest, ShowsTheFourRevisionHeadersAndCancelChangesNothing) {
  auto e = OpenEditor();
  Shot(*e, "schedule_header_editor");
  ASSERT_EQ(e->StringGrid->rowCount(), 4);
  EXPECT_EQ(e->StringGrid->item(1, TFormVeskScheduleHeaderEditor::colName)->text(), QStringLiteral("Revision description"));
  EXPECT_EQ(e->StringGrid->item(3, TFormVeskScheduleHeaderEditor::colCaption)->text(), QStringLiteral("User Init"));
  // The name column only tells which header a row stands for; the caption beside it is what the
  // user edits.
  EXPECT_FALSE(e->StringGrid->item(0, TFormVeskScheduleHeaderEditor::colName)->flags() & Qt::ItemIsEditable);
  e->StringGrid->item(0, TFormVeskScheduleHeaderEditor::colCaption)->setText(QStringLiteral("Rev"));
  Alignment(*e, 1)->setCurrentText(QStringLiteral("Right Justify"));
  // Until OK the edits live in the grid alone, so Cancel leaves the stored caption "Name" and the
  // centred alignment as they were.
  e->btnCancel->click();
  EXPECT_EQ(Header(1)->captionText(), QStringLiteral("Name"));
  EXPECT_EQ(Header(2)->captionAlignment(), taCenter);
}

// OK stores the texts: a 61-character caption is cut to 60, "Center"
// centres the description caption.
TEST_F(ScheduleHeaderEditorTest, OkStoresCaptionsCutTo60AndTheAlignment) {
  // The description caption is centred to begin with, as the Cancel test shows. Starting from left
  // makes "Center" a real change that OK has to store.
  Header(2)->setCaptionAlignment(taLeftJustify);
  auto e = OpenEditor();
  EXPECT_EQ(Alignment(*e, 1)->currentText(), QStringLiteral("Left Justify"));
  const QString long61 = QString(61, u'x');
  e->StringGrid->item(0, TFormVeskScheduleHeaderEditor::colCaption)->setText(long61);
  Alignment(*e, 1)->setCurrentText(QStringLiteral("Center"));
  e->btnOK->click();
  EXPECT_EQ(e->result(), QDialog::Accepted);
  EXPECT_EQ(Header(1)->captionText(), long61.left(60));
  EXPECT_EQ(Header(2)->captionAlignment(), taCenter);
  // A row nobody touched goes through OK with its caption unchanged.
  EXPECT_EQ(Header(3)->captionText(), QStringLiteral("Date"));
}

// A misspelt caption is marked in the grid as it opens (underlined, red);
// a correct one is not.
TEST_F(ScheduleHeaderEditorTest, AMisspeltCaptionIsMarkedWhenTheEditorOpens) {
  // Made only when no module exists yet. Declared before the editor, it is destroyed after it, so
  // the spelling checker lasts as long as the form that uses it.
  std::unique_ptr<TVeskCommonDataModuleUnit> module;
  if (!VeskCommonDataModule()) module = std::make_unique<TVeskCommonDataModuleUnit>();
  // Without a loaded dictionary no word can be judged, so the test is skipped rather than failed.
  if (!VeskLiveSpellChecker() || !VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  // Set before the editor opens, because the test is about the marking done on opening and not
  // while typing.
  Header(2)->setCaptionText(QStringLiteral("Revison notes"));
  auto e = OpenEditor();
  // Both signs are required, the underline and the red text; one alone does not count as marked.
  auto marked = [&](int row) {
    const QTableWidgetItem* item = e->StringGrid->item(row, TFormVeskScheduleHeaderEditor::colCaption);
    return item->font().underline() && item->foreground().color() == QColor(Qt::red);
  };
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(0));
  e->btnCancel->click();
}

// ---- the revision selector ----

class RevisionSelectorTest : public JobScheduleViewerTest {
 protected:
  std::unique_ptr<TFormVeskRevisionSelector> OpenSelector() {
    auto s = std::make_unique<TFormVeskRevisionSelector>();
    s->InitialiseData(nullptr, job.model.get(), &settings());
    s->show();
    return s;
  }
  // The item with the tick for a revision. Row 0 belongs to GetRevision(1).
  QTableWidgetItem* Apply(TFormVeskRevisionSelector& s, int row) {
    return s.StringGrid->item(row, TFormVeskRevisionSelector::colApply);
  }
};

TEST_F(RevisionSelectorTest, AJobWithoutRevisionsShowsOneEmptyRow) {
  while (job.model->numberOfRevisions() > 0) job.model->RemoveRevision(job.model->GetRevision(1));
  auto s = OpenSelector();
  // The grid keeps one blank row instead of none. It has no tick box, and OK must still accept the
  // dialog with nothing to store.
  ASSERT_EQ(s->StringGrid->rowCount(), 1);
  EXPECT_TRUE(s->StringGrid->item(0, TFormVeskRevisionSelector::colName)->text().isEmpty());
  EXPECT_FALSE(Apply(*s, 0)->flags() & Qt::ItemIsUserCheckable);
  s->btnOK->click();
  EXPECT_EQ(s->result(), QDialog::Accepted);
}

TEST_F(RevisionSelectorTest, CancelPutsEveryFlagBack) {
  // One flag is on before the selector opens, so Cancel has to restore off, off, on; simply
  // clearing all flags would fail the check on R_3.
  job.model->GetRevision(3)->setSelected(true);
  auto s = OpenSelector();
  Shot(*s, "revision_selector");
  Apply(*s, 0)->setCheckState(Qt::Checked);
  Apply(*s, 1)->setCheckState(Qt::Checked);
  // All three flags now differ from the state at opening, so each has to be put back on its own.
  Apply(*s, 2)->setCheckState(Qt::Unchecked);
  EXPECT_TRUE(job.model->GetRevision(1)->selected());  // at once
  s->btnCancel->click();
  EXPECT_FALSE(job.model->GetRevision(1)->selected());
  EXPECT_FALSE(job.model->GetRevision(2)->selected());
  EXPECT_TRUE(job.model->GetRevision(3)->selected());
  // Select all then Cancel, too.
  auto again = OpenSelector();
  again->btnSelectAllReports->click();
  EXPECT_TRUE(job.model->GetRevision(1)->selected());
  // Closes through reject() instead of the Cancel button; the flags must come back on this way out
  // as well.
  again->reject();
  EXPECT_FALSE(job.model->GetRevision(1)->selected());
}

// The tick box stands in the middle of its cell, and a click there turns
// the revision as the user sees it.
TEST_F(RevisionSelectorTest, TheApplyBoxIsCentredAndAClickOnItTurnsTheRevision) {
  // Starts from off, so the first click must turn the revision on and the second turn it off
  // again.
  job.model->GetRevision(1)->setSelected(false);
  auto s = OpenSelector();
  // visualRect() gives viewport coordinates, which is why the clicks below go to the grid's
  // viewport and not to the grid itself.
  const QRect cell = s->StringGrid->visualRect(s->StringGrid->model()->index(0, TFormVeskRevisionSelector::colApply));
  QStyleOptionViewItem option;
  option.rect = cell;
  option.widget = s->StringGrid;
  // The delegate's box is compared with the cell it is drawn in, so the click at the cell's centre
  // is known to land on the box.
  EXPECT_EQ(TVeskCentredCheckDelegate::BoxRect(option).center(), cell.center());
  QTest::mouseClick(s->StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_TRUE(job.model->GetRevision(1)->selected());
  // The grid's tick and the revision's flag must agree after a click, as the flag follows at once
  // and does not wait for OK.
  EXPECT_EQ(Apply(*s, 0)->checkState(), Qt::Checked);
  QTest::mouseClick(s->StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_FALSE(job.model->GetRevision(1)->selected());
  s->btnCancel->click();
}

// OK with R_2 ticked keeps exactly R_2 selected for the report item (whose
// marks of R_2 then print: the report item editor's tests).
TEST_F(RevisionSelectorTest, OkKeepsTheTicks) {
  // Gives "unselect all" something to clear, so R_1 being off after OK comes from the button and
  // not from how the job started.
  job.model->GetRevision(1)->setSelected(true);
  auto s = OpenSelector();
  s->btnUnselectAllReports->click();
  // Ticked after everything was cleared, since the button would take this tick away too. Row 1 is
  // R_2.
  Apply(*s, 1)->setCheckState(Qt::Checked);
  s->btnOK->click();
  EXPECT_FALSE(job.model->GetRevision(1)->selected());
  EXPECT_TRUE(job.model->GetRevision(2)->selected());
  EXPECT_FALSE(job.model->GetRevision(3)->selected());
}

}  // namespace
