#include "ConnectCompMembersSupport.h"

#include "CompExampleBeams.h"
#include "MemberLoadSteps.h"
#include "VeskBeamColumnRegistration.h"

void RegisterCompForConnectTests() { RegisterBeamColumnClasses(); }

bool AddSteelCompMembers(VeskModelClass& job, const VeskSystemDataClass* settings) {
  auto* comp = dynamic_cast<VeskCompModelClass*>(job.compModel());
  if (!comp) return false;
  const comp_example::ExampleBeam members[] = {
      {"B1", "Portal rafter", smt_Steel, 6000, 3.0, 2.0, "Universal Beams", "410UB59.7", "300"},
      {"C1", "Portal column", smt_Steel, 4000, 3.0, 2.0, "Universal Columns", "310UC118", "300"},
  };
  std::vector<VeskCompMemberClass*> added;
  for (const auto& m : members)
    if (VeskCompMemberClass* each = comp_example::AddExampleBeam(*comp, m, settings))
      added.push_back(each);
    else
      return false;
  // Adding a mark asks the others to be calculated again; the headings
  // the combinations apply are taken as a calculation takes them.
  for (VeskCompMemberClass* each : added) {
    RefreshStoredLoadCases(*each->LCCollectionX(), *each, lat_XAxis);
    each->setCalculated(true);
    each->setCalculationStatus(cst_CalculationPass);
  }
  return true;
}
