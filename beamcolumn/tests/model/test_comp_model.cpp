// The beam/column model: its members, frame models and files.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "CompModelTestSupport.h"
#include "VeskCompModelSystemData.h"
#include "VeskCompReadModel.h"
#include "VeskReadObject.h"

using namespace comp_model_test;

// A frame model's number is worked out from the names in use: a new one takes the lowest number
// free for its kind. With f2 removed, 1 and 3 are in use, so the next model is number 2 and not 4.
TEST_F(CompModelTest, FrameModelsOfAKindAreNumberedAndAFreedNumberIsTakenAgain) {
  auto* f1 = model->CreateAndAddFrameModel(fmt_SpaceGass);
  auto* f2 = model->CreateAndAddFrameModel(fmt_SpaceGass);
  auto* f3 = model->CreateAndAddFrameModel(fmt_SpaceGass);
  ASSERT_TRUE(f1 && f2 && f3);
  EXPECT_EQ(f1->name(), QStringLiteral("SpaceGass model 1"));
  EXPECT_EQ(f3->name(), QStringLiteral("SpaceGass model 3"));
  EXPECT_EQ(f3->number(), 3);
  EXPECT_EQ(f3->modelType(), fmt_SpaceGass);
  model->RemoveFrameModel(f2);
  EXPECT_EQ(model->CreateAndAddFrameModel(fmt_SpaceGass)->name(), QStringLiteral("SpaceGass model 2"));
  // Names compare without case.
  f1->setName(QStringLiteral("multiframe model 1"));
  // The name alone reserves a number. f1 was made as a SpaceGass model, but under its new name it
  // takes number 1 of the MultiFrame names, so the first real MultiFrame model is number 2.
  EXPECT_EQ(model->CreateAndAddFrameModel(fmt_MultiFrame)->name(), QStringLiteral("MultiFrame model 2"));
  EXPECT_EQ(model->CreateAndAddFrameModel(fmt_None), nullptr);
  // Three made, one removed and two made again give 3 - 1 + 2 = 4. The call with fmt_None gives
  // null and adds nothing to the list.
  EXPECT_EQ(model->numberOfFrameModels(), 4);
}

// The two counts differ on purpose: numberOfMembers() takes in frame members,
// numberOfCompMembers() does not. Of F1, F1~G1 and B1, only the last two count here.
TEST_F(CompModelTest, CountsAndFirstMemberLeaveFrameMembersOut) {
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  VeskCompMemberClass* taken = Add(QStringLiteral("F1~G1"), mt_CompFrameAltGeo, frame);
  Add(QStringLiteral("B1"));
  // Types 0 and 3 count, type 4 does not.
  EXPECT_EQ(model->numberOfCompMembers(), 2);
  // F1 stands first in the member list but is passed over, so the first member is the one taken
  // from the frame.
  EXPECT_EQ(model->GetFirstCompMember(), taken);
  EXPECT_EQ(model->spansUsed(frame), QString());

  // A deleted member neither becomes current nor joins the member list.
  VeskCompMemberClass* current = model->GetCompMember(3);
  // The argument true puts the new member among the deleted ones, which are numbered on their own:
  // it is number 1 there while three live members exist. Its input index still comes after that of
  // the live member B1.
  VeskCompMemberClass* deleted = model->CreateAndAddCompMember(true);
  EXPECT_EQ(model->currentMember(), current);
  EXPECT_EQ(model->numberOfMembers(), 3);
  EXPECT_EQ(model->numberOfDeletedMembers(), 1);
  EXPECT_EQ(deleted->number(), 1);
  EXPECT_GT(deleted->inputIndex(), current->inputIndex());
}

TEST_F(CompModelTest, AFileKeepsFrameModelsWhileTheUDLoadsComeFromTheLoadModule) {
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"));
  frame->setMemberType(mt_CompFrame);
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_MicroStran);
  frame->setFrameModel(fm);
  // A span between two points brings its end nodes with it, which is why the model read back is
  // expected to hold 2 nodes.
  fm->CreateAndAddMemberSpan(At(0), At(3000));
  model->CreateAndAddMemberUDLoad(QStringLiteral("L1"), QStringLiteral("Floor"));

  model->RenumberComponents();
  auto back = beamcolumn_test::ReadBack<VeskCompModelClass>(*model);
  ASSERT_TRUE(back);
  // The parent is set before FixUp runs, as in the other read-back tests. After it the member must
  // point at the frame model of the new model, not at one of the model that was written.
  back->setParent(&job);
  back->FixUp();
  ASSERT_EQ(back->numberOfFrameModels(), 1);
  EXPECT_EQ(back->GetFrameModel(1)->name(), QStringLiteral("MicroStran model 1"));
  EXPECT_EQ(back->GetFrameModel(1)->numberOfNodes(), 2);
  EXPECT_EQ(back->GetCompMember(1)->frameModel(), back->GetFrameModel(1));
  // The file leaves the UD load out although the model had one when it was written; the snapshot
  // below carries it, so the two ways of copying a model are not interchangeable.
  EXPECT_EQ(back->numberOfMemberUDLoads(), 0);

  // A snapshot keeps them.
  auto copy = beamcolumn_test::SnapshotCopy<VeskCompModelClass>(*model, &job);
  EXPECT_EQ(copy->numberOfMemberUDLoads(), 1);
  EXPECT_EQ(copy->numberOfFrameModels(), 1);
}

TEST_F(CompModelTest, TwoMembersSaveAsAModelFileAndLoadBackTheSame) {
  auto b1 = member_core_test::BuildB1(model.get());
  auto b2 = member_core_test::BuildB2(model.get());
  model->AddMember(std::move(b1));
  model->AddMember(std::move(b2));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString job = dir.filePath(QStringLiteral("Job1"));
  model->SaveToFile(job, nullptr);
  ASSERT_TRUE(QFile::exists(job + QStringLiteral(".3NBM")));

  auto reader = LoadModelFile(job + QStringLiteral(".3NBM"), &VeskMakeReader<VeskCompReadModelClass>);
  ASSERT_TRUE(reader);
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  ASSERT_TRUE(top && top->IsA(VeskCompModelClass::StaticClassInfo()));
  auto* back = static_cast<VeskCompModelClass*>(top.get());
  // The fixture's job needs "this->" here, because the local file name of the same name hides it.
  back->setParent(&this->job);
  back->FixUp();
  ASSERT_EQ(back->numberOfMembers(), 2);
  EXPECT_EQ(back->GetCompMember(2)->GetNumberOfMemberXYSpans(true), 2);
  // Both models are renumbered before their XML is compared, so that the texts start from the same
  // numbering and a difference means lost or changed data.
  model->RenumberComponents();
  back->RenumberComponents();
  // The current member is settled by the loader, not by the file.
  for (int i = 1; i <= 2; ++i)
    EXPECT_EQ(beamcolumn_test::ToXML(*back->GetMember(i)), beamcolumn_test::ToXML(*model->GetMember(i))) << i;
}

// Each column restraint read from a file once redrew every member read
// before it: the model is redrawn once, when the file has been read, and a
// new column restraint redraws its own member.
TEST_F(CompModelTest, WhileAModelIsReadItIsRedrawnOnceAtTheEnd) {
  for (const char* mark : {"B1", "B2", "B3"}) Add(QString::fromLatin1(mark))->CreateAndAddRestraint(TPoint3D{}, 3);
  auto flags = [](const VeskCompModelClass& m) {
    std::vector<bool> f;
    for (int i = 1; i <= m.numberOfMembers(); ++i)
      f.push_back(m.GetCompMember(i)->GetMemberXYSpan(true, 1)->objectData.UpdateGLDisplayList);
    return f;
  };
  // Making the members and restraints may have set the flags, so they are cleared first. A flag
  // seen set afterwards then comes from the calls under test.
  for (int i = 1; i <= 3; ++i) model->GetCompMember(i)->GetMemberXYSpan(true, 1)->objectData.UpdateGLDisplayList = false;
  model->BeginReading();
  model->SetToRedraw();
  model->SetToRedraw();
  // Between BeginReading and EndReading a redraw request is only remembered: after two requests
  // each flag is still false, and EndReading then sets all three.
  EXPECT_EQ(flags(*model), std::vector<bool>(3, false));
  model->EndReading();
  EXPECT_EQ(flags(*model), std::vector<bool>(3, true));
  // A file read ends in the same state.
  QTemporaryDir dir;
  model->SaveToFile(dir.filePath(QStringLiteral("Job")), nullptr);
  auto reader = LoadModelFile(dir.filePath(QStringLiteral("Job.3NBM")), &VeskMakeReader<VeskCompReadModelClass>);
  ASSERT_TRUE(reader);
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  ASSERT_TRUE(top && top->IsA(VeskCompModelClass::StaticClassInfo()));
  EXPECT_EQ(flags(*static_cast<VeskCompModelClass*>(top.get())), std::vector<bool>(3, true));
  // A column restraint made later redraws its own member only.
  for (int i = 1; i <= 3; ++i) model->GetCompMember(i)->GetMemberXYSpan(true, 1)->objectData.UpdateGLDisplayList = false;
  model->GetCompMember(2)->CreateAndAddRestraint(TPoint3D{2000, 0, 0}, 4);
  EXPECT_EQ(flags(*model), (std::vector<bool>{false, true, false}));
}

TEST_F(CompModelTest, AModelFileOfANewerProgramIsRefused) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("New.3NBM"));
  QString text = beamcolumn_test::ToXML(*model);
  // One above the newest known version is the smallest number that must be refused, so the test
  // keeps to the bound when the version table grows.
  text.replace(QRegularExpression(QStringLiteral("VersionNumber=\"\\d+\"")),
               QStringLiteral("VersionNumber=\"%1\"").arg(ModelVersionTable::Newest + 1));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // size() counts 16-bit units, so the number of bytes is twice that. The file is closed before
  // the load so that no bytes are still in the buffer.
  f.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  f.close();
  EXPECT_THROW(LoadModelFile(file, &VeskMakeReader<VeskCompReadModelClass>), EWrongVersionNumberException);
}

TEST_F(CompModelTest, SettingsWriteOnlyWhatDiffersAndReadAnyCase) {
  auto* settings = model->compModelSystemData();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(beamcolumn_test::Attributes(*settings).keys().filter(QStringLiteral("Deflection")).isEmpty());
  // 4500 is already the constructor's value for this limit, so setting it writes no attribute,
  // while 6000 for the other limit differs and is written.
  settings->setDeflectionSpanLimitT(4500);
  settings->setDeflectionSpanLimit(6000);
  const auto written = beamcolumn_test::Attributes(*settings);
  EXPECT_EQ(written.value(QStringLiteral("DeflectionSpanLimit")), QStringLiteral("6000"));
  for (const char* name : {"DeflectionSpanLimitT", "LiveLoadDeflectionOnly", "ApplyLoadSharing"})
    EXPECT_FALSE(written.contains(QString::fromLatin1(name))) << name;

  VeskCompModelSystemDataClass read(nullptr);
  read.RestoreAttribute(QStringLiteral("deflectionspanlimits"), QStringLiteral("7000"));
  read.RestoreAttribute(QStringLiteral("applyloadsharing"), QStringLiteral("0"));
  EXPECT_EQ(read.deflectionSpanLimitS(), 7000);
  EXPECT_FALSE(read.applyLoadSharing());
  // Not read: the constructor's defaults.
  EXPECT_EQ(read.deflectionSpanLimitT(), 4500);
  EXPECT_TRUE(read.liveLoadDeflectionOnlyC());
}
