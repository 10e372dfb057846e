#pragma once
// The entries of the slab input editor, one row each, without widgets: the
// control, its edit kind, its range or list, how it reads and sets the
// slab, and the one command an accepted entry records.
#include <QString>
#include <QStringList>

#include <vector>

#include "VeskNumberEntry.h"
#include "VeskUndoRedoEditType.h"

class IVeskJobModel;
class TController;
class ZudoVevezoMemberClass;

enum class DidudiEntryControl { WholeEdit, RealEdit, List, Spin };

struct TDidudiEntry {
  const char* control = "";  // the control's object name
  VeskUndoRedoEditTypeSet kind = uret_DidudiDensity;
  DidudiEntryControl type = DidudiEntryControl::WholeEdit;
  QString caption;
  QString unit;
  // Edits: the range and its message; spin edits: range and step.
  TVeskNumberRule rule;
  int step = 1;
  // Lists: the items; a list of choices stores the item's index.
  QStringList items;
  bool byIndex = false;
  // Whether the real command carries it.
  bool real = false;
  // Only shown for a continuous slab.
  bool onBearingPanel = false;
  double (*get)(const ZudoVevezoMemberClass&) = nullptr;
  void (*set)(ZudoVevezoMemberClass&, double) = nullptr;
};

// The 21 rows, in the editor's order.
const std::vector<TDidudiEntry>& DidudiEntries();
const TDidudiEntry* DidudiEntryOf(VeskUndoRedoEditTypeSet kind);

// The one command of an accepted entry, pushed on controller with limit:
// made while the slab is current, undoValue as undo value, the slab set to
// value, the value read back as redo value.
void RecordDidudiEntry(TController& controller, int limit, IVeskJobModel* jobModel, ZudoVevezoMemberClass& slab,
                       const TDidudiEntry& entry, double undoValue, double value);

// A list's item standing for the slab's value; -1 when none does.
int DidudiListIndex(const TDidudiEntry& entry, const ZudoVevezoMemberClass& slab);
// What a list shows for a stored value it does not offer (a slab of an
// older job on a 0.6 mm tray): the value, marked; empty for a listed one.
QString DidudiUnlistedText(const TDidudiEntry& entry, const ZudoVevezoMemberClass& slab);
// The value a list's item stands for.
double DidudiListValue(const TDidudiEntry& entry, int index);
// What an edit shows for the slab's value.
QString DidudiEntryText(const TDidudiEntry& entry, double value);

// The bearing entries show for a slab of more than one span.
bool DidudiBearingShown(const ZudoVevezoMemberClass* slab);
// A slab's entries may be edited: there is one and it is not locked.
bool DidudiEntriesEditable(const ZudoVevezoMemberClass* slab);
