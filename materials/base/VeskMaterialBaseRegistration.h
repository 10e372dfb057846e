#pragma once
// Registers the classes every material library shares: the missing-name
// records, built-up section working objects, the material base's size
// formats and treatments, and the material data set.
void RegisterMaterialBaseClasses();
