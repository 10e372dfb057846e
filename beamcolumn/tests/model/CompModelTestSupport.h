#pragma once
// What the model tests share: a model under the test job, members built
// into it by mark, a load model stand-in and the recorded messages.
#include <QTemporaryDir>
#include <memory>

#include "../member/core/MemberCoreTestSupport.h"
#include "VeskCompLoadModelInterface.h"
#include "VeskCompModel.h"
#include "VeskMessages.h"

namespace comp_model_test {

using member_core_test::At;

class CompModelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  void SetUp() override {
    model = std::make_unique<VeskCompModelClass>(&job);
    messages.clear();
    InstallVeskMessageService(&messages);
  }
  void TearDown() override { InstallVeskMessageService(nullptr); }

  // A member of one span 0..4,200 on two pins, with the given mark and type.
  VeskCompMemberClass* Add(const QString& mark, MemberTypeSet type = mt_Comp, VeskMemberClass* source = nullptr) {
    VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
    m->setMarkName(mark);
    m->setMemberType(type);
    if (source) m->setSourceMember(source);
    m->setBM_lengthXAxis(QStringLiteral("4200"));
    m->CreateAndAddMemberSpan(true, At(0), At(4200));
    m->CreateAndAddMemberSupport(true, At(0));
    m->CreateAndAddMemberSupport(true, At(4200));
    return m;
  }
  // A point load on the member whose magnitude refers to other marks.
  static VeskCompMemberLoadClass* Takes(VeskCompMemberClass* m, const QString& magnitude) {
    VeskCompMemberLoadClass* l = m->memberLoadsX()->CreateAndAddMemberLoad();
    l->setLoadType(QStringLiteral("P"));
    l->setMagnitude(magnitude);
    return l;
  }
  QStringList Marks() const {
    QStringList marks;
    for (int i = 1; i <= model->numberOfMembers(); ++i) marks << model->GetMember(i)->markName();
    return marks;
  }

  beamcolumn_test::TestCompJobClass job;
  std::unique_ptr<VeskCompModelClass> model;
  VeskHeadlessMessageService messages;
};

// A load module member with its dead-load total and live loads.
struct FakeLoadMember : IVeskLoadMember {
  QString mark, description, type = QStringLiteral("U"), liveAdd;
  double deadSum = 0;
  struct Live {
    QString magnitude, location;
    bool apply = false;
  };
  std::vector<Live> live;
  QString loadMemberMark() const override { return mark; }
  QString loadMemberDescription() const override { return description; }
  QString loadType() const override { return type; }
  double deadLoadMagnitudeSum() const override { return deadSum; }
  QString liveLoadAdd() const override { return liveAdd; }
  int numberOfLiveLoads() const override { return int(live.size()); }
  QString liveLoadMagnitude(int i) const override { return live[size_t(i - 1)].magnitude; }
  QString liveLoadLocation(int i) const override { return live[size_t(i - 1)].location; }
  bool liveLoadApplyLocation(int i) const override { return live[size_t(i - 1)].apply; }
};

// The load model stand-in, a module model as the job model hands it over.
class FakeLoadModel : public VeskCommonBaseModelClass, public IVeskLoadModel {
 public:
  FakeLoadModel() : VeskCommonBaseModelClass(nullptr) {}
  int numberOfLoadMembers() const override { return int(members.size()); }
  const IVeskLoadMember* GetLoadMember(int i) const override { return &members[size_t(i - 1)]; }
  std::vector<FakeLoadMember> members;
};

}  // namespace comp_model_test
