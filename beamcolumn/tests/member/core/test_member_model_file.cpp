// Members that pass their checks, saved in a module model's file, read back
// and written again unchanged.
#include <QTemporaryDir>

#include "MemberChecksTestSupport.h"
#include "VeskReadObject.h"

using namespace member_checks_test;

TEST_F(MemberChecksTest, ValidMembersSurviveTheModelFileByteForByte) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ChecksModelClass model(&job);
  model.Add(ValidB1(&model));
  model.Add(ValidB2(&model));
  for (int i = 1; i <= 2; ++i) {
    auto* m = static_cast<VeskCompMemberClass*>(model.GetMember(i));
    ASSERT_TRUE(ValidateCompMemberInput(nullptr, *m, nullptr, true, false, false, false, true))
        << LastShown().toStdString();
  }
  // Edited long ago: reading the file is no edit of the marks.
  for (int i = 1; i <= 2; ++i) model.GetMember(i)->memberData.DateEdited = 45000.25;
  model.FixUp();  // as a model read from its file is
  const QByteArray written = model.SaveToBytes();
  const QString base = dir.path() + QStringLiteral("/Job");
  model.SaveToFile(base, nullptr);

  auto reader = LoadModelFile(base + QStringLiteral(".3TCM"));
  ASSERT_TRUE(reader);
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  ASSERT_TRUE(top && top->IsA(ChecksModelClass::StaticClassInfo()));
  auto* read = static_cast<ChecksModelClass*>(top.get());
  read->setParent(&job);
  read->FixUp();
  ASSERT_EQ(read->numberOfMembers(), 2);
  for (int i = 1; i <= 2; ++i) EXPECT_DOUBLE_EQ(read->GetMember(i)->memberData.DateEdited, 45000.25);
  const QByteArray again = read->SaveToBytes();
  EXPECT_EQ(again, written);
  for (int i = 1; i <= 2; ++i) {
    auto* m = static_cast<VeskCompMemberClass*>(read->GetMember(i));
    SCOPED_TRACE(m->markName().toStdString());
    EXPECT_TRUE(ValidateCompMemberInput(nullptr, *m, nullptr, true, false, false, false, true))
        << LastShown().toStdString();
    // A copy of the member writes what the member writes.
    std::unique_ptr<VeskObjectClass> copy = m->Duplicate(read);
    ASSERT_TRUE(copy);
    EXPECT_EQ(beamcolumn_test::ToXML(*copy), beamcolumn_test::ToXML(*m));
  }
}
