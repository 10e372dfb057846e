#include "VeskCompEditorsCommand.h"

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
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompReinforcement.h"
#include "VeskCompTimberReinforcementData.h"
#include "VeskCompWindData.h"
#include "VeskMaterialData.h"
#include "VeskModel.h"

namespace {

// The kinds that snapshot a part of the current mark, in the order of the
// command's table. The hole, support and bearing fastener kinds, and the
// two frame-model kinds, name parts the mark and the model do not single
// out yet (no current hole, support or frame model): they take nothing.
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

// The objects of a kind, in a fixed order; an empty list when one is missing.
QList<VeskObjectClass*> PartsOf(int kind, VeskCommonBaseModelClass* compModel, VeskCompMemberClass& member,
                                VeskCompMemberSpanClass* span) {
  VeskCompMaterialDataClass* material = MaterialOf(member, span);
  QList<VeskObjectClass*> parts;
  auto take = [&parts](VeskObjectClass* part) { parts << part; };
  switch (kind) {
    case urest_LoadCombinationFactors:
      take(member.LCFactorsCollection());
      break;
    case urest_LoadCombinationFactorsR:
      take(member.appliedLCFactorsCollection());
      break;
    case urest_CompCommonDataCollection:
      take(compModel ? compModel->commonDataCollection() : nullptr);
      break;
    case urest_CompWindData:
      take(member.windData());
      break;
    case urest_CompMemberSpan:
      take(span);
      break;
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
      take(IsFrameKind(member) ? member.crossingData() : span ? span->crossingData() : nullptr);
      break;
    case urest_FaciaData:
      take(TimberOf(material) ? TimberOf(material)->faciaData() : nullptr);
      break;
    case urest_NaturalFrequency:
      take(member.naturalFrequencyFactors());
      break;
    case urest_HaunchData:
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
  if (parts.contains(nullptr)) parts.clear();
  return parts;
}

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

bool VeskCompEditorsCommand::IsMemberPartKind(int editorsType) {
  for (int kind : kMemberPartKinds)
    if (kind == editorsType) return true;
  return false;
}

VeskCompEditorsCommand::VeskCompEditorsCommand(VeskObjectClass* jobModel, int editorsType)
    : VeskEditorsCommand(jobModel, editorsType) {
  VeskCommonBaseModelClass* comp = CompModelOf(jobModel);
  auto* member = comp ? dynamic_cast<VeskCompMemberClass*>(comp->currentMember()) : nullptr;
  if (!member) return;
  p_CompMarkName = member->markName();
  p_LoadAxis = member->currentAxis();
  if (VeskCompMemberSpanClass* span = member->currentMemberSpan()) p_SpanName = span->name();
}

void VeskCompEditorsCommand::SetUndoValue(VeskObjectClass* jobModel) {
  if (!IsMemberPartKind(p_EditorsType)) {
    VeskEditorsCommand::SetUndoValue(jobModel);
    return;
  }
  p_Parts.clear();
  VeskCompMemberClass* member = FindCompMember(jobModel, p_CompMarkName);
  if (!member) return;
  const QList<VeskObjectClass*> parts =
      PartsOf(p_EditorsType, CompModelOf(jobModel), *member, member->GetMemberSpanByName(p_SpanName));
  for (VeskObjectClass* part : parts) {
    VeskMemoryStream& stream = p_Parts.emplace_back();
    if (auto* data = IsTreatmentKind(p_EditorsType) ? dynamic_cast<VeskMaterialDataClass*>(part) : nullptr)
      data->SaveItUndoRedoTreatments(stream);
    else
      part->SaveIt(stream);
  }
}

void VeskCompEditorsCommand::Reverse(IVeskJobModel* model) {
  VeskEditorsCommand::Reverse(model);
  if (!IsMemberPartKind(p_EditorsType)) return;
  auto* jobModel = dynamic_cast<VeskObjectClass*>(model);
  VeskCommonBaseModelClass* comp = CompModelOf(jobModel);
  VeskCompMemberClass* member = FindCompMember(jobModel, p_CompMarkName);
  if (!member) {
    if (comp) comp->setCurrentMember(nullptr);
    return;
  }
  member->setCurrentAxis(p_LoadAxis);
  const QList<VeskObjectClass*> parts = PartsOf(p_EditorsType, comp, *member, member->GetMemberSpanByName(p_SpanName));
  // A part gone since the snapshot (a span renamed, a material changed
  // family) has nothing to take the snapshot back.
  if (!p_Parts.empty() && std::size_t(parts.size()) == p_Parts.size()) {
    for (std::size_t i = 0; i < p_Parts.size(); ++i) {
      VeskMemoryStream& stream = p_Parts[i];
      stream.Seek(0);
      if (auto* data = IsTreatmentKind(p_EditorsType) ? dynamic_cast<VeskMaterialDataClass*>(parts[qsizetype(i)]) : nullptr)
        data->RestoreItUndoRedoTreatments(stream);
      else
        parts[qsizetype(i)]->RestoreItUndoRedo(stream);  // read back in place, relinked
    }
    if (p_EditorsType == urest_SteelData) parts.front()->SetToRedraw();
  }
  comp->setCurrentMember(member);
}
