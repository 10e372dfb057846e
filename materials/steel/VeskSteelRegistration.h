#pragma once
// Registers the section shape base and the steel grades and sizes.
void RegisterSteelSizeClasses();
