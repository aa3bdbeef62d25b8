#pragma once

#include "qor/state/QorNotifier.h"

namespace qor {

// A counter of running background jobs, shared with the whole interface; 0 means idle.
class QorBusyModel : public QorNotifier
{
    Q_OBJECT

public:
    int counter() const { return _counter; }

private:
    int _counter = 0;
};

} // namespace qor
