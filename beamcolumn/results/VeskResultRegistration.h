#pragma once
// Registers the result containers of a member calculation; called by the
// beam/column registration.
void RegisterResultClasses();
