#pragma once
// The entry check of a slab mark, run by the module's input editor with
// messages before it calculates and silently by the member's calculation.
class QObject;
class ZudoVevezoMemberClass;
struct VeskDimmerSettings;

#include <QString>

// The message of the first check that fails; empty when every check passes.
QString DidudiInputProblem(const ZudoVevezoMemberClass& member);
// True when every check passes. The checks run in order and stop at the
// first failure; with showMessages that one message is shown over the
// editor, otherwise nothing is shown.
bool ValidateDidudiInput(QObject* editor, const ZudoVevezoMemberClass& member, const VeskDimmerSettings* systemData,
                         bool showMessages);
