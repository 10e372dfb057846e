#pragma once
// The one entry point that checks a connection member's entries before its
// design. Silent (the calculation), with messages (the windows before a
// calculation) or correcting (the windows' "Auto fix up", one line per
// correction in messages). True when every check passed or corrected, or
// when nothing was to be validated.
#include <QStringList>

class QObject;
class VeskSystemDataClass;
class ZoziRuvururMemberClass;

bool ValidateConnectEntries(QObject* owner, ZoziRuvururMemberClass* member, const VeskSystemDataClass* systemData,
                            bool showErrors, bool autoFix, QStringList* messages);
