/*
 * Fills a job's beam/column model with members, loads and a frame, and reads selections and saved
 * bytes back for the connection tests. The functions cast the model the job returns to its
 * concrete class; without one the builders give false and the readers give null, zero or an empty
 * result. CompMemberOf turns a mark into a member for the load, support and frame-placing
 * functions, so the mark has to be in the model first. AddPortalFrameModel starts from the two
 * members AddSteelCompMembers makes, and the node functions all work on frame model 1.
 */
#include "ConnectCompMembersSupport.h"

#include "CompExampleBeams.h"
#include "MemberLoadSteps.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "road/CompRoadSteelMark.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskStream.h"

void RegisterCompForConnectTests() { RegisterBeamColumnClasses(); }

// Gives false as well when one of the beams cannot be added; a beam added before it then stays in
// the model.
bool AddSteelCompMembers(VeskModelClass& job, const VeskSystemDataClass* settings) {
  auto* comp = dynamic_cast<VeskCompModelClass*>(job.compModel());
  if (!comp) return false;
  const comp_example::ExampleBeam members[] = {
      {"B1", "Portal rafter", smt_Steel, 6000, 3.0, 2.0, "Universal Beams", "410UB59.7", "300"},
      {"C1", "Portal column", smt_Steel, 4000, 3.0, 2.0, "Universal Columns", "310UC118", "300"},
  };
  // The members are gathered here and marked as calculated in a second loop, once both are in the
  // model. Marked inside the first loop, B1 would lose its state when C1 is added.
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

// R1 is made before C1 because C1's load refers to it. Unlike AddSteelCompMembers, nothing here
// sets the calculated state.
bool AddRoadPortalMarks(VeskModelClass& job, VeskSystemDataClass* settings) {
  auto* comp = dynamic_cast<VeskCompModelClass*>(job.compModel());
  if (!comp) return false;
  VeskCompMemberClass* r1 =
      comp_road::AddSteelMark(*comp, settings, QStringLiteral("R1"), false, 4000, "Universal Beams", "250UB25.7");
  comp_road::AddLoad(*r1, "A", "U", QStringLiteral("1.49"), QStringLiteral("0"));
  comp_road::AddLoad(*r1, "2", "U", QStringLiteral("1.57"), QStringLiteral("0"));
  VeskCompMemberClass* c1 =
      comp_road::AddSteelMark(*comp, settings, QStringLiteral("C1"), true, 6000, "Universal Columns", "310UC96.8");
  // The magnitude is a reference instead of a number: it names reaction 2 of mark R1.
  comp_road::AddLoad(*c1, "A", "A", QStringLiteral("R>2R1"), QStringLiteral("0"));
  // It stands on the settings' default base plate.
  if (!c1->axialMemberSupport() || !c1->axialMemberSupport()->basePlateMaterialData()) return false;
  c1->axialMemberSupport()->basePlateMaterialData()->UpdateDefaultMaterialData(settings);
  // Comes after the defaults are loaded, so that it works on the new plate data.
  c1->axialMemberSupport()->basePlateMaterialData()->FixUp();
  comp->SetModified();
  return true;
}

// Deleting needs only the common base model, so there is no cast here. False means either no model
// or no member of that mark.
bool DeleteCompMark(VeskModelClass& job, const char* mark) {
  VeskCommonBaseModelClass* comp = job.compModel();
  VeskMemberClass* m = comp ? comp->GetMemberByMarkName(QLatin1String(mark)) : nullptr;
  if (!m) return false;
  comp->DeleteMember(m, false);
  return true;
}

bool AddCompLoad(VeskModelClass& job, const char* mark, const char* loadCase, const char* type,
                 const QString& magnitude) {
  VeskCompMemberClass* m = CompMemberOf(job, mark);
  if (!m) return false;
  comp_road::AddLoad(*m, loadCase, type, magnitude);
  return true;
}

// A missing model, an unknown mark and a member of another class all end as null, since
// dynamic_cast passes null through.
VeskCompMemberClass* CompMemberOf(VeskModelClass& job, const char* mark) {
  VeskCommonBaseModelClass* comp = job.compModel();
  return comp ? dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(QLatin1String(mark))) : nullptr;
}

// The loop condition tests the pointer too, so a null member gives 0. Spans count from 1, which
// keeps 0 free for none.
int SelectedSpanOf(VeskCompMemberClass* m) {
  for (int i = 1; m && i <= m->numberOfMemberSpans(); ++i)
    if (m->GetMemberSpan(i)->selected()) return i;
  return 0;
}

// The loop runs over support positions, but the result is the reaction number GetSupportNumber
// gives for that position. SelectInViewer converts the other way.
int SelectedReactionOf(VeskCompMemberClass* m) {
  for (int i = 1; m && i <= m->numberOfMemberSupports(); ++i)
    if (m->GetMemberSupport(i)->selected()) return m->GetSupportNumber(i);
  return 0;
}

void SelectInViewer(VeskCompMemberClass* m, int span, int reaction) {
  if (!m) return;
  // Both selections are cleared first, or an earlier span or support would stay selected beside
  // the new one.
  m->SetSpansSelected(false);
  m->SetSupportsSelected(false);
  m->SetSpanSelected(true, span);
  m->SetSupportSelected(true, m->GetSupportIndex(reaction));
}

bool AddPortalFrameModel(VeskModelClass& job, const VeskSystemDataClass* settings) {
  if (!AddSteelCompMembers(job, settings)) return false;
  // Needs no null check: AddSteelCompMembers has just succeeded, which it does only with this
  // class of model.
  auto* comp = dynamic_cast<VeskCompModelClass*>(job.compModel());
  VeskCompFrameModelClass* frame = comp->CreateAndAddFrameModel(fmt_SpaceGass);
  frame->setName(QStringLiteral("Portal"));
  // The three nodes share the origin. Members are placed by node name, so the coordinates play no
  // part in it.
  for (const char* name : {"N1", "N2", "N3"}) frame->CreateAndAddNode({0, 0, 0})->setName(QLatin1String(name));
  // The column stands on N1 and carries the knee N2; the rafter runs from
  // the knee to N3. Each is designed on a member of the frame, which holds
  // its section as an import leaves it.
  const auto place = [&](const char* mark, const char* first, const char* second) {
    VeskCompMemberClass* m = CompMemberOf(job, mark);
    VeskCompMemberClass* source = comp->CreateAndAddCompMember(false);
    source->setMemberType(mt_CompFrame);
    source->setFrameModel(frame);
    // The section goes from the designed member to the new frame member, before the designed
    // member is pointed at it as its source.
    m->materialData()->PastePropertiesTo(source->materialData(), true);
    m->setMemberType(mt_CompFrameAltGeo);
    m->setSourceMember(source);
    // Support 1 takes the first name and support 2 the second, so C1's support 2 and B1's support
    // 1 both name N2.
    m->GetMemberSupport(1)->setGridNode(QLatin1String(first));
    m->GetMemberSupport(2)->setGridNode(QLatin1String(second));
    // Placing asks for a calculation again: designed as before.
    m->setCalculated(true);
    m->setCalculationStatus(cst_CalculationPass);
  };
  place("C1", "N1", "N2");
  place("B1", "N2", "N3");
  // Checked after placing, so that a member left without its steel section fails here and not
  // later in a test.
  for (const char* mark : {"B1", "C1"})
    if (!CompMemberOf(job, mark)->hasSteel()) return false;
  return true;
}

// Each node's flag is written either way, so an earlier selection goes and an empty list deselects
// every node.
void SelectFrameNodes(VeskModelClass& job, const QStringList& names) {
  auto* comp = dynamic_cast<VeskCompModelClass*>(job.compModel());
  VeskCompFrameModelClass* frame = comp ? comp->GetFrameModel(1) : nullptr;
  for (int i = 1; frame && i <= frame->numberOfNodes(); ++i)
    frame->GetNode(i)->setSelected(names.contains(frame->GetNode(i)->name()));
}

// The X and Y supports are separate objects, and both are freed. One that does not exist is passed
// over.
void SetCompSupportFree(VeskModelClass& job, const char* mark, int support) {
  if (VeskCompMemberClass* m = CompMemberOf(job, mark))
    for (bool x : {true, false})
      if (VeskCompMemberSupportClass* s = m->GetMemberXYSupport(x, support)) s->setSupportType(mst_Free);
}

// Without a frame model the stream stays empty, and two such results compare equal.
QByteArray FrameModelBytes(VeskModelClass& job) {
  auto* comp = dynamic_cast<VeskCompModelClass*>(job.compModel());
  VeskCompFrameModelClass* frame = comp ? comp->GetFrameModel(1) : nullptr;
  VeskMemoryStream stream;
  if (frame) frame->SaveIt(stream);
  return stream.data();
}

namespace {
VeskCompFrameModelClass* FirstFrameModel(VeskModelClass& job) {
  auto* comp = dynamic_cast<VeskCompModelClass*>(job.compModel());
  return comp ? comp->GetFrameModel(1) : nullptr;
}
}  // namespace

void AddFrameNode(VeskModelClass& job, const char* name) {
  if (VeskCompFrameModelClass* frame = FirstFrameModel(job)) frame->CreateAndAddNode({0, 0, 0})->setName(QLatin1String(name));
}

// Zero stands for a missing frame model as well as for an unknown node name.
int FrameNodePick(VeskModelClass& job, const char* name) {
  VeskCompFrameModelClass* frame = FirstFrameModel(job);
  VeskCompFrameNodeClass* node = frame ? frame->GetNodeByName(QLatin1String(name)) : nullptr;
  return node ? int(node->displayListName()) : 0;
}

QStringList SelectedFrameNodes(VeskModelClass& job) {
  QStringList names;
  VeskCompFrameModelClass* frame = FirstFrameModel(job);
  for (int i = 1; frame && i <= frame->numberOfNodes(); ++i)
    if (frame->GetNode(i)->selected()) names << frame->GetNode(i)->name();
  return names;
}
