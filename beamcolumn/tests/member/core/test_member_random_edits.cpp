// A job of 1,000 marks on the job road, edited at random as designers edit
// (spans, sections, copes, haunches, crossing data, loads, headings, a
// calculation now and then):
// the records made when first asked for save as the records made up front
// do, and the job saved, opened and saved again writes the same bytes.
#include <gtest/gtest.h>

#include <random>

#include "../../engine/driver/ConcreteBeamBuild.h"
#include "CrossingData.h"
#include "JobRoadMemberSupport.h"
#include "LazyRecords.h"
#include "MemberSpanSteelData.h"
#include "SteelSupportGrade.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"

namespace {

constexpr int kMarks = 1000;

class MemberRandomEditsTest : public job_road_member::JobRoadMemberTest {
 protected:
  // One edit of the script on mark m; the generator picks it.
  void Edit(VeskCompModelClass& comp, VeskCompMemberClass& m, std::mt19937& pick) {
    switch (pick() % 8) {
      case 0:
        m.compData.BM_lengthXAxis = QStringLiteral("%1 %2").arg(2000 + pick() % 4000).arg(2000 + pick() % 4000);
        m.RecalculateSpans(lat_XAxis);
        break;
      case 1: Section(m); break;
      case 2:
        if (VeskCompMemberSpanClass* s = m.GetMemberXYSpan(true, 1)) {
          s->copeLeft()->setApply(true);
          s->copeLeft()->setUserLength(150 + pick() % 200);
        }
        break;
      case 3:
        concrete_beam_build::AddMemberLoad(m, QString::number(1 + pick() % 3), pick() % 2 ? QStringLiteral("U")
                                                                                         : QStringLiteral("P"),
                                           QString::number(0.5 + (pick() % 8) * 0.25), QString::number(pick() % 2000));
        break;
      case 4: {
        VeskCompLoadCombinationFactorsClass* h =
            m.LCFactorsCollection()->GetLoadCombinationFactors(1 + int(pick() % 15));
        h->setDeflRatio(250 + pick() % 200);
        break;
      }
      case 5:
        if (VeskCompMemberSpanClass* s = m.GetMemberXYSpan(true, 1)) {
          s->haunchRight()->setApply(true);
          s->haunchRight()->setUserLength(300 + pick() % 300);
        }
        break;
      case 6:
        if (VeskCompMemberSpanClass* s = m.GetMemberXYSpan(true, 1)) s->crossingData()->setSpacing(300 + pick() % 300);
        break;
      default:
        // A calculation only now and then: it is the slow edit.
        if (pick() % 20 == 0) {
          Section(m);
          ClearInputErrors();
          m.SetToCalculate();
          comp.CalculateMember(nullptr, &m, true, false, &settings, nullptr);
        }
        break;
    }
  }
  // A library steel section on supports bearing on the library's grade.
  void Section(VeskCompMemberClass& m) {
    SteelSupportGradeClass* bearing = job->materialLibraries()->steelCollection()->GetGrade(1);
    for (int i = 1; i <= m.GetNumberOfMemberXYSupports(true); ++i) {
      VeskCompSupportMaterialClass* s = m.GetMemberXYSupport(true, i)->material();
      s->setMaterialType(smt_Steel);
      s->setSteelGrade(bearing);
    }
    VeskCompMaterialDataClass* d = m.materialData();
    d->setSpanMaterialType(smt_Steel);
    d->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("310UB40.4"),
                                       QStringLiteral("300"));
    d->steelData()->FixUp();
  }
};

TEST_F(MemberRandomEditsTest, AThousandMarksEditedAtRandomSaveAsTheRecordsMadeUpFrontDo) {
  VeskCompModelClass* comp = &NewJob(mct_Australia, kMarks);
  std::mt19937 pick(162);
  for (int round = 0; round < 2; ++round)
    for (int i = 1; i <= kMarks; ++i) Edit(*comp, Mark(*comp, i), pick);
  int own = 0;
  for (int i = 1; i <= kMarks; ++i) own += Mark(*comp, i).ownsHeadings();
  // Some marks changed a heading and some did not: both kinds are saved.
  EXPECT_GT(own, 100);
  EXPECT_LT(own, kMarks - 100);

  const QString lazy = Saved();
  lazy_records::MakeEveryRecord(*comp);
  EXPECT_EQ(Saved(), lazy);

  comp = &Reopen();
  ASSERT_EQ(comp->numberOfMembers(), kMarks);
  const QString opened = Saved();
  comp = &Reopen();
  EXPECT_EQ(Saved(), opened);
  lazy_records::MakeEveryRecord(*comp);
  EXPECT_EQ(Saved(), opened);
}

}  // namespace
