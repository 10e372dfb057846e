#pragma once
// Registers the wall-bracing and framing-plan classes, after the beam/column
// module's.
void RegisterBracingClasses();
