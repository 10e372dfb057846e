// The CAD file selector (start folder, preview, copying into the project
// folder) and the extra forms dialog over page collections of the tests.
#include <QFile>
#include <QTest>

#include "EventWaits.h"
#include "ModalCloser.h"
#include "StartUpTestSupport.h"
#include "VeskCADFileSelector.h"
#include "VeskCommonModel.h"
#include "VeskImportExtraFormsEditor.h"
#include "VeskRename.h"
#include "WidgetTestApp.h"

namespace {
// Replaces whatever the file held, since Qt truncates a file opened with WriteOnly alone; the
// second writing of beam.dxf counts on this. The local QFile closes on return, so the bytes are on
// disk before a selector looks at them. ASSERT_TRUE leaves only this helper, not the test that
// called it.
void WriteTestFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}
// Gives empty bytes both for an empty file and for one that cannot be opened, so a comparison with
// expected contents fails in either case without a check of its own.
QByteArray ReadTestFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Red covers the whole 100 by 100 drawing, so a pixel sampled anywhere inside the drawn picture is
// red, whatever the scale of the preview.
const QByteArray kRedSquareSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/></svg>";

// Gives each test a project folder and a CAD folder side by side in one temporary folder, with the
// settings pointing at both. The temporary folder is declared first and so destroyed last, after
// the settings collection.
struct CADSelectorFixture : ::testing::Test {
  QTemporaryDir dir;
  std::unique_ptr<VeskSystemDataCollectionClass> collection;
  QString project, cad;
  void SetUp() override {
    WidgetTestApp();
    RegisterShellTestClasses();
    // The message store is reached through a global function and outlives a test; without clearing
    // it a count of 0 or a first dialog text could come from an earlier test.
    VeskHeadlessMessages().clear();
    collection = CollectionWithUsers({QStringLiteral("User_1")});
    settings()->systemData.ShowDimmerForm = false;
    project = dir.filePath(QStringLiteral("project"));
    cad = dir.filePath(QStringLiteral("cad"));
    QDir().mkpath(project);
    QDir().mkpath(cad);
    // The project folder is stored with a closing slash, yet the tests expect currentFolder() to
    // give it without one.
    settings()->SetLastFileData(project + u'/', QStringLiteral("Job"));
    settings()->setLastCADDataPath(cad);
  }
  VeskSystemDataClass* settings() { return collection->currentSystemData(); }
  // Builds a selector for one file. File name and caption are set before InitialiseData, because
  // the tests read the title, the start folder and the preview state straight after it, without
  // showing the window.
  std::unique_ptr<TFormVeskCADFileSelector> Selector(const QString& file) {
    auto selector = std::make_unique<TFormVeskCADFileSelector>();
    selector->CADFileName = file;
    selector->captionItem = QStringLiteral("B1");
    selector->InitialiseData(nullptr, nullptr, settings());
    return selector;
  }
};
}  // namespace

TEST(CADSelectorTexts, MaskFiltersAndFolders) {
  EXPECT_EQ(VeskCADFileMask(), "*.dxf;*.dwg;*.plt;*.pdf;*.cgm;*.svg;*.swf");
  EXPECT_TRUE(VeskCADSaveFilters().startsWith(QString::fromUtf8("AutoCAD\u00ae DXF (*.dxf)|*.dxf|AutoCAD\u00ae DWG")));
  EXPECT_TRUE(VeskCADSaveFilters().endsWith("SWF Flash (*.swf)|*.swf"));
  // Folders compare without regard to a closing slash or letter case. A common beginning is not
  // enough, as /srv/project2 shows, and two empty names do not count as the same folder although
  // the strings are equal.
  EXPECT_TRUE(VeskSameFolder(QStringLiteral("/srv/Project/"), QStringLiteral("/srv/project")));
  EXPECT_FALSE(VeskSameFolder(QStringLiteral("/srv/project2"), QStringLiteral("/srv/project")));
  EXPECT_FALSE(VeskSameFolder(QString(), QString()));
}

TEST_F(CADSelectorFixture, AMissingFileOpensInTheLastCADFolderElseTheProjectFolderWithoutPreview) {
  // The folder "gone" is never made, so neither the file nor its folder can serve as the start
  // folder and the last CAD folder is taken.
  auto selector = Selector(dir.filePath(QStringLiteral("gone/section.dxf")));
  EXPECT_EQ(selector->windowTitle(), "Select CAD file - B1");
  EXPECT_EQ(selector->currentFolder(), cad);
  EXPECT_FALSE(selector->previewShown());
  EXPECT_FALSE(selector->btnExcelSaveAt->isEnabled());

  // The settings still name the CAD folder after it is removed. Falling back to the project folder
  // therefore depends on whether the folder exists, not on whether the setting is empty.
  QDir(cad).removeRecursively();
  selector = Selector(dir.filePath(QStringLiteral("gone/section.dxf")));
  EXPECT_EQ(selector->currentFolder(), project);
  EXPECT_FALSE(selector->previewShown());
}

TEST_F(CADSelectorFixture, AFileIsPreviewedAndOKRemembersItsFolder) {
  WriteTestFile(cad + QStringLiteral("/section.svg"), kRedSquareSvg);
  // The list goes by file extension, not by contents: these bytes are no drawing and plan.dwg is
  // still listed, while notes.txt is left out because *.txt is not in the mask.
  WriteTestFile(cad + QStringLiteral("/plan.dwg"), "not read here");
  WriteTestFile(cad + QStringLiteral("/notes.txt"), "not a drawing");
  // With the setting emptied, the start folder can come only from the file's own path, and the
  // value found at the end can come only from the click on OK.
  settings()->setLastCADDataPath(QString());
  auto selector = Selector(cad + QStringLiteral("/section.svg"));
  EXPECT_EQ(selector->currentFolder(), cad);
  QStringList listed;
  for (int i = 0; i < selector->flbMain->count(); ++i) listed << selector->flbMain->item(i)->text();
  // The names come sorted: section.svg was written first and stands second.
  EXPECT_EQ(listed, (QStringList{"plan.dwg", "section.svg"}));
  selector->show();
  ASSERT_TRUE(WaitExposed(selector.get()));
  ASSERT_TRUE(selector->previewShown());
  SaveReviewShot(selector.get(), "cad_file_selector");
  // The sample points are worked out from the grabbed image's own size, so they hold at any screen
  // scale, where the image may have more pixels than the widget has units.
  const QImage shown = selector->pbMain->grab().toImage();
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
  // Outside the 5 % margin the background stays.
  EXPECT_NE(shown.pixelColor(1, 1), QColor(Qt::red));

  // Clear drops the chosen file and its preview but not the folder: OK afterwards still stores the
  // CAD folder, with no file chosen.
  QTest::mouseClick(selector->btnClear, Qt::LeftButton);
  EXPECT_TRUE(selector->CADFileName.isEmpty());
  EXPECT_FALSE(selector->previewShown());
  QTest::mouseClick(selector->btnOK, Qt::LeftButton);
  EXPECT_EQ(settings()->lastCADDataPath(), cad);
}

// A plot and a picture are previewed as drawings, a red label and black
// lines; a DWG or SWF file is listed without one.
TEST_F(CADSelectorFixture, PlotsAndPicturesArePreviewedAsDrawings) {
  // The drawings belong to the graphics tests and are reached from the data folder compiled in;
  // cleanPath resolves the ".." steps in the text of the path. They are copied first, so the
  // selector works in the test's own folder.
  const QString data = QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../graphics/tests/data/cad/"));
  for (const char* name : {"hand-beam.plt", "hand-beam.cgm"}) {
    SCOPED_TRACE(name);
    const QString file = cad + u'/' + QLatin1String(name);
    ASSERT_TRUE(QFile::copy(data + u'/' + QLatin1String(name), file));
    auto selector = Selector(file);
    selector->show();
    ASSERT_TRUE(WaitExposed(selector.get()));
    ASSERT_TRUE(selector->previewShown());
    const QImage shown = selector->pbMain->grab().toImage();
    int red = 0, dark = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QColor c = shown.pixelColor(x, y);
        // Each comparison adds 0 or 1. A pure red pixel counts in both sums: qGray gives 255 * 11
        // / 32 = 87, which is below 128, so the label adds to the dark count as well.
        red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        dark += qGray(c.rgb()) < 128;
      }
    EXPECT_GT(red, 20) << "the label";
    EXPECT_GT(dark, 150) << "the frame, the column and the arc";
  }
}

TEST_F(CADSelectorFixture, SaveAtCopiesIntoTheProjectFolderAndReplacesOnlyAfterYes) {
  // A file already in the project folder has nowhere to go.
  WriteTestFile(project + QStringLiteral("/own.dxf"), "0\nEOF\n");
  // The selector is a temporary that lives to the end of this expression, long enough to be asked
  // once.
  EXPECT_FALSE(Selector(project + QStringLiteral("/own.dxf"))->saveAtEnabled());

  // No file of that name there: copied without a question.
  WriteTestFile(cad + QStringLiteral("/beam.dxf"), "0\nSECTION\n0\nEOF\n");
  auto selector = Selector(cad + QStringLiteral("/beam.dxf"));
  ASSERT_TRUE(selector->btnExcelSaveAt->isEnabled());
  QTest::mouseClick(selector->btnExcelSaveAt, Qt::LeftButton);
  // A count of 0 shows that the copy asked nothing; a question put here would have been recorded
  // even without a queued answer being used.
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
  EXPECT_EQ(ReadTestFile(project + QStringLiteral("/beam.dxf")), "0\nSECTION\n0\nEOF\n");
  // After copying, the selector moves to the copy in the project folder, which turns the button
  // off by the same rule as for own.dxf.
  EXPECT_EQ(selector->currentFolder(), project);
  EXPECT_FALSE(selector->btnExcelSaveAt->isEnabled()) << "the chosen file now lies in the project folder";

  // The same size but other bytes: replaced only after Yes.
  WriteTestFile(cad + QStringLiteral("/beam.dxf"), "0\nSECTION\n0\nEOX\n");
  // No has to come before Yes. It expects the old bytes ending in EOF, and the Yes round
  // overwrites them with EOX, so the reverse order would fail on the second round.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    VeskHeadlessMessages().clear();
    // A new selector is needed because the last one has moved to the project folder, where its
    // button is off.
    selector = Selector(cad + QStringLiteral("/beam.dxf"));
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    VeskHeadlessMessages().queueResult(yes ? mrYes : mrNo);
    QTest::mouseClick(selector->btnExcelSaveAt, Qt::LeftButton);
    // value(0) gives an empty string when no dialog was recorded, so an unasked question fails as
    // a text mismatch and not as an index out of range.
    ASSERT_EQ(VeskHeadlessMessages().dialogs().value(0),
              "File with same name already exists on project directory.\nDo you wish to replace it?");
    EXPECT_EQ(ReadTestFile(project + QStringLiteral("/beam.dxf")),
              yes ? "0\nSECTION\n0\nEOX\n" : "0\nSECTION\n0\nEOF\n");
  }
}

// ---------------------------------------------------------------------------

namespace {
// A page reduced to a name, a content string and a report type. The picture methods do nothing, as
// these pages hold no pictures.
struct ExtraFormsTestPage : IVeskPage {
  QString name, content;
  ReportTypeSet type = rt_None;
  void setReportType(ReportTypeSet value) override { type = value; }
  void ClearImages() override {}
  void FixUpImages() override {}
  QString pageName() const override { return name; }
  QStringList PictureFiles() const override { return {}; }
  void FindMovedPictureFiles(const QString&) override {}
  void setPageName(const QString& value) override { name = value; }
  // Carries over the content alone, so the name and the report type of a copy have to be set by
  // the dialog; the copying test checks both. The cast is unchecked, so the target must be a page
  // of this same type.
  void PastePageTo(IVeskPage* target) override { static_cast<ExtraFormsTestPage*>(target)->content = content; }
};

// Owns its pages in the order they were added. The vector holds pointers, so a page keeps its
// address when the vector grows, and a pointer from GetPage stays good until that page is removed.
struct ExtraFormsTestPages : IVeskPageCollection {
  std::vector<std::unique_ptr<ExtraFormsTestPage>> pages;
  int numberOfPages() const override { return int(pages.size()); }
  // Pages count from 1: GetPage(1) is pages[0], and 0 or numberOfPages() + 1 gives null.
  IVeskPage* GetPage(int i) const override { return i >= 1 && i <= numberOfPages() ? pages[i - 1].get() : nullptr; }
  // Ignores letter case, so "cover" clashes with "Cover". The page given as except is passed over,
  // which lets a page keep its own name; null leaves out none.
  bool PageNameAlreadyExists(const QString& name, const IVeskPage* except) const override {
    for (const auto& p : pages)
      if (p.get() != except && p->name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
  }
  IVeskPage* CreateAndAddPage() override { return pages.emplace_back(std::make_unique<ExtraFormsTestPage>()).get(); }
  // Destroys the page, so the caller's pointer must not be used afterwards. A pointer that is not
  // in the list removes nothing.
  void RemovePage(IVeskPage* page) override {
    std::erase_if(pages, [page](const auto& p) { return p.get() == page; });
  }
  void Add(const QString& name, const QString& content = QString()) {
    auto* p = static_cast<ExtraFormsTestPage*>(CreateAndAddPage());
    p->name = name;
    p->content = content;
  }
  QStringList Names() const {
    QStringList names;
    for (const auto& p : pages) names << p->name;
    return names;
  }
};

// Names stand in column 1. A cell without an item is given as an empty string, because a row may
// exist without a form behind it.
QStringList GridNames(const QTableWidget* grid) {
  QStringList names;
  for (int r = 0; r < grid->rowCount(); ++r) names << (grid->item(r, 1) ? grid->item(r, 1)->text() : QString());
  return names;
}

// Answers the rename dialogs in turn: a name, or Cancel for an empty one.
void AnswerRenames(QStringList answers) {
  // Ends the chain: once the answers are used up no further handler is armed.
  if (answers.isEmpty()) return;
  // The list is captured by value, as the handler runs after this function has returned; mutable
  // lets takeFirst shorten that copy.
  WhenModal([answers](QWidget* w) mutable {
    auto* rename = qobject_cast<TFormVeskRename*>(w);
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->windowTitle(), "Rename current form");
    const QString answer = answers.takeFirst();
    // The handler for the next dialog is armed before this one is closed, since the next may open
    // while the click on OK is still being handled. From "Notes", "Cover 2" and an empty name, the
    // last two are passed on here.
    AnswerRenames(answers);
    if (answer.isEmpty())
      rename->reject();
    else {
      rename->ebName->setText(answer);
      QTest::mouseClick(rename->btnOK, Qt::LeftButton);
    }
  });
}

// Keeps one page collection per report type, standing for the modules' forms, and builds dialogs
// over them.
struct ExtraFormsFixture : ::testing::Test {
  std::unique_ptr<VeskSystemDataCollectionClass> collection;
  std::map<int, ExtraFormsTestPages> forms;
  void SetUp() override {
    WidgetTestApp();
    RegisterShellTestClasses();
    VeskHeadlessMessages().clear();
    collection = CollectionWithUsers({QStringLiteral("User_1")});
    collection->currentSystemData()->systemData.ShowDimmerForm = false;
  }
  std::unique_ptr<TFormVeskImportExtraFormsEditor> Dialog(ReportTypeSet type) {
    auto dialog = std::make_unique<TFormVeskImportExtraFormsEditor>();
    dialog->reportType = type;
    // The index operator makes an empty collection for a type no test has filled, so the dialog
    // never gets null. A std::map keeps the addresses of its entries when others are added, so
    // pointers given out earlier stay good. The lambda holds the fixture, which must outlive the
    // dialog.
    dialog->collectionOf = [this](ReportTypeSet t) { return &forms[int(t)]; };
    dialog->InitialiseData(nullptr, nullptr, collection->currentSystemData());
    return dialog;
  }
};
}  // namespace

TEST_F(ExtraFormsFixture, TheSourceListNeverOffersTheRunningModule) {
  const ReportTypeSet modules[] = {rt_Wind, rt_Load, rt_Comp, rt_Bracing, rt_Didudi, rt_Foot, rt_Connect, rt_STD};
  for (ReportTypeSet type : modules) {
    SCOPED_TRACE(ExtraFormsModuleName(type).toStdString());
    auto dialog = Dialog(type);
    QStringList offered;
    for (int i = 0; i < dialog->cbSourceApplication->count(); ++i)
      offered << dialog->cbSourceApplication->itemText(i);
    // Eight modules less the running one.
    EXPECT_EQ(offered.size(), 7);
    EXPECT_FALSE(offered.contains(ExtraFormsModuleName(type)));
    EXPECT_EQ(dialog->ebDestinationApplication->text(), ExtraFormsModuleName(type));
  }
  EXPECT_EQ(ExtraFormsModuleName(rt_STD), "ZUVIveduv");
  EXPECT_EQ(ExtraFormsSources(rt_Comp).first(), rt_Didudi);
  EXPECT_EQ(Dialog(rt_STD)->cbSourceApplication->itemText(5), "VESKload") << "the fixed order less the running one";
}

TEST_F(ExtraFormsFixture, CopyingAllAsksANamePerClashAndCancelSkipsThatForm) {
  // Both "cover" and "Notes" of the source clash with the destination, the first only when letter
  // case is ignored; "Site" is free.
  forms[rt_Comp].Add(QStringLiteral("Cover"));
  forms[rt_Comp].Add(QStringLiteral("Notes"));
  forms[rt_Load].Add(QStringLiteral("cover"), QStringLiteral("load cover"));
  forms[rt_Load].Add(QStringLiteral("Notes"), QStringLiteral("load notes"));
  forms[rt_Load].Add(QStringLiteral("Site"), QStringLiteral("load site"));
  auto dialog = Dialog(rt_Comp);
  dialog->show();
  dialog->cbSourceApplication->setCurrentText(QStringLiteral("VESKload"));
  EXPECT_EQ(GridNames(dialog->StringGridSour), (QStringList{"cover", "Notes", "Site"}));
  dialog->StringGridDest->setCurrentCell(1, 1);  // "Notes" selected: refused all the same
  // "cover" clashes: "Notes" is refused, then "Cover 2" taken; "Notes" clashes: cancelled.
  AnswerRenames({QStringLiteral("Notes"), QStringLiteral("Cover 2"), QString()});
  QTest::mouseClick(dialog->btnCopyAllForms, Qt::LeftButton);
  // The refusal may be recorded as an information or as a dialog. The list without it gives an
  // empty string, so the joined text equals the message in either case.
  EXPECT_EQ(VeskHeadlessMessages().informations().value(0) + VeskHeadlessMessages().dialogs().value(0),
            "The form name 'Notes' already exists.");
  // "cover" arrives as "Cover 2", "Notes" is left out after Cancel, and "Site" is copied without a
  // question. One cancelled name therefore does not stop the rest of the run.
  EXPECT_EQ(forms[rt_Comp].Names(), (QStringList{"Cover", "Notes", "Cover 2", "Site"}));
  EXPECT_EQ(GridNames(dialog->StringGridDest), forms[rt_Comp].Names());
  // Index 2 is the new "Cover 2". Its type is the destination's, although it came from the forms
  // of rt_Load.
  const auto& copied = *forms[rt_Comp].pages[2];
  EXPECT_EQ(copied.content, "load cover");
  EXPECT_EQ(copied.type, rt_Comp);
  EXPECT_EQ(forms[rt_Load].Names(), (QStringList{"cover", "Notes", "Site"})) << "the source keeps its forms";
  dialog->reject();
}

TEST_F(ExtraFormsFixture, DeletingTheLastFormLeavesOneEmptyUnnumberedRow) {
  forms[rt_Wind].Add(QStringLiteral("Only"));
  auto dialog = Dialog(rt_Wind);
  dialog->show();
  dialog->StringGridDest->setCurrentCell(0, 1);
  // The No round comes first, as the form must survive it to be deleted in the Yes round.
  for (const bool yes : {false, true}) {
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueResult(yes ? mrYes : mrNo);
    QTest::mouseClick(dialog->btnDeleteForm, Qt::LeftButton);
    EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0),
              "Are you sure you wish to delete selected form?\n\n"
              "(See Set>System>Preferences>General to remove this prompt)");
    EXPECT_EQ(forms[rt_Wind].numberOfPages(), yes ? 0 : 1);
  }
  // The grid keeps one row with no pages behind it. Its number cell has no item at all, and the
  // buttons go by the forms, not by the row that is still there.
  ASSERT_EQ(dialog->StringGridDest->rowCount(), 1);
  EXPECT_EQ(dialog->StringGridDest->item(0, 0), nullptr);
  EXPECT_FALSE(dialog->btnDeleteForm->isEnabled());
  EXPECT_FALSE(dialog->btnRenameForm->isEnabled());
  dialog->reject();
}
