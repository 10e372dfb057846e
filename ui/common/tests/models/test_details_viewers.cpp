// The mark and member model details viewers: module tabs only with a mark,
// a picture that is gone leaves the surface cleared while the status bar
// still names it (elided in the middle when too long), places kept per
// module, and a close by the user tells the opener.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "ModelTestSupport.h"
#include "VeskCompSystemData.h"
#include "VeskDetailsPanel.h"
#include "VeskMemberDetailsViewer.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelDetailsViewer.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"
#include "ViviDaviSystemData.h"
#include "WidgetTestApp.h"

namespace {

// A module's viewer: one tab of its own.
class TestModuleDetailsViewer : public TFormVeskMemberDetailsViewer {
 public:
  // The tab is added while the viewer is built, so it exists before a test sets a mark or
  // refreshes.
  explicit TestModuleDetailsViewer(QWidget* parent) : TFormVeskMemberDetailsViewer(parent) {
    geometry = AddModuleTab(QStringLiteral("Geometry"));
  }
  // Kept so that a test can ask isTabShown about exactly this tab and make it the current one.
  QWidget* geometry = nullptr;
};

// Gives each test a fresh mark B1 with a description and a real picture on disk, so that a filled
// viewer can be told from an emptied one.
class DetailsViewersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This comes before the rest because Qt allows no widget until an application object exists.
    WidgetTestApp();
    ASSERT_TRUE(dir.isValid());
    // The application name decides where viewer places are kept: VESKcomp uses compSystemData,
    // while the last test switches to names with another store or none.
    settings.setApplicationName(QStringLiteral("VESKcomp"));
    module = NewBeamModel(nullptr);
    mark = module->Add(QStringLiteral("B1"));
    mark->memberData.Description.Assign(QStringLiteral("Door head"));
    picture = dir.filePath(QStringLiteral("B1.png"));
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(picture));
    // The mark holds only the path, so the file saved above must exist for a viewer to load it.
    mark->memberData.MemberBitmap.Assign(picture);
  }
  QTemporaryDir dir;
  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<TestBeamModelClass> module;
  // Made by module and not deleted here, so it is to be used only while module lives.
  VeskMemberClass* mark = nullptr;
  QString picture;
};

TEST_F(DetailsViewersTest, TheViewerOfTheRunningModuleComesFromTheTable) {
  RegisterMemberDetailsViewer(QStringLiteral("TESTmodule"),
                              [](QWidget* parent) { return new TestModuleDetailsViewer(parent); });
  // The viewer gets no Qt parent that would delete it, so the unique_ptr does. Registration and
  // lookup differ in case on purpose.
  std::unique_ptr<TFormVeskMemberDetailsViewer> own(CreateMemberDetailsViewer(QStringLiteral("testMODULE"), nullptr));
  EXPECT_TRUE(dynamic_cast<TestModuleDetailsViewer*>(own.get())) << "ignoring case";
  std::unique_ptr<TFormVeskMemberDetailsViewer> other(CreateMemberDetailsViewer(QStringLiteral("VIVIdavi"), nullptr));
  // Through a reference, typeid gives the type of the object itself. The equality is stricter than
  // a dynamic_cast, which would accept a derived viewer as well.
  const TFormVeskMemberDetailsViewer& generic = *other;
  EXPECT_EQ(typeid(generic), typeid(TFormVeskMemberDetailsViewer)) << "a module without a row: the generic viewer";
  EXPECT_EQ(other->windowTitle(), QStringLiteral("Mark details"));
}

TEST_F(DetailsViewersTest, ModuleTabsShowOnlyWithAMark) {
  TestModuleDetailsViewer viewer(nullptr);
  viewer.InitialiseData(nullptr, nullptr, &settings);
  viewer.setVeskMember(mark);
  // Setting the mark comes first and RefreshData then brings tabs, fields and picture in line with
  // it; the same pair of calls is repeated for the null mark below.
  viewer.RefreshData();
  EXPECT_TRUE(viewer.isTabShown(viewer.geometry));
  EXPECT_EQ(viewer.panel->ebMarkName->text(), QStringLiteral("B1"));
  EXPECT_EQ(viewer.panel->rebDescription->toPlainText(), QStringLiteral("Door head"));
  EXPECT_FALSE(viewer.panel->pbMemberBitmap->picture.isNull());
  // The module tab is made current before the mark goes, so hiding it must also bring the user
  // back to the general tab.
  viewer.PageControl->setCurrentWidget(viewer.geometry);
  viewer.setVeskMember(nullptr);
  // A refresh without a mark has to empty every field checked below, or B1's data would stay on
  // show.
  viewer.RefreshData();
  EXPECT_FALSE(viewer.isTabShown(viewer.geometry));
  EXPECT_EQ(viewer.PageControl->currentWidget(), viewer.tsGeneral);
  EXPECT_EQ(viewer.panel->ebMarkName->text(), QString());
  EXPECT_EQ(viewer.panel->rebDescription->toPlainText(), QString());
  EXPECT_TRUE(viewer.panel->pbMemberBitmap->picture.isNull());
  EXPECT_EQ(viewer.sbFileNamePanel->text(), QString());
}

TEST_F(DetailsViewersTest, AGonePictureIsClearedWhileItsPathStillShows) {
  TFormVeskMemberDetailsViewer viewer(nullptr);
  viewer.InitialiseData(nullptr, nullptr, &settings);
  viewer.show();
  viewer.setVeskMember(mark);
  viewer.RefreshData();
  ASSERT_FALSE(viewer.panel->pbMemberBitmap->picture.isNull());
  // The file goes after the viewer has loaded it once, so the second refresh must drop a picture
  // it already holds.
  ASSERT_TRUE(QFile::remove(picture));
  viewer.RefreshData();
  EXPECT_TRUE(viewer.panel->pbMemberBitmap->picture.isNull());
  EXPECT_EQ(viewer.sbFileNamePanel->text(), picture);
}

TEST_F(DetailsViewersTest, ALongPathIsElidedInTheMiddle) {
  QFont font;
  const QFontMetrics metrics(font);
  // The path has 13 + 200 + 11 = 224 characters, and the long folder name in its middle is what
  // must give way.
  const QString path = QStringLiteral("/data/models/") + QString(200, u'x') + QStringLiteral("/Beam 1.bmp");
  const QString fitted = FittedPath(path, metrics, 300);
  // The text must stay 5 pixels below the given width: 300 - 5 = 295.
  EXPECT_LE(metrics.horizontalAdvance(fitted), 295);
  EXPECT_TRUE(fitted.startsWith(QStringLiteral("/data/"))) << fitted.toStdString();
  EXPECT_TRUE(fitted.endsWith(QStringLiteral("Beam 1.bmp"))) << fitted.toStdString();
  // U+2026 is the single ellipsis character, not three dots.
  EXPECT_TRUE(fitted.contains(QChar(0x2026)));
  // A path that fits comes back unchanged.
  EXPECT_EQ(FittedPath(QStringLiteral("/a/B1.bmp"), metrics, 300), QStringLiteral("/a/B1.bmp"));
}

TEST_F(DetailsViewersTest, ModelViewerShowsTheModelAndTellsItsOpenerWhenClosed) {
  VeskMemberModelGroupClass group(nullptr);
  VeskMemberModelClass* model = group.CreateAndAddMemberModel();
  model->setName(QStringLiteral("L1"));
  model->setDescription(QStringLiteral("Lintel"));
  // The line break is stored as the plain text #13#10; the viewer turns the whole group into one
  // newline, as the notes check below shows.
  model->setNote(QStringLiteral("Check#13#10bearing"));
  model->setMemberBitmap(dir.filePath(QStringLiteral("gone.bmp")));
  // A reference to the shared QPointer itself, so the assignment below changes what other callers
  // of the function get.
  QPointer<TFormVeskMemberModelDetailsViewer>& shared = VeskMemberModelDetailsViewer();
  shared = new TFormVeskMemberModelDetailsViewer;
  bool told = false;
  // The callback holds told by reference, which works because the viewer is deleted before told
  // goes out of scope.
  shared->onFormClose = [&] { told = true; };
  // With true the place is kept in viewModDetPositionS; the last test shows false leading to a
  // place ending in D for a mark.
  shared->sourceData = true;
  shared->InitialiseData(nullptr, nullptr, &settings);
  shared->setVeskMemberModel(model);
  shared->show();
  shared->RefreshData();
  EXPECT_EQ(shared->windowTitle(), QStringLiteral("Member model details"));
  EXPECT_EQ(shared->panel->ebMarkName->text(), QStringLiteral("L1"));
  EXPECT_EQ(shared->panel->rebNotes->toPlainText(), QStringLiteral("Check\nbearing"));
  EXPECT_TRUE(shared->panel->pbMemberBitmap->picture.isNull()) << "the picture file is gone";
  EXPECT_EQ(shared->sbFileNamePanel->text(), model->memberBitmap());
  shared->move(40, 50);
  // The move above must come first, since closing is what stores the place: the left edge 40 is
  // then read back from the settings.
  shared->close();
  EXPECT_TRUE(told);
  EXPECT_EQ(settings.compSystemData()->viewModDetPositionS()->formLeft(), 40) << "a source viewer keeps its place";
  delete shared.data();
  EXPECT_FALSE(shared) << "the shared reference clears itself";
}

TEST_F(DetailsViewersTest, AnApplicationWithoutStoredPlacesStoresNothing) {
  settings.setApplicationName(QStringLiteral("ZUVIveduv"));
  // For this application neither kind of viewer has a place, so a caller must be ready for a null
  // pointer.
  EXPECT_EQ(DetailsViewerPosition(&settings, VeskDetailsKind::Mark, true), nullptr);
  EXPECT_EQ(DetailsViewerPosition(&settings, VeskDetailsKind::Model, false), nullptr);
  // Written in lower case, the name still finds the wind module's places.
  settings.setApplicationName(QStringLiteral("vividavi"));
  EXPECT_EQ(DetailsViewerPosition(&settings, VeskDetailsKind::Mark, false), settings.windSystemData()->viewMemDetPositionD());
}

}  // namespace
