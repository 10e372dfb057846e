#pragma once
// What a timber material and its grade give the engine's record in the same
// way for a span and for a support.
class SpanMaterialDataClass;
class TimberGradeClass;
class TimberMaterialClass;

// The kind of timber and what follows from it: no lamination yet, the
// shear modulus and seasoning of the grade, softwood (limit states only),
// LVL, glulam and its camber radius.
void FillTimberKind(const TimberMaterialClass& material, const TimberGradeClass* grade, bool limitState,
                    SpanMaterialDataClass& record);
// The grade's moisture (0 without a grade) and its strength and joint
// groups for the design method: permissible stress, or limit states in
// grade (seasoned) or not.
void FillTimberGradeGroups(const TimberGradeClass* grade, bool limitState, SpanMaterialDataClass& record);
// Shear near a support is taken 1.5 effective depths in.
inline double TimberShearOffset(double effectiveDepth) { return 1.5 * effectiveDepth; }
