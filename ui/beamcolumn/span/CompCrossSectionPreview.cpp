#include "CompCrossSectionPreview.h"

#include <QFrame>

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

bool CompCrossSectionHasPicture(VeskCompMaterialDataClass* data, const VeskCompMemberClass* member,
                                const VeskSystemDataClass* settings, const VeskCompSystemDataClass* compSettings) {
  if (!data || !member || !settings) return false;
  if (compSettings && compSettings->compData.ShowCrossSectionCAD && data->hasCrossSectionFile()) return true;
  return member->memberType() != mt_CompAnc && data->Validate(nullptr, settings, QString(), false);
}

void ShowCompPicturePanel(QFrame& panel, QWidget* view, bool picture, const QColor& background) {
  QPalette palette = panel.palette();
  palette.setColor(QPalette::Window, picture ? background : panel.parentWidget()
                                                                 ? panel.parentWidget()->palette().color(QPalette::Window)
                                                                 : palette.color(QPalette::Window));
  panel.setPalette(palette);
  panel.setFrameStyle(picture ? QFrame::NoFrame : QFrame::StyledPanel | QFrame::Sunken);
  if (view) view->setVisible(picture);
}
