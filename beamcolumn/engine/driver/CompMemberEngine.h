#pragma once
// The engine a member's calculation, result views and reports ask through
// the member's seam (IVeskCompMemberEngine): the driver, the point-load
// rigid data before validation, the drawing results and the result queries
// of the axis steps. The module's registration installs one.
#include "VeskCompMember.h"

class VeskCompMemberEngineClass : public IVeskCompMemberEngine {
 public:
  void CalculateCompMember(bool full, VeskCompMemberClass& member, VeskSystemDataClass* settings,
                           VeskProgressClass* progress) override;
  void CalculatePointLoadRigidData(VeskCompMemberClass& member, bool xAxis) override;
  void UpdateCompResultEnvelope(VeskCompMemberClass& member) override;
  bool FindCriticalCheckPoint(VeskCompMemberClass& member, ActionTypeSet rt, int lComb, double& distance) override;
  double GetCombinationReaction(VeskCompMemberClass& member, bool xAxis, int lComb, int reactionNumber) override;
  double GetCombinationDeflection(VeskCompMemberClass& member, bool xAxis, int lComb, double distance) override;
};

// The engine the module's registration installs, one per process.
VeskCompMemberEngineClass* InstalledCompMemberEngine();
