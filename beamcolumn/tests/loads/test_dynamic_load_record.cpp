// The getters of an older job's load record.
#include "DynamicLoadData.h"
#include "LoadsTestSupport.h"

namespace dynamic_load_record_test {

TEST(DynamicLoadRecordTest, GettersReadTheRecordAsTheOlderProgramDid) {
  DynamicLoadDataClass r(nullptr);
  // A count of 81 is out of range and reads as 0, not as the nearest allowed count.
  r.DLD.NumOfBaseLoadCases = 81;
  EXPECT_EQ(r.GetNumOfBaseLoadCases(), 0);
  r.DLD.NumOfBaseLoadCases = 3;
  EXPECT_EQ(r.GetNumOfBaseLoadCases(), 3);
  // The getters count from 1 and the arrays from 0, so GetCF(2, 1, ...) reads this entry. Blanks
  // are dropped even inside a number; an empty text is 0 without an error, "x" is 0 with one.
  r.DLD.CombFactors[1].Factors[0] = QStringLiteral(" 1 .5 ");
  r.DLD.CombFactors[1].Factors[1] = QString();
  r.DLD.CombFactors[1].Factors[2] = QStringLiteral("x");
  bool error = false;
  EXPECT_DOUBLE_EQ(r.GetCF(2, 1, error, QStringLiteral("PS1")), 1.5);
  EXPECT_DOUBLE_EQ(r.GetCF(2, 2, error, QStringLiteral("PS1")), 0);
  EXPECT_FALSE(error);
  EXPECT_DOUBLE_EQ(r.GetCF(2, 3, error, QStringLiteral("PS1")), 0);
  EXPECT_TRUE(error);
  r.DLD.LSServiceDeflectionNumber[3] = QStringLiteral("6");
  r.DLD.LSServiceCombFactors[3].DF = QStringLiteral("2");
  EXPECT_EQ(r.GetDefNumInt(4, QStringLiteral("LS1")), 6);
  EXPECT_EQ(r.GetDFstr(4, QStringLiteral("LS1")), QStringLiteral("2"));
  // "PS1" reads DeflectionNumber, which still holds its initial 4 here, not the 6 set for "LS1".
  EXPECT_EQ(r.GetDefNumInt(4, QStringLiteral("PS1")), 4);
  r.DLD.DeflectionNumber[3] = QStringLiteral("a");
  EXPECT_EQ(r.GetDefNumInt(4, QStringLiteral("PS1")), 0);
  EXPECT_EQ(r.GetBaseTyp(99), QString());
}

}  // namespace dynamic_load_record_test
