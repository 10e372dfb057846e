#pragma once
// Registers the classes of the member's parts (supports, rigid data,
// bearings, fasteners, grid elements, click results, member and single
// loads, frame-model parts) and installs the engine's load position texts
// for the single loads.
void RegisterCompMemberPartClasses();
