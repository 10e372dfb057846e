// The footing window calculates the beam/column marks its footings take
// reactions from as it opens: marks among them that cannot be designed stay
// where they are, and the beam/column window, once the user is back in it,
// is still on the mark it showed (its heading, panels and drawing all read
// the model's current mark).
#include "FootWindowTestSupport.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"

namespace {

using namespace foot_window_test;

class FootCompCurrentMark : public FootWindowFixture {
 protected:
  void SetUp() override {
    module_test::RegisterBeamColumnClassesOnce();
    FootWindowFixture::SetUp();
    auto owned = std::make_unique<VeskCompModelClass>(road->model());
    comp = owned.get();
    road->model()->setModuleModel(jm_Comp, std::move(owned));
    for (const char* name : {"R1", "C1", "CB1"}) {
      VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
      m->setMarkName(QLatin1String(name));
      m->compData.BM_lengthXAxis = QStringLiteral("3000");
      m->RecalculateSpans(lat_XAxis);
      // C1 fails its checks, as a column without a material does; none
      // has its restraints defined, so none can be designed.
      m->validateInput = [fails = QLatin1String(name) == QLatin1String("C1")](VeskCompMemberClass&) { return !fails; };
    }
    comp->setCurrentMember(comp->GetMemberByMarkName(QStringLiteral("CB1")));
    comp->setLastMember(comp->currentMember());
    Add(QStringLiteral("F1"));
  }
  VeskCompModelClass* comp = nullptr;
};

TEST_F(FootCompCurrentMark, TheBeamColumnMarksCalculatedForTheFootingsKeepTheirCurrentMark) {
  ASSERT_TRUE(comp->hasMemberToCalculate());
  Editor();
  for (const char* name : {"R1", "C1"})
    EXPECT_FALSE(comp->GetMemberByMarkName(QLatin1String(name))->calculated()) << name << " was calculated and failed";
  ASSERT_TRUE(comp->currentMember());
  EXPECT_EQ(comp->currentMember()->markName(), QStringLiteral("CB1"));
  ASSERT_TRUE(comp->lastMember());
  EXPECT_EQ(comp->lastMember()->markName(), QStringLiteral("CB1"));
}

}  // namespace
