#pragma once
// The cross-section preview the span material frame and the simplified
// screen share: the section's drawing file when it has one and the settings
// show drawing files, else the section itself, never an ancillary mark's.
#include <QColor>

class QFrame;
class QWidget;
class TVeskPaintBox;
class VeskCompMaterialDataClass;
class VeskCompMemberClass;
class VeskCompSystemDataClass;
class VeskSystemDataClass;

void PaintCompCrossSection(TVeskPaintBox& box, VeskCompMaterialDataClass* data, const VeskCompMemberClass* member,
                           VeskSystemDataClass* settings, const VeskCompSystemDataClass* compSettings);

// Whether the preview has anything to draw: the drawing file when shown, else
// a section that passes its own check (never an ancillary mark's).
bool CompCrossSectionHasPicture(VeskCompMaterialDataClass* data, const VeskCompMemberClass* member,
                                const VeskSystemDataClass* settings, const VeskCompSystemDataClass* compSettings);

// The panel holding a preview view: with a picture, the view on the drawings'
// background colour, no frame; with none, an empty panel (the window's own
// colour within a frame, the view hidden), never a solid colour.
void ShowCompPicturePanel(QFrame& panel, QWidget* view, bool picture, const QColor& background);
