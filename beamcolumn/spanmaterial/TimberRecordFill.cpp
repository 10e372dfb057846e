/*
 * Copies timber properties into the engine's record in two independent steps, the kind of timber
 * and the grade's groups, both of which accept a null grade.
 */
#include "TimberRecordFill.h"

#include "SpanMaterialData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"

void FillTimberKind(const TimberMaterialClass& material, const TimberGradeClass* grade, bool limitState,
                    SpanMaterialDataClass& record) {
  record.spanData.TypeOfTimber = material.typeOfTimber();
  record.spanData.LamType = lt_None;
  record.spanData.LamFactor = 1;
  record.spanData.Gmod = grade ? grade->G() : 0;
  // Strictly above 15: a moisture of 15 counts as seasoned, and so does a missing grade.
  record.spanData.IsTimberUnseasoned = grade && grade->moisture() > 15;
  record.basicData.SoftWood = limitState && material.softWood();
  record.spanData.IsLVL = material.LVLTimber() && material.lamsVertical();
  record.spanData.IsGLUELAM = material.glueLam();
  record.spanData.CamberRatio = material.preCamberRadius();
}

void FillTimberGradeGroups(const TimberGradeClass* grade, bool limitState, SpanMaterialDataClass& record) {
  record.spanData.Moisture = grade ? grade->moisture() : 0;
  // Without a grade the moisture becomes 0, but the strength and joint groups keep whatever the
  // record held before, so a reused record still carries its earlier groups.
  if (!grade) return;
  if (!limitState) {
    record.spanData.Strength = grade->strengthGroupWS();
    record.spanData.JointGroup = grade->jointGroupWS();
  } else if (grade->useInGrade()) {
    record.spanData.Strength = grade->strengthGroupLSSW();
    record.spanData.JointGroup = grade->jointGroupLSSW();
  } else {
    record.spanData.Strength = grade->strengthGroupLSHW();
    record.spanData.JointGroup = grade->jointGroupLSHW();
  }
}
