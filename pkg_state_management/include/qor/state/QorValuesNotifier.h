#pragma once

#include "qor/state/QorListenable.h"

#include <vector>

namespace qor {

// An observable boolean over several observable values: it flips on every change of any of
// them and then notifies its own listeners, so one view can redraw from all of them. The merged
// values are not owned.
class QorValuesNotifier : public QorListenable
{
    Q_OBJECT

public:
    explicit QorValuesNotifier(std::vector<QorListenable*> values, QObject* parent = nullptr);

    bool value() const { return _value; }

    // Stops the flipping; the merged values and this object's listeners are left alone.
    void dispose();

private:
    void onNotified();

    std::vector<QMetaObject::Connection> _onNotifiedConnections;
    bool _value = false;
};

} // namespace qor
