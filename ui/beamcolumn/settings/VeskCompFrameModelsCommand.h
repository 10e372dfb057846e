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
  // A mark made a frame mark after a side was taken is added to that side
  // as it stands before leaving it, so Undo and Redo each give it back.
  void Execute(IVeskJobModel* model) override { Put(model, p_RedoStream, p_RedoLinks, p_UndoLinks); }
  void Reverse(IVeskJobModel* model) override { Put(model, p_UndoStream, p_UndoLinks, p_RedoLinks); }
  // The models or the marks' links; the current model alone is no step.
  bool changed() const { return Models(p_UndoStream) != Models(p_RedoStream) || p_UndoLinks != p_RedoLinks; }

 private:
  // Each frame mark's model by its place in the list taken.
  using Links = QHash<QString, int>;
  static void Take(IVeskJobModel* model, VeskMemoryStream& stream, Links& links);
  static void Put(IVeskJobModel* model, VeskMemoryStream& stream, const Links& links, Links& left);
  // The snapshot without the current model's place that ends it.
  static QByteArray Models(const VeskMemoryStream& stream) {
    return stream.data().first(qMax<qsizetype>(0, stream.data().size() - 4));
  }
  Links p_UndoLinks;
  Links p_RedoLinks;
};
