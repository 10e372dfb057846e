#pragma once
// The rules of the wind input editor's entries apart from their widgets:
// the numeric entries with their ranges, message labels and edit kinds, the
// choice lists with the value each item carries, the commits as undo
// commands of the wind window (wall A and free-roof side A set all four
// sides in one step), the enabling and page rules, the plan's wall picking
// and the bay page's selection for the bay view and its report.
#include <QString>
#include <vector>

#include "VeskNumberEntry.h"
#include "VeskUndoRedoEditType.h"
#include "ViviDaviConstants.h"
#include "ViviDaviSelectRec.h"

class IVeskJobModel;
class ViviDaviMemberClass;

namespace wind_entries {

// The entry pages of a building type (the pole page holds no entries).
enum WindEntryPage { wep_Building, wep_Roof, wep_Canopy, wep_FreeRoof, wep_FreeRoofPost, wep_FreeWall };

struct WindNumberRow {
  const char* control;
  const char* caption;
  WindEntryPage page;
  const char* label;  // the range message's name of the value
  double low;
  double high;
  int decimals;
  VeskUndoRedoEditTypeSet kind;
  bool list;  // the floating mark list is refreshed after a commit
  bool area;  // the free roof's plan area is shown again after the entry
  double (*get)(const ViviDaviMemberClass&);
  // The rows of wall A and of free-roof side A set every side: one object
  // step of the roof or free-roof data. None for the other rows.
  void (*setAll)(ViviDaviMemberClass&, double);
};

const std::vector<WindNumberRow>& WindNumberRows();
const WindNumberRow* FindWindNumberRow(const QString& control);
TVeskNumberRule RuleOf(const WindNumberRow& row);
// The value as the edit shows it (two decimals for pitches and the
// solidity, none for lengths).
QString WindNumberText(const WindNumberRow& row, const ViviDaviMemberClass& mark);

enum class WindCommit { Unchanged, Refused, Committed };
// Leaving a numeric entry of the current mark: text within 1e-6 of the
// stored value commits nothing; text that is not a finite number of the
// range is refused with the range message; else one command on the wind
// window's undo stack sets it.
WindCommit CommitWindNumber(IVeskJobModel* model, const WindNumberRow& row, const QString& text, int undoLimit,
                            QString& message);

struct WindChoice {
  QString text;
  int value;
};
struct WindChoiceList {
  const char* control;
  const char* caption;
  VeskUndoRedoEditTypeSet kind;
  std::vector<WindChoice> items;
  int (*get)(const ViviDaviMemberClass&);
};
// The lists filled from the wind name tables (the dominant openings aside,
// which follow the building type).
const std::vector<WindChoiceList>& WindChoiceLists();
const WindChoiceList* FindWindChoiceList(const QString& control);
// The dominant openings a building type offers, with their texts, and the
// list's caption ("Dominant Opening", "Attachment Options", else empty).
std::vector<WindChoice> DominantOpeningChoices(BuildingTypeSet type);
QString DominantOpeningCaption(BuildingTypeSet type);
// The index of the item carrying value; -1 when none does.
int IndexOfValue(const std::vector<WindChoice>& items, int value);

// A choice list's, a check box's or a spin edit's commit: one command of
// the kind with the mark's old value as undo value; nothing when the
// value is the stored one.
bool CommitWindInteger(IVeskJobModel* model, VeskUndoRedoEditTypeSet kind, int oldValue, int newValue, int undoLimit);
bool CommitWindFlag(IVeskJobModel* model, VeskUndoRedoEditTypeSet kind, bool newValue, int undoLimit);
bool WindFlag(const ViviDaviMemberClass& mark, VeskUndoRedoEditTypeSet kind);

// What a strength ARI stands for (AS/NZS 1170.0 Table 3.3, a design
// working life of 50 years): "IL2, 50 years" for 500; empty for an ARI the
// row does not hold.
QString ImportanceLevelOfARI(int ari);

// Entries edit a mark that is there and not locked.
bool MarkEditable(const ViviDaviMemberClass* mark);
bool ElevatedHeightsEnabled(const ViviDaviMemberClass* mark);
struct WindRoofEnabling {
  bool pitchB = false, pitchD = false, setbackB = false, setbackD = false;
  bool fromWallVisible = false;  // skillion on side B, locked or not
};
WindRoofEnabling RoofEnabling(const ViviDaviMemberClass* mark);
struct WindOpeningPanels {
  bool permeableWalls = false;  // the walls are picked on the plan
  bool openingLists = false;    // position and area ratio of the opening
};
WindOpeningPanels OpeningPanelsOf(const ViviDaviMemberClass* mark);
// The page of the building type's entries: 0 enclosed .. 4 pole.
int BuildingTypePage(BuildingTypeSet type);
// The terrain and bay dialogs change the mark: neither opens on a locked
// one.
bool CanSetTerrain(const ViviDaviMemberClass* mark);
bool CanSetBays(const ViviDaviMemberClass* mark);

// A click on wall 1..4 (A..D) of the plan: toggles its permeability as the
// opening case allows, one roof-data step on the undo stack; false (and
// nothing pushed) for a locked mark, another opening case, another shape
// or no change.
bool TogglePermeableWall(IVeskJobModel* model, int wallId, int undoLimit);

// The bay page's choices as the bay view and its report take them: force
// button 0 "Serviceability", 1 "Permissible", 2 "Ultimate"; wall 0..3.
ViviDaviSelectRec BaySelection(int forceButton, int wall, bool alternatives, bool internals, bool racking,
                               bool vertical);

}  // namespace wind_entries
