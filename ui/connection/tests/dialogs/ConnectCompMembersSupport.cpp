#include "ConnectCompMembersSupport.h"

#include "CompExampleBeams.h"
#include "MemberLoadSteps.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"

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

VeskCompMemberClass* CompMemberOf(VeskModelClass& job, const char* mark) {
  VeskCommonBaseModelClass* comp = job.compModel();
  return comp ? dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QLatin1String(mark))) : nullptr;
}

int SelectedSpanOf(VeskCompMemberClass* m) {
  for (int i = 1; m && i <= m->numberOfMemberSpans(); ++i)
    if (m->GetMemberSpan(i)->selected()) return i;
  return 0;
}

int SelectedReactionOf(VeskCompMemberClass* m) {
  for (int i = 1; m && i <= m->numberOfMemberSupports(); ++i)
    if (m->GetMemberSupport(i)->selected()) return m->GetSupportNumber(i);
  return 0;
}

void SelectInViewer(VeskCompMemberClass* m, int span, int reaction) {
  if (!m) return;
  m->SetSpansSelected(false);
  m->SetSupportsSelected(false);
  m->SetSpanSelected(true, span);
  m->SetSupportSelected(true, m->GetSupportIndex(reaction));
}
