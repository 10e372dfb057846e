#pragma once
// Registers the persistent classes of the wind module, after the model's,
// and installs its row of the job's module table.
void RegisterWindClasses();
