#pragma once
// The frame models of the beam/column model as one step of the module's
// undo: taken before a dialog edits them and after, put back either way.
// Frame marks find their model again by its place (TakeCompFrameModels).
#include <QHash>
#include <QString>

#include "VeskUndoRedo.h"

inline constexpr VeskUndoRedoEditTypeSet uret_FrameModels = VeskUndoRedoEditTypeSet(uret_VeskMembers + 2);

class VeskCompFrameModelsCommand : public VeskEditObjectCommand {
 public:
  explicit VeskCompFrameModelsCommand(IVeskJobModel* model) : VeskEditObjectCommand(model, uret_FrameModels) {}
  void SetUndoValue(IVeskJobModel* model) { Take(model, p_UndoStream, p_UndoLinks); }
  void SetRedoValue(IVeskJobModel* model) { Take(model, p_RedoStream, p_RedoLinks); }
  void Execute(IVeskJobModel* model) override { Put(model, p_RedoStream, p_RedoLinks); }
  void Reverse(IVeskJobModel* model) override { Put(model, p_UndoStream, p_UndoLinks); }
  bool changed() const { return p_UndoStream.data() != p_RedoStream.data() || p_UndoLinks != p_RedoLinks; }

 private:
  // Each frame mark's model by its place in the list taken.
  using Links = QHash<QString, int>;
  static void Take(IVeskJobModel* model, VeskMemoryStream& stream, Links& links);
  static void Put(IVeskJobModel* model, VeskMemoryStream& stream, const Links& links);
  Links p_UndoLinks;
  Links p_RedoLinks;
};
