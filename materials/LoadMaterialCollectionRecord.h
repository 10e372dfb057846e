#pragma once
// What the loaders of the job's three material libraries are told: handed
// by value to each of them. One definition, beside the material types.
#include "VeskMaterialTypes.h"
