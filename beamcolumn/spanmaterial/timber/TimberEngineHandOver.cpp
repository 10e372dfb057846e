#include "TimberEngineHandOver.h"

void HandOverTimberSection(const TimberSectionInput& in, const TimberSectionProperties& section, bool yAxis,
                           double choiceSpacing, SpanMaterialDataClass& record) {
  const double depth = in.depth - in.depthUS;
  const double width = in.width - in.widthUS;
  const bool glued = in.lamination == lt_Glued || in.lamination == lt_Composite;
  record.CSA = section.CSA;
  if (!yAxis) {
    record.Depth = depth;
    record.Width = width;
    record.EffectiveDepth = record.NumVertLams * depth;
    record.EffectiveWidth = record.NumHoriLams * width + (glued ? (record.NumHoriLams - 1) * choiceSpacing : 0);
    record.EIyy = section.EIyy;
    record.GJxx = section.GJxx;
    record.EIxx = section.EIxx;
    record.Zxx = section.Zxx;
    record.setIxx(section.Ixx);
    record.WidthUS = in.widthUS;
  } else {
    record.Depth = width;
    record.Width = depth;
    record.EffectiveDepth = record.NumHoriLams * width + (record.NumHoriLams - 1) * choiceSpacing;
    record.EffectiveWidth = record.NumVertLams * depth;
    record.EIyy = section.EIxx;
    record.GJxx = section.GJyy;
    record.EIxx = section.EIyy;
    record.Zxx = section.Zyy;
    record.setIxx(section.Iyy);
    record.WidthUS = in.depthUS;
  }
  record.ShearOffset = 1.5 * record.EffectiveDepth;
}
