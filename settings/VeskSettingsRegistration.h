#pragma once
// Registers the persistent classes of the settings, after those of core.
void RegisterSettingsClasses();
