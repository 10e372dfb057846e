#pragma once
// The one place the wall's and the model's views call the drawings of the
// plan items drawn elsewhere (framing spans, panels and openings), so that
// every view draws them the same way.
class IVeskOpenGL;
class TVeskPaintBox;
class VeskBracingVoidClass;
class VeskCADDataClass;
class VeskCoordinateSystemClass;
class VeskDraftSpanClass;
class VeskSystemDataClass;
struct VeskBracingSystemDataSaveDataType;

// The bracing settings of the system data; their defaults without them.
const VeskBracingSystemDataSaveDataType& BracingSettingsOf(const VeskSystemDataClass* systemData);

void DrawFramingSpanOnPlane(VeskDraftSpanClass& span, TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                            VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane);
void BuildFramingSpan3D(VeskDraftSpanClass& span, IVeskOpenGL& gl, const VeskSystemDataClass* systemData);
// The void in the wall's elevation; into the CAD data when given.
void DrawVoidElevation(VeskBracingVoidClass& item, TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                       VeskCADDataClass* cadData);
void BuildVoid3D(VeskBracingVoidClass& item, IVeskOpenGL& gl, const VeskSystemDataClass* systemData);

#include <QImage>
#include <QString>

// A texture named by a library file: a plain file (no link) of at most
// 16 MB read through QImageReader; an empty picture otherwise, so the face
// stays untextured.
constexpr qint64 kBracingTextureSizeLimit = 16 * 1024 * 1024;
QImage LoadTexturePicture(const QString& fileName);
