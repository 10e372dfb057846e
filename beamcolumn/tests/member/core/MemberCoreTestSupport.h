#pragma once
// What the member tests share: the two members the add operations build
// (B1 timber on one span, B2 steel on two), an engine that records what the
// member asks of it, and a model that takes members.
#include <functional>
#include <memory>
#include <stdexcept>

#include "../../BeamColumnTestSupport.h"
#include "MemberRestraintData.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"

namespace member_core_test {

inline TPoint3D At(double x, double y = 0) { return TPoint3D{float(x), float(y), 0}; }

// B1: one timber span 0-4,200, pinned at both ends, with the default self
// weight and a uniform load "1.5" of case "A".
inline std::unique_ptr<VeskCompMemberClass> BuildB1(VeskObjectClass* parent) {
  auto m = VeskCompMemberClass::CreateMember(parent);
  m->setMarkName(QStringLiteral("B1"));
  // The text is stored as it stands: the spans below are the member's.
  m->compData.BM_lengthXAxis = QStringLiteral("4200");
  m->CreateAndAddMemberSpan(true, At(0), At(4200));
  m->CreateAndAddMemberSupport(true, At(0));
  m->CreateAndAddMemberSupport(true, At(4200));
  m->CreateDefaultLoad();
  VeskCompMemberLoadClass* udl = m->memberLoadsX()->CreateAndAddMemberLoad();
  udl->setLoadCase(QStringLiteral("A"));
  udl->setLoadType(QStringLiteral("U"));
  udl->setMagnitude(QStringLiteral("1.5"));
  return m;
}

// B2: steel spans 0-3,000 and 3,000-7,000 on three pinned supports.
inline std::unique_ptr<VeskCompMemberClass> BuildB2(VeskObjectClass* parent) {
  auto m = VeskCompMemberClass::CreateMember(parent);
  m->setMarkName(QStringLiteral("B2"));
  m->materialData()->setSpanMaterialType(smt_Steel);
  m->compData.BM_lengthXAxis = QStringLiteral("3000 4000");
  m->CreateAndAddMemberSpan(true, At(0), At(3000));
  m->CreateAndAddMemberSpan(true, At(3000), At(7000));
  for (double x : {0.0, 3000.0, 7000.0}) m->CreateAndAddMemberSupport(true, At(x));
  return m;
}

// A member with spans from its X span text only: the setter would also lay
// out every restraint list, which the layout tests do step by step.
inline std::unique_ptr<VeskCompMemberClass> MemberFromSpanText(VeskObjectClass* parent, const QString& text,
                                                               double pitch = 0, bool column = false) {
  auto m = VeskCompMemberClass::CreateMember(parent);
  m->compData.IsColumn = column;
  m->compData.Pitch = pitch;
  m->compData.BM_lengthXAxis = text;
  m->RecalculateSpans(lat_XAxis);
  return m;
}

// An engine that records its calls; a test sets what a calculation does.
class RecordingEngine : public IVeskCompMemberEngine {
 public:
  void CalculateCompMember(bool full, VeskCompMemberClass& member, VeskSystemDataClass*,
                           VeskProgressClass*) override {
    ++calls;
    lastFull = full;
    if (onCalculate) onCalculate(member);
  }
  void CalculatePointLoadRigidData(VeskCompMemberClass&, bool) override {}
  void UpdateCompResultEnvelope(VeskCompMemberClass&) override {}
  bool FindCriticalCheckPoint(VeskCompMemberClass&, ActionTypeSet, int, double& distance) override {
    distance = criticalDistance;
    return hasCritical;
  }
  double GetCombinationReaction(VeskCompMemberClass&, bool, int, int) override { return 0; }
  double GetCombinationDeflection(VeskCompMemberClass&, bool, int, double) override { return 0; }

  int calls = 0;
  bool lastFull = false;
  bool hasCritical = false;
  double criticalDistance = 0;
  std::function<void(VeskCompMemberClass&)> onCalculate;
};

// Installs an engine (none with nullptr) for a test's life and puts the
// one installed before back. The classes are registered first, as the
// registration installs the program's engine once a process: a scope made
// before it would put back none, and every later test would calculate
// without an engine.
class EngineScope {
 public:
  explicit EngineScope(IVeskCompMemberEngine* engine) : p_Previous((RegisterBeamColumnClasses(), CompMemberEngine())) {
    SetCompMemberEngine(engine);
  }
  ~EngineScope() { SetCompMemberEngine(p_Previous); }
  EngineScope(const EngineScope&) = delete;
  EngineScope& operator=(const EngineScope&) = delete;

 private:
  IVeskCompMemberEngine* p_Previous;
};

class MemberCoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  beamcolumn_test::TestCompJobClass job;
};

}  // namespace member_core_test
