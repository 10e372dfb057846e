#pragma once
// The classes of the load module, after the beam/column module's, and its
// row of the job table.
void RegisterLoadClasses();
