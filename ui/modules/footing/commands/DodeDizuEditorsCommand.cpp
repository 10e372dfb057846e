/*
 * Takes and restores the snapshot a footing dialog needs for cancelling. SetUndoValue empties the
 * old snapshot, then writes the object chosen by p_EditorsType into p_UndoStream; Reverse reads it
 * back into the live model. Because soils and load sets come back as new objects, links to them
 * are kept beside the stream as 1-based places and made again afterwards. Reverse ends by
 * selecting the footing whose mark the constructor noted, so the command must be built while that
 * footing is still current.
 */
#include "DodeDizuEditorsCommand.h"

#include <algorithm>

#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "FootEditCommandTarget.h"

namespace {

DodeDizuModelClass* FootModelOfJob(VeskObjectClass* jobModel) {
  return foot_edit_command::FootModelOf(dynamic_cast<IVeskJobModel*>(jobModel));
}

DodeDizuMemberClass* CurrentFootingOf(const DodeDizuModelClass& model) {
  return dynamic_cast<DodeDizuMemberClass*>(model.currentMember());
}

// Counts from 1, so the third set gives 3; 0 stands for no set or one that is not in this footing.
int PlaceOfLoadCollection(const DodeDizuMemberClass& footing, const DodeDizuLoadCollectionClass* set) {
  for (int i = 1; set && i <= footing.numberOfLoadCollections(); ++i)
    if (footing.GetLoadCollection(i) == set) return i;
  return 0;
}

// Passes live footings with false and deleted ones with true. Deleted footings are visited too
// because they hold soil links of their own; members that are not footings are passed over.
template <class Each>
void ForEachFooting(const DodeDizuModelClass& model, Each each) {
  for (const auto* list : {&model.memberList(), &model.deletedMemberList()})
    for (const auto& m : *list)
      if (auto* footing = dynamic_cast<DodeDizuMemberClass*>(m.get())) each(*footing, list != &model.memberList());
}

// A soil put back may differ from the one the footings on it were
// calculated with.
void SetFootingsOnSoilToCalculate(const DodeDizuModelClass& model, const DodeDizuSoilClass* soil) {
  ForEachFooting(model, [soil](DodeDizuMemberClass& footing, bool) {
    if (soil && footing.footSoil() == soil) footing.SetToCalculate();
  });
}

}  // namespace

DodeDizuEditorsCommand::DodeDizuEditorsCommand(VeskObjectClass* jobModel, int editorsType)
    : VeskEditorsCommand(jobModel, editorsType) {
  const DodeDizuModelClass* foot = FootModelOfJob(jobModel);
  const DodeDizuMemberClass* current = foot ? CurrentFootingOf(*foot) : nullptr;
  p_MarkName = current ? current->markName() : QString();
}

void DodeDizuEditorsCommand::SetUndoValue(VeskObjectClass* jobModel) {
  // Cleared before any early return, so a call that finds nothing to save leaves an empty stream
  // and hasFootSnapshot answers false.
  p_UndoStream = VeskMemoryStream();
  p_SoilPlaces.clear();
  p_LoadCollectionPlace = 0;
  DodeDizuModelClass* foot = FootModelOfJob(jobModel);
  if (!foot) return;
  DodeDizuSoilStrataDataClass* soils = foot->soilStrataData();
  DodeDizuMemberClass* current = CurrentFootingOf(*foot);
  switch (p_EditorsType) {
    case urest_FootSoilStrataData:
      soils->SaveIt(p_UndoStream);
      ForEachFooting(*foot, [&](DodeDizuMemberClass& footing, bool deleted) {
        p_SoilPlaces.push_back({deleted, footing.markName(), soils->IndexOfSoil(footing.footSoil())});
      });
      break;
    case urest_FootSoilData:
      if (DodeDizuSoilClass* soil = soils->currentSoil()) soil->SaveIt(p_UndoStream);
      break;
    case urest_FootMember:
      if (current) {
        p_LoadCollectionPlace = PlaceOfLoadCollection(*current, current->currentLoadCollection());
        current->SaveIt(p_UndoStream);
      }
      break;
    case urest_FootLoadCollection:
      if (DodeDizuLoadCollectionClass* set = current ? current->currentLoadCollection() : nullptr) {
        set->SaveIt(p_UndoStream);
        p_DateEdited = current->dateEdited();
      }
      break;
    default:
      break;
  }
}

void DodeDizuEditorsCommand::Reverse(IVeskJobModel* model) {
  VeskEditorsCommand::Reverse(model);
  DodeDizuModelClass* foot = foot_edit_command::FootModelOf(model);
  if (!foot) return;
  auto* member =
      p_MarkName.isEmpty() ? nullptr : dynamic_cast<DodeDizuMemberClass*>(foot->GetMemberByMarkName(p_MarkName));
  DodeDizuSoilStrataDataClass* soils = foot->soilStrataData();
  if (hasFootSnapshot()) {
    switch (p_EditorsType) {
      case urest_FootSoilStrataData: {
        // The list comes first: the loop below looks its soils up by number in the list just read.
        soils->RestoreItUndoRedo(p_UndoStream);
        ForEachFooting(*foot, [&](DodeDizuMemberClass& footing, bool deleted) {
          // The deleted flag is compared as well as the mark, which keeps a live and a deleted
          // footing of one mark apart.
          auto taken = std::find_if(p_SoilPlaces.begin(), p_SoilPlaces.end(), [&](const SoilPlace& p) {
            return p.deleted == deleted && footing.HasMarkName(p.mark);
          });
          if (taken == p_SoilPlaces.end()) {
            footing.FixUpFootSoil();  // a footing made since: by its own soil number
          } else if (taken->place > 0) {
            // Place 2 becomes SoilIndex 2, and FixUpFootSoil then links the footing to the second
            // soil of the new list.
            footing.footData.SoilIndex = taken->place;
            footing.FixUpFootSoil();
          } else {
            footing.setFootSoil(nullptr);
            footing.footData.SoilIndex = 0;
          }
          footing.SetToCalculate();
        });
        break;
      }
      case urest_FootSoilData:
        if (DodeDizuSoilClass* soil = soils->currentSoil()) {
          soil->RestoreItUndoRedo(p_UndoStream);
          SetFootingsOnSoilToCalculate(*foot, soil);
        }
        break;
      case urest_FootMember:
        if (member) {
          member->RestoreItUndoRedo(p_UndoStream);
          const int n = member->numberOfLoadCollections();
          // A place of 3 when only 2 sets came back selects none instead of asking for a set that
          // is not there.
          member->setCurrentLoadCollection(p_LoadCollectionPlace >= 1 && p_LoadCollectionPlace <= n
                                               ? member->GetLoadCollection(p_LoadCollectionPlace)
                                               : nullptr);
          member->SetToRedraw();
        }
        break;
      case urest_FootLoadCollection: {
        DodeDizuMemberClass* current = CurrentFootingOf(*foot);
        if (DodeDizuLoadCollectionClass* set = current ? current->currentLoadCollection() : nullptr) {
          set->RestoreItUndoRedo(p_UndoStream);
          current->setDateEdited(p_DateEdited);
        }
        break;
      }
      default:
        break;
    }
  }
  // Done even with an empty snapshot; a null member leaves no footing current.
  foot->setCurrentMember(member);
}
