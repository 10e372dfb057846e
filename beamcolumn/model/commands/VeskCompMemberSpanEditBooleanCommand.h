#pragma once
// A yes/no value of the material of one span: the span is found again by
// mark, axis and name when the command runs and becomes the current one.
#include "CompSpanEditCommandTarget.h"
#include "VeskUndoRedo.h"

class VeskCompMemberSpanEditBooleanCommand : public VeskEditBooleanCommand {
 public:
  VeskCompMemberSpanEditBooleanCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

  // The span current when the command was made; empty without one.
  QString p_SpanName;
  LoadAxisTypeSet p_LoadAxis = lat_XAxis;

 private:
  void Apply(IVeskJobModel* model, const bool& value);
};
