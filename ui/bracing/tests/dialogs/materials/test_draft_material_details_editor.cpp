// The span and flooring material details editors driven as a user does on
// the job's default libraries: the type switch keeping each type's choice,
// the page and number-of limit a material brings, the cross-laminated
// width, the preferred depths, the view with a section drawing, Cancel
// putting the material back byte for byte, the flooring filter and texture,
// and the list's Cancel undoing what its details editor changed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "../../../../../graphics/tests/SvgDisguisedPictures.h"
#include "DefaultMaterialData.h"
#include "Dimension.h"
#include "MemberSpanMSFlatSteelData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "TimberCrossLamCode.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskDimensionsCollection.h"
#include "VeskDraftMaterialDetailsEditor.h"
#include "VeskDraftMaterialListEditor.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskMaterialLibraries.h"
#include "VeskMessages.h"
#include "VeskPaintBoxView.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::WallEditorFixture;

namespace {

// Drives the span material details editor through its own widgets, then compares what the widgets
// show with what the material data holds. NewSpanMaterial adds a material to the plan's bracing
// library and makes it current, and Open shows an editor bound to it, so tests call them in that
// order. Library, model and settings are shared with the dialog: an edit made there shows through
// the test's own pointer before the dialog closes. MaterialXml turns the whole material into text,
// which lets a Cancel be checked in one comparison.
class MaterialDetailsTest : public WallEditorFixture {
 protected:
  // The base set-up runs first because FillLibraries reaches the model through the inherited road.
  // Messages are cleared so that a test expecting none does not count earlier ones. Draw2D on and
  // ShowPreferredDimensions off are the common starting point; tests about either one change it
  // before they open the editor.
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    Settings()->systemData.Draw2D = true;
    Settings()->systemData.ShowPreferredDimensions = false;
    FillLibraries();
  }
  // The default timber and steel libraries of a new database, with a
  // cross-laminated panel and unequal angles besides.
  void FillLibraries() {
    VeskMaterialCollectionClass* c = static_cast<VeskModelClass*>(road->model())->materialLibraries();
    // The built materials serve only as sources: the library holds materials it created itself,
    // filled by the paste.
    for (auto& m : BuildDefaultTimberMaterials(c->timberCollection()))
      m->PastePropertiesTo(c->timberCollection()->CreateAndAddMaterial(), true);
    for (auto& m : BuildDefaultSteelMaterials(c->steelCollection()))
      m->PastePropertiesTo(c->steelCollection()->CreateAndAddMaterial(), true);
    // Tests look for a timber with timberMCL() and a steel of type UA and stop when there is none,
    // so one of each is added here instead of counting on the defaults.
    TimberMaterialClass* clt = c->timberCollection()->CreateAndAddMaterial();
    clt->setName(QStringLiteral("Cross-laminated panel"));
    clt->setTypeOfTimber(MCL);
    clt->CreateAndAddCrossLamCode()->setName(QStringLiteral("CLT 5"));
    SteelMaterialClass* angles = c->steelCollection()->CreateAndAddMaterial();
    angles->setName(QStringLiteral("Unequal angles"));
    angles->setTypeOfSteel(UA);
    SteelMaterialSizeClass* size = angles->CreateAndAddSize();
    size->setName(QStringLiteral("75x50x6 UA"));
    size->setDepth(75);
    // No grade is created here: the line relies on a new size already having its first grade, and
    // the index counts from 1.
    size->GetGrade(1)->setName(QStringLiteral("300"));
    // Runs after the last addition, so it covers the added panel and angles as well as the
    // defaults.
    c->FixUp();
  }
  VeskBracingCommonDataCollectionClass* library() { return plan->bracingLibrary(); }
  // The collection has to implement the interface, as Timber and Steel call through the cast's
  // result at once. FillLibraries writes through materialLibraries(), while the searches read
  // through materialCollection().
  IVeskMaterialLibraries* libraries() {
    return dynamic_cast<IVeskMaterialLibraries*>(static_cast<VeskModelClass*>(road->model())->materialCollection());
  }
  // The first timber of the library the test accepts.
  TimberMaterialClass* Timber(const std::function<bool(const TimberMaterialClass&)>& fits) {
    // Library indexes run from 1 to numberOfMaterials() inclusive. The predicate is called only
    // for a material that exists, and null comes back when none fits, so callers assert the result
    // before using it.
    IVeskTimberMaterialLibrary* lib = libraries()->GetTimberMaterialLibrary();
    for (int i = 1; lib && i <= lib->numberOfMaterials(); ++i)
      if (TimberMaterialClass* m = lib->GetMaterial(i); m && fits(*m)) return m;
    return nullptr;
  }
  // Takes the first material of the type in library order, or null when there is none.
  SteelMaterialClass* Steel(SteelType type) {
    IVeskSteelMaterialLibrary* lib = libraries()->GetSteelMaterialLibrary();
    for (int i = 1; lib && i <= lib->numberOfMaterials(); ++i)
      if (SteelMaterialClass* m = lib->GetMaterial(i); m && m->typeOfSteel() == type) return m;
    return nullptr;
  }
  // More than one depth is required because the tests tell the first depth from the last, and at
  // least one grade so that the grade list has something to choose.
  static bool Sawn(const TimberMaterialClass& m) {
    return !m.manufactured() && !m.roundTimber() && m.dimensionsCollection() &&
           m.dimensionsCollection()->numberOfDepths() > 1 && m.numberOfGrades() > 0;
  }
  VeskDraftSpanMaterialDataClass* NewSpanMaterial() {
    VeskDraftSpanMaterialDataClass* m = library()->CreateAndAddSpanMaterialData();
    m->setName(QStringLiteral("Joists"));
    m->FixUp();
    library()->setCurrentSpanMaterialData(m);
    return m;
  }
  // The material is set before InitialiseData, and the dialog is shown rather than executed, so
  // control returns to the test, which drives the widgets and ends with accept() or reject()
  // itself. Handling the pending events first lets checks such as isVisible() see a dialog already
  // on screen.
  std::unique_ptr<TFormVeskDraftSpanMaterialDataDetailsEditor> Open(VeskDraftSpanMaterialDataClass* m) {
    auto d = std::make_unique<TFormVeskDraftSpanMaterialDataDetailsEditor>();
    d->setSpanMaterialData(m);
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  // A choice in a list as a click makes it.
  static bool Choose(QComboBox* box, const QString& text) {
    // A text that is not listed gives false and leaves the box alone, so ASSERT_TRUE around the
    // call stops the test at the missing entry.
    const int i = box->findText(text);
    if (i < 0) return false;
    box->setCurrentIndex(i);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand to reach whatever listens for a click.
    emit box->activated(i);
    QCoreApplication::processEvents();
    return true;
  }
  // The index is not checked: count() - 1 on an empty list is -1, which clears the selection
  // instead of failing here, so a missing choice shows up only in later checks.
  static void ChooseIndex(QComboBox* box, int i) {
    box->setCurrentIndex(i);
    emit box->activated(i);
    QCoreApplication::processEvents();
  }
  static void TypeAndLeave(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->setText(text);
    // setText neither sends editingFinished nor applies a validator, so even text a user could not
    // finish typing reaches the editor's own check.
    emit edit->editingFinished();
    QCoreApplication::processEvents();
  }
  // Only what SaveToXML writes is compared: a field it leaves out could change without these tests
  // noticing.
  QString MaterialXml(VeskObjectClass* m) {
    VeskXMLWriter writer;
    writer.StartDocument();
    m->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
  // Writes a picture only when the environment variable names a folder; an ordinary run leaves no
  // files.
  void Screenshot(QWidget* w, const char* name) {
    if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty())
      w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
  }
};

TEST_F(MaterialDetailsTest, TimberToSteelAndBackKeepsTheTimberMaterialSizesAndGrade) {
  TimberMaterialClass* sawn = Timber(Sawn);
  SteelMaterialClass* steel = Steel(UB);
  ASSERT_TRUE(sawn && steel);
  VeskDraftSpanMaterialDataClass* m = NewSpanMaterial();
  auto d = Open(m);
  ASSERT_TRUE(d->rbTimber->isChecked());
  ASSERT_TRUE(Choose(d->cbMaterialList, sawn->name()));
  EXPECT_EQ(d->pageCaption(), QStringLiteral("Tm"));
  // The last entries are chosen so that the depth differs from the first one; Sawn guarantees more
  // than one depth in the library.
  ChooseIndex(d->cbTimberDepth, d->cbTimberDepth->count() - 1);
  ChooseIndex(d->cbTimberWidth, d->cbTimberWidth->count() - 1);
  ChooseIndex(d->cbTimberGrade, d->cbTimberGrade->count() - 1);
  // These pointers are kept across the switch to steel and back. Comparing addresses later shows
  // that the same objects are still chosen, not merely equal sizes.
  MemberSpanTimberDataClass* t = m->timberData();
  const auto* depth = t->materialDepth();
  const auto* width = t->materialWidth();
  const auto* grade = t->materialGrade();
  ASSERT_TRUE(depth && width && grade);

  d->rbSteel->click();
  EXPECT_EQ(m->spanMaterialType(), smt_Steel);
  EXPECT_EQ(d->pageCaption(), QStringLiteral("St"));
  ASSERT_TRUE(Choose(d->cbMaterialList, steel->name()));
  EXPECT_EQ(m->steelData()->material(), steel);

  d->rbTimber->click();
  EXPECT_EQ(m->timberData(), t) << "the timber data stays";
  EXPECT_EQ(t->material(), sawn);
  EXPECT_EQ(t->materialDepth(), depth);
  EXPECT_EQ(t->materialWidth(), width);
  EXPECT_EQ(t->materialGrade(), grade);
  EXPECT_EQ(d->cbMaterialList->currentText(), sawn->name());
  // Fifteen significant digits without trailing zeros: 190.0 reads "190" and 42.5 reads "42.5",
  // the form in which the list shows a depth.
  EXPECT_EQ(d->cbTimberDepth->currentText(), QString::number(depth->size(), 'g', 15));
  EXPECT_EQ(d->pageCaption(), QStringLiteral("Tm"));
  d->accept();
}

TEST_F(MaterialDetailsTest, AMaterialBringsItsPageAndLowersALargerNumberOfWithoutAMessage) {
  TimberMaterialClass* sawn = Timber(Sawn);
  TimberMaterialClass* clt = Timber([](const TimberMaterialClass& m) { return m.timberMCL(); });
  SteelMaterialClass* angle = Steel(UA);
  ASSERT_TRUE(sawn && clt && angle);
  VeskDraftSpanMaterialDataClass* m = NewSpanMaterial();
  auto d = Open(m);
  ASSERT_TRUE(Choose(d->cbMaterialList, sawn->name()));
  // Three is accepted for sawn timber and is above the one that the cross-laminated panel allows,
  // so the next choice of material has to lower it.
  d->sebTimberNumberOf->setValue(3);
  EXPECT_EQ(m->timberData()->numberOf(), 3);
  EXPECT_TRUE(d->sebTimberSpacing->isEnabled()) << "three members have a spacing";
  ASSERT_TRUE(Choose(d->cbMaterialList, clt->name()));
  EXPECT_EQ(d->pageCaption(), QStringLiteral("TC"));
  EXPECT_EQ(m->timberData()->numberOf(), 1);
  // The drop from 3 to 1 happens silently; a message here would mean the limit was treated as a
  // user's mistake.
  EXPECT_TRUE(VeskHeadlessMessages().records().empty());

  d->rbSteel->click();
  // Set on the data and not through the box, so the 4 is in place before the angle is chosen and
  // it is that choice which has to bring it down to 2.
  m->steelData()->setNumberOf(4);
  ASSERT_TRUE(Choose(d->cbMaterialList, angle->name()));
  EXPECT_EQ(d->pageCaption(), QStringLiteral("St"));
  EXPECT_EQ(m->steelData()->numberOf(), 2);
  // The box takes the limit too, so a user cannot step back above 2 after the value was lowered.
  EXPECT_EQ(d->sebSteelNumberOf->maximum(), 2);
  d->sebSteelNumberOf->setValue(1);
  EXPECT_FALSE(d->sebSteelSpacing->isEnabled()) << "one member has no spacing";
  d->accept();
}

TEST_F(MaterialDetailsTest, TheCrossLaminatedWidthTakesFiniteNumbersFrom100To5000) {
  TimberMaterialClass* clt = Timber([](const TimberMaterialClass& m) { return m.timberMCL(); });
  ASSERT_TRUE(clt);
  VeskDraftSpanMaterialDataClass* m = NewSpanMaterial();
  auto d = Open(m);
  ASSERT_TRUE(Choose(d->cbMaterialList, clt->name()));
  ASSERT_TRUE(d->ebUserWidthCLT->isEnabled());
  // 1200 is the accepted value that each refused text below has to fall back to.
  TypeAndLeave(d->ebUserWidthCLT, QStringLiteral("1200"));
  ASSERT_EQ(m->timberData()->userWidth(), 1200);
  // 99 and 5001 lie just outside the range. "nan" and "inf" are texts that Qt can read as numbers,
  // and a NaN compares false with both bounds, so a plain "below 100 or above 5000" test would let
  // it through. The empty text is no number at all.
  for (const char* bad : {"99", "5001", "nan", "inf", "", "-20"}) {
    // Cleared in each round, so the message compared below is the one refusal of this text and not
    // a pile of earlier ones.
    VeskHeadlessMessages().clear();
    TypeAndLeave(d->ebUserWidthCLT, QLatin1String(bad));
    EXPECT_EQ(m->timberData()->userWidth(), 1200) << bad;
    // The refused text does not stay in the field: the stored width returns, shown with two
    // decimals.
    EXPECT_EQ(d->ebUserWidthCLT->text(), QStringLiteral("1200.00")) << bad;
    EXPECT_EQ(Messages(), QStringLiteral("The value for Width must be between 100 and 5000.")) << bad;
  }
  // Both bounds belong to the range.
  for (double good : {100.0, 5000.0}) {
    TypeAndLeave(d->ebUserWidthCLT, QString::number(good));
    EXPECT_EQ(m->timberData()->userWidth(), good);
  }
  d->accept();
}

TEST_F(MaterialDetailsTest, ANonPreferredDepthStaysListedUntilADepthWithPreferredWidthsIsChosen) {
  TimberMaterialClass* sawn = Timber(Sawn);
  ASSERT_TRUE(sawn);
  VeskDimensionsCollectionClass* dims = sawn->dimensionsCollection();
  // The first depth not preferred, the last preferred with its preferred
  // widths; the test's own library edit.
  DepthDimensionClass* odd = dims->GetDepth(1);
  DepthDimensionClass* usual = dims->GetDepth(dims->numberOfDepths());
  // With a single depth both pointers would be the same object, and the two preferences set below
  // would overwrite each other.
  ASSERT_NE(odd, usual);
  odd->dimensionData.Preference = false;
  usual->dimensionData.Preference = true;
  // The depth needs at least one preferred width, as the filtering is expected to take hold only
  // when such a depth is chosen.
  if (usual->numberOfPreferredWidths() == 0) usual->AddPreferredWidth(dims->GetWidth(1));
  ASSERT_GT(usual->numberOfPreferredWidths(), 0);
  VeskDraftSpanMaterialDataClass* m = NewSpanMaterial();
  m->timberData()->setMaterial(sawn);
  // Set on the data before the editor opens, so that it meets a non-preferred depth already in
  // use, which could not be chosen from a list of preferred ones.
  m->timberData()->setMaterialDepth(odd);
  // Switched on before Open, so the lists are filled with the preference in force from the start.
  Settings()->systemData.ShowPreferredDimensions = true;
  auto d = Open(m);
  const QString oddText = QString::number(odd->size(), 'g', 15);
  ASSERT_GE(d->cbTimberDepth->findText(oddText), 0) << "the current depth is listed though not preferred";
  EXPECT_EQ(d->cbTimberDepth->currentText(), oddText);
  EXPECT_EQ(d->cbTimberDepth->itemData(d->cbTimberDepth->findText(oddText), Qt::BackgroundRole).value<QColor>(),
            TColorToQColor(Settings()->systemData.NonPreferredSizeColor))
      << "shown on the colour of what is not preferred";
  ASSERT_TRUE(Choose(d->cbTimberDepth, QString::number(usual->size(), 'g', 15)));
  EXPECT_EQ(m->timberData()->materialDepth(), usual);
  // Until now the odd depth was listed only because it was the current one. With another depth
  // chosen that reason is gone, so the text is no longer found and findText gives -1.
  EXPECT_LT(d->cbTimberDepth->findText(oddText), 0) << "gone once another depth with preferred widths is chosen";
  for (int i = 0; i < d->cbTimberWidth->count(); ++i) {
    // Each entry carries its width as an untyped pointer, so the cast has to name exactly the type
    // the editor stored.
    auto* w = static_cast<WidthDimensionClass*>(d->cbTimberWidth->itemData(i).value<void*>());
    // A width is listed for one of two reasons: it is preferred for this depth, or it is the
    // current one. Only the preferred ones must have the preferred colour.
    EXPECT_TRUE(usual->IsPreferredWidth(w) || w == m->timberData()->materialWidth()) << w->size();
    if (usual->IsPreferredWidth(w))
      EXPECT_EQ(d->cbTimberWidth->itemData(i, Qt::BackgroundRole).value<QColor>(),
                TColorToQColor(Settings()->systemData.PreferredWidthSizeColor));
  }
  d->accept();
}

TEST_F(MaterialDetailsTest, ASectionDrawingShowsIn2DAndCancelPutsTheMaterialBackByteForByte) {
  TimberMaterialClass* sawn = Timber(Sawn);
  SteelMaterialClass* steel = Steel(UB);
  ASSERT_TRUE(sawn && steel);
  QTemporaryDir dir;
  const QString drawing = dir.filePath(QStringLiteral("joist.dxf"));
  QFile f(drawing);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The smallest DXF text: group code 0 followed by EOF, a drawing with no entities. The test
  // needs the file to exist, not to show a shape.
  f.write("0\nEOF\n");
  f.close();
  VeskDraftSpanMaterialDataClass* m = NewSpanMaterial();
  m->timberData()->setMaterial(sawn);
  m->setSpanRotation(90);
  // With the mark cleared, modified() can only turn true through what the dialog does, and it has
  // to be false again after Cancel.
  library()->ReSetModified();  // as saved
  const QString before = MaterialXml(m);
  // Draw2D is off, so the 2D view seen later can come only from the section drawing.
  Settings()->systemData.Draw2D = false;
  auto& chooser = TFormVeskDraftMaterialDetailsEditor::CADFileChooser();
  chooser = [&](QWidget*, QString& file) {
    file = drawing;
    return true;
  };
  {
    // The editor lives in its own block, so it is closed and destroyed before the material is
    // compared with its earlier text.
    auto d = Open(m);
    EXPECT_FALSE(d->showing2D());
    d->rbSteel->click();
    ASSERT_TRUE(Choose(d->cbMaterialList, steel->name()));
    d->sebSpanRotation->setValue(180);
    EXPECT_EQ(m->spanRotation(), 180);
    d->ActionSelectCADFile->trigger();
    EXPECT_TRUE(m->hasCrossSectionFile());
    EXPECT_EQ(m->crossSectionName(), QStringLiteral("joist.dxf"));
    EXPECT_TRUE(d->showing2D()) << "a section drawing shows in 2D whatever Draw2D says";
    EXPECT_TRUE(d->Panel2D->isVisible());
    // The enabled states are brought up to date by hand here, so that the three checks after it
    // see the section file just chosen.
    d->UpdateActions();
    EXPECT_FALSE(d->ActionDraw2D3D->isEnabled());
    EXPECT_TRUE(d->ActionClearCADFile->isEnabled());
    EXPECT_FALSE(d->ActionBuildUpSection->isEnabled());
    EXPECT_TRUE(library()->modified()) << "the edits mark the library for the list's OK";
    d->reject();
  }
  chooser = {};
  // Compared with == inside EXPECT_TRUE so that a failure prints the first difference instead of
  // both complete XML texts.
  EXPECT_TRUE(MaterialXml(m) == before) << wall_editor_test::FirstDifference(before, MaterialXml(m));
  EXPECT_FALSE(library()->modified()) << "nothing for the list's OK to write";
  EXPECT_EQ(m->spanMaterialType(), smt_Timber);
}

// The build-up editor is the beam/column module's: a stand-in takes its
// place here, as the suite plugs the real one in.
TEST_F(MaterialDetailsTest, BuildUpSectionOpensOnlyWhenPluggedInAndTheDetailsCancelTakesItBack) {
  SteelMaterialClass* steel = Steel(UB);
  ASSERT_TRUE(steel);
  VeskDraftSpanMaterialDataClass* m = NewSpanMaterial();
  m->setSpanMaterialType(smt_Steel);
  m->steelData()->setMaterial(steel);
  // Three members, so that the later drop to 1 for a built-up section, and its return on Cancel,
  // are both visible.
  m->steelData()->setNumberOf(3);
  library()->ReSetModified();
  const QString before = MaterialXml(m);
  // Registering an empty function means that no editor is plugged in.
  RegisterDraftSectionBuildUpEditor({});
  {
    auto d = Open(m);
    d->UpdateActions();
    EXPECT_FALSE(d->ActionBuildUpSection->isEnabled()) << "nothing plugged in";
    // Triggered all the same: without an editor the material has to come through unchanged.
    d->ActionBuildUpSection->trigger();
    d->reject();
  }
  EXPECT_TRUE(MaterialXml(m) == before);

  // Unplugged however the test ends: the stand-in holds this test's locals.
  struct Unplug {
    ~Unplug() { RegisterDraftSectionBuildUpEditor({}); }
  } unplug;
  int opened = 0;
  bool answer = false;
  VeskCompMaterialDataClass* seen = nullptr;
  RegisterDraftSectionBuildUpEditor([&](QWidget* owner, VeskObjectClass*, IVeskJobModel* model,
                                        VeskSystemDataClass* settings, VeskCompMaterialDataClass* material) {
    ++opened;
    seen = material;
    EXPECT_TRUE(owner && model == road->model() && settings == Settings());
    // The section is added only when the answer is OK, so after a Cancel any change in the XML
    // would be the details editor's doing.
    if (answer) material->steelData()->CreateAndAddMSFlatSteelData()->setName(QStringLiteral("MS flat section 1"));
    return answer;
  });
  {
    auto d = Open(m);
    d->UpdateActions();
    ASSERT_TRUE(d->ActionBuildUpSection->isEnabled());
    d->ActionBuildUpSection->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(seen, static_cast<VeskCompMaterialDataClass*>(m));
    EXPECT_TRUE(MaterialXml(m) == before) << "the editor's Cancel changes nothing";
    EXPECT_EQ(d->sebSteelNumberOf->value(), 3);

    answer = true;
    d->ActionBuildUpSection->trigger();
    EXPECT_EQ(m->steelData()->numberOfMSFlatSteelData(), 1);
    EXPECT_TRUE(library()->modified()) << "the list's OK writes the built-up section";
    // Nobody typed this 1: accepting a built-up section lowers the 3 set at the start, and the
    // box's maximum follows.
    EXPECT_EQ(m->steelData()->numberOf(), 1) << "a built-up steel section lies alone";
    EXPECT_EQ(d->sebSteelNumberOf->maximum(), 1);
    EXPECT_FALSE(d->sebSteelSpacing->isEnabled());

    d->rbConcrete->click();
    d->UpdateActions();
    EXPECT_FALSE(d->ActionBuildUpSection->isEnabled()) << "concrete has no build-up";
    // This Cancel has three things to take back: the added flat section, the number lowered from 3
    // to 1 and the switch to concrete.
    d->reject();
  }
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(MaterialXml(m) == before) << wall_editor_test::FirstDifference(before, MaterialXml(m));
  EXPECT_EQ(m->steelData()->numberOfMSFlatSteelData(), 0);
}

TEST_F(MaterialDetailsTest, ASectionDrawingThatIsAPipeOrAFolderDrawsNothingAndReturns) {
  QTemporaryDir dir;
  const QString pipe = dir.filePath(QStringLiteral("pipe.dxf"));
  // Opening a pipe for reading waits until someone writes to it, and nobody does here. A view that
  // opened it like an ordinary file would hang the test, so coming back from the paint is itself
  // part of the check.
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString folder = dir.filePath(QStringLiteral("folder.dxf"));
  ASSERT_TRUE(QDir().mkdir(folder));
  for (const QString& file : {pipe, folder}) {
    VeskDraftSpanMaterialDataClass* m = NewSpanMaterial();
    // Folder and file name are stored apart, and the folder keeps its trailing slash so that
    // joining the two gives the full path.
    m->setCrossSectionPath(QFileInfo(file).absolutePath() + QLatin1Char('/'));
    m->setCrossSectionName(QFileInfo(file).fileName());
    auto d = Open(m);
    EXPECT_TRUE(d->showing2D());
    const QImage picture = d->pbMain->grab().toImage();  // paints, and comes back
    EXPECT_FALSE(picture.isNull()) << file.toStdString();
    d->reject();
  }
}

TEST_F(MaterialDetailsTest, TheDetailsEditorShownIn2DAnd3D) {
  TimberMaterialClass* sawn = Timber(Sawn);
  ASSERT_TRUE(sawn);
  VeskDraftSpanMaterialDataClass* m = NewSpanMaterial();
  m->timberData()->setMaterial(sawn);
  // Two members 50 apart, so the pictures show a spacing as well as a section.
  m->timberData()->setNumberOf(2);
  m->timberData()->setSpacing(50);
  m->FixUp();
  auto d = Open(m);
  // Half the count is always a valid index of a filled list: 5 entries give index 2, and a single
  // entry gives 0.
  ChooseIndex(d->cbTimberDepth, d->cbTimberDepth->count() / 2);
  ChooseIndex(d->cbTimberWidth, d->cbTimberWidth->count() / 2);
  ChooseIndex(d->cbTimberGrade, 0);
  // Checked before the views are, so that an incomplete material is reported here and not as an
  // odd picture.
  ASSERT_TRUE(m->Validate(nullptr, Settings(), QString(), false)) << "a whole section to show";
  ASSERT_TRUE(d->showing2D());
  EXPECT_TRUE(d->pbMain->isVisible());
  Screenshot(d.get(), "span_material_details_2d.png");
  d->ActionDraw2D3D->trigger();
  QCoreApplication::processEvents();
  // The action changes the shared setting itself, not just the panel of this dialog.
  EXPECT_FALSE(Settings()->systemData.Draw2D);
  EXPECT_TRUE(d->Panel3D->isVisible());
  ASSERT_TRUE(d->OpenGL3DView);
  EXPECT_EQ(d->OpenGL3DView->drawingObject(), m->timberData());
  // The text names the view that the next click would bring, not the one now shown.
  EXPECT_EQ(d->ActionDraw2D3D->text(), QStringLiteral("Draw 2D"));
  Screenshot(d.get(), "span_material_details_3d.png");
  // The view's own picture, where the display gives OpenGL.
  if (d->OpenGL3DView->oglMain()->HasUsableContext()) {
    d->OpenGL3DView->Refresh3DView(true);
    if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); !dir.isEmpty())
      d->OpenGL3DView->oglMain()->grabFramebuffer().save(QString::fromLocal8Bit(dir) +
                                                         QStringLiteral("/span_material_details_3d_view.png"));
  }
  d->accept();
}

// Runs the same libraries and helpers against the flooring editor: NewFlooringMaterial and
// OpenFlooring take the place of NewSpanMaterial and Open and are called in the same order.
class FlooringMaterialDetailsTest : public MaterialDetailsTest {
 protected:
  std::unique_ptr<TFormVeskDraftFlooringMaterialDataDetailsEditor> OpenFlooring(VeskDraftFlooringMaterialDataClass* m) {
    auto d = std::make_unique<TFormVeskDraftFlooringMaterialDataDetailsEditor>();
    d->setFlooringMaterialData(m);
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  VeskDraftFlooringMaterialDataClass* NewFlooringMaterial() {
    VeskDraftFlooringMaterialDataClass* m = library()->CreateAndAddFlooringMaterialData();
    m->setName(QStringLiteral("Deck"));
    m->FixUp();
    library()->setCurrentFlooringMaterialData(m);
    return m;
  }
};

TEST_F(FlooringMaterialDetailsTest, OnlyPanelsAndSolidTimberAndFlatSteelAreOffered) {
  VeskMaterialCollectionClass* c = static_cast<VeskModelClass*>(road->model())->materialLibraries();
  TimberMaterialClass* made = c->timberCollection()->CreateAndAddMaterial();
  made->setName(QStringLiteral("Cypress sawn"));
  // Gives the filter something to leave out: the flooring list is expected to hold only types MCL
  // and SST.
  made->setTypeOfTimber(CST);
  IVeskTimberMaterialLibrary* timber = libraries()->GetTimberMaterialLibrary();
  // Built from the library in its own order and compared as a whole list, so a wrong order fails
  // as well as a missing or extra name.
  QStringList expected;
  for (int i = 1; i <= timber->numberOfMaterials(); ++i)
    if (timber->GetMaterial(i)->typeOfTimber() == MCL || timber->GetMaterial(i)->typeOfTimber() == SST)
      expected << timber->GetMaterial(i)->name();
  TimberMaterialClass* cst = Timber([](const TimberMaterialClass& m) { return m.typeOfTimber() == CST; });
  ASSERT_TRUE(cst);
  // A steel library without flat sections.
  IVeskSteelMaterialLibrary* steel = libraries()->GetSteelMaterialLibrary();
  // Each flat steel becomes type UB, which leaves the flooring filter nothing to accept, so the
  // steel list has to be empty. This is done before the editor opens.
  for (int i = 1; i <= steel->numberOfMaterials(); ++i)
    if (steel->GetMaterial(i)->typeOfSteel() == MSF) steel->GetMaterial(i)->setTypeOfSteel(UB);
  VeskDraftFlooringMaterialDataClass* m = NewFlooringMaterial();
  auto d = OpenFlooring(m);
  QStringList listed;
  for (int i = 0; i < d->cbMaterialList->count(); ++i) listed << d->cbMaterialList->itemText(i);
  EXPECT_EQ(listed, expected);
  EXPECT_FALSE(listed.contains(cst->name()));
  d->rbSteel->click();
  EXPECT_EQ(d->cbMaterialList->count(), 0);
  EXPECT_EQ(d->pageCaption(), QStringLiteral("St"));
  // With no steel to choose, the fields that depend on one are disabled as well, rather than left
  // open on an empty page.
  for (QWidget* w : {static_cast<QWidget*>(d->cbSteelSizes), static_cast<QWidget*>(d->cbSteelGrade),
                     static_cast<QWidget*>(d->sebSteelNumberOf), static_cast<QWidget*>(d->sebSteelSpacing)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  d->accept();
}

TEST_F(FlooringMaterialDetailsTest, ATextureShowsWhileItsFileIsThereAndCancelKeepsThePath) {
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("deck.png"));
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(Qt::darkYellow);
  ASSERT_TRUE(image.save(picture));
  VeskDraftFlooringMaterialDataClass* m = NewFlooringMaterial();
  auto& chooser = TFormVeskDraftFlooringMaterialDataDetailsEditor::TextureChooser();
  chooser = [&](QWidget*) { return picture; };
  {
    auto d = OpenFlooring(m);
    EXPECT_EQ(d->findChild<QTabWidget*>(QStringLiteral("pcOuter"))->currentIndex(), 0) << "opens on Material";
    d->btnBrowseTexture->click();
    EXPECT_EQ(m->textureImage(), QFileInfo(picture).absoluteFilePath());
    EXPECT_EQ(d->ebTextureFileName->text(), QStringLiteral("deck.png"));
    EXPECT_EQ(d->ebTextureFileName->toolTip(), m->textureImage());
    EXPECT_FALSE(d->imgTexture->picture().isNull());
    // An empty path is how the chooser reports that the user picked nothing.
    chooser = [](QWidget*) { return QString(); };
    d->btnBrowseTexture->click();
    EXPECT_EQ(m->textureImage(), QFileInfo(picture).absoluteFilePath()) << "no choice keeps the texture";
    d->accept();
  }
  // The file goes while the material keeps its path, so the second editor opens on a texture that
  // no longer exists.
  QFile::remove(picture);
  {
    auto d = OpenFlooring(m);
    EXPECT_TRUE(d->imgTexture->picture().isNull()) << "a deleted texture shows nothing";
    EXPECT_EQ(d->ebTextureFileName->text(), QStringLiteral("deck.png"));
    // Cleared on the data directly, past the editor's widgets. Cancel can restore the path only
    // from what the editor kept when it opened.
    m->setTextureImage(QString());
    d->reject();
  }
  chooser = {};
  EXPECT_EQ(m->textureImage(), QFileInfo(picture).absoluteFilePath()) << "Cancel restores the texture path";
}

// A texture the user browses to shows only when it is a raster picture: an
// SVG picture under a raster name shows nothing and opens nothing it names.
TEST_F(FlooringMaterialDetailsTest, ATextureShowsOnlyAsARasterPicture) {
  TSvgDisguisedPictures pictures;
  ASSERT_TRUE(pictures.made);
  VeskDraftFlooringMaterialDataClass* m = NewFlooringMaterial();
  auto& chooser = TFormVeskDraftFlooringMaterialDataDetailsEditor::TextureChooser();
  // The chooser captures this by reference, so assigning a new path decides what the next click on
  // Browse returns.
  QString chosen;
  chooser = [&](QWidget*) { return chosen; };
  {
    auto d = OpenFlooring(m);
    for (const QString& file : pictures.hostile()) {
      chosen = file;
      d->btnBrowseTexture->click();
      // The path is stored even when nothing can be shown; only the picture is held back.
      EXPECT_EQ(m->textureImage(), file);
      EXPECT_TRUE(d->imgTexture->picture().isNull()) << file.toStdString();
    }
    EXPECT_FALSE(pictures.opened());
    chosen = pictures.good();
    d->btnBrowseTexture->click();
    // The counterpart to the empty pictures above: an ordinary raster file loads at its 8 by 6
    // size, which shows that the earlier ones were refused and that loading as such works.
    EXPECT_EQ(d->imgTexture->picture().size(), QSize(8, 6));
    d->reject();
  }
  chooser = {};
}

TEST_F(FlooringMaterialDetailsTest, TheListsCancelUndoesWhatItsDetailsEditorChanged) {
  // Plugs the details editors into the lists; the Edit button that the test relies on needs one.
  RegisterVeskDraftMaterialDetailsEditors();
  const QString before = LibraryXml();
  TFormVeskDraftFlooringMaterialDataEditor list;
  list.InitialiseData(road->job(), road->model(), Settings());
  list.show();
  QCoreApplication::processEvents();
  list.btnAdd->click();
  ASSERT_TRUE(list.btnEdit->isEnabled());
  bool driven = false;
  // Arranged before the click on Edit, since that click brings up the dialog this function then
  // drives. The flag proves that it really ran, as otherwise the checks after it would look at an
  // untouched material.
  wall_editor_test::WhenDialogShown<TFormVeskDraftFlooringMaterialDataDetailsEditor>([&](auto& d) {
    driven = true;
    d.rbConcrete->click();
    d.ebDescription->setText(QStringLiteral("Slab"));
    emit d.ebDescription->editingFinished();
    // The details editor is accepted and only the list is cancelled, so changes already taken over
    // by the inner dialog have to be undone by the outer one.
    d.btnOK->click();
  });
  list.btnEdit->click();
  ASSERT_TRUE(driven);
  // Add puts the new material at the end, and indexes count from 1, so the count is also its
  // index.
  VeskDraftFlooringMaterialDataClass* made = library()->GetFlooringMaterialData(library()->numberOfFlooringMaterialData());
  EXPECT_TRUE(made->name().startsWith(QStringLiteral("Flooring material "))) << made->name().toStdString();
  EXPECT_EQ(made->spanMaterialType(), smt_Concrete);
  EXPECT_EQ(made->description(), QStringLiteral("Slab"));
  list.reject();
  EXPECT_TRUE(LibraryXml() == before) << wall_editor_test::FirstDifference(before, LibraryXml());
}

TEST_F(FlooringMaterialDetailsTest, BuildUpSectionOpensOnTheFlooringMaterialOnceAnEditorIsPluggedIn) {
  VeskDraftFlooringMaterialDataClass* m = NewFlooringMaterial();
  library()->ReSetModified();
  const QString before = MaterialXml(m);
  struct Unplug {
    ~Unplug() { RegisterDraftSectionBuildUpEditor({}); }
  } unplug;
  VeskCompMaterialDataClass* seen = nullptr;
  auto d = OpenFlooring(m);
  d->UpdateActions();
  EXPECT_FALSE(d->ActionBuildUpSection->isEnabled());
  // Plugged in while the dialog is already open: the action follows at the next UpdateActions,
  // with no need to reopen the editor.
  RegisterDraftSectionBuildUpEditor(
      [&](QWidget*, VeskObjectClass*, IVeskJobModel*, VeskSystemDataClass*, VeskCompMaterialDataClass* material) {
        seen = material;
        return false;
      });
  d->UpdateActions();
  ASSERT_TRUE(d->ActionBuildUpSection->isEnabled()) << "a timber flooring";
  d->ActionBuildUpSection->trigger();
  EXPECT_EQ(seen, static_cast<VeskCompMaterialDataClass*>(m));
  EXPECT_TRUE(MaterialXml(m) == before) << wall_editor_test::FirstDifference(before, MaterialXml(m));
  d->reject();
}

}  // namespace
