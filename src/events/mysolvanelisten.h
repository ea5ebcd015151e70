#pragma once

#include "mysolvaneeventsource.h"

#include <functional>

namespace MySolvaneListen {

using Handler = std::function<void(const MySolvaneEvent &)>;

// Listens for the one outcome of an operation: handlers for "complete" and
// "error" on the source, both removed before either runs. The context ends
// the listening early when it is destroyed. Connect before starting the
// operation, since its outcome may arrive synchronously.
void once(MySolvaneEventSource *source, QObject *context, Handler onComplete, Handler onError);

} // namespace MySolvaneListen
