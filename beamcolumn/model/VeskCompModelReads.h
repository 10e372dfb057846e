#pragma once
// The beam/column model's answers to the read interface other modules use
// (model/VeskCompMemberReads.h).
void RegisterCompModelReads();
