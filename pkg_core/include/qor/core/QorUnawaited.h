#pragma once

#include <qcoro/qcorotask.h>

namespace qor {

// Runs a task that nobody awaits. A failure escaping it is printed on standard error and never
// ends the process.
void startUnawaited(QCoro::Task<> task);

} // namespace qor
