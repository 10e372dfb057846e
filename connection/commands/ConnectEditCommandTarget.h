#pragma once
// What the connection edit commands share: the member found again by its
// mark and the joint by its name each time a command runs, never held
// between runs, so that an undo acts on the joint the edit was made on
// whichever joint is current by then.
#include <QString>

#include "VeskModelInterfaces.h"
#include "VeskUndoRedoEditType.h"

class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
class ZoziRuvururModelClass;

namespace connect_edit_command {

// The job model's connection model; none without one.
ZoziRuvururModelClass* ConnectModelOf(IVeskJobModel* jobModel);
// The connection model's current member's mark and current joint's name,
// empty when there is none.
void TakeCurrentJoint(IVeskJobModel* jobModel, QString& mark, QString& joint);

// Sets the value on the object the kind names (the joint of that name, or
// the member's column for the column kinds) and makes member and joint
// current. A kind the table of the value's sort lacks sets nothing; a joint
// gone since sets nothing of the joint; without the model or the member
// nothing changes.
void Apply(IVeskJobModel* jobModel, const QString& mark, const QString& joint, VeskUndoRedoEditTypeSet kind,
           qint32 value);
void Apply(IVeskJobModel* jobModel, const QString& mark, const QString& joint, VeskUndoRedoEditTypeSet kind,
           double value);
void Apply(IVeskJobModel* jobModel, const QString& mark, const QString& joint, VeskUndoRedoEditTypeSet kind,
           const QString& value);
void Apply(IVeskJobModel* jobModel, const QString& mark, const QString& joint, VeskUndoRedoEditTypeSet kind,
           bool value);

// The kinds each sort of value sets (for the tests and the frames' checks).
bool SetsInteger(VeskUndoRedoEditTypeSet kind);
bool SetsDouble(VeskUndoRedoEditTypeSet kind);
bool SetsString(VeskUndoRedoEditTypeSet kind);
bool SetsBoolean(VeskUndoRedoEditTypeSet kind);

}  // namespace connect_edit_command
