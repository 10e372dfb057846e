// Applying a default member model: its picture is copied into the job's
// folder under the mark's name, and a mark name that would leave the
// folder copies nothing.
#include <QDir>
#include <QFile>
#include <QImage>

#include "CompWindowTestSupport.h"
#include "VeskMemberModel.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_window_test;

class CompMemberModelApplyTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    picture = root.path() + QStringLiteral("/Lintel.png");
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    memberModel.setName(QStringLiteral("Lintel"));
    memberModel.setMemberBitmap(picture);
    memberModel.setSaveBitmap(true);
    ASSERT_FALSE(Settings()->lastDataPath().isEmpty());
  }
  QString picture;
  VeskMemberModelClass memberModel{nullptr};
};

TEST_F(CompMemberModelApplyTest, ThePictureIsCopiedUnderTheMarkNameIntoTheJobFolder) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  Editor();
  ASSERT_TRUE(Editor().ApplyMemberModel(&memberModel));
  const QString copy = QDir(Settings()->lastDataPath()).absoluteFilePath(QStringLiteral("B1.png"));
  EXPECT_TRUE(QFile::exists(copy));
  EXPECT_EQ(b1->memberBitmap(), QDir::cleanPath(copy));
  // A model that does not keep its picture points at it.
  memberModel.setSaveBitmap(false);
  ASSERT_TRUE(Editor().ApplyMemberModel(&memberModel));
  EXPECT_EQ(b1->memberBitmap(), picture);
  // A picture that is gone clears the mark's.
  memberModel.setMemberBitmap(root.path() + QStringLiteral("/gone.png"));
  ASSERT_TRUE(Editor().ApplyMemberModel(&memberModel));
  EXPECT_TRUE(b1->memberBitmap().isEmpty());
}

TEST_F(CompMemberModelApplyTest, NamesThatLeaveTheirFolderWriteNothing) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  Editor();
  // An imported mark named to climb out of the job folder.
  b1->setMarkName(QStringLiteral("../outside"));
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(Editor().ApplyMemberModel(&memberModel));
  EXPECT_FALSE(QFile::exists(QDir(Settings()->lastDataPath()).absoluteFilePath(QStringLiteral("../outside.png"))));
  EXPECT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_TRUE(b1->memberBitmap().isEmpty());
  // A model whose name is a path is not read at all.
  b1->setMarkName(QStringLiteral("B1"));
  memberModel.setName(QStringLiteral("../../Lintel"));
  EXPECT_FALSE(Editor().ApplyMemberModel(&memberModel));
}

}  // namespace
