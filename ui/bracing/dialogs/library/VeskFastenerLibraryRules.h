#pragma once
// The rules of the fastener library editor and the fastener label editor
// apart from the widgets: the names and labels the cells take, the colour
// of a capacity in select mode, the copy of a group, the fasteners the
// label editor lists and the group's picture.
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class VeskBracingCommonDataCollectionClass;
class VeskBracingFastenerClass;
class VeskBracingFastenerGroupClass;
class IVeskBracingModel;
class VeskSystemDataClass;

// The refusal of a typed group name (empty, or another group's name in any
// letter case); empty when the group may take it trimmed.
QString FastenerGroupNameRefusal(const VeskBracingCommonDataCollectionClass& library,
                                 const VeskBracingFastenerGroupClass* group, const QString& text);
// The same for a fastener's name within its group.
QString FastenerNameRefusal(const VeskBracingFastenerGroupClass& group, const VeskBracingFastenerClass* fastener,
                            const QString& text);

// A typed label as it is stored: trimmed and cut to the 4 characters the
// library keeps.
QString StoredFastenerLabel(const QString& text);
// The refusal of a typed label: the stored form another fastener the plan
// uses bears, case counting; empty labels never clash.
QString FastenerLabelRefusal(const VeskBracingCommonDataCollectionClass& library,
                             const VeskBracingFastenerClass* fastener, const QString& text);

// Select mode: a capacity below the tie-down force is red, else black.
QColor FastenerCapacityColor(double capacity, double tieDownForce);

// "Copy" of a group: a new group of its own name with the source's
// description, paths and a copy of each fastener (names, capacities, fonts).
VeskBracingFastenerGroupClass* CopyFastenerGroup(VeskBracingCommonDataCollectionClass& library,
                                                 VeskBracingFastenerGroupClass& source);

// The fasteners the plan uses, group by group in library order.
QList<VeskBracingFastenerClass*> UsedFasteners(const VeskBracingCommonDataCollectionClass& library,
                                               const IVeskBracingModel& model);

// The group's picture (a relative path in the database folder): only an existing regular file under the size limit,
// read within an allocation limit; anything else gives no picture.
QImage FastenerGroupPicture(const VeskBracingFastenerGroupClass& group, VeskSystemDataClass* settings);
// The group's CAD drawing drawn into a white picture of the size, its
// proportions kept: only an existing regular file under the size limit is
// read; anything else, or a drawing that cannot be read, gives no picture.
QImage FastenerGroupCADPicture(const VeskBracingFastenerGroupClass& group, VeskSystemDataClass* settings, QSize size);
// The file dialog's filter of the CAD formats a group may name.
QString FastenerGroupCADFilter();
