#pragma once
// The one entry point that checks a connection member's entries before its
// design. Silent (the calculation), with messages (the windows before a
// calculation) or correcting (the windows' "Auto fix up", one line per
// correction in messages). True when every check passed or corrected, or
// when nothing was to be validated. Correcting keeps only what validation
// then takes; a correction it refuses is put back as Undo puts a member
// back, so a pointer to one of its joints or parts does not outlive it.
#include <QStringList>

class QObject;
class VeskSystemDataClass;
class ZoziRuvururMemberClass;

bool ValidateConnectEntries(QObject* owner, ZoziRuvururMemberClass* member, const VeskSystemDataClass* systemData,
                            bool showErrors, bool autoFix, QStringList* messages);

// Design as its window's Design does: the entries checked (their message
// shown when asked), then the member designed; entries that fail hold it
// (results cleared, code 66, status held). True when it was designed. Every
// road that designs a member for a user (the window, a print) goes through
// it, so that none designs what Design refuses.
bool DesignConnectMember(QObject* owner, ZoziRuvururMemberClass* member, VeskSystemDataClass* settings,
                         bool showErrors);
// A member not designed: its results cleared, code 66 recorded, held.
void HoldConnectMember(ZoziRuvururMemberClass* member);

class ZoziRuvururJointClass;
// A new joint's entries corrected where the checks can correct them (its
// plates to its sections, its bolts' length to the plies), silently and
// leaving the recorded codes as they were: a joint just added validates
// before the user has typed anything.
void FitNewConnectJoint(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                        const VeskSystemDataClass* systemData);
