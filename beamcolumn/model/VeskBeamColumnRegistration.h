#pragma once
// Registers the beam/column module's classes (after the model library's).
void RegisterBeamColumnClasses();
