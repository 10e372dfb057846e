#include "VeskCommonTypes.h"
