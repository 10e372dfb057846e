#pragma once
// Registers the module settings classes (bracing, front page, load, wind,
// footing, composite slab, default materials, connection, framing plan) in
// their fixed order, after the other settings classes. Calling it again
// does nothing.
void RegisterModuleSettingsClasses();
