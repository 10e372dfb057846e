#pragma once
// The frame models of the job's beam/column model, selected on by the
// connection's frame-model dialog: a unit of its own beside the beam/column
// headers, which share names with the connection's.
#include <vector>

class VeskCompFrameModelClass;
class VeskModelClass;

// Frame model i (1-based) of the job's beam/column model; none outside.
VeskCompFrameModelClass* ConnectFrameModelOf(VeskModelClass* job, int frameModel);

// Frame model i (1-based): every node where a steel member taken from it
// has a support becomes the selection. Nothing without such a model.
void SelectFrameNodesWithCompMembers(VeskModelClass* job, int frameModel);

// The selected flags of every node and span of every frame model, in model
// order: the frame-model dialog's Cancel puts them back.
std::vector<bool> TakeFrameSelections(VeskModelClass* job);
void RestoreFrameSelections(VeskModelClass* job, const std::vector<bool>& selections);
