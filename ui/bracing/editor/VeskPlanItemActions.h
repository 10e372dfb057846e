#pragma once
// The plan editor's delete, properties and view commands without a window:
// what each delete refuses (points other items use, framing spans of a span
// group, of a wall frame or of a beam/column mark, in that order), the one
// question before it, a delete recorded as one command; a property dialog's
// OK and its spreading to the other selected items of the kind recorded
// together as one command; "Select all walls" and "Fill wall color".
#include <QString>

#include <functional>

#include "VeskPlanEditorState.h"
#include "VeskUndoRedoEditType.h"

class VeskBracingModelClass;
class VeskDrawingPlaneClass;
class VeskSystemDataClass;

class VeskPlanItemActions {
 public:
  struct Hooks {
    // One command of the kind around the edit (which answers whether it
    // changed anything); true when recorded.
    std::function<bool(VeskUndoRedoEditTypeSet, const std::function<bool(VeskBracingModelClass&)>&)> record;
    // A refusal.
    std::function<void(const QString&)> message;
    // The question with Yes and No: true for Yes.
    std::function<bool(const QString&)> confirm;
    // The busy cursor on (true) and off while a dialog's OK is applied.
    std::function<void(bool)> busy;
  };

  explicit VeskPlanItemActions(VeskPlanEditorState& state) : p_State(state) {}
  void setModel(VeskBracingModelClass* model) { p_Model = model; }
  void setSettings(const VeskSystemDataClass* settings) { p_Settings = settings; }
  Hooks& hooks() { return p_Hooks; }

  // ---- delete ----
  // The kinds deleted: walls, points, framing spans, construction lines,
  // notes, leader lines (of the current leader line's notes), dimensions,
  // pipes.
  static bool CanDelete(PlanItemKind kind);
  // "selected wall(s)?" and the like.
  static QString DeletePhrase(PlanItemKind kind);
  // Why the selection of the kind cannot go; empty when it can.
  QString DeleteRefusal(PlanItemKind kind) const;
  // Refusal, question, then every selected item of the kind in one
  // command; the kind's current item is cleared. True when deleted.
  bool DeleteSelected(PlanItemKind kind);
  // The delete command of the kind is enabled.
  bool DeleteEnabled(PlanItemKind kind) const;

  // ---- properties ----
  // The dialog (true on OK) and, after its OK, the spreading of the
  // edited item to the other selected items of the kind, recorded as one
  // whole-plan command; after OK the selection is cleared (a note's
  // dialogs leave it).
  bool EditWithSpreading(PlanItemKind kind, const std::function<bool()>& dialog);
  // The edited item's properties to the other selected items of the kind:
  // framing spans (their supports found again), points (their support),
  // pipes; other kinds spread nothing.
  void Spread(PlanItemKind kind);

  // ---- view ----
  // 2D: every wall on the plane (2 mm); 3D: every wall whose point I lies
  // at the height of the current wall's point I. Walls selected stay so.
  // The number of walls selected afterwards.
  int SelectAllWalls(bool in3D, const VeskDrawingPlaneClass* plane);
  // The plane's wall fill flipped; the caption the next use shows.
  static QString ToggleFillWallColor(VeskDrawingPlaneClass* plane);

 private:
  bool Confirmed(PlanItemKind kind) const;
  int SelectedSpans() const;

  VeskPlanEditorState& p_State;
  Hooks p_Hooks;
  VeskBracingModelClass* p_Model = nullptr;
  const VeskSystemDataClass* p_Settings = nullptr;
};
