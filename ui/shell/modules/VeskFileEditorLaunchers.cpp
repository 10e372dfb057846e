/*
 * Holds one replaceable runner per editor kind, and running a kind with an empty runner does
 * nothing.
 */
#include "VeskFileEditorLaunchers.h"

namespace {
// Returns a reference so that SetVeskFileEditor can assign through it; kinds other than PDF and
// CAD share the last slot.
VeskFileEditorRunner& Runner(VeskFileEditorKind kind) {
  static VeskFileEditorRunner pdf, cad, sheet;
  return kind == VeskFileEditorKind::PDF ? pdf : kind == VeskFileEditorKind::CAD ? cad : sheet;
}
}  // namespace

void SetVeskFileEditor(VeskFileEditorKind kind, VeskFileEditorRunner runner) { Runner(kind) = std::move(runner); }

bool HasVeskFileEditor(VeskFileEditorKind kind) { return bool(Runner(kind)); }

void RunVeskFileEditor(VeskFileEditorKind kind, QWidget* owner, VeskSystemDataClass* settings) {
  if (Runner(kind)) Runner(kind)(owner, settings);
}
