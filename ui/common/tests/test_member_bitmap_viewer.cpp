// The mark's picture window reads only regular picture files of a sane
// size, finds relative paths in the job folder, stays square and keeps its
// place per module.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "../../../graphics/tests/SvgDisguisedPictures.h"
#include "ModelTestSupport.h"
#include "VeskMemberBitmapViewer.h"
#include "VeskModel.h"
#include "VeskCompSystemData.h"
#include "VeskSystemCommonData.h"
#include "ViviDaviSystemData.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"
#include "WidgetTestApp.h"

namespace {

// Checks how a mark's picture is read by ReadMemberPicture and shown by the viewer window. The
// fixture writes an 8 x 8 PNG to a temporary folder and makes B1 the current mark of the current
// module; SetPicture then stores a path on that mark. The window tests call InitialiseData, set
// jobFolder and call RefreshData, which takes the path from the mark and fills the picture box.
// The window's place lives in the settings, which outlast each window and carry it to the next.
class MemberBitmapViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    ASSERT_TRUE(dir.isValid());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("mark.png"))));
    auto beams = NewBeamModel(&model);
    // The raw pointer is taken before the move, because the model owns the module from then on and
    // beams is left empty.
    module = beams.get();
    model.setModuleModel(jm_Comp, std::move(beams));
    model.setCurrentModel(module);
    mark = module->Add(QStringLiteral("B1"));
    module->setCurrentMember(mark);
  }
  void SetPicture(const QString& path) { mark->memberData.MemberBitmap.Assign(path); }

  QTemporaryDir dir;
  VeskSystemDataClass settings{nullptr};
  VeskModelClass model{nullptr};
  TestBeamModelClass* module = nullptr;
  VeskMemberClass* mark = nullptr;
};

TEST_F(MemberBitmapViewerTest, OnlyAnExistingRegularPictureOfASaneSizeIsRead) {
  EXPECT_FALSE(ReadMemberPicture(dir.filePath(QStringLiteral("mark.png")), QString()).isNull());
  EXPECT_FALSE(ReadMemberPicture(QStringLiteral("mark.png"), dir.path()).isNull()) << "relative to the job folder";
  EXPECT_TRUE(ReadMemberPicture(QStringLiteral("missing.png"), dir.path()).isNull());
  EXPECT_TRUE(ReadMemberPicture(dir.path(), QString()).isNull()) << "a folder";
  // Reading this device never reaches an end, so it has to be turned away by its file type and not
  // after a read.
  EXPECT_TRUE(ReadMemberPicture(QStringLiteral("/dev/zero"), QString()).isNull()) << "a device";
  const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
  // Opening a pipe for reading blocks until somebody opens it for writing, and nobody does here.
  // The type must therefore be checked before the file is opened, or the test hangs.
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  QElapsedTimer clock;
  // Started after the pipe is made, so the two-second limit covers the pipe and the huge picture
  // together.
  clock.start();
  EXPECT_TRUE(ReadMemberPicture(fifo, QString()).isNull());
  // A 30,000 x 30,000 picture would need 3.6 GB to hold.
  EXPECT_TRUE(ReadMemberPicture(QStringLiteral(ZURI_TEST_DATA_DIR "/huge_30000.png"), QString()).isNull());
  EXPECT_LT(clock.elapsed(), 2000) << "neither waits nor reads";
}

// A mark's picture named relative to the job folder, as a user's job
// holds it: an SVG picture under a raster name shows nothing and opens
// nothing it names; a PNG shows.
TEST_F(MemberBitmapViewerTest, ShowsARasterPictureOnlyAndOpensNothingAnSvgOneNames) {
  TSvgDisguisedPictures pictures;
  ASSERT_TRUE(pictures.made);
  TFormVeskMemberBitmapViewer w;
  w.InitialiseData(nullptr, &model, &settings);
  // The marks below store bare file names, so the folder has to be set before RefreshData for them
  // to be found at all.
  w.jobFolder = pictures.picture(QString());
  for (const QString& file : pictures.hostile()) {
    SetPicture(QFileInfo(file).fileName());
    w.RefreshData();
    EXPECT_TRUE(w.pbMemberBitmap->picture.isNull()) << file.toStdString();
  }
  // Asked once after every hostile picture has been shown, so a single access by any of them fails
  // the test.
  EXPECT_FALSE(pictures.opened());
  // The counterpart to the blank results above: a real PNG in the same folder must show at its 8 x
  // 6 size, so a window that shows nothing at all cannot pass.
  SetPicture(QStringLiteral("good.png"));
  w.RefreshData();
  EXPECT_EQ(w.pbMemberBitmap->picture.size(), QSize(8, 6));
}

TEST_F(MemberBitmapViewerTest, ShowsTheCurrentMarksPictureAndClearsItForAMarkWithout) {
  TFormVeskMemberBitmapViewer w;
  w.InitialiseData(nullptr, &model, &settings);
  SetPicture(QStringLiteral("mark.png"));
  w.jobFolder = dir.path();
  w.RefreshData();
  EXPECT_FALSE(w.pbMemberBitmap->picture.isNull());
  EXPECT_TRUE(w.lbFileName->text().contains(QStringLiteral("mark.png")));
  // Replaces a picture that is already on show, so the null check below proves the old image is
  // dropped and not left standing beside the new path.
  SetPicture(QStringLiteral(ZURI_TEST_DATA_DIR "/huge_30000.png"));
  w.RefreshData();
  EXPECT_TRUE(w.pbMemberBitmap->picture.isNull());
  EXPECT_FALSE(w.lbFileName->text().isEmpty()) << "the stored path is still shown";
}

TEST_F(MemberBitmapViewerTest, StaysSquareAndReopensAtItsPlacePerModule) {
  // The application name decides which module's place record the window uses; with this one it is
  // the record in windSystemData.
  settings.systemData.ApplicationName.Assign(QStringLiteral("VIVIdavi"));
  // Read before any window opens, to compare with the value after the other module's window has
  // been moved and closed.
  const int compLeft = settings.compSystemData()->viewBitmapPosition()->formLeft();
  {
    TFormVeskMemberBitmapViewer w;
    w.InitialiseData(nullptr, &model, &settings);
    w.show();
    // Asks for unequal sides on purpose. The test requires only that they end up equal, not which
    // of the two wins.
    w.resize(300, 200);
    EXPECT_EQ(w.width(), w.height());
    w.move(40, 50);
    // The place is looked up in the settings after this close, so the window must have stored it
    // by then.
    w.close();
  }
  VeskLastScreenPositionClass* wind = settings.windSystemData()->viewBitmapPosition();
  ASSERT_TRUE(wind);
  EXPECT_EQ(wind->formWidth(), wind->formHeight());
  EXPECT_GT(wind->formWidth(), 0);
  EXPECT_EQ(settings.compSystemData()->viewBitmapPosition()->formLeft(), compLeft) << "another module keeps its own";
  // The stored size is overwritten so that a width of 260 in the next window can only come from
  // the settings, not from a default or the size used before.
  wind->setFormWidth(260);
  wind->setFormHeight(260);
  TFormVeskMemberBitmapViewer again;
  again.InitialiseData(nullptr, &model, &settings);
  again.show();
  EXPECT_EQ(again.width(), 260);
  again.close();
}

}  // namespace
