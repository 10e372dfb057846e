#pragma once
// Registers the beam/column model, its settings, frame models and common
// library with the class registry.
void RegisterCompModelClasses();
