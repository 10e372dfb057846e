#pragma once
// Registers the section outlines with their CAD import and the computed
// timber products (cross-laminated panels, webbed beams).
void RegisterTimberProductClasses();
