#pragma once
// The connection module's row of the imports ("ZOZIruvurur"): its library
// names, its ".3CON" model files and a one-mark connection model that a
// mark of another job is written into.
void RegisterZoziRuvururImportRow();
