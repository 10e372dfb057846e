// The frame model: headings and combinations, nodes shared by place, file
// attributes and the check whether its source file changed.
#include <QDateTime>
#include <QFile>

#include "CompModelTestSupport.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskExceptions.h"

using namespace comp_model_test;

namespace {
// Names in index order, so comparing the list checks the number and the order of the combinations
// together.
QStringList CombinationNames(const VeskCompFrameModelClass& fm) {
  QStringList names;
  for (int i = 1; i <= fm.numberOfLoadCombinations(); ++i) names << fm.GetLoadCombination(i)->name();
  return names;
}
}  // namespace

// First a new model is checked, then one that starts with 12 combinations and is filled up to 15.
TEST_F(CompModelTest, ANewFrameModelHasTheDefaultHeadingsAndGrowsTo15WithLoadsOff) {
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_MultiFrame);
  QStringList expected{QStringLiteral("DL")};
  for (int i = 2; i <= 15; ++i) expected << QStringLiteral("BC%1").arg(i);
  EXPECT_EQ(CombinationNames(*fm), expected);
  const VeskCompLoadCombinationFactorsClass* dl = fm->LCFactorsCollection()->GetLoadCombinationFactors(1);
  EXPECT_DOUBLE_EQ(dl->deflLimitCan(), 12.5);
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(fm->GetLoadCombination(i)->numberOfFrameLoads(), 0);

  // An older frame model with 12 combinations, the first holding two loads.
  VeskCompFrameModelClass older(model.get());
  older.CreateModel();
  older.GetLoadCombination(1)->CreateAndAddFrameLoad()->setName(QStringLiteral("G"));
  VeskCompFrameLoadClass* q = older.GetLoadCombination(1)->CreateAndAddFrameLoad();
  q->setName(QStringLiteral("Q"));
  // Switched on here so that the added combinations, where it must be off, show a real change.
  q->setApply(true);
  q->setLoadType(flt_Result);
  // A model read with only 12 combinations, the first holding those loads.
  VeskCompFrameModelClass grown(model.get());
  // The headings have to exist before the loop, which takes the combination names from them.
  grown.LCFactorsCollection()->SetDefaultsLC();
  for (int i = 1; i <= 12; ++i) {
    VeskCompFrameLoadCombinationClass* c = grown.CreateAndAddLoadCombination();
    c->setName(grown.LCFactorsCollection()->GetLoadCombinationFactors(i)->name());
    // Only the first combination receives G and Q; 2 to 12 stay without loads.
    if (i == 1) older.GetLoadCombination(1)->PastePropertiesTo(c, true);
  }
  grown.AdjustNumberOfLoadCombinations();
  ASSERT_EQ(grown.numberOfLoadCombinations(), 15);
  // The list counts from 0, so this skips the first 12 names and leaves those of combinations 13
  // to 15.
  EXPECT_EQ(CombinationNames(grown).mid(12), (QStringList{"BC13", "BC14", "BC15"}));
  for (int i = 13; i <= 15; ++i) {
    const VeskCompFrameLoadCombinationClass* c = grown.GetLoadCombination(i);
    // The added combinations carry the two loads of the first one, not the empty list of the
    // twelfth. Name and load type come along, but apply is turned off.
    ASSERT_EQ(c->numberOfFrameLoads(), 2);
    EXPECT_EQ(c->GetFrameLoad(2)->name(), QStringLiteral("Q"));
    EXPECT_EQ(c->GetFrameLoad(2)->loadType(), flt_Result);
    EXPECT_FALSE(c->GetFrameLoad(2)->apply());
  }
}

TEST_F(CompModelTest, FrameNodesWithinHalfAMillimetreAreShared) {
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_SpaceGass);
  fm->CreateAndAddMemberSpan(At(0), At(3000));
  // 0.5 rounds (halves to even) to 0: the same node; 0.6 rounds to 1.
  VeskCompFrameMemberSpanClass* b = fm->CreateAndAddMemberSpan(At(3000.5), At(6000));
  // Two separate spans would have four nodes. The start at 3000.5 finds the node at 3000, so only
  // 6000 is new.
  EXPECT_EQ(fm->numberOfNodes(), 3);
  EXPECT_EQ(b->INode(), fm->GetNode(2));
  fm->CreateAndAddMemberSpan(At(6000.6), At(9000));
  // 6000.6 is too far from 6000 to share its node, so this span adds two.
  EXPECT_EQ(fm->numberOfNodes(), 5);

  b->setName(QStringLiteral("12A"));
  // The name is found regardless of case.
  EXPECT_EQ(fm->GetMemberSpanByName(QStringLiteral("12a")), b);
  // Numbering starts at 1, and a number outside the list gives null rather than an exception.
  EXPECT_EQ(fm->GetMemberSpan(0), nullptr);
  EXPECT_EQ(fm->GetNode(99), nullptr);

  // A copy leaves out the source's nodes no span uses.
  fm->CreateAndAddNode(At(20000));
  VeskCompFrameModelClass copy(model.get());
  fm->PastePropertiesTo(&copy, true);
  // The added node at 20000 was a sixth one. Copying drops it from the source as well, so both
  // models end with five.
  EXPECT_EQ(fm->numberOfNodes(), 5);
  EXPECT_EQ(copy.numberOfNodes(), 5);
  EXPECT_EQ(copy.numberOfMemberSpans(), 3);
}

// Attributes at their defaults are left out of the file, so a new frame model must write none of
// those listed.
TEST_F(CompModelTest, AFrameModelWritesOnlyWhatDiffersAndRefusesAnUnknownKind) {
  VeskCompFrameModelClass fm(nullptr);
  const auto plain = beamcolumn_test::Attributes(fm);
  for (const char* own : {"SourceFile", "ModelType", "FrameCreepFactor", "ShowDrawing", "PrintToComps"})
    EXPECT_FALSE(plain.contains(QString::fromLatin1(own))) << own;
  // Within 1e-6 a creep factor is unchanged and marks nothing.
  fm.ReSetModified();
  // The difference is 5e-7, so the setter keeps the old value entirely instead of storing the new
  // one without a mark.
  fm.setFrameCreepFactor(1.0000005);
  EXPECT_DOUBLE_EQ(fm.frameCreepFactor(), 1.0);
  EXPECT_FALSE(fm.modified());

  fm.setModelType(fmt_SpaceGass);
  fm.setViewFlag(fvf_ShowNodeResultsZ, false);
  const auto written = beamcolumn_test::Attributes(fm);
  EXPECT_EQ(written.value(QStringLiteral("ModelType")), QStringLiteral("fmt_SpaceGass"));
  EXPECT_EQ(written.value(QStringLiteral("ShowNodeResultsZ")), QStringLiteral("0"));

  VeskCompFrameModelClass read(nullptr);
  // Neither the attribute name nor the enumeration text depends on case.
  read.RestoreAttribute(QStringLiteral("modeltype"), QStringLiteral("FMT_MICROSTRAN"));
  EXPECT_EQ(read.modelType(), fmt_MicroStran);
  // A kind outside the enumeration throws; it does not fall back to a default.
  EXPECT_THROW(read.RestoreAttribute(QStringLiteral("ModelType"), QStringLiteral("fmt_Strand7")), EConvertError);
}

TEST_F(CompModelTest, TheRefreshQueryTurnsAfterMoreThanATenThousandthOfADay) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("frame.txt"));
  QFile file(path);
  // The file stays open through the loop because setFileTime works only on an open file.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("frame");
  const QDateTime read = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0));
  VeskCompFrameModelClass fm(nullptr);
  fm.setSourceFile(path);
  fm.setDateEdited(QDateTimeToDateTime(read));
  // 1e-4 days is 8.64 s: 5 s is the same time, 10 s is a change.
  struct Case {
    int seconds;
    bool refresh;
  } cases[] = {{5, false}, {-5, false}, {10, true}, {-10, true}};
  // In days, 5 s is about 0.000058 and 10 s about 0.000116, on either side of 0.0001. The negative
  // cases show that an older file counts as changed too.
  for (const Case& c : cases) {
    ASSERT_TRUE(file.setFileTime(read.addSecs(c.seconds), QFileDevice::FileModificationTime));
    EXPECT_EQ(fm.GetCalculationRefreshQuery(), c.refresh) << c.seconds;
    EXPECT_EQ(fm.sourceFileChanged(), c.refresh);
  }
  // Closed before removal, since some platforms do not delete an open file.
  file.close();
  QFile::remove(path);
  // A source file that is gone also asks for a refresh and is reported as missing.
  EXPECT_TRUE(fm.GetCalculationRefreshQuery());
  EXPECT_TRUE(fm.sourceFileMissing());

  VeskCompFrameModelClass other(nullptr);
  VeskCompFrameModelClass empty(nullptr);
  // Two models without a source file count as having the same source; a model with one does not
  // match them.
  EXPECT_TRUE(other.HasSameSource(&empty));
  EXPECT_FALSE(other.HasSameSource(&fm));
}
