#pragma once
// The viewports of a paper layout written into a DXF file as VIEWPORT
// entities, which dxflib writes no call for: groups written through its
// writer in the order of the DXF reference, with the handles of the layers
// each freezes and of its clipping boundary's entity, and the paper's own
// overall viewport (id 1) before them.
#include <QRectF>
#include <QString>

#include <map>

#include <dl_attributes.h>
#include <dl_writer_ascii.h>

#include "VeskCADData.h"

// The paper's overall viewport over the layout's box.
void WriteDXFPaperViewport(DL_WriterA& dw, const QRectF& box);
// A viewport of the layout, its id from 2; layerHandles by layer name (as
// written), boundary the written handle of its clipping entity (0: none).
void WriteDXFViewport(DL_WriterA& dw, const TVeskCADEntity& e, const DL_Attributes& attributes, int id,
                      const std::map<QString, unsigned long>& layerHandles, unsigned long boundary);
