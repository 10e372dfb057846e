#pragma once
// The state and rules of a beam/column material repair frame, without
// widgets: the item list, the shown names (missing ones marked), the
// library lists with their preselection, the replace ticks, the same-data
// list and Update. A frame mirrors this state into its controls and hands
// the user's actions back; tests drive it directly.
#include <array>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "MaterialDataSet.h"
#include "VeskCompUpdateMaterialDescriptor.h"
#include "VeskUpdateFrameState.h"

class MatchMissingSteelMaterialClass;
class MatchMissingClass;
class VeskCompModelClass;
class VeskMaterialCollectionClass;
class VeskObjectClass;

class VeskCompUpdateMaterialDataPresenter {
 public:
  // The five names of a material choice, in data-set order of the frames.
  enum Level { lvMaterial = 0, lvCode, lvGrade, lvDepth, lvWidth };
  static constexpr int kLevels = 5;
  // The page of the available panel: none while no library material is chosen.
  enum Page { pgNone, pgTimber, pgTimberManufactured, pgSteel, pgConcrete };

  using Edit = update_frame::Edit;
  using List = update_frame::List;
  using Tick = update_frame::Tick;

  VeskCompUpdateMaterialDataPresenter(const VeskCompUpdateMaterialDescriptor& descriptor, bool replaceMode);

  // The model whose items are repaired and the libraries they name.
  void SetModel(VeskCompModelClass* model, VeskMaterialCollectionClass* libraries);
  bool replaceMode() const { return p_ReplaceMode; }

  // ---- the user's actions ----
  // Captions, the apply-to-all tick, the item list and the first item.
  void Refresh();
  void SelectItem(int index);  // 0-based in the item list
  void ChooseMaterial(int index);
  void ChooseDetail(Level level, int index);
  void SetReplaceTick(Level level, bool checked);
  // The kind radio buttons (replace mode only).
  void ChooseKind(SpanMaterialTypeSet kind);
  void SetApplyToAll(bool checked);
  // Repairs or replaces, then lists the items again.
  void Update();

  // ---- what a frame shows ----
  const QStringList& itemCaptions() const { return p_ItemCaptions; }
  const std::vector<bool>& itemMissing() const { return p_ItemMissing; }
  int currentIndex() const { return p_Current; }
  const VeskCompUpdateMaterialItem* currentItem() const;
  QString countText() const { return p_CountText; }
  QString currentCaption() const { return p_CurrentCaption; }
  QString applyToAllCaption() const;
  bool applyToAll() const { return p_ApplyToAll; }
  bool applyToAllEnabled() const { return p_ApplyToAllEnabled; }
  const QStringList& sameCaptions() const { return p_SameCaptions; }
  QString sameCountText() const { return p_SameCountText; }
  // The item's own kind (left panel) and the kind chosen on the right.
  SpanMaterialTypeSet shownKind() const { return p_ShownKind; }
  SpanMaterialTypeSet chosenKind() const { return p_ChosenKind; }
  bool kindsEnabled() const { return p_ReplaceMode && currentItem() && d.kindsSwitchable; }
  bool kindsVisible() const;
  // The chosen kind takes a support grade alone: no material or size lists.
  bool gradeOnly() const { return d.gradeOnly && d.gradeOnly(p_ChosenKind); }
  const VeskCompUpdateMaterialDescriptor& descriptor() const { return d; }
  const Edit& edit(Level level) const { return p_Edits[level]; }
  const List& list(Level level) const { return p_Lists[level]; }
  const Tick& tick(Level level) const { return p_Ticks[level]; }
  QString materialTypeText() const { return p_MaterialTypeText; }
  Page page() const { return p_Page; }
  bool canUpdate() const { return p_CanUpdate; }
  bool sameMaterialType() const { return p_SameMaterialType; }
  const ReplaceMaterialDataRecord& activeRecord() const {
    return p_SameMaterialType ? p_SameRMD : p_DifferentRMD;
  }

 private:
  void RefreshAvailableList();
  void ShowCurrentItem();
  void FillLibraryList();
  void FillMaterialDetailLists();
  void FillGradesOfSize();
  void UpdateControlStates();
  void UpdateReplaceCheckBoxes();
  void RefreshSameDataList();
  bool CheckHasMissingData() const;
  // The levels of the chosen material's page, and those Update needs filled.
  std::vector<Level> LevelsInUse() const;
  std::vector<Level> NeededLevels() const;
  void Preselect(Level level);
  void RecordMatch(Level level);
  bool LevelEnabled(Level level) const;
  bool LevelInUse(Level level) const;

  bool HasData() const;
  // The missing names of a kind's choice of the current item, or none.
  MaterialDataSetClass* MissingSet(SpanMaterialTypeSet kind) const;
  VeskObjectClass* Linked(SpanMaterialTypeSet kind, Level level) const;
  MatchMissingSteelMaterialClass* FindMatchMaterial(SpanMaterialTypeSet kind, const QString& name, bool create) const;
  // The entry of a library's table of missing support grades for a name.
  MatchMissingClass* FindSupportMatch(SpanMaterialTypeSet kind, const QString& name, bool create) const;
  static MatchMissingClass* FindMatchLevel(MatchMissingSteelMaterialClass* entry, Level level, const QString& name,
                                           bool create);
  void BuildNewSet(MaterialDataSetClass& set) const;

  const VeskCompUpdateMaterialDescriptor& d;
  const bool p_ReplaceMode;
  VeskCompModelClass* p_Model = nullptr;
  VeskMaterialCollectionClass* p_Libraries = nullptr;

  std::vector<VeskCompUpdateMaterialItem> p_Items;
  QStringList p_ItemCaptions;
  std::vector<bool> p_ItemMissing;
  int p_Current = -1;
  std::optional<VeskCompUpdateMaterialItem> p_Kept;
  QString p_CountText, p_CurrentCaption, p_SameCountText, p_MaterialTypeText;
  QStringList p_SameCaptions;
  bool p_ApplyToAll = true;
  bool p_ApplyToAllEnabled = false;

  SpanMaterialTypeSet p_ShownKind = smt_Timber;
  SpanMaterialTypeSet p_ChosenKind = smt_Timber;
  bool p_SameMaterialType = true;
  ReplaceMaterialDataRecord p_SameRMD{}, p_DifferentRMD{}, p_TempRMD{};
  std::array<Edit, kLevels> p_Edits{};
  std::array<List, kLevels> p_Lists{};
  std::array<Tick, kLevels> p_Ticks{};
  Page p_Page = pgNone;
  bool p_CanUpdate = false;
};
