#pragma once
// Registers the classes of the member base: members, schedules, revisions,
// the common models, module libraries and member-model groups.
void RegisterMemberModelClasses();
