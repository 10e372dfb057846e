#pragma once
// The one table through which the plan editor reaches its dialogs. A
// dialog plugs in by registering its launcher; until then its commands and
// menu entries stay present but disabled.
#include <functional>

class TFrameVeskCommonDraftInputEditor;

enum class VeskBracingDialogSet {
  ImportCommonData,  // option: the library part (wall bracings, definitions, openings, span materials)
  ViewOptions,
  WallBracingsOpenings,  // option: 0 bracings, 1 openings
  WallBracingLabels,
  WallBracingLabelsSelectionData,
  Fasteners,
  FastenersLabels,
  WallOpeningLabels,
  WallDefinitions,
  SpanMaterialData,
  FlooringMaterialData,
  FlooringData,
  SpanGroupData,
  ImportFromCAD,
  ImportData,
  WallProperties,   // the current wall
  SpanProperties,   // the current framing span
  TranslateLabel,   // the label offsets of the label item
  ModelSystemData,
  // Items: the current item's own dialogs and the span selection.
  PointProperties,
  PipeProperties,
  BlockingProperties,
  NotesProperties,
  LeaderLineProperties,
  SelectSpansByDescription,
  SpanGroupProperties,  // the current framing span's group
  UpdateMissingData,  // option: 1 replace mode
};
inline constexpr int VeskBracingDialogCount = int(VeskBracingDialogSet::UpdateMissingData) + 1;

// Opens the dialog over the editor; true when it closed with OK (its edits
// are then recorded by the editor as one command).
using VeskBracingDialogLauncher = std::function<bool(TFrameVeskCommonDraftInputEditor& editor, int option)>;

// An empty launcher takes the dialog out.
void RegisterBracingDialog(VeskBracingDialogSet dialog, VeskBracingDialogLauncher launcher);
bool HasBracingDialog(VeskBracingDialogSet dialog);
// The launcher, empty when the dialog is not plugged in.
VeskBracingDialogLauncher BracingDialogLauncher(VeskBracingDialogSet dialog);

// A launcher plugged in for the life of a scope (tests); the one before it
// comes back afterwards.
class VeskBracingDialogRegistration {
 public:
  VeskBracingDialogRegistration(VeskBracingDialogSet dialog, VeskBracingDialogLauncher launcher);
  ~VeskBracingDialogRegistration();
  VeskBracingDialogRegistration(const VeskBracingDialogRegistration&) = delete;
  VeskBracingDialogRegistration& operator=(const VeskBracingDialogRegistration&) = delete;

 private:
  VeskBracingDialogSet p_Dialog;
  VeskBracingDialogLauncher p_Before;
};

// The library and label dialogs of the Set menu: the fasteners, the
// fastener labels, the panel and opening labels and their selection
// ranges, the panel and opening types, the span and flooring materials,
// the wall definitions, the import from another library and the bracing
// model's options. Each runs
// its after-OK steps inside the editor's one command and its always-steps
// however it closes.
void RegisterBracingLibraryDialogs();
