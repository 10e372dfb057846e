#pragma once
// Registers the steel and concrete libraries with the class registry.
void RegisterSteelConcreteLibraryClasses();
