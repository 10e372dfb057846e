#pragma once
// The beam/column member viewer belongs to the beam/column windows, which
// the connection windows may not link: they plug it in here, as the suite
// plugs in the module windows. The runner shows it modally on the member
// and returns its result; without one the view buttons stay disabled.
#include <functional>

#include <QString>

class IVeskJobModel;
class QWidget;
class VeskCompMemberClass;
class VeskModelClass;
class VeskObjectClass;
class VeskSystemDataClass;

using TConnectCompMemberViewerRunner = std::function<int(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                         VeskSystemDataClass* settings, VeskCompMemberClass* member)>;
void RegisterConnectCompMemberViewer(TConnectCompMemberViewerRunner runner);
bool HasConnectCompMemberViewer();

// Shows the beam/column member of that mark with the span (span 1 for none)
// and the support of the reaction selected. True when the viewer closed
// with OK and a support selected: span and reaction are then the first
// span and support selected (the reaction counted among the supports that
// have a type). The member keeps no selection afterwards.
bool ViewCompMemberSpanAndReaction(QWidget* owner, VeskModelClass* job, VeskSystemDataClass* settings,
                                   const QString& mark, int& span, int& reaction);
