/*
 * Takes snapshots of single parts of a beam/column mark or of its model and puts them back on
 * undo. The constructor notes the names of the current mark, span, parts and frame model;
 * SetUndoValue and Reverse both look the objects up afresh from those names, so no pointer has to
 * outlive a rebuild. PartsOf lists the objects of a kind in a fixed order, and the saved streams
 * are matched to them by position. The frame-model list goes its own way through
 * TakeCompFrameModels and PutCompFrameModels, which also record and restore the model each frame
 * mark uses. Kinds outside the table are left to the base command.
 */
#include "VeskCompEditorsCommand.h"

#include <QHash>
#include <QSet>

#include <utility>

#include "CrossingData.h"
#include "CurvedBeamData.h"
#include "FaciaData.h"
#include "LongitudinalBarGroup.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompFastener.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompModel.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompReinforcement.h"
#include "VeskCompTimberReinforcementData.h"
#include "VeskCompWindData.h"
#include "VeskMaterialData.h"
#include "VeskModel.h"

namespace {

// The kinds that snapshot a part of the current mark or of the beam/column
// model, in the order of the command's table.
constexpr int kMemberPartKinds[] = {
    urest_LoadCombinationFactors, urest_LoadCombinationFactorsR, urest_CompCommonDataCollection,
    urest_CompWindData,           urest_CompMemberSpan,          urest_CompMemberHole,
    urest_CompMemberSupport,      urest_TimberData,              urest_SteelData,
    urest_ConcreteData,           urest_FrameModel,              urest_FrameModels,
    urest_TimberDataTreatments,   urest_SteelDataTreatments,     urest_ConcreteDataTreatments,
    urest_CrossingData,           urest_FaciaData,               urest_NaturalFrequency,
    urest_HaunchData,             urest_CopeData,                urest_BearingFastener,
    urest_MaterialData,           urest_CurvedBeamData,          urest_TimberReinforcementData,
    urest_ConcreteReinforcement,  urest_ConcreteBarGroup,
};

// Counts the frame geometry alternative as well, unlike FrameMarksOf, which takes mt_CompFrame
// alone.
bool IsFrameKind(const VeskCompMemberClass& member) {
  const MemberTypeSet kind = member.memberType();
  return kind == mt_CompFrame || kind == mt_CompFrameAltGeo;
}

// The material the kinds of material data work on: the frame mark's own
// (its source's for a frame geometry alternative, as materialData answers),
// the current span's for every other mark.
VeskCompMaterialDataClass* MaterialOf(const VeskCompMemberClass& member, VeskCompMemberSpanClass* span) {
  if (IsFrameKind(member)) return member.materialData();
  return span ? span->materialData() : nullptr;
}

MemberSpanCommonTimberDataClass* TimberOf(VeskCompMaterialDataClass* material) {
  return material ? material->timberData() : nullptr;
}

// The first model of that name wins; an empty name means none was current and finds nothing.
VeskCompFrameModelClass* FrameModelNamed(const VeskCompModelClass* model, const QString& name) {
  if (!model || name.isEmpty()) return nullptr;
  for (int i = 1; i <= model->numberOfFrameModels(); ++i)
    if (VeskCompFrameModelClass* fm = model->GetFrameModel(i); fm && fm->name() == name) return fm;
  return nullptr;
}

// What a command found again by name: the model, the mark (none for a
// model kind without one) and the mark's parts the command names.
struct CompPartsFound {
  // Filled anew for a single SetUndoValue or Reverse call. The last two pointers refer to the
  // command's own fields, so this must not outlive the command.
  VeskCommonBaseModelClass* compModel = nullptr;
  VeskCompMemberClass* member = nullptr;
  VeskCompMemberSpanClass* span = nullptr;
  const VeskCompPartNames* names = nullptr;
  const QString* frameModelName = nullptr;
};

// The objects of a kind, in a fixed order; an empty list when one is missing.
// The frame-model list kind is taken whole by TakeCompFrameModels.
QList<VeskObjectClass*> ModelPartsOf(int kind, const CompPartsFound& found) {
  // The cast is null for a module model of another class. The common data is therefore read
  // through the base pointer, and a frame model then reads as missing.
  auto* compModel = dynamic_cast<VeskCompModelClass*>(found.compModel);
  switch (kind) {
    case urest_CompCommonDataCollection:
      return {found.compModel ? found.compModel->commonDataCollection() : nullptr};
    case urest_FrameModel:
      return {FrameModelNamed(compModel, *found.frameModelName)};
    default:
      return {nullptr};
  }
}

// Needs found.member to be set; PartsOf checks that. The span may be null, and the cases that use
// it then yield a null part.
QList<VeskObjectClass*> MemberPartsOf(int kind, const CompPartsFound& found) {
  QList<VeskObjectClass*> parts;
  // Nulls are added on purpose: PartsOf sees them and gives up the whole list.
  auto take = [&parts](VeskObjectClass* part) { parts << part; };
  VeskCompMemberClass& member = *found.member;
  VeskCompMemberSpanClass* span = found.span;
  VeskCompMaterialDataClass* material = MaterialOf(member, span);
  switch (kind) {
    case urest_LoadCombinationFactors:
      take(member.LCFactorsCollection());
      break;
    case urest_LoadCombinationFactorsR:
      take(member.appliedLCFactorsCollection());
      break;
    case urest_CompWindData:
      take(member.windData());
      break;
    case urest_CompMemberSpan:
      take(span);
      break;
    case urest_CompMemberHole:
      take(found.names->HoleOn(member));
      break;
    case urest_CompMemberSupport:
      take(found.names->SupportOn(member));
      break;
    case urest_BearingFastener: {
      VeskCompMemberBearingClass* bearing = found.names->BearingOn(member);
      take(bearing ? bearing->fastener() : nullptr);
      break;
    }
    case urest_TimberData:
    case urest_TimberDataTreatments:
      take(material ? material->timberData() : nullptr);
      break;
    case urest_SteelData:
    case urest_SteelDataTreatments:
      take(material ? material->steelData() : nullptr);
      break;
    case urest_ConcreteData:
    case urest_ConcreteDataTreatments:
      take(material ? material->concreteData() : nullptr);
      break;
    case urest_CrossingData:
      // A frame mark keeps its crossing data on the mark, other marks on the span, the same split
      // as MaterialOf makes.
      take(IsFrameKind(member) ? member.crossingData() : span ? span->crossingData() : nullptr);
      break;
    case urest_FaciaData:
      take(TimberOf(material) ? TimberOf(material)->faciaData() : nullptr);
      break;
    case urest_NaturalFrequency:
      take(member.naturalFrequencyFactors());
      break;
    case urest_HaunchData:
      // Left before right, here and for the copes: Reverse pairs streams with parts by position,
      // so a changed order would put the left snapshot into the right part.
      take(span ? span->haunchLeft() : nullptr);
      take(span ? span->haunchRight() : nullptr);
      break;
    case urest_CopeData:
      take(span ? span->copeLeft() : nullptr);
      take(span ? span->copeRight() : nullptr);
      break;
    case urest_MaterialData:
      take(material);
      break;
    case urest_CurvedBeamData:
      take(TimberOf(material) ? TimberOf(material)->curvedBeamData() : nullptr);
      break;
    case urest_TimberReinforcementData:
      take(TimberOf(material) ? TimberOf(material)->reinforcementData() : nullptr);
      break;
    case urest_ConcreteReinforcement:
    case urest_ConcreteBarGroup: {
      VeskCompReinforcementClass* reinforcement =
          material && material->concreteData() ? material->concreteData()->reinforcement() : nullptr;
      if (kind == urest_ConcreteReinforcement)
        take(reinforcement);
      else
        take(reinforcement ? reinforcement->currentBarGroup() : nullptr);
      break;
    }
    default:
      take(nullptr);
      break;
  }
  return parts;
}

QList<VeskObjectClass*> PartsOf(int kind, const CompPartsFound& found) {
  QList<VeskObjectClass*> parts;
  // Asked first, because these kinds work with no current mark.
  if (VeskCompEditorsCommand::IsModelPartKind(kind))
    parts = ModelPartsOf(kind, found);
  else if (found.member)
    parts = MemberPartsOf(kind, found);
  // One missing part drops all of them. With a left cope but no right one the list becomes empty,
  // not one long, so nothing is saved or restored by halves.
  if (parts.contains(nullptr)) parts.clear();
  return parts;
}

// These kinds work on the same objects as the plain material data kinds but use the treatment
// streams instead of the full ones.
bool IsTreatmentKind(int kind) {
  return kind == urest_TimberDataTreatments || kind == urest_SteelDataTreatments ||
         kind == urest_ConcreteDataTreatments;
}

VeskCommonBaseModelClass* CompModelOf(VeskObjectClass* jobModel) {
  auto* model = dynamic_cast<VeskModelClass*>(jobModel);
  return model ? model->compModel() : nullptr;
}

}  // namespace

VeskCompMemberClass* FindCompMember(VeskObjectClass* jobModel, const QString& mark) {
  VeskCommonBaseModelClass* comp = CompModelOf(jobModel);
  return comp && !mark.isEmpty() ? dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(mark)) : nullptr;
}

// Decides who does the work: a kind missing from the table gets neither a snapshot nor a restore
// here, just the base command's handling.
bool VeskCompEditorsCommand::IsMemberPartKind(int editorsType) {
  for (int kind : kMemberPartKinds)
    if (kind == editorsType) return true;
  return false;
}

// The kinds named here must also stand in kMemberPartKinds, since SetUndoValue and Reverse test
// that table first.
bool VeskCompEditorsCommand::IsModelPartKind(int editorsType) {
  return editorsType == urest_CompCommonDataCollection || editorsType == urest_FrameModel ||
         editorsType == urest_FrameModels;
}

VeskCompEditorsCommand::VeskCompEditorsCommand(VeskObjectClass* jobModel, int editorsType)
    : VeskEditorsCommand(jobModel, editorsType) {
  VeskCommonBaseModelClass* comp = CompModelOf(jobModel);
  // Noted before the member check below, so a frame-model edit works with no mark current.
  if (auto* compModel = dynamic_cast<VeskCompModelClass*>(comp); compModel && compModel->currentFrameModel())
    p_FrameModelName = compModel->currentFrameModel()->name();
  auto* member = comp ? dynamic_cast<VeskCompMemberClass*>(comp->currentMember()) : nullptr;
  // Without a current mark p_CompMarkName stays empty, FindCompMember returns null, and a mark's
  // kind then saves nothing.
  if (!member) return;
  p_CompMarkName = member->markName();
  p_LoadAxis = member->currentAxis();
  if (VeskCompMemberSpanClass* span = member->currentMemberSpan()) p_SpanName = span->name();
  // A copy, so parts picked later in other dialogs do not change what this command restores.
  p_PartNames = CompCurrentParts().NamesFor(*member);
}

namespace {

void SavePart(int kind, VeskObjectClass* part, VeskMemoryStream& stream) {
  // RestorePart chooses between the two formats by the same test. Change both together, or a
  // stream is read in a format it was not written in.
  if (auto* data = IsTreatmentKind(kind) ? dynamic_cast<VeskMaterialDataClass*>(part) : nullptr)
    data->SaveItUndoRedoTreatments(stream);
  else
    part->SaveIt(stream);
}

// Marks on the deleted list count too: they also hold a frame model pointer, which must be let go
// before the models are rebuilt.
std::vector<VeskCompMemberClass*> FrameMarksOf(const VeskCompModelClass& model) {
  std::vector<VeskCompMemberClass*> marks;
  for (const auto* list : {&model.memberList(), &model.deletedMemberList()})
    for (const auto& m : *list)
      if (auto* mark = dynamic_cast<VeskCompMemberClass*>(m.get()); mark && mark->memberType() == mt_CompFrame)
        marks.push_back(mark);
  return marks;
}

void RestorePart(int kind, VeskObjectClass* part, VeskMemoryStream& stream) {
  // The stream stands at its end after saving, and again after an earlier restore.
  stream.Seek(0);
  if (auto* data = IsTreatmentKind(kind) ? dynamic_cast<VeskMaterialDataClass*>(part) : nullptr)
    data->RestoreItUndoRedoTreatments(stream);
  else
    part->RestoreItUndoRedo(stream);  // read back in place, relinked
}

}  // namespace

void AddCompFrameMarkPlaces(const VeskCompModelClass& model, TCompFrameModelLinks& links) {
  for (VeskCompMemberClass* mark : FrameMarksOf(model)) {
    // Marks already recorded keep their place, so calling this on a filled record adds just the
    // marks that are new since. If a mark stands in both lists, the one in use wins, as
    // FrameMarksOf lists it first.
    if (links.contains(mark->markName())) continue;
    // Places count from 1, and 0 means no model: a mark on the third of four models gets 3.
    int place = 0;
    for (int i = 1; i <= model.numberOfFrameModels(); ++i)
      if (model.GetFrameModel(i) == mark->frameModel()) place = i;
    links.insert(mark->markName(), place);
  }
}

void TakeCompFrameModels(VeskCompModelClass& model, VeskMemoryStream& stream, TCompFrameModelLinks& links) {
  stream = VeskMemoryStream();
  // Needed because AddCompFrameMarkPlaces skips marks it finds in the record; old places would
  // otherwise survive.
  links.clear();
  model.SaveItUndoRedoFrameModels(stream);
  AddCompFrameMarkPlaces(model, links);
}

void PutCompFrameModels(VeskCompModelClass& model, VeskMemoryStream& stream, const TCompFrameModelLinks& links) {
  // An empty stream means no snapshot was taken; the models and their marks stay as they are.
  if (stream.size() == 0) return;
  // The marks let go of the models about to be rebuilt, then take theirs.
  const std::vector<VeskCompMemberClass*> marks = FrameMarksOf(model);
  // Holds names, not pointers, as the models are rebuilt before these are read. A mark without a
  // model gets no entry and later reads as an empty name.
  QHash<const VeskCompMemberClass*, QString> namedBefore;
  for (VeskCompMemberClass* mark : marks) {
    if (const VeskObjectClass* fm = mark->frameModel()) namedBefore.insert(mark, fm->name());
    mark->setFrameModel(nullptr);
  }
  stream.Seek(0);
  model.RestoreItUndoRedoFrameModels(stream);
  for (VeskCompMemberClass* mark : marks) {
    // A mark made a frame mark after the snapshot has no place in it: it
    // keeps the model of its name, where one stands.
    const auto link = links.constFind(mark->markName());
    VeskCompFrameModelClass* fm = link != links.cend() ? model.GetFrameModel(*link)
                                                       : FrameModelNamed(&model, namedBefore.value(mark));
    mark->setFrameModel(fm);
    // The stored index follows the pointer, with 0 for no model, so the two agree after the
    // restore.
    mark->compData.FrameModelIndex = fm ? fm->number() : 0;
  }
  // A frame mark's members are described by its model's name, as a rename
  // or a change of model leaves them: they follow the name put back, once
  // a model and with every mark relinked.
  QSet<const VeskCompFrameModelClass*> renamed;
  // Example: a model renamed from A to B is undone. Its marks have B in namedBefore and now point
  // to A, so the first one refreshes the descriptions from B to A, and a second mark on that model
  // is skipped through the renamed set.
  for (VeskCompMemberClass* mark : marks) {
    const auto* fm = dynamic_cast<const VeskCompFrameModelClass*>(mark->frameModel());
    const QString before = namedBefore.value(mark);
    if (!fm || before.isEmpty() || before == fm->name() || renamed.contains(fm)) continue;
    renamed.insert(fm);
    model.RefreshMFMemberDescription(before, fm);
  }
  model.SetToRedraw();
}

void VeskCompEditorsCommand::SetUndoValue(VeskObjectClass* jobModel) {
  if (!IsMemberPartKind(p_EditorsType)) {
    VeskEditorsCommand::SetUndoValue(jobModel);
    return;
  }
  // A second call replaces the first snapshot instead of adding streams, which would break the
  // count check in Reverse.
  p_Parts.clear();
  CompPartsFound found{CompModelOf(jobModel), FindCompMember(jobModel, p_CompMarkName), nullptr, &p_PartNames,
                       &p_FrameModelName};
  // Leaves p_Parts empty, which Reverse takes as nothing to restore.
  if (!found.member && !IsModelPartKind(p_EditorsType)) return;
  if (found.member) found.span = found.member->GetMemberSpanByName(p_SpanName);
  if (p_EditorsType == urest_FrameModels) {
    if (auto* compModel = dynamic_cast<VeskCompModelClass*>(found.compModel))
      TakeCompFrameModels(*compModel, p_Parts.emplace_back(), p_FrameLinks);
    return;
  }
  // Must come before PartsOf asks the span for its haunches. It notes the sides that held none,
  // index 0 for left and 1 for right, so that Reverse can drop them again.
  if (p_EditorsType == urest_HaunchData && found.span)
    for (const bool left : {true, false}) p_MadeHaunch[left ? 0 : 1] = !found.span->heldHaunch(left);
  for (VeskObjectClass* part : PartsOf(p_EditorsType, found)) SavePart(p_EditorsType, part, p_Parts.emplace_back());
}

void VeskCompEditorsCommand::Reverse(IVeskJobModel* model) {
  // Runs before the lookups, so the objects found below are those that stand once the base command
  // is done.
  VeskEditorsCommand::Reverse(model);
  if (!IsMemberPartKind(p_EditorsType)) return;
  auto* jobModel = dynamic_cast<VeskObjectClass*>(model);
  CompPartsFound found{CompModelOf(jobModel), FindCompMember(jobModel, p_CompMarkName), nullptr, &p_PartNames,
                       &p_FrameModelName};
  if (!found.compModel) return;
  if (found.member) {
    // The axis goes back first, before the parts are looked up and restored.
    found.member->setCurrentAxis(p_LoadAxis);
    found.span = found.member->GetMemberSpanByName(p_SpanName);
  }
  const QList<VeskObjectClass*> parts = PartsOf(p_EditorsType, found);
  // A part gone since the snapshot (a span renamed, a material changed
  // family, a hole removed) has nothing to take the snapshot back.
  if (p_EditorsType == urest_FrameModels) {
    // The frame-model kind saves one stream for the whole list, so the front one is all there is.
    if (auto* compModel = dynamic_cast<VeskCompModelClass*>(found.compModel); compModel && !p_Parts.empty())
      PutCompFrameModels(*compModel, p_Parts.front(), p_FrameLinks);
  } else if (!p_Parts.empty() && std::size_t(parts.size()) == p_Parts.size()) {
    // Stream i goes into part i; the size check above guarantees that both exist. Haunches, for
    // example, need two parts for two streams.
    for (std::size_t i = 0; i < p_Parts.size(); ++i) RestorePart(p_EditorsType, parts[qsizetype(i)], p_Parts[i]);
    if (p_EditorsType == urest_SteelData) parts.front()->SetToRedraw();
    // Dropped after the restore, since both haunches had to be present for the counts to match.
    // The span is not null here, because without one the part list would be empty.
    if (p_EditorsType == urest_HaunchData)
      for (const bool left : {true, false})
        if (p_MadeHaunch[left ? 0 : 1]) found.span->DropHaunch(left);
  }
  // Looked up by name after the restore, as the models were rebuilt; with no name noted, null is
  // passed.
  if (auto* compModel = dynamic_cast<VeskCompModelClass*>(found.compModel);
      compModel && p_EditorsType == urest_FrameModels)
    compModel->setCurrentFrameModel(FrameModelNamed(compModel, p_FrameModelName));
  // Done for model kinds too. If the mark is no longer found, null is passed.
  found.compModel->setCurrentMember(found.member);
}
