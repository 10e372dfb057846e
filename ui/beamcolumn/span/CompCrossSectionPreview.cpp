#include "CompCrossSectionPreview.h"

#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskOrientationOpenGL.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

void PaintCompCrossSection(TVeskPaintBox& box, VeskCompMaterialDataClass* data, const VeskCompMemberClass* member,
                           VeskSystemDataClass* settings, const VeskCompSystemDataClass* compSettings) {
  box.Clear(true);
  if (data && member && settings) {
    if (compSettings && compSettings->compData.ShowCrossSectionCAD && data->hasCrossSectionFile())
      data->DrawCrossSection(box, settings);
    else if (member->memberType() != mt_CompAnc)
      if (VeskMaterialDataClass* d = data->currentData()) d->DrawTo(box, VeskDrawSettingsFrom(settings), nullptr, nullptr);
  }
  box.UpdateScreen();
}
