#pragma once
// Registers the composite slab module's classes (after the model library's)
// and plugs its loader and creator into the job's module table.
void RegisterSlabClasses();
