#pragma once
// Registers the persistent classes of the settings, after those of core.
void RegisterSettingsClasses();
// The classes of the settings file; the report selections register them
// first, so that both orders of start-up give the same identifiers.
void RegisterSystemDataClasses();
