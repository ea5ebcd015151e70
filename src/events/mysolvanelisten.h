#pragma once

#include "mysolvaneeventsource.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The one way of waiting for the outcome of an operation on an event source
// (a request record, the session, the model): a group of listeners, one per
// event type, of which the first to fire removes the whole group before its
// handler runs. Connect before starting the operation, since its outcome may
// arrive synchronously.
namespace MySolvaneListen {

using Handler = std::function<void(const MySolvaneEvent &)>;

// One event type ("complete", "error", "connect", "sessionError",
// "locationError") and its handler; a null handler only ends the wait.
struct Listener
{
    QString type;
    Handler handler;
};

class Group;

// Waits for the first of the listed events on source. The context ends the
// wait early when it is destroyed. For code that never needs to stop a wait
// itself; screens and other owners hold theirs in a MySolvaneListeners.
void once(MySolvaneEventSource *source, QObject *context, const QList<Listener> &listeners);
// The same for "complete" and "error".
void once(MySolvaneEventSource *source, QObject *context, Handler onComplete, Handler onError);

} // namespace MySolvaneListen

// The waits an object has running, so that it can stop all of them at once
// (a screen that leaves the stack, an object being destroyed). Each screen has
// one (StackScreen::listeners()):
//
//     listeners().once(Model::instance(),
//                      [this](const MySolvaneEvent &e) { loadCompleteHandler(e); },
//                      [this](const MySolvaneEvent &e) { loadErrorHandler(e); });
//     Model::changeSystem(index);
//
// An object waits for one outcome per source at a time: a new wait on a
// source replaces the one running there.
class MySolvaneListeners
{
public:
    // The handlers run in the context's thread and never after it is destroyed.
    explicit MySolvaneListeners(QObject *context);
    ~MySolvaneListeners();
    MySolvaneListeners(const MySolvaneListeners &) = delete;
    MySolvaneListeners &operator=(const MySolvaneListeners &) = delete;

    // Waits for the first of the listed events on source.
    void once(MySolvaneEventSource *source, const QList<MySolvaneListen::Listener> &listeners);
    // Waits for "complete" or "error" on source.
    void once(MySolvaneEventSource *source, MySolvaneListen::Handler onComplete,
              MySolvaneListen::Handler onError);
    // Ends the wait on source, if any.
    void stop(const MySolvaneEventSource *source);
    // Ends every wait.
    void stopAll();

private:
    void prune();

    QObject *m_context;
    std::vector<std::shared_ptr<MySolvaneListen::Group>> m_groups;
};
