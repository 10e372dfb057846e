#pragma once
// The snapshot of one part of the current beam/column mark a beam/column
// dialog takes when it opens and puts back when it is cancelled (there is
// no redo). The mark, its load axis and its current span are found again by
// name, so the command survives snapshots that rebuild the members.
#include <QHash>
#include <QString>

#include <vector>

#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCompCurrentParts.h"
#include "VeskEditorsCommand.h"

class VeskCompMemberClass;
class VeskCompModelClass;
class VeskObjectClass;

class VeskCompEditorsCommand : public VeskEditorsCommand {
 public:
  // Remembers the beam/column model's current mark, its load axis, the
  // name of its current span, its current hole, support and support point
  // (CompCurrentParts) and the name of the model's current frame model.
  VeskCompEditorsCommand(VeskObjectClass* jobModel, int editorsType);

  // The snapshot of the part the kind names; kinds of the base go to it.
  void SetUndoValue(VeskObjectClass* jobModel);
  void Reverse(IVeskJobModel* model) override;
  // Whether this kind is one of the mark's parts (not the base's).
  static bool IsMemberPartKind(int editorsType);
  // Kinds of the beam/column model itself (common library, frame models):
  // they are taken and put back also when no mark is current.
  static bool IsModelPartKind(int editorsType);
  bool hasPartSnapshot() const { return !p_Parts.empty(); }

  QString p_CompMarkName;
  LoadAxisTypeSet p_LoadAxis = lat_XAxis;
  QString p_SpanName;
  VeskCompPartNames p_PartNames;
  QString p_FrameModelName;

 private:
  // One snapshot a part (a span's two haunches are two parts).
  std::vector<VeskMemoryStream> p_Parts;
  QHash<QString, int> p_FrameLinks;  // the frame-model list kind's
  // The haunches (left, right) the span did not hold until the snapshot
  // made them: put back, they are let go again.
  bool p_MadeHaunch[2] = {false, false};
};

// The frame models of a beam/column model taken and put back whole. Each
// frame mark keeps its model by the model's place in the list taken
// (1-based, 0 none), so a model renamed or moved in between is still found.
using TCompFrameModelLinks = QHash<QString, int>;
void TakeCompFrameModels(VeskCompModelClass& model, VeskMemoryStream& stream, TCompFrameModelLinks& links);
// Nothing happens for an empty stream. A frame mark the links do not hold
// (made one after they were taken) keeps the model of its name.
void PutCompFrameModels(VeskCompModelClass& model, VeskMemoryStream& stream, const TCompFrameModelLinks& links);
// Adds each frame mark the links do not hold, by its model's place now.
void AddCompFrameMarkPlaces(const VeskCompModelClass& model, TCompFrameModelLinks& links);

// The beam/column mark of the job model whose mark is Mark; none without one.
VeskCompMemberClass* FindCompMember(VeskObjectClass* jobModel, const QString& mark);
