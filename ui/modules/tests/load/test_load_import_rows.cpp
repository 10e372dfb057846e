// The load rows of the imports and the load mark details viewer: a load
// mark saved as a default model of another database folder comes back with
// its dead and live loads through "Models...", the viewer shows them, the
// other folder's descriptions are offered and its notes are not.
#include <QTest>

#include "DeadLoad.h"
#include "LiveLoad.h"
#include "ModuleImportTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskImportNotesData.h"
#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadMember.h"
#include "VeskLoadMemberDetailsViewer.h"
#include "VeskLoadMemberModelsEditorForm.h"
#include "VeskLoadModel.h"
#include "VeskLoadRegistration.h"

namespace {

// Exposes the models editor's reader of a model file.
class LoadModelsEditor : public TFormVeskLoadMemberModelsEditor {
 public:
  using TFormVeskLoadMemberModelsEditor::LoadModelFile;
  using TFormVeskLoadMemberModelsEditor::TFormVeskLoadMemberModelsEditor;
};

// Gives the shared import fixture its load-specific parts: names, a model factory, and a mark that
// is filled in one place and checked in two. Fill, Expect and ExpectViewer hold the same values,
// 0.55 and "RLL" for example, so a change to one must be carried into the others.
class LoadImportRowsTest : public module_import_test::ModuleImportFixture {
 protected:
  // The three registrations run before the base SetUp, so whatever it builds already finds the
  // load classes, the import row and the viewer registered.
  void SetUp() override {
    RegisterLoadClasses();
    RegisterLoadImportRow();
    RegisterLoadMemberDetailsViewer();
    ModuleImportFixture::SetUp();
  }
  QString App() const override { return QStringLiteral("VESKload"); }
  const VeskModuleLibraryNames& Names() const override { return LoadModuleLibraryNames(); }
  QString Extension() const override { return QStringLiteral(".3NLD"); }
  VeskJobModuleSet Slot() const override { return jm_Load; }
  std::unique_ptr<VeskCommonBaseModelClass> NewModel(VeskObjectClass* parent, bool libraries) const override {
    auto model = std::make_unique<VeskLoadModelClass>(parent);
    // Without libraries the model carries marks only, which is enough for a model file. With them,
    // both collections get this model as parent and are handed over to it.
    if (libraries) {
      model->setCommonDataCollection(std::make_unique<VeskLoadCommonDataCollectionClass>(model.get()));
      model->setCommonModelCollection(std::make_unique<VeskLoadCommonModelCollectionClass>(model.get()));
    }
    return model;
  }
  // A uniform roof mark at 25°: tiles 0.55 kPa by pitch and battens 0.1
  // kPa, base case 2 "RLL", one live load "1.5 'floor" at 0 and 1500 mm.
  void Fill(VeskMemberClass& mark) const override {
    // The cast is unchecked, so a caller must pass a load mark, such as one created by a model
    // from NewModel.
    auto& m = static_cast<VeskLoadMemberClass&>(mark);
    m.setLocationType(lt_Roof);
    m.setLoadType(QStringLiteral("U"));
    m.setPitch(25);
    DeadLoadClass* tiles = m.CreateAndAddDeadLoad();
    tiles->setDescription(QStringLiteral("Tiles"));
    tiles->setMagnitude(0.55);
    tiles->setModifyByPitch(true);
    // The battens never get setModifyByPitch, so Expect also proves that the flag of the first
    // dead load does not spill over to the second.
    DeadLoadClass* battens = m.CreateAndAddDeadLoad();
    battens->setDescription(QStringLiteral("Battens"));
    battens->setMagnitude(0.1);
    // This text is kept apart from the live-load list: after the one CreateAndAddLiveLoad below,
    // Expect still counts one live load, not two.
    m.setLiveLoadAdd(QStringLiteral("RLL"));
    LiveLoadClass* live = m.CreateAndAddLiveLoad();
    live->setMagnitude(QStringLiteral("1.5 'floor"));
    live->setLocation(QStringLiteral("0 1500"));
    live->setApplyLocation(true);
  }
  // A failed ASSERT leaves only this function and the calling test runs on. The count checks come
  // before the indexed reads, which start at 1.
  void Expect(const VeskMemberClass& mark) const override {
    const auto* m = dynamic_cast<const VeskLoadMemberClass*>(&mark);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->locationType(), lt_Roof);
    EXPECT_DOUBLE_EQ(m->pitch(), 25);
    ASSERT_EQ(m->numberOfDeadLoads(), 2);
    EXPECT_EQ(m->GetDeadLoad(1)->description(), QStringLiteral("Tiles"));
    EXPECT_DOUBLE_EQ(m->GetDeadLoad(1)->magnitude(), 0.55);
    EXPECT_TRUE(m->GetDeadLoad(1)->modifyByPitch());
    EXPECT_FALSE(m->GetDeadLoad(2)->modifyByPitch());
    EXPECT_EQ(m->liveLoadAdd(), QStringLiteral("RLL"));
    ASSERT_EQ(m->numberOfLiveLoads(), 1);
    EXPECT_EQ(m->GetLiveLoad(1)->magnitude(), QStringLiteral("1.5 'floor"));
    EXPECT_EQ(m->GetLiveLoad(1)->location(), QStringLiteral("0 1500"));
    EXPECT_TRUE(m->GetLiveLoad(1)->applyLocation());
  }
  const char* ViewerClass() const override { return "TFormVeskLoadMemberDetailsViewer"; }
  void ExpectViewer(TFormVeskMemberDetailsViewer& shown) const override {
    auto& v = static_cast<TFormVeskLoadMemberDetailsViewer&>(shown);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Vesk load Mark details"));
    TVeskCellGrid* dead = v.StringGrid;
    // Five columns because Fill makes a roof mark; a wall or floor mark shows four. Grid rows
    // start at 0, so row 0 is dead load 1.
    ASSERT_EQ(dead->columnCount(), 5);
    ASSERT_EQ(dead->rowCount(), 2);
    EXPECT_EQ(dead->item(0, 1)->text(), QStringLiteral("Tiles"));
    EXPECT_EQ(dead->item(0, 2)->text(), QStringLiteral("0.55"));
    EXPECT_EQ(dead->item(1, 2)->text(), QStringLiteral("0.1"));
    // The two spaces belong to the caption and the comparison is exact.
    EXPECT_EQ(v.lblLiveLoadAdd->text(), QStringLiteral("Uniform  load (kPa)"));
    EXPECT_EQ(v.ebLiveLoadAdd->text(), QStringLiteral("RLL"));
    TVeskCellGrid* live = v.StringGridLiveLoad;
    ASSERT_EQ(live->rowCount(), 1);
    // Numbering continues after base case 2, so the first added live load is shown as 3.
    EXPECT_EQ(live->item(0, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(live->item(0, 1)->text(), QStringLiteral("1.5 'floor"));
    EXPECT_EQ(live->item(0, 2)->text(), QStringLiteral("0 1500"));
  }
};

TEST_F(LoadImportRowsTest, ALoadModelOfAnotherFolderComesBackWithItsLoadsAndCancelTakesItBack) {
  CopyAModelFromAnotherFolder("load_details");
}

TEST_F(LoadImportRowsTest, TheDescriptionImportReadsTheLoadLibraryAndNoNotesAreOffered) {
  ImportADescriptionFromAnotherFolder();
  const VeskModuleImportRow* row = FindModuleImportRow(QStringLiteral("veskload"));
  ASSERT_TRUE(row);
  // Notes are ruled out twice: the row has none, and the notes form refuses to open the other
  // folder.
  EXPECT_FALSE(row->notes);
  TFormVeskImportNotesData notes;
  notes.InitialiseData(nullptr, jobModel.get(), settings.get());
  EXPECT_FALSE(notes.OpenSource(otherFolder));
}

// The load models editor reads a model's file for its details viewer.
TEST_F(LoadImportRowsTest, TheModelsEditorReadsTheModelsFileForItsViewer) {
  std::unique_ptr<VeskCommonBaseModelClass> file = NewModel(nullptr, false);
  VeskMemberClass* mark = file->CreateAndAddMember(false);
  mark->setMarkName(QStringLiteral("R7"));
  Fill(*mark);
  QDir().mkpath(Folder());
  // The path has no extension, and the entry below holds just the name "R7". The name alone links
  // the two, so they must match.
  file->SaveToFile(Folder() + QStringLiteral("R7"), nullptr);
  VeskMemberModelClass* entry = module->commonModelCollection()->GetModelGroup(1)->CreateAndAddMemberModel();
  entry->setName(QStringLiteral("R7"));
  LoadModelsEditor editor;
  editor.InitialiseData(nullptr, jobModel.get(), settings.get());
  std::unique_ptr<VeskCommonBaseModelClass> read = editor.LoadModelFile(entry);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetMember(1)->markName(), QStringLiteral("R7"));
  Expect(*read->GetMember(1));
  // A model without its file shows no mark.
  VeskMemberModelClass* lost = module->commonModelCollection()->GetModelGroup(1)->CreateAndAddMemberModel();
  lost->setName(QStringLiteral("R8"));
  // The missing file gives a null pointer, not an empty model, so a caller has to test the result
  // before asking for its mark.
  EXPECT_FALSE(editor.LoadModelFile(lost));
}

// The dead-load grid follows the location and the load type; its cells
// take nothing.
TEST_F(LoadImportRowsTest, TheViewersGridsFollowTheMarkAndTakeNoEdit) {
  // The model owns the mark and is declared before the viewer, so it outlives the viewer that
  // shows the mark.
  VeskLoadModelClass model(nullptr);
  auto* mark = dynamic_cast<VeskLoadMemberClass*>(model.CreateAndAddMember(false));
  ASSERT_TRUE(mark);
  mark->CreateAndAddDeadLoad()->setDescription(QStringLiteral("Sheet"));
  TFormVeskLoadMemberDetailsViewer viewer;
  viewer.InitialiseData(nullptr, nullptr, settings.get());
  viewer.setVeskMember(mark);
  // Location decides the column count, and load type decides the heading and caption. The
  // lower-case "p" on a floor still gives 4 columns, "P (kN)" and "Point  load (kN)", so case does
  // not matter.
  const struct {
    LocationTypeSet where;
    const char* type;
    int columns;
    const char* heading;
    const char* liveCaption;
  } cases[] = {
      {lt_Roof, "U", 5, "W (kPa)", "Uniform  load (kPa)"},
      {lt_Wall, "U", 4, "W (kPa)", "Uniform  load (kPa)"},
      {lt_Floor, "p", 4, "P (kN)", "Point  load (kN)"},
      {lt_Wall, "M", 4, "M (kNm)", "Moment  load (kNm)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(int(c.where)));
    mark->setLocationType(c.where);
    mark->setLoadType(QLatin1String(c.type));
    // The mark is changed directly, not through the viewer, so the grids are refreshed before they
    // are checked.
    viewer.RefreshData();
    EXPECT_EQ(viewer.StringGrid->columnCount(), c.columns);
    EXPECT_EQ(viewer.StringGrid->horizontalHeaderItem(2)->text(), QLatin1String(c.heading));
    EXPECT_EQ(viewer.lblLiveLoadAdd->text(), QLatin1String(c.liveCaption));
  }
  // Taken after the loop, which itself changes location and load type; an earlier snapshot would
  // differ without any edit. Cutting to the stream's size compares just the bytes written.
  const QByteArray before = [&] {
    VeskMemoryStream s;
    mark->SaveIt(s);
    return s.data().left(s.size());
  }();
  viewer.show();
  // The dead-load page is brought to the front so that an editor, if the grid opened one, would be
  // visible to the search below.
  viewer.PageControl->setCurrentWidget(viewer.tsDeadLoad);
  viewer.StringGrid->setFocus();
  viewer.StringGrid->SelectCell(0, 1);
  viewer.StringGrid->editItem(viewer.StringGrid->item(0, 1));
  QCoreApplication::processEvents();
  // With no editor open this loop does nothing. If one did open, the text is typed and committed
  // with Return, so an accepted edit would reach the comparison.
  for (QLineEdit* e : viewer.StringGrid->findChildren<QLineEdit*>())
    if (e->isVisible()) {
      e->setText(QStringLiteral("Changed"));
      QTest::keyClick(e, Qt::Key_Return);
    }
  QCoreApplication::processEvents();
  VeskMemoryStream s;
  mark->SaveIt(s);
  // The saved bytes reveal a change in any stored field, while the next check names the cell that
  // was tried.
  EXPECT_EQ(s.data().left(s.size()), before);
  EXPECT_EQ(mark->GetDeadLoad(1)->description(), QStringLiteral("Sheet"));
}

TEST_F(LoadImportRowsTest, ALoadMarkOfAnotherJobBecomesAModelTheLoadReaderOpens) { TurnAMarkOfAJobIntoAModel(); }

}  // namespace
